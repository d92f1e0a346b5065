/*
 * Builds, multiplies and applies transforms whose sixteen doubles are stored row by row.
 */
#include "platform/zantor/MATRIX4.h"

MATRIX4 MATRIX4::Translation(double x, double y, double z)
{
    MATRIX4 translation;
    translation.m[12] = x;
    translation.m[13] = y;
    translation.m[14] = z;
    return translation;
}

VECTOR3 MATRIX4::TransformPoint(const VECTOR3& p) const
{
    // The point's fourth coordinate counts as 1 and elements 3, 7, 11 and 15 play no part: (1, 0,
    // 0) through Translation(2, 3, 4) gives (3, 3, 4).
    return {p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12], p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13],
            p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14]};
}

MATRIX4 operator*(const MATRIX4& a, const MATRIX4& b)
{
    MATRIX4 product;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a.m[row * 4 + k] * b.m[k * 4 + column];
            product.m[row * 4 + column] = sum;
        }
    return product;
}
