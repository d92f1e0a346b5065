#pragma once
// The focal-node editor's parameters page: the name, the link options and the flow-rate limit.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_FOCAL_NODE_PARAMETERS = 1083;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_FOCAL_NODE_NAME = 1008;
constexpr int IDC_FOCAL_NODE_NO_CHANGE = 4975;
constexpr int IDC_FOCAL_NODE_FINAL_DESTINATION = 4976;
constexpr int IDC_FOCAL_NODE_SPECIFY_LINKS = 4977;
constexpr int IDC_FOCAL_NODE_LIMIT_FLOW = 5159;
constexpr int IDC_FOCAL_NODE_MAX_FLOW = 5160;
constexpr int IDC_FOCAL_NODE_FLOW_UNITS = 5161;
constexpr int IDC_FOCAL_NODE_FLOW_GROUP = 5170;

} // namespace Resources::Control
