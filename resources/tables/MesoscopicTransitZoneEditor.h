#pragma once
// The mesoscopic transit-zone editor's parameters page: name, capacity, entity activity, the entity-delay list (the
// association list placed over a hidden group box), the exit's geometry options, the link option and the flow limit.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_MTZ_PARAMETERS = 29052;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_MTZ_NAME = 1008;
constexpr int IDC_MTZ_CAPACITY = 1046;
constexpr int IDC_MTZ_DELAYS_PLACEHOLDER = 4761;
constexpr int IDC_MTZ_NO_CHANGE = 4978;
constexpr int IDC_MTZ_FINAL_DESTINATION = 4979;
constexpr int IDC_MTZ_SPECIFY_LINKS = 4980;
constexpr int IDC_MTZ_ACTIVITY = 5063;
constexpr int IDC_MTZ_MAKE_EXIT_CONSISTENT = 5069;
constexpr int IDC_MTZ_TRANSLATE_ON_EXIT = 5070;
constexpr int IDC_MTZ_FLOW_LIMIT = 5159;
constexpr int IDC_MTZ_FLOW_MAXIMUM = 5160;
constexpr int IDC_MTZ_FLOW_UNITS = 5161;
constexpr int IDC_MTZ_FLOW_GROUP = 5170;

} // namespace Resources::Control
