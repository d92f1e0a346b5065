#pragma once
// A 4x4 transform of the rendering library: sixteen doubles in memory order, points as row vectors (the translation
// in elements 12 to 14), so a point goes through a * b as through a first and then b.

#include "platform/zantor/VECTOR3.h"

#include <array>

struct MATRIX4
{
    std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static MATRIX4 Identity() { return MATRIX4{}; }
    static MATRIX4 Translation(double x, double y, double z);
    // The point after the transform.
    VECTOR3 TransformPoint(const VECTOR3& p) const;

    friend MATRIX4 operator*(const MATRIX4& a, const MATRIX4& b);
    friend bool operator==(const MATRIX4& a, const MATRIX4& b) = default;
};
