#pragma once
// Rounding to a step, folding into a range and the angles of directions, as the editors that show angles use them.

#include "geometry/Matrix4.h"

namespace Geo {

// The multiple of |step| nearest to value; a tie goes away from zero. A step of zero or one that is not finite,
// and an infinite value, throw; a value that is not a number comes back as it is.
double RoundToNearestMultiple(double value, double step);

// Folds value into [low, high] by whole range widths: a value below low lands in [low, high), one above high in
// (low, high], one inside stays. A value that is not a number comes back as it is; an infinite value, bounds that
// are not finite and a range without positive width throw (unless the value already lies inside).
double WrapIntoRange(double value, double low, double high);

// The direction of (x, y) in degrees, in [0, 360); 0 for the zero vector.
double PolarAngleDegrees(double x, double y);

// The direction angle (degrees) a facing direction gets in a frame transformed by the matrix.
double TransformDirectionAngle(double angleDegrees, const Matrix4& matrix);

} // namespace Geo
