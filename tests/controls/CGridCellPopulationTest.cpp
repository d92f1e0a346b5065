// The population cell in a line grid: the total it shows, the service-instance dialog it opens on a copy of its
// groups with the stop's arrival time, the groups it takes back only after OK, and a cell set up without its stop.

#include "controls/CGridCellPopulation.h"

#include "tests/controls/LineGridDialog.h"
#include "tests/support/RecordingDataFactory.h"

#include "platform/kivora/CServiceProfileEvent.h"
#include "platform/ui-driver/UiDriver.h"
#include "resources/tables/ServiceInstanceDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ControlsTest::LineGridDialog;
using namespace Resources::Control;
using Resources::Dialog::IDD_SERVICE_INSTANCE_PROPERTIES;

constexpr int Grid = CLineGrid::LineGridControlId;
// This grid sits inside the service-instance dialog and is addressed through the dialog's own
// view, whereas Grid is addressed through the view of the window that holds the population cell.
constexpr int DialogGrid = 1234321;

// Only the size is set and everything else keeps its default. Two results built from the same
// sizes therefore compare equal, which the tests use for their expected values.
std::vector<PopulationGroup> Groups(std::vector<std::uint32_t> sizes)
{
    std::vector<PopulationGroup> groups;
    for (const std::uint32_t size : sizes) {
        groups.emplace_back();
        groups.back().m_size = size;
    }
    return groups;
}

TEST(CGridCellPopulationTotalTest, ShowsTheSumOfTheGroupSizes)
{
    struct TotalCase
    {
        const char* name;
        std::vector<std::uint32_t> sizes;
        const char* shown;
    };
    // The last case needs a sum wider than its parts: twice 4000000000 is 8000000000, while a
    // 32-bit sum would wrap to 3705032704. An empty population shows "0", not a blank cell.
    const TotalCase cases[] = {
        {"three groups", {10, 0, 5}, "15"},
        {"none", {}, "0"},
        {"beyond 32 bits, without separators", {4000000000u, 4000000000u}, "8000000000"},
    };
    for (const TotalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cell belongs to no grid here, so the text must come from SetPopulation alone,
        // without a provider or a window.
        CGridCellPopulation cell;
        cell.SetPopulation(Groups(c.sizes));
        EXPECT_STREQ(c.shown, cell.GetText());
    }
}

// The alighters of timetable stops, one line per stop.
class StopLines : public CLineGrid::ILineGridDataProvider, public CLineGrid::ILineGridUIProvider
{
public:
    explicit StopLines(KivoraTest::RecordingDataFactory& factory) : m_factory(factory) {}

    std::vector<std::unique_ptr<CServiceProfileEvent>> stops;
    // InitialiseCell reads this while a line is added, so a test has to change it before it calls
    // Build.
    bool withStop = true;

    int GetColumnCount() override { return 1; }
    LPCTSTR GetColumnTitle(int) override { return "Alighters"; }
    CRuntimeClass* GetColumnCellClass(int) override { return RUNTIME_CLASS(CGridCellPopulation); }
    void InitialiseCell(int line, int, CGridCellBase* cell) override
    {
        CServiceProfileEvent& stop = *stops[static_cast<std::size_t>(line)];
        auto& population = dynamic_cast<CGridCellPopulation&>(*cell);
        population.SetData(reinterpret_cast<LPARAM>(&stop));
        // The cell is told its stop separately from the data word. With withStop false it still
        // has its groups and shows their total, but has no event to take the arrival time from.
        if (withStop) population.SetServiceEvent(&stop);
        population.SetDataFactory(&m_factory);
        population.SetPassengerType("Alighters");
        population.SetPopulation(stop.GetAlighters());
    }
    void UpdateDataFromCell(int, CGridCellBase* cell, bool*) override
    {
        // The whole list of groups replaces the stop's alighters, so the record gets the
        // individual sizes and not just the total.
        reinterpret_cast<CServiceProfileEvent*>(cell->GetData())
            ->SetAlighters(dynamic_cast<CGridCellPopulation&>(*cell).GetPopulation());
    }
    void UpdateCellFromData(int, CGridCellBase*) override {}
    void OnCellDeleted(int, CGridCellBase*) override {}

    int GetColumnWidth(int) override { return 0; }
    int GetRowHeight() override { return 22; }
    bool IsCellEnabled(int, int) override { return true; }
    bool IsCellEditable(int, int) override { return true; }
    bool GetCellBackgroundColour(int, int, CGridCellBase*, COLORREF*) override { return false; }
    int GetCellImage(int, int, CGridCellBase*) override { return -1; }

private:
    KivoraTest::RecordingDataFactory& m_factory;
};

class CGridCellPopulationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dialog.Create(ControlsTest::LineGridTemplate));
        view = DialogView(dialog);
        stops.stops.push_back(std::make_unique<CServiceProfileEvent>());
        // The time counts seconds from the model start. 600 seconds are ten minutes, and the
        // dialog is expected to show 07:10:00, so the model starts at 07:00:00.
        stops.stops.back()->SetTime(600);
        stops.stops.back()->SetAlighters(Groups({10, 0, 5}));
    }

    // Building is kept out of SetUp so that a test can still change the provider's settings before
    // the cell is initialised.
    void Build()
    {
        grid.InitialiseGrid();
        grid.AddNewLine();
    }

    UiDriver ui;
    KivoraTest::RecordingDataFactory factory;
    StopLines stops{factory};
    LineGridDialog dialog{stops, stops};
    CLineGrid& grid = dialog.m_grid;
    DialogView view{HWND{}};
};

TEST_F(CGridCellPopulationTest, EditingOpensTheDialogAndTakesItsGroupsAfterOk)
{
    Build();
    // The script is registered before the double click, because the modal dialog runs inside that
    // call and returns only once the script has closed it.
    ui.OnDialog(IDD_SERVICE_INSTANCE_PROPERTIES, [](DialogView& d) {
        EXPECT_EQ("Alighters", d.Text(IDC_SERVICE_PASSENGER_TYPE));
        EXPECT_EQ("07:10:00", d.Text(IDC_SERVICE_ARRIVAL_TIME)) << "the stop's time after the model start";
        EXPECT_EQ("10", d.GridCellText(DialogGrid, 1, 1));
        // Row 3 is the third group, since row 0 is the header, and column 1 holds the sizes.
        // Changing 5 to 20 makes the total 10 + 0 + 20 = 30.
        d.EditGridCell(DialogGrid, 3, 1, "20");
        d.Ok();
    });
    view.DoubleClickGridCell(Grid, 1, 0);
    EXPECT_EQ("30", view.GridCellText(Grid, 1, 0));
    EXPECT_EQ(1u, dialog.m_log.size()) << "the editor hears that an edit started";
    // The cell shows the new total already; this call sends the cells' contents through
    // UpdateDataFromCell, so that the stop itself can be checked.
    grid.UpdateAllData();
    EXPECT_EQ(Groups({10, 0, 20}), stops.stops[0]->GetAlighters());
}

TEST_F(CGridCellPopulationTest, CancelLeavesThePopulationAsItWas)
{
    Build();
    ui.OnDialog(IDD_SERVICE_INSTANCE_PROPERTIES, [](DialogView& d) {
        // If this edit leaked out of the dialog, the total would become 99 + 0 + 5 = 104.
        d.EditGridCell(DialogGrid, 1, 1, "99");
        d.Cancel();
    });
    view.DoubleClickGridCell(Grid, 1, 0);
    EXPECT_EQ("15", view.GridCellText(Grid, 1, 0));
    // The groups are compared one by one because the total alone could hide a change: sizes 5, 10
    // and 0 also add up to 15.
    EXPECT_EQ(Groups({10, 0, 5}), dynamic_cast<CGridCellPopulation&>(*grid.GetCell(1, 0)).GetPopulation());
}

TEST_F(CGridCellPopulationTest, ACellWithoutItsStopOpensNoDialog)
{
    // The data word is the provider's record, whatever it is; the cell never reads it as a stop.
    stops.withStop = false;
    Build();
    // The number is no address of a stop, so a cell that used it as one would read invalid memory.
    // For the same reason this test must not call UpdateAllData, whose provider casts the word
    // back to a stop.
    grid.SetItemData(1, 0, 12345);
    view.DoubleClickGridCell(Grid, 1, 0);
    EXPECT_EQ("15", view.GridCellText(Grid, 1, 0));
    EXPECT_FALSE(grid.GetCell(1, 0)->IsEditing());
}

} // namespace
