// A spin step of the size-profile page in its normal-distribution mode: the preview resamples the density every
// thousandth of the range and repaints, one curve segment per pair of samples. The start range 0 to 1.5 (1,501
// samples) beside a range of 0 to 100 (100,001 samples): the cost grows with the range.

#include "profiles/CGaussianDistributionSampler.h"
#include "profiles/CGaussianPlotWnd.h"

#include "platform/win/WinStyles.h"

#include <benchmark/benchmark.h>

namespace {

void BM_GaussianPlotResampleAndRepaint(benchmark::State& state, double high)
{
    CWnd page;
    page.CreateEx(0, nullptr, "Size Profile", WS_POPUP | WS_VISIBLE, RECT{0, 0, 800, 400}, nullptr, 0);
    CGaussianDistributionSampler sampler(high / 3, high / 6, 0.0, high);
    CGaussianPlotWnd plot(&sampler);
    plot.Create(&page, RECT{10, 10, 772, 312});
    plot.SetTitles("Distribution plot", "Diameter (m)", "Percentage", false);
    plot.SetRange(0.0, high, true);
    for (auto _ : state) {
        // What the page does when the mean steps.
        sampler.m_mean += 0.001;
        plot.Refresh();
    }
    state.counters["samples"] = static_cast<double>(static_cast<long long>(high * 1000) + 1);
    plot.DestroyWindow();
    page.DestroyWindow();
}

BENCHMARK_CAPTURE(BM_GaussianPlotResampleAndRepaint, StartRange, 1.5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GaussianPlotResampleAndRepaint, Range0To100, 100.0)->Unit(benchmark::kMillisecond);

} // namespace
