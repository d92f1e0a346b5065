// The histogram as the profile editors rely on it: bin lookup and geometry in fixed point with their overflows, bin
// contents and entries, the statistics recomputed after a bin is set, and scaling and adding with squared weights.

#include "platform/utility/Histogram1D.h"
#include "platform/utility/fixed_point.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Vantel::Math::Axis;
using Vantel::Math::Histogram1D;
using Vantel::Utility::FixedPoint2;
using Vantel::Utility::FixedPoint3;
using Histogram = Histogram1D<FixedPoint3>;

// Contents of bins 1.. set one at a time, as an editor fills a histogram.
Histogram Filled(std::uint64_t bins, double lower, double upper, const std::vector<double>& contents)
{
    // Bin 0 is the underflow, so contents[i] goes to bin i + 1. Each set also counts an entry, so
    // the entries equal the number of contents given; bins left out stay at zero and are not
    // counted.
    Histogram h(bins, FixedPoint3(lower), FixedPoint3(upper));
    for (std::size_t i = 0; i < contents.size(); ++i)
        h.SetBinContent(i + 1, FixedPoint3(contents[i]));
    return h;
}

// Lists the underflow first and the overflow last, so n bins give n + 2 values.
std::vector<double> Contents(const Histogram& h)
{
    std::vector<double> values;
    for (const FixedPoint3& c : h.GetCounts())
        values.push_back(c.to_double());
    return values;
}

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
    Histogram1D<FixedPoint2> h(3, FixedPoint2(0), FixedPoint2(3));
    h.SetBinContent(2, FixedPoint2(0.5));
    // Bin 4 of 3 is the overflow bin and may be set; it counts as an entry just as bin 2 does.
    h.SetBinContent(4, FixedPoint2(0.25));
    EXPECT_EQ(FixedPoint2(0.5), h.GetBinContent(2));
    EXPECT_EQ(FixedPoint2(0.25), h.GetBinContent(99)) << "past the end answers the overflow bin";
    EXPECT_EQ(FixedPoint2(2), h.GetEntries());
    try {
        // Writing is stricter than reading: GetBinContent(99) fell back to the overflow bin, but a
        // set past bins + 1 throws.
        h.SetBinContent(5, FixedPoint2(1));
        ADD_FAILURE() << "bin 5 of 3 accepted";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ("Histogram1D::SetBinContent: bin 5 outside 0..4", e.what());
    }
    try {
        Histogram1D<FixedPoint2>().SetBinContent(0, FixedPoint2(1));
        ADD_FAILURE() << "a histogram without contents accepted a bin";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ("Histogram1D::SetBinContent: bin 0 of a histogram without contents", e.what());
    }
}

TEST(Histogram1DTest, FindBinTruncatesTowardZeroAndDoesNotClamp)
{
    const Histogram h(10, FixedPoint3(0), FixedPoint3(1));
    struct Case
    {
        const char* label;
        double x;
        std::uint64_t bin;
    };
    // The bin is 1 plus the whole part of bins × (x − lower) / (upper − lower). For 0.95 that is 1
    // + 9 = 10 and for 1.55 it is 1 + 15 = 16, past the overflow bin 11. For -0.05 the quotient
    // -0.5 truncates to 0, so a value below the range lands in bin 1; callers who care must check
    // the range themselves.
    const Case cases[] = {{"lower bound", 0.0, 1},
                          {"inside the last bin", 0.95, 10},
                          {"upper bound", 1.0, 11},
                          {"beyond the upper bound", 1.55, 16},
                          {"less than a width below", -0.05, 1},
                          {"just less than a width below", -0.099, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.bin, h.FindBin(FixedPoint3(c.x)));
    }
    // Here the quotient reaches -1, and the lookup throws instead of answering the underflow bin
    // 0.
    EXPECT_THROW(h.FindBin(FixedPoint3(-0.1)), boost::numeric::negative_overflow) << "a whole width below";
}

TEST(Histogram1DTest, FindBinOverflowsOnceTheBinCountTimesTheScaleLeavesTheRange)
{
    // x is at the lower bound, so only the bin count can overflow: 2147483 × 1000 still fits a
    // 32-bit raw value, 2147484 × 1000 does not.
    EXPECT_EQ(1u, Axis<FixedPoint3>(2147483, FixedPoint3(0), FixedPoint3(1)).FindBin(FixedPoint3(0)));
    EXPECT_THROW(Axis<FixedPoint3>(2147484, FixedPoint3(0), FixedPoint3(1)).FindBin(FixedPoint3(0)),
                 boost::numeric::positive_overflow);
    EXPECT_THROW(Axis<FixedPoint3>(std::vector<FixedPoint3>{FixedPoint3(0), FixedPoint3(1)}).FindBin(FixedPoint3(0)),
                 std::logic_error)
        << "an axis with explicit edges has no lookup";
}

TEST(Histogram1DTest, GeometryRoundsEachStepToTheScale)
{
    // A third is 0.333, half of it 0.1665, which rounds to the even 0.166.
    const Histogram thirds(3, FixedPoint3(0), FixedPoint3(1));
    const Histogram shifted(4, FixedPoint3(-1), FixedPoint3(1));
    const Histogram edges(Axis<FixedPoint3>({FixedPoint3(0), FixedPoint3(0.5), FixedPoint3(2)}));
    struct Case
    {
        const char* label;
        const Histogram& h;
        std::uint64_t bin;
        double lowEdge;
        double width;
        double centre;
    };
    // The low edge is lower + (bin − 1) × width with the rounded width, so the error grows: the
    // thirds' overflow bin starts at 3 × 0.333 = 0.999, not 1. The centre adds the rounded half
    // width to the low edge, 0.666 + 0.166 = 0.832.
    const Case cases[] = {{"first third", thirds, 1, 0.0, 0.333, 0.166},
                          {"last third", thirds, 3, 0.666, 0.333, 0.832},
                          {"overflow bin of the thirds", thirds, 4, 0.999, 0.333, 1.165},
                          {"below zero", shifted, 2, -0.5, 0.5, -0.25},
                          {"first explicit bin", edges, 1, 0.0, 0.5, 0.25},
                          {"second explicit bin", edges, 2, 0.5, 1.5, 1.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(FixedPoint3(c.lowEdge), c.h.GetBinLowEdge(c.bin));
        EXPECT_EQ(FixedPoint3(c.width), c.h.GetBinWidth(c.bin));
        EXPECT_EQ(FixedPoint3(c.centre), c.h.GetBinCenter(c.bin));
    }
    EXPECT_EQ(FixedPoint3(0), Axis<FixedPoint3>(0, FixedPoint3(0), FixedPoint3(1)).GetBinWidth(1)) << "no bins";
    // Carrying the formula on to bin 0 would give -0.333, but the call throws, so callers must
    // leave the underflow bin out.
    EXPECT_THROW(thirds.GetBinLowEdge(0), boost::numeric::positive_overflow) << "the underflow bin has no low edge";
    EXPECT_THROW(thirds.GetBinCenter(0), boost::numeric::positive_overflow);
}

TEST(Histogram1DTest, ExplicitEdgesMustRise)
{
    EXPECT_THROW(Axis<FixedPoint3>(std::vector<FixedPoint3>{FixedPoint3(1)}), std::invalid_argument);
    try {
        Axis<FixedPoint3>({FixedPoint3(0), FixedPoint3(2), FixedPoint3(1)});
        ADD_FAILURE() << "falling edges accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ("Axis: edge 2 lies below the edge before it", e.what());
    }
    // Equal neighbours are accepted: four edges make three bins, the middle one from 0.5 to 0.5
    // with no width.
    const Axis<FixedPoint3> axis({FixedPoint3(-1), FixedPoint3(0.5), FixedPoint3(0.5), FixedPoint3(3)});
    EXPECT_EQ(3u, axis.GetNbins());
    EXPECT_EQ(FixedPoint3(-1), axis.GetMin());
    EXPECT_EQ(FixedPoint3(3), axis.GetMax());
}

TEST(Histogram1DTest, StatisticsAreRecomputedOverTheRangeAfterABinIsSet)
{
    // Centres 0.5, 1.5 and 2.5; the underflow and overflow lie outside the statistics range.
    Histogram h = Filled(3, 0, 3, {1, -2, 3});
    h.SetBinContent(0, FixedPoint3(5));
    h.SetBinContent(4, FixedPoint3(7));
    Histogram::Stats sums{};
    h.GetStats(sums);
    // The sums are w, w², wx and wx², with the size of each content as its weight: w is 1 + 2 + 3
    // = 6. No squared weights are kept, so w² also adds up the sizes and gives 6, not 14.
    const Histogram::Stats byHand = {FixedPoint3(6.0), FixedPoint3(6.0), FixedPoint3(0.5 + 3 + 7.5),
                                     FixedPoint3(0.25 + 4.5 + 18.75)};
    EXPECT_EQ(byHand, sums);

    // Scaling stores the sums; setting a bin drops them again.
    h.Add(h, h, FixedPoint3(-2), FixedPoint3(0));
    h.GetStats(sums);
    // The sums scale with |-2| = 2, except w², which scales with the factor's square: 4 × 6 = 24.
    EXPECT_EQ((Histogram::Stats{FixedPoint3(12), FixedPoint3(24), FixedPoint3(22), FixedPoint3(47)}), sums);
    h.SetBinContent(2, FixedPoint3(0));
    h.GetStats(sums);
    // Contents are now -2, 0 and -6, so w² is summed afresh as 2 + 6 = 8, and wx is 0.5 × 2 + 2.5
    // × 6 = 16.
    EXPECT_EQ((Histogram::Stats{FixedPoint3(8), FixedPoint3(8), FixedPoint3(16), FixedPoint3(38)}), sums);

    Histogram::Stats none{};
    Histogram(3, FixedPoint3(0), FixedPoint3(3)).GetStats(none);
    EXPECT_EQ(Histogram::Stats{}, none) << "nothing entered, nothing summed";
}

TEST(Histogram1DTest, ScalingMultipliesEveryContentAndTheEntries)
{
    Histogram h = Filled(3, 0, 3, {0.25, 0.5, 0.125});
    h.SetBinContent(0, FixedPoint3(0.1));
    // Passing the histogram as both operands with a second factor of 0 scales it in place; the
    // underflow is scaled too, from 0.1 to 0.25.
    h.Add(h, h, FixedPoint3(2.5), FixedPoint3(0));
    EXPECT_EQ((std::vector<double>{0.25, 0.625, 1.25, 0.312, 0}), Contents(h)) << "0.3125 rounds to the even 0.312";
    EXPECT_EQ(FixedPoint3(10), h.GetEntries()) << "four entries times 2.5";
    EXPECT_TRUE(h.GetSquaredWeights().empty());
}

TEST(Histogram1DTest, AddingCombinesContentsSquaredWeightsAndEntries)
{
    const Histogram h1 = Filled(2, 0, 2, {1, 4});
    Histogram h2 = Filled(2, 0, 2, {2, 1});
    // Called after filling, this starts the squared weights from the sizes of the contents, 2 and
    // 1; the halving then makes them 0.5 and 0.25, while the contents become 1 and 0.5.
    h2.StoreSquaredWeights();
    h2.Add(h2, h2, FixedPoint3(0.5), FixedPoint3(0)); // squared weights 0.5² × (2, 1)
    Histogram sum(2, FixedPoint3(0), FixedPoint3(2));
    sum.StoreSquaredWeights();
    // Contents combine with the signed factors, squared weights with the factors' squares 4 and 9,
    // so subtracting h2 still raises them.
    sum.Add(h1, h2, FixedPoint3(2), FixedPoint3(-3));
    EXPECT_EQ((std::vector<double>{0, 2 - 3, 8 - 1.5, 0}), Contents(sum));
    // h1 keeps no squared weights, so its bins count |content|.
    const std::vector<FixedPoint3> squared = {FixedPoint3(0), FixedPoint3(4 * 1 + 9 * 0.5),
                                              FixedPoint3(4 * 4 + 9 * 0.25), FixedPoint3(0)};
    EXPECT_EQ(squared, sum.GetSquaredWeights());
    EXPECT_EQ(FixedPoint3(1), sum.GetEntries()) << "|2 × 2 - 3 × 1|";
    Histogram::Stats sums{};
    sum.GetStats(sums);
    // h1 summed over its bins: w 5, w² 5, wx 0.5 + 6, wx² 0.25 + 9; h2 as its halving stored them: w 1.5,
    // w² 0.25 × 3, wx 0.5 × (1 + 1.5), wx² 0.5 × (0.5 + 2.25).
    EXPECT_EQ((Histogram::Stats{FixedPoint3(2 * 5 + 3 * 1.5), FixedPoint3(4 * 5 + 9 * 0.75),
                                FixedPoint3(2 * 6.5 + 3 * 1.25), FixedPoint3(2 * 9.25 + 3 * 1.375)}),
              sums);

    try {
        sum.Add(h1, Filled(3, 0, 2, {}), FixedPoint3(1), FixedPoint3(1));
        ADD_FAILURE() << "a histogram of another bin count added";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ("Histogram1D::Add: 3 bins added to 2", e.what());
    }
}

TEST(Histogram1DTest, CopyAssignmentCopiesEveryField)
{
    Histogram source = Filled(2, 0, 2, {1, 3});
    source.StoreSquaredWeights();
    // Scaling leaves squared weights of 4 and 12 and stored sums in the source, so the copy has
    // more than contents to take over.
    source.Add(source, source, FixedPoint3(2), FixedPoint3(0));
    // Starts with another bin count and range, so that an axis left uncopied would show.
    Histogram copy(5, FixedPoint3(1), FixedPoint3(9));
    copy = source;
    EXPECT_EQ(source, copy);
    EXPECT_EQ(source.GetEntries(), copy.GetEntries());
    EXPECT_EQ(source.GetSquaredWeights(), copy.GetSquaredWeights());
    Histogram::Stats expected{};
    Histogram::Stats copied{};
    source.GetStats(expected);
    copy.GetStats(copied);
    EXPECT_EQ(expected, copied);
    // The source's axis gives 1 + 0.5; the copy's former axis, with bins 1.6 wide from 1, would
    // give 3.4.
    EXPECT_EQ(FixedPoint3(1.5), copy.GetBinCenter(2));
}

} // namespace
