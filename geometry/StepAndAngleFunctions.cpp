#include "geometry/StepAndAngleFunctions.h"

#include "geometry/GeometryError.h"

#include <cmath>
#include <numbers>
#include <sstream>

namespace Geo {

namespace {

std::string Describe(double value)
{
    std::ostringstream text;
    text.precision(17);
    text << value;
    return text.str();
}

} // namespace

double RoundToNearestMultiple(double value, double step)
{
    if (step == 0.0 || !std::isfinite(step) || std::isinf(value))
        throw detail::GeometryError("RoundToNearestMultiple",
                                    "Cannot round " + Describe(value) + " to a multiple of " + Describe(step) + ".");
    // Taking the step's magnitude keeps a negative step from rounding towards the wrong neighbour.
    const double s = value < 0.0 ? -std::fabs(step) : std::fabs(step);
    const double r = std::fmod(value, s);
    const double down = value - r;
    const double up = value + s - r;
    return std::fabs(up - value) > std::fabs(down - value) ? down : up;
}

double WrapIntoRange(double value, double low, double high)
{
    if (std::isnan(value) || (value >= low && value <= high)) return value;
    const double width = high - low;
    if (std::isinf(value) || !std::isfinite(low) || !std::isfinite(high) || !(width > 0.0) || !std::isfinite(width))
        throw detail::GeometryError("WrapIntoRange", "Cannot wrap " + Describe(value) + " into [" + Describe(low) +
                                                         ", " + Describe(high) + "].");
    // Remainders instead of stepping by the width: a huge value would otherwise take forever, or stop moving once
    // the width falls below its precision. Both remainders are exact, so only their difference rounds.
    double r = std::fmod(std::fmod(value, width) - std::fmod(low, width), width);
    if (r < 0.0) r += width;
    if (r == 0.0 || r >= width) return value > high ? high : low;
    return low + r;
}

double PolarAngleDegrees(double x, double y)
{
    constexpr double pi = std::numbers::pi;
    if (x == 0.0 && y == 0.0) return 0.0;
    double angle;
    if (x == 0.0) {
        angle = y < 0.0 ? -pi / 2 : pi / 2;
    } else {
        angle = std::atan(y / x);
        if (x < 0.0) angle += y >= 0.0 ? pi : -pi;
    }
    if (angle < 0.0) angle += 2 * pi;
    return angle / pi * 180.0;
}

double TransformDirectionAngle(double angleDegrees, const Matrix4& m)
{
    const double theta = angleDegrees / 180.0 * std::numbers::pi;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double x = m[0] * c + m[4] * s;
    const double y = m[1] * c + m[5] * s;
    return std::fmod(static_cast<float>(PolarAngleDegrees(x, y)), 360.0f);
}

} // namespace Geo
