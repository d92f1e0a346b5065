#pragma once
// The direction that splits the corner a-v-b and points away from the chord a-b, as area polygons store it for
// concave corners.

#include "geometry/CPoint2D.h"

namespace Geo {

// Radians in [0, 2 pi].
double Bisector(const CPoint2D& a, const CPoint2D& v, const CPoint2D& b);

// Folds an angle into [0, 2 pi]: whole turns are removed first, then at most one more.
double NormaliseAngle(double angle);

} // namespace Geo
