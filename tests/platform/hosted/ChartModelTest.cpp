/*
 * Checks the hosted chart's geometry and data rules through its COM interface, with no host
 * window: where the plot lies, what range each axis shows, how values map to pixels and back, and
 * which point lies under a pixel. The fixture makes a 400 x 300 chart, and the tests fill it,
 * often with columns 2, 5, 10, 0, and read the answers back through the same interface.
 * Table-driven tests call SetUp again for each row, so that the settings of one case do not reach
 * the next.
 */
#include "platform/hosted/HostedClassIds.h"
#include "platform/hosted/HostedControlsInstallation.h"
#include "platform/hosted/IChartCtrl.h"
#include "platform/hosted/IHostedView.h"
#include "platform/win/_bstr_t.h"
#include "platform/win/_com_ptr_t.h"
#include "tests/platform/hosted/HostedTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

_COM_SMARTPTR_TYPEDEF(IChartCtrl, IChartCtrl::Iid);

// Equals nothing, itself included, so an output that starts as this fails its comparison if it is
// not written. It also marks the extreme cases that have no zoom.
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

class Chart : public testing::Test
{
protected:
    void SetUp() override
    {
        m_chart.Attach(static_cast<IChartCtrl*>(HostedTest::CreateInContext(CLSID_ChartCtrl, IChartCtrl::Iid)));
        ASSERT_TRUE(m_chart);
        ASSERT_EQ(S_OK, m_chart->SetSize(400, 300));
    }
    // Columns at x = 1, 2, 3, 4.
    void AddColumns(const char* name, std::initializer_list<double> ys, LONG type = SeriesChartTypeColumn)
    {
        ASSERT_EQ(S_OK, m_chart->AddSeries(name, type));
        double x = 1;
        // ASSERT_EQ can only stand in a function returning void. x++ passes the old value, so the
        // first column lands at 1.
        for (const double y : ys)
            ASSERT_EQ(S_OK, m_chart->AddPoint(name, x++, y, "", nullptr));
    }
    // Finds the plot rectangle by mapping the ends of both visible ranges to pixels. The lower y
    // value gives the bottom, as pixels count downwards. This fits column charts only: a bar chart
    // runs x vertically.
    RECT PlotCorners()
    {
        double left = 0, right = 0, top = 0, bottom = 0, minimum = 0, maximum = 0;
        m_chart->GetAxisView(ChartAxisX, &minimum, &maximum);
        m_chart->ValueToPixel(ChartAxisX, minimum, &left);
        m_chart->ValueToPixel(ChartAxisX, maximum, &right);
        m_chart->GetAxisView(ChartAxisY, &minimum, &maximum);
        m_chart->ValueToPixel(ChartAxisY, minimum, &bottom);
        m_chart->ValueToPixel(ChartAxisY, maximum, &top);
        return RECT{static_cast<LONG>(std::lround(left)), static_cast<LONG>(std::lround(top)),
                    static_cast<LONG>(std::lround(right)), static_cast<LONG>(std::lround(bottom))};
    }
    std::pair<std::string, LONG> Hit(LONG x, LONG y)
    {
        _bstr_t series;
        // Neither a point index nor the -1 of a miss, so an output left unwritten shows up.
        LONG point = -2;
        EXPECT_EQ(S_OK, m_chart->HitTest(x, y, series.GetAddress(), &point));
        return {series.Utf8(), point};
    }

    // Declared before m_chart and so destroyed after it: the chart is released while its class is
    // still installed.
    HostedControlsInstallation m_installed;
    IChartCtrlPtr m_chart;
};

struct LayoutCase
{
    const char* name;
    void (*setUp)(IChartCtrl& chart);
    RECT plot;
};

// Each rectangle is the chart area less 40, 8, 12 and 20 pixels at left, top, right and bottom. An
// area of 1, 10, 98, 78 percent spans 4, 30 to 396, 264 and so leaves 44, 38 to 384, 244. A title
// band takes 20 pixels off its side, an axis title 16.
const LayoutCase kLayouts[] = {
    {"whole control less label margins", [](IChartCtrl&) {}, {40, 8, 388, 280}},
    {"chart area in percent", [](IChartCtrl& c) { c.SetChartAreaPosition(1, 10, 98, 78); }, {44, 38, 384, 244}},
    {"title band on top",
     [](IChartCtrl& c) {
         c.AddTitle("Top");
         c.SetTitleText("Top", "Frequency");
     },
     {40, 28, 388, 280}},
    {"title band at the left",
     [](IChartCtrl& c) {
         c.AddTitle("Side");
         c.SetTitleDocking("Side", ChartDockingLeft);
     },
     {60, 8, 388, 280}},
    {"axis titles widen the margins",
     [](IChartCtrl& c) {
         c.SetAxisTitle(ChartAxisX, "Size (m)");
         c.SetAxisTitle(ChartAxisY, "%");
     },
     {56, 8, 388, 264}},
};

TEST_F(Chart, PlotRectangleFollowsTheDocumentedLayout)
{
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.name);
        SetUp();
        AddColumns("Frequency", {2, 5, 10, 0});
        c.setUp(*m_chart);
        const RECT plot = PlotCorners();
        EXPECT_EQ(c.plot.left, plot.left);
        EXPECT_EQ(c.plot.top, plot.top);
        EXPECT_EQ(c.plot.right, plot.right);
        EXPECT_EQ(c.plot.bottom, plot.bottom);
    }
}

struct ViewCase
{
    const char* name;
    void (*setUp)(IChartCtrl& chart);
    double xMin, xMax, yMin, yMax;
};

// Columns at 1 to 4 show 0.5 to 4.5 by default. Setting one limit leaves the other end automatic,
// and an interval of 4 carries the top from 10 to 12, its next multiple. A minimum of 50 over the
// automatic maximum of 10 would reverse the axis, so the view becomes 50 to 51.
const ViewCase kViews[] = {
    {"automatic: columns widened by half a category, values from 0", [](IChartCtrl&) {}, 0.5, 4.5, 0, 10},
    {"set limits",
     [](IChartCtrl& c) {
         c.SetAxisMinimum(ChartAxisX, 0);
         c.SetAxisMaximum(ChartAxisY, 40);
     },
     0, 4.5, 0, 40},
    {"value interval rounds the automatic view outwards", [](IChartCtrl& c) { c.SetAxisInterval(ChartAxisY, 4); }, 0.5,
     4.5, 0, 12},
    {"zoom view wins over the limits",
     [](IChartCtrl& c) {
         c.SetAxisMaximum(ChartAxisX, 9);
         c.ZoomAxis(ChartAxisX, 1.5, 3.5);
     },
     1.5, 3.5, 0, 10},
    {"a reversed limit pair becomes one unit wide", [](IChartCtrl& c) { c.SetAxisMinimum(ChartAxisY, 50); }, 0.5, 4.5,
     50, 51},
};

TEST_F(Chart, AxisViewsComeFromZoomThenLimitsThenTheData)
{
    for (const ViewCase& c : kViews) {
        SCOPED_TRACE(c.name);
        SetUp();
        AddColumns("Frequency", {2, 5, 10, 0});
        c.setUp(*m_chart);
        double minimum = Nan, maximum = Nan;
        m_chart->GetAxisView(ChartAxisX, &minimum, &maximum);
        EXPECT_DOUBLE_EQ(c.xMin, minimum);
        EXPECT_DOUBLE_EQ(c.xMax, maximum);
        m_chart->GetAxisView(ChartAxisY, &minimum, &maximum);
        EXPECT_DOUBLE_EQ(c.yMin, minimum);
        EXPECT_DOUBLE_EQ(c.yMax, maximum);
    }
}

TEST_F(Chart, PixelsAndValuesRoundTripOnBothAxesOfColumnAndBarCharts)
{
    std::mt19937 random(24);
    for (const LONG type : {SeriesChartTypeColumn, SeriesChartTypeBar}) {
        for (const bool zoomed : {false, true}) {
            SCOPED_TRACE(std::to_string(type) + (zoomed ? " zoomed" : ""));
            SetUp();
            AddColumns("Frequency", {2, 5, 10, 0}, type);
            if (zoomed) m_chart->ZoomAxis(ChartAxisY, 2.5, 7.25);
            for (const LONG axis : {ChartAxisX, ChartAxisY}) {
                // Both ranges reach past the view and the plot, so the mapping must not clamp at
                // the edges: a clamped value could not be mapped back.
                std::uniform_real_distribution<double> values(-20, 20);
                std::uniform_real_distribution<double> pixels(-50, 450);
                for (int k = 0; k < 200; ++k) {
                    const double value = values(random);
                    double pixel = 0, back = 0;
                    ASSERT_EQ(S_OK, m_chart->ValueToPixel(axis, value, &pixel));
                    ASSERT_EQ(S_OK, m_chart->PixelToValue(axis, pixel, &back));
                    EXPECT_NEAR(value, back, 1e-9);
                    const double start = pixels(random);
                    ASSERT_EQ(S_OK, m_chart->PixelToValue(axis, start, &back));
                    ASSERT_EQ(S_OK, m_chart->ValueToPixel(axis, back, &pixel));
                    EXPECT_NEAR(start, pixel, 1e-9);
                }
            }
        }
    }
}

// In a bar chart the x axis runs up the left side, 4 categories over 272 pixels or 68 each, and y
// runs across, 10 units over 348 pixels or 34.8 each.
TEST_F(Chart, BarChartsRunTheCategoryAxisUpwardsAndTheValuesAcross)
{
    AddColumns("Frequency", {2, 5, 10, 0}, SeriesChartTypeBar);
    double pixel = 0;
    m_chart->ValueToPixel(ChartAxisX, 0.5, &pixel);
    EXPECT_DOUBLE_EQ(280, pixel);
    m_chart->ValueToPixel(ChartAxisY, 10, &pixel);
    EXPECT_DOUBLE_EQ(388, pixel);
    LONG x = 0, y = 0;
    m_chart->ValuesToPixels(2, 5, &x, &y);
    EXPECT_EQ(214, x); // 40 + 5 * 34.8
    EXPECT_EQ(178, y); // 280 - 1.5 * 68
    EXPECT_EQ((std::pair<std::string, LONG>{"Frequency", 1}), Hit(x - 20, y));
}

struct HitCase
{
    const char* name;
    const char* pointWidth;
    LONG x, y;
    const char* series;
    LONG point;
};

// Columns 2, 5, 10, 0 at x = 1..4: 87 pixels a category from x = 40, 27.2 pixels a unit up from y = 280; column 1
// is centred at 170.5 and reaches up to 144.
const HitCase kHits[] = {
    {"inside a column", nullptr, 170, 200, "Frequency", 1},
    {"on a column's top edge", nullptr, 170, 144, "Frequency", 1},
    {"above a column", nullptr, 170, 140, "", -1},
    {"just inside the default width", nullptr, 205, 200, "Frequency", 1},
    {"in the gap between columns", nullptr, 209, 200, "", -1},
    {"narrower columns leave it out", "0.5", 200, 200, "", -1},
    {"a zero column at its base", nullptr, 344, 280, "Frequency", 3},
    {"left of the plot", nullptr, 20, 250, "", -1},
    {"below the plot", nullptr, 84, 290, "", -1},
};

// Pixel 205 is 34.5 from the centre at 170.5 and hits, while 209 is 38.5 away and misses, so half
// the default width lies between the two. A PointWidth of 0.5 makes half the width 0.5 * 87 / 2 =
// 21.75, and pixel 200, 29.5 away, misses. A column of 0 has no height, yet its base line can be
// hit.
TEST_F(Chart, HitTestingFindsTheColumnUnderThePixel)
{
    for (const HitCase& c : kHits) {
        SCOPED_TRACE(c.name);
        SetUp();
        AddColumns("Frequency", {2, 5, 10, 0});
        if (c.pointWidth != nullptr) {
            ASSERT_EQ(S_OK, m_chart->SetSeriesCustomProperty("Frequency", "PointWidth", c.pointWidth));
        }
        EXPECT_EQ((std::pair<std::string, LONG>{c.series, c.point}), Hit(c.x, c.y));
    }
}

// At 172, 146 both the line point drawn at 170.5, 144 and column 1 qualify, and the series added
// last wins. At 172, 150 the point is 6 pixels away, beyond its square, so the column answers.
TEST_F(Chart, LaterSeriesAreHitFirstAndLinePointsByTheirSquare)
{
    AddColumns("Frequency", {2, 5, 10, 0});
    ASSERT_EQ(S_OK, m_chart->AddSeries("Target", SeriesChartTypeLine));
    m_chart->AddPoint("Target", 2, 5, "", nullptr);
    m_chart->AddPoint("Target", 3, 8, "", nullptr);
    EXPECT_EQ((std::pair<std::string, LONG>{"Target", 0}), Hit(172, 146));
    EXPECT_EQ((std::pair<std::string, LONG>{"Frequency", 1}), Hit(172, 150));
    // 3, 8 is drawn at 257.5, 62.4; the square reaches 4 pixels from it.
    EXPECT_EQ((std::pair<std::string, LONG>{"Target", 1}), Hit(261, 66));
    // Beyond the square the column beneath is hit.
    EXPECT_EQ((std::pair<std::string, LONG>{"Frequency", 2}), Hit(263, 56));
}

// The chart holds points 0 and 1, so index 2 is the first one past the end. A zoom from 3 to 3 is
// refused as it has no width, and NaN and infinity are refused as values. The closing count of 2
// shows that the refused AddPoint left nothing behind.
TEST_F(Chart, BadArgumentsAnswerInvalidArgumentAndChangeNothing)
{
    AddColumns("Frequency", {2, 5});
    double value = 0;
    EXPECT_EQ(E_INVALIDARG, m_chart->AddSeries("Frequency", SeriesChartTypeColumn));
    EXPECT_EQ(E_INVALIDARG, m_chart->AddSeries("", SeriesChartTypeColumn));
    EXPECT_EQ(E_INVALIDARG, m_chart->SetPointY("Frequency", 2, 1));
    EXPECT_EQ(E_INVALIDARG, m_chart->SetPointY("Frequency", -1, 1));
    EXPECT_EQ(E_INVALIDARG, m_chart->PixelToValue(2, 10, &value));
    EXPECT_EQ(E_POINTER, m_chart->PixelToValue(ChartAxisX, 10, nullptr));
    EXPECT_EQ(E_INVALIDARG, m_chart->ZoomAxis(ChartAxisX, 3, 3));
    EXPECT_EQ(E_INVALIDARG, m_chart->SetAxisLabelFormat(ChartAxisY, "X9"));
    EXPECT_EQ(E_INVALIDARG, m_chart->SetSeriesCustomProperty("Frequency", "PointWidth", "wide"));
    EXPECT_EQ(E_INVALIDARG, m_chart->SetTitleText("Top", "no such title"));
    EXPECT_EQ(E_INVALIDARG, m_chart->AddPoint("Frequency", 3, Nan, "", nullptr));
    EXPECT_EQ(E_INVALIDARG, m_chart->SetPointY("Frequency", 0, std::numeric_limits<double>::infinity()));
    LONG count = 0;
    m_chart->GetPointCount("Frequency", &count);
    EXPECT_EQ(2, count);
}

TEST_F(Chart, ExtremeValuesAndSizesDrawAndHitTestWithoutFaults)
{
    struct ExtremeCase
    {
        const char* name;
        LONG width, height;
        double y;
        double zoomFrom, zoomTo;
    };
    // With 1e308 and -1e308 in one series, the span of 2e308 overflows a double to infinity. The
    // last case spreads 1e-12 units over the whole plot.
    const ExtremeCase cases[] = {{"no size", 0, 0, 5, Nan, Nan},
                                 {"one pixel", 1, 1, 5, Nan, Nan},
                                 {"largest values", 400, 300, 1e308, Nan, Nan},
                                 {"most negative values", 400, 300, -1e308, Nan, Nan},
                                 {"a view narrower than a pixel", 400, 300, 5, 1, 1 + 1e-12}};
    for (const ExtremeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        m_chart->SetSize(c.width, c.height);
        AddColumns("Frequency", {c.y, -c.y, 0});
        m_chart->SetAxisInterval(ChartAxisY, 1e-300);
        if (!std::isnan(c.zoomFrom)) m_chart->ZoomAxis(ChartAxisX, c.zoomFrom, c.zoomTo);
        m_chart->EnableCursor(ChartAxisX, VARIANT_TRUE);
        _com_ptr_t<IHostedView> view;
        ASSERT_EQ(S_OK, m_chart->QueryInterface(IHostedView::Iid, reinterpret_cast<void**>(&view)));
        const HDC dc = CreateCompatibleDC(nullptr);
        const HBITMAP bitmap = CreateCompatibleBitmap(dc, 400, 300);
        const HGDIOBJ old = SelectObject(dc, bitmap);
        const RECT bounds{0, 0, c.width, c.height};
        EXPECT_EQ(S_OK, view->Draw(dc, &bounds));
        // The bitmap must be out of the device context before it can be deleted.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        // Steps across the control and past its edges. Hit itself expects S_OK from each call, and
        // which point it answers does not matter here.
        for (LONG x = -10; x < 420; x += 7)
            for (LONG y = -10; y < 320; y += 7)
                Hit(x, y);
        LONG pixelX = 0, pixelY = 0;
        EXPECT_EQ(S_OK, m_chart->ValuesToPixels(2, c.y, &pixelX, &pixelY));
    }
}

// The colour is read before the override, so the test needs no knowledge of the series colour.
// Restoring drops the point's own colour and leaves its value of 5 alone.
TEST_F(Chart, PointStylesAreRestoredToTheSeriesLook)
{
    AddColumns("Frequency", {2, 5});
    DWORD seriesColour = 0, colour = 0;
    m_chart->GetPointColor("Frequency", 1, &seriesColour);
    m_chart->SetPointColor("Frequency", 1, 0xFF00FF00);
    m_chart->SetPointBorderDashStyle("Frequency", 1, ChartDashStyleDot);
    m_chart->GetPointColor("Frequency", 1, &colour);
    EXPECT_EQ(0xFF00FF00u, colour);
    m_chart->RestorePointStyle("Frequency", 1);
    m_chart->GetPointColor("Frequency", 1, &colour);
    EXPECT_EQ(seriesColour, colour);
    double y = 0;
    m_chart->GetPointY("Frequency", 1, &y);
    EXPECT_EQ(5, y);
}

} // namespace
