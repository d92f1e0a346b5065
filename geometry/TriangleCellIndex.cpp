#include "geometry/TriangleCellIndex.h"

#include "geometry/PointArithmetic.h"

#include <algorithm>
#include <cmath>

namespace Geo::detail {

namespace {

constexpr double MaxTolerance = TriangleCellIndex::MaxTolerance;
// A corner this far across from a slab reaches into it neither by its disk nor by the end of an edge.
constexpr double Margin = MaxTolerance * 1.001 + 1e-9;
// Slabs end this far either side of the corners near the cell, so that those corners lie beyond Margin.
constexpr double Zone = 2 * Margin;
// The on-segment test's allowance along an edge.
constexpr double OrderEpsilon = 1e-10;
// Relative allowance for the rounding of the point tests and of the lines computed here, far above the few units in
// the last place they can err by.
constexpr double Rounding = 1e-12;
constexpr size_t MaxSlabs = 64;
constexpr size_t MaxSlabEntries = 8192;
constexpr uint32_t MaxTriangle = (1u << 28) - 1;

// Slabs across x (u is x, v is y), or across y with the axes swapped.
struct View
{
    bool swap;
    double U(const CPoint2D& p) const { return swap ? p.y : p.x; }
    double V(const CPoint2D& p) const { return swap ? p.x : p.y; }
};

const CPoint2D& Corner(const TriangleCorners& t, size_t k)
{
    return k == 0 ? t.a : k == 1 ? t.b : t.c;
}

// The v of edge k's line (corner k to corner k + 1) at u, computed alike when building and when searching.
double LineAt(const View& view, const TriangleCorners& t, size_t k, double u)
{
    const CPoint2D& p = Corner(t, k);
    const CPoint2D& q = Corner(t, (k + 1) % 3);
    const double pu = view.U(p);
    const double pv = view.V(p);
    return pv + (u - pu) * ((view.V(q) - pv) / (view.U(q) - pu));
}

struct Interval
{
    double low, high;
    bool Meets(const Interval& o) const { return !(high < o.low || low > o.high); }
};

enum class Kind
{
    Skip,
    Stacked,
    General
};

struct Entry
{
    double key; // lower edge at the slab's middle
    double slope;
    double high; // upper edge at the slab's middle
    double highSlope;
    double width; // the tolerance's reach across the spanning edges, with rounding
    double rounding;
    uint32_t code;
};

// Whether triangle t can be described in the slab [a, b] of the cell by one edge below it and one above: with C its
// point test at any tolerance up to MaxTolerance, every point (u, v) of the slab's part of the cell at which C holds
// lies within width of the band between the lines of those edges. C holds inside the triangle widened by the
// tolerance over each edge's length (so within the band of any two of its edges so widened), within the tolerance
// of a corner (corners lie farther away), and along an edge in the triangle's box (the third edge's strip is kept
// out of the slab).
Kind Classify(const View& view, const TriangleCorners& t, double a, double b, const Interval& cellV, Entry& entry)
{
    const double u[3] = {view.U(t.a), view.U(t.b), view.U(t.c)};
    const double v[3] = {view.V(t.a), view.V(t.b), view.V(t.c)};
    for (size_t k = 0; k < 3; ++k)
        if (u[k] >= a - Margin && u[k] <= b + Margin && v[k] >= cellV.low - Margin && v[k] <= cellV.high + Margin)
            return Kind::General;

    const double lowU = std::min({u[0], u[1], u[2], a});
    const double highU = std::max({u[0], u[1], u[2], b});
    const double lowV = std::min({v[0], v[1], v[2], cellV.low});
    const double highV = std::max({v[0], v[1], v[2], cellV.high});
    const double extent = std::max(highU - lowU, highV - lowV);
    const double largest = std::max({std::fabs(lowU), std::fabs(highU), std::fabs(lowV), std::fabs(highV)});
    // Cross products and differences of coordinates err by far less than these.
    const double crossError = Rounding * extent * extent;
    const double along = 2 * OrderEpsilon + Rounding * (1 + largest);
    const double area2 = Cross(t.a, t.b, t.c);
    // Small triangles can also hold points outside all three edges.
    if (!(std::fabs(area2) > 4 * MaxTolerance + 4 * crossError) || !std::isfinite(extent)) return Kind::General;

    // The box beyond which the on-segment test of edge k cannot hold: along the axis the test runs on, the edge's
    // span; across it, the tolerance over the edge's run along that axis.
    const Interval slabU{a, b};
    auto stripMisses = [&](size_t k) {
        const CPoint2D& p = Corner(t, k);
        const CPoint2D& q = Corner(t, (k + 1) % 3);
        const bool alongY = std::fabs(p.x - q.x) <= OrderEpsilon;
        const bool alongU = alongY == view.swap;
        const size_t l = (k + 1) % 3;
        const double runAlong = std::fabs(alongU ? u[l] - u[k] : v[l] - v[k]);
        const double runAcross = std::fabs(alongU ? v[l] - v[k] : u[l] - u[k]);
        if (!(runAlong > 0.0)) return false;
        const double across = (MaxTolerance + crossError + along * runAcross) / runAlong * (1 + 1e-9) + along;
        const double slackU = alongU ? along : across;
        const double slackV = alongU ? across : along;
        const Interval stripU{std::min(u[k], u[l]) - slackU, std::max(u[k], u[l]) + slackU};
        const Interval stripV{std::min(v[k], v[l]) - slackV, std::max(v[k], v[l]) + slackV};
        return !stripU.Meets(slabU) || !stripV.Meets(cellV);
    };
    // An edge running right (in u) with the triangle on its left in x and y has the triangle above it.
    auto below = [&](size_t k) {
        const double du = u[(k + 1) % 3] - u[k];
        return ((du > 0.0) == (area2 > 0.0)) != view.swap;
    };
    auto slope = [&](size_t k) { return (v[(k + 1) % 3] - v[k]) / (u[(k + 1) % 3] - u[k]); };
    const double middle = (a + b) / 2;
    const double half = (b - a) / 2;
    for (size_t lower = 0; lower < 3; ++lower)
        for (size_t upper = 0; upper < 3; ++upper) {
            if (lower == upper || u[(lower + 1) % 3] == u[lower] || u[(upper + 1) % 3] == u[upper]) continue;
            if (!below(lower) || below(upper) || !stripMisses(3 - lower - upper)) continue;
            const double slopeLower = slope(lower);
            const double slopeUpper = slope(upper);
            const double atLower = LineAt(view, t, lower, middle);
            const double atUpper = LineAt(view, t, upper, middle);
            double magnitude = std::fabs(cellV.low) + std::fabs(cellV.high) + extent + largest;
            magnitude += std::fabs(atLower) + (std::fabs(middle - u[lower]) + half) * std::fabs(slopeLower);
            magnitude += std::fabs(atUpper) + (std::fabs(middle - u[upper]) + half) * std::fabs(slopeUpper);
            const double rounding = Rounding * (1 + magnitude);
            if (!std::isfinite(rounding)) return Kind::General;
            const double lowA = LineAt(view, t, lower, a);
            const double lowB = LineAt(view, t, lower, b);
            const double highA = LineAt(view, t, upper, a);
            const double highB = LineAt(view, t, upper, b);
            if (!(highA - lowA > 2 * rounding && highB - lowB > 2 * rounding)) continue;
            const double run =
                std::min(std::fabs(u[(lower + 1) % 3] - u[lower]), std::fabs(u[(upper + 1) % 3] - u[upper]));
            const double width = MaxTolerance / run * (1 + 1e-9) + rounding;
            // Beyond the cell's v either side of the whole slab: no point of the cell.
            if (std::max(highA, highB) + width + rounding < cellV.low ||
                std::min(lowA, lowB) - width - rounding > cellV.high)
                return Kind::Skip;
            entry.key = atLower;
            entry.slope = slopeLower;
            entry.high = atUpper;
            entry.highSlope = slopeUpper;
            entry.width = width;
            entry.rounding = rounding;
            entry.code = static_cast<uint32_t>(lower << 2 | upper);
            return Kind::Stacked;
        }
    return Kind::General;
}

} // namespace

TriangleCellIndex::TriangleCellIndex(const TriangleCorners* corners, const TriangleCorners::Box* reach,
                                     const uint32_t* first, const uint32_t* last, const TriangleCorners::Box& cell)
{
    // Slabs across the axis with fewer corners near the cell, or across the other where that leaves fewer
    // triangles to try in order.
    size_t cornersX = 0;
    size_t cornersY = 0;
    std::vector<double> acrossX = Borders(false, corners, first, last, cell, cornersX);
    std::vector<double> acrossY = Borders(true, corners, first, last, cell, cornersY);
    const bool swap = cornersY < cornersX;
    Build(swap, corners, reach, first, last, cell, swap ? acrossY : acrossX);
    if (TriedInOrder() > 2.0) {
        TriangleCellIndex other;
        other.Build(!swap, corners, reach, first, last, cell, swap ? acrossX : acrossY);
        if (other.TriedInOrder() < TriedInOrder()) *this = std::move(other);
    }
    m_slabCount = static_cast<uint32_t>(m_slabs.size() - 1);
    m_first = m_slabs.front();
    if (m_slabCount == 1) m_slabs = {};
}

double TriangleCellIndex::TriedInOrder() const
{
    double tried = 0.0;
    for (size_t k = 0; k + 1 < m_slabs.size(); ++k)
        tried += static_cast<double>(m_slabs[k + 1].generalBegin - m_slabs[k].generalBegin) *
                 (m_slabs[k + 1].start - m_slabs[k].start);
    return tried / (m_u1 - m_u0);
}

std::vector<double> TriangleCellIndex::Borders(bool swap, const TriangleCorners* corners, const uint32_t* first,
                                               const uint32_t* last, const TriangleCorners::Box& cell, size_t& count)
{
    const View view{swap};
    const double u0 = swap ? cell.bottom : cell.left;
    const double u1 = swap ? cell.top : cell.right;
    const double v0 = swap ? cell.left : cell.bottom;
    const double v1 = swap ? cell.right : cell.top;
    std::vector<double> at;
    for (const uint32_t* it = first; it != last; ++it)
        for (size_t k = 0; k < 3; ++k) {
            const CPoint2D& c = Corner(corners[*it], k);
            const double u = view.U(c);
            const double v = view.V(c);
            if (!(v >= v0 - Zone && v <= v1 + Zone && u >= u0 - Zone && u <= u1 + Zone)) continue;
            for (const double border : {u - Zone, u + Zone})
                if (border > u0 && border < u1) at.push_back(border);
        }
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    count = at.size();
    // Too many slabs cost more to make than they save; one slab is as right, only slower.
    const size_t listed = std::max<size_t>(1, static_cast<size_t>(last - first));
    if (at.size() >= MaxSlabs || (at.size() > 3 && (at.size() + 1) * listed > MaxSlabEntries)) at.clear();
    return at;
}

void TriangleCellIndex::Build(bool swap, const TriangleCorners* corners, const TriangleCorners::Box* reach,
                              const uint32_t* first, const uint32_t* last, const TriangleCorners::Box& cell,
                              std::vector<double> at)
{
    m_swap = swap;
    m_u0 = swap ? cell.bottom : cell.left;
    m_u1 = swap ? cell.top : cell.right;
    m_v0 = swap ? cell.left : cell.bottom;
    m_v1 = swap ? cell.right : cell.top;
    at.insert(at.begin(), m_u0);
    at.push_back(m_u1);
    for (size_t k = 0; k + 1 < at.size(); ++k)
        BuildSlab(corners, reach, first, last, at[k], at[k + 1]);
    Slab end;
    end.start = m_u1;
    end.stackedBegin = static_cast<uint32_t>(m_stacked.size());
    end.generalBegin = static_cast<uint32_t>(m_general.size());
    m_slabs.push_back(end);
}

void TriangleCellIndex::BuildSlab(const TriangleCorners* corners, const TriangleCorners::Box* reach,
                                  const uint32_t* first, const uint32_t* last, double a, double b)
{
    const View view{m_swap};
    const Interval cellV{m_v0, m_v1};
    const double middleV = (m_v0 + m_v1) / 2;
    Slab slab;
    slab.stackedBegin = static_cast<uint32_t>(m_stacked.size());
    slab.generalBegin = static_cast<uint32_t>(m_general.size());
    slab.start = a;
    slab.middle = (a + b) / 2;
    std::vector<Entry> entries;
    std::vector<uint32_t> general;
    for (const uint32_t* it = first; it != last; ++it) {
        const TriangleCorners::Box& box = reach[*it];
        const Interval boxU = m_swap ? Interval{box.bottom, box.top} : Interval{box.left, box.right};
        const Interval boxV = m_swap ? Interval{box.left, box.right} : Interval{box.bottom, box.top};
        const Interval wideU{boxU.low - MaxTolerance, boxU.high + MaxTolerance};
        const Interval wideV{boxV.low - MaxTolerance, boxV.high + MaxTolerance};
        if (!wideU.Meets({a, b}) || !wideV.Meets(cellV)) continue;
        Entry entry{};
        const Kind kind = *it > MaxTriangle ? Kind::General : Classify(view, corners[*it], a, b, cellV, entry);
        if (kind == Kind::General) general.push_back(*it);
        if (kind != Kind::Stacked) continue;
        entry.code |= *it << 4;
        entries.push_back(entry);
    }
    // A few triangles with short spanning edges would widen every search: they are tried in order instead.
    if (!entries.empty()) {
        std::vector<double> widths;
        widths.reserve(entries.size());
        for (const Entry& e : entries)
            widths.push_back(e.width);
        std::nth_element(widths.begin(), widths.begin() + static_cast<std::ptrdiff_t>(widths.size() / 2), widths.end());
        const double cap = 8 * widths[widths.size() / 2];
        auto wide = [&](const Entry& e) { return e.width > cap; };
        for (const Entry& e : entries)
            if (wide(e)) general.push_back(e.code >> 4);
        entries.erase(std::remove_if(entries.begin(), entries.end(), wide), entries.end());
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& l, const Entry& r) { return l.key < r.key; });
    // Lower and upper edges must rise with the order at both sides of the slab, so at every point between: then a
    // search may stop at the first edge beyond the reach.
    double rounding = 0.0;
    double width = 0.0;
    for (const Entry& e : entries) {
        rounding = std::max(rounding, e.rounding);
        width = std::max(width, e.width);
    }
    bool ordered = true;
    for (size_t j = 0; ordered && j + 1 < entries.size(); ++j) {
        const TriangleCorners& lowT = corners[entries[j].code >> 4];
        const TriangleCorners& highT = corners[entries[j + 1].code >> 4];
        for (const double side : {a, b}) {
            const double lowerGap = LineAt(view, highT, (entries[j + 1].code >> 2) & 3, side) -
                                    LineAt(view, lowT, (entries[j].code >> 2) & 3, side);
            const double upperGap =
                LineAt(view, highT, entries[j + 1].code & 3, side) - LineAt(view, lowT, entries[j].code & 3, side);
            if (!(lowerGap > 2 * rounding && upperGap > 2 * rounding)) ordered = false;
        }
    }
    if (!ordered) {
        for (const Entry& e : entries)
            general.push_back(e.code >> 4);
        entries.clear();
        width = 0.0;
    }
    // The rounded copies err by at most this, beside the rounding of the edges themselves.
    const double half = (b - a) / 2;
    double copies = 0.0;
    for (const Entry& e : entries) {
        const Stacked item{static_cast<float>(e.key - middleV), static_cast<float>(e.slope),
                           static_cast<float>(e.high - middleV), static_cast<float>(e.highSlope), e.code >> 4};
        copies = std::max(copies, std::fabs(static_cast<double>(item.lowOffset) - (e.key - middleV)) +
                                      std::fabs(static_cast<double>(item.lowSlope) - e.slope) * half);
        copies = std::max(copies, std::fabs(static_cast<double>(item.highOffset) - (e.high - middleV)) +
                                      std::fabs(static_cast<double>(item.highSlope) - e.highSlope) * half);
        m_stacked.push_back(item);
    }
    const double band = (m_v1 - m_v0) / Bands;
    for (size_t k = 0; k < Bands; ++k) {
        const double bottom = m_v0 + static_cast<double>(k) * band - middleV;
        const auto below =
            std::partition_point(m_stacked.begin() + slab.stackedBegin, m_stacked.end(),
                                 [&](const Stacked& item) { return static_cast<double>(item.lowOffset) <= bottom; });
        slab.bandStart[k] = static_cast<uint32_t>(below - (m_stacked.begin() + slab.stackedBegin));
    }
    slab.reach = width + 3 * rounding + 2 * copies;
    if (!std::isfinite(slab.reach)) {
        // Lines too steep for the copies: every triangle is tried in order.
        for (size_t j = slab.stackedBegin; j < m_stacked.size(); ++j)
            general.push_back(m_stacked[j].triangle);
        m_stacked.resize(slab.stackedBegin);
        slab.reach = 0.0;
        std::fill(std::begin(slab.bandStart), std::end(slab.bandStart), 0u);
    }
    std::sort(general.begin(), general.end());
    m_general.insert(m_general.end(), general.begin(), general.end());
    m_slabs.push_back(slab);
}

bool TriangleCellIndex::Find(const CPoint2D& p, Candidates& found) const
{
    const double u = m_swap ? p.y : p.x;
    const double v = m_swap ? p.x : p.y;
    if (!(u >= m_u0 && u <= m_u1 && v >= m_v0 && v <= m_v1) || m_slabCount == 0) return false;
    const Slab* slab = &m_first;
    size_t stackedEnd = m_stacked.size();
    size_t generalEnd = m_general.size();
    if (m_slabCount > 1) {
        size_t at = 0;
        while (at + 1 < m_slabCount && m_slabs[at + 1].start <= u)
            ++at;
        slab = &m_slabs[at];
        stackedEnd = m_slabs[at + 1].stackedBegin;
        generalEnd = m_slabs[at + 1].generalBegin;
    }
    found.general = m_general.data() + slab->generalBegin;
    found.generalEnd = m_general.data() + generalEnd;
    found.stackedCount = 0;
    const Stacked* items = m_stacked.data() + slab->stackedBegin;
    const size_t n = stackedEnd - slab->stackedBegin;
    if (n == 0) return true;
    // The first lower edge above the point; where the search lands decides only how far the walks below go, not
    // what they find.
    const double du = u - slab->middle;
    const double target = v - (m_v0 + m_v1) / 2;
    auto lowerAt = [&](const Stacked& s) {
        return static_cast<double>(s.lowOffset) + static_cast<double>(s.lowSlope) * du;
    };
    auto upperAt = [&](const Stacked& s) {
        return static_cast<double>(s.highOffset) + static_cast<double>(s.highSlope) * du;
    };
    const double band = (target + (m_v1 - m_v0) / 2) / (m_v1 - m_v0) * Bands;
    size_t low = slab->bandStart[band > 0.0 ? std::min(static_cast<size_t>(band), Bands - 1) : 0];
    while (low < n && lowerAt(items[low]) <= target)
        ++low;
    while (low > 0 && lowerAt(items[low - 1]) > target)
        --low;
    // Edges rise with the order, so past the first beyond the reach every other is beyond it too.
    size_t count = 0;
    for (size_t j = low; j-- > 0;) {
        if (upperAt(items[j]) + slab->reach < target) break;
        if (count == MaxStacked) return false;
        found.stacked[count++] = items[j].triangle;
    }
    for (size_t j = low; j < n; ++j) {
        if (lowerAt(items[j]) - slab->reach > target) break;
        if (count == MaxStacked) return false;
        found.stacked[count++] = items[j].triangle;
    }
    for (size_t i = 1; i < count; ++i)
        for (size_t j = i; j > 0 && found.stacked[j - 1] > found.stacked[j]; --j)
            std::swap(found.stacked[j - 1], found.stacked[j]);
    found.stackedCount = count;
    return true;
}

} // namespace Geo::detail
