// A triangle's point test over an area it is sure to miss: no point of the area, at its corners, along the
// triangle's edge lines or just past its corners, is held at any tolerance up to the one the miss is shown for.
#include "geometry/TriangleCorners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Geo::CPoint2D;
using Geo::detail::TriangleCorners;
using Box = TriangleCorners::Box;

constexpr double Infinity = std::numeric_limits<double>::infinity();

bool In(const Box& area, const CPoint2D& p)
{
    return p.x >= area.left && p.x <= area.right && p.y >= area.bottom && p.y <= area.top;
}

// Points of the area where the test's answer turns: its corners, a spread, the triangle's edge lines crossing it
// with their neighbours a few units in the last place away, each edge line past either corner by up to 2e-10 along
// x, where an edge nearly vertical reaches far in y, points either side of the edges at about the tolerance 0.01
// (as a cross product and as a distance), and points within 0.01 of the corners, around them and along the edge
// lines past them.
std::vector<CPoint2D> PointsOf(const Box& area, const TriangleCorners& t, std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<CPoint2D> points = {{area.left, area.bottom}, {area.left, area.top}, {area.right, area.bottom},
                                    {area.right, area.top}, t.a, t.b, t.c};
    for (int k = 0; k < 24; ++k)
        points.push_back({area.left + unit(random) * (area.right - area.left),
                          area.bottom + unit(random) * (area.top - area.bottom)});
    const CPoint2D corners[] = {t.a, t.b, t.c};
    for (size_t j = 0; j < 3; ++j) {
        const CPoint2D from = corners[j];
        const CPoint2D to = corners[(j + 1) % 3];
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        // Along the line where it crosses the area, by x or by y, whichever the edge runs along more.
        for (int k = 0; k < 8; ++k) {
            CPoint2D p;
            if (std::fabs(dx) >= std::fabs(dy)) {
                const double x = area.left + unit(random) * (area.right - area.left);
                p = {x, from.y + (x - from.x) / dx * dy};
            } else {
                const double y = area.bottom + unit(random) * (area.top - area.bottom);
                p = {from.x + (y - from.y) / dy * dx, y};
            }
            for (int ux = -2; ux <= 2; ++ux)
                for (int uy = -2; uy <= 2; ++uy) {
                    CPoint2D q = p;
                    for (int u = 0; u < std::abs(ux); ++u)
                        q.x = std::nextafter(q.x, ux < 0 ? -Infinity : Infinity);
                    for (int u = 0; u < std::abs(uy); ++u)
                        q.y = std::nextafter(q.y, uy < 0 ? -Infinity : Infinity);
                    points.push_back(q);
                }
        }
        const double length = std::hypot(dx, dy);
        const CPoint2D normal{-dy / length, dx / length};
        for (const double f : {-0.003, -1e-6, 0.0, 0.3, 0.7, 1.0, 1 + 1e-6, 1.003})
            for (const double d : {0.3, 0.9, 1.1, -0.3, -0.9, -1.1})
                for (const double offset : {d * 0.01 / length, d * 0.01})
                    points.push_back({from.x + f * dx + offset * normal.x, from.y + f * dy + offset * normal.y});
        // Past either end along the line, and just off it, within 0.01 of the corner.
        for (const double beyond : {0.002, 0.006, 0.0095})
            for (const double off : {0.0, 0.3, -0.3}) {
                const double across = off * 0.01 / length;
                points.push_back({from.x - beyond * dx / length + across * normal.x,
                                  from.y - beyond * dy / length + across * normal.y});
                points.push_back({to.x + beyond * dx / length + across * normal.x,
                                  to.y + beyond * dy / length + across * normal.y});
            }
        for (const CPoint2D& end : {from, to}) {
            const CPoint2D& other = end.x == from.x && end.y == from.y ? to : from;
            for (int k = 1; k <= 40; ++k) {
                const double s = 2e-10 * k / 40 / std::max(std::fabs(end.x - other.x), 1e-300);
                points.push_back({end.x + s * (end.x - other.x), end.y + s * (end.y - other.y)});
            }
        }
    }
    for (const CPoint2D& c : corners)
        for (int k = 0; k < 16; ++k)
            for (const double r : {0.004, 0.0099})
                points.push_back({c.x + r * std::cos(k * 0.3927), c.y + r * std::sin(k * 0.3927)});
    std::vector<CPoint2D> inside;
    for (const CPoint2D& p : points)
        if (In(area, p)) inside.push_back(p);
    return inside;
}

// Areas about the triangle: two tilings of its box and a margin around it, small boxes beside each corner that
// leave the corner out, and boxes with a corner on an edge line, either side of it.
std::vector<Box> AreasAround(const TriangleCorners& t)
{
    const double left = std::min({t.a.x, t.b.x, t.c.x});
    const double right = std::max({t.a.x, t.b.x, t.c.x});
    const double bottom = std::min({t.a.y, t.b.y, t.c.y});
    const double top = std::max({t.a.y, t.b.y, t.c.y});
    const double size = std::max(right - left, top - bottom);
    std::vector<Box> areas;
    for (const double side : {size / 5, size / 2})
        for (double x = left - size / 4; x < right + size / 4; x += side)
            for (double y = bottom - size / 4; y < top + size / 4; y += side)
                areas.push_back({x, x + side, y, y + side});
    for (const CPoint2D& c : {t.a, t.b, t.c})
        for (const double near : {1e-12, 1e-9, 1e-6 * size})
            for (const double far : {0.05 * size, 0.3 * size})
                for (const double sy : {-1.0, 1.0}) {
                    const double y0 = std::min(c.y + sy * near, c.y + sy * far);
                    const double y1 = std::max(c.y + sy * near, c.y + sy * far);
                    // Above or below the corner, holding its x.
                    areas.push_back({c.x - far, c.x + far, y0, y1});
                    for (const double sx : {-1.0, 1.0}) {
                        const double x0 = std::min(c.x + sx * near, c.x + sx * far);
                        const double x1 = std::max(c.x + sx * near, c.x + sx * far);
                        areas.push_back({x0, x1, y0, y1});
                    }
                }
    const CPoint2D corners[] = {t.a, t.b, t.c};
    for (size_t j = 0; j < 3; ++j)
        for (const double f : {0.1, 0.37, 0.5, 0.81})
            for (const double side : {1e-9 * size, 0.02 * size}) {
                const CPoint2D& from = corners[j];
                const CPoint2D& to = corners[(j + 1) % 3];
                const CPoint2D q{from.x + f * (to.x - from.x), from.y + f * (to.y - from.y)};
                for (const double sx : {-1.0, 1.0})
                    for (const double sy : {-1.0, 1.0})
                        areas.push_back({std::min(q.x, q.x + sx * side), std::max(q.x, q.x + sx * side),
                                         std::min(q.y, q.y + sy * side), std::max(q.y, q.y + sy * side)});
            }
    return areas;
}

struct Case
{
    std::string label;
    TriangleCorners triangle;
    // The largest tolerance at which areas away from it are shown missed: none for a flat one, 0 for one whose
    // area is below the tolerances'.
    double missedUpTo;
};

TEST(TriangleCornersTest, AnAreaShownMissedHoldsNoPointAtAnyToleranceUpToTheOneAsked)
{
    const double far = 5.2e6;
    const std::vector<Case> cases = {
        {"diagonal sliver", {{0.1, 0.1}, {3.9, 3.85}, {3.9, 3.9}}, 0.01},
        {"sliver the other way round", {{3.9, 3.9}, {3.9, 3.85}, {0.1, 0.1}}, 0.01},
        {"edge nearly vertical, past the order threshold", {{0, 0}, {1e-9, 1}, {-5, -5}}, 0.01},
        {"edge within the order threshold of vertical", {{1, 0}, {1 + 5e-11, 2}, {0, 1}}, 0.01},
        {"tiny", {{0.5, 0.5}, {0.5 + 1e-4, 0.5}, {0.5, 0.5 + 2e-5}}, 0.0},
        {"far from the origin", {{far + 0.1, -3.7e5 + 0.2}, {far + 2.9, -3.7e5 + 0.25}, {far + 0.3, -3.7e5 + 0.3}},
         0.01},
        {"thin but above the flat threshold", {{0, 0}, {10, 0}, {5, 1e-9}}, 0.0},
        {"flat for its size", {{0, 0}, {1, 1}, {2, 2 + 1e-14}}, -1.0},
        {"large", {{-80, -60}, {90, -70}, {10, 95}}, 0.01},
        // Twice its area below three times 0.01, across its box's diagonal: points beyond the long edge lie in the
        // box, within 0.01 of the other two.
        {"small sliver across its box", {{0, 0}, {0.7, 0.7}, {0.353, 0.347}}, 0.0},
        {"long edges far from the origin", {{far, -3.7e5}, {far + 9e3, -3.7e5 + 4e3}, {far + 2e3, -3.7e5 + 7e3}}, 0.01},
        // Twice its area of the order of the rounding of its cross products at points a long way along it.
        {"nearly flat and long", {{0, 0}, {1000, 1000}, {2000, std::nextafter(2000.0, 3000.0)}}, -1.0},
    };
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    std::mt19937 random(61);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const TriangleCorners& t = c.triangle;
        const Box reach = t.Reach();
        for (const double tolerance : {0.0, 0.01}) {
            size_t missed = 0;
            std::ostringstream held;
            held.precision(17);
            for (const Box& area : AreasAround(t)) {
                if (!t.MissesUpTo(area, reach, tolerance)) continue;
                ++missed;
                for (const CPoint2D& p : PointsOf(area, t, random))
                    for (const double step : {0.0, 1e-10, 1e-5, 0.01, -0.5, notANumber})
                        if (!(step > tolerance) && t.Contains(p, step))
                            held << " (" << p.x << ", " << p.y << ") at " << step << " in [" << area.left << ", "
                                 << area.right << "] x [" << area.bottom << ", " << area.top << "];";
            }
            EXPECT_TRUE(held.str().empty()) << "up to " << tolerance << ":" << held.str().substr(0, 2000);
            // Areas away from the triangle are shown missed, unless it is flat or too small for the tolerance.
            if (tolerance <= c.missedUpTo) {
                EXPECT_GT(missed, 0u) << "up to " << tolerance;
            }
        }
    }
}

// Areas the rules must keep, each with a point of it that the test holds outside the triangle: past a corner on
// a nearly vertical edge's line, inside the triangle's box (the point test's order threshold along x lets it through),
// and beyond one edge by more than 0.01 while within 0.01 of another's line, where that edge's on-segment test holds.
TEST(TriangleCornersTest, AreasWithAPointTheTestHoldsAreKept)
{
    struct Kept
    {
        std::string label;
        TriangleCorners triangle;
        Box area;
        CPoint2D held;
        double tolerance;
    };
    // On the line through (0, 0) and (1e-9, 1), past (0, 0) by 1e-13 along x, where its cross product is exactly 0.
    const CPoint2D pastTheCorner{-1e-13, -9.9999999999999991e-05};
    const std::vector<Kept> kept = {
        {"past a corner on a nearly vertical edge", {{0, 0}, {1e-9, 1}, {-5, -5}}, {-1e-9, -1e-14, -0.2, -1e-5},
         pastTheCorner, 0.0},
        {"within 0.01 of an edge's line, beyond another",
         {{0.22588912314322879, 0.29850183178241252},
          {0.097362136806020197, 0.35279008773854076},
          {0.035423353299178964, 0.044422025884330994}},
         {0.22116886160833116, 0.22925250587983631, 0.22360348479884173, 0.23168712907034689},
         {0.22221320808131789, 0.22572474065184406},
         0.01},
    };
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.label);
        ASSERT_TRUE(In(k.area, k.held));
        ASSERT_TRUE(k.triangle.Contains(k.held, k.tolerance)) << "the fixture's point is not held";
        for (const double tolerance : {k.tolerance, 0.01})
            EXPECT_FALSE(k.triangle.MissesUpTo(k.area, k.triangle.Reach(), tolerance)) << tolerance;
    }
}

// The areas of a grid held by HeldAreas are exactly those MissesUpTo does not show missed, bit by bit: grids of
// cells split into parts, as the partition's grid makes them, at several cell sizes, with and without a slack, across
// slivers, edges through the parts' corners (terms exactly 0), nearly vertical and flat triangles, tiny ones, far
// from the origin and beyond the range where the terms are worked out once per column and row.
TEST(TriangleCornersTest, HeldAreasAreThoseNotShownMissedAreaByArea)
{
    constexpr size_t N = TriangleCorners::GridSides;
    const double far = 5.2e6;
    const std::vector<std::pair<std::string, TriangleCorners>> triangles = {
        {"diagonal sliver", {{0.1, 0.1}, {3.9, 3.85}, {3.9, 3.9}}},
        {"sliver the other way round", {{3.9, 3.9}, {3.9, 3.85}, {0.1, 0.1}}},
        {"edges through the parts' corners", {{0, 0}, {2, 2}, {2, 1.75}}},
        {"edge nearly vertical, past the order threshold", {{0, 0}, {1e-9, 1}, {-5, -5}}},
        {"edge within the order threshold of vertical", {{1, 0}, {1 + 5e-11, 2}, {0, 1}}},
        {"horizontal edge on a part's bound", {{-1, 0.5}, {3, 0.5}, {1, 0.53}}},
        {"tiny", {{0.5, 0.5}, {0.5 + 1e-4, 0.5}, {0.5, 0.5 + 2e-5}}},
        {"small sliver across its box", {{0, 0}, {0.7, 0.7}, {0.353, 0.347}}},
        {"flat for its size", {{0, 0}, {1, 1}, {2, 2 + 1e-14}}},
        {"far sliver", {{far + 0.1, -3.7e5 + 0.2}, {far + 2.9, -3.7e5 + 0.25}, {far + 0.3, -3.7e5 + 0.3}}},
        {"long edges far from the origin", {{far, -3.7e5}, {far + 9e3, -3.7e5 + 4e3}, {far + 2e3, -3.7e5 + 7e3}}},
        {"beyond the range of the terms", {{1e200, 0}, {1e200 + 3e190, 1e190}, {1e200, 2e190}}},
    };
    for (const auto& [label, t] : triangles) {
        SCOPED_TRACE(label);
        const Box reach = t.Reach();
        const double minX = std::min({t.a.x, t.b.x, t.c.x});
        const double maxX = std::max({t.a.x, t.b.x, t.c.x});
        const double minY = std::min({t.a.y, t.b.y, t.c.y});
        const double maxY = std::max({t.a.y, t.b.y, t.c.y});
        const double size = std::max(maxX - minX, maxY - minY);
        for (const double scale : {1.0, 3.0, 0.5, size / 2.7, size / 9.3}) {
            const double side = scale / N;
            // Cells from one before the triangle's box to one after, as a row and column of the grid numbers them.
            const double firstX = std::floor(minX / scale) - 1;
            const double firstY = std::floor(minY / scale) - 1;
            const double columns = std::floor(maxX / scale) + 1 - firstX;
            const double rows = std::floor(maxY / scale) + 1 - firstY;
            if (columns * rows > 400) continue;
            for (double row = 0; row <= rows; ++row)
                for (double column = 0; column <= columns; ++column) {
                    const double left = (firstX + column) * scale;
                    const double bottom = (firstY + row) * scale;
                    for (const double slack : {0.0, 1e-9 * (scale + std::max(std::fabs(left), std::fabs(bottom)))}) {
                        TriangleCorners::AreaGrid grid{};
                        for (size_t i = 0; i < N; ++i) {
                            grid.left[i] = left + static_cast<double>(i) * side - slack;
                            grid.right[i] = left + static_cast<double>(i + 1) * side + slack;
                            grid.bottom[i] = bottom + static_cast<double>(i) * side - slack;
                            grid.top[i] = bottom + static_cast<double>(i + 1) * side + slack;
                        }
                        for (const double tolerance : {0.0, 0.01, 0.3}) {
                            const uint16_t held = t.HeldAreas(grid, reach, tolerance);
                            for (size_t y = 0; y < N; ++y)
                                for (size_t x = 0; x < N; ++x) {
                                    const Box area{grid.left[x], grid.right[x], grid.bottom[y], grid.top[y]};
                                    EXPECT_EQ((held >> (y * N + x)) & 1u, t.MissesUpTo(area, reach, tolerance) ? 0u : 1u)
                                        << "scale " << scale << ", cell at (" << left << ", " << bottom << "), part ("
                                        << x << ", " << y << "), slack " << slack << ", tolerance " << tolerance;
                                }
                        }
                    }
                }
        }
    }
}

} // namespace

namespace {

// Whether two cross products are the same rounded value: equal, or both not a number.
bool SameProduct(double x, double y)
{
    return x == y ? std::signbit(x) == std::signbit(y) : std::isnan(x) && std::isnan(y);
}

} // namespace

// The sides, worked out a pair of coordinates at a time, against Cross edge by edge: the same value for each edge in
// its place, over triangles of either winding at every magnitude, points on their corners and edges, and
// coordinates whose products overflow or round to zero.
TEST(TriangleCornersTest, SidesAreEachEdgesCrossProduct)
{
    using Geo::detail::Cross;
    std::mt19937 random(5);
    std::vector<TriangleCorners> triangles = {
        {{0, 0}, {1, 0}, {0, 1}},
        {{0, 0}, {0, 1}, {1, 0}},
        {{1e300, -1e300}, {-1e300, 1e300}, {1e300, 1e300}},
        {{1e-310, 0}, {0, 1e-310}, {-1e-310, -1e-310}},
        {{5.2e6 + 0.1, -3.7e5}, {5.2e6 + 2.9, -3.7e5 + 0.25}, {5.2e6 + 0.3, -3.7e5 + 0.3}},
        {{0, 0}, {1, 1}, {2, 2}},
    };
    for (const double magnitude : {1e-8, 1.0, 300.0, 1e9}) {
        std::uniform_real_distribution<double> coordinate(-magnitude, magnitude);
        for (int k = 0; k < 50; ++k)
            triangles.push_back({{coordinate(random), coordinate(random)},
                                 {coordinate(random), coordinate(random)},
                                 {coordinate(random), coordinate(random)}});
    }
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (const TriangleCorners& t : triangles) {
        const double f = unit(random);
        std::vector<CPoint2D> points = {t.a, t.b, t.c, {t.a.x + f * (t.b.x - t.a.x), t.a.y + f * (t.b.y - t.a.y)},
                                        {0, 0}, {1e300, -1e300}, {Infinity, 0}, {0, -Infinity},
                                        {std::numeric_limits<double>::quiet_NaN(), 1}};
        for (int k = 0; k < 10; ++k)
            points.push_back({t.a.x + 2 * unit(random) * (t.b.x - t.a.x) + unit(random) * (t.c.x - t.a.x),
                              t.a.y + 2 * unit(random) * (t.b.y - t.a.y) + unit(random) * (t.c.y - t.a.y)});
        for (const CPoint2D& p : points) {
            const TriangleCorners::Sides sides = t.SidesOf(p);
            EXPECT_TRUE(SameProduct(sides.e1, Cross(t.a, t.b, p)) && SameProduct(sides.e2, Cross(t.b, t.c, p)) &&
                        SameProduct(sides.e3, Cross(t.c, t.a, p)))
                << "triangle (" << t.a.x << ", " << t.a.y << "), (" << t.b.x << ", " << t.b.y << "), (" << t.c.x
                << ", " << t.c.y << "), point (" << p.x << ", " << p.y << "): " << sides.e1 << ", " << sides.e2
                << ", " << sides.e3;
        }
    }
}
