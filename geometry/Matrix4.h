#pragma once
// A 4x4 transform as sixteen doubles in memory order, as the model frames store them.

#include <array>

namespace Geo {

using Matrix4 = std::array<double, 16>;

// LU decomposition with implicit row scaling and partial pivoting. A singular matrix (a zero pivot, or an inverse
// that overflows) and one with an element that is not a finite number throw StandardException.
Matrix4 InvertMatrix4(const Matrix4& matrix);

} // namespace Geo
