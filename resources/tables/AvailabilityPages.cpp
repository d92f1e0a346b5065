// The availability page and the target parameters page.

#include "resources/tables/AvailabilityPages.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "resources/tables/ConditionRestrictionsSection.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Group = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;

// The combo box heights, 100 and 50, include the dropped-down list. CBS_SORT orders the combine
// list by text, so an item's index need not match the order of insertion. The Scope frame ends at
// 7 + 48 = 55; the 62 given to the restrictions section is 7 units further down, and 300 repeats
// the frame's width.
constexpr DialogControl kAvailabilityControls[] = {
    {-1, "Button", "Scope", Group, 0, {7, 7, 300, 48}},
    {-1, "Static", "Time scope:", Label, 0, {15, 21, 60, 8}},
    {IDC_AVAILABILITY_PROFILE,
     WC_COMBOBOXEX,
     "",
     WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST,
     0,
     {80, 19, 150, 100}},
    {IDC_AVAILABILITY_COMBINE,
     "ComboBox",
     "",
     WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_SORT,
     0,
     {236, 19, 60, 50}},
    {IDC_AVAILABILITY_USES_CONDITION,
     "Button",
     "use condition",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
     0,
     {15, 37, 100, 10}},
    KIVORA_CONDITION_RESTRICTIONS(62, 300),
};

// This box is BS_3STATE and needs code to change its state, whereas the availability page's
// BS_AUTOCHECKBOX toggles itself.
constexpr DialogControl kTargetControls[] = {
    {-1, "Button", "Navigation to this Object", Group, 0, {7, 7, 300, 32}},
    {IDC_TARGET_FOCAL_POINT,
     "Button",
     "Use focal point for auto-navigation",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_3STATE,
     0,
     {15, 21, 200, 10}},
};

// Both pages are 314 wide, the 300 of the frames plus 7 on either side; the target page's height
// is likewise 7 + 32 + 7 = 46.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_AVAILABILITY_PAGE,
     "Availability",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 314, 160},
     {8, "MS Shell Dlg"},
     kAvailabilityControls},
    {Resources::Dialog::IDD_TARGET_PARAMETERS_PAGE,
     "Target Parameters",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 314, 46},
     {8, "MS Shell Dlg"},
     kTargetControls},
};

const Resources::ResourceTable kTable{"availability pages", kDialogs, {}, {}, nullptr};
// Defined after kTable, because the registrar stores a reference to it and lists its address.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
