#pragma once
// The multipath-zone editor's pages: the path-choice sliders, the advanced parameter grid, and the route-choice
// options page hosts create by its run-time class.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_MULTIPATH_ZONE_PARAMETERS = 4578;
constexpr UINT IDD_AUTO_MULTIPATH_ZONE = 4847;
constexpr UINT IDD_MULTIPATH_ZONE_ADVANCED = 29033;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_MULTIPATH_NAME = 1008;
constexpr int IDC_MULTIPATH_CRITERIA = 5042;
constexpr int IDC_MULTIPATH_WEIGHTING_LABEL = 5044;
constexpr int IDC_MULTIPATH_NOISE_LABEL = 5046;
constexpr int IDC_MULTIPATH_NOISE = 5064;
constexpr int IDC_MULTIPATH_NOISE_VALUE = 5066;
constexpr int IDC_MULTIPATH_WEIGHTING = 5067;
constexpr int IDC_MULTIPATH_WEIGHTING_VALUE = 5068;
constexpr int IDC_MULTIPATH_PARAMETER_GRID = 4805;
constexpr int IDC_AUTO_MULTIPATH_CONFORMITY = 4829;
constexpr int IDC_AUTO_MULTIPATH_DISTANCE = 4830;
constexpr int IDC_AUTO_MULTIPATH_CONFORMITY_LABEL = 4832;

} // namespace Resources::Control
