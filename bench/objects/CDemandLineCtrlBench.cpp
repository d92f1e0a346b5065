// The demand-line control on long lists: the grid rebuilt over n lines (rows sorted by entity type), every line
// removed at once, and a fifth of the lines selected and deleted. Each should grow as n log n or better.
#include "objects/CDemandLineCtrl.h"

#include "platform/halvix/CGridCellBase.h"
#include "platform/kivora/CDemandData.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "resources/tables/DemandLineControl.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using KivoraTest::SampleProject;

constexpr UINT ParentTemplate = 69201;
constexpr Resources::DialogTemplate kDialogs[] = {
    {ParentTemplate, "Demand lines", WS_POPUP | WS_CAPTION | DS_SETFONT, 0, {0, 0, 302, 240}, {8, "MS Shell Dlg"}, {}},
};
const Resources::ResourceTable kTable{"demand-line benchmark", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

// n lines over the sample's entity and supply types, in an order the grid sorts.
class LongList
{
public:
    explicit LongList(int count)
    {
        // Entity types and supply types alternate, and line i takes object i % 5, so neighbouring
        // lines differ and the grid has to bring equal ones together: 625 lines hold each object
        // 125 times.
        CDatabaseObject* const objects[] = {
            m_factory.Find<Entity_Type>(SampleProject::Tourist),
            m_factory.Find<CSupplyType>(SampleProject::LeisureMix),
            m_factory.Find<Entity_Type>(SampleProject::Commuter),
            m_factory.Find<CSupplyType>(SampleProject::CommuterMix),
            m_factory.Find<Entity_Type>(SampleProject::WheelchairUser),
        };
        for (int i = 0; i < count; ++i) {
            boost::shared_ptr<IDemandData> line(new CDemandData(static_cast<unsigned>(i)));
            line->SetEntityObject(objects[i % 5]);
            m_template.push_back(line);
        }
        m_control.SetDocument(&m_factory);
        m_control.SetDemandBasis(IDemandData::e_populationBasis);
        // Without a parent window the control is never created; the constructor does not report
        // that, so callers ask Ok before the first Rebuild.
        if (m_parent.Create(ParentTemplate)) m_control.Create(Resources::Dialog::IDD_DEMAND_LINE_CONTROL, &m_parent);
    }

    bool Ok() const { return m_control.GetSafeHwnd() != nullptr; }
    void Rebuild()
    {
        // Deleting shrinks m_lines, so each rebuild fills it again from m_template, which is never
        // handed to the control. The control gets the address of m_lines, and DeleteAFifthSelected
        // reads the outcome from that same list.
        m_lines = m_template;
        m_control.SetDemandLines(&m_lines);
    }
    // Every fifth row.
    void SelectAFifth()
    {
        CLineGrid& grid = m_control.GetGrid();
        // Row 0 holds no line, so counting starts at 1: 625 lines select rows 1, 6 and so on up to
        // 621, which is 125 rows. The selected flag is added to the state bits a cell already has.
        for (int row = 1; row < grid.GetRowCount(); row += 5)
            for (int column = 0; column < grid.GetColumnCount(); ++column)
                grid.SetItemState(row, column, grid.GetItemState(row, column) | GVIS_SELECTED);
    }

    CDialog m_parent;
    CDemandLineCtrl m_control;
    CDemandLineCtrl::DemandLines m_lines;

private:
    KivoraTest::RecordingDataFactory m_factory;
    CDemandLineCtrl::DemandLines m_template;
};

void RebuildGrid(benchmark::State& state)
{
    LongList list(static_cast<int>(state.range(0)));
    if (!list.Ok()) state.SkipWithError("the control was not created");
    for (auto _ : state)
        list.Rebuild();
    state.SetComplexityN(state.range(0));
}
// The sizes run are 625, 1024, 2048, 4096 and 5000: the two ends and the powers of two between
// them. Complexity fits a growth curve to their times.
BENCHMARK(RebuildGrid)->RangeMultiplier(2)->Range(625, 5000)->Unit(benchmark::kMillisecond)->Complexity();

void RemoveEveryLine(benchmark::State& state)
{
    LongList list(static_cast<int>(state.range(0)));
    if (!list.Ok()) state.SkipWithError("the control was not created");
    for (auto _ : state) {
        // Each iteration takes the lines out of the list, so it must be rebuilt before the next,
        // with the clock stopped so that only the removal counts.
        state.PauseTiming();
        list.Rebuild();
        state.ResumeTiming();
        list.m_control.RemoveExistingDemandLines();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(RemoveEveryLine)->RangeMultiplier(2)->Range(625, 5000)->Unit(benchmark::kMillisecond)->Complexity();

// At 5000 lines, 1000 selected rows.
void DeleteAFifthSelected(benchmark::State& state)
{
    LongList list(static_cast<int>(state.range(0)));
    if (!list.Ok()) state.SkipWithError("the control was not created");
    for (auto _ : state) {
        state.PauseTiming();
        list.Rebuild();
        list.SelectAFifth();
        state.ResumeTiming();
        list.m_control.GetGrid().DeleteSelection();
    }
    // A fifth rounded up, as SelectAFifth starts with the first line: 1024 lines lose 205 and
    // leave 819. The check comes once after the loop, so it looks at the last iteration's result
    // and adds no measured time.
    if (list.m_lines.size() != static_cast<std::size_t>(state.range(0) - (state.range(0) + 4) / 5))
        state.SkipWithError("the selected lines were not deleted");
    state.SetComplexityN(state.range(0));
}
BENCHMARK(DeleteAFifthSelected)->RangeMultiplier(2)->Range(625, 5000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
