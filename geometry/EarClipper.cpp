#include "geometry/EarClipper.h"

#include "geometry/CPolyLine2D.h"
#include "geometry/GeoGraph.h"
#include "geometry/SegmentGrid.h"
#include "geometry/SegmentIntersection.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The segment grid's contact box, with a reach at least as wide and no square root: length <= |dx| + |dy|, and
// 1/length <= 1/axis since the axis the grid divides by is never longer than the segment.
inline SegmentGrid::Box ContactBox(const CPoint2D& a, const CPoint2D& b, double coincidence)
{
    const double dx = std::fabs(b.x - a.x);
    const double dy = std::fabs(b.y - a.y);
    const double axis = dx > 1e-10 ? dx : dy;
    double reach = std::numeric_limits<double>::infinity();
    if (axis > 0.0 && std::isfinite(dx + dy)) {
        const double t = Epsilon;
        reach = 4.0 * (t * (dx + dy) + 2.0 * t / axis + 2.0 * coincidence) +
                1e-9 * (std::fabs(a.x) + std::fabs(a.y) + std::fabs(b.x) + std::fabs(b.y));
    }
    return {std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach, std::max(a.x, b.x) + reach,
            std::max(a.y, b.y) + reach, reach};
}

// A diagonal pm-po as the filters of groups of edges read it: its contact box, and what tells a box of points lying
// wholly on one side of its line, beyond the reach of the diagonal's and of the edges' contact with room for the
// rounding, by the box's centre and its spread across the line.
struct DiagonalQuery
{
    DiagonalQuery(const CPoint2D& pm, const CPoint2D& po, double diagonalLength, const SegmentGrid::Box& contact,
                  double scale)
        : dx(po.x - pm.x), dy(po.y - pm.y), absDx(std::fabs(dx)), absDy(std::fabs(dy)), twoPmX(2 * pm.x),
          twoPmY(2 * pm.y), pmX(pm.x), pmY(pm.y), length(diagonalLength),
          sideBase(contact.reach * length + 2e-9 * length * scale), sidePerSize(4e-9 * length), box(contact)
    {
    }

    // The allowance for points within size (|x| + |y|) of edges of reach up to reach.
    double Side(double reach, double size) const { return sideBase + reach * length + sidePerSize * size; }
    // Whether the box from (x0, y0) to (x1, y1) lies wholly beyond side on one side of the line: twice the side of
    // its centre, give or take twice its spread across the line.
    bool WhollyBeyond(double x0, double y0, double x1, double y1, double side) const
    {
        const double middle = dx * (y0 + y1 - twoPmY) - dy * (x0 + x1 - twoPmX);
        const double across = absDx * (y1 - y0) + absDy * (x1 - x0);
        return middle - across > 2 * side || middle + across < -2 * side;
    }

    double dx, dy, absDx, absDy, twoPmX, twoPmY, pmX, pmY, length, sideBase, sidePerSize;
    SegmentGrid::Box box;
};

// A ring this short is cheaper to test against every edge than to index.
constexpr size_t MaxUnindexedRing = 128;
// Up to this length, a pass whose queries have cost the index more than this many box comparisons a point tries
// testing every edge on its next few queries and keeps the direct test when it cost clearly less a query. The index is
// cheaper where the diagonals are short or lie near few edges; long diagonals, as in fans across a convex or
// star-shaped ring, visit many of its nodes each, while loading the edges costs one pass over the ring.
constexpr size_t MaxFlatRing = 4096;
constexpr size_t TreeWorkPerPointBeforeTrial = 8;
constexpr size_t TrialQueries = 16;
// A node visited costs about as much as this many box comparisons, an edge tested further as three.
constexpr size_t VisitWork = 6;
constexpr size_t EdgeWork = 3;
constexpr size_t None = static_cast<size_t>(-1);

// The direct comparison's edges by blocks of this many, and the room it takes for a ring this long: four arrays of
// boxes for the edges, the blocks and the groups of blocks, each padded as queries read them, and the edges' first
// points.
constexpr size_t FlatBlock = 8;
constexpr size_t FlatRoom(size_t capacity)
{
    const size_t blocks = (capacity + FlatBlock - 1) / FlatBlock;
    const size_t groups = (blocks + FlatBlock - 1) / FlatBlock;
    return 4 * (blocks * FlatBlock + groups * FlatBlock + (groups + 1) / 2 * 2) + blocks * FlatBlock;
}

} // namespace

// The ring of active points in index order, kept from pass to pass. A pass's test at an apex depends only on the
// apex, the point before it, the two after it and the ring's edges; edges a pass adds only ever make a test fail.
// So a test that failed stays failed until one of those points is clipped or the edge that blocked it goes:
// a pass visits only apexes marked dirty and steps over the rest, as the clipping would, without testing them.
struct EarClipper::Ring
{
    explicit Ring(size_t n) : work(9 * n)
    {
        succ = work.data();
        pred = succ + n;
        inRing = pred + n;
        dirty = inRing + n;
        blockedBy = dirty + n;
        blockHead = blockedBy + n;
        blockNext = blockHead + n;
        blockPrev = blockNext + n;
        clipped = blockPrev + n;
        for (size_t i = 0; i < n; ++i) {
            succ[i] = i + 1 == n ? 0 : i + 1;
            pred[i] = i == 0 ? n - 1 : i - 1;
            inRing[i] = 1;
            dirty[i] = 0;
            blockedBy[i] = blockHead[i] = None;
        }
        for (size_t i = 0; i < n; ++i)
            SetDirty(i);
    }

    // Dirty apexes are bits, so that a pass steps over a clean stretch a word at a time.
    static constexpr size_t Bits = 8 * sizeof(size_t);
    void SetDirty(size_t v) { dirty[v / Bits] |= size_t{1} << (v % Bits); }
    void ClearDirty(size_t v) { dirty[v / Bits] &= ~(size_t{1} << (v % Bits)); }
    // The first dirty point numbered from m up to before end, or None. The ring runs in number order from its
    // head, so that is the first dirty apex from m on before the point numbered end.
    size_t FirstDirty(size_t m, size_t end) const
    {
        if (m >= end) return None;
        size_t w = m / Bits;
        size_t word = dirty[w] & (~size_t{0} << (m % Bits));
        while (word == 0) {
            if (++w * Bits >= end) return None;
            word = dirty[w];
        }
        const size_t v = w * Bits + static_cast<size_t>(std::countr_zero(word));
        return v < end ? v : None;
    }

    // Whether the edge from u to w is an edge of the pass's ring.
    bool HasEdge(size_t u, size_t w) const { return inRing[u] != 0 && succ[u] == w; }

    void Unblock(size_t apex)
    {
        const size_t u = blockedBy[apex];
        if (u == None) return;
        if (blockPrev[apex] == None)
            blockHead[u] = blockNext[apex];
        else
            blockNext[blockPrev[apex]] = blockNext[apex];
        if (blockNext[apex] != None) blockPrev[blockNext[apex]] = blockPrev[apex];
        blockedBy[apex] = None;
    }

    void Block(size_t apex, size_t u)
    {
        blockedBy[apex] = u;
        blockPrev[apex] = None;
        blockNext[apex] = blockHead[u];
        if (blockHead[u] != None) blockPrev[blockHead[u]] = apex;
        blockHead[u] = apex;
    }

    // The edge from u has gone: the apexes it blocked are tested again.
    void EdgeGone(size_t u)
    {
        for (size_t apex = blockHead[u]; apex != None;) {
            const size_t following = blockNext[apex];
            blockedBy[apex] = None;
            SetDirty(apex);
            apex = following;
        }
        blockHead[u] = None;
    }

    void Remove(size_t v)
    {
        const size_t p = pred[v];
        const size_t s = succ[v];
        EdgeGone(p);
        EdgeGone(v);
        Unblock(v);
        succ[p] = s;
        pred[s] = p;
        inRing[v] = 0;
        ClearDirty(v);
        // Apexes whose point before, after or after next was v.
        SetDirty(p);
        SetDirty(s);
        SetDirty(pred[p]);
    }

    std::vector<size_t> work;
    size_t* succ;
    size_t* pred;
    size_t* inRing;
    size_t* dirty;
    // Per apex whose last test failed on an edge, that edge's first point; the apexes one edge blocked are a
    // doubly linked list from blockHead.
    size_t* blockedBy;
    size_t* blockHead;
    size_t* blockNext;
    size_t* blockPrev;
    size_t* clipped;
};

// The ring's edges by the numbers of their points. An edge from u to w (u < w) lies in the box of the points
// numbered u to w, so over a binary tree of the numbers, each node keeping the box of its points, the edge belongs
// to the node whose two halves part u and w; the edges of a ring in number order part each node at most once, so
// a node holds at most one edge. A query descends only into nodes whose box, widened by the largest reach of the
// edges below, can be within contact of the diagonal: its cost follows what lies near the diagonal, not the
// diagonal's length. The ring's closing edge, from its last point back to its first, is not held.
struct EarClipper::EdgeTree
{
    struct Node
    {
        double minX, minY, maxX, maxY;
        // The largest reach of the edges held here or below (it never shrinks), and of |x| + |y| over the points.
        double reach;
        double size;
        size_t edge;
        size_t edges;
    };
    // Over a few points the box along the axes is as tight.
    static constexpr size_t MinOriented = 16;
    // The oriented box of a node is made when a query first needs it.
    static constexpr double Unoriented = -1.0;
    // A node's box along the line from its first point to its last, centre c, axes u and v = u turned a quarter,
    // half-extents hu and hv: tight where the points run along a wall at any angle. Apart from the nodes, which
    // stay one cache line.
    struct Oriented
    {
        double cx = 0.0, cy = 0.0, ux = 1.0, uy = 0.0, hu = Unoriented, hv = Unoriented;
    };

    EdgeTree(const std::vector<CPoint2D>& ring, const std::vector<SegmentGrid::Box>& boxes)
        : points(ring), leaves(std::bit_ceil(std::max<size_t>(ring.size(), 2))), nodes(leaves),
          orientedBelow(leaves >= MinOriented ? 2 * leaves / MinOriented : 0), oriented(orientedBelow)
    {
        const double inf = std::numeric_limits<double>::infinity();
        const auto leaf = [&](size_t i) {
            if (i >= points.size()) return Node{inf, inf, -inf, -inf, 0.0, 0.0, None, 0};
            const CPoint2D& p = points[i];
            return Node{p.x, p.y, p.x, p.y, 0.0, std::fabs(p.x) + std::fabs(p.y), None, 0};
        };
        for (size_t x = leaves - 1; x >= 1; --x) {
            const Node a = 2 * x < leaves ? nodes[2 * x] : leaf(2 * x - leaves);
            const Node b = 2 * x + 1 < leaves ? nodes[2 * x + 1] : leaf(2 * x + 1 - leaves);
            nodes[x] = {std::min(a.minX, b.minX),
                        std::min(a.minY, b.minY),
                        std::max(a.maxX, b.maxX),
                        std::max(a.maxY, b.maxY),
                        0.0,
                        std::max(a.size, b.size),
                        None,
                        0};
        }
        for (size_t u = 0; u + 1 < points.size(); ++u)
            Add(u, u + 1, boxes[u].reach);
    }

    void Orient(size_t x)
    {
        const size_t levels = static_cast<size_t>(std::countr_zero(leaves));
        const size_t depth = static_cast<size_t>(std::bit_width(x)) - 1;
        const size_t first = (x << (levels - depth)) - leaves;
        const size_t end = std::min(first + (leaves >> depth), points.size());
        if (first + MinOriented <= end)
            OrientBox(oriented[x], points, first, end);
        else
            oriented[x].hu = oriented[x].hv = std::numeric_limits<double>::infinity();
    }

    // The oriented box of the points numbered first up to before end, widened by far more than the rounding of
    // the projections, so that it holds every point.
    static void OrientBox(Oriented& node, const std::vector<CPoint2D>& points, size_t first, size_t end)
    {
        const CPoint2D& p0 = points[first];
        double ux = points[end - 1].x - p0.x;
        double uy = points[end - 1].y - p0.y;
        const double length = std::hypot(ux, uy);
        if (length > 0.0 && std::isfinite(length)) {
            ux /= length;
            uy /= length;
        } else {
            ux = 1.0;
            uy = 0.0;
        }
        double uMin = 0.0, uMax = 0.0, vMin = 0.0, vMax = 0.0;
        for (size_t k = first + 1; k < end; ++k) {
            const double px = points[k].x - p0.x;
            const double py = points[k].y - p0.y;
            const double pu = px * ux + py * uy;
            const double pv = py * ux - px * uy;
            uMin = std::min(uMin, pu);
            uMax = std::max(uMax, pu);
            vMin = std::min(vMin, pv);
            vMax = std::max(vMax, pv);
        }
        const double mu = uMin / 2 + uMax / 2;
        const double mv = vMin / 2 + vMax / 2;
        node.ux = ux;
        node.uy = uy;
        node.cx = p0.x + mu * ux - mv * uy;
        node.cy = p0.y + mu * uy + mv * ux;
        const double slack = 1e-12 * (std::fabs(node.cx) + std::fabs(node.cy) + uMax - uMin + vMax - vMin);
        node.hu = (uMax - uMin) / 2 + slack;
        node.hv = (vMax - vMin) / 2 + slack;
        if (!std::isfinite(node.cx + node.cy + node.hu + node.hv)) {
            node.cx = node.cy = 0.0;
            node.hu = node.hv = std::numeric_limits<double>::infinity();
        }
    }

    // The node whose halves part the numbers u and w.
    size_t Holder(size_t u, size_t w) const
    {
        const size_t a = leaves + u;
        return a >> std::bit_width(a ^ (leaves + w));
    }

    void Add(size_t u, size_t w, double reach)
    {
        size_t x = Holder(u, w);
        nodes[x].edge = u;
        for (; x >= 1; x /= 2) {
            ++nodes[x].edges;
            nodes[x].reach = std::max(nodes[x].reach, reach);
        }
    }

    void Remove(size_t u, size_t w)
    {
        size_t x = Holder(u, w);
        nodes[x].edge = None;
        for (; x >= 1; x /= 2)
            --nodes[x].edges;
    }

    // Whether an edge held is accepted by touches, asked only of edges whose nodes cannot be told apart from the
    // diagonal pm-po with its contact box.
    // When Counted, work counts the nodes looked at, in box comparisons.
    template <bool Counted, class Touches> bool Any(const DiagonalQuery& q, size_t& work, Touches&& touches)
    {
        const SegmentGrid::Box& box = q.box;
        const double dx = q.dx, dy = q.dy;
        Node* const all = nodes.data();
        size_t stack[2 * 64];
        size_t depth = 0;
        stack[depth++] = 1;
        while (depth > 0) {
            const size_t x = stack[--depth];
            if (Counted) work += VisitWork;
            Node& node = all[x];
            if (node.edges == 0) continue;
            // A node over two points holds one edge and has nothing below: the edge's own test is as tight.
            if (2 * x >= leaves) {
                if (node.edge != None && touches(node.edge)) return true;
                continue;
            }
            const double r = node.reach;
            if (node.maxX + r < box.minX || node.minX - r > box.maxX || node.maxY + r < box.minY ||
                node.minY - r > box.maxY)
                continue;
            // Every point of the node's box on one side of the diagonal's line, beyond both reaches: no edge held
            // below can be in contact (as in the test of a single edge, with room for the rounding).
            const double side = q.Side(r, node.size);
            if (q.WhollyBeyond(node.minX, node.minY, node.maxX, node.maxY, side)) continue;
            // The same over the oriented box: its centre's side, give or take its spread across the line.
            if (x < orientedBelow && oriented[x].hu == Unoriented) Orient(x);
            if (x < orientedBelow && oriented[x].hu < std::numeric_limits<double>::infinity()) {
                const Oriented& along = oriented[x];
                const double centre = dx * (along.cy - q.pmY) - dy * (along.cx - q.pmX);
                const double spread = along.hu * std::fabs(dx * along.uy - dy * along.ux) +
                                      along.hv * std::fabs(dx * along.ux + dy * along.uy);
                if (centre - spread > side || centre + spread < -side) continue;
            }
            if (node.edge != None && touches(node.edge)) return true;
            if (2 * x < leaves) {
                stack[depth++] = 2 * x;
                stack[depth++] = 2 * x + 1;
            }
        }
        return false;
    }

    const std::vector<CPoint2D>& points;
    size_t leaves;
    std::vector<Node> nodes;
    // Nodes numbered below this span at least MinOriented numbers and have an oriented box.
    size_t orientedBelow;
    std::vector<Oriented> oriented;
};

// A ring's edges in ring order from the head, copied at the start of a pass (they stay the same for the whole
// pass) as arrays of their contact boxes, with the boxes of blocks of eight consecutive edges and of groups of eight
// consecutive blocks, so that a diagonal's box is compared with the groups', the blocks' of the groups it meets and
// the edges' of the blocks it meets, two at a time into masks, without following the ring; only the edges whose
// boxes meet it are tested further, in ring order. A group or block also lets its edges go untested where its box
// lies wholly beyond the allowance on one side of the diagonal's line, as the edge tree's nodes do.
struct EarClipper::FlatEdges
{
    static constexpr size_t Block = FlatBlock;

    // The boxes of a level; past the last, as far as queries read, boxes that meet nothing finite.
    struct Level
    {
        explicit Level(size_t room) : capacity(room) {}
        // Places the level's arrays from room on; answers the room after them.
        double* Place(double* room)
        {
            minX = room;
            minY = minX + capacity;
            maxX = minY + capacity;
            maxY = maxX + capacity;
            return maxY + capacity;
        }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

        void Set(size_t k, double x0, double y0, double x1, double y1)
        {
            minX[k] = x0;
            minY[k] = y0;
            maxX[k] = x1;
            maxY[k] = y1;
        }

        // The boxes of blocks of the level below, from count of its boxes, filling fill boxes of this level.
        void Gather(const Level& below, size_t count, size_t fill)
        {
            const double inf = std::numeric_limits<double>::infinity();
            for (size_t b = 0; b < fill; ++b) {
                double box[4] = {inf, inf, -inf, -inf};
                for (size_t k = b * Block; k < std::min(count, b * Block + Block); ++k) {
                    box[0] = std::min(box[0], below.minX[k]);
                    box[1] = std::min(box[1], below.minY[k]);
                    box[2] = std::max(box[2], below.maxX[k]);
                    box[3] = std::max(box[3], below.maxY[k]);
                }
                Set(b, box[0], box[1], box[2], box[3]);
            }
        }

        // Bit k set where box first + k meets box, for the boxes first up to before end (an even count, at most
        // 64), and k below count.
        uint64_t Meeting(const SegmentGrid::Box& box, size_t first, size_t end, size_t count) const
        {
            uint64_t bits = 0;
#if defined(__SSE2__)
            const __m128d qMinX = _mm_set1_pd(box.minX), qMinY = _mm_set1_pd(box.minY);
            const __m128d qMaxX = _mm_set1_pd(box.maxX), qMaxY = _mm_set1_pd(box.maxY);
            for (size_t k = first; k < end; k += 2) {
                const __m128d meets = _mm_and_pd(_mm_and_pd(_mm_cmple_pd(_mm_loadu_pd(minX + k), qMaxX),
                                                            _mm_cmple_pd(qMinX, _mm_loadu_pd(maxX + k))),
                                                 _mm_and_pd(_mm_cmple_pd(_mm_loadu_pd(minY + k), qMaxY),
                                                            _mm_cmple_pd(qMinY, _mm_loadu_pd(maxY + k))));
                bits |= static_cast<uint64_t>(_mm_movemask_pd(meets)) << (k - first);
            }
#else
            for (size_t k = first; k < end; ++k)
                bits |= static_cast<uint64_t>(minX[k] <= box.maxX && box.minX <= maxX[k] && minY[k] <= box.maxY &&
                                              box.minY <= maxY[k])
                        << (k - first);
#endif
            // Bits past the last box: the padding, which an infinite query box would meet.
            return count - first < 64 ? bits & ((uint64_t{1} << (count - first)) - 1) : bits;
        }

        // As Meeting, also dropping the boxes wholly beyond the allowance on one side of the diagonal's line, by
        // their centre and spread across it, the edge tree's test, where at least three meet the diagonal's box
        // (fewer are as soon tested below). The boxes hold their edges' contact boxes, which already reach as far
        // as the edges' contact does; the largest |x| + |y| of their points is within that of the box's corners.
        uint64_t Near(const DiagonalQuery& q, size_t first, size_t end, size_t count) const
        {
            const uint64_t bits = Meeting(q.box, first, end, count);
            const uint64_t twoOff = bits & (bits - 1);
            if ((twoOff & (twoOff - 1)) == 0) return bits;
            uint64_t kept = 0;
            for (uint64_t rest = bits; rest != 0;) {
                const size_t k = static_cast<size_t>(std::countr_zero(rest)) & ~size_t{1};
                kept |= Straddling(q, first + k) << k;
                rest &= ~(uint64_t{3} << k);
            }
            return kept & bits;
        }

        // Bits 0 and 1 set where boxes k and k + 1 are not wholly on one side of the line beyond the allowance (a
        // comparison with a NaN keeps a box).
        uint64_t Straddling(const DiagonalQuery& q, size_t k) const
        {
#if defined(__SSE2__)
            const __m128d sign = _mm_set1_pd(-0.0);
            const __m128d x0 = _mm_loadu_pd(minX + k), y0 = _mm_loadu_pd(minY + k);
            const __m128d x1 = _mm_loadu_pd(maxX + k), y1 = _mm_loadu_pd(maxY + k);
            const __m128d size = _mm_add_pd(_mm_max_pd(_mm_andnot_pd(sign, x0), _mm_andnot_pd(sign, x1)),
                                            _mm_max_pd(_mm_andnot_pd(sign, y0), _mm_andnot_pd(sign, y1)));
            const __m128d side = _mm_add_pd(_mm_set1_pd(q.sideBase), _mm_mul_pd(_mm_set1_pd(q.sidePerSize), size));
            const __m128d twoSide = _mm_add_pd(side, side);
            const __m128d middle =
                _mm_sub_pd(_mm_mul_pd(_mm_set1_pd(q.dx), _mm_sub_pd(_mm_add_pd(y0, y1), _mm_set1_pd(q.twoPmY))),
                           _mm_mul_pd(_mm_set1_pd(q.dy), _mm_sub_pd(_mm_add_pd(x0, x1), _mm_set1_pd(q.twoPmX))));
            const __m128d across = _mm_add_pd(_mm_mul_pd(_mm_set1_pd(q.absDx), _mm_sub_pd(y1, y0)),
                                              _mm_mul_pd(_mm_set1_pd(q.absDy), _mm_sub_pd(x1, x0)));
            const __m128d straddles = _mm_and_pd(_mm_cmpngt_pd(_mm_sub_pd(middle, across), twoSide),
                                                 _mm_cmpnlt_pd(_mm_add_pd(middle, across), _mm_xor_pd(twoSide, sign)));
            return static_cast<uint64_t>(_mm_movemask_pd(straddles));
#else
            uint64_t bits = 0;
            for (size_t j = 0; j < 2; ++j) {
                const size_t i = k + j;
                const double size =
                    std::max(std::fabs(minX[i]), std::fabs(maxX[i])) + std::max(std::fabs(minY[i]), std::fabs(maxY[i]));
                bits |= static_cast<uint64_t>(!q.WhollyBeyond(minX[i], minY[i], maxX[i], maxY[i], q.Side(0.0, size)))
                        << j;
            }
            return bits;
#endif
        }

        size_t capacity;
        double* minX = nullptr;
        double* minY = nullptr;
        double* maxX = nullptr;
        double* maxY = nullptr;
    };

    static size_t Blocks(size_t count)
    {
        return (count + Block - 1) / Block;
    }
    static size_t Padded(size_t count)
    {
        return (count + 1) / 2 * 2;
    }

    // Queries compare edges a whole block at a time, blocks a whole group at a time and groups two at a time.
    explicit FlatEdges(size_t length)
        : capacity(length), edges(Blocks(length) * Block), blocks(Blocks(Blocks(length)) * Block),
          groups(Padded(Blocks(Blocks(length))))
    {
    }

    void Load(const Ring& ring, size_t head, size_t size, const std::vector<SegmentGrid::Box>& boxes)
    {
        // The room is taken, not cleared, when the edges are first loaded: many rings are never loaded. A short
        // ring's fits beside the object.
        if (!first) {
            const size_t needed = FlatRoom(capacity);
            if (needed > local.size()) room = std::make_unique_for_overwrite<double[]>(needed);
            first = groups.Place(blocks.Place(edges.Place(room ? room.get() : local.data())));
        }
        count = size;
        const double inf = std::numeric_limits<double>::infinity();
        size_t u = head;
        for (size_t k = 0; k < size; ++k, u = ring.succ[u]) {
            const SegmentGrid::Box& b = boxes[u];
            edges.Set(k, b.minX, b.minY, b.maxX, b.maxY);
            first[k] = static_cast<double>(u);
        }
        for (size_t k = size; k < Blocks(size) * Block; ++k)
            edges.Set(k, inf, inf, -inf, -inf);
        // Levels that queries never compare are left as they are.
        if (Blocks(size) > 2) blocks.Gather(edges, size, Blocks(Blocks(size)) * Block);
        if (Blocks(Blocks(size)) > 2) groups.Gather(blocks, Blocks(size), Padded(Blocks(Blocks(size))));
    }

    // Whether an edge whose box meets box is accepted by touches (given the edge's first point), asked in ring order.
    // When Counted, work counts the box comparisons and the edges tested further.
    template <bool Counted, class Touches> bool Any(const DiagonalQuery& q, size_t& work, Touches&& touches) const
    {
        const SegmentGrid::Box& box = q.box;
        const size_t used = Blocks(count);
        const size_t groupCount = Blocks(used);
        // Two groups, or two blocks, are not worth telling apart: then every block is one group.
        const bool grouped = groupCount > 2;
        for (size_t g = 0; g < groupCount; g += 64) {
            const size_t groupEnd = std::min(groupCount, g + 64);
            uint64_t far = grouped ? groups.Near(q, g, g + Padded(groupEnd - g), groupCount) : 1;
            if (Counted && grouped) work += Padded(groupEnd - g) / 2;
            for (; far != 0; far &= far - 1) {
                const size_t b = (g + static_cast<size_t>(std::countr_zero(far))) * Block;
                const size_t blockEnd = grouped ? std::min(used, b + Block) : used;
                uint64_t near =
                    used <= 2 ? (uint64_t{1} << used) - 1 : blocks.Near(q, b, b + Padded(blockEnd - b), used);
                if (Counted && used > 2) work += Padded(blockEnd - b) / 2;
                for (; near != 0; near &= near - 1) {
                    const size_t e = (b + static_cast<size_t>(std::countr_zero(near))) * Block;
                    if (Counted) work += Block / 2;
                    for (uint64_t bits = edges.Meeting(box, e, e + Block, count); bits != 0; bits &= bits - 1) {
                        if (Counted) work += EdgeWork;
                        if (touches(static_cast<size_t>(first[e + static_cast<size_t>(std::countr_zero(bits))])))
                            return true;
                    }
                }
            }
        }
        return false;
    }

    size_t capacity;
    Level edges;
    Level blocks;
    Level groups;
    // The levels' arrays and, after them, each edge's first point, held as a double: in local for rings up to the
    // length tested directly throughout, else in room.
    std::array<double, FlatRoom(MaxUnindexedRing)> local;
    std::unique_ptr<double[]> room;
    double* first = nullptr;
    size_t count = 0;
};

// The corner at an apex, fixed for its whole fan. Whether a diagonal's direction lies in it is told by cross
// products where it clearly does or clearly does not (a corner clearly under or over a half turn, the direction
// more than 1e-9 radians from either side), and by the directions' angles elsewhere, computed when first needed. A
// direction within 1e-10 of vertical has the angle of the vertical, so the products use it snapped to the vertical.
struct EarClipper::Corner
{
    Corner(const CPoint2D& m, const CPoint2D& first, const CPoint2D& before)
        : apex(m), next(first), prev(before), ax(first.x - m.x), ay(first.y - m.y), bx(before.x - m.x),
          by(before.y - m.y)
    {
        const bool snapped = Snap(ax, ay) && Snap(bx, by);
        a2 = ax * ax + ay * ay;
        b2 = bx * bx + by * by;
        const double ab = ax * by - ay * bx;
        if (snapped && ab * ab > Margin * a2 * b2) turn = ab > 0.0 ? Convex : Reflex;
    }

    // False where the direction has no angle of its own (both parts within 1e-10 of zero).
    static bool Snap(double& x, double y)
    {
        if (std::fabs(x) >= 1e-10) return true;
        x = 0.0;
        return std::fabs(y) > 1e-10;
    }

    bool Holds(const CPoint2D& o)
    {
        double vx = o.x - apex.x;
        const double vy = o.y - apex.y;
        if (turn != Unclear && Snap(vx, vy)) {
            const double av = ax * vy - ay * vx;
            const double vb = vx * by - vy * bx;
            const double v2 = vx * vx + vy * vy;
            const bool clearOfA = av * av > Margin * a2 * v2;
            const bool clearOfB = vb * vb > Margin * v2 * b2;
            // Within the sides' sector under a half turn, or clockwise of the first side or counter-clockwise of
            // the second by more than the margin; a reflex corner holds what its convex complement does not.
            const bool within = av > 0.0 && vb > 0.0 && clearOfA && clearOfB;
            const bool beyond = (av < 0.0 && clearOfA) || (vb < 0.0 && clearOfB);
            const bool withinComplement = av < 0.0 && vb < 0.0 && clearOfA && clearOfB;
            const bool beyondComplement = (av > 0.0 && clearOfA) || (vb > 0.0 && clearOfB);
            if (turn == Convex ? within : beyondComplement) return true;
            if (turn == Convex ? beyond : withinComplement) return false;
        }
        if (!angles) {
            alpha = DirectionAngle(apex, next);
            omega = DirectionAngle(apex, prev);
            angles = true;
        }
        return InSectorInclusive(DirectionAngle(apex, o), alpha, omega);
    }

    // The square of the sine of 1e-9 radians.
    static constexpr double Margin = 1e-18;
    const CPoint2D& apex;
    const CPoint2D& next;
    const CPoint2D& prev;
    double ax, ay, bx, by;
    double a2 = 0.0, b2 = 0.0;
    // Whether the sides turn clearly under or clearly over a half turn, or neither.
    enum Turn
    {
        Unclear,
        Convex,
        Reflex
    } turn = Unclear;
    bool angles = false;
    double alpha = 0.0;
    double omega = 0.0;
};

// The edges of one pass, which stay the same for the whole pass: the outline's edges still in the ring, and the
// diagonals clipping added.
struct EarClipper::Pass
{
    // Per point, its node where the outline passes the point more than once; null elsewhere. Empty when the
    // outline passes no point twice.
    const std::vector<const GeoNode*>& sharedNodes;
    const Ring& ring;
    size_t head;
    size_t length;
    // Null while the ring is short enough to test every edge directly.
    EdgeTree* tree;
    // The ring's edges for that direct test, loaded for the whole pass when tree is null, else on trial.
    FlatEdges* flat;
    // Per point in the ring, the contact box of its edge to the next.
    const std::vector<SegmentGrid::Box>& boxes;
    double coincidence;
    // Whether the edges are tested directly, whether that was tried and the choice made, and what each way has cost
    // the queries it answered.
    bool direct = tree == nullptr;
    bool settled = tree == nullptr || length > MaxFlatRing;
    size_t treeWork = 0, treeQueries = 0, flatWork = 0, flatQueries = 0;

    // Before each query: try the direct test when the index has cost much, and choose after the trial.
    void Choose()
    {
        if (settled) return;
        if (!direct && treeWork > TreeWorkPerPointBeforeTrial * length) {
            flat->Load(ring, head, length, boxes);
            direct = true;
        } else if (direct &&
                   (flatQueries >= TrialQueries || 3 * flatWork * treeQueries > 4 * treeWork * TrialQueries)) {
            // Also as soon as the trial has cost more than the index would have for all its queries.
            settled = true;
            // The direct test's cost a query is the less certain, as a fan's first diagonals are its shortest.
            direct = 4 * flatWork * treeQueries < 3 * treeWork * flatQueries;
        }
    }

    const GeoNode* SharedNode(size_t i) const { return sharedNodes.empty() ? nullptr : sharedNodes[i]; }
};

EarClipper::EarClipper(const CPolyLine2D& polyline) : m_polyline(polyline), m_points(polyline.GetPoints()) {}

bool EarClipper::Clip(std::vector<size_t>& corners) const
{
    corners.clear();
    const size_t n = m_points.size();
    if (!std::all_of(m_points.begin(), m_points.end(), [](const CPoint2D& p) { return IsFinite(p); })) return false;
    if (n == 3) {
        if (SignedArea(m_points[0], m_points[1], m_points[2]) < -Epsilon) return false;
        corners = {0, 1, 2};
        return true;
    }
    if (n < 3) return true;
    corners.reserve(3 * (n - 2));

    Ring ring(n);
    // The graph tells the doubled segments at points the outline passes more than once; it merges exactly equal
    // coordinates only, so an outline without such a repeat needs none.
    std::vector<const GeoNode*> sharedNodes;
    GeoGraph graph;
    {
        // An open-addressed table of point numbers by coordinates, a power of two of slots in the ring's last
        // three arrays, at most two thirds full.
        size_t* const slots = ring.blockNext;
        const size_t slotCount = std::bit_floor(3 * n);
        const int shift = 64 - std::countr_zero(slotCount);
        std::fill(slots, slots + slotCount, None);
        bool repeats = false;
        for (size_t i = 0; i < n && !repeats; ++i) {
            // Adding zero makes -0 and 0 one key, as the graph's order has them.
            const double x = m_points[i].x + 0.0;
            const double y = m_points[i].y + 0.0;
            const uint64_t key = std::bit_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ std::bit_cast<uint64_t>(y);
            size_t slot = static_cast<size_t>((key * 0xD6E8FEB86659FD93ull) >> shift);
            for (; slots[slot] != None; slot = slot + 1 == slotCount ? 0 : slot + 1)
                if (m_points[slots[slot]].x == x && m_points[slots[slot]].y == y) {
                    repeats = true;
                    break;
                }
            slots[slot] = i;
        }
        if (repeats) {
            graph.AddPolyline(m_polyline);
            sharedNodes.assign(n, nullptr);
            for (size_t i = 0; i < n; ++i)
                if (const GeoNode* node = graph.FindNode(m_points[i]); node && node->GetEdgeCount() > 2)
                    sharedNodes[i] = node;
        }
    }

    const double coincidence = GetCoincidenceTolerance();
    std::vector<SegmentGrid::Box> boxes(n);
    for (size_t u = 0; u < n; ++u)
        boxes[u] = ContactBox(m_points[u], m_points[ring.succ[u]], coincidence);
    std::optional<EdgeTree> tree;
    if (n > MaxUnindexedRing) tree.emplace(m_points, boxes);
    FlatEdges flat(std::min(n, MaxFlatRing));

    size_t head = 0;
    size_t l = n;
    while (l >= 3) {
        const bool direct = l <= MaxUnindexedRing;
        if (direct) flat.Load(ring, head, l, boxes);
        Pass pass{sharedNodes, ring, head, l, direct ? nullptr : &*tree, &flat, boxes, coincidence};
        const size_t tail = ring.pred[head];

        size_t clippedCount = 0;
        // The first dirty apex at or after m in the ring, or None when the pass ends before one.
        const auto nextDirty = [&](size_t m) { return ring.FirstDirty(m, tail); };
        for (size_t m = nextDirty(head); m != None;) {
            const size_t first = ring.succ[m];
            size_t next = first;
            const size_t prev = ring.pred[m];
            Corner corner(m_points[m], m_points[next], m_points[prev]);
            size_t clipped = 0;
            for (size_t o = ring.succ[next]; o != m; o = ring.succ[o]) {
                size_t blocker = None;
                if (!IsValidDiagonal(pass, corner, m, next, o, blocker)) {
                    if (clipped == 0) {
                        ring.ClearDirty(m);
                        ring.Unblock(m);
                        if (blocker != None) ring.Block(m, blocker);
                    }
                    break;
                }
                if (SignedArea(m_points[m], m_points[next], m_points[o]) < -Epsilon) return false;
                ring.clipped[clippedCount++] = next;
                corners.insert(corners.end(), {m, next, o});
                next = o;
                ++clipped;
                if (o == head) break;
            }
            if (clipped == 0) {
                m = first == tail ? None : nextDirty(first);
            } else {
                m = next == tail || next == head ? None : nextDirty(next);
            }
        }
        if (clippedCount == 0) return false;
        // The tree follows the ring while a later pass can use it.
        const bool indexed = l - clippedCount > MaxUnindexedRing;
        for (size_t k = 0; k < clippedCount; ++k) {
            const size_t v = ring.clipped[k];
            const size_t p = ring.pred[v];
            const size_t s = ring.succ[v];
            const bool wasHead = v == head;
            const bool wasTail = s == head;
            ring.Remove(v);
            if (wasHead) head = s;
            boxes[p] = ContactBox(m_points[p], m_points[s], coincidence);
            if (!indexed) continue;
            // The closing edge, from the last point to the first, is not in the tree.
            if (!wasHead) tree->Remove(p, v);
            if (!wasTail) tree->Remove(v, s);
            if (!wasHead && !wasTail) tree->Add(p, s, boxes[p].reach);
        }
        l -= clippedCount;
    }
    return true;
}

bool EarClipper::IsValidDiagonal(Pass& pass, Corner& corner, size_t m, size_t next, size_t o, size_t& blocker) const
{
    const CPoint2D& pm = m_points[m];
    const CPoint2D& po = m_points[o];
    const CPoint2D& pn = m_points[next];
    if (!corner.Holds(po)) return false;

    const double dx = po.x - pm.x;
    const double dy = po.y - pm.y;
    // Only the filters' reaches use the length, and they allow far more than its rounding; hypot where the squares
    // could lose range.
    const double square = dx * dx + dy * dy;
    const double length = square > 1e-300 && square < 1e300 ? std::sqrt(square) : std::hypot(dx, dy);
    const double scale = std::fabs(pm.x) + std::fabs(pm.y) + std::fabs(po.x) + std::fabs(po.y);
    const Ring& ring = pass.ring;
    const SegmentGrid::Box box = ContactBox(pm, po, pass.coincidence);
    const auto crosses = [&](size_t u, size_t w) {
        // An edge at the diagonal's own points is left out, as any point coincides with itself.
        if ((u == m || u == o || w == m || w == o) && pass.coincidence > 0.0) return false;
        const CPoint2D& a = m_points[u];
        const CPoint2D& b = m_points[w];
        // An edge whose every point lies beyond both reaches from the diagonal's line is not in contact, as the
        // boxes are not when they miss; the last term absorbs the rounding of the cross products.
        const double side = (box.reach + pass.boxes[u].reach) * length +
                            1e-9 * length * (scale + std::fabs(a.x) + std::fabs(a.y) + std::fabs(b.x) + std::fabs(b.y));
        const double sideA = dx * (a.y - pm.y) - dy * (a.x - pm.x);
        const double sideB = dx * (b.y - pm.y) - dy * (b.x - pm.x);
        if ((sideA > side && sideB > side) || (sideA < -side && sideB < -side)) return false;
        if (PointsCoincide(a, pm) || PointsCoincide(a, po) || PointsCoincide(b, pm) || PointsCoincide(b, po))
            return false;
        if (ClassifySegments(a, b, pm, po, Epsilon) == SegmentContact::None) return false;
        blocker = u;
        return true;
    };
    pass.Choose();
    const DiagonalQuery query(pm, po, length, box, scale);
    if (!pass.direct) {
        ++pass.treeQueries;
        const size_t tail = ring.pred[pass.head];
        if (pass.boxes[tail].Meets(box) && crosses(tail, pass.head)) return false;
        const auto touches = [&](size_t u) { return pass.boxes[u].Meets(box) && crosses(u, ring.succ[u]); };
        if (pass.settled ? pass.tree->Any<false>(query, pass.treeWork, touches)
                         : pass.tree->Any<true>(query, pass.treeWork, touches))
            return false;
    } else {
        ++pass.flatQueries;
        const auto touches = [&](size_t u) { return crosses(u, ring.succ[u]); };
        if (pass.settled ? pass.flat->Any<false>(query, pass.flatWork, touches)
                         : pass.flat->Any<true>(query, pass.flatWork, touches))
            return false;
    }

    return BridgeStaysOutside(pass.SharedNode(m), m, pn, po) && BridgeStaysOutside(pass.SharedNode(o), o, pm, pn) &&
           BridgeStaysOutside(pass.SharedNode(next), next, po, pm);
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
