#pragma once
// How two segments meet, with a tolerance on the crossing parameters; the simplicity test and the ear clipping
// decide with it.

#include "geometry/CPoint2D.h"

namespace Geo {

enum class SegmentContact
{
    None = 0,
    Crossing = 1,
    Overlap = 2,
    Touching = 3,
};

// Segment A runs a0-a1, segment B b0-b1. Touching means an end of one lies on the other (or the ends coincide).
SegmentContact ClassifySegments(const CPoint2D& a0, const CPoint2D& a1, const CPoint2D& b0, const CPoint2D& b1,
                                double tolerance);

// True unless one segment's ends lie strictly on the same side of the other's line (either way round).
bool SegmentsCross(const CPoint2D& p1, const CPoint2D& p2, const CPoint2D& q1, const CPoint2D& q2);

} // namespace Geo
