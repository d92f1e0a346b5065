/*
 * Checks the point type and the free functions around it with small cases worked out by hand:
 * polar form, rotation, segments, distances, orderings and directions. PointsCoincide depends on a
 * tolerance that is shared between calls and changed through a scope object, so that test also
 * checks that the default is back afterwards.
 */
#include "geometry/CPoint2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>

namespace {

using Geo::CPoint2D;

TEST(CPoint2DTest, PolarFormIsDistanceAndAngle)
{
    // The flag makes the first two numbers a distance and an angle. The cosine of the rounded pi /
    // 2 is not exactly zero, hence the margin for x.
    const CPoint2D p(2.0, std::numbers::pi / 2, true);
    EXPECT_NEAR(0.0, p.x, 1e-15);
    EXPECT_DOUBLE_EQ(2.0, p.y);
    EXPECT_EQ(CPoint2D(3.0, 4.0), CPoint2D(3.0, 4.0, false));
}

TEST(CPoint2DTest, PositiveRotationTurnsClockwise)
{
    CPoint2D p(1.0, 0.0);
    p.RotatePoint(std::numbers::pi / 2);
    EXPECT_NEAR(0.0, p.x, 1e-15);
    EXPECT_DOUBLE_EQ(-1.0, p.y);

    const CPoint2D centre(1.0, 1.0);
    CPoint2D q(2.0, 1.0);
    // The optional pointer names the centre of rotation. Half a turn takes (2, 1) around (1, 1) to
    // (0, 1).
    q.RotatePoint(std::numbers::pi, &centre);
    EXPECT_DOUBLE_EQ(0.0, q.x);
    EXPECT_NEAR(1.0, q.y, 1e-15);
}

struct OnSegmentCase
{
    const char* label;
    CPoint2D p;
    bool inclusive;
    double tolerance;
    bool expected;
};

TEST(CPoint2DTest, PointOnSegmentHonoursEndsAndTolerance)
{
    const CPoint2D a(0, 0), b(2, 0);
    // The tolerance applies across the line: 1e-6 off passes with 1e-5 and fails with 1e-7. A
    // coordinate that is not a number is refused whatever the tolerance.
    const OnSegmentCase cases[] = {
        {"middle, inclusive", {1, 0}, true, 0.0, true},
        {"middle, strict", {1, 0}, false, 0.0, true},
        {"end, inclusive", {2, 0}, true, 0.0, true},
        {"end, strict", {2, 0}, false, 0.0, false},
        {"beyond the end", {3, 0}, true, 0.0, false},
        {"off the line within tolerance", {1, 1e-6}, true, 1e-5, true},
        {"off the line beyond tolerance", {1, 1e-6}, true, 1e-7, false},
        {"not a number", {NAN, 0}, true, 1.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.expected, Geo::IsPointOnSegment(a, b, c.p, c.inclusive, c.tolerance));
    }
    // A vertical segment is ordered along y.
    EXPECT_TRUE(Geo::IsPointOnSegment({0, 0}, {0, 2}, {0, 1}, false, 0.0));
    EXPECT_FALSE(Geo::IsPointOnSegment({0, 0}, {0, 2}, {0, 3}, true, 0.0));
}

TEST(CPoint2DTest, CoincidenceIsStrictlyInsideTheTolerance)
{
    EXPECT_TRUE(Geo::PointsCoincide({0, 0}, {5e-11, -5e-11}));
    EXPECT_FALSE(Geo::PointsCoincide({0, 0}, {0, 2e-10}));
    EXPECT_FALSE(Geo::PointsCoincide({0, 0}, {NAN, 0}));
}

TEST(CPoint2DTest, ToleranceScopeRestoresThePreviousValueEvenWhenLeftByAnException)
{
    ASSERT_EQ(Geo::DefaultCoincidenceTolerance, Geo::GetCoincidenceTolerance());
    try {
        const Geo::CoincidenceToleranceScope scope(0.5);
        EXPECT_EQ(0.5, Geo::GetCoincidenceTolerance());
        // The points are about 0.57 apart, more than the 0.5 allowed, yet coincide: the tolerance
        // applies to each axis and not to the distance.
        EXPECT_TRUE(Geo::PointsCoincide({0, 0}, {0.4, 0.4}));
        throw std::runtime_error("leave");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Geo::DefaultCoincidenceTolerance, Geo::GetCoincidenceTolerance());
    EXPECT_FALSE(Geo::PointsCoincide({0, 0}, {0.4, 0.4}));
}

TEST(CPoint2DTest, WithinDistanceOfZeroMeansEqual)
{
    EXPECT_TRUE(Geo::IsWithinDistance({0, 0}, {3, 4}, 5.0));
    EXPECT_FALSE(Geo::IsWithinDistance({0, 0}, {3, 4}, 4.999));
    EXPECT_TRUE(Geo::IsWithinDistance({1, 1}, {1, 1}, 0.0));
    // The points are about 1 apart, and the square of -1 is also 1, so comparing squares alone
    // would accept them. A negative distance must match nothing here.
    EXPECT_FALSE(Geo::IsWithinDistance({1, 1}, {1, 1e-300}, -1.0));
}

TEST(CPoint2DTest, TolerantOrderMergesNearbyPoints)
{
    std::set<CPoint2D, CPoint2D::OpLessTolerant> merged(CPoint2D::OpLessTolerant{0.01});
    // The second point differs from the first by 0.005 on each axis and counts as already present.
    // The first one inserted stays as the stored value, which find returns below.
    for (const CPoint2D& p : {CPoint2D(0, 0), CPoint2D(0.005, -0.005), CPoint2D(0, 1), CPoint2D(1, 0)})
        merged.insert(p);
    EXPECT_EQ(3u, merged.size());
    EXPECT_EQ(CPoint2D(0, 0), *merged.find(CPoint2D(0.009, 0.009)));

    const CPoint2D::OpLessRaw raw;
    // Orders by x first and by y only when x is equal, without any tolerance.
    EXPECT_TRUE(raw({0, 5}, {1, 0}));
    EXPECT_TRUE(raw({0, 0}, {0, 1e-300}));
    EXPECT_FALSE(raw({0, 0}, {0, 0}));
}

TEST(CPoint2DTest, DirectionOfShortSegmentsIsVerticalOrZero)
{
    EXPECT_DOUBLE_EQ(std::numbers::pi / 4, Geo::DirectionAngle({0, 0}, {1, 1}));
    // A horizontal part of 1e-11 is taken as zero. The plain angle would be pi / 2 - 1e-11, which
    // this comparison would tell apart.
    EXPECT_DOUBLE_EQ(std::numbers::pi / 2, Geo::DirectionAngle({0, 0}, {1e-11, 1}));
    EXPECT_DOUBLE_EQ(-std::numbers::pi / 2, Geo::DirectionAngle({0, 0}, {-1e-11, -1}));
    // With both parts that short there is no usable direction, and the result is exactly 0.
    EXPECT_EQ(0.0, Geo::DirectionAngle({0, 0}, {1e-11, 1e-11}));
}

} // namespace
