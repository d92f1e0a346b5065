// The compact cell codes of triangle reach boxes: a point whose box, widened by the tolerance, meets a reach box must
// always pass the box's code, wherever the two lie against the cell and its steps; most other points must not.
#include "geometry/CellBoxCode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

using Geo::CPoint2D;
using Geo::detail::CellBoxCode;
using Box = Geo::detail::TriangleCorners::Box;

constexpr double Infinity = std::numeric_limits<double>::infinity();

// As the partition's search tests a reach box.
bool Meets(const Box& box, const CPoint2D& p, double wide)
{
    return !(p.x < box.left - wide || p.x > box.right + wide || p.y < box.bottom - wide || p.y > box.top + wide);
}

// Cells of the given scale with their corner at the given place; boxes and points inside, across and beyond the
// cell, with points on the boxes' sides (where a step's rounding decides) and just off them.
struct Grid
{
    std::string label;
    double scale, left, bottom;
};

TEST(CellBoxCodeTest, EveryPointThatMeetsAReachBoxPassesItsCode)
{
    const Grid grids[] = {
        {"unit cells", 1.0, -3.0, 7.0},
        {"coarse cells", 9.0, 1800.0, -2700.0},
        {"far from the origin", 1.0, 5.2e6, -3.7e5},
        {"small cells far away", 1.0, 4e9, 4e9}, // too far for steps to be trusted
    };
    std::mt19937 random(7);
    for (const Grid& g : grids) {
        SCOPED_TRACE(g.label);
        const CellBoxCode code(g.scale, std::fabs(g.left) + std::fabs(g.bottom) + 2 * g.scale);
        std::uniform_real_distribution<double> across(-0.5, 1.5);
        size_t rejected = 0;
        size_t apart = 0;
        for (int k = 0; k < 4000; ++k) {
            double x0 = g.left + g.scale * across(random), x1 = g.left + g.scale * across(random);
            double y0 = g.bottom + g.scale * across(random), y1 = g.bottom + g.scale * across(random);
            if (x1 < x0) std::swap(x0, x1);
            if (y1 < y0) std::swap(y0, y1);
            // Sides on the steps' borders, where a rounding of the point's widened place changes its step.
            if (k % 3 == 0) {
                const auto onStep = [&](double v, double corner) {
                    return corner +
                           g.scale * std::round((v - corner) / g.scale * CellBoxCode::Steps) / CellBoxCode::Steps;
                };
                x0 = onStep(x0, g.left), x1 = onStep(x1, g.left), y0 = onStep(y0, g.bottom), y1 = onStep(y1, g.bottom);
            }
            const Box box = k % 50 == 0 ? Box{-Infinity, Infinity, -Infinity, Infinity} : Box{x0, x1, y0, y1};
            const uint32_t boxCode = code.Encode(box, g.left, g.bottom);
            const CPoint2D corners[] = {{x0, y0}, {x1, y1}, {x0, y1}, {x1, y0}};
            for (const double wide : {0.0, 1e-10, 0.01, 0.5, 0.07})
                for (const CPoint2D& c : corners)
                    for (const double off : {0.0, 1e-12, -1e-12, 0.003, -0.003, 0.02, -0.02, 0.1, -0.1}) {
                        // Also just where the widened point reaches the box.
                        const CPoint2D p =
                            off == 0.0 && k % 2 == 0
                                ? CPoint2D{c.x == x0 ? c.x - wide : c.x + wide, c.y == y0 ? c.y - wide : c.y + wide}
                                : CPoint2D{c.x + off * g.scale, c.y - off * g.scale};
                        const bool passes = CellBoxCode::Passes(code.Point(p, wide, g.left, g.bottom), boxCode);
                        if (Meets(box, p, wide))
                            ASSERT_TRUE(passes)
                                << "box " << box.left << ".." << box.right << " x " << box.bottom << ".." << box.top
                                << ", point " << p.x << ", " << p.y << " widened by " << wide;
                        else if (!Meets(box, p, wide + 0.05 * g.scale))
                            ++apart, rejected += passes ? 0 : 1;
                    }
        }
        // Points several steps apart from a box are mostly told apart, except where steps cannot be trusted.
        if (g.label == "small cells far away")
            EXPECT_EQ(rejected, 0u);
        else
            EXPECT_GT(rejected, apart / 2) << rejected << " of " << apart;
    }
}

TEST(CellBoxCodeTest, PointsBeyondTheCellAndOddTolerancesRejectNothingTheyMeet)
{
    const CellBoxCode code(1.0, 10.0);
    const Box inCell{0.2, 0.4, 0.6, 0.8};
    const Box reachingLeft{-5.0, 0.1, 0.0, 1.0};
    const uint32_t inCellCode = code.Encode(inCell, 0.0, 0.0);
    const uint32_t reachingLeftCode = code.Encode(reachingLeft, 0.0, 0.0);
    // A point clamped into an edge cell from far away, left of the cell.
    EXPECT_TRUE(CellBoxCode::Passes(code.Point({-4.0, 0.5}, 0.0, 0.0, 0.0), reachingLeftCode));
    EXPECT_FALSE(CellBoxCode::Passes(code.Point({-4.0, 0.5}, 0.0, 0.0, 0.0), inCellCode));
    EXPECT_FALSE(CellBoxCode::Passes(code.Point({-1e300, 0.5}, 0.0, 0.0, 0.0), inCellCode));
    // Tolerances that are not numbers or have no end reject nothing.
    for (const double wide : {Infinity, std::numeric_limits<double>::quiet_NaN(), 1e300}) {
        SCOPED_TRACE(wide);
        EXPECT_TRUE(CellBoxCode::Passes(code.Point({0.9, 0.1}, wide, 0.0, 0.0), inCellCode));
        EXPECT_TRUE(CellBoxCode::Passes(code.Point({-4.0, 0.5}, wide, 0.0, 0.0), inCellCode));
    }
}

} // namespace
