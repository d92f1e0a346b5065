#pragma once
// The cross product and squared distance of points, written once so that every test of a side computes the same
// rounded value.

#include "geometry/CPoint2D.h"

namespace Geo::detail {

// (a - origin) x (b - origin): positive when b lies counter-clockwise of a, seen from the origin.
inline double Cross(const CPoint2D& origin, const CPoint2D& a, const CPoint2D& b)
{
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

inline double SquaredDistance(const CPoint2D& a, const CPoint2D& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return dx * dx + dy * dy;
}

} // namespace Geo::detail
