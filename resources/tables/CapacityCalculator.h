#pragma once
// The capacity calculator: a capacity from two social-distance estimates or from an occupancy rating times a
// capacity factor.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_CAPACITY_CALCULATOR = 9005;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_SD_DISTANCE = 5370;
constexpr int IDC_SD_ESTIMATE2 = 5371;
constexpr int IDC_SD_ESTIMATE1 = 5372;
constexpr int IDC_SD_OR_TIMES_CF = 5373;
constexpr int IDC_SD_OCCUPANCY_RATING = 5374;
constexpr int IDC_SD_PROMPT = 5375;
constexpr int IDC_SD_USE_ESTIMATE2 = 5376;
constexpr int IDC_SD_USE_ESTIMATE1 = 5377;
constexpr int IDC_SD_CALCULATE = 5378;
constexpr int IDC_SD_USE_OR_TIMES_CF = 5379;
constexpr int IDC_SD_RATING_KNOWN = 5381;
constexpr int IDC_SD_RATING_UNKNOWN = 5382;
constexpr int IDC_SD_CAPACITY_FACTOR = 5383;
constexpr int IDC_SD_RATING_SPIN = 5384;
constexpr int IDC_SD_FACTOR_SPIN = 5385;

} // namespace Resources::Control
