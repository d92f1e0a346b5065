// An object sheet in group edit, opened over many delay points and closed with OK after one field was changed: the
// pages load a common value per field from every point and write the changed field back into every point, so the
// cost should grow linearly with the number of points.
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/ui-driver/UiDriver.h"
#include "tests/support/DelayPointTestSheet.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/RecordingDataFactory.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace KivoraTest::DelayPointTest;
using KivoraTest::Build;
using KivoraTest::DelayPointTestSheet;
using KivoraTest::RecordingDataFactory;

void GroupEditOk(benchmark::State& state)
{
    auto database = std::make_unique<CProjectDatabase>();
    CGenericObjectArray points;
    for (int i = 0; i < state.range(0); ++i)
        points.Add(Build<Delay_Point>(CString(("Point " + std::to_string(i)).c_str()))
                       .Set(&Delay_Point::m_capacity, 1 + i % 100)
                       .AddTo(*database));
    RecordingDataFactory factory(std::move(database));
    for (auto _ : state) {
        DelayPointTestSheet sheet;
        UiDriver ui;
        ui.OnDialog(Caption, [](DialogView& d) {
            d.SetText(IDC_MAX_TIME, "30");
            d.Ok();
        });
        benchmark::DoNotOptimize(sheet.DoModal(&factory, nullptr, points));
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(GroupEditOk)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
