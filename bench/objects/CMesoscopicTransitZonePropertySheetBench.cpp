// The transit-zone editor's group load: zones that all hold the same delays, one per entity type, so that the
// common-delay match looks every delay of every zone up in the first zone's list (zones x delays squared). The sheet
// is loaded without a window, as DoModal loads it before the sheet opens.
#include "objects/CMesoscopicTransitZonePropertySheet.h"

#include "platform/kivora/CDelayProfile.h"
#include "platform/kivora/CEntityDelay.h"
#include "platform/kivora/CKivMesoscopicTransitZone.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/RecordingDataFactory.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using KivoraTest::Build;
using KivoraTest::RecordingDataFactory;
using Zone = CKivMesoscopicTransitZone;

struct Project
{
    Project(int zones, int delaysPerZone)
    {
        auto database = std::make_unique<CProjectDatabase>();
        auto* profile = Build<CDelayProfile>("Check").AddTo(*database);
        std::vector<std::unique_ptr<CEntityDelay>> delays;
        delays.push_back(std::make_unique<CEntityDelay>(nullptr, profile, true));
        for (int t = 1; t < delaysPerZone; ++t) {
            auto* type = Build<Entity_Type>(CString(("Type " + std::to_string(t)).c_str())).AddTo(*database);
            delays.push_back(std::make_unique<CEntityDelay>(type, profile, false));
        }
        std::vector<CEntityDelay*> list;
        for (const auto& delay : delays)
            list.push_back(delay.get());
        for (int z = 0; z < zones; ++z) {
            Zone* zone = Build<Zone>(CString(("Zone " + std::to_string(z)).c_str()))
                             .Set(&Zone::SetGeometryType, Zone::e_geometryParallel)
                             .AddTo(*database);
            zone->SetEntityDelays(list);
            group.Add(zone);
        }
        factory = std::make_unique<RecordingDataFactory>(std::move(database));
    }
    ~Project() { group.RemoveAll(); }

    std::unique_ptr<RecordingDataFactory> factory;
    CGenericObjectArray group;
};

void LoadTransitZoneGroup(benchmark::State& state)
{
    Project project(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        CMesoscopicTransitZonePropertySheet sheet;
        sheet.SetDocument(project.factory.get());
        benchmark::DoNotOptimize(sheet.TransObjectArrayData(&project.group, e_objectIntoPages));
    }
    state.SetComplexityN(state.range(0) * state.range(1) * state.range(1));
}

BENCHMARK(LoadTransitZoneGroup)
    ->Args({1000, 50})
    ->Args({250, 50})
    ->Args({1000, 25})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
