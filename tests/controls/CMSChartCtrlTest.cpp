/*
 * Exercises the chart, histogram and data grid windows the way a page uses them: a window is
 * created, handlers are connected, user input is simulated, and the outcome is read from a shared
 * log or from the control. The fixture supplies the dialog and the log; tests that need an absent
 * or partial control library build their own HostedControlsInstallation. Calls that reach a
 * control are checked through its slot log. The last tests drive the grid's event manager and its
 * sink without a window.
 */
#include "controls/CMSChartCtrl.h"

#include "controls/CDataGridCtrl.h"
#include "controls/CHistogramCtrl.h"
#include "controls/CMSChartCtrlExistenceChecker.h"
#include "platform/hosted/HostedControlsInstallation.h"
#include "platform/ui-driver/DialogView.h"
#include "platform/win/ComObject.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WinWindowClass.h"
#include "platform/win/_bstr_t.h"
#include "tests/controls/HostedControlsFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using ControlsTest::HostedControls;
using ControlsTest::Log;
using ControlsTest::RecordingPage;

constexpr UINT IDC_CHART = 1001;
constexpr UINT IDC_HISTOGRAM = 1002;

// Works on a smart pointer to a chart or a grid alike, since both answer GetSlotLog. The log
// accumulates over the control's life, so a later read continues an earlier one: "78,15" becomes
// "78,15,15,72,7,15".
template <class Control> std::string SlotsOf(const Control& control)
{
    _bstr_t slots;
    control->GetSlotLog(slots.GetAddress());
    return slots.Utf8();
}

std::string ClassOf(const CWnd& window)
{
    // Zero-filled so that a failing GetClassName, for instance on a window that was never created,
    // yields an empty string.
    char name[64] = {};
    GetClassName(window.GetSafeHwnd(), name, sizeof name);
    return name;
}

// Columns 2, 5, 10, 0 at x = 1..4.
template <class Chart> void AddColumns(const Chart& chart)
{
    chart->AddSeries("Frequency", SeriesChartTypeColumn);
    double x = 1;
    // The postfix increment pairs each y with x before x moves on: 2 at 1, 5 at 2, 10 at 3 and 0
    // at 4.
    for (const double y : {2.0, 5.0, 10.0, 0.0})
        chart->AddPoint("Frequency", x++, y, "", nullptr);
}

TEST_F(HostedControls, ChartWindowsAreCreatedSizedAndQuietUntilTheirPagesAskForEvents)
{
    CMSChartCtrl chart;
    ASSERT_TRUE(chart.Create(&m_dialog, CRect(10, 10, 410, 310), IDC_CHART, WS_VISIBLE));
    EXPECT_EQ(static_cast<int>(IDC_CHART), chart.GetDlgCtrlID());
    EXPECT_EQ("CMSChartCtrl", ClassOf(chart));
    EXPECT_EQ("68,16", SlotsOf(chart.GetChart()));

    CHistogramCtrl histogram;
    ASSERT_TRUE(histogram.Create(&m_dialog, RECT{10, 320, 410, 620}, IDC_HISTOGRAM, WS_VISIBLE));
    EXPECT_EQ("CHistogramCtrl", ClassOf(histogram));
    EXPECT_EQ("78,15", SlotsOf(histogram.GetChart()));
    // Called twice to show what repeats: the two calls together add 15,72,7,15 to the 78,15 of the
    // creation, with 72 and 7 appearing once.
    histogram.EnableEventTrackers();
    histogram.EnableEventTrackers();
    // The grid is asked for by position 7; the sink is registered once however often the trackers go on.
    EXPECT_EQ("78,15,15,72,7,15", SlotsOf(histogram.GetChart()));
    EXPECT_EQ("180", SlotsOf(histogram.GetGrid()));
}

TEST_F(HostedControls, MouseEventsReachTheConnectedHandlersOfEveryPageInOrder)
{
    CMSChartCtrl chart;
    ASSERT_TRUE(chart.Create(&m_dialog, CRect(10, 10, 410, 310), IDC_CHART, WS_VISIBLE));
    AddColumns(chart.GetChart());
    // As a chart page does it.
    chart.GetChart()->EnableEventTrackers(VARIANT_TRUE);
    chart.RegisterForEvents();
    // Both pages write to the one log, each under its own name, so the log also shows the order in
    // which the handlers ran.
    RecordingPage first("first", m_log);
    RecordingPage second("second", m_log);
    chart.m_mouseDownEvent->Connect(first.Key("OnMouseDown"), first.MouseHandler("down"));
    chart.m_mouseUpEvent->Connect(first.Key("OnMouseUp"), first.MouseHandler("up"));
    chart.m_mouseUpEvent->Connect(second.Key("OnMouseUp"), second.MouseHandler("up"));
    chart.m_mouseMoveEvent->Connect(second.Key("OnMouseMove"), second.MouseHandler("move"));
    chart.m_mouseDoubleClickEvent->Connect(second.Key("OnMouseDoubleClick"), second.MouseHandler("double-click"));

    DialogView view(m_dialog);
    // 2, 5 is drawn at 170.5, 144 and 3, 8 at 258, 62 (see the chart model's tests).
    view.DragChart(IDC_CHART, 2, 5, 3, 8);
    // The drag gives a press at its start, then a move and a release at its end. The down handler
    // belongs to first and the move handler to second, while the release reaches both in the order
    // they connected; 170.5 is reported as 171.
    EXPECT_EQ((Log{"first down 171,144", "second move 258,62", "first up 258,62", "second up 258,62"}), m_log);

    m_log.clear();
    // Disconnecting goes by key: a newly made key equal to the one used to connect removes first's
    // release handler and leaves its press handler and those of second in place.
    chart.m_mouseUpEvent->Disconnect(first.Key("OnMouseUp"));
    view.DoubleClickChart(IDC_CHART, 2, 5);
    // The second press arrives as a double-click, not as another down, so the sequence is down,
    // up, double-click, up.
    EXPECT_EQ((Log{"first down 171,144", "second up 171,144", "second double-click 171,144", "second up 171,144"}),
              m_log);
}

TEST_F(HostedControls, TheChartedGridTellsTheChartsAndTheGridsHandlers)
{
    CHistogramCtrl histogram;
    ASSERT_TRUE(histogram.Create(&m_dialog, CRect(10, 10, 410, 310), IDC_HISTOGRAM, WS_VISIBLE));
    AddColumns(histogram.GetChart());
    ASSERT_EQ(S_OK, histogram.GetChart()->ShowSeriesInGrid("Frequency"));
    histogram.EnableEventTrackers();
    RecordingPage page("page", m_log);
    histogram.m_mouseUpEvent->Connect(page.Key("OnMouseUp"), page.MouseHandler("up"));
    histogram.m_cellEditEndEvent.Connect(page.Key("OnCellEditEnd"), [&](IDataGridCtrl* grid, LONG row, LONG column) {
        EXPECT_EQ(histogram.GetGrid().GetInterfacePtr(), grid);
        page.Record("edit end " + std::to_string(row) + "," + std::to_string(column));
    });
    DialogView view(m_dialog);
    view.ClickChart(IDC_HISTOGRAM, 3, 5);
    view.EditGridCell(IDC_HISTOGRAM, 0, 2, "7");
    ASSERT_EQ(2u, m_log.size());
    EXPECT_EQ(0u, m_log[0].rfind("page up ", 0)) << m_log[0];
    EXPECT_EQ("page edit end 0,2", m_log[1]);
    double y = 0;
    // Column 2 of the grid answers to point 2 of the series. None of the values from AddColumns is
    // 7, so the number can come only from the edit.
    histogram.GetChart()->GetPointY("Frequency", 2, &y);
    EXPECT_EQ(7, y);
}

TEST_F(HostedControls, EveryReferenceIsGoneOnceTheWindowsAreDestroyed)
{
    // A baseline rather than zero, so that COM objects alive before the block do not disturb the
    // comparison.
    const long live = Headless::LiveComObjects();
    {
        CMSChartCtrl chart;
        CHistogramCtrl histogram;
        CDataGridCtrl grid;
        ASSERT_TRUE(chart.Create(&m_dialog, CRect(0, 0, 200, 100), IDC_CHART, WS_VISIBLE));
        ASSERT_TRUE(histogram.Create(&m_dialog, CRect(0, 100, 200, 200), IDC_HISTOGRAM, WS_VISIBLE));
        ASSERT_TRUE(grid.Create(&m_dialog, RECT{0, 200, 200, 300}, IDC_HISTOGRAM + 1, WS_VISIBLE));
        chart.RegisterForEvents();
        histogram.EnableEventTrackers();
        // Shows that the count does move while the controls live; otherwise the equality after the
        // block would prove nothing.
        EXPECT_LT(live, Headless::LiveComObjects());
    }
    EXPECT_EQ(live, Headless::LiveComObjects());
}

TEST(ChartWindows, AChartThatCannotBeMadeLeavesNoWindowAndTrackersRaiseAnInvalidPointer)
{
    HostedControlsInstallation withoutManifest(false);
    UiDriver ui;
    ControlsTest::HostDialog dialog;
    ASSERT_TRUE(dialog.Create(ControlsTest::HostedTemplate));
    // The count stays the same across both failed creations: without the manifest the windows give
    // up before asking COM for a control.
    const int creations = Headless::CoCreateInstanceCalls();
    CMSChartCtrl chart;
    CHistogramCtrl histogram;
    EXPECT_FALSE(chart.Create(&dialog, CRect(0, 0, 200, 100), IDC_CHART, WS_VISIBLE));
    EXPECT_FALSE(histogram.Create(&dialog, CRect(0, 0, 200, 100), IDC_HISTOGRAM, WS_VISIBLE));
    EXPECT_EQ(creations, Headless::CoCreateInstanceCalls());
    EXPECT_EQ(nullptr, chart.GetSafeHwnd());
    EXPECT_FALSE(histogram.GetGrid());
    try {
        histogram.EnableEventTrackers();
        ADD_FAILURE() << "no _com_error";
    } catch (const _com_error& error) {
        EXPECT_EQ(E_POINTER, error.Error());
    }
}

TEST_F(HostedControls, AControlRefusingItsSizeLeavesNeitherWindowNorControl)
{
    const CRect reversed(100, 100, 0, 0);
    CMSChartCtrl chart;
    EXPECT_FALSE(chart.Create(&m_dialog, reversed, IDC_CHART, WS_VISIBLE));
    EXPECT_EQ(nullptr, chart.GetSafeHwnd());
    EXPECT_FALSE(chart.GetChart());
    // The grid window lets the error through to its caller.
    CDataGridCtrl grid;
    try {
        grid.Create(&m_dialog, reversed, IDC_HISTOGRAM, WS_VISIBLE);
        ADD_FAILURE() << "no _com_error";
    } catch (const _com_error& error) {
        EXPECT_EQ(E_INVALIDARG, error.Error());
    }
    EXPECT_EQ(nullptr, grid.GetSafeHwnd());
    EXPECT_FALSE(grid.GetInterface());
}

TEST(ChartLibrary, IsInstalledWhileTheClassesAndTheirManifestAre)
{
    struct InstallCase
    {
        const char* name;
        // Three states: no value means that no installation object is made at all, false installs
        // the classes without the manifest, true installs both.
        std::optional<bool> withManifest;
        bool installed;
    };
    const InstallCase cases[] = {{"nothing installed", std::nullopt, false},
                                 {"classes without their manifest", false, false},
                                 {"classes and manifest", true, true}};
    for (const InstallCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that the installation of one case is gone before the next
        // one starts.
        std::optional<HostedControlsInstallation> installed;
        if (c.withManifest) installed.emplace(*c.withManifest);
        EXPECT_EQ(c.installed, CMSChartCtrl::IsChartLibraryInstalled());
        EXPECT_EQ(c.installed, CMSChartCtrlExistenceChecker::IsChartLibraryInstalled());
    }
}

TEST(DataGridEvents, CancelAndHandledFlagsReachTheHandlersClearedAndComeBackAsTheySetThem)
{
    HostedControlsInstallation installed;
    CDataGridEventHandlerManager manager([] { return CDataGridCtrl::CreateWinForm(); });
    // Counted by references like other COM objects: the sink is not deleted here but goes with the
    // Release at the end, which must answer 0.
    auto* sink = new CDataGridEventHandlerManager::DataGridEventHandler(&manager);
    Log log;
    RecordingPage page("page", log);
    manager.m_cellValidatingEvent.Connect(page.Key("OnCellValidating"),
                                          [&](IDataGridCtrl*, LONG, LONG column, BSTR, VARIANT_BOOL* cancel) {
                                              page.Record("validating cancel " + std::to_string(*cancel));
                                              if (column == 1) *cancel = VARIANT_TRUE;
                                          });
    manager.m_cellParsingEvent.Connect(page.Key("OnCellParsing"),
                                       [&](IDataGridCtrl*, LONG, LONG, BSTR, BSTR* parsed, VARIANT_BOOL* handled) {
                                           page.Record("parsing handled " + std::to_string(*handled) +
                                                       (*parsed == nullptr ? " nothing parsed" : " parsed"));
                                       });
    BSTR text = SysAllocString(L"12");
    // Starts as true so that the 0 logged by the handler proves the sink cleared the flag before
    // passing it on. Column 0 leaves it false; column 1 sets it, and the caller sees VARIANT_TRUE.
    VARIANT_BOOL cancel = VARIANT_TRUE;
    EXPECT_EQ(S_OK, sink->OnCellValidating(nullptr, 0, 0, text, &cancel));
    EXPECT_EQ(VARIANT_FALSE, cancel);
    cancel = VARIANT_TRUE;
    sink->OnCellValidating(nullptr, 0, 1, text, &cancel);
    EXPECT_EQ(VARIANT_TRUE, cancel);
    BSTR parsed = nullptr;
    VARIANT_BOOL handled = VARIANT_TRUE;
    sink->OnCellParsing(nullptr, 0, 0, text, &parsed, &handled);
    EXPECT_EQ((Log{"page validating cancel 0", "page validating cancel 0", "page parsing handled 0 nothing parsed"}),
              log);

    // A sink its manager has left tells nobody.
    sink->Detach();
    log.clear();
    sink->OnCellValidating(nullptr, 0, 0, text, &cancel);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(0u, sink->Release());
    SysFreeString(text);
}

TEST(DataGridEvents, AManagerWithASinkRegistersNoMore)
{
    HostedControlsInstallation installed;
    const _com_ptr_t<IDataGridCtrl> grid = CDataGridCtrl::CreateWinForm();
    ASSERT_TRUE(grid);
    int asked = 0;
    {
        CDataGridEventHandlerManager manager([&] {
            // Counts how often the manager asks for its grid: once for the two registrations,
            // since the second finds a sink already there, and once more while the manager is
            // destroyed.
            ++asked;
            return grid;
        });
        manager.RegisterForEvents();
        manager.RegisterForEvents();
        EXPECT_EQ(1, asked);
        EXPECT_EQ("180", SlotsOf(grid));
    }
    // Going, the manager takes its sink back from the grid.
    EXPECT_EQ(2, asked);
    EXPECT_EQ("180,181", SlotsOf(grid));
}

} // namespace
