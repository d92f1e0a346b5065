#pragma once
// The stairs editor's parameters page: the name, the direction, the distance factor of each way of travel, how the
// links are chosen and the flow-rate limit.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_STAIR_PARAMETERS = 4549;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_STAIR_DESCRIPTION = 4698;
constexpr int IDC_STAIR_UP = 4699;
constexpr int IDC_STAIR_DOWN = 4700;
constexpr int IDC_STAIR_BIDIRECTIONAL = 4701;
constexpr int IDC_DISTANCE_FACTOR_UP = 4808;
constexpr int IDC_DISTANCE_FACTOR_UP_LABEL = 4824;
constexpr int IDC_DISTANCE_FACTOR_DOWN = 1065;
constexpr int IDC_DISTANCE_FACTOR_DOWN_LABEL = 1111;
constexpr int IDC_STAIR_LINK_NO_CHANGE = 4820;
constexpr int IDC_STAIR_LINK_FINAL_DESTINATION = 4821;
constexpr int IDC_STAIR_LINK_SPECIFY = 4822;
constexpr int IDC_STAIR_LIMIT_FLOW = 5159;
constexpr int IDC_STAIR_MAX_FLOW = 5160;
constexpr int IDC_STAIR_FLOW_UNITS = 5161;
constexpr int IDC_STAIR_FLOW_GROUP = 5170;

} // namespace Resources::Control
