#pragma once
// A 4x4 transform as sixteen doubles in memory order, as the model frames store them.

#include <array>

namespace Geo {

using Matrix4 = std::array<double, 16>;

// LU decomposition with implicit row scaling and partial pivoting; a singular matrix gives a meaningless result
// rather than an error (a zero pivot is replaced by a tiny one).
Matrix4 InvertMatrix4(const Matrix4& matrix);

} // namespace Geo
