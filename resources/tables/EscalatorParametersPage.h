#pragma once
// The escalator editor's parameters page: the name, the direction, the speed and slope, the distance factor, how the
// links are chosen, the walk/stand preference and the flow-rate limit.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_ESCALATOR_PARAMETERS = 29020;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_ESCALATOR_DESCRIPTION = 4698;
constexpr int IDC_ESCALATOR_UP = 4699;
constexpr int IDC_ESCALATOR_DOWN = 4700;
constexpr int IDC_ESCALATOR_SPEED = 1062;
constexpr int IDC_ESCALATOR_SPEED_UNITS = 4860;
constexpr int IDC_ESCALATOR_SLOPE = 1063;
constexpr int IDC_ESCALATOR_DISTANCE_FACTOR = 1064;
constexpr int IDC_ESCALATOR_DISTANCE_FACTOR_LABEL = 4823;
constexpr int IDC_ESCALATOR_LINK_NO_CHANGE = 4813;
constexpr int IDC_ESCALATOR_LINK_FINAL_DESTINATION = 4811;
constexpr int IDC_ESCALATOR_LINK_SPECIFY = 4812;
constexpr int IDC_ESCALATOR_STAND_LEFT = 4814;
constexpr int IDC_ESCALATOR_STAND_RIGHT = 4815;
constexpr int IDC_ESCALATOR_STAND_BOTH = 4817;
constexpr int IDC_ESCALATOR_WALK_BOTH = 4818;
constexpr int IDC_ESCALATOR_LIMIT_FLOW = 5159;
constexpr int IDC_ESCALATOR_MAX_FLOW = 5160;
constexpr int IDC_ESCALATOR_FLOW_UNITS = 5161;
constexpr int IDC_ESCALATOR_FLOW_GROUP = 5170;

} // namespace Resources::Control
