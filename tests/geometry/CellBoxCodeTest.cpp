// The compact cell codes of triangle reach boxes along one axis: a point that, widened by the tolerance, meets a
// reach box must always pass the box's code, wherever the two lie against the cell and its steps; most other points
// must not.
#include "geometry/CellBoxCode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

using Geo::CPoint2D;
using Geo::detail::CellBoxCode;
using Geo::detail::TriangleCorners;

constexpr double Infinity = std::numeric_limits<double>::infinity();

// Cells of the given scale with their corner at the given place.
struct Grid
{
    std::string label;
    double scale, left, bottom;
};

const Grid Grids[] = {
    {"unit cells", 1.0, -3.0, 7.0},
    {"coarse cells", 9.0, 1800.0, -2700.0},
    {"far from the origin", 1.0, 5.2e6, -3.7e5},
    {"coarse cells far from the origin", 7.0, -4.9e6, 5.1e6},
    {"small cells far away", 1.0, 4e9, 4e9}, // too far for steps to be trusted
};

CellBoxCode CodeOf(const Grid& g)
{
    return CellBoxCode(g.scale, std::fabs(g.left) + std::fabs(g.bottom) + 2 * g.scale);
}

// Spans inside, across and beyond the cell, with ends on the steps' borders (where a rounding of the point's
// widened place changes its step), and points on, just off and at the tolerance's distance from the ends.
TEST(CellBoxCodeTest, EveryPointThatMeetsASpanPassesItsCode)
{
    std::mt19937 random(7);
    for (const Grid& g : Grids) {
        SCOPED_TRACE(g.label);
        const CellBoxCode code = CodeOf(g);
        std::uniform_real_distribution<double> across(-0.5, 1.5);
        size_t rejected = 0;
        size_t apart = 0;
        for (int k = 0; k < 4000; ++k) {
            double low = g.left + g.scale * across(random), high = g.left + g.scale * across(random);
            if (high < low) std::swap(low, high);
            if (k % 3 == 0) {
                const auto onStep = [&](double v) {
                    return g.left +
                           g.scale * std::round((v - g.left) / g.scale * CellBoxCode::Steps) / CellBoxCode::Steps;
                };
                low = onStep(low), high = onStep(high);
            }
            if (k % 50 == 0) low = -Infinity, high = Infinity;
            const uint16_t spanCode = code.Encode(low, high, g.left);
            for (const double wide : {0.0, 1e-10, 1e-5, 0.01, 0.1, 0.5})
                for (const double end : {low, high})
                    for (const double off : {0.0, 1e-12, -1e-12, 0.002, -0.002, 0.02, -0.02, 0.1, -0.1}) {
                        const double v =
                            off == 0.0 && k % 2 == 0 ? (end == low ? end - wide : end + wide) : end + off * g.scale;
                        if (!std::isfinite(v)) continue;
                        const bool passes = CellBoxCode::Passes(code.Point(v, wide, g.left), spanCode);
                        if (!(v < low - wide || v > high + wide))
                            ASSERT_TRUE(passes)
                                << "span " << low << ".." << high << ", point " << v << " widened by " << wide;
                        else if (v < low - wide - 0.05 * g.scale || v > high + wide + 0.05 * g.scale)
                            ++apart, rejected += passes ? 0 : 1;
                    }
        }
        // Points several steps apart from a span are mostly told apart, except where steps cannot be trusted.
        if (g.label == "small cells far away")
            EXPECT_EQ(rejected, 0u);
        else
            EXPECT_GT(rejected, apart / 2) << rejected << " of " << apart;
    }
}

// Through the triangles' own point test, as the partition uses the codes: triangles of every shape, slivers
// included, with corners near the cell's sides and corners; points at the cell's sides and corners, a rounding
// either side of them, and anywhere in and around the cell. No triangle whose point test holds at a step of the
// tolerance ladder may be rejected by its code along either axis for the point widened by the requested
// tolerance.
TEST(CellBoxCodeTest, NoTriangleThatCanHoldAPointOfTheCellIsRejected)
{
    constexpr double Ladder[] = {0.0, 1e-10, 1e-5, 0.01, 0.1};
    std::mt19937 random(11);
    for (const Grid& g : Grids) {
        SCOPED_TRACE(g.label);
        const CellBoxCode code = CodeOf(g);
        const double right = g.left + g.scale, top = g.bottom + g.scale;
        std::uniform_real_distribution<double> around(-0.3, 1.3);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::uniform_int_distribution<int> side(0, 3);
        const auto anywhere = [&] {
            return CPoint2D{g.left + g.scale * around(random), g.bottom + g.scale * around(random)};
        };
        // On a side or at a corner of the cell, moved by nothing, a rounding or a small distance.
        const auto atTheCell = [&] {
            const double offs[] = {0.0, 1e-9 * g.scale, -1e-9 * g.scale, 4e-3 * g.scale, -4e-3 * g.scale};
            const double f = random() % 3 == 0 ? 0.0 : unit(random);
            const double along[] = {g.left + f * g.scale, g.bottom + f * g.scale};
            CPoint2D p;
            switch (side(random)) {
            case 0:
                p = {g.left, along[1]};
                break;
            case 1:
                p = {right, along[1]};
                break;
            case 2:
                p = {along[0], g.bottom};
                break;
            default:
                p = {along[0], top};
                break;
            }
            return CPoint2D{p.x + offs[random() % 5], p.y + offs[random() % 5]};
        };
        size_t held = 0;
        for (int k = 0; k < 3000; ++k) {
            TriangleCorners t{atTheCell(), anywhere(), anywhere()};
            // Slivers: the third corner close to the line of the first two.
            if (k % 3 == 0) {
                const double f = around(random);
                t.c = {t.a.x + f * (t.b.x - t.a.x) + 1e-4 * g.scale * (unit(random) - 0.5),
                       t.a.y + f * (t.b.y - t.a.y) + 1e-4 * g.scale * (unit(random) - 0.5)};
            }
            const TriangleCorners::Box reach = t.Reach();
            const uint16_t alongX = code.Encode(reach.left, reach.right, g.left);
            const uint16_t alongY = code.Encode(reach.bottom, reach.top, g.bottom);
            for (int n = 0; n < 12; ++n) {
                const CPoint2D corners[] = {t.a, t.b, t.c};
                const CPoint2D& corner = corners[n % 3];
                const CPoint2D p = n < 4 ? atTheCell() : n < 8 ? anywhere() : CPoint2D{corner.x, corner.y};
                for (const double requested : {0.0, 1e-10, 1e-5, 0.01, 0.1, 0.05})
                    for (const double step : {Ladder[0], Ladder[1], Ladder[2], Ladder[3], Ladder[4], requested}) {
                        if (step > requested || !t.Contains(p, step)) continue;
                        ++held;
                        ASSERT_TRUE(CellBoxCode::Passes(code.Point(p.x, requested, g.left), alongX) &&
                                    CellBoxCode::Passes(code.Point(p.y, requested, g.bottom), alongY))
                            << "triangle (" << t.a.x << ", " << t.a.y << ") (" << t.b.x << ", " << t.b.y << ") ("
                            << t.c.x << ", " << t.c.y << "), point " << p.x << ", " << p.y << " at " << step << " of "
                            << requested;
                    }
            }
        }
        EXPECT_GT(held, 1000u);
    }
}

TEST(CellBoxCodeTest, PointsBeyondTheCellAndOddTolerancesRejectNothingTheyMeet)
{
    const CellBoxCode code(1.0, 10.0);
    const uint16_t inCell = code.Encode(0.2, 0.4, 0.0);
    const uint16_t reachingLeft = code.Encode(-5.0, 0.1, 0.0);
    // A point clamped into an edge cell from far away, left of the cell.
    EXPECT_TRUE(CellBoxCode::Passes(code.Point(-4.0, 0.0, 0.0), reachingLeft));
    EXPECT_FALSE(CellBoxCode::Passes(code.Point(-4.0, 0.0, 0.0), inCell));
    EXPECT_FALSE(CellBoxCode::Passes(code.Point(-1e300, 0.0, 0.0), inCell));
    EXPECT_FALSE(CellBoxCode::Passes(code.Point(1e300, 0.0, 0.0), reachingLeft));
    // Tolerances that are not numbers or have no end reject nothing.
    for (const double wide : {Infinity, std::numeric_limits<double>::quiet_NaN(), 1e300}) {
        SCOPED_TRACE(wide);
        EXPECT_TRUE(CellBoxCode::Passes(code.Point(0.9, wide, 0.0), inCell));
        EXPECT_TRUE(CellBoxCode::Passes(code.Point(-4.0, wide, 0.0), inCell));
    }
}

// The grouped test says of every code what the single one does, wherever a group starts against its codes.
TEST(CellBoxCodeTest, GroupsAnswerAsSingleCodes)
{
    const CellBoxCode code(1.0, 10.0);
    std::mt19937 random(5);
    std::uniform_real_distribution<double> across(-0.2, 1.2);
    std::vector<uint16_t> codes(64);
    for (uint16_t& c : codes) {
        const double a = across(random), b = across(random);
        c = code.Encode(std::min(a, b), std::max(a, b), 0.0);
    }
    for (int k = 0; k < 200; ++k) {
        const uint16_t point = code.Point(across(random), k % 2 == 0 ? 0.0 : 0.05, 0.0);
        for (size_t start = 0; start + CellBoxCode::Group <= codes.size(); start += 3) {
            uint32_t expected = 0;
            for (uint32_t j = 0; j < CellBoxCode::Group; ++j)
                expected |= static_cast<uint32_t>(CellBoxCode::Passes(point, codes[start + j])) << j;
            ASSERT_EQ(CellBoxCode::PassingOfGroup(point, codes.data() + start), expected) << start;
        }
    }
}

} // namespace
