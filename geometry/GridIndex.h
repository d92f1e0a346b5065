#pragma once
// The cell a coordinate falls in along one axis of a uniform grid, for the grids that bucket segments and triangles.

#include <cstddef>

namespace Geo::detail {

// Clamped into [0, count) in floating point before the conversion, so that no value (not even one that is not a
// number) can overflow it.
inline size_t ClampedCellIndex(double cell, size_t count)
{
    if (!(cell > 0.0)) return 0;
    return cell >= static_cast<double>(count - 1) ? count - 1 : static_cast<size_t>(cell);
}

} // namespace Geo::detail
