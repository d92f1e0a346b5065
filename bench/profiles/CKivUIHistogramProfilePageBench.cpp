// The passenger-distribution sheet on a 1,000-bin profile: a refresh re-creates the hosted control and adds a point
// per bin, and one typed bin runs the editing rule and the total over every bin, so both should grow linearly.
#include "platform/hosted/HostedControlsInstallation.h"
#include "platform/kivora/CPassengerDistributionProfile.h"
#include "platform/ui-driver/UiDriver.h"
#include "profiles/CKivUIPassengerDistributionProfilePropertySheet.h"
#include "resources/tables/HistogramProfilePage.h"
#include "tests/support/RecordingDataFactory.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using Vantel::Utility::FixedPoint2;

constexpr const char* Caption = "Passenger Distribution";

// Runs the work with the sheet open on a profile of that many bins, the percentages spread evenly.
void WithOpenSheet(benchmark::State& state,
                   const std::function<void(CKivUIPassengerDistributionProfilePropertySheet&, DialogView&)>& work)
{
    const HostedControlsInstallation controls;
    KivoraTest::RecordingDataFactory factory;
    const auto bins = static_cast<std::uint64_t>(state.range(0));
    CPassengerDistributionProfile profile;
    profile.m_histogram = CPassengerDistributionProfile::Histogram(bins, FixedPoint2(0), FixedPoint2(1));
    for (std::uint64_t bin = 1; bin <= bins; ++bin)
        profile.m_histogram.SetBinContent(bin, FixedPoint2(100.0 / static_cast<double>(bins)));
    CKivUIPassengerDistributionProfilePropertySheet sheet(Caption);
    UiDriver ui;
    ui.OnDialog(Caption, [&](DialogView& d) {
        work(sheet, d);
        d.Cancel();
    });
    sheet.DoModal(&factory, nullptr, &profile);
    state.SetComplexityN(state.range(0));
}

void UpdateInterface(benchmark::State& state)
{
    WithOpenSheet(state, [&state](CKivUIPassengerDistributionProfilePropertySheet& sheet, DialogView&) {
        for (auto _ : state)
            sheet.m_page.UpdateInterface(true);
    });
}

void GridEdit(benchmark::State& state)
{
    WithOpenSheet(state, [&state](CKivUIPassengerDistributionProfilePropertySheet&, DialogView& d) {
        for (auto _ : state)
            d.EditGridCell(Resources::Control::IDC_HISTOGRAM_CHART, 0, 0, "0.05");
    });
}

BENCHMARK(UpdateInterface)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(GridEdit)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
