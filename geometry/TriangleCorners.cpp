#include "geometry/TriangleCorners.h"

#include "geometry/PointArithmetic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Geo::detail {

namespace {

constexpr double Epsilon = 1e-10;

} // namespace

bool TriangleCorners::ContainsNearEdge(const CPoint2D& p, double t, bool inside) const
{
    // Degenerate relative to the triangle's size, so that small triangles are not all taken for lines.
    const double longest = std::max({SquaredDistance(a, b), SquaredDistance(b, c), SquaredDistance(c, a)});
    const double flat = Epsilon * std::min(1.0, longest);
    const double area2 = Cross(a, b, c);
    if (area2 >= -flat && area2 < flat) return false;
    if (IsWithinDistance(p, a, t) || IsWithinDistance(p, b, t) || IsWithinDistance(p, c, t)) return true;
    if (p.x < std::min({a.x, b.x, c.x}) || p.x > std::max({a.x, b.x, c.x}) || p.y < std::min({a.y, b.y, c.y}) ||
        p.y > std::max({a.y, b.y, c.y}))
        return false;
    if (inside) return true;
    return IsPointOnSegment(a, b, p, true, t) || IsPointOnSegment(b, c, p, true, t) ||
           IsPointOnSegment(c, a, p, true, t);
}

TriangleCorners::Box TriangleCorners::Reach() const
{
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    const double longest = std::max({SquaredDistance(a, b), SquaredDistance(b, c), SquaredDistance(c, a)});
    if (!(std::fabs(Cross(a, b, c)) > 1e-6 * longest) || !std::isfinite(longest))
        return {-Infinity, Infinity, -Infinity, Infinity};
    const double magnitude =
        std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y), std::fabs(c.x), std::fabs(c.y)});
    const double margin = 1e-9 * (std::sqrt(longest) + magnitude);
    return {std::min({a.x, b.x, c.x}) - margin, std::max({a.x, b.x, c.x}) + margin, std::min({a.y, b.y, c.y}) - margin,
            std::max({a.y, b.y, c.y}) + margin};
}

} // namespace Geo::detail
