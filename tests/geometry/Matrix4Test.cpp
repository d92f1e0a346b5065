#include "geometry/Matrix4.h"

#include "tests/geometry/ExceptionText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {

using Geo::Matrix4;

Matrix4 Multiply(const Matrix4& a, const Matrix4& b)
{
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
    const Matrix4 swap = {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0};
    EXPECT_EQ(swap, Geo::InvertMatrix4(swap));
}

TEST(Matrix4Test, MatrixWithoutAnInverseIsRefused)
{
    struct Case
    {
        const char* label;
        Matrix4 matrix;
        const char* fault;
    };
    // The third row of the decimal case is the first times three, which leaves a pivot of rounding noise, not 0.
    const Case cases[] = {
        {"zeros", {}, "it is singular"},
        {"flattened onto a plane", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, 3, 0, 1}, "it is singular"},
        {"rows dependent in decimals",
         {0.1, 0.2, 0.7, 0, 0.3, 0.5, 0.1, 0, 0.3, 0.6, 2.1, 0, 0, 0, 0, 1},
         "it is singular"},
        {"not a number", {1, 0, 0, 0, 0, NAN, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, "it holds a value that is not finite"},
        {"inverse beyond the range",
         {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1e-300, 1e-300, 0, 0, 1e-300, 1.0000000000001e-300},
         "its inverse lies beyond the range of a double"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string text = GeoTest::ExceptionText([&] { Geo::InvertMatrix4(c.matrix); });
        EXPECT_EQ(0u, text.find("Exception in InvertMatrix4\n\rMessage: Cannot invert the matrix (")) << text;
        EXPECT_NE(std::string::npos, text.find(std::string("): ") + c.fault + ".")) << text;
    }
    EXPECT_EQ("Exception in InvertMatrix4\n\rMessage: Cannot invert the matrix (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
              "0, 0, 0): it is singular.",
              GeoTest::ExceptionText([] { Geo::InvertMatrix4({}); }));
}

TEST(Matrix4Test, FarTranslatedAndScaledFramesStillInvert)
{
    for (const double scale : {1e-6, 1.0, 1e6}) {
        SCOPED_TRACE(scale);
        const Matrix4 frame = {0, scale, 0, 0, -scale, 0, 0, 0, 0, 0, 1, 0, 5e6, -4e6, 10, 1};
        const Matrix4 product = Multiply(frame, Geo::InvertMatrix4(frame));
        for (int k = 0; k < 16; ++k)
            EXPECT_NEAR(kIdentity[k], product[k], 1e-9) << k;
    }
}

} // namespace
