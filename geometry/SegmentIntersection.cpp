/*
 * Classifies how two segments meet by solving for where their lines cross, as a parameter from 0
 * to 1 along each segment. Lines too close to parallel for that division go to ClassifyParallel,
 * which compares end points instead. SegmentsCross is a separate test on the signs of cross
 * products and takes no tolerance.
 */
#include "geometry/SegmentIntersection.h"

#include <cmath>

namespace Geo {

namespace {

constexpr double OrderEpsilon = 1e-10;

enum class Place
{
    End,
    Inside,
    Outside,
};

Place PlaceOnSegment(double parameter, double tolerance)
{
    // Tested first, so the band around each end counts as the end on both sides: with tolerance
    // 0.01, -0.005 is End, 0.5 Inside and 1.02 Outside. A parameter that is not a number falls
    // through to Outside.
    if (std::fabs(parameter) <= tolerance || std::fabs(parameter - 1.0) <= tolerance) return Place::End;
    if (tolerance < parameter && parameter - 1.0 < -tolerance) return Place::Inside;
    return Place::Outside;
}

double Cross(const CPoint2D& origin, const CPoint2D& to, const CPoint2D& p)
{
    return (p.y - origin.y) * (to.x - origin.x) - (p.x - origin.x) * (to.y - origin.y);
}

// Strictly between the segment's ends along x, or along y for a segment that is vertical within 1e-10.
bool StrictlyInside(const CPoint2D& p, const CPoint2D& s0, const CPoint2D& s1)
{
    const bool alongY = std::fabs(s0.x - s1.x) <= OrderEpsilon;
    const double d0 = alongY ? p.y - s0.y : p.x - s0.x;
    const double d1 = alongY ? s1.y - p.y : s1.x - p.x;
    // Equal signs accept either direction: 3 on a segment from 5 to 1 gives -2 and -2.
    return (d0 > OrderEpsilon && d1 > OrderEpsilon) || (d0 < -OrderEpsilon && d1 < -OrderEpsilon);
}

SegmentContact ClassifyParallel(const CPoint2D& a0, const CPoint2D& a1, const CPoint2D& b0, const CPoint2D& b1,
                                double t)
{
    // One end of B is enough to rule out separate lines, as the directions are already parallel
    // within the tolerance. Negated so that a NaN also means no contact.
    if (!(std::fabs(Cross(a0, a1, b0)) <= t)) return SegmentContact::None;

    const bool b0InA = StrictlyInside(b0, a0, a1);
    const bool b1InA = std::fabs(Cross(a0, a1, b1)) <= t && StrictlyInside(b1, a0, a1);
    if (b0InA && b1InA) return SegmentContact::Overlap;
    const bool a0InB = std::fabs(Cross(b0, b1, a0)) <= t && StrictlyInside(a0, b0, b1);
    const bool a1InB = std::fabs(Cross(b0, b1, a1)) <= t && StrictlyInside(a1, b0, b1);
    // Staggered segments have one end of each inside the other: 0 to 2 and 1 to 3 along x overlap
    // through b0 and a1.
    if ((a0InB && a1InB) || ((a0InB || a1InB) && (b0InA || b1InA))) return SegmentContact::Overlap;

    const bool a0b0 = PointsCoincide(a0, b0);
    const bool a1b1 = PointsCoincide(a1, b1);
    const bool a0b1 = PointsCoincide(a0, b1);
    const bool a1b0 = PointsCoincide(a1, b0);
    // Identical segments, in the same or opposite direction, have no end strictly inside the
    // other, so the tests above miss them.
    if ((a0b0 && a1b1) || (a0b1 && a1b0)) return SegmentContact::Overlap;
    if (a0b0 || a1b1 || a0b1 || a1b0) return SegmentContact::Touching;
    return SegmentContact::None;
}

} // namespace

SegmentContact ClassifySegments(const CPoint2D& a0, const CPoint2D& a1, const CPoint2D& b0, const CPoint2D& b1,
                                double tolerance)
{
    const double den = (b1.x - b0.x) * (a1.y - a0.y) - (a1.x - a0.x) * (b1.y - b0.y);
    if (std::fabs(den) <= tolerance) return ClassifyParallel(a0, a1, b0, b1, tolerance);

    // s runs along A and r along B. For A (0,0)-(2,0) and B (1,0)-(1,1), den is -2, s is 0.5 and r
    // is 0, so B's end touches A.
    const double s = ((a0.y - b1.y) * b0.x + a0.x * (b1.y - b0.y) + b1.x * (b0.y - a0.y)) / den;
    const double r = (a1.x * (b0.y - a0.y) - b0.x * (a1.y - a0.y) - (b0.y - a1.y) * a0.x) / den;
    const Place alongA = PlaceOnSegment(s, tolerance);
    const Place alongB = PlaceOnSegment(r, tolerance);
    if (alongB == Place::Outside || alongA == Place::Outside) return SegmentContact::None;
    if (alongA == Place::Inside && alongB == Place::Inside) return SegmentContact::Crossing;
    return SegmentContact::Touching;
}

bool SegmentsCross(const CPoint2D& p1, const CPoint2D& p2, const CPoint2D& q1, const CPoint2D& q2)
{
    const double q1Side = Cross(p1, p2, q1);
    const double q2Side = Cross(p1, p2, q2);
    const double p1Side = Cross(q1, q2, p1);
    const double p2Side = Cross(q1, q2, p2);
    // A zero product passes, so segments apart on one line, such as 0 to 1 and 2 to 3 along x,
    // also count as crossing.
    return q1Side * q2Side <= 0.0 && p1Side * p2Side <= 0.0;
}

} // namespace Geo
