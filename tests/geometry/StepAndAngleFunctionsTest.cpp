/*
 * Rounding to a step, wrapping into a range, polar angles and directions through a matrix are
 * checked mostly by tables of worked values, with a random sweep for wrapping. Together the tests
 * fix how bad input is treated: infinite values and unusable steps or bounds throw
 * StandardException, while a value that is not a number comes back as not a number.
 */
#include "geometry/StepAndAngleFunctions.h"

#include "framework/StandardException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using Vantel::Exception::StandardException;

constexpr double Inf = std::numeric_limits<double>::infinity();

TEST(StepAndAngleFunctionsTest, RoundsToTheNearestMultipleAndTiesAwayFromZero)
{
    struct Case
    {
        double value, step, expected;
    };
    // A negative step rounds as its magnitude: taken as it is, every value would go towards zero (8 by -5 to 5).
    const Case cases[] = {{7, 5, 5},    {8, 5, 10},  {-7, 5, -5}, {10, 5, 10},        {2.5, 1, 3},   {-2.5, 1, -3},
                          {-8, 5, -10}, {8, -5, 10}, {0, 5, 0},   {0.26, 0.25, 0.25}, {-8, -5, -10}, {7, -5, 5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.expected, Geo::RoundToNearestMultiple(c.value, c.step)) << c.value << " by " << c.step;
}

TEST(StepAndAngleFunctionsTest, RoundingRefusesAStepOfZeroInsteadOfAnsweringNaN)
{
    for (const double step : {0.0, -0.0, Inf, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(Geo::RoundToNearestMultiple(3.0, step), StandardException) << step;
    EXPECT_THROW(Geo::RoundToNearestMultiple(Inf, 1.0), StandardException);
    EXPECT_TRUE(std::isnan(Geo::RoundToNearestMultiple(NAN, 1.0)));
}

TEST(StepAndAngleFunctionsTest, WrapsByWholeWidths)
{
    struct Case
    {
        double value, low, high, expected;
    };
    // A value already on a bound stays there, and one coming from outside stops at the first bound
    // it meets: 720 comes down to 360, not 0, and -360 rises to 0, not 360.
    const Case cases[] = {{370, 0, 360, 10}, {-30, 0, 360, 330}, {360, 0, 360, 360},     {720, 0, 360, 360},
                          {-360, 0, 360, 0}, {725, 0, 360, 5},   {-190, -180, 180, 170}, {0.5, 1, 2, 1.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.expected, Geo::WrapIntoRange(c.value, c.low, c.high)) << c.value;
}

TEST(StepAndAngleFunctionsTest, WrappingEndsForEveryInput)
{
    // Huge values land in the range at once; a value below low lands in [low, high), above high in (low, high].
    std::mt19937_64 random(3);
    // Magnitudes reach 1e300, where subtracting 360 no longer changes a double, so wrapping one
    // width at a time would never finish.
    std::uniform_real_distribution<double> exponent(-5, 300);
    for (int i = 0; i < 2000; ++i) {
        const double magnitude = std::pow(10.0, exponent(random));
        const double value = (i % 2 ? magnitude : -magnitude);
        const double r = Geo::WrapIntoRange(value, -180.0, 180.0);
        EXPECT_GE(r, -180.0);
        EXPECT_LE(r, 180.0);
        if (value < -180.0) {
            EXPECT_LT(r, 180.0);
        } else {
            // Values already in the range come here too and pass because they are returned
            // unchanged.
            EXPECT_GT(r, -180.0);
        }
    }
    EXPECT_TRUE(std::isnan(Geo::WrapIntoRange(NAN, 0, 360)));
    // A range of zero width is accepted when the value already equals both bounds; the table below
    // has 5 refused for the same range.
    EXPECT_EQ(10.0, Geo::WrapIntoRange(10, 10, 10));
    struct Refused
    {
        const char* label;
        double value, low, high;
    };
    const Refused refused[] = {{"infinite value", Inf, 0, 360},   {"negative infinity", -Inf, 0, 360},
                               {"zero width", 5, 10, 10},         {"negative width", 5, 360, 0},
                               {"bound not a number", 5, NAN, 1}, {"infinite bound", 5, 10, Inf}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.label);
        EXPECT_THROW(Geo::WrapIntoRange(c.value, c.low, c.high), StandardException);
    }
}

TEST(StepAndAngleFunctionsTest, PolarAngleInDegrees)
{
    struct Case
    {
        double x, y, expected;
    };
    // Angles run from 0 up to 360, so (0, -1) is 270 where atan2 would give -90, and the origin,
    // which has no direction, gives 0.
    const Case cases[] = {{0, -1, 270}, {-1, 0, 180}, {1, -1, 315}, {0, 0, 0}, {1, 1, 45}, {-1, -1, 225}, {0, 2, 90}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.expected, Geo::PolarAngleDegrees(c.x, c.y)) << c.x << ", " << c.y;
}

TEST(StepAndAngleFunctionsTest, DirectionThroughAFrameTransform)
{
    const Geo::Matrix4 identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_NEAR(30.0, Geo::TransformDirectionAngle(30, identity), 1e-4);
    // The first row is where the x axis goes, here to the y axis, so directions gain 90 degrees
    // and 30 becomes 120.
    const Geo::Matrix4 quarterTurn = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_NEAR(120.0, Geo::TransformDirectionAngle(30, quarterTurn), 1e-4);
    EXPECT_NEAR(30.0, Geo::TransformDirectionAngle(390, identity), 1e-4);
    // The result is single precision.
    const double r = Geo::TransformDirectionAngle(30, identity);
    // A double survives the trip through float unchanged only if it already held a single
    // precision value.
    EXPECT_EQ(r, static_cast<double>(static_cast<float>(r)));
}

} // namespace
