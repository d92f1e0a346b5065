#pragma once
// Generated outlines for the geometry tests and benchmarks: star-shaped, convex, thin and with collinear runs.

#include "geometry/CPoint2D.h"

#include <cstddef>
#include <random>
#include <vector>

namespace GeoTest {

using Outline = std::vector<Geo::CPoint2D>;

// Counter-clockwise star-shaped polygon around the origin: n vertices at increasing angles, radii in
// [minRadius, 1] times the scale. Every vertex sees the origin.
Outline StarPolygon(std::mt19937& random, size_t n, double minRadius = 0.3, double scale = 1.0);
// Counter-clockwise regular polygon.
Outline ConvexPolygon(size_t n, double scale = 1.0);
// A long, thin counter-clockwise quadrilateral-like outline: the bottom and top sides carry n/2 vertices each.
Outline ThinPolygon(size_t n, double length, double thickness);
// A strip along the x axis with rooms on top, counter-clockwise: GLU fans the strip into long slivers from its two
// lower corners to the rooms' doorposts.
Outline Comb(size_t rooms, double width);
// A winding corridor along the x axis, counter-clockwise: n/2 points on each side, the given length and width.
Outline Corridor(size_t n, double length, double width);
// A band wound outwards around the origin for the given turns, counter-clockwise: n/2 points on each side.
Outline Spiral(size_t n, double turns);
// The outline with extra points inserted in the middle of every k-th side.
Outline WithCollinearRuns(const Outline& outline, size_t every);
// Axis-aligned square, counter-clockwise, from (x, y) with the side.
Outline Square(double x, double y, double side);
Outline Reversed(Outline outline);
Outline Scaled(Outline outline, double factor);

// Signed area, positive for counter-clockwise.
double ShoelaceArea(const Outline& outline);

} // namespace GeoTest
