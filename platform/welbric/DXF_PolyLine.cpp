/*
 * Copies, compares and measures a polyline; the area is taken from the vertices GeoFromThis has
 * already transformed, so any scaling in the matrix counts.
 */
#include "platform/welbric/DXF_PolyLine.h"

#include <cmath>
#include <cstddef>
#include <utility>

DXF_PolyLine::DXF_PolyLine(std::vector<VECTOR3> vertices, bool closed)
    : m_vertices(std::move(vertices)), m_closed(closed)
{
}

std::unique_ptr<DXF_Object> DXF_PolyLine::Clone() const
{
    return std::make_unique<DXF_PolyLine>(*this);
}

bool DXF_PolyLine::IsEqualTo(const DXF_Object& other) const
{
    // An entity of another kind gives null and compares unequal instead of throwing.
    const auto* polyline = dynamic_cast<const DXF_PolyLine*>(&other);
    return polyline != nullptr && polyline->m_closed == m_closed && polyline->m_vertices == m_vertices;
}

double DXF_PolyLine::CalculateArea(const MATRIX4& transform) const
{
    if (!m_closed || m_vertices.size() < 3) return 0.0;
    const std::vector<VECTOR3> points = GeoFromThis(transform);
    // Shoelace sum, with the modulo joining the last vertex to the first: corners (0,0), (2,0),
    // (2,3), (0,3) add 0, 6, 6 and 0, so 12 halves to 6.
    double twice = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const VECTOR3& a = points[i];
        const VECTOR3& b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2.0;
}

std::vector<VECTOR3> DXF_PolyLine::GeoFromThis(const MATRIX4& transform) const
{
    std::vector<VECTOR3> points;
    points.reserve(m_vertices.size());
    for (const VECTOR3& vertex : m_vertices)
        points.push_back(transform.TransformPoint(vertex));
    return points;
}
