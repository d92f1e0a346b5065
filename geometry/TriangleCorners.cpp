#include "geometry/TriangleCorners.h"

#include "geometry/PointArithmetic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Geo::detail {

namespace {

constexpr double Epsilon = 1e-10;
// The order threshold of IsPointOnSegment.
constexpr double OrderEpsilon = 1e-10;
// Far above the rounding of a cross product or a difference relative to the terms that make it (a few units in the
// last place); the absolute part stands for the rounding of numbers too small to be normal.
constexpr double Rounding = 1e-12;
constexpr double Least = 1e-300;

// An edge's cross product with the points of a box: it is affine in the point, so its least and greatest values are
// at the box's corners; error bounds its rounding at any point of the box, and that of working out the corners here.
struct EdgeSpan
{
    double low, high, error;
};

EdgeSpan SpanOver(const CPoint2D& from, const CPoint2D& to, const TriangleCorners::Box& box)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    auto at = [&](double x, double y) { return dx * (y - from.y) - dy * (x - from.x); };
    const double v[] = {at(box.left, box.bottom), at(box.left, box.top), at(box.right, box.bottom),
                        at(box.right, box.top)};
    const double acrossX = std::max(std::fabs(box.left - from.x), std::fabs(box.right - from.x));
    const double acrossY = std::max(std::fabs(box.bottom - from.y), std::fabs(box.top - from.y));
    return {std::min({v[0], v[1], v[2], v[3]}), std::max({v[0], v[1], v[2], v[3]}),
            Rounding * (std::fabs(dx) * acrossY + std::fabs(dy) * acrossX) + Least};
}

// IsPointOnSegment's order test along the edge holds only within the threshold of the ends' span along its axis (y
// for an edge within the threshold of vertical, else x): beyond these bounds, with a margin, it fails.
struct OrderSpan
{
    bool alongY;
    double below, above;
};

OrderSpan OrderSpanOf(const CPoint2D& from, const CPoint2D& to)
{
    const bool alongY = std::fabs(from.x - to.x) <= OrderEpsilon;
    const double low = alongY ? std::min(from.y, to.y) : std::min(from.x, to.x);
    const double high = alongY ? std::max(from.y, to.y) : std::max(from.x, to.x);
    const double margin = OrderEpsilon + Rounding * (std::fabs(low) + std::fabs(high)) + Least;
    return {alongY, low - margin, high + margin};
}

// Whether the order test fails for every point of the box.
bool OrderFailsOver(const CPoint2D& from, const CPoint2D& to, const TriangleCorners::Box& box)
{
    const OrderSpan s = OrderSpanOf(from, to);
    return (s.alongY ? box.top : box.right) < s.below || (s.alongY ? box.bottom : box.left) > s.above;
}

constexpr size_t GridSides = TriangleCorners::GridSides;

// An edge's cross product dx (y - from.y) - dy (x - from.x) over a grid of boxes, by its two terms: each term's
// least and greatest over each row's (the first) and each column's (the second) bounds, and its size for SpanOver's
// rounding bound. The rounded difference is monotone in each term, so over a box the least rounded product at its
// corners is the least first term less the greatest second, rounded, and the greatest likewise: SpanOver's very
// values (a zero's sign aside, which adding or taking an error bound of at least Least removes).
struct EdgeTerms
{
    double yLow[GridSides], yHigh[GridSides], yAcross[GridSides];
    double xLow[GridSides], xHigh[GridSides], xAcross[GridSides];
};

void TermsOver(const CPoint2D& from, const CPoint2D& to, const double* left, const double* right,
               const double* bottom, const double* top, EdgeTerms& terms)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    for (size_t i = 0; i < GridSides; ++i) {
        const double l = left[i] - from.x;
        const double r = right[i] - from.x;
        terms.xLow[i] = std::min(dy * l, dy * r);
        terms.xHigh[i] = std::max(dy * l, dy * r);
        terms.xAcross[i] = std::fabs(dy) * std::max(std::fabs(l), std::fabs(r));
        const double b = bottom[i] - from.y;
        const double t = top[i] - from.y;
        terms.yLow[i] = std::min(dx * b, dx * t);
        terms.yHigh[i] = std::max(dx * b, dx * t);
        terms.yAcross[i] = std::fabs(dx) * std::max(std::fabs(b), std::fabs(t));
    }
}

} // namespace

bool TriangleCorners::ContainsNearEdge(const CPoint2D& p, double t, bool inside) const
{
    // Degenerate relative to the triangle's size, so that small triangles are not all taken for lines.
    const double longest = std::max({SquaredDistance(a, b), SquaredDistance(b, c), SquaredDistance(c, a)});
    const double flat = Epsilon * std::min(1.0, longest);
    const double area2 = Cross(a, b, c);
    if (area2 >= -flat && area2 < flat) return false;
    if (IsWithinDistance(p, a, t) || IsWithinDistance(p, b, t) || IsWithinDistance(p, c, t)) return true;
    if (p.x < std::min({a.x, b.x, c.x}) || p.x > std::max({a.x, b.x, c.x}) || p.y < std::min({a.y, b.y, c.y}) ||
        p.y > std::max({a.y, b.y, c.y}))
        return false;
    if (inside) return true;
    return IsPointOnSegment(a, b, p, true, t) || IsPointOnSegment(b, c, p, true, t) ||
           IsPointOnSegment(c, a, p, true, t);
}

TriangleCorners::Box TriangleCorners::Reach() const
{
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    const double longest = std::max({SquaredDistance(a, b), SquaredDistance(b, c), SquaredDistance(c, a)});
    if (!(std::fabs(Cross(a, b, c)) > 1e-6 * longest) || !std::isfinite(longest))
        return {-Infinity, Infinity, -Infinity, Infinity};
    const double magnitude =
        std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y), std::fabs(c.x), std::fabs(c.y)});
    const double margin = 1e-9 * (std::sqrt(longest) + magnitude);
    return {std::min({a.x, b.x, c.x}) - margin, std::max({a.x, b.x, c.x}) + margin, std::min({a.y, b.y, c.y}) - margin,
            std::max({a.y, b.y, c.y}) + margin};
}

// Contains(p, t) fails across the area for every t from 0 to the tolerance T when the area misses the reach box
// widened by T, or when, with s the sign of the rounded Cross(a, b, c):
//  - twice the area is above 3 T and the rounding of the three cross products summed (its own included), and
//  - some edge k's cross product lies beyond T max(1, its length) on the side -s, with its rounding, at every point
//    of the area, and
//  - every other edge j, over the area's part inside the triangle's box, either has a cross product beyond T, with
//    its rounding, on one side, or fails IsPointOnSegment's order test (with a margin); an area outside the box
//    passes for all.
// Why: e_k beyond T on the side -s fails "all on the side of s, within t". The exact cross products sum to twice the
// area at every point, so they cannot all be within t of the side -s: the inner-side test fails. With no product
// within t of 0 that decides. Otherwise the near-edge test runs: a flat triangle holds nothing; a corner lies on
// edge k's line or at twice the area from it on the side s, so e_k beyond T times the edge's length keeps every
// corner more than t away; a point outside the box is refused; the inner-side test failed; edge k's on-segment
// test needs e_k within t, and every other edge's fails by the last rule. The test also holds some points outside a
// triangle (on an edge line past a corner by up to the order threshold along x, where a nearly vertical edge reaches
// far in y): the last rule keeps those, as their edge's line meets the area and its order test holds there. Below 0
// and for a tolerance that is not a number Contains holds only where all three products are nonzero with one sign,
// where it holds at 0 too.
bool TriangleCorners::MissesUpTo(const Box& area, const Box& reach, double tolerance) const
{
    const double t = tolerance;
    if (area.right < reach.left - t || area.left > reach.right + t || area.top < reach.bottom - t ||
        area.bottom > reach.top + t)
        return true;
    const CPoint2D corner[] = {a, b, c};
    const double area2 = Cross(a, b, c);
    const double area2Error =
        Rounding * (std::fabs(b.x - a.x) * std::fabs(c.y - a.y) + std::fabs(b.y - a.y) * std::fabs(c.x - a.x)) + Least;
    EdgeSpan spans[3];
    for (size_t k = 0; k < 3; ++k)
        spans[k] = SpanOver(corner[k], corner[(k + 1) % 3], area);
    if (!(std::fabs(area2) > 3 * t + area2Error + spans[0].error + spans[1].error + spans[2].error)) return false;
    const bool positive = area2 > 0.0;
    const Box inBox{std::max(area.left, std::min({a.x, b.x, c.x})), std::min(area.right, std::max({a.x, b.x, c.x})),
                    std::max(area.bottom, std::min({a.y, b.y, c.y})), std::min(area.top, std::max({a.y, b.y, c.y}))};
    const bool outsideBox = inBox.left > inBox.right || inBox.bottom > inBox.top;
    for (size_t k = 0; k < 3; ++k) {
        const EdgeSpan& e = spans[k];
        // Beyond the distance test's rounding too.
        const double beyond =
            t * std::max(1.0, std::sqrt(SquaredDistance(corner[k], corner[(k + 1) % 3]))) * (1.0 + 1e-9);
        if (!(positive ? e.high + e.error < -beyond : e.low - e.error > beyond)) continue;
        if (outsideBox) return true;
        bool others = true;
        for (size_t j = 0; j < 3 && others; ++j) {
            if (j == k) continue;
            const EdgeSpan inside = SpanOver(corner[j], corner[(j + 1) % 3], inBox);
            const double error = std::max(inside.error, spans[j].error);
            others = inside.low - error > t || inside.high + error < -t ||
                     OrderFailsOver(corner[j], corner[(j + 1) % 3], inBox);
        }
        if (others) return true;
    }
    return false;
}

uint16_t TriangleCorners::HeldAreas(const AreaGrid& grid, const Box& reach, double tolerance) const
{
    constexpr size_t N = GridSides;
    const double t = tolerance;
    bool outX[N];
    bool outY[N];
    bool reached = false;
    double magnitude =
        std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y), std::fabs(c.x), std::fabs(c.y)});
    for (size_t i = 0; i < N; ++i) {
        outX[i] = grid.right[i] < reach.left - t || grid.left[i] > reach.right + t;
        outY[i] = grid.top[i] < reach.bottom - t || grid.bottom[i] > reach.top + t;
        reached = reached || !outX[i];
        magnitude = std::max({magnitude, std::fabs(grid.left[i]), std::fabs(grid.right[i]), std::fabs(grid.bottom[i]),
                              std::fabs(grid.top[i])});
    }
    if (!reached || std::all_of(outY, outY + N, [](bool out) { return out; })) return 0;
    uint16_t held = 0;
    // Far from overflow no product or sum below can reach the infinities, on which the terms' order would not
    // carry over to their differences; there, and for coordinates that are not numbers, area by area.
    if (!(magnitude < 1e150)) {
        for (size_t y = 0; y < N; ++y)
            for (size_t x = 0; x < N; ++x)
                if (!MissesUpTo({grid.left[x], grid.right[x], grid.bottom[y], grid.top[y]}, reach, t))
                    held = static_cast<uint16_t>(held | 1u << (y * N + x));
        return held;
    }
    // What MissesUpTo works out per area, here per triangle, per column or per row.
    const CPoint2D corner[] = {a, b, c};
    const double area2 = Cross(a, b, c);
    const double area2Error =
        Rounding * (std::fabs(b.x - a.x) * std::fabs(c.y - a.y) + std::fabs(b.y - a.y) * std::fabs(c.x - a.x)) + Least;
    const double least = 3 * t + area2Error;
    const bool positive = area2 > 0.0;
    const double minX = std::min({a.x, b.x, c.x});
    const double maxX = std::max({a.x, b.x, c.x});
    const double minY = std::min({a.y, b.y, c.y});
    const double maxY = std::max({a.y, b.y, c.y});
    double inLeft[N], inRight[N], inBottom[N], inTop[N];
    bool emptyX[N];
    bool emptyY[N];
    for (size_t i = 0; i < N; ++i) {
        inLeft[i] = std::max(grid.left[i], minX);
        inRight[i] = std::min(grid.right[i], maxX);
        inBottom[i] = std::max(grid.bottom[i], minY);
        inTop[i] = std::min(grid.top[i], maxY);
        emptyX[i] = inLeft[i] > inRight[i];
        emptyY[i] = inBottom[i] > inTop[i];
    }
    EdgeTerms whole[3];
    EdgeTerms inner[3];
    double beyond[3];
    bool alongY[3];
    bool orderFails[3][N];
    for (size_t k = 0; k < 3; ++k) {
        const CPoint2D& from = corner[k];
        const CPoint2D& to = corner[(k + 1) % 3];
        TermsOver(from, to, grid.left, grid.right, grid.bottom, grid.top, whole[k]);
        TermsOver(from, to, inLeft, inRight, inBottom, inTop, inner[k]);
        beyond[k] = t * std::max(1.0, std::sqrt(SquaredDistance(from, to))) * (1.0 + 1e-9);
        const OrderSpan order = OrderSpanOf(from, to);
        alongY[k] = order.alongY;
        for (size_t i = 0; i < N; ++i)
            orderFails[k][i] = order.alongY ? inTop[i] < order.below || inBottom[i] > order.above
                                            : inRight[i] < order.below || inLeft[i] > order.above;
    }
    for (size_t y = 0; y < N; ++y)
        for (size_t x = 0; x < N; ++x) {
            if (outX[x] || outY[y]) continue;
            double low[3], high[3], error[3];
            for (size_t k = 0; k < 3; ++k) {
                low[k] = whole[k].yLow[y] - whole[k].xHigh[x];
                high[k] = whole[k].yHigh[y] - whole[k].xLow[x];
                error[k] = Rounding * (whole[k].yAcross[y] + whole[k].xAcross[x]) + Least;
            }
            // Which of the other edges hold MissesUpTo's last rule over the area's part inside the triangle's box.
            auto otherFails = [&](size_t j) {
                const double insideLow = inner[j].yLow[y] - inner[j].xHigh[x];
                const double insideHigh = inner[j].yHigh[y] - inner[j].xLow[x];
                const double e = std::max(Rounding * (inner[j].yAcross[y] + inner[j].xAcross[x]) + Least, error[j]);
                return insideLow - e > t || insideHigh + e < -t || orderFails[j][alongY[j] ? y : x];
            };
            bool missed = false;
            if (std::fabs(area2) > least + error[0] + error[1] + error[2]) {
                for (size_t k = 0; k < 3 && !missed; ++k) {
                    if (!(positive ? high[k] + error[k] < -beyond[k] : low[k] - error[k] > beyond[k])) continue;
                    missed = emptyX[x] || emptyY[y] || (otherFails((k + 1) % 3) && otherFails((k + 2) % 3));
                }
            }
            if (!missed) held = static_cast<uint16_t>(held | 1u << (y * N + x));
        }
    return held;
}

} // namespace Geo::detail
