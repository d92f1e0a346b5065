/*
 * Builds graphs from small polylines and checks the edges that meet at a node: the segment each
 * stands for, where it leads, and its plain and followIndex values. Every test fills its own
 * GeoGraph and then looks nodes up by coordinates, so equal points of a polyline must end up in
 * one node. The cases lead from simple outlines to one that runs along the same bridge twice.
 */
#include "geometry/GeoGraph.h"

#include "framework/StandardException.h"
#include "geometry/CPolyLine2D.h"

#include "PolygonGenerators.h"

#include <gtest/gtest.h>

namespace {

using Geo::CPoint2D;
using Geo::CPolyLine2D;
using Geo::GeoEdge;
using Geo::GeoGraph;
using Geo::GeoNode;

TEST(GeoGraphTest, ClosedOutlineGivesEveryNodeOneEdgeEachWay)
{
    GeoGraph graph;
    graph.AddPolyline(CPolyLine2D(GeoTest::Square(0, 0, 2), true));
    EXPECT_EQ(4u, graph.GetNodeCount());
    const GeoNode* corner = graph.FindNode({2, 0});
    ASSERT_NE(nullptr, corner);
    ASSERT_EQ(1u, corner->GetIncoming().size());
    ASSERT_EQ(1u, corner->GetOutgoing().size());
    // An edge's startIndex is the point its segment starts at: segment 0 arrives at (2, 0) and
    // segment 1 leaves it for (2, 2).
    EXPECT_EQ(0, corner->GetIncoming()[0].startIndex);
    EXPECT_EQ(1, corner->GetOutgoing()[0].startIndex);
    EXPECT_EQ(CPoint2D(2, 2), corner->GetOutgoing()[0].to->GetPoint());
    EXPECT_DOUBLE_EQ(2.0, corner->GetOutgoing()[0].length);
    EXPECT_EQ(1, corner->GetOutgoing()[0].plain);
    EXPECT_EQ(-1, corner->GetOutgoing()[0].followIndex);
    EXPECT_EQ(1u, graph.GetPolylineNodes().size());
}

TEST(GeoGraphTest, OpenPathHasNoEdgeBeforeItsStartOrAfterItsEnd)
{
    GeoGraph graph;
    graph.AddPolyline(CPolyLine2D({{0, 0}, {1, 0}, {2, 0}}, false));
    EXPECT_TRUE(graph.FindNode({0, 0})->GetIncoming().empty());
    EXPECT_TRUE(graph.FindNode({2, 0})->GetOutgoing().empty());
    EXPECT_EQ(2u, graph.FindNode({1, 0})->GetEdgeCount());
}

TEST(GeoGraphTest, DoubledBridgeSegmentsAreCrossLinked)
{
    const GeoTest::Outline bridged = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0},
                                      {3, 3}, {3, 7},  {7, 7},   {7, 3},  {3, 3}};
    GeoGraph graph;
    graph.AddPolyline(CPolyLine2D(bridged, true));
    // Ten points give eight nodes, since (0, 0) is both point 0 and point 4, and (3, 3) both point
    // 5 and point 9.
    EXPECT_EQ(8u, graph.GetNodeCount());
    const GeoNode* start = graph.FindNode({0, 0});
    ASSERT_EQ(4u, start->GetEdgeCount());
    auto edge = [](const std::vector<GeoEdge>& list, int32_t startIndex) {
        for (const GeoEdge& e : list)
            if (e.startIndex == startIndex) return e;
        ADD_FAILURE() << "no edge starting at " << startIndex;
        return list.front();
    };
    // Out along the bridge at point 4, back along it at point 9: each continues after the other.
    const GeoEdge out = edge(start->GetOutgoing(), 4);
    const GeoEdge back = edge(start->GetIncoming(), 9);
    EXPECT_EQ(0, out.plain);
    EXPECT_EQ(0, back.plain);
    // followIndex names the segment after the opposite one: 9 is followed by 0 because the outline
    // closes, and 4 by 5.
    EXPECT_EQ(0, out.followIndex);
    EXPECT_EQ(5, back.followIndex);
    EXPECT_EQ(1, edge(start->GetOutgoing(), 0).plain);
    EXPECT_EQ(1, edge(start->GetIncoming(), 3).plain);
}

TEST(GeoGraphTest, NodesMustBeFinite)
{
    GeoGraph graph;
    EXPECT_THROW(graph.GetNode({NAN, 0}), Vantel::Exception::StandardException);
    // A lookup answers null for a point that GetNode refuses with an exception.
    EXPECT_EQ(nullptr, graph.FindNode({NAN, 0}));
}

} // namespace
