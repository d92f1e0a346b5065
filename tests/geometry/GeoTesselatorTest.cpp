/*
 * Runs GeoTesselator on outlines with and without holes and checks the partitions by total area,
 * corner order and point list. Contours go in as closed polylines, and the expected areas count a
 * region inside an odd number of contours as solid, whatever way each contour runs. The input
 * points must head the partition's point list in their given order, with any crossing points after
 * them. Input that cannot be tessellated must end in an exception, and an open polyline in a null
 * result.
 */
#include "geometry/GeoTesselator.h"

#include "framework/StandardException.h"
#include "geometry/CPartition2D.h"
#include "geometry/CPolyLine2D.h"

#include "PolygonGenerators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using Geo::CPartition2D;
using Geo::CPoint2D;
using Geo::CPolyLine2D;
using Geo::GeoTesselator;
using GeoTest::Outline;

std::unique_ptr<CPartition2D> Tessellate(const std::vector<Outline>& contours)
{
    std::vector<CPolyLine2D> polylines;
    for (const Outline& c : contours)
        polylines.emplace_back(c, true);
    return GeoTesselator(1e-5).PerformPartition(polylines);
}

// Tests twice the signed area of each triangle. The comparison is strict, so a triangle of zero
// area fails as well as a clockwise one.
void ExpectCounterClockwise(const CPartition2D& partition)
{
    for (const auto& t : partition.GetTriangles()) {
        const CPoint2D &a = t.GetCorner(0), &b = t.GetCorner(1), &c = t.GetCorner(2);
        EXPECT_GT((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 0.0);
    }
}

TEST(GeoTesselatorTest, OpenPolylineGetsNoPartition)
{
    EXPECT_EQ(nullptr, GeoTesselator(1e-5).PerformPartition(CPolyLine2D({{0, 0}, {1, 0}, {1, 1}}, false)));
}

TEST(GeoTesselatorTest, OutlineInEitherOrientationGivesCounterClockwiseTriangles)
{
    for (const Outline& square : {GeoTest::Square(0, 0, 1), GeoTest::Reversed(GeoTest::Square(0, 0, 1))}) {
        const auto partition = GeoTesselator(1e-5).PerformPartition(CPolyLine2D(square, true));
        ASSERT_NE(nullptr, partition);
        EXPECT_EQ(2u, partition->GetTriangleCount());
        EXPECT_DOUBLE_EQ(1.0, partition->GetTotalArea());
        // For the reversed square too, the points stay in input order; the counter-clockwise rule
        // is met by the order of the triangles' corners alone.
        EXPECT_EQ(square, partition->GetPoints());
        ExpectCounterClockwise(*partition);
    }
}

TEST(GeoTesselatorTest, OutlineWithAHoleCoversTheRingOnly)
{
    const auto partition = Tessellate({GeoTest::Square(0, 0, 4), GeoTest::Square(1, 1, 2)});
    // The outer square has area 16 and the hole 4, which leaves 12.
    EXPECT_DOUBLE_EQ(12.0, partition->GetTotalArea());
    // Points are listed contour after contour, so index 4, after the four outer corners, is the
    // hole's first corner.
    EXPECT_EQ(CPoint2D(1, 1), partition->GetPoints()[4]);
    // (2, 2) is the middle of the hole, while (0.5, 2) lies in the ring to its left. Zero
    // tolerance keeps a nearby triangle from answering for the hole.
    EXPECT_EQ(CPartition2D::None, partition->Locate({2, 2}, 0.0));
    EXPECT_NE(CPartition2D::None, partition->Locate({0.5, 2}, 0.0));
    ExpectCounterClockwise(*partition);
}

TEST(GeoTesselatorTest, CrossingOutlineGetsIntersectionPoints)
{
    // The segments (1, 0)-(0, 1) and (1, 1)-(0, 0) cross at (0.5, 0.5). Two triangles of base 1
    // and height 0.5 remain, each of area 0.25, and the crossing follows the four input points as
    // index 4.
    const auto partition = GeoTesselator(1e-5).PerformPartition(CPolyLine2D({{1, 0}, {0, 1}, {1, 1}, {0, 0}}, true));
    EXPECT_GT(partition->GetPoints().size(), 4u);
    EXPECT_DOUBLE_EQ(0.5, partition->GetTotalArea());
    EXPECT_NEAR(0.5, partition->GetPoints()[4].x, 1e-12);
    EXPECT_NEAR(0.5, partition->GetPoints()[4].y, 1e-12);
}

TEST(GeoTesselatorTest, TessellatorErrorsAreFailuresNotPartialPartitions)
{
    struct Case
    {
        const char* label;
        Outline outline;
    };
    const Case cases[] = {
        {"coordinate too large for the tessellator", {{0, 0}, {1e200, 0}, {0, 1}}},
        {"not a number", {{0, 0}, {NAN, 0}, {0, 1}}},
        {"infinite", {{0, 0}, {1, 0}, {0, INFINITY}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            GeoTesselator(1e-5).PerformPartition(CPolyLine2D(c.outline, true));
            ADD_FAILURE() << "no exception";
        } catch (const Vantel::Exception::StandardException& e) {
            // The function name ties the failure to the tessellation, so an exception raised while
            // building the polyline would not pass.
            EXPECT_EQ("GeoTesselator::PerformPartition", e.GetFunction());
        }
    }
}

// The first contour is the outline and the others lie within it; area is what must remain solid.
struct HoleCase
{
    const char* label;
    std::vector<Outline> contours;
    double area;
};

// Square holes at random places on a grid inside a random star outline, in random orientations.
HoleCase RandomHoles(std::mt19937& random, int round)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    HoleCase c{"random holes", {GeoTest::StarPolygon(random, 20 + round, 0.8, 10.0)}, 0.0};
    c.area = GeoTest::ShoelaceArea(c.contours[0]);
    // The cells are 1.6 apart, while a hole starts at most 0.2 into its cell and is less than 1.3
    // wide, so it ends before 1.5 and neighbours cannot touch. Subtracting each hole's full area
    // depends on this, and on the outline enclosing the whole grid, whose far corner is about 4.5
    // from the origin.
    for (int i = -2; i < 2; ++i)
        for (int j = -2; j < 2; ++j) {
            if (unit(random) < 0.3) continue;
            const double side = 0.3 + unit(random);
            Outline hole = GeoTest::Square(i * 1.6 + 0.1 + 0.1 * unit(random), j * 1.6 + 0.1 * unit(random), side);
            c.area -= side * side;
            c.contours.push_back(unit(random) < 0.5 ? hole : GeoTest::Reversed(hole));
        }
    return c;
}

TEST(GeoTesselatorTest, TriangleAreasSumToOutlineMinusHoles)
{
    const Outline outline = GeoTest::Square(0, 0, 10);
    // A single outline that runs out to its hole and back along the same bridge.
    const Outline bridged = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {3, 3}, {3, 7}, {7, 7}, {7, 3}, {3, 3}};
    // The diamond at the outline has diagonals of 2 and so area 2, leaving 98. The island adds
    // back its own area: 100 - 36 + 4 = 68. The bridge encloses nothing, so that outline loses
    // just the hole's 16.
    std::vector<HoleCase> cases = {
        {"separate holes", {outline, GeoTest::Square(1, 1, 2), GeoTest::Square(5, 5, 3)}, 100 - 4 - 9},
        {"hole along the outline", {outline, GeoTest::Square(0, 4, 2)}, 96},
        {"hole touching the outline at a corner", {outline, {{5, 0}, {6, 1}, {5, 2}, {4, 1}}}, 98},
        {"holes sharing a side", {outline, GeoTest::Square(2, 2, 2), GeoTest::Square(4, 2, 2)}, 92},
        {"island inside a hole is solid again", {outline, GeoTest::Square(2, 2, 6), GeoTest::Square(4, 4, 2)}, 68},
        {"hole joined by a doubled bridge", {bridged}, 84},
    };
    // The fixed seed repeats the same rounds on each run, so a failing case can be reproduced.
    std::mt19937 random(41);
    for (int round = 0; round < 20; ++round)
        cases.push_back(RandomHoles(random, round));
    for (const HoleCase& c : cases) {
        SCOPED_TRACE(c.label);
        const auto partition = Tessellate(c.contours);
        EXPECT_NEAR(c.area, partition->GetTotalArea(), 1e-9 * c.area);
        ExpectCounterClockwise(*partition);
        // k runs on across the contours, because the partition keeps their points in one list.
        // Points added behind them are not compared.
        size_t k = 0;
        for (const Outline& contour : c.contours)
            for (const CPoint2D& p : contour)
                EXPECT_EQ(p, partition->GetPoints()[k++]);
    }
}

} // namespace
