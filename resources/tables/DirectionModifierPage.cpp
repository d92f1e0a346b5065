// The direction modifier's parameters page. The profile, the combination, the use-condition box and the condition
// restrictions keep the ids the availability page gives them.

#include "resources/tables/DirectionModifierPage.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "resources/tables/AvailabilityPages.h"
#include "resources/tables/ConditionRestrictionsSection.h"
#include "resources/tables/ImportedDataPages.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Group = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
constexpr DWORD Edit = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// A click does not change the mark by itself; the page has to handle it and set checked, unchecked
// or indeterminate. With BS_AUTO3STATE the control would step through all three, so the user could
// reach the indeterminate state by clicking.
constexpr DWORD ThreeState = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_3STATE;
// Serves the ComboBoxEx lists and the plain combo box alike. Without CBS_SORT the items keep the
// order in which they are added.
constexpr DWORD ObjectList = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;

// WS_GROUP on "Change final destination" closes the group opened at "Specify links", so the two
// link radios exclude only each other. The restrictions start at 170, just below the Scope box,
// which ends at 168, and their width of 288 matches the boxes above. They end at 260 in a page 261
// high, so another row needs a taller page.
constexpr DialogControl kControls[] = {
    {-1, "Static", "Name", Label, 0, {7, 9, 30, 8}},
    {IDC_OBJECT_DESCRIPTION, "Edit", "", Edit, 0, {40, 7, 255, 14}},
    {-1, "Button", "Action", Group, 0, {7, 26, 288, 80}},
    {IDC_MODIFIER_CHANGE_TYPE, "Button", "Change Entity Type to:", ThreeState, 0, {15, 40, 90, 10}},
    {IDC_MODIFIER_TYPE, WC_COMBOBOXEX, "", ObjectList, 0, {110, 38, 175, 100}},
    {IDC_MODIFIER_CHANGE_TARGET, "Button", "Change target", ThreeState, 0, {15, 56, 90, 10}},
    {IDC_MODIFIER_SPECIFY_LINKS,
     "Button",
     "Specify links",
     WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON,
     0,
     {30, 71, 100, 10}},
    {IDC_MODIFIER_REVERT_TO_FINAL,
     "Button",
     "Revert to final destination",
     WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON,
     0,
     {140, 71, 120, 10}},
    {IDC_MODIFIER_CHANGE_FINAL, "Button", "Change final destination", ThreeState | WS_GROUP, 0, {15, 88, 120, 10}},
    {-1, "Button", "Scope", Group, 0, {7, 110, 288, 58}},
    {-1, "Static", "Percentage of entities to affect:", Label, 0, {15, 124, 110, 8}},
    {IDC_MODIFIER_PERCENTAGE, "Edit", "", Edit, 0, {130, 122, 50, 14}},
    {-1, "Static", "%", Label, 0, {184, 124, 10, 8}},
    {-1, "Static", "Profile:", Label, 0, {15, 142, 40, 8}},
    {IDC_AVAILABILITY_PROFILE, WC_COMBOBOXEX, "", ObjectList, 0, {60, 140, 150, 100}},
    {IDC_AVAILABILITY_COMBINE, "ComboBox", "", ObjectList, 0, {216, 140, 60, 50}},
    {IDC_AVAILABILITY_USES_CONDITION, "Button", "use condition", ThreeState | BS_LEFTTEXT, 0, {15, 156, 70, 10}},
    KIVORA_CONDITION_RESTRICTIONS(170, 288),
};

constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_DIRECTION_MODIFIER_PAGE,
     "Parameters",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 302, 261},
     {8, "MS Shell Dlg"},
     kControls},
};

const Resources::ResourceTable kTable{"direction modifier page", kDialogs, {}, {}, nullptr};
// Objects in one file are initialised in the order of their definitions, so kTable above is
// complete when this constructor receives it.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
