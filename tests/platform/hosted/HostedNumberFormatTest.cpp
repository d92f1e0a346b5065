/*
 * Drives number formatting and parsing through tables: a format string is paired with the text it
 * must give or with a refusal, and a text with the number read from it or with no value. Both
 * calls report refusal as an empty optional.
 */
#include "platform/hosted/HostedNumberFormat.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase
{
    const char* format;
    double value;
    const char* shown; // nullptr: the format is refused
};

// Rounding can change the rest of the text: 999.999 in N2 gains a digit and a separator, and
// -0.001 in F2 becomes zero and loses its sign.
const FormatCase kFormats[] = {
    {"N2", 1234567.891, "1,234,567.89"},
    {"N0", -1234567, "-1,234,567"},
    {"N2", 999.999, "1,000.00"},
    {"F2", -0.001, "0.00"},
    {"F", 3.14159, "3.14"},
    {"F0", 12.25, "12"},
    {"", 0.1, "0.1"},
    {"G", 10, "10"},
    {"f3", 2, "2.000"},
    {"X", 1, nullptr},
    {"N16", 1, nullptr},
    {"F-1", 1, nullptr},
};

TEST(HostedNumberFormat, FormatsAsTheChartAndGridShowNumbers)
{
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.value));
        const auto shown = HostedNumberFormat::Format(c.value, c.format);
        if (c.shown == nullptr)
            EXPECT_FALSE(shown.has_value());
        else
            EXPECT_EQ(c.shown, shown.value_or("(refused)"));
    }
}

TEST(HostedNumberFormat, ParsesWholeNumbersWithSeparatorsOnly)
{
    EXPECT_EQ(1234.5, HostedNumberFormat::Parse("1,234.5"));
    EXPECT_EQ(7, HostedNumberFormat::Parse(" 7 "));
    EXPECT_EQ(-0.25, HostedNumberFormat::Parse("-.25"));
    // 1e999 is too large for a double, so overflow is refused, not read as infinity.
    for (const char* bad : {"", "   ", "7x", "x7", "inf", "nan", "1e999"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(HostedNumberFormat::Parse(bad).has_value());
    }
}

} // namespace
