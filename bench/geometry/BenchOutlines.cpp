/*
 * Generates outlines from a vertex count, a size and, for the random shapes, a fixed seed, so that
 * repeated runs measure the same input. The round shapes are built here by stepping through
 * increasing angles, which makes them counter-clockwise; the comb and the corridor are passed on
 * to the GeoTest generators.
 */
#include "BenchOutlines.h"

#include "PolygonGenerators.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace GeoBench {

using Geo::CPoint2D;

Outline Convex(size_t n, double radius)
{
    Outline points;
    // Stops at n - 1, so the first point is not repeated at the end.
    for (size_t i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n);
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

Outline RoughCircle(size_t n, double radius, unsigned seed)
{
    std::mt19937 random(seed);
    // Pulling points in by up to 1 percent turns many corners inward when n is large: at n = 1000
    // the circle bends away by only about 0.002 percent of the radius between neighbours.
    std::uniform_real_distribution<double> rough(0.99, 1.0);
    Outline points = Convex(n, radius);
    for (CPoint2D& p : points) {
        const double f = rough(random);
        p = {p.x * f, p.y * f};
    }
    return points;
}

Outline Star(size_t n, double radius, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Outline points;
    for (size_t i = 0; i < n; ++i) {
        // Point i stays between 0.1 and 0.9 of its own sector, so the angles strictly increase.
        // With n = 4, point 1 lies between 99 and 171 degrees.
        const double a =
            (static_cast<double>(i) + 0.1 + 0.8 * unit(random)) * 2 * std::numbers::pi / static_cast<double>(n);
        const double r = radius * (0.6 + 0.4 * unit(random));
        points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return points;
}

Outline Comb(size_t n, double width)
{
    // Solves n = 4t + 4 for t, rounding down: 84 gives 20 and 804 gives 200. The subtraction is
    // unsigned, so n must be at least 4; for 4 to 7 the maximum lifts the result to 1.
    return GeoTest::Comb(std::max<size_t>(1, (n - 4) / 4), width);
}

Outline Corridor(size_t n, double length, double width)
{
    return GeoTest::Corridor(n, length, width);
}

std::vector<NamedOutline> RealWorldOutlines()
{
    return {
        {"convex 12-gon r 150", Convex(12, 150)},
        {"convex 200-gon r 80", Convex(200, 80)},
        {"convex 2000-gon r 100", Convex(2000, 100)},
        {"rough circle 64 r 120", RoughCircle(64, 120, 1)},
        {"rough circle 1000 r 100", RoughCircle(1000, 100, 2)},
        {"star 27 r 150", Star(27, 150, 3)},
        {"star 300 r 60", Star(300, 60, 4)},
        {"star 3000 r 100", Star(3000, 100, 5)},
        {"small quad r 140", {{-140, -3}, {140, -5}, {150, 2}, {-120, 130}}},
        {"comb 84 w 240", Comb(84, 240)},
        {"comb 804 w 280", Comb(804, 280)},
        {"corridor 60 l 250", Corridor(60, 250, 2.5)},
        {"corridor 600 l 280", Corridor(600, 280, 3)},
    };
}

} // namespace GeoBench
