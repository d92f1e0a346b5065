// The "Entity Types" page.

#include "resources/tables/EntityTypeSelectionPage.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

// LVS_SHOWSELALWAYS keeps the selected rows marked when the focus moves to the << or >> button;
// without it the selection would vanish from view at that moment.
constexpr DWORD ObjectList =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS;
constexpr DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// The order of the entries is the tab order. WS_GROUP on the first radio button opens a group and
// WS_GROUP on the chosen list closes it, so automatic unchecking stays between the two buttons.
// The left list ends at 7 + 120 = 127, the arrows span 136 to 166 and the right list starts at
// 175, which leaves 9 units on both sides.
constexpr DialogControl kControls[] = {
    {IDC_ENTITY_TYPES_MODIFY_THESE,
     "Button",
     "Modify these entity types",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON,
     0,
     {7, 7, 120, 10}},
    {IDC_ENTITY_TYPES_ALL_EXCEPT,
     "Button",
     "All entity types EXCEPT...",
     WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON,
     0,
     {7, 20, 120, 10}},
    {IDC_ENTITY_TYPES_CHOSEN, WC_LISTVIEW, "", ObjectList | WS_GROUP, WS_EX_CLIENTEDGE, {7, 44, 120, 130}},
    {IDC_ENTITY_TYPES_CHOOSE, "Button", "<<", Push, 0, {136, 84, 30, 14}},
    {IDC_ENTITY_TYPES_RELEASE, "Button", ">>", Push, 0, {136, 104, 30, 14}},
    {-1, "Static", "Available entity types", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, {175, 34, 120, 8}},
    {IDC_ENTITY_TYPES_AVAILABLE, WC_LISTVIEW, "", ObjectList, WS_EX_CLIENTEDGE, {175, 44, 120, 130}},
};

constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_ENTITY_TYPE_SELECTION,
     "Entity Types",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 302, 182},
     {8, "MS Shell Dlg"},
     kControls},
};

const Resources::ResourceTable kTable{"entity-type selection page", kDialogs, {}, {}, nullptr};
// Hands the table over during static initialisation. The table has internal linkage, so this
// object is what makes it reachable from outside.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
