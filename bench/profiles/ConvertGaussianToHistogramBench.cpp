// A normal distribution turned into a size-profile histogram, as the size-profile editor does on the user's command:
// a typical profile of 30 bins, one of 10,000 bins, and a bell a thousandth of a bin wide, which needs many halvings
// where it sits. Besides the time, each case counts the density evaluations per bin (24 per attempt) by integrating
// the same bins with a counting density.

#include "profiles/CGaussianDistributionSampler.h"
#include "profiles/ConvertGaussianToHistogram.h"
#include "profiles/IntegrateAdaptiveGaussLegendre.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

namespace {

struct Conversion
{
    double mean;
    double sigma;
    double low;
    double high;
    double binWidth;
};

constexpr Conversion Typical = {0.5, 0.25, 0.0, 1.5, 0.05};
constexpr Conversion ManyBins = {0.5, 0.25, 0.0, 1.5, 0.00015};
// The mean on a bin edge, so both bins beside it hold half of the bell.
constexpr Conversion NarrowBell = {0.6, 0.05 / 1000, 0.0, 1.5, 0.05};

double EvaluationsPerBin(const Conversion& c)
{
    const auto bins = static_cast<std::uint64_t>(std::ceil((c.high - c.low) / c.binWidth));
    std::uint64_t evaluations = 0;
    const auto density = [&](double x) {
        ++evaluations;
        return CGaussianDistributionSampler::NormalDensity(x, c.mean, c.sigma);
    };
    for (std::uint64_t i = 0; i < bins; ++i)
        IntegrateAdaptiveGaussLegendre(density, c.low + static_cast<double>(i) * c.binWidth,
                                       c.low + static_cast<double>(i + 1) * c.binWidth, 1e-12);
    return static_cast<double>(evaluations) / static_cast<double>(bins);
}

void BM_ConvertGaussianToHistogram(benchmark::State& state, Conversion c)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertGaussianToHistogram(c.mean, c.sigma, c.low, c.high, c.binWidth));
    const auto bins = ConvertGaussianToHistogram(c.mean, c.sigma, c.low, c.high, c.binWidth).GetNbins();
    state.counters["bins"] = static_cast<double>(bins);
    state.counters["evaluations_per_bin"] = EvaluationsPerBin(c);
    state.counters["time_per_bin"] = benchmark::Counter(
        static_cast<double>(bins), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK_CAPTURE(BM_ConvertGaussianToHistogram, typical_30_bins, Typical)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ConvertGaussianToHistogram, many_10000_bins, ManyBins)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ConvertGaussianToHistogram, narrow_bell_sigma_width_over_1000, NarrowBell)
    ->Unit(benchmark::kMicrosecond);
