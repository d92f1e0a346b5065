#include "geometry/EarClipper.h"

#include "geometry/CPartition2D.h"
#include "geometry/CPolyLine2D.h"
#include "geometry/CPolyLineException.h"

#include "PolygonGenerators.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Geo::CPartition2D;
using Geo::CPoint2D;
using Geo::CPolyLine2D;
using GeoTest::Outline;

std::vector<std::vector<size_t>> Triangles(const CPartition2D& partition)
{
    std::vector<std::vector<size_t>> triangles;
    for (const auto& t : partition.GetTriangles())
        triangles.push_back({t.GetIndex(0), t.GetIndex(1), t.GetIndex(2)});
    return triangles;
}

TEST(EarClipperTest, CounterClockwiseSquare)
{
    CPolyLine2D square(GeoTest::Square(0, 0, 1), true);
    EXPECT_TRUE(square.EarClipPartition());
    EXPECT_EQ((std::vector<std::vector<size_t>>{{0, 1, 2}, {0, 2, 3}}), Triangles(*square.GetPartition()));
    EXPECT_FALSE(CPolyLine2D::IsReversalPending());
}

TEST(EarClipperTest, ClockwiseSquareIsReversedOnceAndPartitionedAgain)
{
    const Outline clockwise = GeoTest::Reversed(GeoTest::Square(0, 0, 1));
    std::vector<size_t> corners;
    EXPECT_FALSE(Geo::EarClipper(CPolyLine2D(clockwise, true)).Clip(corners));

    CPolyLine2D square(clockwise, true);
    EXPECT_TRUE(square.EarClipPartition());
    EXPECT_EQ(GeoTest::Reversed(clockwise), square.GetPoints());
    ASSERT_NE(nullptr, square.GetPartition());
    EXPECT_DOUBLE_EQ(1.0, square.GetPartition()->GetTotalArea());
    EXPECT_FALSE(CPolyLine2D::IsReversalPending());
}

TEST(EarClipperTest, SimplePolygonsGiveOneTriangleFewerThanTwoPerVertex)
{
    std::mt19937 random(43);
    for (int round = 0; round < 200; ++round) {
        const size_t n = 4 + static_cast<size_t>(round) % 60;
        const Outline outline = round % 4 == 0 ? GeoTest::ConvexPolygon(n) : GeoTest::StarPolygon(random, n, 0.2);
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<size_t> corners;
        ASSERT_TRUE(Geo::EarClipper(CPolyLine2D(outline, true)).Clip(corners));
        EXPECT_EQ(3 * (n - 2), corners.size());
        const CPartition2D partition(outline, corners, true, 0.0);
        EXPECT_EQ(n - 2, partition.GetTriangleCount());
        const double area = GeoTest::ShoelaceArea(outline);
        EXPECT_NEAR(area, partition.GetTotalArea(), 1e-9 * area);
    }
}

TEST(EarClipperTest, HoleJoinedByADoubledBridge)
{
    const Outline bridged = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {3, 3}, {3, 7}, {7, 7}, {7, 3}, {3, 3}};
    std::vector<size_t> corners;
    ASSERT_TRUE(Geo::EarClipper(CPolyLine2D(bridged, true)).Clip(corners));
    const CPartition2D partition(bridged, corners, true, 0.0);
    EXPECT_NEAR(84.0, partition.GetTotalArea(), 1e-9);
}

TEST(EarClipperTest, GivingUpLeavesThePolylineAndTheFlag)
{
    const Outline points = {{0, 0}, {1, 0}, {NAN, 0.5}, {1, 1}, {0, 1}};
    CPolyLine2D polyline(points, true);
    try {
        polyline.EarClipPartition();
        ADD_FAILURE() << "no exception";
    } catch (const Geo::CPolyLineException& e) {
        EXPECT_STREQ(
            "Exception in CPolyLine2D::Reorder\n\rMessage: Partitioning to triangles failed; invalid input points",
            e.what());
    }
    EXPECT_FALSE(CPolyLine2D::IsReversalPending());
    EXPECT_EQ(CPoint2D(1, 0), polyline.GetPoint(1));
    EXPECT_EQ(nullptr, polyline.GetPartition());
}

} // namespace
