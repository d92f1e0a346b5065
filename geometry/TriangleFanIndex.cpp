#include "geometry/TriangleFanIndex.h"

#include "geometry/GridIndex.h"
#include "geometry/PointArithmetic.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace Geo::detail {

namespace {

// The on-segment test's allowance along an edge.
constexpr double OrderEpsilon = 1e-10;
// Cross products over differences of at most e err by far less than Rounding * (1 + 2e)^2.
constexpr double Rounding = 1e-12;

double CrossError(double extent)
{
    return Rounding * (1 + 2 * extent) * (1 + 2 * extent);
}

// The two corners other than the shared one, in the triangle's order after it; false when it is not a corner.
bool FarCorners(const TriangleCorners& t, const CPoint2D& corner, CPoint2D& p, CPoint2D& q)
{
    const std::array<const CPoint2D*, 3> c = {&t.a, &t.b, &t.c};
    for (size_t k = 0; k < 3; ++k)
        if (*c[k] == corner) {
            p = *c[(k + 1) % 3];
            q = *c[(k + 2) % 3];
            return true;
        }
    return false;
}

double AxisDistance(const CPoint2D& p, const CPoint2D& q)
{
    return std::max(std::fabs(p.x - q.x), std::fabs(p.y - q.y));
}

CPoint2D Unit(const CPoint2D& v)
{
    const double length = std::hypot(v.x, v.y);
    return length > 0.0 ? CPoint2D(v.x / length, v.y / length) : CPoint2D(0.0, 0.0);
}

// Increasing with the angle from the reference direction, over a whole turn starting half a turn away from it.
double AngleKey(const CPoint2D& v, const CPoint2D& reference)
{
    const double along = v.x * reference.x + v.y * reference.y;
    const double across = reference.x * v.y - reference.y * v.x;
    const double size = std::fabs(along) + std::fabs(across);
    if (!(size > 0.0)) return 0.0;
    const double turn = across / size;
    if (along >= 0.0) return turn;
    return across >= 0.0 ? 2 - turn : -2 - turn;
}

// The largest float at most d, and the smallest at least d; a bound that is not a number bounds nothing.
float FloatBelow(double d)
{
    constexpr double Largest = std::numeric_limits<float>::max();
    if (!(d > -Largest)) return -std::numeric_limits<float>::infinity();
    if (d >= Largest) return std::numeric_limits<float>::max();
    const float f = static_cast<float>(d);
    return static_cast<double>(f) > d ? std::nextafter(f, -std::numeric_limits<float>::infinity()) : f;
}

float FloatAbove(double d)
{
    return -FloatBelow(-d);
}

// The upper half of the smallest float at least f, of those whose lower half is 0: up in size for f from 0 on, a
// cut towards 0 below it.
uint16_t UpperHalfAbove(float f)
{
    const uint32_t bits = std::bit_cast<uint32_t>(f);
    return static_cast<uint16_t>((std::signbit(f) ? bits : bits + 0xFFFFu) >> 16);
}

// Which of count parts an offset into a cell falls in, at parts of 1 / inverse; never less for a larger offset.
size_t PartOf(double offset, double inverse, size_t count)
{
    return ClampedCellIndex(offset * inverse, count);
}

} // namespace

CornerFan::CornerFan(const TriangleCorners* corners, size_t count, const CPoint2D& corner) : m_corner(corner)
{
    const size_t limit = std::min<size_t>(count, UINT32_MAX - 1);
    m_positions.assign(limit, Outside);
    std::vector<Wedge> wedges;
    CPoint2D mean(0.0, 0.0);
    for (size_t i = 0; i < limit; ++i) {
        CPoint2D p, q;
        if (!FarCorners(corners[i], corner, p, q)) continue;
        const double area2 = Cross(corner, p, q);
        if (area2 < 0.0) std::swap(p, q);
        const CPoint2D from(p.x - corner.x, p.y - corner.y);
        const CPoint2D to(q.x - corner.x, q.y - corner.y);
        // Small triangles can also hold points outside their edges' sides; the rest must be told apart from
        // their neighbours by their sides, with room for rounding.
        const double extent = std::max(AxisDistance(p, corner), AxisDistance(q, corner));
        if (!(std::fabs(area2) > 4 * MaxTolerance + 16 * CrossError(extent)) || !std::isfinite(extent)) continue;
        wedges.push_back({p, q, std::hypot(from.x, from.y) * (1 + 1e-12), std::hypot(to.x, to.y) * (1 + 1e-12), 0.0,
                          0.0, static_cast<uint32_t>(i)});
        const CPoint2D u = Unit(from);
        const CPoint2D w = Unit(to);
        mean = {mean.x + u.x + w.x, mean.y + u.y + w.y};
    }
    const CPoint2D unitMean = Unit(mean);
    const CPoint2D reference = unitMean == CPoint2D(0.0, 0.0) ? CPoint2D(1.0, 0.0) : unitMean;
    auto key = [&](const Wedge& w) { return AngleKey({w.from.x - corner.x, w.from.y - corner.y}, reference); };
    std::vector<std::pair<double, size_t>> order;
    order.reserve(wedges.size());
    for (size_t k = 0; k < wedges.size(); ++k)
        order.emplace_back(key(wedges[k]), k);
    std::sort(order.begin(), order.end());

    // Each wedge starts where the last one kept ends, or clearly after it; the others overlap it.
    std::vector<Wedge> kept;
    for (const auto& [unused, k] : order) {
        const Wedge& w = wedges[k];
        if (!kept.empty()) {
            const Wedge& last = kept.back();
            const double extent = std::max(AxisDistance(last.to, corner), AxisDistance(w.from, corner));
            if (w.from != last.to && !(Cross(corner, last.to, w.from) > 4 * CrossError(extent))) continue;
        }
        kept.push_back(w);
    }
    // The longest run within a quarter turn.
    auto within = [&](size_t first, size_t last) {
        const CPoint2D u(kept[first].from.x - corner.x, kept[first].from.y - corner.y);
        const CPoint2D v(kept[last].to.x - corner.x, kept[last].to.y - corner.y);
        return Cross(corner, kept[first].from, kept[last].to) > 0.0 &&
               u.x * v.x + u.y * v.y > 1e-9 * kept[first].fromLength * kept[last].toLength;
    };
    size_t bestFirst = 0;
    size_t bestEnd = 0;
    for (size_t first = 0, end = 0; first < kept.size(); ++first) {
        end = std::max(end, first);
        while (end < kept.size() && within(first, end))
            ++end;
        if (end - first > bestEnd - bestFirst) {
            bestFirst = first;
            bestEnd = end;
        }
    }
    m_wedges.assign(kept.begin() + static_cast<std::ptrdiff_t>(bestFirst),
                    kept.begin() + static_cast<std::ptrdiff_t>(bestEnd));
    if (m_wedges.empty()) return;
    // Lengths carry a margin up for the bounds of cross products; these a margin down for the bounds of distances.
    double shortest = std::numeric_limits<double>::infinity();
    for (size_t k = 0; k < m_wedges.size(); ++k) {
        Wedge& w = m_wedges[k];
        m_positions[w.triangle] = static_cast<uint32_t>(k);
        shortest = std::min({shortest, w.fromLength * (1 - 1e-11), w.toLength * (1 - 1e-11)});
        w.shortestBefore = shortest;
        m_extent = std::max({m_extent, AxisDistance(w.from, corner), AxisDistance(w.to, corner)});
    }
    shortest = std::numeric_limits<double>::infinity();
    for (size_t k = m_wedges.size(); k-- > 0;) {
        Wedge& w = m_wedges[k];
        shortest = std::min({shortest, w.fromLength * (1 - 1e-11), w.toLength * (1 - 1e-11)});
        w.shortestOnward = shortest;
    }
    const CPoint2D u = Unit({m_wedges.front().from.x - corner.x, m_wedges.front().from.y - corner.y});
    const CPoint2D w = Unit({m_wedges.back().to.x - corner.x, m_wedges.back().to.y - corner.y});
    m_axis = {u.x + w.x, u.y + w.y};
    const size_t n = m_wedges.size();
    auto farEnds = [&](size_t first, size_t end) {
        TriangleCorners::Box box{m_wedges[first].from.x, m_wedges[first].from.x, m_wedges[first].from.y,
                                 m_wedges[first].from.y};
        for (size_t k = first; k < end; ++k)
            for (const CPoint2D& q : {m_wedges[k].from, m_wedges[k].to})
                box = {std::min(box.left, q.x), std::max(box.right, q.x), std::min(box.bottom, q.y),
                       std::max(box.top, q.y)};
        return box;
    };
    m_fromEdges.reserve(n);
    for (const Wedge& wedge : m_wedges)
        m_fromEdges.push_back({static_cast<float>(wedge.from.x - corner.x), static_cast<float>(wedge.from.y - corner.y)});
    const size_t blocks = n / Block;
    m_runsBefore.resize(blocks + 1);
    m_runsFrom.resize(blocks + 1);
    for (size_t i = 1; i <= blocks; ++i) {
        const size_t run = (i & (~i + 1)) * Block;
        m_runsBefore[i] = farEnds(i * Block - run, i * Block);
        m_runsFrom[i] = farEnds(n - i * Block, n - i * Block + run);
    }
}

// The cross product of an edge out of the corner with p is affine in the edge's far end, so over a box of far ends
// its least and greatest values lie at corners of the box, picked by the signs of p's offsets from the corner. The
// corners' coordinates are those of far ends, so their cross products round no worse than the edges' own.
bool CornerFan::ClearBefore(size_t end, const CPoint2D& p, double bound) const
{
    const bool right = p.y < m_corner.y;
    const bool bottom = p.x < m_corner.x;
    for (size_t i = end / Block; i > 0; i &= i - 1) {
        const TriangleCorners::Box& b = m_runsBefore[i];
        if (!(Cross(m_corner, {right ? b.right : b.left, bottom ? b.bottom : b.top}, p) > bound)) return false;
    }
    return true;
}

bool CornerFan::ClearFrom(size_t first, const CPoint2D& p, double bound) const
{
    const bool right = !(p.y < m_corner.y);
    const bool bottom = !(p.x < m_corner.x);
    for (size_t i = (m_wedges.size() - first) / Block; i > 0; i &= i - 1) {
        const TriangleCorners::Box& b = m_runsFrom[i];
        if (!(Cross(m_corner, {right ? b.right : b.left, bottom ? b.bottom : b.top}, p) < -bound)) return false;
    }
    return true;
}

// Every edge lies within an eighth of a turn of the axis, and the point within a quarter turn of it, far enough
// from the corner: then, seen from the point, the edges turn one way up to a quarter turn and stay at least the
// point's distance from the corner over the square root of two from it beyond that. A wedge whose edge lies
// farther from the point than the tolerance over the shortest edge on that side, and so every wedge beyond it,
// has edge cross products beyond the tolerance; the disk about the corner is out of reach too.
size_t CornerFan::Place(const CPoint2D& point, size_t low, size_t high) const
{
    const Wedge* wedges = m_wedges.data();
    const CPoint2D corner = m_corner;
    const CPoint2D p = point;
    while (low < high) {
        const size_t middle = (low + high) / 2;
        if (Cross(corner, wedges[middle].from, p) < 0.0)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

size_t CornerFan::PlaceNearly(const CPoint2D& point, size_t low, size_t high) const
{
    const Edge* edges = m_fromEdges.data();
    const double x = point.x - m_corner.x;
    const double y = point.y - m_corner.y;
    while (low < high) {
        const size_t middle = (low + high) / 2;
        if (static_cast<double>(edges[middle].x) * y - static_cast<double>(edges[middle].y) * x < 0.0)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

bool CornerFan::Find(const CPoint2D& p, double tolerance, double rounding, uint32_t* found, size_t max, size_t& count,
                     size_t low, size_t high) const
{
    // A walk longer than this costs more than it saves.
    constexpr size_t MaxWalk = 256;
    count = 0;
    const size_t n = m_wedges.size();
    if (n == 0) return false;
    const double t = std::max(tolerance, 0.0);
    const double allowed = t + 3 * rounding;
    if (!InFront(p, 4 * allowed / m_wedges.front().shortestOnward + 1.01 * t)) return false;
    // A wedge is kept unless the point lies beyond one of its edges' sides and off both edges.
    const double margin = t + 2 * rounding;
    auto keep = [&](size_t k, double from, double to) {
        if (!((from >= -margin && to <= margin) || std::fabs(from) <= margin || std::fabs(to) <= margin)) return true;
        if (count == max) return false;
        found[count++] = static_cast<uint32_t>(k);
        return true;
    };
    const Wedge* wedges = m_wedges.data();
    // A wedge whose edges out of the corner both have cross products with p beyond the tolerance and the rounding,
    // on one side, holds p neither inside them nor on them; its far edge and far corners are the strips' part. A
    // run of wedges whose far ends' box does that at its nearest corner is clear as a whole. The runs are whole
    // blocks, so a walk that finds the rest clear goes on to the next block's border and stops there. Tried at
    // the first wedge beyond p and after twice as many each time, so that a fan whose runs are not clear costs
    // little more.
    const double clear = allowed + rounding;
    size_t wait = 1;
    size_t next = 1;
    auto due = [&] {
        if (--wait > 0) return false;
        next *= 2;
        wait = next;
        return true;
    };
    // About the first wedge whose clockwise edge lies counter-clockwise of the point. The walks either way stop
    // only where no wedge beyond can hold the point, so which of those they pass may depend on it, never whether a
    // wedge that holds it is found.
    low = PlaceNearly(p, std::min(low, n), std::min(high, n));
    size_t stop = n;
    for (size_t k = low; k < stop; ++k) {
        const double from = Cross(m_corner, wedges[k].from, p);
        if (from < -(allowed / wedges[k].shortestOnward * wedges[k].fromLength + rounding)) break;
        if (from < -clear && stop == n && due()) {
            const size_t border = n - (n - k) / Block * Block;
            if (ClearFrom(border, p, clear)) stop = border;
        }
        if (k - low == MaxWalk || !keep(k, from, Cross(m_corner, wedges[k].to, p))) return false;
    }
    wait = 1;
    next = 1;
    stop = 0;
    for (size_t k = low; k-- > stop;) {
        const double to = Cross(m_corner, wedges[k].to, p);
        if (to > allowed / wedges[k].shortestBefore * wedges[k].toLength + rounding) break;
        if (to > clear && stop == 0 && due()) {
            const size_t border = (k + 1) / Block * Block;
            if (ClearBefore(border, p, clear)) stop = border;
        }
        if (low - k > MaxWalk || !keep(k, Cross(m_corner, wedges[k].from, p), to)) return false;
    }
    return true;
}

CPoint2D TriangleFanIndex::SharedCorner(const TriangleCorners* corners, const uint32_t* first, const uint32_t* last,
                                        size_t& shared)
{
    // Any corner of more than a fifth of the corner places keeps one of four counters.
    constexpr size_t Counters = 4;
    std::array<CPoint2D, Counters> held{};
    std::array<size_t, Counters> counts{};
    auto offer = [&](const CPoint2D& c) {
        for (size_t k = 0; k < Counters; ++k)
            if (counts[k] > 0 && held[k] == c) {
                ++counts[k];
                return;
            }
        for (size_t k = 0; k < Counters; ++k)
            if (counts[k] == 0) {
                held[k] = c;
                counts[k] = 1;
                return;
            }
        for (size_t& c : counts)
            --c;
    };
    for (const uint32_t* it = first; it != last; ++it) {
        offer(corners[*it].a);
        offer(corners[*it].b);
        offer(corners[*it].c);
    }
    std::array<size_t, Counters> exact{};
    for (const uint32_t* it = first; it != last; ++it)
        for (size_t k = 0; k < Counters; ++k)
            if (counts[k] > 0 && (corners[*it].a == held[k] || corners[*it].b == held[k] || corners[*it].c == held[k]))
                ++exact[k];
    const size_t best = static_cast<size_t>(std::max_element(exact.begin(), exact.end()) - exact.begin());
    shared = exact[best];
    return held[best];
}

// The exact test computes box.left - (grow + perTolerance * t) in three roundings, each off by at most half an
// ulp, 1.1e-16 relative; this computes left - perTolerance' * t in two. Taking perTolerance' a factor Grown above
// perTolerance, and left below box.left - grow * Grown by 1e-14 of the sizes involved, leaves this bound below the
// exact one by far more than the errors of both, for every tolerance from 0 to MaxTolerance; likewise on the
// other sides. Rounding the bounds out to floats widens them further. Not-a-number bounds miss nothing.
TriangleFanIndex::Coarse TriangleFanIndex::CoarseOf(const Strip& strip)
{
    auto slop = [](double bound, double grow) { return 1e-14 * (std::fabs(bound) + grow) + 1e-300; };
    const double x = strip.growX * Grown;
    const double y = strip.growY * Grown;
    return {FloatBelow(strip.box.left - x - slop(strip.box.left, x)),
            FloatAbove(strip.box.right + x + slop(strip.box.right, x)),
            FloatBelow(strip.box.bottom - y - slop(strip.box.bottom, y)),
            FloatAbove(strip.box.top + y + slop(strip.box.top, y)),
            FloatAbove(strip.perToleranceX * Grown),
            FloatAbove(strip.perToleranceY * Grown),
            strip.triangle};
}

TriangleFanIndex::Strip TriangleFanIndex::StripOf(const TriangleCorners& t, const CPoint2D& corner, uint32_t triangle,
                                                  double rounding)
{
    CPoint2D p, q;
    FarCorners(t, corner, p, q);
    Strip strip{{std::min(p.x, q.x), std::max(p.x, q.x), std::min(p.y, q.y), std::max(p.y, q.y)},
                0.0,
                Grown,
                0.0,
                Grown,
                triangle};
    // The on-segment test runs along x unless the edge is upright; across, a cross product within the tolerance
    // allows the tolerance over the edge's run along that axis. Disks of the tolerance about both ends fit too.
    const bool alongY = std::fabs(p.x - q.x) <= OrderEpsilon;
    const double runAlong = alongY ? std::fabs(q.y - p.y) : std::fabs(q.x - p.x);
    const double runAcross = alongY ? std::fabs(q.x - p.x) : std::fabs(q.y - p.y);
    constexpr double Along = 2 * OrderEpsilon;
    double across = std::numeric_limits<double>::infinity();
    double perTolerance = 0.0;
    if (runAlong > 0.0) {
        across = (rounding + Along * runAcross) / runAlong * Grown + Along;
        perTolerance = std::max(1.0, 1.0 / runAlong) * Grown;
    }
    if (!std::isfinite(across) || !std::isfinite(perTolerance)) {
        across = std::numeric_limits<double>::infinity();
        perTolerance = 0.0;
    }
    (alongY ? strip.growY : strip.growX) = Along;
    (alongY ? strip.growX : strip.growY) = across;
    (alongY ? strip.perToleranceX : strip.perToleranceY) = perTolerance;
    return strip;
}

void TriangleFanIndex::AddMembers(const std::vector<uint32_t>& positions, const TriangleCorners* corners,
                                  std::vector<Strip>& boxed)
{
    const CPoint2D& corner = m_fan->GetCorner();
    const std::vector<CornerFan::Wedge>& wedges = m_fan->GetWedges();
    const TriangleCorners::Box& cell = m_cell;
    const auto [low, high] = std::minmax_element(positions.begin(), positions.end());
    m_first = *low;
    m_lowest = UINT32_MAX;
    for (const uint32_t at : positions)
        m_lowest = std::min(m_lowest, wedges[at].triangle);
    double shortest = std::numeric_limits<double>::infinity();
    m_reachBox = {corner.x, corner.x, corner.y, corner.y};
    for (const uint32_t at : positions) {
        const CornerFan::Wedge& w = wedges[at];
        TriangleCorners::Box& box = m_reachBox;
        box = {std::min({box.left, w.from.x, w.to.x}), std::max({box.right, w.from.x, w.to.x}),
               std::min({box.bottom, w.from.y, w.to.y}), std::max({box.top, w.from.y, w.to.y})};
        shortest = std::min({shortest, w.fromLength, w.toLength, std::hypot(w.to.x - w.from.x, w.to.y - w.from.y)});
    }
    // Near an edge line the point test holds only in the triangle's box or within the tolerance of a corner; away
    // from every edge line only inside, but for rounding: beyond an edge by the rounding over its length, within
    // half as much again of the triangle away from the corner where its widened sides meet behind it.
    m_reachGrow = 3 * m_rounding / (shortest * (1 - 1e-9)) * Grown + 1e-300;
    m_hasMembers = true;
    m_last = *high;
    m_membersDescend = wedges[m_first].triangle > wedges[m_last].triangle;
    m_members.assign((m_last - m_first) / 64 + 1, 0);
    for (const uint32_t at : positions)
        m_members[(at - m_first) / 64] |= uint64_t{1} << ((at - m_first) % 64);
    size_t held = 0;
    for (const uint64_t bits : m_members)
        held += static_cast<size_t>(std::popcount(bits));
    if (held == size_t{m_last - m_first} + 1) m_members.clear();
    for (const uint32_t at : positions) {
        const uint32_t triangle = wedges[at].triangle;
        const Strip strip = StripOf(corners[triangle], corner, triangle, m_rounding);
        const double x = strip.WidenX(MaxTolerance);
        const double y = strip.WidenY(MaxTolerance);
        if (strip.box.right + x < cell.left || strip.box.left - x > cell.right || strip.box.top + y < cell.bottom ||
            strip.box.bottom - y > cell.top)
            continue;
        boxed.push_back(strip);
    }
}

TriangleFanIndex::TriangleFanIndex(std::shared_ptr<const CornerFan> fan, const TriangleCorners* corners,
                                   const TriangleCorners::Box* reach, const uint32_t* first, const uint32_t* last,
                                   const TriangleCorners::Box& cell)
    : m_cell(cell), m_fan(std::move(fan))
{
    const CPoint2D& corner = m_fan->GetCorner();
    const double extent =
        std::max({m_fan->GetExtent(), std::fabs(cell.left - corner.x), std::fabs(cell.right - corner.x),
                  std::fabs(cell.bottom - corner.y), std::fabs(cell.top - corner.y)});
    m_rounding = CrossError(extent);
    const std::vector<CornerFan::Wedge>& wedges = m_fan->GetWedges();
    std::vector<uint32_t> positions;
    std::vector<Strip> boxed;
    for (const uint32_t* it = first; it != last; ++it) {
        const uint32_t at = m_fan->PositionOf(*it);
        // Beside the other paths of the point test, the area must rule out a point on the inner side of none of
        // the edges, with the rounding of points anywhere in the cell.
        if (at != CornerFan::Outside &&
            Cross(corner, wedges[at].from, wedges[at].to) > 4 * MaxTolerance + 16 * m_rounding)
            positions.push_back(at);
        else
            boxed.push_back({reach[*it], 0.0, 1.0, 0.0, 1.0, *it});
    }
    m_otherCount = boxed.size();
    if (!positions.empty()) AddMembers(positions, corners, boxed);
    // Unless the corner lies in or beside a part of the cell, that part's points lie at angles from it between
    // those of the part's corners, so their places do too, but for rounding near an edge or a part's border: a few
    // wedges to spare hold those. The parts are the slices across the axis that leaves them fewer wedges.
    struct Span
    {
        size_t low, high;
    };
    auto places = [&](bool swap, std::array<Span, Slices>& at) {
        constexpr size_t Spare = 4;
        const double u0 = swap ? cell.bottom : cell.left;
        const double width = ((swap ? cell.top : cell.right) - u0) / Slices;
        size_t spread = 0;
        for (size_t s = 0; s < Slices; ++s) {
            const double from = u0 + static_cast<double>(s) * width - 1e-6 * width;
            const double to = u0 + static_cast<double>(s + 1) * width + 1e-6 * width;
            const TriangleCorners::Box part = swap ? TriangleCorners::Box{cell.left, cell.right, from, to}
                                                   : TriangleCorners::Box{from, to, cell.bottom, cell.top};
            const double apart = 1e-3 * std::max(part.right - part.left, part.top - part.bottom);
            at[s] = {0, wedges.size()};
            if (corner.x >= part.left - apart && corner.x <= part.right + apart && corner.y >= part.bottom - apart &&
                corner.y <= part.top + apart) {
                spread += wedges.size();
                continue;
            }
            size_t low = wedges.size();
            size_t high = 0;
            for (const CPoint2D& q : {CPoint2D(part.left, part.bottom), CPoint2D(part.right, part.bottom),
                                      CPoint2D(part.left, part.top), CPoint2D(part.right, part.top)}) {
                const size_t place = m_fan->Place(q, 0, wedges.size());
                low = std::min(low, place);
                high = std::max(high, place);
            }
            at[s] = {low - std::min(low, Spare), std::min(high + Spare, wedges.size())};
            spread += at[s].high - at[s].low;
        }
        return spread;
    };
    std::array<Span, Slices> acrossX;
    std::array<Span, Slices> acrossY;
    const size_t spreadX = places(false, acrossX);
    m_placeSwap = places(true, acrossY) < spreadX;
    const std::array<Span, Slices>& spans = m_placeSwap ? acrossY : acrossX;
    // Kept as 16-bit offsets from the lowest; a slice out of their reach, or with every wedge, searches them all.
    size_t base = wedges.size();
    for (const Span& s : spans)
        if (s.low > 0 || s.high < wedges.size()) base = std::min(base, s.low);
    m_placeBase = static_cast<uint32_t>(std::min(base, wedges.size()));
    for (size_t s = 0; s < Slices; ++s) {
        const Span& span = spans[s];
        const bool whole = span.low == 0 && span.high == wedges.size();
        if (whole || span.low - m_placeBase > UINT16_MAX || span.high - span.low > UINT16_MAX || span.high == span.low)
            m_places[s] = {0, 0};
        else
            m_places[s] = {static_cast<uint16_t>(span.low - m_placeBase), static_cast<uint16_t>(span.high - span.low)};
    }
    // A strip whose box covers the cell but for a thin band along its border holds nearly every point of it at
    // every tolerance from 0 on, as the widening is never negative: its triangle is a candidate without a test,
    // one more that cannot hold a point in the band beyond the box.
    const double bandX = 1e-6 * (cell.right - cell.left);
    const double bandY = 1e-6 * (cell.top - cell.bottom);
    const auto covers = [&](const Strip& b) {
        return b.box.left <= cell.left + bandX && b.box.right >= cell.right - bandX &&
               b.box.bottom <= cell.bottom + bandY && b.box.top >= cell.top - bandY && b.growX >= 0.0 &&
               b.growY >= 0.0 && b.perToleranceX >= 0.0 && b.perToleranceY >= 0.0;
    };
    for (auto it = boxed.begin(); it != boxed.end() && m_coveringCount < MaxCovering;)
        if (covers(*it)) {
            m_covering[m_coveringCount++] = it->triangle;
            it = boxed.erase(it);
        } else {
            ++it;
        }
    std::sort(m_covering, m_covering + m_coveringCount);
    // Listed by triangle, so that a slice's candidates come out ascending, as a query hands them on.
    std::stable_sort(boxed.begin(), boxed.end(),
                     [](const Strip& u, const Strip& v) { return u.triangle < v.triangle; });
    // Slices across the axis that lists fewer boxes. A query finds its slice by the same arithmetic from its
    // offset into the cell, which never decreases with the offset: a point within a strip's bounds widened at
    // MaxTolerance, as at any tolerance it holds, lies in a slice the strip is listed in.
    const double sizeX = cell.right - cell.left;
    const double sizeY = cell.top - cell.bottom;
    auto slices = [&](bool swap, const Strip& b) {
        const double inverse = Slices / (swap ? sizeY : sizeX);
        const double grow = swap ? b.WidenY(MaxTolerance) : b.WidenX(MaxTolerance);
        const double low = (swap ? b.box.bottom : b.box.left) - grow - (swap ? cell.bottom : cell.left);
        const double high = (swap ? b.box.top : b.box.right) + grow - (swap ? cell.bottom : cell.left);
        return std::pair(PartOf(low, inverse, Slices), PartOf(high, inverse, Slices));
    };
    // Strips of the same record share it, listed where either would be: a slice lists a strip beyond its reach
    // at no cost but a test.
    struct Entry
    {
        Listed listed;
        std::pair<size_t, size_t> across[2];
    };
    std::vector<Entry> entries;
    std::map<std::array<uint32_t, 5>, size_t> unpaired;
    for (const Strip& b : boxed) {
        const Coarse c = CoarseOf(b);
        const Listed listed{{c.left, -c.right, c.bottom, -c.top},
                            c.triangle,
                            c.triangle,
                            UpperHalfAbove(c.perToleranceX),
                            UpperHalfAbove(c.perToleranceY)};
        const std::pair<size_t, size_t> across[2] = {slices(false, b), slices(true, b)};
        // Found by the record's bits, so that a cell of many strips is made in time n log n: a record still alone
        // waits there for its partner.
        const auto key = unpaired.find(listed.Bits());
        if (key == unpaired.end()) {
            unpaired.emplace(listed.Bits(), entries.size());
            entries.push_back({listed, {across[0], across[1]}});
            continue;
        }
        Entry* const shared = &entries[key->second];
        unpaired.erase(key);
        shared->listed.also = c.triangle;
        for (const size_t swap : {0, 1})
            shared->across[swap] = {std::min(shared->across[swap].first, across[swap].first),
                                    std::max(shared->across[swap].second, across[swap].second)};
    }
    size_t listed[2] = {0, 0};
    for (const Entry& e : entries)
        for (const size_t swap : {0, 1})
            listed[swap] += e.across[swap].second - e.across[swap].first + 1;
    m_swap = listed[1] < listed[0];
    m_sliceInverse = Slices / (m_swap ? sizeY : sizeX);
    m_acrossInverse = Slices / (m_swap ? sizeX : sizeY);
    std::array<size_t, Slices + 1> starts{};
    for (const Entry& e : entries)
        for (size_t k = e.across[m_swap].first; k <= e.across[m_swap].second; ++k)
            ++starts[k + 1];
    for (size_t k = 0; k < Slices; ++k)
        starts[k + 1] += starts[k];
    // Slices hold 16-bit offsets; a cell with more strips than those reach is left to other indexes.
    if (starts[Slices] > UINT16_MAX) {
        m_otherCount = SIZE_MAX;
        return;
    }
    for (size_t k = 0; k <= Slices; ++k)
        m_sliceStart[k] = static_cast<uint16_t>(starts[k]);
    m_strips.resize(starts[Slices]);
    std::vector<size_t> cursor(starts.begin(), starts.begin() + Slices);
    for (const Entry& e : entries)
        for (size_t k = e.across[m_swap].first; k <= e.across[m_swap].second; ++k)
            m_strips[cursor[k]++] = e.listed;
    // A query tests a bound minus its widening times the tolerance, with roundings that never reverse an order:
    // over tolerances from 0 to MaxTolerance the bound moves one way, so the least lies at an end. Below the least
    // of all strips' bounds, rounded out, and likewise above, no strip holds a point at any tolerance.
    double below = std::numeric_limits<double>::infinity();
    double above = -below;
    for (const Entry& e : entries) {
        const float* box = e.listed.box + (m_swap ? 0 : 2);
        const double widen =
            static_cast<double>(FloatOfUpperHalf(m_swap ? e.listed.widenX : e.listed.widenY)) * MaxTolerance;
        below = std::min({below, static_cast<double>(box[0]), static_cast<double>(box[0]) - widen});
        above = std::max({above, -static_cast<double>(box[1]), -(static_cast<double>(box[1]) - widen)});
    }
    m_stripsAlong[0] = FloatBelow(below);
    m_stripsAlong[1] = FloatAbove(above);
    m_stripsAt = m_strips.data();
    m_fanAt = m_fan.get();
}

TriangleFanIndex::TriangleFanIndex(const TriangleFanIndex& other)
    : m_fanAt(other.m_fanAt), m_cell(other.m_cell), m_sliceInverse(other.m_sliceInverse), m_lowest(other.m_lowest),
      m_swap(other.m_swap), m_placeSwap(other.m_placeSwap), m_hasMembers(other.m_hasMembers),
      m_coveringCount(other.m_coveringCount), m_acrossInverse(other.m_acrossInverse), m_reachBox(other.m_reachBox),
      m_reachGrow(other.m_reachGrow), m_rounding(other.m_rounding), m_first(other.m_first), m_last(other.m_last),
      m_membersDescend(other.m_membersDescend), m_placeBase(other.m_placeBase), m_fan(other.m_fan),
      m_strips(other.m_strips), m_members(other.m_members), m_otherCount(other.m_otherCount)
{
    std::copy(std::begin(other.m_sliceStart), std::end(other.m_sliceStart), m_sliceStart);
    std::copy(std::begin(other.m_stripsAlong), std::end(other.m_stripsAlong), m_stripsAlong);
    std::copy(std::begin(other.m_covering), std::end(other.m_covering), m_covering);
    std::copy(std::begin(other.m_places), std::end(other.m_places), m_places);
    m_stripsAt = m_strips.data();
}

TriangleFanIndex& TriangleFanIndex::operator=(const TriangleFanIndex& other)
{
    if (this != &other) *this = TriangleFanIndex(other);
    return *this;
}

bool TriangleFanIndex::Find(const CPoint2D& p, double tolerance, const TriangleCorners* corners,
                            TriangleCellIndex::Candidates& found) const
{
    constexpr size_t Max = TriangleCellIndex::MaxStacked;
    const CornerFan* fan = m_fanAt;
    if (fan == nullptr || !(tolerance <= MaxTolerance)) return false;
    if (!(p.x >= m_cell.left && p.x <= m_cell.right && p.y >= m_cell.bottom && p.y <= m_cell.top)) return false;
    found.general = nullptr;
    found.generalEnd = nullptr;
    const double t = std::max(tolerance, 0.0);
    size_t count = 0;
    const double offsetX = p.x - m_cell.left;
    const double offsetY = p.y - m_cell.bottom;
    const size_t slice = PartOf(m_swap ? offsetY : offsetX, m_sliceInverse, Slices);
    uint32_t lowestBoxed = UINT32_MAX;
    for (size_t k = 0; k < m_coveringCount; ++k)
        found.stacked[count++] = m_covering[k];
    if (m_coveringCount > 0) lowestBoxed = m_covering[0];
    const Listed* const strips = m_stripsAt;
    const double along = m_swap ? p.x : p.y;
    const bool reaching =
        !(along < static_cast<double>(m_stripsAlong[0]) || along > static_cast<double>(m_stripsAlong[1]));
    const auto offer = [&](auto holds) {
        for (uint32_t k = m_sliceStart[slice]; k < m_sliceStart[slice + 1]; ++k) {
            if (!holds(k)) continue;
            const Listed& strip = strips[k];
            const size_t held = strip.also == strip.triangle ? 1 : 2;
            if (count + held > Max) return false;
            lowestBoxed = std::min(lowestBoxed, strip.triangle);
            found.stacked[count] = strip.triangle;
            found.stacked[count + held - 1] = strip.also;
            count += held;
        }
        return true;
    };
    if (reaching && t > 0.0) {
        if (!offer([&](uint32_t k) { return Holds(strips[k], p, t); })) return false;
    } else if (reaching) {
        const float x = static_cast<float>(p.x);
        const float y = static_cast<float>(p.y);
        const float point[4] = {x, -x, y, -y};
        if (!offer([&](uint32_t k) { return HoldsAtZero(strips[k].box, point); })) return false;
    }
    // The ladder's first step is 0 at every tolerance from 0 on, and a candidate holding the point there ends the
    // search when none before it does: one before every triangle of the fan, and the least of the boxed ones, is
    // the answer without the fan's search.
    if (tolerance >= 0.0 && lowestBoxed != UINT32_MAX && (!m_hasMembers || lowestBoxed < m_lowest) &&
        corners[lowestBoxed].Contains(p, 0.0)) {
        found.stacked[0] = lowestBoxed;
        found.stackedCount = 1;
        return true;
    }
    // Every triangle of the fan holds its corner at the ladder's first step; the first of them in the cell ends
    // the search unless another triangle before it holds the corner too.
    const CPoint2D& corner = fan->GetCorner();
    if (p == corner && tolerance >= 0.0) {
        if (m_hasMembers) {
            if (count == Max) return false;
            found.stacked[count++] = m_lowest;
        }
    } else if (m_hasMembers) {
        const double widen = ReachWiden(t);
        const bool nearMembers = !(p.x < m_reachBox.left - widen || p.x > m_reachBox.right + widen ||
                                   p.y < m_reachBox.bottom - widen || p.y > m_reachBox.top + widen);
        if (nearMembers || !fan->InFront(p, 2 * widen + 1.01 * t)) {
            uint32_t positions[Max];
            size_t reached = 0;
            // The strips' slice when both run across the same axis; a point a rounding off its part of the cell
            // only walks a wedge or two further.
            const size_t placeSlice =
                m_placeSwap == m_swap ? slice : PartOf(m_swap ? offsetX : offsetY, m_acrossInverse, Slices);
            const Place& place = m_places[placeSlice];
            const size_t low = place.width == 0 ? 0 : size_t{m_placeBase} + place.low;
            const size_t high = place.width == 0 ? SIZE_MAX : low + place.width;
            if (!fan->Find(p, t, m_rounding, positions, Max, reached, low, high)) return false;
            const std::vector<CornerFan::Wedge>& wedges = fan->GetWedges();
            // The walk goes on from its start, then back before it: handed on by the fan's order of triangles,
            // the wedges' ones come out ascending where they follow the fan's angles, as they mostly do.
            size_t onward = 1;
            while (onward < reached && positions[onward] > positions[onward - 1])
                ++onward;
            const auto take = [&](size_t k) {
                if (!IsMember(positions[k])) return true;
                if (count == Max) return false;
                found.stacked[count++] = wedges[positions[k]].triangle;
                return true;
            };
            if (m_membersDescend) {
                for (size_t k = std::min(onward, reached); k-- > 0;)
                    if (!take(k)) return false;
                for (size_t k = onward; k < reached; ++k)
                    if (!take(k)) return false;
            } else {
                for (size_t k = reached; k-- > onward;)
                    if (!take(k)) return false;
                for (size_t k = 0; k < std::min(onward, reached); ++k)
                    if (!take(k)) return false;
            }
        }
    }
    // Few candidates, mostly in order already; each one is inserted once.
    size_t kept = std::min<size_t>(count, 1);
    for (size_t k = 1; k < count; ++k) {
        const uint32_t v = found.stacked[k];
        if (v > found.stacked[kept - 1]) {
            found.stacked[kept++] = v;
            continue;
        }
        size_t j = kept - 1;
        while (j > 0 && found.stacked[j - 1] > v)
            --j;
        if (found.stacked[j] == v || (j > 0 && found.stacked[j - 1] == v)) continue;
        std::copy_backward(found.stacked + j, found.stacked + kept, found.stacked + kept + 1);
        found.stacked[j] = v;
        ++kept;
    }
    found.stackedCount = kept;
    return true;
}

} // namespace Geo::detail
