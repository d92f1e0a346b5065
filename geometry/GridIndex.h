#pragma once
// The cell a coordinate falls in along one axis of a uniform grid, for the grids that bucket segments and triangles.

#include <cstddef>
#include <cstdint>

namespace Geo::detail {

// Clamped into [0, count) in floating point before the conversion, so that no value (not even one that is not a
// number, which takes cell 0) can overflow it. Converted through signed integers, which need no test of the top bit:
// a grid's count is far below 2^53.
inline size_t ClampedCellIndex(double cell, size_t count)
{
    const double last = static_cast<double>(static_cast<int64_t>(count - 1));
    const double above = cell > 0.0 ? cell : 0.0;
    return static_cast<size_t>(static_cast<int64_t>(above < last ? above : last));
}

} // namespace Geo::detail
