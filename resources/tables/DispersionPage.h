#pragma once
// The "Dispersion" page of the delay-point and waiting-zone sheets: the dispersal points with their weightings.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_DISPERSION = 169;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_DISPERSION_LIST = 1006;
constexpr int IDC_DISPERSION_UNIFORM = 1118;
constexpr int IDC_DISPERSION_MAKE_100 = 1119;
constexpr int IDC_DISPERSION_DELETE = 1061;
constexpr int IDC_DISPERSION_WARNING = 1226;

} // namespace Resources::Control
