/*
 * Builds triangle partitions from a point list and a flat index list, three indexes per triangle,
 * and checks what they report: location, neighbours, boundary, area, grid and random positions.
 * Small hand-made partitions pin exact results, among them refused input and flat or tiny
 * triangles. Two tests compare against independent work instead: adjacency is linked again by a
 * slower method, and fans over generated polygons are measured against their outlines. The random
 * generators have fixed seeds and are passed along from case to case, so the order of cases
 * decides which numbers each one gets.
 */
#include "geometry/CPartition2D.h"

#include "framework/StandardException.h"

#include "ExceptionText.h"
#include "PolygonGenerators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>

namespace {

using Geo::CPartition2D;
using Geo::CPoint2D;
using GeoTest::Outline;

CPartition2D UnitSquare()
{
    // The diagonal from point 0 to point 2 splits the square: triangle 0 (0, 1, 2) lies below it
    // and triangle 1 (0, 2, 3) above it. Both are already counter-clockwise, so their corner order
    // stays as listed.
    return CPartition2D({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 2, 0, 2, 3}, true, 0.0);
}

// Gives the corners in stored order and does not sort them, so that a change of orientation shows
// in a comparison.
std::vector<size_t> Corners(const CPartition2D::CTriangle2D& t)
{
    return {t.GetIndex(0), t.GetIndex(1), t.GetIndex(2)};
}

TEST(CPartition2DTest, UnitSquareLocatesNeighboursAndBoundary)
{
    const CPartition2D square = UnitSquare();
    const size_t upper = square.Locate({0.25, 0.75}, 0.0);
    const size_t lower = square.Locate({0.75, 0.25}, 0.0);
    EXPECT_EQ(1u, upper);
    EXPECT_EQ(0u, lower);
    EXPECT_EQ(CPartition2D::None, square.Locate({2, 2}, 0.0));
    // Entry j is the neighbour across the edge from corner j to corner (j + 1) % 3. The diagonal
    // is edge 2 of triangle 0 (2 to 0) but edge 0 of triangle 1 (0 to 2), so the links sit in
    // different places.
    EXPECT_EQ((CPartition2D::Neighbours{CPartition2D::None, CPartition2D::None, 1}), square.GetAdjacency()[0]);
    EXPECT_EQ((CPartition2D::Neighbours{0, CPartition2D::None, CPartition2D::None}), square.GetAdjacency()[1]);
    EXPECT_EQ(4u, square.GetBoundaryEdges().size());
    // Runs parallel to the boundary edges: entry k names the triangle that owns edge k. Each
    // triangle has two sides on the outline here.
    EXPECT_EQ((std::vector<size_t>{0, 0, 1, 1}), square.GetBoundaryEdgeTriangles());
    EXPECT_DOUBLE_EQ(1.0, square.GetTotalArea());
}

TEST(CPartition2DTest, PointOnAnInteriorEdgeGoesToTheLowerTriangle)
{
    const CPartition2D square = UnitSquare();
    // The point is on the diagonal and belongs to both triangles. The lower index has to win with
    // and without a tolerance, or the answer would depend on the search order.
    EXPECT_EQ(0u, square.Locate({0.5, 0.5}, 0.0));
    EXPECT_EQ(0u, square.Locate({0.5, 0.5}, 0.1));
}

TEST(CPartition2DTest, SmallTriangleIsNotTakenForALine)
{
    // Its doubled area of 2.5e-11 lies below 1e-10: a flatness test not scaled by the triangle's size would refuse
    // every point near its edge lines, and the partition would lose the points on its edges.
    const CPartition2D tiny({{0, 0}, {5e-6, 0}, {0, 5e-6}}, {0, 1, 2}, true, 0.0);
    EXPECT_TRUE(tiny.GetTriangle(0).Contains({1e-6, 1e-6}, 1e-10)) << "inside, near the edge lines";
    EXPECT_EQ(0u, tiny.Locate({2.5e-6, 0}, 1e-10)) << "on an edge";
    // The doubled area is 1 * 1e-11 - 0 * 2 = 1e-11, about as small as that of the tiny triangle
    // above, but here the sides are one and two units long, so the triangle counts as flat.
    const CPartition2D flat({{0, 0}, {1, 0}, {2, 1e-11}}, {0, 1, 2}, true, 0.0);
    EXPECT_FALSE(flat.GetTriangle(0).Contains({1.5, 0}, 1e-10)) << "a metre-long sliver is still a line";
}

TEST(CPartition2DTest, LargeBoxesGetCoarserCells)
{
    const CPartition2D rectangle({{0, 0}, {1000, 0}, {1000, 10}, {0, 10}}, {0, 1, 2, 0, 2, 3}, true, 0.0);
    // Cells of one unit would take about a thousand columns. At a scale of 4 the long side spans
    // 1000 / 4 = 250 cells, which keeps the grid under the bound of 301 that the test of extreme
    // boxes checks.
    EXPECT_EQ(4.0, rectangle.GetGridScale());
    EXPECT_EQ(251u, rectangle.GetGridColumns());
    EXPECT_EQ(4u, rectangle.GetGridRows());
    // Coarse cells hold both triangles near the diagonal, so the exact test must still decide. At
    // x = 999 the diagonal is at y = 9.99, above the point; at x = 1 it is at 0.01, below the
    // other point.
    EXPECT_EQ(0u, rectangle.Locate({999, 1}, 0.0));
    EXPECT_EQ(1u, rectangle.Locate({1, 9}, 0.0));

    const CPartition2D small({{0, 0}, {3, 0}, {0, 2}}, {0, 1, 2}, true, 0.0);
    EXPECT_EQ(1.0, small.GetGridScale());
    EXPECT_EQ(5u, small.GetGridColumns());
    EXPECT_EQ(4u, small.GetGridRows());
    EXPECT_EQ((std::vector<size_t>{0}), small.GetCellTriangles(0, 0));
    // With 4 rows and 5 columns, (3, 4) is the last cell if the row is given first. The triangle
    // does not reach it.
    EXPECT_TRUE(small.GetCellTriangles(3, 4).empty());
}

TEST(CPartition2DTest, SetRefusesBadIndexListsAndKeepsWhatItHad)
{
    CPartition2D square = UnitSquare();
    EXPECT_EQ("Exception in CPartition2D::Set\n\rMessage: Unable to specify triangles from specified points.",
              GeoTest::ExceptionText([&] {
                  // Seven indexes do not divide into groups of three.
                  square.Set({{0, 0}, {1, 0}, {1, 1}}, {0, 1, 2, 0, 1, 2, 0}, false, 0.0);
              }));
    EXPECT_NE("no exception", GeoTest::ExceptionText([&] {
                  // Index 3 is one past the last of the three points. Only the fact that something
                  // is thrown is checked here, not its text.
                  square.Set({{0, 0}, {1, 0}, {1, 1}}, {0, 1, 3}, false, 0.0);
              }));
    // Both failed calls must leave the square whole, including the grid that Locate searches; a
    // Set that cleared its members before checking its input would fail here.
    EXPECT_EQ(2u, square.GetTriangleCount());
    EXPECT_EQ(4u, square.GetPoints().size());
    EXPECT_EQ(1u, square.Locate({0.25, 0.75}, 0.0));
}

TEST(CPartition2DTest, CounterClockwiseFixAndDroppedTriangles)
{
    // Points 0 and 3 are 1e-11 apart and count as coincident under the default tolerance. Points
    // 0, 1 and 4 are on one line.
    const Outline points = {{0, 0}, {1, 0}, {0, 1}, {1e-11, 0}, {2, 0}};
    // The corners (0, 0), (0, 1), (1, 0) run clockwise. Passing true turns them round, and passing
    // false below keeps the listed order.
    const CPartition2D fixed(points, {0, 2, 1}, true, 0.0);
    EXPECT_EQ((std::vector<size_t>{0, 1, 2}), Corners(fixed.GetTriangle(0)));
    const CPartition2D kept(points, {0, 2, 1}, false, 0.0);
    EXPECT_EQ((std::vector<size_t>{0, 2, 1}), Corners(kept.GetTriangle(0)));

    // Coincident corners drop a triangle; a flat one with distinct corners stays.
    const CPartition2D dropped(points, {0, 3, 2, 0, 1, 4, 0, 1, 2}, true, 0.0);
    // The first triple goes because its corners 0 and 3 coincide, and the later ones move up:
    // index 0 is now the flat triangle 0, 1, 4. It adds nothing to the area, so the total is the
    // 0.5 of the last one. Triangle numbers therefore need not match positions in the index list.
    ASSERT_EQ(2u, dropped.GetTriangleCount());
    EXPECT_EQ((std::vector<size_t>{0, 1, 4}), Corners(dropped.GetTriangle(0)));
    EXPECT_DOUBLE_EQ(0.5, dropped.GetTotalArea());
}

// Neighbours linked point by point, for each pair of an earlier and a later triangle at the point.
std::vector<CPartition2D::Neighbours> LinkedPointByPoint(const CPartition2D& partition)
{
    const size_t n = partition.GetTriangleCount();
    std::vector<CPartition2D::Neighbours> adjacency(n, {CPartition2D::None, CPartition2D::None, CPartition2D::None});
    // Filled in rising triangle order, so in each list the entry at a is an earlier triangle than
    // the entry at b.
    std::vector<std::vector<size_t>> atPoint(partition.GetPoints().size());
    for (size_t t = 0; t < n; ++t)
        for (size_t j = 0; j < 3; ++j)
            atPoint[partition.GetTriangle(t).GetIndex(j)].push_back(t);
    for (const std::vector<size_t>& list : atPoint)
        for (size_t a = 0; a < list.size(); ++a)
            for (size_t b = a + 1; b < list.size(); ++b) {
                const auto& p = partition.GetTriangle(list[a]);
                const auto& q = partition.GetTriangle(list[b]);
                // Gives the edge number as seen from p, or -1 if the two triangles meet only in a
                // point.
                const int j = p.SharedEdge(q);
                if (j == -1) continue;
                // A later pair overwrites an earlier link. Where three triangles share an edge,
                // the result depends on the order of points and pairs, so these loops must keep
                // their order for the comparison to mean anything.
                adjacency[list[a]][static_cast<size_t>(j)] = list[b];
                // Needs SharedEdge to find the edge from both sides; a -1 here would become a huge
                // index.
                adjacency[list[b]][static_cast<size_t>(q.SharedEdge(p))] = list[a];
            }
    return adjacency;
}

TEST(CPartition2DTest, AdjacencyAsLinkedPointByPoint)
{
    struct Case
    {
        const char* label;
        std::vector<size_t> indexes;
    };
    // Points 0 to 3 are the corners of a square of side 2, point 4 is its centre, and points 5 to
    // 8 lie one unit outside the middle of each side.
    const Outline points = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}, {1, -1}, {3, 1}, {1, 3}, {-1, 1}};
    // In the second case the edge 0-1 belongs to three triangles. In the third, 0, 1, 2 and 2, 0,
    // 1 are one triangle with its corners rotated. Clockwise triples, such as 0, 1, 5, are turned
    // when the partition is built.
    std::vector<Case> cases = {
        {"fan around the centre", {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0}},
        {"an edge with three triangles", {0, 1, 2, 0, 1, 5, 1, 0, 4, 2, 3, 0}},
        {"the same triangle twice", {0, 1, 2, 0, 2, 3, 2, 0, 1, 1, 6, 2}},
        {"edges in both directions", {0, 1, 4, 1, 0, 5, 1, 2, 4, 2, 1, 6}},
    };
    std::mt19937 random(37);
    for (int k = 0; k < 20; ++k) {
        // Twelve triangles over nine points share many edges. About three in ten triples repeat a
        // corner (1 - 8/9 * 7/9) and are dropped, which also exercises the renumbering.
        Case soup{"random triangles over few points", {}};
        for (int t = 0; t < 12; ++t) {
            std::vector<size_t> corners = {random() % points.size(), random() % points.size(),
                                           random() % points.size()};
            soup.indexes.insert(soup.indexes.end(), corners.begin(), corners.end());
        }
        cases.push_back(soup);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const CPartition2D partition(points, c.indexes, true, 0.0);
        // Computed from the partition's own triangles, after dropping and turning, so that the
        // numbers on both sides refer to the same triangles.
        const auto expected = LinkedPointByPoint(partition);
        EXPECT_EQ(expected, partition.GetAdjacency());
        // Collected by triangle and then by edge. The lists are compared as vectors, so this order
        // is part of what is checked.
        std::vector<CPartition2D::Edge> boundary;
        for (size_t t = 0; t < expected.size(); ++t)
            for (size_t j = 0; j < 3; ++j)
                if (expected[t][j] == CPartition2D::None)
                    boundary.emplace_back(partition.GetTriangle(t).GetIndex(j),
                                          partition.GetTriangle(t).GetIndex((j + 1) % 3));
        EXPECT_EQ(boundary, partition.GetBoundaryEdges());
    }
}

TEST(CPartition2DTest, MergingSnapsPointsAndRestoresTheTolerance)
{
    const Outline points = {{0, 0}, {1, 0}, {0, 1}, {0.004, -0.003}, {1, 1}};
    // Point 3 is within 0.01 of point 0 on both axes and takes its place. The triple 0, 3, 1 then
    // has two equal corners and is dropped, which leaves two of three triangles.
    const CPartition2D merged(points, {3, 1, 2, 0, 3, 1, 1, 4, 2}, true, 0.01);
    EXPECT_EQ(CPoint2D(0, 0), merged.GetPoints()[3]);
    EXPECT_EQ(2u, merged.GetTriangleCount());
    // The coincidence tolerance lives outside the partition, so a value left behind would change
    // later point comparisons elsewhere.
    EXPECT_EQ(Geo::DefaultCoincidenceTolerance, Geo::GetCoincidenceTolerance());

    EXPECT_EQ("Exception in CPartition2D::Set\n\rMessage: Invalid Triangle Partition.", GeoTest::ExceptionText([] {
                  CPartition2D({{0, 0}, {1, 0}, {NAN, 1}}, {0, 1, 2}, true, 0.01);
              }));
    // The same must hold when the construction ends in an exception.
    EXPECT_EQ(Geo::DefaultCoincidenceTolerance, Geo::GetCoincidenceTolerance());
}

TEST(CPartition2DTest, TriangleSegmentsAndRandomPositionEnds)
{
    const CPartition2D p({{0, 0}, {4, 0}, {1, 3}}, {0, 1, 2}, true, 0.0);
    const auto& t = p.GetTriangle(0);
    EXPECT_EQ(CPoint2D(4, 0), t(1, 2).first);
    EXPECT_EQ(CPoint2D(1, 3), t(1, 2).second);
    EXPECT_EQ("Exception in CPartition2D::CTriangle2D\n\rMessage: Operator() called with invalid indicies.",
              GeoTest::ExceptionText([&] { t(0, 3); }));
    // The first number moves the position from corner 0 to corner 1. At either end the second
    // number has no effect, so each end is a single corner and not a line of points.
    for (const double v : {0.0, 0.5, 1.0}) {
        EXPECT_EQ(CPoint2D(0, 0), t.GetRandomPosition(0.0, v));
        EXPECT_EQ(CPoint2D(4, 0), t.GetRandomPosition(1.0, v));
    }
    EXPECT_THROW(p.GetTriangle(1), Vantel::Exception::StandardException);
}

TEST(CPartition2DTest, SmallTrianglesAreFlatOnlyRelativeToTheirSize)
{
    // A micrometre triangle: an absolute flatness threshold would take it for a line and lose its corners and edges.
    const CPartition2D tiny({{0, 0}, {1e-6, 0}, {0, 1e-6}}, {0, 1, 2}, true, 0.0);
    EXPECT_EQ(0u, tiny.Locate({0, 0}, 0.0));
    EXPECT_EQ(0u, tiny.Locate({5e-7, 0}, 0.0));
    // From a metre up the threshold is the absolute one: a sliver of 1e-11 m over one metre is flat.
    const CPartition2D sliver({{0, 0}, {1, 0}, {0.5, 1e-11}}, {0, 1, 2}, true, 0.0);
    // The point is on the long side of the sliver, but the triangle is taken as flat and does not
    // accept it.
    EXPECT_EQ(CPartition2D::None, sliver.Locate({0.5, 0}, 0.0));
}

TEST(CPartition2DTest, CopyIsIndependent)
{
    // Held by pointer so that the original can be destroyed before the copy is read; a copy that
    // still referred to its memory would not survive that.
    auto original = std::make_unique<CPartition2D>(UnitSquare());
    // One flag and one angle for each of the four points. The angle is INFINITY where the flag is
    // false.
    original->SetConcaveCorners({true, false, false, true}, {1.0f, INFINITY, INFINITY, 2.0f});
    const CPartition2D copy(*original);
    const std::vector<CPartition2D::Edge> edges = original->GetBoundaryEdges();
    original.reset();
    EXPECT_EQ(edges, copy.GetBoundaryEdges());
    EXPECT_EQ(CPoint2D(1, 1), copy.GetTriangle(0).GetCorner(2));
    EXPECT_EQ(1u, copy.Locate({0.25, 0.75}, 0.0));
    EXPECT_EQ((std::vector<bool>{true, false, false, true}), copy.GetConcaveCornerFlags());
    EXPECT_EQ(2.0f, copy.GetBisectorAngles()[3]);
}

TEST(CPartition2DTest, GridStaysBoundedOrRefusesForExtremeBoxes)
{
    // A partition without points still has a grid of one column, so Locate can run and answer
    // None.
    const CPartition2D empty({}, {}, true, 0.0);
    EXPECT_EQ(1u, empty.GetGridColumns());
    EXPECT_EQ(CPartition2D::None, empty.Locate({0, 0}, 1.0));

    // A point that is not a number never widens the box.
    const CPartition2D unused({{0, 0}, {1, 0}, {0, 1}, {NAN, NAN}}, {0, 1, 2}, true, 0.0);
    EXPECT_EQ(0u, unused.Locate({0.2, 0.2}, 0.0));
    EXPECT_EQ(CPartition2D::None, unused.Locate({NAN, 0.2}, 1.0));

    // At 1e150 the sides are 2e150 long and their products, about 4e300, still fit a double. At
    // 1e300 the extent fits but the products do not.
    for (const double far : {1e15, 1e150, 1e300}) {
        SCOPED_TRACE(far);
        const CPartition2D huge({{-far, -far}, {far, -far}, {0, far}}, {0, 1, 2}, true, 0.0);
        EXPECT_LE(huge.GetGridColumns(), 301u);
        EXPECT_LE(huge.GetGridRows(), 301u);
        // Beyond about 1e154 the edge cross products overflow, so only the grid is checked there.
        if (far < 1e154) {
            EXPECT_EQ(0u, huge.Locate({0, 0}, 0.0));
            EXPECT_EQ(0u, huge.Locate({0, -far}, 0.0));
        }
    }

    struct Refused
    {
        const char* label;
        Outline points;
    };
    // An infinite coordinate is refused even on a point that no triangle uses, unlike NAN above.
    // In the last case each coordinate is finite, but the width 1.5e308 + 1.5e308 = 3e308 exceeds
    // the largest double, about 1.8e308.
    const Refused refused[] = {
        {"infinite corner", {{0, 0}, {INFINITY, 0}, {0, 1}}},
        {"infinite unused point", {{0, 0}, {1, 0}, {0, 1}, {0, -INFINITY}}},
        {"extent beyond the doubles", {{-1.5e308, 0}, {1.5e308, 0}, {0, 1}}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.label);
        EXPECT_THROW(CPartition2D(c.points, {0, 1, 2}, true, 0.0), Vantel::Exception::StandardException);
    }
}

// Twice the signed area of a, b, p divided by the longest side squared: how far p lies inside edge a-b.
double RelativeSide(const CPoint2D& a, const CPoint2D& b, const CPoint2D& p, double size)
{
    // Positive when p is to the left of the direction a to b, which is inside for a
    // counter-clockwise triangle. Dividing by the square makes the result independent of scale, so
    // one limit serves all sizes. The caller passes the larger side of the polygon's bounding box
    // as size.
    return ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / (size * size);
}

// The centre must see the whole outline, since Fan joins it to both ends of each side.
struct GeneratedCase
{
    const char* label;
    Outline outline;
    CPoint2D centre;
};

std::vector<GeneratedCase> GeneratedPolygons()
{
    std::mt19937 random(23);
    std::vector<GeneratedCase> cases;
    // The same shapes from a millionth to a million in scale show up any threshold that does not
    // follow the size.
    for (const double scale : {1e-6, 1e-3, 1.0, 1e3, 1e6}) {
        cases.push_back({"convex", GeoTest::Scaled(GeoTest::ConvexPolygon(40), scale), {0, 0}});
        cases.push_back({"star", GeoTest::Scaled(GeoTest::StarPolygon(random, 60), scale), {0, 0}});
        // The centre is half of the 100 and 0.01 given to ThinPolygon, scaled along with the
        // outline.
        cases.push_back(
            {"thin", GeoTest::Scaled(GeoTest::ThinPolygon(50, 100, 0.01), scale), {50 * scale, 0.005 * scale}});
        cases.push_back({"collinear runs",
                         GeoTest::Scaled(GeoTest::WithCollinearRuns(GeoTest::StarPolygon(random, 30), 2), scale),
                         {0, 0}});
    }
    return cases;
}

// Each generated polygon is star-shaped from its centre, so a fan from the centre partitions it.
CPartition2D Fan(const Outline& outline, const CPoint2D& centre)
{
    Outline points = outline;
    points.push_back(centre);
    std::vector<size_t> indexes;
    // The centre was appended last, so its index is outline.size(). The remainder closes the ring:
    // with 40 outline points the last triangle is 40, 39, 0.
    for (size_t i = 0; i < outline.size(); ++i)
        indexes.insert(indexes.end(), {outline.size(), i, (i + 1) % outline.size()});
    return CPartition2D(points, indexes, true, 0.0);
}

TEST(CPartition2DTest, PropertiesOverGeneratedPolygons)
{
    std::mt19937 random(29);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (const GeneratedCase& c : GeneratedPolygons()) {
        const Geo::PointExtremes box = Geo::PointExtremes::Of(c.outline);
        const double size = std::max(box.right - box.left, box.top - box.bottom);
        SCOPED_TRACE(std::string(c.label) + " of size " + std::to_string(size));
        const CPartition2D partition = Fan(c.outline, c.centre);
        const size_t n = c.outline.size();
        // No triangle may have been dropped as coincident; the loops below index by n and need the
        // count to match.
        ASSERT_EQ(n, partition.GetTriangleCount());
        const double shoelace = GeoTest::ShoelaceArea(c.outline);
        EXPECT_NEAR(shoelace, partition.GetTotalArea(), 1e-9 * shoelace);

        const auto& adjacency = partition.GetAdjacency();
        for (size_t t = 0; t < n; ++t)
            for (size_t j = 0; j < 3; ++j) {
                const size_t u = adjacency[t][j];
                if (u == CPartition2D::None) continue;
                const int back = partition.GetTriangle(u).SharedEdge(partition.GetTriangle(t));
                // Stops the test before -1 is used as an index.
                ASSERT_NE(-1, back);
                EXPECT_EQ(t, adjacency[u][back]);
            }

        // The boundary is the outline, every side once and in its direction.
        const auto& edges = partition.GetBoundaryEdges();
        // The set serves for lookup only. As the list has n entries and all n different sides are
        // found, there is no room for a duplicate or an inner edge. The direction matches only if
        // no triangle was turned, so the outlines must be counter-clockwise.
        const std::set<CPartition2D::Edge> boundary(edges.begin(), edges.end());
        EXPECT_EQ(n, edges.size());
        for (size_t i = 0; i < n; ++i)
            EXPECT_EQ(1u, boundary.count({i, (i + 1) % n})) << i;

        // Grows with the square of the size, as a cross product does: size 100 gives 1e-9 * 10000
        // = 1e-5. At size 1e-3 the product is only 1e-15 and the floor of 1e-12 applies.
        const double tolerance = std::max(1e-12, 1e-9 * size * size);
        for (int k = 0; k < 200; ++k) {
            const CPoint2D p = partition.GetTriangle(random() % n).GetRandomPosition(unit(random), unit(random));
            // May be a neighbour of the triangle the point was drawn from if the point is on or
            // near a shared edge. The checks below therefore use the triangle found and not the
            // one drawn.
            const size_t found = partition.Locate(p, tolerance);
            ASSERT_NE(CPartition2D::None, found) << p.x << ", " << p.y;
            const auto& f = partition.GetTriangle(found);
            EXPECT_TRUE(f.Contains(p, tolerance));
            for (size_t j = 0; j < 3; ++j)
                EXPECT_GE(RelativeSide(f.GetCorner(j), f.GetCorner((j + 1) % 3), p, size), -1e-9);
        }
    }
}

// The triangle is cut into m * m congruent triangles of equal area; uniform points fall into each equally often.
double ChiSquareOverSubTriangles(const CPartition2D::CTriangle2D& t, std::mt19937& random, size_t samples, int m)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const CPoint2D a = t.GetCorner(0), b = t.GetCorner(1), c = t.GetCorner(2);
    const double det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // Two slots for each pair i, j, for the upright and the inverted sub-triangle. With m = 4 that
    // is 32 slots, of which 16 are in use; the sum below skips the rest.
    std::vector<size_t> counts(static_cast<size_t>(2 * m * m), 0);
    for (size_t k = 0; k < samples; ++k) {
        const CPoint2D p = t.GetRandomPosition(unit(random), unit(random));
        // The weights of p towards b and c, each stretched from 0..1 to 0..m. The whole part picks
        // the cell and the fraction the half within it.
        const double l1 = ((p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y)) / det * m;
        const double l2 = ((b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y)) / det * m;
        // Rounding can put a point slightly below 0, and corner b itself gives exactly m. Clamping
        // moves both into the nearest valid cell.
        const int i = std::clamp(static_cast<int>(std::floor(l1)), 0, m - 1);
        const int j = std::clamp(static_cast<int>(std::floor(l2)), 0, m - 1 - i);
        // With m = 4, l1 = 1.5 and l2 = 0.6 give i = 1, j = 0 and fractions 0.5 + 0.6 = 1.1, so
        // the inverted half, slot 2 * 4 + 1 = 9. Cells along the side from b to c have no inverted
        // half, so rounding there must not select it.
        const bool up = (l1 - i) + (l2 - j) < 1.0 || i + j == m - 1;
        ++counts[static_cast<size_t>(2 * (i * m + j) + (up ? 0 : 1))];
    }
    // 64000 samples with m = 4 give 4000 per sub-triangle.
    const double expected = static_cast<double>(samples) / (m * m);
    double chi = 0.0;
    for (int i = 0; i < m; ++i)
        for (int j = 0; i + j < m; ++j) {
            const double up = static_cast<double>(counts[static_cast<size_t>(2 * (i * m + j))]);
            chi += (up - expected) * (up - expected) / expected;
            if (i + j < m - 1) {
                const double down = static_cast<double>(counts[static_cast<size_t>(2 * (i * m + j) + 1)]);
                chi += (down - expected) * (down - expected) / expected;
            }
        }
    return chi;
}

TEST(CPartition2DTest, RandomPositionsAreAreaUniform)
{
    struct Case
    {
        const char* label;
        Outline corners;
    };
    const Case cases[] = {
        {"acute", {{0, 0}, {4, 0}, {1, 3}}},
        {"obtuse", {{0, 0}, {1, 0}, {5, 1}}},
        {"right angle", {{2, 2}, {2, 5}, {-1, 2}}},
        {"far from the origin", {{1000, 1000}, {1003, 1000.5}, {1001, 1004}}},
    };
    // One generator serves all four cases, so reordering them or changing the sample count gives
    // later cases other samples and another statistic.
    std::mt19937 random(31);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const CPartition2D p(c.corners, {0, 1, 2}, true, 0.0);
        // 15 degrees of freedom: 37.7 is exceeded by chance once in a thousand runs; the seed is fixed.
        EXPECT_LT(ChiSquareOverSubTriangles(p.GetTriangle(0), random, 64000, 4), 37.7);
    }
}

} // namespace
