/*
 * Checks which points of an outline with holes count as walkable, and the partition that goes with
 * that answer. Tests that read the partition first call ContainsPoint or BuildPartition, then
 * compare its concave corner flags and bisector angles. Others hold queries at large coordinates
 * to full precision, while MakeRoundedPolylines, which goes to single precision, is checked for
 * its results and its failure. The last tests take the bisector and angle helpers on their own.
 */
#include "geometry/AccessibleSpaceArea.h"

#include "geometry/Bisector.h"
#include "geometry/CPartition2D.h"

#include "PolygonGenerators.h"

#include <boost/numeric/conversion/converter_policies.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Geo::AccessibleSpaceArea;
using Geo::CPoint2D;
using Geo::CPolyLine2D;

constexpr double Pi = std::numbers::pi;

TEST(AccessibleSpaceAreaTest, SquareWithASquareHole)
{
    // The hole spans 3 to 7 on both axes, so at height 5 the point at x = 5 is in the hole, x = 8
    // is between hole and outline, and x = 11 is outside.
    AccessibleSpaceArea area(CPolyLine2D(GeoTest::Square(0, 0, 10), true),
                             {CPolyLine2D(GeoTest::Square(3, 3, 4), true)});
    EXPECT_FALSE(area.ContainsPoint(5, 5));
    EXPECT_TRUE(area.ContainsPoint(1, 1));
    EXPECT_TRUE(area.ContainsPoint(8, 5));
    EXPECT_FALSE(area.ContainsPoint(11, 5));
    const auto partition = area.GetPartition();
    ASSERT_NE(nullptr, partition);
    // A further query must reuse the partition, not build a new one.
    area.ContainsPoint(2, 2);
    EXPECT_EQ(partition, area.GetPartition());

    // Outline corners come first, then the hole's. A convex corner of the hole is concave seen
    // from the walkable space, so the last four are flagged.
    EXPECT_EQ((std::vector<bool>{false, false, false, false, true, true, true, true}),
              partition->GetConcaveCornerFlags());
    const std::vector<float>& angles = partition->GetBisectorAngles();
    // Corners that are not concave have no bisector and hold infinity.
    EXPECT_TRUE(std::isinf(angles[0]));
    // Each hole corner's angle points away from the hole, into the walkable space.
    const float away[] = {5 * Pi / 4, 7 * Pi / 4, Pi / 4, 3 * Pi / 4};
    // Both values are floats, whose steps between 4 and 8 are about 4.8e-7, so the tolerance of
    // 1e-6 leaves room for rounding on each side.
    for (size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(away[k], angles[4 + k], 1e-6) << k;
}

TEST(AccessibleSpaceAreaTest, LShapeFlagsOnlyItsInnerCorner)
{
    AccessibleSpaceArea area(CPolyLine2D({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, true), {});
    // No query has run yet, so the partition is built before its pointer is dereferenced.
    area.BuildPartition();
    const auto& partition = *area.GetPartition();
    EXPECT_EQ((std::vector<bool>{false, false, false, true, false, false}), partition.GetConcaveCornerFlags());
    // Into the L, away from the notch.
    EXPECT_NEAR(5 * Pi / 4, partition.GetBisectorAngles()[3], 1e-6);
    // The first point lies in the upright arm; the second is within the bounding box but in the
    // notch.
    EXPECT_TRUE(area.ContainsPoint(0.5, 1.5));
    EXPECT_FALSE(area.ContainsPoint(1.5, 1.5));
}

TEST(AccessibleSpaceAreaTest, SurveyedCoordinatesAreLocatedAtTheirExactEdges)
{
    // Near 5e6 m single precision steps by 0.5 m: rounded, both sides of the square would move 0.2 m up.
    const double low = 5e6 + 0.3;
    AccessibleSpaceArea area(CPolyLine2D(GeoTest::Square(low, low, 10), true), {});
    struct Case
    {
        const char* label;
        double x;
        bool inside;
    };
    // With the low side rounded to 5000000.5, the point at 5000000.4 would fall outside; with the
    // high side at 5000010.5, the one at 5000010.4 would fall inside.
    const Case cases[] = {{"just inside the low side", low + 0.1, true},
                          {"just outside the low side", low - 0.1, false},
                          {"just inside the high side", low + 9.9, true},
                          {"just outside the high side", low + 10.1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.inside, area.ContainsPoint(c.x, low + 5));
    }
    EXPECT_EQ(low, area.GetPartition()->GetPoints()[0].x) << "the partition keeps the exact corner";
}

TEST(AccessibleSpaceAreaTest, RoundedPolylinesReplaceTheList)
{
    const AccessibleSpaceArea area(CPolyLine2D({{0.1, 0}, {1, 0}, {1, 1}}, false), {CPolyLine2D({{0.3, 0.3}}, true)});
    // This earlier entry must be gone afterwards: the two polylines expected are the outline and
    // then the hole.
    std::vector<CPolyLine2D> rounded = {CPolyLine2D(GeoTest::Square(5, 5, 1), true)};
    area.MakeRoundedPolylines(rounded);
    ASSERT_EQ(2u, rounded.size());
    // The outline was given open but comes back closed.
    EXPECT_TRUE(rounded[0].IsClosed());
    EXPECT_EQ(static_cast<double>(0.1f), rounded[0].GetPoint(0).x);
    // The extremes must follow the rounded points; 0.1f widened to double differs from 0.1.
    EXPECT_EQ(static_cast<double>(0.1f), rounded[0].GetExtremes().left);
    EXPECT_EQ(static_cast<double>(0.3f), rounded[1].GetPoint(0).y);
}

TEST(AccessibleSpaceAreaTest, SurveyedCoordinatesKeepTheirWalls)
{
    // Single precision is half a metre apart here: every wall would move to the nearest half metre.
    const double x = 5e6 + 0.3;
    const double y = 4.9e6 + 0.3;
    AccessibleSpaceArea area(CPolyLine2D(GeoTest::Square(x, y, 10.1), true),
                             {CPolyLine2D(GeoTest::Square(x + 4.1, y + 4.1, 2.1), true)});
    struct Case
    {
        const char* label;
        double px, py;
        bool inside;
    };
    // Height y + 5 crosses the hole, which spans 4.1 to 6.2 from the corner, so one row of points
    // tests all four walls.
    const Case cases[] = {
        {"just inside the left wall", x + 0.05, y + 5, true},
        {"just outside the left wall", x - 0.05, y + 5, false},
        {"just inside the right wall", x + 10.05, y + 5, true},
        {"just outside the right wall", x + 10.15, y + 5, false},
        {"just inside the hole", x + 4.15, y + 5, false},
        {"just outside the hole", x + 4.05, y + 5, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.inside, area.ContainsPoint(c.px, c.py)) << c.label;
}

TEST(AccessibleSpaceAreaTest, CoordinatesBeyondSinglePrecisionCannotBeRounded)
{
    struct Case
    {
        const char* label;
        double coordinate;
        const char* message;
    };
    const Case cases[] = {{"above", 1e39, "bad numeric conversion: positive overflow"},
                          {"below", -1e39, "bad numeric conversion: negative overflow"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // At a quarter of the way along the base the slanted side is 0.75 high, so the point
        // queried at 0.25 is well inside.
        AccessibleSpaceArea area(CPolyLine2D({{0, 0}, {c.coordinate, 0}, {0, 1}}, true), {});
        // Three entries beforehand show that a failed rounding leaves the caller's list as it was.
        std::vector<CPolyLine2D> rounded(3);
        try {
            area.MakeRoundedPolylines(rounded);
            ADD_FAILURE() << "no exception";
        } catch (const boost::numeric::bad_numeric_cast& e) {
            EXPECT_STREQ(c.message, e.what());
        }
        EXPECT_EQ(3u, rounded.size());
        // The partition keeps full precision, so such an area still answers.
        EXPECT_TRUE(area.ContainsPoint(c.coordinate / 4, 0.25));
    }
}

TEST(BisectorTest, PointsAwayFromTheChord)
{
    // The neighbours lie at angles 0 and pi/2, so the inner bisector is pi/4 and the result is its
    // opposite, 5 pi/4.
    EXPECT_NEAR(5 * Pi / 4, Geo::Bisector({1, 0}, {0, 0}, {0, 1}), 1e-12);
    EXPECT_NEAR(Pi, Geo::Bisector({1, 1}, {0, 0}, {1, -1}), 1e-12);
    // A straight corner: the bisector is perpendicular to the line.
    EXPECT_NEAR(Pi / 2, std::fmod(Geo::Bisector({-1, 0}, {0, 0}, {1, 0}), Pi), 1e-12);
}

TEST(BisectorTest, NormalisesWholeTurnsThenOneMore)
{
    struct Case
    {
        double angle, expected;
    };
    // A full turn stays 2 pi instead of becoming 0, while -5 pi takes three turns to reach pi.
    const Case cases[] = {{7 * Pi, Pi}, {-Pi / 2, 3 * Pi / 2}, {2 * Pi, 2 * Pi},
                          {0.0, 0.0},   {-5 * Pi, Pi},         {3 * Pi, Pi}};
    for (const auto& c : cases)
        EXPECT_NEAR(c.expected, Geo::NormaliseAngle(c.angle), 1e-12) << c.angle;
}

} // namespace
