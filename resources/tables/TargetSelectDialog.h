#pragma once
// The target selection page: the heading choice, the kind filter, the chosen and the available targets.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_TARGET_SELECT = 648;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_TARGET_HEADING_FOR = 1193;
constexpr int IDC_TARGET_ALL_EXCEPT = 1209;
constexpr int IDC_TARGET_FILTER = 1048;
constexpr int IDC_TARGET_CHOSEN = 1066;
constexpr int IDC_TARGET_CHOOSE_ALL = 1074;
constexpr int IDC_TARGET_RELEASE_ALL = 1075;
constexpr int IDC_TARGET_AVAILABLE = 1065;

} // namespace Resources::Control
