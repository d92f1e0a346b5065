// The queue-group editor over a large project: 2,000 queues, 200 groups of 8 queues each, 400 queues in no group.
// Opening the sheet on one group finds the free queues once over all groups' members, so it should grow linearly with
// the queues; a slider step works the close-at values out again from the group's rows alone.
#include "objects/CQueueGroupPropertySheet.h"

#include "platform/kivora/CModelQueue.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CQueueGroup.h"
#include "platform/ui-driver/UiDriver.h"
#include "resources/tables/QueueGroupEditor.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/RecordingDataFactory.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using KivoraTest::Build;
using KivoraTest::RecordingDataFactory;

constexpr int GroupSize = 8;
constexpr const char* Caption = "Queue Group Bench";

struct Project
{
    explicit Project(int queues)
    {
        auto database = std::make_unique<CProjectDatabase>();
        std::vector<CModelQueue*> made;
        for (int i = 0; i < queues; ++i)
            made.push_back(Build<CModelQueue>(CString(("Queue " + std::to_string(i)).c_str()))
                               .Set(&CModelQueue::SetCapacity, 10 + i % 7)
                               .Set(&CModelQueue::SetPriority, i % 3)
                               .AddTo(*database));
        // A tenth of the queues' number in groups, leaving a fifth of the queues free.
        for (int g = 0; g < queues / 10; ++g) {
            const auto first = made.begin() + g * GroupSize;
            CQueueGroup* group =
                Build<CQueueGroup>(CString(("Group " + std::to_string(g)).c_str()))
                    .Set(&CQueueGroup::SetGroupMembers, std::vector<CModelQueue*>(first, first + GroupSize))
                    .Set(&CQueueGroup::m_useQueueManagement, true)
                    .Set(&CQueueGroup::m_useClosingScheme, true)
                    .AddTo(*database);
            if (g == 0) edited = group;
        }
        factory = std::make_unique<RecordingDataFactory>(std::move(database));
    }

    std::unique_ptr<RecordingDataFactory> factory;
    CQueueGroup* edited = nullptr;
};

struct Sheet : CQueueGroupPropertySheet
{
    Sheet() { SetTitle(Caption); }
};

void OpenQueueGroupSheet(benchmark::State& state)
{
    Project project(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Sheet sheet;
        UiDriver ui;
        ui.OnDialog(Caption, [](DialogView& d) { d.Cancel(); });
        benchmark::DoNotOptimize(sheet.DoModal(project.factory.get(), nullptr, project.edited));
    }
    state.SetComplexityN(state.range(0));
}

void QueueGroupSliderStep(benchmark::State& state)
{
    Project project(static_cast<int>(state.range(0)));
    Sheet sheet;
    UiDriver ui;
    ui.OnDialog(Caption, [&state](DialogView& d) {
        int position = 0;
        for (auto _ : state) {
            position = position == 40 ? 60 : 40;
            d.DragSlider(Resources::Control::IDC_QGROUP_THRESHOLD, position);
        }
        d.Cancel();
    });
    sheet.DoModal(project.factory.get(), nullptr, project.edited);
}

BENCHMARK(OpenQueueGroupSheet)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(QueueGroupSliderStep)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
