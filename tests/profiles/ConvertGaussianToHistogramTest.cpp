// A normal distribution turned into a size-profile histogram: bin count and bounds, the probability in each bin,
// the empty range, and the refusals.

#include "profiles/ConvertGaussianToHistogram.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

using Vantel::Utility::FixedPoint3;

// Returns the refusal's text, or "accepted" when nothing was thrown, so one string comparison
// covers both outcomes. An exception of another type passes through and fails the test.
std::string InvalidArgumentMessage(double mean, double sigma, double low, double high, double binWidth)
{
    try {
        ConvertGaussianToHistogram(mean, sigma, low, high, binWidth);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "accepted";
}

TEST(ConvertGaussianToHistogramTest, BinsHoldTheProbabilityOfFallingInThem)
{
    const auto h = ConvertGaussianToHistogram(0.6, 0.05, 0, 2.0, 0.05);
    // The range 2.0 divided by the width 0.05 gives 40 bins, numbered 1 to 40; 0 and 41 are the
    // underflow and overflow bins checked at the end.
    ASSERT_EQ(40u, h.GetNbins());
    EXPECT_EQ(FixedPoint3(0), h.GetAxis().GetMin());
    EXPECT_EQ(FixedPoint3(2.0), h.GetAxis().GetMax());
    struct Case
    {
        double x;
        double lowEdge;
        double content;
    };
    // One, two and three sigma below the mean, then mirrored above it.
    const Case cases[] = {{0.59, 0.55, 0.341}, {0.54, 0.50, 0.136}, {0.49, 0.45, 0.021},
                          {0.60, 0.60, 0.341}, {0.65, 0.65, 0.136}, {0.70, 0.70, 0.021}};
    // 0.59 falls inside the bin from 0.55 to 0.60, while 0.60, 0.65 and 0.70 lie on an edge and
    // must go to the bin that starts there. The contents are rounded to three decimals, not cut
    // off: 0.1359 between one and two sigma becomes 0.136.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const std::uint64_t bin = h.FindBin(FixedPoint3(c.x));
        EXPECT_EQ(FixedPoint3(c.lowEdge), h.GetBinLowEdge(bin));
        EXPECT_EQ(FixedPoint3(0.05), h.GetBinWidth(bin));
        EXPECT_EQ(FixedPoint3(c.content), h.GetBinContent(bin));
    }
    EXPECT_EQ(FixedPoint3(40), h.GetEntries()) << "every bin set once";
    EXPECT_EQ(FixedPoint3(0), h.GetBinContent(0)) << "underflow not kept";
    EXPECT_EQ(FixedPoint3(0), h.GetBinContent(41)) << "overflow not kept";
}

TEST(ConvertGaussianToHistogramTest, ProbabilityBeyondTheRangeIsLeftOut)
{
    // The low end cuts the bell two sigma below its mean, so 2.3 % are missing from the sum.
    const auto h = ConvertGaussianToHistogram(0.5, 0.25, 0, 1.5, 0.05);
    // The exact sum would be about 0.977. Each bin is rounded to three decimals before it is
    // added, and over 30 bins this brings the total to 0.975.
    FixedPoint3 sum(0);
    for (const FixedPoint3& content : h.GetCounts())
        sum += content;
    EXPECT_EQ(FixedPoint3(0.975), sum);
}

TEST(ConvertGaussianToHistogramTest, UpperBoundCoversTheRangeInWholeBins)
{
    // The range of 1.0 holds 3.33 widths of 0.3, so the count goes up to 4 and the last bin
    // reaches past the requested 1.25.
    const auto h = ConvertGaussianToHistogram(0.75, 0.25, 0.25, 1.25, 0.3);
    EXPECT_EQ(4u, h.GetNbins());
    EXPECT_EQ(FixedPoint3(0.25), h.GetAxis().GetMin());
    EXPECT_EQ(FixedPoint3(1.45), h.GetAxis().GetMax()) << "low + 4 × 0.3";
    EXPECT_EQ(FixedPoint3(4), h.GetEntries());
}

// In doubles (0.8 - 0.2) / 0.05 lies a rounding error above 12; counting it up made a thirteenth bin beyond 0.8.
TEST(ConvertGaussianToHistogramTest, ARangeOfWholeBinsInDecimalsGetsNoExtraBin)
{
    const auto h = ConvertGaussianToHistogram(0.465, 0.032, 0.2, 0.8, 0.05);
    EXPECT_EQ(12u, h.GetNbins());
    EXPECT_EQ(FixedPoint3(0.8), h.GetAxis().GetMax());
}

TEST(ConvertGaussianToHistogramTest, EmptyRangeGivesOneEmptyBin)
{
    // Equal bounds are no error: the single bin has zero width, and the bin width passed in has no
    // effect on the axis.
    const auto h = ConvertGaussianToHistogram(0.6, 0.05, 0.7, 0.7, 0.05);
    EXPECT_EQ(1u, h.GetNbins());
    EXPECT_EQ(FixedPoint3(0.7), h.GetAxis().GetMin());
    EXPECT_EQ(FixedPoint3(0.7), h.GetAxis().GetMax());
    EXPECT_EQ(FixedPoint3(0), h.GetEntries());
    for (const FixedPoint3& content : h.GetCounts())
        EXPECT_EQ(FixedPoint3(0), content);
}

TEST(ConvertGaussianToHistogramTest, InvalidArgumentsAreRefusedBeforeAnythingIsBuilt)
{
    // Comparisons with NaN are false, so a test such as low > high would let it through; it needs
    // the finiteness check of its own that the expected messages show.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* label;
        double mean;
        double sigma;
        double low;
        double high;
        double binWidth;
        const char* message;
    };
    // Sigma 0 is refused even with low equal to high, so the arguments are checked before the
    // empty range gets its single bin. In the last case 1 / 1e-7 asks for 10000000 bins, above the
    // limit of 2147483. The message prints the width with 17 significant digits, hence
    // 9.9999999999999995e-08.
    const Case cases[] = {
        {"low above high", 0.6, 0.05, 1.0, 0.5, 0.05, "low > high"},
        {"bin width 0", 0.6, 0.05, 0, 1, 0.0, "binWidth <= 0.0"},
        {"negative bin width", 0.6, 0.05, 0, 1, -0.1, "binWidth <= 0.0"},
        {"sigma 0 over an empty range", 0.6, 0, 0.7, 0.7, 0.05, "ConvertGaussianToHistogram: sigma 0 is not above 0"},
        {"not-a-number mean", nan, 0.05, 0, 1, 0.05, "ConvertGaussianToHistogram: mean nan is not a finite number"},
        {"not-a-number high", 0.6, 0.05, 0, nan, 0.05, "ConvertGaussianToHistogram: high nan is not a finite number"},
        {"more bins than a lookup holds", 0.6, 0.05, 0, 1, 1e-7,
         "ConvertGaussianToHistogram: 10000000 bins of width 9.9999999999999995e-08 from 0 to 1, at most 2147483"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.message, InvalidArgumentMessage(c.mean, c.sigma, c.low, c.high, c.binWidth));
    }
}

TEST(ConvertGaussianToHistogramTest, BoundBeyondTheFixedPointRangeOverflows)
{
    // The arguments are finite, in order and ask for just 3 bins, so no argument check applies.
    // The refusal comes from converting to FixedPoint3, as an overflow exception and not as
    // std::invalid_argument.
    EXPECT_THROW(ConvertGaussianToHistogram(1e6, 1e5, 0, 3e6, 1e6), boost::numeric::positive_overflow);
}

} // namespace
