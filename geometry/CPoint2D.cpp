/*
 * Orders, merges, rotates and measures points in the plane using plain double arithmetic. The
 * tests differ in what they measure: coincidence compares each axis separately, distance uses the
 * circle, and the segment test uses a cross product followed by an order along one axis.
 * Coincidence alone reads a file-level tolerance, which a scope object swaps in and puts back, so
 * nested scopes must end in reverse order.
 */
#include "geometry/CPoint2D.h"

#include <cmath>
#include <numbers>

namespace Geo {

namespace {

double g_coincidenceTolerance = DefaultCoincidenceTolerance;

// Fixed threshold of the along-segment order tests, independent of the caller's collinearity tolerance.
constexpr double OrderEpsilon = 1e-10;

} // namespace

bool CPoint2D::OpLessRaw::operator()(const CPoint2D& a, const CPoint2D& b) const
{
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

bool CPoint2D::OpLessTolerant::operator()(const CPoint2D& a, const CPoint2D& b) const
{
    // A difference of exactly the tolerance still counts as equal on either axis.
    const double dx = a.x - b.x;
    return dx < -tolerance || (std::fabs(dx) <= tolerance && a.y - b.y < -tolerance);
}

void CPoint2D::RotatePoint(double angle, const CPoint2D* centre)
{
    // Copied before x and y are written, so the centre may be this very point.
    const CPoint2D c = centre ? *centre : CPoint2D();
    const double dx = x - c.x;
    const double dy = y - c.y;
    const double cosA = std::cos(angle);
    const double sinA = std::sin(angle);
    x = c.x + dx * cosA + dy * sinA;
    y = c.y + dy * cosA - dx * sinA;
}

CPoint2D PolarToCartesian(double distance, double angle)
{
    return CPoint2D(distance, angle, true);
}

bool IsPointOnSegment(const CPoint2D& a, const CPoint2D& b, const CPoint2D& p, bool inclusive, double tolerance)
{
    // Twice the area of triangle a, b, p, so the distance it allows from the line shrinks as the
    // segment grows.
    const double cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
    // Written as a negated range so that a NaN cross product is refused.
    if (!(cross >= -tolerance && cross <= tolerance)) return false;
    const bool alongY = std::fabs(a.x - b.x) <= OrderEpsilon;
    // Equal signs mean p is between the ends: for x from 0 to 4, p at 1 gives -1 and -3, while p
    // at 5 gives -5 and 1.
    const double da = alongY ? a.y - p.y : a.x - p.x;
    const double db = alongY ? p.y - b.y : p.x - b.x;
    if (inclusive) return (da <= OrderEpsilon && db <= OrderEpsilon) || (da >= -OrderEpsilon && db >= -OrderEpsilon);
    return (da < -OrderEpsilon && db < -OrderEpsilon) || (da > OrderEpsilon && db > OrderEpsilon);
}

bool PointsCoincide(const CPoint2D& a, const CPoint2D& b)
{
    const double e = g_coincidenceTolerance;
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    // Strict bounds: at a tolerance of 0 even identical points do not coincide.
    return dx > -e && dx < e && dy > -e && dy < e;
}

bool IsWithinDistance(const CPoint2D& a, const CPoint2D& b, double radius)
{
    // Must come before the squared comparison, where a negative radius would act as a positive
    // one.
    if (radius <= 0.0) return a.x == b.x && a.y == b.y;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return dx * dx + dy * dy <= radius * radius;
}

double DirectionAngle(const CPoint2D& a, const CPoint2D& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    if (std::fabs(dx) >= 1e-10) return std::atan2(dy, dx);
    if (dy > 1e-10) return std::numbers::pi / 2;
    if (dy < -1e-10) return -std::numbers::pi / 2;
    return 0.0;
}

bool IsFinite(const CPoint2D& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

double GetCoincidenceTolerance()
{
    return g_coincidenceTolerance;
}

CoincidenceToleranceScope::CoincidenceToleranceScope(double tolerance) : m_previous(g_coincidenceTolerance)
{
    g_coincidenceTolerance = tolerance;
}

CoincidenceToleranceScope::~CoincidenceToleranceScope()
{
    g_coincidenceTolerance = m_previous;
}

} // namespace Geo
