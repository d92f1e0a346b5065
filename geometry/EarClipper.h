#pragma once
// The module's own triangulation of a closed polyline, used when the tessellator fails: ears are clipped in fans
// from each apex in turn, over the polyline's planar graph so that doubled bridge segments are respected.

#include "geometry/CPoint2D.h"

#include <cstddef>
#include <vector>

namespace Geo {

class CPolyLine2D;
class GeoNode;

class EarClipper
{
public:
    explicit EarClipper(const CPolyLine2D& polyline);

    // Corner indexes, three a triangle, counter-clockwise. False when the polyline runs clockwise (an ear of
    // negative area), when a whole pass clips nothing, or when a point is not finite: reversing may help.
    bool Clip(std::vector<size_t>& corners) const;

private:
    struct Ring;
    struct EdgeTree;
    struct FlatEdges;
    struct Corner;
    struct Pass;

    // On an edge of the ring crossing the diagonal, blocker is that edge's first point.
    bool IsValidDiagonal(Pass& pass, Corner& corner, size_t m, size_t next, size_t o, size_t& blocker) const;
    // At a point the outline passes more than once (its node given), the doubled segment that continues the walk
    // must not point into the ear's corner at w, the sector from the direction w->from to w->to.
    bool BridgeStaysOutside(const GeoNode* node, size_t w, const CPoint2D& from, const CPoint2D& to) const;

    const CPolyLine2D& m_polyline;
    const std::vector<CPoint2D>& m_points;
};

} // namespace Geo
