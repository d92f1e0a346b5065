/*
 * Builds a graph in which equal points share one node, and each node holds its own copies of the
 * segments touching it. AddPolyline resolves the points to nodes, adds every segment at both ends,
 * and only then looks for segments run in both directions, since that search needs complete edge
 * lists. Such a pair is linked by follow indexes, which also replace entries among the from-node's
 * start indexes. As the copies are separate, linking one leaves the copy at the other end
 * unchanged.
 */
#include "geometry/GeoGraph.h"

#include "geometry/CPolyLine2D.h"
#include "geometry/GeometryError.h"

#include <algorithm>
#include <cmath>

namespace Geo {

namespace {

// The last edge of the two lists running from a to b, or null.
GeoEdge* FindRunning(std::vector<GeoEdge>& first, std::vector<GeoEdge>& second, const CPoint2D& a, const CPoint2D& b)
{
    GeoEdge* found = nullptr;
    // Without an early exit, a match in the second list wins over one in the first, so the order
    // of the arguments sets the preference. The pointer holds only until that node gains an edge.
    for (std::vector<GeoEdge>* list : {&first, &second})
        for (GeoEdge& e : *list)
            if (PointsCoincide(e.from->GetPoint(), a) && PointsCoincide(e.to->GetPoint(), b)) found = &e;
    return found;
}

} // namespace

GeoEdge::GeoEdge(GeoNode* fromNode, GeoNode* toNode, int32_t start, int32_t contourNumber)
    : from(fromNode), to(toNode), startIndex(start),
      length(std::hypot(toNode->GetPoint().x - fromNode->GetPoint().x, toNode->GetPoint().y - fromNode->GetPoint().y)),
      contour(contourNumber)
{
}

GeoNode::GeoNode(const CPoint2D& point) : m_point(point) {}

GeoNode::~GeoNode() = default;

void GeoNode::AddEdge(const GeoEdge& edge)
{
    const bool incoming = edge.to == this;
    std::vector<GeoEdge>& list = incoming ? m_incoming : m_outgoing;
    // The contour is not compared: when two polylines run the same segment the same way, the first
    // one's edge and start index stay.
    if (std::any_of(list.begin(), list.end(), [&](const GeoEdge& e) { return e.from == edge.from && e.to == edge.to; }))
        return;
    list.push_back(edge);
    if (!incoming) m_startIndexes[edge.contour].push_back(edge.startIndex);
}

void GeoNode::SetFollowIndex(GeoEdge& edge, int32_t index)
{
    // Once an edge is linked, the list holds its follow index in place of its start index. The
    // edge's other copy may have made the replacement already; if the old index is gone, the list
    // is left alone.
    const int32_t old = edge.followIndex >= 0 ? edge.followIndex : edge.startIndex;
    std::vector<int32_t>& starts = edge.from->m_startIndexes[edge.contour];
    const auto at = std::find(starts.begin(), starts.end(), old);
    if (at != starts.end()) *at = index;
    edge.followIndex = index;
}

GeoGraph::GeoGraph() = default;

GeoGraph::~GeoGraph() = default;

GeoNode& GeoGraph::GetNode(const CPoint2D& point)
{
    // Points that are not numbers would break the order of the node map.
    if (!IsFinite(point)) throw detail::GeometryError("GeoGraph::GetNode", "Points of the graph must be finite.");
    std::unique_ptr<GeoNode>& node = m_nodes[point];
    if (!node) node = std::make_unique<GeoNode>(point);
    return *node;
}

const GeoNode* GeoGraph::FindNode(const CPoint2D& point) const
{
    if (!IsFinite(point)) return nullptr;
    const auto at = m_nodes.find(point);
    return at == m_nodes.end() ? nullptr : at->second.get();
}

void GeoGraph::AddPolyline(const CPolyLine2D& polyline)
{
    const std::vector<CPoint2D>& points = polyline.GetPoints();
    const size_t n = points.size();
    const bool closed = polyline.IsClosed();
    const auto contour = static_cast<int32_t>(m_polylineNodes.size());
    std::vector<GeoNode*> nodes;
    nodes.reserve(n);
    for (const CPoint2D& p : points)
        nodes.push_back(&GetNode(p));

    for (size_t j = 0; j < n; ++j) {
        if (j > 0 || closed) {
            const size_t previous = j == 0 ? n - 1 : j - 1;
            nodes[j]->AddEdge(GeoEdge(nodes[previous], nodes[j], static_cast<int32_t>(previous), contour));
        }
        if (j + 1 < n || closed)
            nodes[j]->AddEdge(GeoEdge(nodes[j], nodes[(j + 1) % n], static_cast<int32_t>(j), contour));
    }

    if (closed) {
        for (size_t j = 0; j < n; ++j) {
            GeoNode& node = *nodes[j];
            // A point passed once has one edge in and one out, so no segment to cross-link.
            if (node.GetEdgeCount() <= 2) continue;
            const CPoint2D& here = points[j];
            const CPoint2D& next = points[(j + 1) % n];
            const CPoint2D& previous = points[(j + n - 1) % n];
            GeoEdge* out = FindRunning(node.GetIncoming(), node.GetOutgoing(), here, next);
            GeoEdge* back = FindRunning(node.GetIncoming(), node.GetOutgoing(), next, here);
            if (out && back) {
                const int32_t outStart = out->startIndex;
                const int32_t backStart = back->startIndex;
                out->plain = back->plain = 0;
                // In the closed outline A B C D A P Q R P, numbered 0 to 8, A to P starts at 4 and
                // P to A at 8. The first gets (8 + 1) % 9 = 0 and the second 5, each the point
                // where its twin ends.
                GeoNode::SetFollowIndex(*out, static_cast<int32_t>((backStart + 1) % static_cast<int32_t>(n)));
                GeoNode::SetFollowIndex(*back, static_cast<int32_t>((outStart + 1) % static_cast<int32_t>(n)));
            }
            // The same test on the segment arriving here links the copies held at its far end. The
            // lists are swapped so that incoming edges win.
            GeoEdge* in = FindRunning(node.GetOutgoing(), node.GetIncoming(), previous, here);
            GeoEdge* away = FindRunning(node.GetOutgoing(), node.GetIncoming(), here, previous);
            if (in && away) {
                const int32_t inStart = in->startIndex;
                const int32_t awayStart = away->startIndex;
                in->plain = away->plain = 0;
                GeoNode::SetFollowIndex(*in, static_cast<int32_t>(polyline.NextIndex(static_cast<size_t>(awayStart))));
                GeoNode::SetFollowIndex(*away, static_cast<int32_t>(polyline.NextIndex(static_cast<size_t>(inStart))));
            }
        }
    }
    // Appended last, so that the contour number taken from the size above is this polyline's
    // position in the list.
    m_polylineNodes.push_back(std::move(nodes));
}

} // namespace Geo
