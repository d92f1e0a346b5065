/*
 * Checks InvertMatrix4 against inverses known by hand, by multiplying random matrices with their
 * inverses, and by the exact message for matrices it must refuse. A matrix is sixteen doubles
 * stored row by row, so element (i, j) is at i * 4 + j, and a translation sits in the last row.
 */
#include "geometry/Matrix4.h"

#include "framework/StandardException.h"

#include "ExceptionText.h"

#include <gtest/gtest.h>

#include <cmath>

#include <random>

namespace {

using Geo::Matrix4;

Matrix4 Multiply(const Matrix4& a, const Matrix4& b)
{
    // The braces zero all elements, which the summing below starts from.
    Matrix4 c{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                c[i * 4 + j] += a[i * 4 + k] * b[k * 4 + j];
    return c;
}

const Matrix4 kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

TEST(Matrix4Test, IdentityAndTranslation)
{
    EXPECT_EQ(kIdentity, Geo::InvertMatrix4(kIdentity));
    // The offsets are elements 12 to 14; undoing the move just negates them.
    const Matrix4 translation = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, -4, 5, 1};
    const Matrix4 expected = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -3, 4, -5, 1};
    const Matrix4 inverse = Geo::InvertMatrix4(translation);
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(expected[k], inverse[k], 1e-15) << k;
}

TEST(Matrix4Test, InverseTimesMatrixIsIdentity)
{
    std::mt19937 random(1);
    std::uniform_real_distribution<double> element(-10, 10);
    for (int round = 0; round < 200; ++round) {
        Matrix4 a;
        // After the shift below, a diagonal element is at least 50 in size, while the other three
        // in its row add up to at most 30, so no matrix is singular.
        for (double& x : a)
            x = element(random);
        // Diagonal dominance keeps the matrix well conditioned.
        for (int i = 0; i < 4; ++i)
            a[i * 5] += (a[i * 5] < 0 ? -50 : 50);
        const Matrix4 product = Multiply(Geo::InvertMatrix4(a), a);
        for (int k = 0; k < 16; ++k)
            EXPECT_NEAR(kIdentity[k], product[k], 1e-12) << "round " << round << " element " << k;
    }
}

TEST(Matrix4Test, PivotingHandlesAZeroLeadingElement)
{
    // Exchanges rows 0 and 1, and 2 and 3, so it is its own inverse. Elimination without row
    // exchanges would divide by the zero in element 0.
    const Matrix4 swap = {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0};
    EXPECT_EQ(swap, Geo::InvertMatrix4(swap));
}

TEST(Matrix4Test, SingularMatricesAreRefused)
{
    struct Case
    {
        const char* label;
        Matrix4 matrix;
        const char* message;
    };
    const char* singular = "Exception in InvertMatrix4\n\rMessage: The matrix is singular and has no inverse.";
    // In the sum row, the third column is the first plus the second, as in 2 + 3 = 5. NaN has its
    // own message, so it must not be reported as singular.
    const Case cases[] = {
        {"zero", {}, singular},
        {"flattened onto the ground plane", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 3, 4, 5, 1}, singular},
        {"two equal rows", {1, 2, 3, 4, 1, 2, 3, 4, 0, 0, 1, 0, 0, 0, 0, 1}, singular},
        {"a column the sum of two others", {1, 0, 1, 0, 0, 1, 1, 0, 2, 3, 5, 0, 0, 0, 0, 1}, singular},
        {"an element that is not a number",
         {1, 0, 0, 0, 0, NAN, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
         "Exception in InvertMatrix4\n\rMessage: The matrix has an element that is not a finite number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without a throw the helper returns "no exception", which then shows up as a mismatch.
        EXPECT_EQ(c.message, GeoTest::ExceptionText([&] { Geo::InvertMatrix4(c.matrix); }));
    }
}

} // namespace
