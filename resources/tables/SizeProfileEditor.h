#pragma once
// The size-profile editor's page: the method, the normal distribution's mean and deviation with their spins, the
// conversion to a histogram, and the histogram's chart and grid.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_SIZE_PROFILE = 29048;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_SIZE_PROFILE_TYPE_LABEL = 5013;
constexpr int IDC_RADIO_NORMAL_DISTRIBUTION = 4991;
constexpr int IDC_RADIO_HISTOGRAM = 4992;
constexpr int IDC_SIZE_MEAN_LABEL = 4995;
constexpr int IDC_SIZE_UNIT_LABEL = 4996;
constexpr int IDC_SIZE_DEVIATION_LABEL = 4997;
constexpr int IDC_EDIT_MEAN = 4993;
constexpr int IDC_SPIN_MEAN = 5018;
constexpr int IDC_EDIT_DEVIATION = 4994;
constexpr int IDC_SPIN_SIGMA = 5019;
constexpr int IDC_CONVERT_TO_HISTOGRAM = 5014;
constexpr int IDC_SIZE_PROFILE_CHART = 5012;
constexpr int IDC_CUSTOM_PROFILE_CLEAR = 4742;

} // namespace Resources::Control
