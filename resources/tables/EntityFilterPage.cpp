// The older entity-filter page's template: the method list on top, the type pair above the target pair. The group
// boxes' and radios' texts are replaced by the page's own captions as it opens.

#include "resources/tables/EntityFilterPage.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTreeView.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
// Has no WS_GROUP, so the frames do not separate the radio pairs; the FirstRadio of each pair
// does.
constexpr DWORD Group = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
// WS_GROUP here keeps the type pair and the target pair apart. Without it on the second All,
// choosing Except for the targets would clear the choice made for the types.
constexpr DWORD FirstRadio = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON;
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// Report view shows items only once a column exists, so code has to insert one even though the
// header is hidden. LVS_SHOWSELALWAYS keeps the selection visible when focus moves to the arrow
// buttons.
constexpr DWORD ObjectList =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS;
// Carries no tree-view styles, so connecting lines and expand buttons appear only if code adds
// them.
constexpr DWORD Tree = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;

// The combo box's height of 80 includes its dropped list, not just the closed box. Both halves
// place the source at 14, the buttons at 152 and the chosen side at 194. The chosen list starts at
// 60 instead of 50 to leave room for its caption and is 66 high instead of 76, so both lists end
// at 126.
constexpr DialogControl kControls[] = {
    {-1, "Static", "Filtering Method", Label, 0, {7, 9, 60, 8}},
    {IDC_FILTER_METHOD,
     "ComboBox",
     "",
     WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST,
     0,
     {70, 7, 140, 80}},

    {IDC_FILTER_TYPE_GROUP, "Button", "Filtering by Type", Group, 0, {7, 24, 330, 108}},
    {IDC_FILTER_TYPE_ALL, "Button", "All", FirstRadio, 0, {14, 36, 150, 10}},
    {IDC_FILTER_TYPE_EXCEPT, "Button", "Except", Radio, 0, {170, 36, 160, 10}},
    {IDC_FILTER_TYPES_AVAILABLE, WC_LISTVIEW, "", ObjectList, WS_EX_CLIENTEDGE, {14, 50, 130, 76}},
    {IDC_FILTER_TYPE_ADD, "Button", ">", Push, 0, {152, 54, 34, 14}},
    {IDC_FILTER_TYPE_REMOVE, "Button", "<", Push, 0, {152, 71, 34, 14}},
    {IDC_FILTER_TYPE_ADD_ALL, "Button", ">>", Push, 0, {152, 91, 34, 14}},
    {IDC_FILTER_TYPE_REMOVE_ALL, "Button", "<<", Push, 0, {152, 108, 34, 14}},
    {-1, "Static", "selected", Label, 0, {194, 50, 40, 8}},
    {IDC_FILTER_TYPES_CHOSEN, WC_LISTVIEW, "", ObjectList, WS_EX_CLIENTEDGE, {194, 60, 136, 66}},

    {IDC_FILTER_TARGET_GROUP, "Button", "Filtering by Target", Group, 0, {7, 138, 330, 130}},
    {IDC_FILTER_TARGET_ALL, "Button", "All", FirstRadio, 0, {14, 150, 150, 10}},
    {IDC_FILTER_TARGET_EXCEPT, "Button", "Except", Radio, 0, {170, 150, 160, 10}},
    {IDC_FILTER_TARGETS_AVAILABLE, WC_TREEVIEW, "", Tree, WS_EX_CLIENTEDGE, {14, 164, 130, 98}},
    {IDC_FILTER_TARGET_ADD, "Button", ">", Push, 0, {152, 170, 34, 14}},
    {IDC_FILTER_TARGET_REMOVE, "Button", "<", Push, 0, {152, 187, 34, 14}},
    {IDC_FILTER_TARGET_ADD_ALL, "Button", ">>", Push, 0, {152, 210, 34, 14}},
    {IDC_FILTER_TARGET_REMOVE_ALL, "Button", "<<", Push, 0, {152, 227, 34, 14}},
    {IDC_FILTER_TARGETS_CHOSEN, WC_TREEVIEW, "", Tree, WS_EX_CLIENTEDGE, {194, 164, 136, 98}},
};

// The dialog's number, 4182, is also that of IDC_FILTER_TARGET_REMOVE; this causes no clash, since
// dialogs and controls are looked up separately. The height of 275 is the target frame's end, 138
// + 130 = 268, plus a margin of 7.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_ENTITY_FILTER,
     "Entity Filter",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 344, 275},
     {8, "MS Shell Dlg"},
     kControls},
};

const Resources::ResourceTable kTable{"entity filter page", kDialogs, {}, {}, nullptr};
// Defined after kTable because it takes the table while static objects are being initialised, in
// order of definition.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
