#pragma once
// The capacity section of the delay-point and waiting-zone pages: its control ids (the same on both pages) and the
// Calculate button's icon, at two sizes.

#include "platform/win/WinTypes.h"

namespace Resources::Control {

constexpr int IDC_CAPACITY = 1046;
constexpr int IDC_DENSITY = 1047;
constexpr int IDC_CAPACITY_BY_COUNT = 4180;
constexpr int IDC_CAPACITY_BY_DENSITY = 4181;
constexpr int IDC_CALCULATE_CAPACITY = 5369;
constexpr int IDC_DENSITY_UNITS = 5374;

} // namespace Resources::Control

namespace Resources::Icon {

// 16 x 16, and 24 x 24 for screens of 144 dots per inch and more.
constexpr UINT IDI_CALCULATE = 9007;
constexpr UINT IDI_CALCULATE_LARGE = 9009;

} // namespace Resources::Icon
