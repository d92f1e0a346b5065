#include "platform/utility/Histogram1D.h"
#include "platform/utility/fixed_point.h"

#include <gtest/gtest.h>

namespace {

using Vantel::Math::Histogram1D;
using Vantel::Utility::FixedPoint2;

TEST(Histogram1DTest, NewHistogramHoldsZerosAroundItsBins)
{
    const Histogram1D<FixedPoint2> h(4, FixedPoint2(0), FixedPoint2(2));
    EXPECT_EQ(6u, h.GetCounts().size()) << "underflow, four bins, overflow";
    for (const auto& c : h.GetCounts())
        EXPECT_EQ(FixedPoint2(0), c);
    EXPECT_EQ(FixedPoint2(0), Histogram1D<FixedPoint2>().GetBinContent(3)) << "an empty histogram answers zero";
}

TEST(Histogram1DTest, SettingABinCountsAnEntry)
{
    Histogram1D<float> h(3, 0.f, 3.f);
    h.SetBinContent(2, 0.5f);
    h.SetBinContent(4, 0.25f);
    EXPECT_EQ(0.5f, h.GetBinContent(2));
    EXPECT_EQ(0.25f, h.GetBinContent(99)) << "past the end answers the overflow bin";
    EXPECT_EQ(2.f, h.GetEntries());
    EXPECT_THROW(h.SetBinContent(5, 1.f), std::out_of_range);
}

} // namespace
