// The target selection page's template: the chosen targets on the left, the objects of the kind picked on the right.

#include "resources/tables/TargetSelectDialog.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

// WS_GROUP on the first radio alone puts both radios in one group, so Windows clears one when the
// other is chosen. The second must follow it directly in the table.
constexpr DWORD FirstRadio = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON;
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// LVS_SHOWSELALWAYS keeps the selected rows marked while the focus is on the buttons between the
// two lists.
constexpr DWORD ObjectList =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS;

// Tab order follows this order. In dialog units the chosen list spans 7 to 132, the buttons 140 to
// 164 and the available list 172 to 300, which leaves a margin of 7 in the width of 307.
constexpr DialogControl kControls[] = {
    {IDC_TARGET_HEADING_FOR, "Button", "Modify Entities heading for these targets", FirstRadio, 0, {7, 7, 180, 10}},
    {IDC_TARGET_ALL_EXCEPT, "Button", "All Entities EXCEPT heading to these targets", Radio, 0, {7, 20, 180, 10}},
    {-1, "Static", "List Targets By:", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, {172, 38, 60, 8}},
    {IDC_TARGET_FILTER,
     WC_COMBOBOXEX,
     "",
     WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST,
     0,
     {234, 36, 66, 80}},
    {IDC_TARGET_CHOSEN, WC_LISTVIEW, "", ObjectList, WS_EX_CLIENTEDGE, {7, 52, 125, 116}},
    {IDC_TARGET_CHOOSE_ALL, "Button", "<<", Push, 0, {140, 90, 24, 14}},
    {IDC_TARGET_RELEASE_ALL, "Button", ">>", Push, 0, {140, 110, 24, 14}},
    {IDC_TARGET_AVAILABLE, WC_LISTVIEW, "", ObjectList, WS_EX_CLIENTEDGE, {172, 52, 128, 116}},
};

// WS_CHILD means the page can only be created inside a parent window.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_TARGET_SELECT,
     "Targets",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 307, 175},
     {8, "MS Shell Dlg"},
     kControls},
};

// Defined before the registrar, because objects in one source file are constructed in the order of
// their definitions.
const Resources::ResourceTable kTable{"target selection page", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
