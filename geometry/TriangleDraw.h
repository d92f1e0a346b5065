#pragma once
// What a random position in a triangle needs that does not depend on the draw, worked out once: the base the cut
// runs across, where the opposite corner's foot falls on it and the area before the foot. A draw then costs one
// square root and two divisions, and gives the very point the whole computation gives.

#include "geometry/CPoint2D.h"

#include <cstdint>

namespace Geo::detail {

class TriangleDraw
{
public:
    // Of a counter-clockwise triangle's corners, in their order.
    static TriangleDraw Of(const CPoint2D& p0, const CPoint2D& p1, const CPoint2D& p2);
    // Not worked out yet; a draw from it throws.
    TriangleDraw() = default;

    bool IsMade() const { return m_kind != Kind::None; }
    // Uniform u and v in [0, 1] give points uniform over the triangle: u fixes the share of the area before a cut
    // across the base, v the place along the cut. Throws for a triangle over whose edges no corner's foot falls.
    CPoint2D At(double u, double v) const;

private:
    enum class Kind : uint8_t
    {
        None,
        Corner,   // a corner in place of a triangle: m_c
        Segment,  // two corners in one: from m_c along the difference m_e
        Triangle, // the cut across the base from m_c to m_e
        Invalid,
    };

    Kind m_kind = Kind::None;
    // The cut starts at the base's far end whatever the share: the foot lies at the base's start, or so does the area.
    bool m_fromFarEnd = false;
    CPoint2D m_c;
    CPoint2D m_e;
    double m_length = 0.0;
    double m_area = 0.0;
    double m_footDistance = 0.0;
    double m_areaToFoot = 0.0;
    double m_beyondFoot = 0.0;     // m_length - m_footDistance
    double m_areaBeyondFoot = 0.0; // m_area - m_areaToFoot
    double m_alongX = 0.0;         // the base's direction
    double m_alongY = 0.0;
};

} // namespace Geo::detail
