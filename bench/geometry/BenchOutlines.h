#pragma once
// Outlines like the areas of real models, for the geometry benchmarks: convex and rough near-circular outlines (which
// GLU cuts into long slivers), stars, small polygons in a wide box, rectilinear building outlines and corridors.

#include "geometry/CPoint2D.h"

#include <cstddef>
#include <string>
#include <vector>

namespace GeoBench {

using Outline = std::vector<Geo::CPoint2D>;

struct NamedOutline
{
    std::string name;
    Outline points;
};

Outline Convex(size_t n, double radius);
Outline RoughCircle(size_t n, double radius, unsigned seed);
Outline Star(size_t n, double radius, unsigned seed);
// A comb of rooms along a corridor: n vertices, axis-parallel sides.
Outline Comb(size_t n, double width);
// A bent corridor of the given length and width with n vertices on its two long sides.
Outline Corridor(size_t n, double length, double width);

// The set the ratio benchmarks run over, each outline counter-clockwise.
std::vector<NamedOutline> RealWorldOutlines();

} // namespace GeoBench
