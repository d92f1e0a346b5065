// The delay point's "Dispersion" page over thousands of dispersal points: the sheet opened on the point, the page
// shown and "Uniform weighting" clicked, which rewrites every row. The warning is worked out once after all rows,
// not at each row's change, so the click should grow linearly with the points.
#include "objects/CDelayPointPropertySheet.h"

#include "platform/kivora/CDiffusion.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/ui-driver/UiDriver.h"
#include "resources/tables/DispersionPage.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/RecordingDataFactory.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using KivoraTest::Build;
using KivoraTest::RecordingDataFactory;

constexpr const char* Caption = "Dispersion Bench";

struct Project
{
    explicit Project(int points)
    {
        auto database = std::make_unique<CProjectDatabase>();
        point = Build<Delay_Point>("Dispersing Desk").AddTo(*database);
        for (int i = 0; i < points; ++i)
            point->GetDiffusion().AddDistributionPoint(CDistributionPoint(VECTOR3{1.0 * i, 2.0, 0.0}, 0.0));
        factory = std::make_unique<RecordingDataFactory>(std::move(database));
    }

    std::unique_ptr<RecordingDataFactory> factory;
    Delay_Point* point = nullptr;
};

struct Sheet : CDelayPointPropertySheet
{
    Sheet() { SetTitle(Caption); }
};

void UniformWeighting(benchmark::State& state)
{
    Project project(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Sheet sheet;
        UiDriver ui;
        ui.OnDialog(Caption, [](DialogView& d) {
            d.SelectTab("Dispersion");
            d.Click(Resources::Control::IDC_DISPERSION_UNIFORM);
            d.Cancel();
        });
        benchmark::DoNotOptimize(sheet.DoModal(project.factory.get(), nullptr, project.point));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(UniformWeighting)->RangeMultiplier(2)->Range(1250, 5000)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace
