#pragma once
// The planar graph of polylines that ear clipping walks: one node per distinct point, so an outline that passes
// through a point twice (a hole joined by a doubled bridge) meets itself there, with the doubled segments
// cross-linked.

#include "geometry/CPoint2D.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Geo {

class CPolyLine2D;
class GeoNode;

class GeoEdge
{
public:
    GeoEdge(GeoNode* fromNode, GeoNode* toNode, int32_t start, int32_t contourNumber);
    virtual ~GeoEdge() = default;
    GeoEdge(const GeoEdge&) = default;
    GeoEdge& operator=(const GeoEdge&) = default;

    GeoNode* from;
    GeoNode* to;
    // Index of the from-point in its polyline.
    int32_t startIndex;
    // 1 for an ordinary edge, 0 once cross-linked with the segment doubling it.
    int32_t plain = 1;
    // Where the walk goes on after the doubled segment; -1 unless cross-linked.
    int32_t followIndex = -1;
    double length;
    // The number of polylines added to the graph before this edge's own.
    int32_t contour;
};

class GeoNode
{
public:
    explicit GeoNode(const CPoint2D& point);
    virtual ~GeoNode();

    // An edge ending here is incoming, any other outgoing; an edge between the same nodes as one already in its
    // list is not added again.
    void AddEdge(const GeoEdge& edge);
    // Also replaces the edge's old index in its from-node's list for the edge's contour.
    static void SetFollowIndex(GeoEdge& edge, int32_t index);

    const CPoint2D& GetPoint() const { return m_point; }
    std::vector<GeoEdge>& GetIncoming() { return m_incoming; }
    std::vector<GeoEdge>& GetOutgoing() { return m_outgoing; }
    const std::vector<GeoEdge>& GetIncoming() const { return m_incoming; }
    const std::vector<GeoEdge>& GetOutgoing() const { return m_outgoing; }
    size_t GetEdgeCount() const { return m_incoming.size() + m_outgoing.size(); }
    // Per contour, the point indexes whose outgoing edges start here.
    const std::map<int32_t, std::vector<int32_t>>& GetStartIndexes() const { return m_startIndexes; }

private:
    CPoint2D m_point;
    std::vector<GeoEdge> m_incoming;
    std::vector<GeoEdge> m_outgoing;
    std::map<int32_t, std::vector<int32_t>> m_startIndexes;
};

class GeoGraph
{
public:
    GeoGraph();
    ~GeoGraph();
    GeoGraph(const GeoGraph&) = delete;
    GeoGraph& operator=(const GeoGraph&) = delete;

    // Adds the points as nodes and the segments as edges, then cross-links doubled segments of a closed polyline.
    // Points must be finite.
    void AddPolyline(const CPolyLine2D& polyline);
    // The node at exactly this point, created on first use.
    GeoNode& GetNode(const CPoint2D& point);
    const GeoNode* FindNode(const CPoint2D& point) const;
    size_t GetNodeCount() const { return m_nodes.size(); }
    // Per polyline added, the node of each of its points.
    const std::vector<std::vector<GeoNode*>>& GetPolylineNodes() const { return m_polylineNodes; }

private:
    std::map<CPoint2D, std::unique_ptr<GeoNode>, CPoint2D::OpLessRaw> m_nodes;
    std::vector<std::vector<GeoNode*>> m_polylineNodes;
};

} // namespace Geo
