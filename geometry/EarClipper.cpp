#include "geometry/EarClipper.h"

#include "geometry/CPolyLine2D.h"
#include "geometry/GeoGraph.h"
#include "geometry/SegmentGrid.h"
#include "geometry/SegmentIntersection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Geo {

namespace {

constexpr double Epsilon = 1e-10;
constexpr double TwoPi = 2 * std::numbers::pi;

bool Near(double a, double b)
{
    return std::fabs(a - b) <= Epsilon;
}

// Counter-clockwise from a to b, wrapping through +-pi when a > b; an angle at either end does not count.
bool InSector(double angle, double a, double b)
{
    if (Near(angle, a) || Near(angle, b) || Near(angle, a + TwoPi)) return false;
    return a <= b ? (angle > a && angle < b) : (angle > a || angle < b);
}

// As InSector, but a diagonal along either edge of the corner still counts.
bool InSectorInclusive(double angle, double a, double b)
{
    return a <= b ? (angle >= a - Epsilon && angle <= b + Epsilon) : (angle >= a - Epsilon || angle <= b + Epsilon);
}

// Negative for a clockwise turn a, b, c.
double SignedArea(const CPoint2D& a, const CPoint2D& b, const CPoint2D& c)
{
    return ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x)) / 2;
}

} // namespace

// The active points of one pass and their edges, which stay the same for the whole pass.
struct EarClipper::Pass
{
    // Per point, its node where the outline passes the point more than once; null elsewhere.
    const std::vector<const GeoNode*>& sharedNodes;
    const std::vector<size_t>& list;
    const SegmentGrid& edges;
    mutable std::vector<uint32_t> candidates;
};

EarClipper::EarClipper(const CPolyLine2D& polyline) : m_polyline(polyline), m_points(polyline.GetPoints()) {}

bool EarClipper::Clip(std::vector<size_t>& corners) const
{
    corners.clear();
    const size_t n = m_points.size();
    if (!std::all_of(m_points.begin(), m_points.end(), [](const CPoint2D& p) { return IsFinite(p); })) return false;
    GeoGraph graph;
    graph.AddPolyline(m_polyline);
    if (n == 3) {
        if (SignedArea(m_points[0], m_points[1], m_points[2]) < -Epsilon) return false;
        corners = {0, 1, 2};
        return true;
    }

    std::vector<const GeoNode*> sharedNodes(n, nullptr);
    for (size_t i = 0; i < n; ++i)
        if (const GeoNode* node = graph.FindNode(m_points[i]); node && node->GetEdgeCount() > 2) sharedNodes[i] = node;

    std::vector<bool> active(n, true);
    size_t activeCount = n;
    std::vector<size_t> list;
    while (activeCount >= 3) {
        list.clear();
        for (size_t i = 0; i < n; ++i)
            if (active[i]) list.push_back(i);
        const size_t l = list.size();
        std::vector<SegmentGrid::Segment> segments(l);
        for (size_t k = 0; k < l; ++k)
            segments[k] = {m_points[list[k]], m_points[list[(k + 1) % l]]};
        const SegmentGrid edges(std::move(segments), Epsilon);
        const Pass pass{sharedNodes, list, edges, {}};

        bool clippedAny = false;
        for (size_t c = 0; c + 1 < l;) {
            const size_t m = list[c];
            size_t next = list[c + 1];
            const size_t prev = list[c == 0 ? l - 1 : c - 1];
            const double alpha = DirectionAngle(m_points[m], m_points[next]);
            const double omega = DirectionAngle(m_points[m], m_points[prev]);
            const size_t lastPosition = c == 0 ? l - 1 : l;
            size_t clipped = 0;
            for (size_t k = c + 2; k <= lastPosition; ++k) {
                const size_t o = list[k == l ? 0 : k];
                if (!IsValidDiagonal(pass, m, next, o, alpha, omega)) break;
                if (SignedArea(m_points[m], m_points[next], m_points[o]) < -Epsilon) return false;
                active[next] = false;
                --activeCount;
                corners.insert(corners.end(), {m, next, o});
                next = o;
                ++clipped;
            }
            clippedAny = clippedAny || clipped > 0;
            c += 1 + clipped;
        }
        if (!clippedAny) return false;
    }
    return true;
}

bool EarClipper::IsValidDiagonal(const Pass& pass, size_t m, size_t next, size_t o, double alpha, double omega) const
{
    const CPoint2D& pm = m_points[m];
    const CPoint2D& po = m_points[o];
    const CPoint2D& pn = m_points[next];
    if (!InSectorInclusive(DirectionAngle(pm, po), alpha, omega)) return false;

    pass.edges.Candidates(pm, po, pass.candidates);
    for (const uint32_t k : pass.candidates) {
        const SegmentGrid::Segment& edge = pass.edges.GetSegment(k);
        if (PointsCoincide(edge.a, pm) || PointsCoincide(edge.a, po) || PointsCoincide(edge.b, pm) ||
            PointsCoincide(edge.b, po))
            continue;
        if (ClassifySegments(edge.a, edge.b, pm, po, Epsilon) != SegmentContact::None) return false;
    }

    return BridgeStaysOutside(pass.sharedNodes[m], m, pn, po) && BridgeStaysOutside(pass.sharedNodes[o], o, pm, pn) &&
           BridgeStaysOutside(pass.sharedNodes[next], next, po, pm);
}

// At a point the outline passes more than once, the doubled segment that continues the walk must not point into
// the ear's corner there.
bool EarClipper::BridgeStaysOutside(const GeoNode* node, size_t w, const CPoint2D& from, const CPoint2D& to) const
{
    if (!node) return true;
    const GeoEdge* own = nullptr;
    for (const std::vector<GeoEdge>* list : {&node->GetOutgoing(), &node->GetIncoming()}) {
        for (const GeoEdge& e : *list)
            if (e.contour == 0 && e.startIndex == static_cast<int32_t>(w)) {
                own = &e;
                break;
            }
        if (own) break;
    }
    if (!own || own->followIndex < 0) return true;
    const size_t n = m_points.size();
    const auto f = static_cast<size_t>(own->followIndex);
    const size_t towards = f < w ? (f + 1) % n : (f + n - 1) % n;
    const CPoint2D& pw = m_points[w];
    return !InSector(DirectionAngle(m_points[f], m_points[towards]), DirectionAngle(pw, from), DirectionAngle(pw, to));
}

} // namespace Geo
