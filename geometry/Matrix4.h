#pragma once
// A 4x4 transform as sixteen doubles in memory order, as the model frames store them.

#include <array>

namespace Geo {

using Matrix4 = std::array<double, 16>;

// LU decomposition with implicit row scaling and partial pivoting. A matrix that is singular to double precision (a
// pivot at most 1e-14 of its row's largest element), one that holds a value that is not finite and one whose
// inverse overflows throw StandardException rather than answering noise.
Matrix4 InvertMatrix4(const Matrix4& matrix);

} // namespace Geo
