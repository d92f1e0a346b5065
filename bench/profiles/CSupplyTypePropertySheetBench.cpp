// The supply-type sheet loading a supply of n quantities over a model of n entity types: the page sorts its copy of
// the types, asks the supply for each type's share (a walk over the quantities, so n squared in all) and measures
// one column text per type.
#include "platform/hosted/HostedControlsInstallation.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/ui-driver/UiDriver.h"
#include "profiles/CSupplyTypePropertySheet.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/RecordingDataFactory.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr const char* Caption = "Supply Type";

void LoadSupplyType(benchmark::State& state)
{
    const HostedControlsInstallation controls;
    KivoraTest::RecordingDataFactory factory;
    const auto count = static_cast<int>(state.range(0));
    CSupplyType& supply = *KivoraTest::Build<CSupplyType>("Large Supply").AddTo(factory.Database());
    for (int index = 0; index < count; ++index) {
        // Descriptions in falling order, so the sort has work to do.
        Entity_Type* type = KivoraTest::Build<Entity_Type>(("Type " + std::to_string(100000 - index)).c_str())
                                .AddTo(factory.Database());
        CVantelQuantity& quantity = supply.GetQuantities().emplace_back();
        quantity.m_entityType = type;
        quantity.m_percentage = 100.0 / count;
    }
    CSupplyTypePropertySheet sheet(Caption);
    UiDriver ui;
    ui.OnDialog(Caption, [&](DialogView& d) {
        for (auto _ : state)
            sheet.GetPage().LoadSupplyType(supply);
        d.Cancel();
    });
    sheet.DoModal(&factory, nullptr, &supply);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(LoadSupplyType)->Arg(125)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
