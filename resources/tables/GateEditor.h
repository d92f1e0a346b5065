#pragma once
// The gate editor's parameters page: the name, the orientation, the control profile, how entities step in, the
// formal queue, the link option of each direction and the flow limit of each side.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_GATE_PARAMETERS = 5149;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_GATE_NAME = 4164;
constexpr int IDC_GATE_IN = 5126;
constexpr int IDC_GATE_OUT = 5127;
constexpr int IDC_GATE_SWITCH = 5128;
constexpr int IDC_GATE_PROFILE = 5125;
constexpr int IDC_GATE_STEP_INTO_LABEL = 5336;
constexpr int IDC_GATE_STEP_IMMEDIATELY = 5179;
constexpr int IDC_GATE_STEP_WAIT = 5178;
constexpr int IDC_GATE_FORMAL_QUEUE = 5302;
constexpr int IDC_GATE_LINKS_IN = 5157;
constexpr int IDC_GATE_IN_NO_CHANGE = 5151;
constexpr int IDC_GATE_IN_FINAL_DESTINATION = 5152;
constexpr int IDC_GATE_IN_SPECIFY_LINKS = 5153;
constexpr int IDC_GATE_LINKS_OUT = 5158;
constexpr int IDC_GATE_OUT_NO_CHANGE = 5154;
constexpr int IDC_GATE_OUT_FINAL_DESTINATION = 5155;
constexpr int IDC_GATE_OUT_SPECIFY_LINKS = 5156;
constexpr int IDC_GATE_FLOW_IN = 5162;
constexpr int IDC_GATE_FLOW_IN_LIMIT = 5164;
constexpr int IDC_GATE_FLOW_IN_MAXIMUM = 5168;
constexpr int IDC_GATE_FLOW_IN_UNITS = 5169;
constexpr int IDC_GATE_FLOW_OUT = 5163;
constexpr int IDC_GATE_FLOW_OUT_LIMIT = 5165;
constexpr int IDC_GATE_FLOW_OUT_MAXIMUM = 5166;
constexpr int IDC_GATE_FLOW_OUT_UNITS = 5167;

} // namespace Resources::Control
