/*
 * Checks the window that hosts a control object inside a dialog: how it takes and releases
 * references, which window class it uses, and how mouse input given as chart values reaches the
 * event sinks. A control is created first, the host's Create puts it in the dialog, the driver
 * turns values into pixels and clicks them, and the sinks write what they hear to the shared
 * m_log. Tests with several steps clear the log in between, so that a comparison covers one
 * action. The results are also read back as a text dump and as pixels.
 */
#include "platform/quendra/CQuendraWinFormsCtrlHost.h"

#include "platform/hosted/HostedClassIds.h"
#include "platform/hosted/HostedControlsInstallation.h"
#include "platform/hosted/IChartCtrl.h"
#include "platform/hosted/IChartedDataGridCtrl.h"
#include "platform/hosted/IDataGridCtrl.h"
#include "platform/hosted/IFlowLayoutPanel.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/quendra/ApplicationRegistration.h"
#include "platform/ui-driver/DialogView.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/ui-driver/UiDriverFailure.h"
#include "platform/ui-driver/WindowDump.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WindowPicture.h"
#include "platform/win/_com_ptr_t.h"
#include "tests/platform/core/CaughtException.h"
#include "tests/platform/hosted/HostedTestSupport.h"

#include <gtest/gtest.h>

// A host window of a class of its own, as the library's chart windows are.
class NamedChartHost : public CQuendraWinFormsCtrlHost
{
    // Gives the class its run-time name, which has to match the name passed to RegisterCtrl for
    // the host to use that window class.
    DECLARE_DYNAMIC(NamedChartHost)
};
IMPLEMENT_DYNAMIC(NamedChartHost, CQuendraWinFormsCtrlHost)

namespace {

using HostedTest::ChartSink;
using Log = std::vector<std::string>;

_COM_SMARTPTR_TYPEDEF(IChartCtrl, IChartCtrl::Iid);
_COM_SMARTPTR_TYPEDEF(IChartedDataGridCtrl, IChartedDataGridCtrl::Iid);
_COM_SMARTPTR_TYPEDEF(IDataGridCtrl, IDataGridCtrl::Iid);

constexpr int IDC_CONTROL = 1001;

// Attach takes over the reference from CreateInContext without adding one, so the result is the
// only owner, and is empty if creation failed.
template <class Interface> _com_ptr_t<Interface> Create(REFCLSID clsid)
{
    _com_ptr_t<Interface> control;
    control.Attach(static_cast<Interface*>(HostedTest::CreateInContext(clsid, Interface::Iid)));
    return control;
}

class HostWindow : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dialog.Create(HostedTest::HostTemplate)); }

    // A 400 x 300 chart of columns 2, 5, 10, 0 at x = 1..4 in the dialog, its events told to the log.
    IChartCtrlPtr ChartInDialog(bool trackers = true)
    {
        IChartCtrlPtr chart = Create<IChartCtrl>(CLSID_ChartCtrl);
        // The window is as large as the chart, 400 x 300, so the chart's pixels are the host's
        // client pixels. EXPECT is used because ASSERT cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(m_host.Create(chart, WS_VISIBLE, RECT{10, 10, 410, 310}, &m_dialog, IDC_CONTROL));
        chart->SetSize(400, 300);
        chart->AddSeries("Frequency", SeriesChartTypeColumn);
        double x = 1;
        for (const double y : {2.0, 5.0, 10.0, 0.0})
            chart->AddPoint("Frequency", x++, y, "", nullptr);
        chart->EnableEventTrackers(trackers ? VARIANT_TRUE : VARIANT_FALSE);
        _com_ptr_t<IChartControlEventHandler> sink;
        // The local pointer owns the first reference and drops it on return; the chart keeps its
        // own.
        sink.Attach(new ChartSink(m_log));
        chart->RegisterEventHandler(sink);
        return chart;
    }

    HostedControlsInstallation m_installed;
    UiDriver m_ui;
    HostedTest::HostDialog m_dialog;
    CQuendraWinFormsCtrlHost m_host;
    Log m_log;
};

TEST_F(HostWindow, EveryReferenceIsReleasedOnceTheHostWindowIsDestroyed)
{
    struct ClassCase
    {
        const char* name;
        CLSID clsid;
    };
    const ClassCase classes[] = {{"chart", CLSID_ChartCtrl},
                                 {"charted data grid", CLSID_ChartedDataGridCtrl},
                                 {"data grid", CLSID_DataGridCtrl},
                                 {"flow panel", CLSID_FlowLayoutPanel}};
    for (const ClassCase& c : classes) {
        SCOPED_TRACE(c.name);
        const long live = Headless::LiveComObjects();
        IUnknown* control = HostedTest::CreateInContext(c.clsid, IID_IUnknown);
        ASSERT_NE(nullptr, control);
        auto* sink = new ChartSink(m_log);
        // Sinks registered with a chart and a grid taken from a charted grid are let go with the control too.
        if (auto chart = _com_ptr_t<IChartCtrl>(_com_ptr_t<IUnknown>(control))) chart->RegisterEventHandler(sink);
        // Converting from IUnknown asks the object for the interface and gives an empty pointer if
        // it has none, so other classes skip the block.
        if (auto charted = _com_ptr_t<IChartedDataGridCtrl>(_com_ptr_t<IUnknown>(control))) {
            charted->RegisterEventHandler(sink);
            IDataGridCtrlPtr grid;
            charted->GetGrid(&grid);
        }
        CQuendraWinFormsCtrlHost host;
        ASSERT_TRUE(host.Create(control, WS_VISIBLE, RECT{0, 0, 200, 100}, &m_dialog, IDC_CONTROL));
        // Hands out the pointer without a reference for the caller; otherwise the count below
        // would be 3.
        EXPECT_EQ(control, host.GetControlUnknown());
        // The host holds the object and its view, two references.
        EXPECT_EQ(2u, control->Release());
        host.DestroyWindow();
        EXPECT_EQ(nullptr, host.GetControlUnknown());
        // The test's own reference was the last one, so the control has let go of the sink.
        EXPECT_EQ(0u, sink->Release());
        EXPECT_EQ(live, Headless::LiveComObjects());
    }
}

// A Create refused for null leaves the host unused, so the next one succeeds. Later a second host
// takes the same chart under an id of its own.
TEST_F(HostWindow, RefusesANullObjectAndASecondCreate)
{
    EXPECT_FALSE(m_host.Create(nullptr, WS_VISIBLE, RECT{0, 0, 10, 10}, &m_dialog, IDC_CONTROL));
    IChartCtrlPtr chart = Create<IChartCtrl>(CLSID_ChartCtrl);
    ASSERT_TRUE(m_host.Create(chart, WS_VISIBLE, RECT{0, 0, 10, 10}, &m_dialog, IDC_CONTROL));
    EXPECT_FALSE(m_host.Create(chart, WS_VISIBLE, RECT{0, 0, 10, 10}, &m_dialog, IDC_CONTROL));
    char name[64] = {};
    GetClassName(m_host.GetSafeHwnd(), name, sizeof name);
    EXPECT_STREQ("CQuendraWinFormsCtrlHost", name);

    // A host whose run-time class has a window class registered makes its windows of that class.
    ASSERT_TRUE(Vantel::Application::RegisterCtrl("NamedChartHost"));
    NamedChartHost named;
    ASSERT_TRUE(named.Create(chart, WS_VISIBLE, RECT{0, 0, 10, 10}, &m_dialog, IDC_CONTROL + 1));
    GetClassName(named.GetSafeHwnd(), name, sizeof name);
    EXPECT_STREQ("NamedChartHost", name);
}

TEST_F(HostWindow, PrepareCtrlFindsThePlaceholderOrRefusesTheExchange)
{
    // FALSE stands for the direction from data to controls. The OK button serves as a placeholder
    // known to exist.
    CDataExchange exchange(&m_dialog, FALSE);
    EXPECT_EQ(m_dialog.GetDlgItem(IDOK)->GetSafeHwnd(), m_host.PrepareCtrl(&exchange, IDOK));
    EXPECT_EQ(IDOK, exchange.m_idLastControl);
    EXPECT_TRUE(Caught<CNotSupportedException>([&] { m_host.PrepareCtrl(&exchange, 4321); }));
}

// Values become rounded pixels: 2.3 is drawn at 40 + 1.8 * 87 = 196.6, told as 197, and 3, 8 at
// 257.5, 62.4, told as 258, 62. In a double-click the second press is told as double-click in
// place of down. A value of 9 lies outside the view of 0.5 to 4.5, so the driver refuses to click
// it.
TEST_F(HostWindow, ClicksDragsAndDoubleClicksAtValuesReachTheChartsHandlers)
{
    const IChartCtrlPtr chart = ChartInDialog();
    chart->EnableCursor(ChartAxisX, VARIANT_TRUE);
    chart->SetCursorInterval(ChartAxisX, 1);
    DialogView view(m_dialog);
    // 2, 5 is drawn at 170.5, 144 (see the chart model's tests).
    view.ClickChart(IDC_CONTROL, 2, 5);
    EXPECT_EQ((Log{"down 171,144", "up 171,144"}), m_log);
    m_log.clear();
    view.DragChart(IDC_CONTROL, 2.3, 5, 3, 8);
    EXPECT_EQ((Log{"down 197,144", "move 258,62", "up 258,62"}), m_log);
    double cursor = 0;
    chart->GetCursorPosition(ChartAxisX, &cursor);
    // The press at 2.3 snaps to the cursor interval of 1; the release at 3 does not move the
    // cursor.
    EXPECT_EQ(2, cursor);
    m_log.clear();
    view.DoubleClickChart(IDC_CONTROL, 1, 2);
    EXPECT_EQ((Log{"down 84,226", "up 84,226", "double-click 84,226", "up 84,226"}), m_log);
    EXPECT_THROW(view.ClickChart(IDC_CONTROL, 9, 5), UiDriverFailure);
}

// The trackers govern only what the handlers are told. The click at 7.1 snaps to 7, the nearest
// multiple of 0.5.
TEST_F(HostWindow, WithTheTrackersOffTheHandlersHearNothingButTheCursorStillMoves)
{
    const IChartCtrlPtr chart = ChartInDialog(false);
    chart->EnableCursor(ChartAxisY, VARIANT_TRUE);
    chart->SetCursorInterval(ChartAxisY, 0.5);
    DialogView(m_dialog).ClickChart(IDC_CONTROL, 3, 7.1);
    EXPECT_TRUE(m_log.empty());
    double cursor = 0;
    chart->GetCursorPosition(ChartAxisY, &cursor);
    EXPECT_EQ(7, cursor);
}

// The series becomes one grid row with a column for each point, so cell 0,1 is point 1. An edit
// there sets the point, and SetPointY changes the cell in turn. The chart keeps 12.345 while the
// cell shows 12.35, and the y view ends at 60, now the largest value.
TEST_F(HostWindow, TheChartedGridShowsASeriesAndItsEditsSetThePoints)
{
    const IChartedDataGridCtrlPtr charted = Create<IChartedDataGridCtrl>(CLSID_ChartedDataGridCtrl);
    ASSERT_TRUE(m_host.Create(charted, WS_VISIBLE, RECT{10, 10, 410, 310}, &m_dialog, IDC_CONTROL));
    charted->SetSize(400, 300);
    charted->AddSeries("Percent", SeriesChartTypeColumn);
    charted->AddPoint("Percent", 1, 25, "0.5 m", nullptr);
    charted->AddPoint("Percent", 2, 75, "0.6 m", nullptr);
    IDataGridCtrlPtr grid;
    charted->GetGrid(&grid);
    ASSERT_TRUE(grid);
    grid->SetDefaultCellFormat("N2");
    auto* gridSink = new HostedTest::GridSink(m_log);
    // Registered before ShowSeriesInGrid, so that the two added columns are logged.
    grid->RegisterEventHandler(gridSink);
    _com_ptr_t<IChartControlEventHandler> chartSink;
    chartSink.Attach(new ChartSink(m_log));
    charted->EnableEventTrackers(VARIANT_TRUE);
    charted->RegisterEventHandler(chartSink);

    ASSERT_EQ(S_OK, charted->ShowSeriesInGrid("Percent"));
    EXPECT_EQ((Log{"column added", "column added"}), m_log);
    DialogView view(m_dialog);
    EXPECT_EQ("75.00", view.GridCellText(IDC_CONTROL, 0, 1));
    m_log.clear();
    view.EditGridCell(IDC_CONTROL, 0, 1, "60");
    double y = 0;
    charted->GetPointY("Percent", 1, &y);
    EXPECT_EQ(60, y);
    // The grid's clicks are the grid's: the chart's handlers hear nothing of them.
    EXPECT_EQ("cell 0,1", m_log.front());
    EXPECT_EQ("edit end 0,1", m_log.back());
    charted->SetPointY("Percent", 0, 12.345);
    EXPECT_EQ("12.35", view.GridCellText(IDC_CONTROL, 0, 0));
    EXPECT_EQ(
        "CQuendraWinFormsCtrlHost 1001 \"\": charted data grid, series \"Percent\" columns: 12.345 60, x 0.5 to 2.5, "
        "y 0 to 60, grid columns: \"0.5 m\" \"0.6 m\", grid row \"Percent\": 12.35 | 60.00, grid current cell 0, 1, "
        "focus",
        WindowDump::Line(m_host.GetSafeHwnd()));
    grid->UnregisterEventHandler(gridSink);
    gridSink->Release();
}

TEST_F(HostWindow, DumpsAndPicturesShowTheHostedChart)
{
    const IChartCtrlPtr chart = ChartInDialog();
    chart->SetCursorPosition(ChartAxisX, 3);
    const std::string dump = WindowDump::Line(m_host.GetSafeHwnd());
    EXPECT_EQ("CQuendraWinFormsCtrlHost 1001 \"\": chart, series \"Frequency\" columns: 2 5 10 0, x 0.5 to 4.5, "
              "cursor 3, y 0 to 10",
              dump);
    const Headless::Picture picture = Headless::PictureOf(m_dialog.GetSafeHwnd());
    // Column 1 is centred at 170.5 and reaches up to 144: the first point lies inside it, the
    // second in the empty plot above it. Both keep clear of the cursor at 3, drawn at 257.5.
    POINT inside{171, 200};
    POINT above{150, 100};
    MapWindowPoints(m_host.GetSafeHwnd(), m_dialog.GetSafeHwnd(), &inside, 1);
    MapWindowPoints(m_host.GetSafeHwnd(), m_dialog.GetSafeHwnd(), &above, 1);
    POINT client{0, 0};
    ClientToScreen(m_dialog.GetSafeHwnd(), &client);
    RECT frame{};
    GetWindowRect(m_dialog.GetSafeHwnd(), &frame);
    // The picture starts at the window's corner, frame included, while the mapped points count
    // from the client area, so the difference is added.
    const int dx = client.x - frame.left;
    const int dy = client.y - frame.top;
    EXPECT_EQ(RGB(0x41, 0x8C, 0xF0), picture.At(inside.x + dx, inside.y + dy));
    EXPECT_EQ(RGB(255, 255, 255), picture.At(above.x + dx, above.y + dy));
}

} // namespace
