#include "profiles/ConvertSizeProfileToHistogram.h"

#include "profiles/ConvertGaussianToHistogram.h"

#include <boost/numeric/conversion/converter_policies.hpp>

#include <algorithm>
#include <exception>

namespace {

using Vantel::Utility::FixedPoint3;
using Histogram = CSizeProfileBase::Histogram;

// The bins the traits count, as far as the histogram has them.
std::uint64_t TraitBins(const s_SizeProfileTraits& traits, const Histogram& histogram)
{
    return std::min<std::uint64_t>(traits.m_binCount, histogram.GetNbins());
}

void ClearBins(const s_SizeProfileTraits& traits, Histogram& histogram)
{
    for (std::uint64_t bin = 1; bin <= TraitBins(traits, histogram); ++bin)
        histogram.SetBinContent(bin, FixedPoint3(0));
}

// Scales the rounded probabilities to percentages, then gives what rounding left over (it can be negative) to the
// largest bin, the lowest-numbered one on a tie.
void ScaleToOneHundred(const s_SizeProfileTraits& traits, Histogram& histogram)
{
    double sum = 0.0;
    for (std::uint64_t bin = 1; bin <= histogram.GetNbins(); ++bin)
        sum += static_cast<double>(histogram.GetBinContent(bin));
    const FixedPoint3 entries = histogram.GetEntries();
    // A sum of 0 would make the factor infinite, beyond the fixed point as much as a tiny sum's.
    if (!(sum > 0.0)) throw boost::numeric::positive_overflow();
    const FixedPoint3 factor(100.0 / sum);
    histogram.Add(histogram, histogram, factor, FixedPoint3(0));
    histogram.SetEntries(entries);

    FixedPoint3 total(0);
    std::uint64_t largest = 0;
    for (std::uint64_t bin = 1; bin <= TraitBins(traits, histogram); ++bin) {
        const FixedPoint3 content = histogram.GetBinContent(bin);
        total += content;
        if (content > FixedPoint3(0) && (largest == 0 || content > histogram.GetBinContent(largest))) largest = bin;
    }
    if (total != FixedPoint3(100) && largest != 0)
        histogram.SetBinContent(largest, histogram.GetBinContent(largest) + (FixedPoint3(100) - total));
}

} // namespace

SizeProfileConversion ConvertSizeProfileToHistogram(double mean, double sigma, const s_SizeProfileTraits& traits,
                                                    Histogram& histogram)
{
    try {
        histogram =
            ConvertGaussianToHistogram(mean, sigma, static_cast<double>(traits.m_minimum),
                                       static_cast<double>(traits.m_maximum), static_cast<double>(traits.m_binWidth));
    } catch (const std::exception&) {
        ClearBins(traits, histogram);
        return SizeProfileConversion::Failed;
    }
    try {
        try {
            ScaleToOneHundred(traits, histogram);
            return SizeProfileConversion::Converted;
        } catch (const boost::numeric::positive_overflow&) {
            ClearBins(traits, histogram);
            const std::uint64_t bin = histogram.FindBin(FixedPoint3(mean));
            if (bin >= 1 && bin <= TraitBins(traits, histogram)) histogram.SetBinContent(bin, FixedPoint3(100));
            return SizeProfileConversion::MeanBinOnly;
        }
    } catch (const std::exception&) {
        ClearBins(traits, histogram);
        return SizeProfileConversion::Failed;
    }
}
