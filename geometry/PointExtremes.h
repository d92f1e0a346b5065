#pragma once
// The bounding box of a point list and the index of the point at each of its four sides.

#include "geometry/CPoint2D.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace Geo {

struct PointExtremes
{
    static constexpr size_t None = SIZE_MAX;

    // One pass; a point replaces a running value only when strictly beyond it, so the first point wins ties.
    // Coordinates that are not numbers never replace anything; an empty list keeps the starting values.
    static PointExtremes Of(const std::vector<CPoint2D>& points);

    // False for the box of an empty list, whose sides are still at their starting infinities.
    bool IsEmpty() const { return !(left <= right && bottom <= top); }
    bool IsFinite() const;

    size_t leastX = None;
    size_t greatestY = None;
    size_t greatestX = None;
    size_t leastY = None;
    double left = std::numeric_limits<double>::infinity();
    double top = -std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
};

} // namespace Geo
