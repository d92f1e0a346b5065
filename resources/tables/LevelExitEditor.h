#pragma once
// The level-exit editor's pages: the name and exit profile, and the transition cost.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_LEVEL_EXIT = 1081;
constexpr UINT IDD_LEVEL_EXIT_ADDITIONAL = 4575;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_LEVEL_EXIT_NAME = 1008;
constexpr int IDC_LEVEL_EXIT_USE_PROFILE = 1174;
constexpr int IDC_LEVEL_EXIT_PROFILE = 4685;
constexpr int IDC_TRANSITION_COST = 4809;
constexpr int IDC_TRANSITION_COST_LABEL = 1110;

} // namespace Resources::Control
