/*
 * Exercises closed and open polylines: extremes, moves, point edits, partitioning into triangles,
 * circle centres, clean-up of collinear points, simplicity, printing and the exception type. Small
 * literal outlines pin exact results, while seeded random outlines are compared with shoelace
 * areas or with a brute-force simplicity rule kept here as the reference. Reorder and Erase on a
 * closed polyline also build its partition, so those tests look at both the points and the
 * triangles. The pending reversal flag and the coincidence tolerance are not held by any one
 * polyline, so tests that force a failure check that both are back at rest.
 */
#include "geometry/CPolyLine2D.h"
#include "geometry/CPartition2D.h"
#include "geometry/CPolyLineException.h"
#include "geometry/SegmentIntersection.h"

#include "ExceptionText.h"
#include "PolygonGenerators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <sstream>

namespace {

using Geo::CPartition2D;
using Geo::CPoint2D;
using Geo::CPolyLine2D;
using GeoTest::Outline;

std::vector<CPoint2D> Coordinates(const CPolyLine2D& polyline)
{
    return polyline.GetPoints();
}

TEST(CPolyLine2DTest, ConstructionFindsTheExtremesAndFirstPointWinsTies)
{
    const CPolyLine2D polyline({{0, 0}, {0, 5}, {3, 5}, {3, -1}, {0, -1}}, true);
    const Geo::PointExtremes& e = polyline.GetExtremes();
    // Ties go to the lowest index: x = 0 occurs at points 0, 1 and 4 and gives 0, y = 5 at points
    // 1 and 2 gives 1, x = 3 at points 2 and 3 gives 2, and y = -1 at points 3 and 4 gives 3.
    EXPECT_EQ(0u, e.leastX);
    EXPECT_EQ(1u, e.greatestY);
    EXPECT_EQ(2u, e.greatestX);
    EXPECT_EQ(3u, e.leastY);
    EXPECT_EQ(0.0, e.left);
    EXPECT_EQ(5.0, e.top);
    EXPECT_EQ(3.0, e.right);
    EXPECT_EQ(-1.0, e.bottom);

    const CPolyLine2D empty({}, true);
    EXPECT_TRUE(empty.GetExtremes().IsEmpty());
    EXPECT_EQ(Geo::PointExtremes::None, empty.GetExtremes().leastX);
    // With no points the right side is minus infinity, below every finite coordinate, so an empty
    // box must be recognised before its sides are used in arithmetic.
    EXPECT_EQ(-INFINITY, empty.GetExtremes().right);
}

TEST(CPolyLine2DTest, MovingPointsLeavesTheExtremesAsTheyWere)
{
    CPolyLine2D polyline({{0, 0}, {2, 0}, {2, 1}}, true);
    polyline.Translate(10, 20);
    EXPECT_EQ(CPoint2D(12, 20), polyline.GetPoint(1));
    // With the third argument true, the first two are a distance and an angle: 1 at a quarter turn
    // moves (12, 20) to (12, 21). The cosine of the rounded pi / 2 is not exactly zero, hence the
    // tolerance on x.
    polyline.Translate(1, std::numbers::pi / 2, true);
    EXPECT_NEAR(12.0, polyline.GetPoint(1).x, 1e-12);
    EXPECT_DOUBLE_EQ(21.0, polyline.GetPoint(1).y);
    // The greatest x among the points is now about 12, yet the extremes still say 2. They describe
    // the points as constructed, so they cannot serve as current bounds after a move.
    EXPECT_EQ(2.0, polyline.GetExtremes().right);

    const CPoint2D centre(12, 21);
    // Point 1 is the centre and stays put. Point 0 lies at (10, 21), two to the left of it, and
    // ends at (12, 23), above it: a positive angle turns clockwise when y points up.
    polyline.Rotate(std::numbers::pi / 2, &centre);
    EXPECT_NEAR(12.0, polyline.GetPoint(1).x, 1e-12);
    EXPECT_NEAR(21.0, polyline.GetPoint(1).y, 1e-12);
    EXPECT_NEAR(12.0, polyline.GetPoint(0).x, 1e-12);
    EXPECT_NEAR(23.0, polyline.GetPoint(0).y, 1e-12);
}

TEST(CPolyLine2DTest, SegmentCountAndNextIndex)
{
    struct Case
    {
        const char* label;
        size_t points;
        bool closed;
        size_t segments;
    };
    // A closed polyline has as many segments as points, even the single point that joins itself.
    // An open one has one fewer, with zero points giving 0 and not an unsigned wrap-around.
    const Case cases[] = {{"empty open", 0, false, 0}, {"empty closed", 0, true, 0}, {"one open", 1, false, 0},
                          {"one closed", 1, true, 1},  {"three open", 3, false, 2},  {"three closed", 3, true, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.segments, CPolyLine2D(std::vector<CPoint2D>(c.points), c.closed).GetSegmentCount());
    }
    const CPolyLine2D open({{0, 0}, {1, 0}, {2, 0}}, false);
    EXPECT_EQ(2u, open.NextIndex(1));
    EXPECT_EQ(CPolyLine2D::NoIndex, open.NextIndex(2));
    const CPolyLine2D closed({{0, 0}, {1, 0}, {2, 0}}, true);
    EXPECT_EQ(0u, closed.NextIndex(2));
}

TEST(CPolyLine2DTest, ClearEmptiesAndOpens)
{
    CPolyLine2D polyline({{0, 0}, {1, 0}, {1, 1}}, true);
    polyline.Clear();
    EXPECT_EQ(0u, polyline.GetPointCount());
    EXPECT_FALSE(polyline.IsClosed());
    // Clear drops the points and the closed state but leaves the extremes, so right is still 1 on
    // a polyline without points.
    EXPECT_EQ(1.0, polyline.GetExtremes().right);
}

TEST(CPolyLine2DTest, PositionNeedsAPartition)
{
    const CPolyLine2D triangle({{0, 0}, {1, 0}, {0, 1}}, true);
    EXPECT_EQ(nullptr, triangle.GetPartition());
    EXPECT_EQ("Exception in CPolyLine2D::GetPosition\n\rMessage: Polyline is not partitioned.",
              GeoTest::ExceptionText([&] { triangle.GetPosition(0, 0.5, 0.5); }));
}

TEST(CPolyLine2DTest, ReorderRotatesAndPartitions)
{
    const Outline pentagon = {{0, 0}, {2, 0}, {3, 1}, {1, 3}, {-1, 1}};
    CPolyLine2D rotated(pentagon, true);
    // The point at the given index becomes the first and the cyclic order is kept. The partition
    // is built in the same call, and its area must equal that of the outline before the rotation.
    EXPECT_TRUE(rotated.Reorder(2));
    EXPECT_EQ((Outline{{3, 1}, {1, 3}, {-1, 1}, {0, 0}, {2, 0}}), Coordinates(rotated));
    ASSERT_NE(nullptr, rotated.GetPartition());
    EXPECT_NEAR(GeoTest::ShoelaceArea(pentagon), rotated.GetPartition()->GetTotalArea(), 1e-12);

    CPolyLine2D same(pentagon, true);
    // An index equal to the point count is accepted and changes nothing; one more, 6 for five
    // points, is refused.
    EXPECT_TRUE(same.Reorder(5));
    EXPECT_EQ(pentagon, Coordinates(same));
}

TEST(CPolyLine2DTest, EraseOnAClosedPolylinePartitionsTheRest)
{
    CPolyLine2D polyline({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, true);
    // The range is half open, so only point 1 goes. It lies in the middle of the bottom side,
    // which is why the area stays 2 * 2 = 4.
    EXPECT_TRUE(polyline.Erase(1, 2));
    EXPECT_EQ(4u, polyline.GetPointCount());
    ASSERT_NE(nullptr, polyline.GetPartition());
    EXPECT_DOUBLE_EQ(4.0, polyline.GetPartition()->GetTotalArea());
}

TEST(CPolyLine2DTest, CopyOfAPartitionedPolylineHasItsOwnPartition)
{
    CPolyLine2D original(GeoTest::Square(0, 0, 2), true);
    ASSERT_TRUE(original.Partition());
    const CPolyLine2D copy(original);
    ASSERT_NE(nullptr, copy.GetPartition());
    // Copies must own separate partitions with equal content; a shared pointer would tie the
    // lifetime of one polyline's triangles to the other.
    EXPECT_NE(original.GetPartition(), copy.GetPartition());
    EXPECT_EQ(original.GetPartition()->GetBoundaryEdges(), copy.GetPartition()->GetBoundaryEdges());
    CPolyLine2D assigned;
    assigned = copy;
    EXPECT_NE(copy.GetPartition(), assigned.GetPartition());
    EXPECT_DOUBLE_EQ(4.0, assigned.GetPartition()->GetTotalArea());

    const CPoint2D p = copy.GetPosition(0, 0.5, 0.5);
    EXPECT_NE(CPartition2D::None, copy.GetPartition()->Locate(p, 0.0));
    // A square splits into two triangles, 0 and 1, so 2 is the first index out of range.
    EXPECT_THROW(copy.GetPosition(2, 0.5, 0.5), Vantel::Exception::StandardException);
}

TEST(CPolyLine2DTest, TessellatorFailureFallsBackToEarClipping)
{
    // Beyond the tessellator's coordinate range, but not beyond the ear clipping's arithmetic.
    const Outline huge = GeoTest::Scaled(GeoTest::ConvexPolygon(12), 1e151);
    CPolyLine2D polyline(huge, true);
    // The tessellator's failure is an exception when it is called directly, but Partition absorbs
    // it and clips ears instead. The square of the scale, 1e302, still fits a double, whose limit
    // is about 1.8e308. Twelve corners give 12 - 2 = 10 triangles.
    EXPECT_THROW(polyline.GLPartition(), Geo::CPolyLineException);
    EXPECT_TRUE(polyline.Partition());
    ASSERT_NE(nullptr, polyline.GetPartition());
    EXPECT_EQ(10u, polyline.GetPartition()->GetTriangleCount());
    EXPECT_FALSE(CPolyLine2D::IsReversalPending());
}

TEST(CPolyLine2DTest, OpenPolylineHasNoPartition)
{
    CPolyLine2D path({{0, 0}, {1, 0}, {1, 1}}, false);
    // True here means only that nothing failed. Callers must still check GetPartition for null,
    // since an open polyline gets no triangles.
    EXPECT_TRUE(path.Partition());
    EXPECT_EQ(nullptr, path.GetPartition());
}

TEST(CPolyLine2DTest, CircleCentresOnSquareAndHexagonalRows)
{
    const CPolyLine2D box(GeoTest::Square(0, 0, 4), true);
    std::vector<CPoint2D> square;
    box.GenerateCircleCentres(1.0, CPolyLine2D::e_square, square);
    std::vector<CPoint2D> expected;
    // Centres lie 2r = 2 apart, from one radius below the bottom and one radius right of the left
    // side. Rows run upwards and x runs fastest; the comparison covers this order too.
    for (const double y : {-1.0, 1.0, 3.0})
        for (const double x : {1.0, 3.0, 5.0})
            expected.push_back({x, y});
    EXPECT_EQ(expected, square);

    std::vector<CPoint2D> hexagonal;
    // A negative radius counts by its size. Rows are sqrt(3) * r apart and every second row is
    // shifted left by r, so x starts at 0 in even rows and at -1 in odd ones.
    box.GenerateCircleCentres(-1.0, CPolyLine2D::e_hexagonal, hexagonal);
    ASSERT_EQ(16u, hexagonal.size());
    const double rows[] = {-1.0, -1.0 + std::sqrt(3.0), -1.0 + 2 * std::sqrt(3.0), -1.0 + 3 * std::sqrt(3.0)};
    for (size_t row = 0; row < 4; ++row)
        for (size_t k = 0; k < 4; ++k) {
            const CPoint2D& c = hexagonal[row * 4 + k];
            EXPECT_DOUBLE_EQ(rows[row], c.y);
            EXPECT_EQ((row % 2 == 0 ? 0.0 : -1.0) + 2.0 * static_cast<double>(k), c.x);
        }
}

TEST(CPolyLine2DTest, CircleCentresAppendAndIgnoreUselessRadii)
{
    const CPolyLine2D box(GeoTest::Square(0, 0, 4), true);
    std::vector<CPoint2D> centres = {{7, 7}};
    // Zero, NaN and infinite radii, an unknown scheme and an empty polyline add nothing and throw
    // nothing, unlike the usable radii below whose counts are too large.
    for (const double r :
         {0.0, -0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        box.GenerateCircleCentres(r, CPolyLine2D::e_square, centres);
    box.GenerateCircleCentres(1.0, static_cast<CPolyLine2D::CircleTessellationScheme>(2), centres);
    CPolyLine2D().GenerateCircleCentres(1.0, CPolyLine2D::e_hexagonal, centres);
    EXPECT_EQ((std::vector<CPoint2D>{{7, 7}}), centres);
    box.GenerateCircleCentres(1.0, CPolyLine2D::e_square, centres);
    // The nine centres of the square pattern follow the one already there: results are appended,
    // and the caller clears the vector if needed.
    EXPECT_EQ(10u, centres.size());
    EXPECT_EQ(CPoint2D(7, 7), centres.front());
}

TEST(CPolyLine2DTest, CircleCentresRefuseCountsThatWouldExhaustMemory)
{
    struct Case
    {
        const char* label;
        Outline outline;
        double radius;
    };
    // The first case would need about 5e6 centres in each of 5.8e6 rows. In the second the count
    // is infinite. In the third, doubles near 1e17 are 16 apart, so adding the step of 2 gives the
    // same number back and a row would not advance.
    const Case cases[] = {
        {"tiny radius over a large box", GeoTest::Square(0, 0, 10000), 1e-3},
        {"infinite box", {{0, 0}, {INFINITY, 0}, {0, 1}}, 1.0},
        {"radius below the coordinates' precision", GeoTest::Square(1e17, 1e17, 10), 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<CPoint2D> centres = {{1, 2}};
        EXPECT_THROW(CPolyLine2D(c.outline, true).GenerateCircleCentres(c.radius, CPolyLine2D::e_hexagonal, centres),
                     Vantel::Exception::StandardException);
        // The count is refused before any centre is written, so the caller's vector survives the
        // exception.
        EXPECT_EQ((std::vector<CPoint2D>{{1, 2}}), centres);
    }
}

TEST(CPolyLine2DTest, ReorderRefusesBadIndexesAndOpenPolylines)
{
    CPolyLine2D closed({{0, 0}, {1, 0}, {2, 1}, {1, 2}, {0, 1}}, true);
    EXPECT_EQ("Exception in CPolyLine2D::Reorder\n\rMessage: Reorder called on out of bound index.",
              GeoTest::ExceptionText([&] { closed.Reorder(6); }));
    CPolyLine2D open({{0, 0}, {1, 0}, {2, 1}}, false);
    EXPECT_EQ("Exception in CPolyLine2D::Reorder\n\rMessage: Reorder called on open Polyline.",
              GeoTest::ExceptionText([&] { open.Reorder(1); }));
}

TEST(CPolyLine2DTest, EraseRemovesTheHalfOpenRangeInEitherOrder)
{
    const Outline points = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    CPolyLine2D forward(points, false);
    CPolyLine2D backward(points, false);
    EXPECT_TRUE(forward.Erase(1, 3));
    EXPECT_TRUE(backward.Erase(3, 1));
    const Outline expected = {{0, 0}, {3, 0}, {4, 0}};
    EXPECT_EQ(expected, Coordinates(forward));
    EXPECT_EQ(expected, Coordinates(backward));
    // Three points remain by now, so 4 is out of bounds; the call must throw before it removes
    // point 1.
    EXPECT_EQ("Exception in CPolyLine2D::Erase\n\rMessage: Erase called on out of bound index.",
              GeoTest::ExceptionText([&] { forward.Erase(1, 4); }));
    EXPECT_EQ(expected, Coordinates(forward));
}

TEST(CPolyLine2DTest, SwapPointsChecksItsIndexes)
{
    CPolyLine2D polyline({{0, 0}, {1, 0}}, false);
    polyline.SwapPoints(0, 1);
    EXPECT_EQ(CPoint2D(1, 0), polyline.GetPoint(0));
    EXPECT_THROW(polyline.SwapPoints(0, 2), std::out_of_range);
}

TEST(CPolyLine2DTest, CollinearRemovalExamples)
{
    CPolyLine2D square({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, true);
    EXPECT_TRUE(square.RemoveCollinearPoints());
    EXPECT_EQ((Outline{{0, 0}, {2, 0}, {2, 2}, {0, 2}}), Coordinates(square));

    const Outline line = {{0, 0}, {1, 1}, {2, 2}};
    CPolyLine2D flat(line, true);
    // Removing the middle point would leave a closed outline of two points, so the call reports
    // false and restores or keeps all three.
    EXPECT_FALSE(flat.RemoveCollinearPoints());
    EXPECT_EQ(line, Coordinates(flat));

    CPolyLine2D path({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}, false);
    EXPECT_TRUE(path.RemoveCollinearPoints());
    EXPECT_EQ((Outline{{0, 0}, {3, 0}, {3, 1}}), Coordinates(path));

    CPolyLine2D two({{0, 0}, {1, 0}}, false);
    EXPECT_TRUE(two.RemoveCollinearPoints());
    EXPECT_EQ(2u, two.GetPointCount());
    CPolyLine2D one({{0, 0}}, true);
    EXPECT_FALSE(one.RemoveCollinearPoints());
}

TEST(CPolyLine2DTest, CollinearRemovalAcrossTheClosingPoint)
{
    // The first point lies in the middle of the closing side.
    CPolyLine2D polyline({{1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, true);
    EXPECT_TRUE(polyline.RemoveCollinearPoints());
    // The removed point was the first, so the outline now starts at (2, 0) and every remaining
    // index has dropped by one.
    EXPECT_EQ((Outline{{2, 0}, {2, 2}, {0, 2}, {0, 0}}), Coordinates(polyline));
}

TEST(CPolyLine2DTest, CollinearRemovalKeepsTheArea)
{
    std::mt19937 random(11);
    for (int round = 0; round < 50; ++round) {
        const Outline star = GeoTest::StarPolygon(random, 5 + round, 0.3, 10.0);
        CPolyLine2D polyline(GeoTest::WithCollinearRuns(star, 1 + round % 3), true);
        ASSERT_TRUE(polyline.RemoveCollinearPoints());
        EXPECT_NEAR(GeoTest::ShoelaceArea(star), GeoTest::ShoelaceArea(polyline.GetPoints()), 1e-9);
        // The added points must go and no corner of the star with them, so the count is checked as
        // well as the area, which leftover collinear points would not change.
        EXPECT_EQ(star.size(), polyline.GetPointCount());
    }
}

// Every pair of non-neighbouring segments, as the rule reads.
bool BruteForceIsSimple(const CPolyLine2D& polyline)
{
    const size_t m = polyline.GetSegmentCount();
    for (size_t i = 0; i + 2 < m; ++i) {
        // Segment i + 1 shares a vertex with segment i and is skipped. On a closed polyline the
        // last segment also meets segment 0, so that row stops one short: four sides leave only
        // the pairs 0-2 and 1-3.
        for (size_t j = i + 2; j < (i == 0 && polyline.IsClosed() ? m - 1 : m); ++j) {
            const size_t ni = polyline.NextIndex(i);
            const size_t nj = polyline.NextIndex(j);
            if (i == nj || ni == j || ni == nj) continue;
            const CPoint2D &a0 = polyline.GetPoint(i), &a1 = polyline.GetPoint(ni);
            const CPoint2D &b0 = polyline.GetPoint(j), &b1 = polyline.GetPoint(nj);
            const Geo::SegmentContact c = Geo::ClassifySegments(a0, a1, b0, b1, 1e-10);
            if (c == Geo::SegmentContact::Crossing || c == Geo::SegmentContact::Overlap) return false;
            // A touch breaks the rule only where one segment's end is the other's start, which
            // means the outline comes through that point twice. A vertex resting on the inside of
            // another side has no such coinciding ends and is allowed.
            if (c == Geo::SegmentContact::Touching && (Geo::PointsCoincide(a1, b0) || Geo::PointsCoincide(b1, a0)))
                return false;
        }
    }
    return true;
}

TEST(CPolyLine2DTest, SimplicityExamples)
{
    EXPECT_FALSE(CPolyLine2D({{1, 0}, {0, 1}, {1, 1}, {0, 0}}, true).IsSimple());
    EXPECT_TRUE(CPolyLine2D({{0, 0}, {2, 0}, {3, 2}, {0, 1}}, true).IsSimple());
    EXPECT_TRUE(CPolyLine2D({{0, 0}, {1, 0}}, true).IsSimple());
    // A vertex may touch another side, but the outline may not pass through a vertex twice.
    EXPECT_TRUE(CPolyLine2D({{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}, true).IsSimple());
    // Point (2, 2) is both vertex 2 and vertex 5: segment 1 ends where segment 5 starts, so this
    // is a repeated passage and not a mere touch.
    EXPECT_FALSE(CPolyLine2D({{0, 0}, {4, 0}, {2, 2}, {3, 4}, {1, 4}, {2, 2}}, true).IsSimple());
    // The path comes back to its first point and goes on. Segment 3 ends where segment 0 starts,
    // which counts on an open polyline as well.
    EXPECT_FALSE(CPolyLine2D({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}, {-1, -1}}, false).IsSimple());
}

TEST(CPolyLine2DTest, SimplicityAgreesWithTheBruteForceRule)
{
    std::mt19937 random(5);
    std::uniform_int_distribution<int> lattice(0, 8);
    size_t simple = 0;
    size_t notSimple = 0;
    for (int round = 0; round < 600; ++round) {
        Outline points;
        if (round % 3 == 0) {
            points = GeoTest::StarPolygon(random, 4 + round % 40);
        } else {
            // Lattice points make touching and overlapping segments common.
            for (int k = 0; k < 4 + round % 9; ++k)
                points.push_back({double(lattice(random)), double(lattice(random))});
        }
        const CPolyLine2D polyline(points, round % 5 != 0);
        const bool expected = BruteForceIsSimple(polyline);
        ASSERT_EQ(expected, polyline.IsSimple()) << "round " << round;
        (expected ? simple : notSimple)++;
    }
    // Agreement says little if one answer dominates, so both must be frequent. These are lower
    // bounds because the standard fixes the engine's numbers but not how the distribution maps
    // them to lattice points.
    EXPECT_GT(simple, 150u);
    EXPECT_GT(notSimple, 150u);
}

TEST(CPolyLine2DTest, ValidateCleansThenTestsSimplicity)
{
    CPolyLine2D square({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, true);
    // Validate changes the polyline: the collinear point (1, 0) is removed first, leaving four
    // points, and only then is simplicity tested.
    EXPECT_TRUE(square.Validate());
    EXPECT_EQ(4u, square.GetPointCount());
    CPolyLine2D bowTie({{1, 0}, {0, 1}, {1, 1}, {0, 0}}, true);
    EXPECT_FALSE(bowTie.Validate());
}

TEST(CPolyLine2DTest, ReflexVertexIsATurnThatIsNotCounterClockwise)
{
    const CPolyLine2D l({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, true);
    // Only the inner corner (1, 1) turns clockwise: it is entered along (-1, 0) and left along (0,
    // 1), whose cross product is -1.
    for (size_t i = 0; i < l.GetPointCount(); ++i)
        EXPECT_EQ(i == 3, l.IsReflexVertex(i)) << i;
}

TEST(CPolyLine2DTest, PrintedForm)
{
    const CPolyLine2D triangle({{0, 0}, {1, 0}, {0, 1}}, true);
    std::ostringstream text;
    text << triangle;
    // The closed flag comes first, then the point count, then one point per line. The stream
    // operator leaves off the final line break, which Print adds.
    EXPECT_EQ("1\n3\n0 0\n1 0\n0 1", text.str());
    testing::internal::CaptureStdout();
    triangle.Print();
    EXPECT_EQ("1\n3\n0 0\n1 0\n0 1\n", testing::internal::GetCapturedStdout());
}

TEST(CPolyLine2DTest, ExceptionCarriesItsOwnCopyOfThePolyline)
{
    auto polyline = std::make_unique<CPolyLine2D>(Outline{{0, 0}, {1, 0}, {0, 1}}, true);
    const Geo::CPolyLineException original(*polyline, {1, 0}, "CPolyLine2D::GLPartition",
                                           "Error partitioning polyline.");
    // The polyline is destroyed before the exception is read, so a stored reference or pointer to
    // it would dangle here.
    polyline.reset();
    const Geo::CPolyLineException copy(original);
    EXPECT_STREQ("Exception in CPolyLine2D::GLPartition\n\rMessage: Error partitioning polyline.", copy.what());
    EXPECT_EQ(0, copy.GetKind());
    EXPECT_TRUE(copy.GetFlag());
    EXPECT_EQ(CPoint2D(1, 0), copy.GetPoint());
    EXPECT_EQ(3u, copy.GetPolyLine().GetPointCount());
    EXPECT_NE(&original.GetPolyLine(), &copy.GetPolyLine());
}

TEST(CPolyLine2DTest, ReversalWithTheFlagAlreadySetGivesUp)
{
    CPolyLine2D polyline({{0, 0}, {1, 0}, {0, 1}}, true);
    // A set flag says that one reversal has already been tried. A second would only restore the
    // first order, so the call gives up, clears the flag and throws; the message names Reorder
    // although another method was called.
    bool reversed = true;
    EXPECT_EQ("Exception in CPolyLine2D::Reorder\n\rMessage: Partitioning to triangles failed; invalid input points",
              GeoTest::ExceptionText([&] { polyline.ReverseAndPartition(reversed); }));
    EXPECT_FALSE(reversed);
}

TEST(CPolyLine2DTest, FailedPartitionLeavesThePolylineAndTheFlagAsTheyWere)
{
    // The NaN coordinate makes partitioning fail in each of the calls below, after some of them
    // have already reordered or removed points that must then be put back.
    const Outline points = {{0, 0}, {1, 0}, {NAN, 0.5}, {1, 1}, {0, 1}};
    struct Call
    {
        const char* label;
        bool (*run)(CPolyLine2D&);
    };
    const Call calls[] = {
        {"partition", [](CPolyLine2D& p) { return p.Partition(); }},
        {"reverse",
         [](CPolyLine2D& p) {
             bool reversed = false;
             const bool result = p.ReverseAndPartition(reversed);
             EXPECT_FALSE(reversed);
             return result;
         }},
        {"reorder", [](CPolyLine2D& p) { return p.Reorder(2); }},
        {"erase", [](CPolyLine2D& p) { return p.Erase(0, 1); }},
    };
    for (const auto& c : calls) {
        SCOPED_TRACE(c.label);
        CPolyLine2D polyline(points, true);
        EXPECT_ANY_THROW(c.run(polyline));
        const Outline after = Coordinates(polyline);
        ASSERT_EQ(points.size(), after.size());
        for (size_t i = 0; i < points.size(); ++i) {
            // NaN differs from itself, so comparing whole points would fail even on an untouched
            // outline. The y values 0, 0, 0.5, 1, 1 also reveal an order left reversed.
            EXPECT_EQ(points[i].y, after[i].y);
            EXPECT_EQ(std::isnan(points[i].x), std::isnan(after[i].x));
        }
        EXPECT_FALSE(CPolyLine2D::IsReversalPending());
        EXPECT_EQ(Geo::DefaultCoincidenceTolerance, Geo::GetCoincidenceTolerance());
    }
}

} // namespace
