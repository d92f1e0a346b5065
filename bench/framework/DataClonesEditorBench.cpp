// The data-clones editor opened over many delay points, one new object created and the editor cancelled: the set-up
// makes a working copy per point and lists them, and naming the new object reads every listed name once, so the cost
// should grow nearly linearly with the number of points.
#include "framework/CKivUIDataClonesDialog.h"
#include "platform/kivora/CKivUIPropertyDefinitions.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/ui-driver/UiDriver.h"
#include "resources/tables/DataClonesEditor.h"
#include "tests/support/DelayPointTestSheet.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/RecordingDataFactory.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using KivoraTest::Build;
using KivoraTest::DelayPointTestSheet;
using KivoraTest::RecordingDataFactory;

// Makes objects under the name asked for: the sample host's search for a free name would measure the host.
class NamingAsAskedFactory : public RecordingDataFactory
{
public:
    using RecordingDataFactory::RecordingDataFactory;

    CGenericObject* CreateObject(const CSmartTimeClass* smartClass, bool, const CString& name, LPVOID) override
    {
        auto* object = static_cast<CGenericObject*>(smartClass->CreateObject());
        object->SetDescription(name.IsEmpty() ? smartClass->GetDisplayName() : name);
        return object;
    }
};

void OpenAndCreate(benchmark::State& state)
{
    auto database = std::make_unique<CProjectDatabase>();
    for (int i = 0; i < state.range(0); ++i)
        Build<Delay_Point>(CString(("Point " + std::to_string(i)).c_str())).AddTo(*database);
    NamingAsAskedFactory factory(std::move(database));
    CKivUIPropertyDefinitions::GetInstance()->SetDefinition(Delay_Point::GetThisSmartTimeClass(),
                                                            CKivUIDefinition([] { return new DelayPointTestSheet; }));
    for (auto _ : state) {
        CKivUIDataClonesDialog editor;
        UiDriver ui;
        ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [](DialogView& d) {
            d.Click(Resources::Control::IDC_CLONES_NEW);
            d.Cancel();
        });
        benchmark::DoNotOptimize(
            editor.DoModal(false, &factory, nullptr, Delay_Point::GetThisSmartTimeClass(), 0, false, nullptr));
    }
    CKivUIPropertyDefinitions::GetInstance()->RemoveAll();
    state.SetComplexityN(state.range(0));
}

BENCHMARK(OpenAndCreate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
