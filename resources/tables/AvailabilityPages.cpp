// The availability page and the target parameters page.

#include "resources/tables/AvailabilityPages.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Group = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
constexpr DWORD Number = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;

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
    {IDC_RESTRICTION_BEFORE_ACTION, "Edit", "", Number, 0, {130, 76, 60, 14}},
    {IDC_RESTRICTION_MIN_ACTIVITY, "Edit", "", Number, 0, {130, 94, 60, 14}},
    {IDC_RESTRICTION_MAX_ACTIVITY, "Edit", "", Number, 0, {130, 112, 60, 14}},
    {IDC_RESTRICTION_BETWEEN_ACTIONS, "Edit", "", Number, 0, {130, 130, 60, 14}},
    {IDC_RESTRICTION_GROUP, "Button", "Condition Restrictions", Group, 0, {7, 62, 300, 90}},
    {4630, "Static", "Time before action:", Label, 0, {15, 79, 110, 8}},
    {4631, "Static", "Minimum activity period:", Label, 0, {15, 97, 110, 8}},
    {4632, "Static", "Maximum activity period:", Label, 0, {15, 115, 110, 8}},
    {4633, "Static", "Minimum time between actions:", Label, 0, {15, 133, 110, 8}},
    {4634, "Static", "seconds", Label, 0, {196, 79, 40, 8}},
    {4635, "Static", "seconds", Label, 0, {196, 97, 40, 8}},
    {4636, "Static", "seconds", Label, 0, {196, 115, 40, 8}},
    {4637, "Static", "seconds", Label, 0, {196, 133, 40, 8}},
};

constexpr DialogControl kTargetControls[] = {
    {-1, "Button", "Navigation to this Object", Group, 0, {7, 7, 300, 32}},
    {IDC_TARGET_FOCAL_POINT,
     "Button",
     "Use focal point for auto-navigation",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_3STATE,
     0,
     {15, 21, 200, 10}},
};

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
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
