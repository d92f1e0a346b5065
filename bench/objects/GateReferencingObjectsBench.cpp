// What the gate editor asks before a side is removed, over a large project: 10,000 objects (500 gates with one side
// each, 9,000 groups of two sides each), asked for every one of the 500 sides. Each question scans the whole project
// once, so the time grows with sides times objects.
#include "platform/kivora/CGroup.h"
#include "platform/kivora/CKivGate.h"
#include "platform/kivora/CProjectDatabase.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/RecordingDataFactory.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using KivoraTest::Build;
using KivoraTest::RecordingDataFactory;
using Vantel::UI::Kivora::CGroup;

constexpr int Gates = 500;
constexpr int Groups = 9'000;

CString Named(const char* kind, int number)
{
    return CString((std::string(kind) + " " + std::to_string(number)).c_str());
}

void ReferencingObjectsOfEverySide(benchmark::State& state)
{
    auto database = std::make_unique<CProjectDatabase>();
    std::vector<CKivSingleGate*> sides;
    for (int i = 0; i < Gates; ++i) {
        CKivSingleGate* side = Build<CKivSingleGate>(Named("Side", i)).AddTo(*database);
        Build<CKivGate>(Named("Gate", i)).AddTo(*database)->AddSingleGate(side);
        sides.push_back(side);
    }
    for (int i = 0; i < Groups; ++i)
        Build<CGroup>(Named("Group", i))
            .AddTo(*database)
            ->SetObjects(
                {sides[static_cast<std::size_t>(i % Gates)], sides[static_cast<std::size_t>((i * 7) % Gates)]});
    RecordingDataFactory factory(std::move(database));
    for (auto _ : state) {
        std::size_t found = 0;
        for (CKivSingleGate* side : sides) {
            CGenericObjectArray referring;
            factory.GetReferencingObjects(side, referring);
            found += static_cast<std::size_t>(referring.GetSize());
            referring.RemoveAll();
        }
        factory.ClearCalls();
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * Gates);
}
BENCHMARK(ReferencingObjectsOfEverySide)->Unit(benchmark::kMillisecond);

} // namespace
