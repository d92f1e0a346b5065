#include "geometry/CellBoxCode.h"

#include <cmath>

namespace Geo::detail {

CellBoxCode::CellBoxCode(double scale, double magnitude)
{
    const double stepsPerUnit = Steps / scale;
    // Where a step is below about 1e-12 of the coordinates, rounding alone moves them by steps: codes would tell
    // little apart, and every code lets every point pass.
    if (std::isfinite(stepsPerUnit) && stepsPerUnit > 0.0 && magnitude * stepsPerUnit < 1e12)
        m_stepsPerUnit = stepsPerUnit;
}

// Why no point able to reach the span is rejected: such a point has v + wide >= low and v - wide <= high. Rounding
// is monotone, so (v + wide - cellLow) * k computed as the point's step is computed is not below (low - cellLow) * k
// computed here, nor is its floor below the code's lower step, one under that floor; the upper side is the mirror.
// Clamping both into the cell keeps the order, and a point clamped into an edge cell from beyond it clamps to the
// edge step that every span reaching beyond the cell also has. The step of slack either side is a margin on top.
uint16_t CellBoxCode::Encode(double low, double high, double cellLow) const
{
    if (m_stepsPerUnit == 0.0) return 0;
    const double k = m_stepsPerUnit;
    return Pack(Lower(std::floor((low - cellLow) * k) - 1), Upper(std::floor((high - cellLow) * k) + 1));
}

} // namespace Geo::detail
