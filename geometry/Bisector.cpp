/*
 * Averages the directions of a corner's two arms, then turns the result half round if it faces the
 * chord between their ends.
 */
#include "geometry/Bisector.h"

#include "geometry/SegmentIntersection.h"

#include <cmath>
#include <numbers>

namespace Geo {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2 * std::numbers::pi;
// Long enough to reach the chord of any corner of a model.
constexpr double ProbeLength = 10000.0;

} // namespace

double NormaliseAngle(double angle)
{
    if (angle > TwoPi || angle < 0.0) {
        const double turns = angle / TwoPi;
        // Floor also folds negative turns: -3 pi is -1.5 turns, so adding 4 pi gives pi.
        if (turns < -1.0 || turns > 1.0) angle -= std::floor(turns) * TwoPi;
    }
    if (angle > TwoPi) angle -= TwoPi;
    if (angle < 0.0) angle += TwoPi;
    return angle;
}

double Bisector(const CPoint2D& a, const CPoint2D& v, const CPoint2D& b)
{
    const double alpha = NormaliseAngle(std::atan2(a.y - v.y, a.x - v.x));
    const double beta = NormaliseAngle(std::atan2(b.y - v.y, b.x - v.x));
    double mu = (alpha + beta) / 2;
    const CPoint2D probe(v.x + ProbeLength * std::cos(mu), v.y + ProbeLength * std::sin(mu));
    // Arms at 0 and pi/2 average to pi/4, which crosses the chord, so 5 pi/4 is returned.
    if (SegmentsCross(a, b, v, probe)) mu += mu < Pi ? Pi : -Pi;
    return mu;
}

} // namespace Geo
