#pragma once
// What a random position in a triangle needs that does not depend on the draw, worked out once: the base the cut
// runs across, where the opposite corner's foot falls on it and the area before the foot. A draw then costs one
// square root and two divisions on its path (two more, for the base's direction, beside them), and gives the very
// point the whole computation gives.

#include "geometry/CPoint2D.h"

#include <cstdint>

namespace Geo::detail {

// One cache line: a draw from a large partition reads its triangle's record from memory, once.
class alignas(64) TriangleDraw
{
public:
    // Of a counter-clockwise triangle's corners, in their order.
    static TriangleDraw Of(const CPoint2D& p0, const CPoint2D& p1, const CPoint2D& p2);
    // Not worked out yet; a draw from it throws.
    TriangleDraw() = default;

    bool IsMade() const { return m_length != static_cast<double>(Kind::None); }
    // Uniform u and v in [0, 1] give points uniform over the triangle: u fixes the share of the area before a cut
    // across the base, v the place along the cut. Throws for a triangle over whose edges no corner's foot falls.
    CPoint2D At(double u, double v) const;

private:
    // In place of the base's length, which is positive for a real triangle.
    enum class Kind : int
    {
        None = 0,
        Corner = -1,  // a corner in place of a triangle: m_c
        Segment = -2, // two corners in one: from m_c along the difference m_e
        Invalid = -3,
    };

    // A real triangle: the cut across the base from m_c to m_e. What else a draw needs (the base's direction, the
    // length and area beyond the foot, whether the cut starts at the far end) is worked out from these by the same
    // operations as the whole computation, so the points are the same to the last bit.
    CPoint2D m_c;
    CPoint2D m_e;
    double m_length = static_cast<double>(Kind::None);
    double m_area = 0.0;
    double m_footDistance = 0.0;
    double m_areaToFoot = 0.0;
};

static_assert(sizeof(TriangleDraw) == 64);

} // namespace Geo::detail
