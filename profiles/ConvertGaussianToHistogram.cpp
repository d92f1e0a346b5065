#include "profiles/ConvertGaussianToHistogram.h"

#include "profiles/IntegrateGaussianAdaptive.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace {

using Vantel::Utility::FixedPoint3;

// Beyond this the bin count times the scale leaves the 32-bit range, and FindBin would overflow on every lookup.
constexpr std::uint64_t MaximumBins = std::numeric_limits<FixedPoint3::format_type>::max() / FixedPoint3::scale;

constexpr double Tolerance = 1e-12;
// Relative: far above the rounding of one subtraction and one division, far below a bin's share of the range.
constexpr double WholeBinsTolerance = 1e-9;

} // namespace

Vantel::Math::Histogram1D<FixedPoint3> ConvertGaussianToHistogram(double mean, double sigma, double low, double high,
                                                                  double binWidth)
{
    if (low > high) throw std::invalid_argument("low > high");
    if (binWidth <= 0.0) throw std::invalid_argument("binWidth <= 0.0");
    detail::RequireGaussianArguments(
        "ConvertGaussianToHistogram",
        {{"mean", mean}, {"sigma", sigma}, {"low", low}, {"high", high}, {"binWidth", binWidth}}, sigma);
    // Counted in double first: a tiny width over a wide range gives a count no integer holds. A quotient a rounding
    // error above a whole number (0.6 / 0.05 is 12.000000000000002) is that number, not one bin more.
    const double quotient = (high - low) / binWidth;
    const double whole = std::round(quotient);
    const double count =
        std::abs(quotient - whole) <= WholeBinsTolerance * std::max(1.0, whole) ? whole : std::ceil(quotient);
    if (!(count <= static_cast<double>(MaximumBins))) {
        std::ostringstream message;
        message.precision(17);
        message << "ConvertGaussianToHistogram: " << count << " bins of width " << binWidth << " from " << low << " to "
                << high << ", at most " << MaximumBins;
        throw std::invalid_argument(message.str());
    }
    const auto bins = static_cast<std::uint64_t>(count);
    Vantel::Math::Histogram1D<FixedPoint3> histogram(std::max<std::uint64_t>(bins, 1), FixedPoint3(low),
                                                     FixedPoint3(low + static_cast<double>(bins) * binWidth));
    // Each edge from low and its index, so rounding does not accumulate across the bins.
    for (std::uint64_t i = 0; i < bins; ++i) {
        const double from = low + static_cast<double>(i) * binWidth;
        const double to = low + static_cast<double>(i + 1) * binWidth;
        histogram.SetBinContent(i + 1, FixedPoint3(IntegrateGaussianAdaptive(from, to, mean, sigma, Tolerance)));
    }
    return histogram;
}
