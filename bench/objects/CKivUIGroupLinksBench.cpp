// The group editor's link pages in a large project: n objects (focal nodes and stairs), every twentieth a member of
// the group and every fifth member a stair, so 10,000 objects give 500 members and 100 member stairs. The sheet is
// opened on the group, "Links In" shown (the routing editor offers the members and their stair ends, links outside
// them go) and then "Links Out" (the linking objects offered, the stored sources matched to them). Membership is
// looked up in sets, so both should grow linearly with the project.
#include "objects/CKivUIGroupPropertySheet.h"

#include "platform/kivora/CGroup.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Focal_Node.h"
#include "platform/ui-driver/UiDriver.h"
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
using Vantel::UI::KivoraUI::CKivUIGroupPropertySheet;

constexpr const char* Caption = "Group Links Bench";

struct Project
{
    explicit Project(int count)
    {
        auto database = std::make_unique<CProjectDatabase>();
        group = Build<CGroup>("Edited Group").AddTo(*database);
        std::vector<CModelObject*> members;
        std::vector<CModelObject*> sources;
        for (int i = 0; i < count; ++i) {
            const CString name(("Object " + std::to_string(i)).c_str());
            const bool member = i % 20 == 0;
            CModelObject* object = nullptr;
            if (member && i % 100 == 0) {
                auto* stair = Build<CNewStairObject>(name).AddTo(*database);
                sources.push_back(stair->GetProxyUp());
                object = stair;
            } else {
                object = Build<Focal_Node>(name).AddTo(*database);
                if (member && i % 40 == 0) sources.push_back(object);
            }
            if (member) members.push_back(object);
        }
        group->SetObjects(members);
        group->SetLinksFromSources(sources);
        factory = std::make_unique<RecordingDataFactory>(std::move(database));
    }

    std::unique_ptr<RecordingDataFactory> factory;
    CGroup* group = nullptr;
};

struct Sheet : CKivUIGroupPropertySheet
{
    Sheet() { SetTitle(Caption); }
};

// Opens the sheet on the group, shows the tabs and cancels.
void Run(benchmark::State& state, const std::vector<const char*>& tabs)
{
    Project project(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Sheet sheet;
        UiDriver ui;
        ui.OnDialog(Caption, [&tabs](DialogView& d) {
            for (const char* tab : tabs)
                d.SelectTab(tab);
            d.Cancel();
        });
        benchmark::DoNotOptimize(sheet.DoModal(project.factory.get(), nullptr, project.group));
    }
    state.SetComplexityN(state.range(0));
}

// What opening the sheet costs without the link pages: the members page offers every free object.
void OpenGroupSheet(benchmark::State& state)
{
    Run(state, {});
}
BENCHMARK(OpenGroupSheet)->RangeMultiplier(2)->Range(1250, 10000)->Complexity()->Unit(benchmark::kMillisecond);

void ShowGroupLinkPages(benchmark::State& state)
{
    Run(state, {"Links In", "Links Out"});
}
BENCHMARK(ShowGroupLinkPages)->RangeMultiplier(2)->Range(1250, 10000)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace
