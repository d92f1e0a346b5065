/*
 * The shapes are traced once round their boundary as a list of vertices, with the closing side
 * from the last vertex back to the first left implied. Those with two long sides go out along one
 * and return along the other, which makes them counter-clockwise for positive sizes. StarPolygon
 * alone draws random numbers, and the functions after Spiral, apart from Square, work from an
 * existing outline without changing the caller's copy.
 */
#include "PolygonGenerators.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace GeoTest {

using Geo::CPoint2D;

Outline StarPolygon(std::mt19937& random, size_t n, double minRadius, double scale)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // One angle in each of n equal sectors keeps neighbouring vertices from lining up with the centre.
    std::vector<double> angles(n);
    // With n = 4 a sector is 90 degrees and vertex 0 falls between 9 and 81 degrees. All angles
    // are drawn before the first radius, so reordering the draws changes the outline a given seed
    // produces.
    for (size_t i = 0; i < n; ++i)
        angles[i] = (static_cast<double>(i) + 0.1 + 0.8 * unit(random)) * 2 * std::numbers::pi / static_cast<double>(n);
    Outline points;
    for (const double a : angles) {
        const double r = scale * (minRadius + (1.0 - minRadius) * unit(random));
        points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return points;
}

Outline ConvexPolygon(size_t n, double scale)
{
    Outline points;
    for (size_t i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n);
        points.push_back({scale * std::cos(a), scale * std::sin(a)});
    }
    return points;
}

Outline ThinPolygon(size_t n, double length, double thickness)
{
    // At least 2 points a side keep half - 1 from being zero in the divisions below. With exactly
    // 2, t is only 0 or 1, so the bow vanishes and a rectangle remains.
    const size_t half = std::max<size_t>(n / 2, 2);
    Outline points;
    // A gentle bow keeps the long sides free of collinear points.
    for (size_t i = 0; i < half; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(half - 1);
        points.push_back({t * length, -thickness * 4 * t * (1 - t)});
    }
    for (size_t i = 0; i < half; ++i) {
        const double t = 1.0 - static_cast<double>(i) / static_cast<double>(half - 1);
        points.push_back({t * length, thickness * (1 + 4 * t * (1 - t))});
    }
    return points;
}

Outline Comb(size_t rooms, double width)
{
    const double step = width / static_cast<double>(rooms);
    Outline points = {{0, 0}, {width, 0}, {width, 3}};
    // The top is walked from right to left, so the rooms come last to first. For 2 rooms over a
    // width of 10 the step is 5, and the first room added spans x from 9 down to 6.
    for (size_t k = rooms; k-- > 0;) {
        const double x = step * static_cast<double>(k);
        points.push_back({x + 0.8 * step, 3});
        points.push_back({x + 0.8 * step, 12});
        points.push_back({x + 0.2 * step, 12});
        points.push_back({x + 0.2 * step, 3});
    }
    points.push_back({0, 3});
    return points;
}

Outline Corridor(size_t n, double length, double width)
{
    const size_t half = std::max<size_t>(2, n / 2);
    Outline points;
    auto centre = [&](double s) { return CPoint2D(s * length, 0.1 * length * std::sin(s * 3)); };
    for (size_t i = 0; i < half; ++i) {
        const double s = static_cast<double>(i) / static_cast<double>(half - 1);
        const CPoint2D c = centre(s);
        points.push_back({c.x, c.y - width / 2});
    }
    for (size_t i = half; i-- > 0;) {
        const double s = static_cast<double>(i) / static_cast<double>(half - 1);
        const CPoint2D c = centre(s);
        points.push_back({c.x, c.y + width / 2});
    }
    return points;
}

Outline Spiral(size_t n, double turns)
{
    const size_t half = std::max<size_t>(2, n / 2);
    Outline points;
    // The radius grows by t, about 6.28 a turn, while the band is 3 wide (4 against 1), so
    // successive turns stay apart.
    auto at = [&](size_t i, double radius) {
        const double t = 2 * std::numbers::pi * turns * static_cast<double>(i) / static_cast<double>(half - 1);
        return CPoint2D((radius + t) * std::cos(t), (radius + t) * std::sin(t));
    };
    for (size_t i = 0; i < half; ++i)
        points.push_back(at(i, 4));
    for (size_t i = half; i-- > 0;)
        points.push_back(at(i, 1));
    return points;
}

// Chosen sides get two points, at their thirds, starting with side 0; every must not be zero, as
// it is a divisor.
Outline WithCollinearRuns(const Outline& outline, size_t every)
{
    Outline points;
    for (size_t i = 0; i < outline.size(); ++i) {
        const CPoint2D& a = outline[i];
        const CPoint2D& b = outline[(i + 1) % outline.size()];
        points.push_back(a);
        if (i % every == 0) {
            points.push_back({a.x + (b.x - a.x) / 3, a.y + (b.y - a.y) / 3});
            points.push_back({a.x + (b.x - a.x) * 2 / 3, a.y + (b.y - a.y) * 2 / 3});
        }
    }
    return points;
}

Outline Square(double x, double y, double side)
{
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

Outline Reversed(Outline outline)
{
    std::reverse(outline.begin(), outline.end());
    return outline;
}

Outline Scaled(Outline outline, double factor)
{
    for (CPoint2D& p : outline)
        p = {p.x * factor, p.y * factor};
    return outline;
}

double ShoelaceArea(const Outline& outline)
{
    // The modulo brings in the closing side. Square(0, 0, 2) sums 0 + 4 + 4 + 0 = 8, an area of 4.
    double sum = 0.0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const CPoint2D& a = outline[i];
        const CPoint2D& b = outline[(i + 1) % outline.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

} // namespace GeoTest
