/*
 * Splits the drawing of a point in a triangle into a part done once and a part done per draw. Of
 * tries the edges in turn as the base and records the first that suits, and At turns two numbers
 * into a point from that record alone. The record's length doubles as its tag: positive for a real
 * triangle, zero or negative for the cases At must settle before it divides by it.
 */
#include "geometry/TriangleDraw.h"

#include "geometry/GeometryError.h"
#include "geometry/PointArithmetic.h"

#include <cmath>

namespace Geo::detail {

namespace {

constexpr double Epsilon = 1e-10;

} // namespace

TriangleDraw TriangleDraw::Of(const CPoint2D& p0, const CPoint2D& p1, const CPoint2D& p2)
{
    // The base is the first edge over which the opposite corner's foot falls.
    const CPoint2D* corners[3][3] = {{&p0, &p1, &p2}, {&p1, &p2, &p0}, {&p2, &p0, &p1}};
    TriangleDraw draw;
    // Stands unless an edge is accepted below, so leaving the loop without one gives a record that
    // At throws for.
    draw.m_length = static_cast<double>(Kind::Invalid);
    for (const auto& base : corners) {
        const CPoint2D& c = *base[0];
        const CPoint2D& e = *base[1];
        const CPoint2D& d = *base[2];
        const double baseSquared = SquaredDistance(c, e);
        if (baseSquared <= Epsilon) {
            draw.m_c = c;
            if (SquaredDistance(c, d) <= Epsilon) {
                draw.m_length = static_cast<double>(Kind::Corner);
            } else {
                draw.m_length = static_cast<double>(Kind::Segment);
                draw.m_e = {d.x - c.x, d.y - c.y};
            }
            return draw;
        }
        const double foot = (d.x - c.x) * (e.x - c.x) + (d.y - c.y) * (e.y - c.y);
        // The dot product is the foot's distance times the base's length, hence the squared bound.
        // Corners (0,0), (4,0), (1,2) give 4 against 16: foot distance 1, area 4, area before the
        // foot 1.
        if (foot > Epsilon && foot <= baseSquared) {
            const double length = std::sqrt(SquaredDistance(c, e));
            const double area = Cross(c, e, d) / 2;
            draw.m_c = c;
            draw.m_e = e;
            draw.m_length = length;
            draw.m_area = area;
            draw.m_footDistance = foot / length;
            draw.m_areaToFoot = area * foot / (length * length);
            if (area <= Epsilon) draw.m_length = static_cast<double>(Kind::Corner);
            return draw;
        }
    }
    return draw;
}

CPoint2D TriangleDraw::At(double u, double v) const
{
    CPoint2D p = m_c;
    if (!(m_length > 0.0)) {
        if (m_length == static_cast<double>(Kind::Corner)) return p;
        if (m_length == static_cast<double>(Kind::Segment)) {
            p.x += u * m_e.x;
            p.y += u * m_e.y;
            return p;
        }
        throw GeometryError("CPartition2D::CTriangle2D::GetRandomPosition", "Invalid triangle in GetRandomPosition");
    }
    // Independent of the square root below, so worked out beside it.
    const double alongX = (m_e.x - m_c.x) / m_length;
    const double alongY = (m_e.y - m_c.y) / m_length;
    const double wanted = m_area * u;
    // With no area before the foot, the other branch would divide by nearly zero.
    const bool fromFarEnd = m_footDistance <= Epsilon || m_areaToFoot <= Epsilon;
    double x, y;
    if (fromFarEnd || wanted - m_areaToFoot > Epsilon) {
        // No area is left beyond the cut, so s would be 0 and divide y.
        if (m_area - wanted <= Epsilon) return m_e;
        // Area shrinks with the square of the distance from the far end: in that example 0.75 left
        // of 3 gives s = 1.5 and a cut 1 long.
        const double s = (m_length - m_footDistance) * std::sqrt((m_area - wanted) / (m_area - m_areaToFoot));
        x = m_length - s;
        y = v * 2 * (m_area - wanted) / s;
    } else {
        if (wanted <= Epsilon) return m_c;
        x = m_footDistance * std::sqrt(wanted / m_areaToFoot);
        y = v * 2 * wanted / x;
    }
    // x along the base from its start and y across it, to its left.
    p.x = m_c.x + x * alongX - y * alongY;
    p.y = m_c.y + x * alongY + y * alongX;
    return p;
}

} // namespace Geo::detail
