#pragma once
// The evacuation-zone editor's parameters page (the name, the demand-line control's placeholder, the evacuation
// options and the link options) and its additional page (the facing section).

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_EVACUATION_PARAMETERS = 4254;
constexpr UINT IDD_EVACUATION_ADDITIONAL = 4574;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_EVACUATION_ALARM_TIME = 4468;
constexpr int IDC_EVACUATION_ENTITY_TYPE = 4544;
constexpr int IDC_EVACUATION_USE_ENTITY_TYPE = 4690;
constexpr int IDC_EVACUATION_NO_CHANGE = 4972;
constexpr int IDC_EVACUATION_FINAL_DESTINATION = 4973;
constexpr int IDC_EVACUATION_SPECIFY_LINKS = 4974;
constexpr int IDC_EVACUATION_ACTIVATE_AT_ALARM = 5052;
constexpr int IDC_EVACUATION_ACTIVATE_ON_CONDITION = 5053;
constexpr int IDC_EVACUATION_SECONDS_LABEL = 5054;

} // namespace Resources::Control
