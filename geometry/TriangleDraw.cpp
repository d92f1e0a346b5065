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
    draw.m_kind = Kind::Invalid;
    for (const auto& base : corners) {
        const CPoint2D& c = *base[0];
        const CPoint2D& e = *base[1];
        const CPoint2D& d = *base[2];
        const double baseSquared = SquaredDistance(c, e);
        if (baseSquared <= Epsilon) {
            draw.m_c = c;
            if (SquaredDistance(c, d) <= Epsilon) {
                draw.m_kind = Kind::Corner;
            } else {
                draw.m_kind = Kind::Segment;
                draw.m_e = {d.x - c.x, d.y - c.y};
            }
            return draw;
        }
        const double foot = (d.x - c.x) * (e.x - c.x) + (d.y - c.y) * (e.y - c.y);
        if (foot > Epsilon && foot <= baseSquared) {
            const double length = std::sqrt(SquaredDistance(c, e));
            const double area = Cross(c, e, d) / 2;
            draw.m_c = c;
            draw.m_e = e;
            draw.m_length = length;
            draw.m_area = area;
            draw.m_footDistance = foot / length;
            draw.m_areaToFoot = area * foot / (length * length);
            draw.m_beyondFoot = length - draw.m_footDistance;
            draw.m_areaBeyondFoot = area - draw.m_areaToFoot;
            draw.m_alongX = (e.x - c.x) / length;
            draw.m_alongY = (e.y - c.y) / length;
            draw.m_fromFarEnd = draw.m_footDistance <= Epsilon || draw.m_areaToFoot <= Epsilon;
            draw.m_kind = area <= Epsilon ? Kind::Corner : Kind::Triangle;
            return draw;
        }
    }
    return draw;
}

CPoint2D TriangleDraw::At(double u, double v) const
{
    CPoint2D p = m_c;
    switch (m_kind) {
    case Kind::Corner:
        return p;
    case Kind::Segment:
        p.x += u * m_e.x;
        p.y += u * m_e.y;
        return p;
    case Kind::Triangle:
        break;
    case Kind::None:
    case Kind::Invalid:
        throw GeometryError("CPartition2D::CTriangle2D::GetRandomPosition", "Invalid triangle in GetRandomPosition");
    }
    const double wanted = m_area * u;
    double x, y;
    if (m_fromFarEnd || wanted - m_areaToFoot > Epsilon) {
        if (m_area - wanted <= Epsilon) return m_e;
        const double s = m_beyondFoot * std::sqrt((m_area - wanted) / m_areaBeyondFoot);
        x = m_length - s;
        y = v * 2 * (m_area - wanted) / s;
    } else {
        if (wanted <= Epsilon) return m_c;
        x = m_footDistance * std::sqrt(wanted / m_areaToFoot);
        y = v * 2 * wanted / x;
    }
    // x along the base from its start and y across it, to its left.
    p.x = m_c.x + x * m_alongX - y * m_alongY;
    p.y = m_c.y + x * m_alongY + y * m_alongX;
    return p;
}

} // namespace Geo::detail
