/*
 * Runs a size profile's mean and sigma through the conversion to a percentage histogram and checks
 * the outcome it reports together with the bins it leaves. A table of cases covers a normal
 * conversion, the fallback that puts everything into the mean's bin, and the failures, each
 * starting from a histogram with old contents. Values are compared as text with three decimals, so
 * a total must be 100.000 or 0.000 exactly. A second test looks at how the rounding leftover is
 * settled between two equal bins.
 */
#include "profiles/ConvertSizeProfileToHistogram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vantel::Utility::FixedPoint3;
using Histogram = CSizeProfileBase::Histogram;

// Sizes from 0 to 1.5 in 30 bins of 0.05.
const s_SizeProfileTraits kTraits{FixedPoint3(0.0), FixedPoint3(1.5),  FixedPoint3(0.001),
                                  FixedPoint3(1.0), FixedPoint3(0.05), 30};

// The content is text as to_string(3) gives it, which avoids comparing a fixed-point value with an
// inexact double.
struct BinValue
{
    std::uint64_t bin;
    const char* content;
};

struct ConversionCase
{
    const char* name;
    double mean;
    double sigma;
    s_SizeProfileTraits traits;
    SizeProfileConversion outcome;
    // Bins not named hold 0 when every bin is named by the case's total of 0 or 100; the named ones are checked.
    std::vector<BinValue> bins;
    const char* total;
};

// Changes one field in a copy of kTraits and leaves the others unadjusted, which makes
// contradictory traits such as a minimum of 2.0 over a maximum of 1.5. kTraits must stay defined
// above kCases, whose initialisation calls this.
s_SizeProfileTraits With(FixedPoint3 s_SizeProfileTraits::*field, double value)
{
    s_SizeProfileTraits traits = kTraits;
    traits.*field = FixedPoint3(value);
    return traits;
}

// With mean 0.75 and sigma 0.1, the bin next to the mean holds 0.191, which becomes 19.100. The
// mean lies on the edge between bins 15 and 16 and belongs to 16, where the fallback puts its 100.
// With sigma 1000 a bin's share is about 0.00002 and rounds to zero, hence the fallback. A mean of
// 1.5 is on the excluded upper bound, so even that finds no bin.
const ConversionCase kCases[] = {
    {"the central bins tie and the first gives up the excess",
     0.5,
     0.25,
     kTraits,
     SizeProfileConversion::Converted,
     {{10, "8.102"}, {11, "8.103"}, {1, "1.333"}},
     "100.000"},
    {"rounded shares adding up to one need no leftover",
     0.75,
     0.1,
     kTraits,
     SizeProfileConversion::Converted,
     {{15, "19.100"}, {16, "19.100"}, {14, "15.000"}},
     "100.000"},
    {"half a narrow bell at the minimum fills the first bin",
     0.0,
     0.001,
     kTraits,
     SizeProfileConversion::Converted,
     {{1, "100.000"}, {2, "0.000"}},
     "100.000"},
    {"a bell too wide for any share puts everything at the mean",
     0.75,
     1000.0,
     kTraits,
     SizeProfileConversion::MeanBinOnly,
     {{16, "100.000"}, {15, "0.000"}},
     "100.000"},
    {"a mean on the upper bound has no bin to fill",
     1.5,
     1000.0,
     kTraits,
     SizeProfileConversion::MeanBinOnly,
     {},
     "0.000"},
    {"a minimum above the maximum",
     0.5,
     0.25,
     With(&s_SizeProfileTraits::m_minimum, 2.0),
     SizeProfileConversion::Failed,
     {},
     "0.000"},
    {"a bin width of zero",
     0.5,
     0.25,
     With(&s_SizeProfileTraits::m_binWidth, 0.0),
     SizeProfileConversion::Failed,
     {},
     "0.000"},
    {"a sigma of zero", 0.5, 0.0, kTraits, SizeProfileConversion::Failed, {}, "0.000"},
};

TEST(ConvertSizeProfileToHistogram, TheBinsHoldOneHundredPercentOrTheOutcomeSaysWhyNot)
{
    for (const ConversionCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // What the profile held before, so a failure shows it cleared.
        Histogram histogram(30, FixedPoint3(0.0), FixedPoint3(1.5));
        for (std::uint64_t bin = 1; bin <= 30; ++bin)
            histogram.SetBinContent(bin, FixedPoint3(1));
        EXPECT_EQ(c.outcome, ConvertSizeProfileToHistogram(c.mean, c.sigma, c.traits, histogram));
        // The histogram keeps its 30 bins after a failure too; a failed conversion empties them
        // instead of leaving the old values.
        ASSERT_EQ(30u, histogram.GetNbins());
        FixedPoint3 total(0);
        for (std::uint64_t bin = 1; bin <= 30; ++bin)
            total += histogram.GetBinContent(bin);
        EXPECT_EQ(c.total, total.to_string(3));
        for (const BinValue& value : c.bins)
            EXPECT_EQ(value.content, histogram.GetBinContent(value.bin).to_string(3)) << "bin " << value.bin;
    }
}

// Scaling by fixed(100 / 0.975) = 102.564 overshoots to 100.001 before the leftover is taken off.
TEST(ConvertSizeProfileToHistogram, TheLeftoverCanBeNegativeAndGoesToTheLowestLargestBin)
{
    // Starts without any binning, so the conversion has to set up the axis from the traits itself.
    Histogram histogram;
    ASSERT_EQ(SizeProfileConversion::Converted, ConvertSizeProfileToHistogram(0.5, 0.25, kTraits, histogram));
    // Bins 10 and 11 lie either side of the mean with 0.079 each. Times 102.564 that is 8.103; the
    // excess of 0.001 comes off bin 10, leaving 8.102.
    EXPECT_EQ(histogram.GetBinContent(11) - FixedPoint3(0.001), histogram.GetBinContent(10));
    for (std::uint64_t bin = 1; bin <= 30; ++bin) {
        if (bin != 10 && bin != 11) {
            EXPECT_LT(histogram.GetBinContent(bin), histogram.GetBinContent(10)) << bin;
        }
    }
}

} // namespace
