/*
 * Finds the four sides of a bounding box in one scan, keeping beside each side the index of the
 * point that set it.
 */
#include "geometry/PointExtremes.h"

#include <cmath>

namespace Geo {

PointExtremes PointExtremes::Of(const std::vector<CPoint2D>& points)
{
    PointExtremes e;
    for (size_t i = 0; i < points.size(); ++i) {
        const CPoint2D& p = points[i];
        if (p.x < e.left) {
            e.left = p.x;
            e.leastX = i;
        }
        // Not an else: one point can set several sides, and a lone finite point sets all four.
        if (p.y > e.top) {
            e.top = p.y;
            e.greatestY = i;
        }
        if (p.x > e.right) {
            e.right = p.x;
            e.greatestX = i;
        }
        if (p.y < e.bottom) {
            e.bottom = p.y;
            e.leastY = i;
        }
    }
    return e;
}

bool PointExtremes::IsFinite() const
{
    return std::isfinite(left) && std::isfinite(top) && std::isfinite(right) && std::isfinite(bottom);
}

} // namespace Geo
