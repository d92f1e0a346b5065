#pragma once
// A bare GLU tessellation of one outline: the corner indexes GLU reports and nothing else, as the reference the
// partition and the ear clipping are measured against.

#include "geometry/CPoint2D.h"

#include <cstddef>
#include <vector>

namespace GeoBench {

// Three indexes a triangle; indexes past the outline are vertices GLU created.
std::vector<size_t> BareGluTriangles(const std::vector<Geo::CPoint2D>& outline);

} // namespace GeoBench
