// The evacuation-zone editor's parameters page. "Do not change target" is disabled here and never enabled: an
// origin's entities have no target yet to keep.

#include "resources/tables/EvacuationZoneEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "resources/tables/ImportedDataPages.h"
#include "resources/tables/OriginEditors.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
// Carries neither WS_GROUP nor WS_TABSTOP, so the first button of a group must add both where it
// is listed.
constexpr DWORD Radio = Child | BS_AUTORADIOBUTTON;

// The name field and the demand-line placeholder use ids that the editor's own header does not
// declare, so changing them affects other pages too. The placeholder lacks WS_VISIBLE and its
// caption is not seen; what counts is its rectangle, which ends at 30 + 159 = 189, 4 units above
// the options box. The alarm-time edit carries WS_GROUP to close the activation group. "Do not
// change target" must keep WS_GROUP although it is disabled, since it opens the link group. That
// group runs to the end of the array, so a control added there needs WS_GROUP.
constexpr DialogControl kParametersControls[] = {
    {-1, "Static", "Name:", Child | SS_LEFT, 0, {5, 11, 22, 8}},
    {IDC_OBJECT_DESCRIPTION,
     "ComboBox",
     "",
     Child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL,
     0,
     {28, 10, 269, 64}},
    {IDC_DEMAND_LINE_PLACEHOLDER, "Button", "Static", WS_CHILD | BS_GROUPBOX, WS_EX_TRANSPARENT, {5, 30, 292, 159}},
    {-1, "Button", "Evacuation Options", Child | BS_GROUPBOX, 0, {5, 193, 292, 69}},
    {-1, "Static", "Activation mode:", Child | SS_LEFT, 0, {12, 207, 54, 8}},
    {IDC_EVACUATION_ACTIVATE_AT_ALARM, "Button", "Alarm time", Radio | WS_GROUP | WS_TABSTOP, 0, {96, 207, 48, 10}},
    {IDC_EVACUATION_ACTIVATE_ON_CONDITION, "Button", "Condition", Radio, 0, {96, 221, 45, 10}},
    {IDC_EVACUATION_ALARM_TIME,
     "Edit",
     "",
     Child | WS_BORDER | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL,
     0,
     {158, 206, 40, 14}},
    {IDC_EVACUATION_SECONDS_LABEL, "Static", "seconds", Child | SS_LEFT, 0, {202, 208, 27, 10}},
    {-1, "Static", "Evacuating entity type:", Child | SS_LEFT, 0, {12, 241, 76, 8}},
    {IDC_EVACUATION_USE_ENTITY_TYPE, "Button", "", Child | WS_TABSTOP | BS_3STATE, 0, {95, 241, 11, 8}},
    {IDC_EVACUATION_ENTITY_TYPE,
     WC_COMBOBOXEX,
     "",
     Child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT,
     0,
     {110, 239, 179, 66}},
    {-1, "Button", "Link Options", Child | BS_GROUPBOX, 0, {5, 265, 292, 53}},
    {IDC_EVACUATION_NO_CHANGE,
     "Button",
     "Do not change target",
     Radio | WS_GROUP | WS_TABSTOP | WS_DISABLED,
     0,
     {14, 278, 85, 10}},
    {IDC_EVACUATION_FINAL_DESTINATION, "Button", "Use final destination", Radio, 0, {14, 290, 99, 10}},
    {IDC_EVACUATION_SPECIFY_LINKS, "Button", "Specify links", Radio, 0, {14, 302, 55, 10}},
};

// The ComboBoxEx class on this page comes from the common controls library and must be registered
// before the dialog is created, or the creation fails. The last box ends at 265 + 53 = 318, 7
// units above the bottom edge.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_EVACUATION_PARAMETERS,
     "Parameters",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 302, 325},
     {8, "Microsoft Sans Serif"},
     kParametersControls},
};

const Resources::ResourceTable kTable{"evacuation-zone editor", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
