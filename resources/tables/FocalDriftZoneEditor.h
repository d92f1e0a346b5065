#pragma once
// The focal drift-zone editor's parameters page: the name and the navigation filter.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_FOCAL_DRIFT_PARAMETERS = 1084;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_FOCAL_DRIFT_NAME = 1008;
constexpr int IDC_FOCAL_DRIFT_NAVIGATION_FILTER = 1112;

} // namespace Resources::Control
