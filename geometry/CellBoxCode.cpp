#include "geometry/CellBoxCode.h"

#include <cmath>

namespace Geo::detail {

CellBoxCode::CellBoxCode(double scale, double magnitude)
{
    const double stepsPerUnit = Steps / scale;
    // Subtracting the cell's corner and widening each round by about 1e-16 of the magnitude: far below the step of
    // slack either side of a code.
    if (std::isfinite(stepsPerUnit) && stepsPerUnit > 0.0 && magnitude * stepsPerUnit < 1e12)
        m_stepsPerUnit = stepsPerUnit;
}

uint32_t CellBoxCode::Encode(const TriangleCorners::Box& reach, double cellLeft, double cellBottom) const
{
    if (m_stepsPerUnit == 0.0) return 0;
    // A step of slack either side covers the rounding of both this and the point's steps.
    const double k = m_stepsPerUnit;
    return Pack(
        Lower(std::floor((reach.left - cellLeft) * k) - 1), Lower(std::floor((reach.bottom - cellBottom) * k) - 1),
        Upper(std::floor((reach.right - cellLeft) * k) + 1), Upper(std::floor((reach.top - cellBottom) * k) + 1));
}

} // namespace Geo::detail
