/*
 * Tests decimal fixed point numbers that keep two or three places in a scaled integer. Each test
 * builds values from doubles or integers, then compares the raw integer, the exception thrown or
 * the text. The tests share no mutable state, so their order does not matter.
 */
#include "platform/utility/fixed_point.h"

#include <gtest/gtest.h>

#include <limits>
#include <locale>

namespace {

using Vantel::Utility::FixedPoint2;
using Vantel::Utility::FixedPoint3;

struct RoundCase
{
    const char* label;
    double value;
    int raw2; // stored hundredths
};

// Halves that are exact in binary (x.125, x.375, 0.5 ...) show the tie rule; others round to nearest.
constexpr RoundCase kRounding[] = {
    {"tie down to even", 0.125, 12}, {"tie up to even", 0.375, 38},    {"tie of hundredths", 0.025, 2},
    {"negative tie", -0.125, -12},   {"negative tie up", -0.375, -38}, {"below half", 0.1249, 12},
    {"above half", 0.1251, 13},      {"integral", 42.0, 4200},         {"negative zero", -0.0, 0},
};

TEST(FixedPointTest, DoublesRoundHalfToEven)
{
    for (const auto& c : kRounding) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.raw2, FixedPoint2(c.value).raw());
    }
}

TEST(FixedPointTest, OutOfRangeRaisesTheOverflowOfItsSide)
{
    // Three places scale by 1000, so 2147483.648 becomes 2147483648, one above the largest 32-bit
    // int, while 2147483.647 becomes exactly that largest value.
    EXPECT_THROW(FixedPoint3(2147483.648), boost::numeric::positive_overflow);
    EXPECT_NO_THROW(FixedPoint3(2147483.647));
    EXPECT_THROW(FixedPoint3(-2147483.649), boost::numeric::negative_overflow);
    EXPECT_THROW(FixedPoint3{std::numeric_limits<double>::infinity()}, boost::numeric::positive_overflow);
    EXPECT_THROW(FixedPoint3{std::numeric_limits<double>::quiet_NaN()}, boost::numeric::bad_numeric_cast);
    EXPECT_THROW(FixedPoint3(2147484), boost::numeric::positive_overflow);
    EXPECT_THROW(FixedPoint3(std::uint64_t{2147484}), boost::numeric::positive_overflow);
    EXPECT_EQ(2147483000, FixedPoint3(std::uint64_t{2147483}).raw());
    // The raw value is 2147483600 and a step of one whole adds 100 hundredths; 2147483700 exceeds
    // 2147483647, so the increment must throw before it stores anything.
    FixedPoint2 big(21474836.0);
    EXPECT_THROW(++big, boost::numeric::positive_overflow);
    EXPECT_EQ(FixedPoint2(21474836.0), big) << "a refused step leaves the value";
}

TEST(FixedPointTest, ProductsAndQuotientsRoundToTheScale)
{
    struct Case
    {
        const char* label;
        double a, b;
        int product, quotient; // raw hundredths
    };
    // Raw values show the ties: 0.05 × 0.5 is 5 × 50 / 100 = 2.5, which goes to the even 2, and
    // 0.01 / 0.4 is 1 × 100 / 40 = 2.5, which also gives 2.
    const Case cases[] = {
        {"plain", 1.5, 2.0, 300, 75},
        {"product tie to even", 0.05, 0.5, 2, 10}, // 0.025 -> 0.02
        {"quotient tie to even", 0.01, 0.4, 0, 2}, // 0.025 -> 0.02; product 0.004 -> 0
        {"thirds", 1.0, 3.0, 300, 33},
        {"negative", -1.0, 3.0, -300, -33},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.product, (FixedPoint2(c.a) * FixedPoint2(c.b)).raw());
        EXPECT_EQ(c.quotient, (FixedPoint2(c.a) / FixedPoint2(c.b)).raw());
    }
    EXPECT_THROW(FixedPoint2(1) / FixedPoint2(0), std::domain_error);
}

TEST(FixedPointTest, TextHasTheAskedPrecision)
{
    struct Case
    {
        double value;
        int precision;
        const char* text;
    };
    // Text is rounded half to even from the stored hundredths: 12.5 gives 12 but 13.5 gives 14. A
    // negative value that rounds to zero loses its minus sign, and places beyond the scale are
    // filled with zeros.
    const Case cases[] = {
        {12.5, 2, "12.50"}, {12.5, 0, "12"},    {13.5, 0, "14"},   {0.125, 1, "0.1"},    {-3.25, 1, "-3.2"},
        {-0.04, 0, "0"},    {7.0, 4, "7.0000"}, {-0.05, 1, "0.0"}, {100.0, 2, "100.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.text, FixedPoint2(c.value).to_string(c.precision));
    }
}

TEST(FixedPointTest, TextUsesTheLocalesDecimalPoint)
{
    struct Comma : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the facet and deletes it with the last locale that uses it.
    const std::locale comma(std::locale::classic(), new Comma);
    EXPECT_EQ("2,50", FixedPoint2(2.5).to_string(2, comma));
}

} // namespace
