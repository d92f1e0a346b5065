// Dragging and double-clicking the speed profile's columns through the UI driver's chart verbs, with the Ctrl key's
// fine steps and the mouse speed they slow and give back.
#include "profiles/CHistogramDragOperation.h"

#include "platform/kivora/CSpeedProfile.h"
#include "platform/ui-driver/PointerInput.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinWindow.h"
#include "platform/win/_bstr_t.h"
#include "profiles/CKivUISpeedProfilePropertySheet.h"
#include "tests/profiles/HistogramSheetTest.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::ChartOf;
using KivoraTest::SampleProject;
using KivoraTest::WithBins;
using Vantel::Utility::FixedPoint2;

constexpr int UsersSpeed = 7;
constexpr const char* Bins = "Bins";
// The middles of the first three speed bands.
constexpr double First = 0.05;
constexpr double Second = 0.15;
constexpr double Third = 0.25;

using KivoraTest::MouseSpeed;
using KivoraTest::SetMouseSpeed;

std::string LabelOf(const DialogView& d, int point)
{
    return KivoraTest::PointLabel(ChartOf(d), point);
}

double CursorOf(const DialogView& d)
{
    double position = 0;
    ChartOf(d)->GetCursorPosition(ChartAxisY, &position);
    return position;
}

// What the chart reads at the pixel the driver points at for the value, in two places: a press there gives this.
double PointedValue(const DialogView& d, double x, double y)
{
    LONG pixelX = 0;
    LONG pixelY = 0;
    ChartOf(d)->ValuesToPixels(x, y, &pixelX, &pixelY);
    double value = 0;
    ChartOf(d)->PixelToValue(ChartAxisY, pixelY, &value);
    return FixedPoint2(value).to_double();
}

class DragTest : public KivoraTest::HistogramSheetTest<CKivUISpeedProfilePropertySheet>
{
protected:
    DragTest()
    {
        SetMouseSpeed(UsersSpeed);
        Headless::ResetKeyboard();
        Profile().m_histogram = WithBins(CSpeedProfile().m_histogram, {40, 30, 5});
    }
    ~DragTest() override { Headless::ResetKeyboard(); }

    CSpeedProfile& Profile() { return *factory.Find<CSpeedProfile>(SampleProject::BriskWalkers); }
    double Bin(std::uint64_t bin) { return Profile().m_histogram.GetBinContent(bin).to_double(); }
    // The script on the profile's sheet, closed with OK unless the script closed it.
    void OnSheet(const std::function<void(DialogView&)>& script)
    {
        Edit(Profile(), [&script](DialogView& d) {
            script(d);
            if (d.IsOpen()) d.Ok();
        });
    }
};

TEST_F(DragTest, APressAndAReleaseWithoutAMoveStoreThePressedValue)
{
    double pointed = 0;
    OnSheet([&pointed](DialogView& d) {
        pointed = PointedValue(d, First, 23.47);
        d.PressChart(IDC_HISTOGRAM_CHART, First, 23.47);
        d.ReleaseChart(IDC_HISTOGRAM_CHART);
    });
    EXPECT_NEAR(23.47, pointed, 0.5);
    EXPECT_EQ(pointed, Bin(1));
}

TEST_F(DragTest, APressedValueIsClampedToTheRemainingShare)
{
    Profile().m_histogram = WithBins(CSpeedProfile().m_histogram, {40, 70});
    OnSheet([](DialogView& d) {
        d.PressChart(IDC_HISTOGRAM_CHART, First, 35);
        d.ReleaseChart(IDC_HISTOGRAM_CHART);
    });
    EXPECT_EQ(30, Bin(1));
}

TEST_F(DragTest, APlainDragFollowsThePointerInWholePercents)
{
    struct PlainCase
    {
        double to;
        double stored;
    };
    for (const PlainCase c : {PlainCase{23.6, 24}, PlainCase{23.4, 23}, PlainCase{5.3, 5}}) {
        SCOPED_TRACE(c.to);
        Profile().m_histogram = WithBins(CSpeedProfile().m_histogram, {40, 30, 5});
        OnSheet([&c](DialogView& d) {
            d.PressChart(IDC_HISTOGRAM_CHART, First, 30);
            d.MoveChart(IDC_HISTOGRAM_CHART, First, c.to);
            // The column keeps its height until the drag ends; the label and cursor show the value.
            EXPECT_EQ(LabelOf(d, 0), std::to_string(static_cast<int>(c.stored)) + ".000");
            EXPECT_EQ(c.stored, CursorOf(d));
            d.ReleaseChart(IDC_HISTOGRAM_CHART);
        });
        EXPECT_EQ(c.stored, Bin(1));
    }
}

TEST_F(DragTest, CtrlHeldFromTheStartStepsFromTheColumnsValueWithTheMouseSlowed)
{
    OnSheet([](DialogView& d) {
        d.HoldKey(VK_CONTROL);
        d.PressChart(IDC_HISTOGRAM_CHART, First, 20);
        EXPECT_EQ(1, MouseSpeed());
        EXPECT_EQ("40.000", LabelOf(d, 0));
        DWORD colour = 0;
        ChartOf(d)->GetPointColor(Bins, 0, &colour);
        EXPECT_EQ(0x80C0504Du, colour);
        d.MoveChart(IDC_HISTOGRAM_CHART, First, 25);
        d.MoveChart(IDC_HISTOGRAM_CHART, First, 30);
        EXPECT_EQ("40.020", LabelOf(d, 0));
        EXPECT_EQ(40.02, CursorOf(d));
        d.MoveChart(IDC_HISTOGRAM_CHART, First, 28);
        EXPECT_EQ("40.010", LabelOf(d, 0));
        d.ReleaseChart(IDC_HISTOGRAM_CHART);
        EXPECT_EQ(UsersSpeed, MouseSpeed());
        EXPECT_EQ("", LabelOf(d, 0));
        EXPECT_TRUE(std::isnan(CursorOf(d)));
        ChartOf(d)->GetPointColor(Bins, 0, &colour);
        EXPECT_NE(0x80C0504Du, colour);
        d.ReleaseKey(VK_CONTROL);
    });
    // 40.01 is more than the 65 others leave: the drag's commit keeps to the remaining share.
    EXPECT_EQ(40.01, Bin(1));
}

TEST_F(DragTest, ReleasingCtrlMidDragRestoresTheSpeedAndTheNextMoveFollowsThePointer)
{
    OnSheet([](DialogView& d) {
        d.HoldKey(VK_CONTROL);
        d.PressChart(IDC_HISTOGRAM_CHART, First, 20);
        d.MoveChart(IDC_HISTOGRAM_CHART, First, 25);
        EXPECT_EQ("40.010", LabelOf(d, 0));
        d.ReleaseKey(VK_CONTROL);
        EXPECT_EQ(UsersSpeed, MouseSpeed());
        d.MoveChart(IDC_HISTOGRAM_CHART, First, 23.6);
        d.ReleaseChart(IDC_HISTOGRAM_CHART);
    });
    EXPECT_EQ(24, Bin(1));
    EXPECT_EQ(UsersSpeed, MouseSpeed());
}

TEST_F(DragTest, CtrlPressedWhileTheFocusIsElsewhereInTheSheetReachesThePage)
{
    OnSheet([](DialogView& d) {
        d.PressChart(IDC_HISTOGRAM_CHART, First, 20);
        SetFocus(d.Control(IDOK));
        d.HoldKey(VK_CONTROL);
        EXPECT_EQ(1, MouseSpeed());
        d.ReleaseKey(VK_CONTROL);
        EXPECT_EQ(UsersSpeed, MouseSpeed());
        d.ReleaseChart(IDC_HISTOGRAM_CHART);
    });
    EXPECT_EQ(UsersSpeed, MouseSpeed());
}

TEST_F(DragTest, ADragBelowTheAxisStoresZero)
{
    OnSheet([](DialogView& d) {
        d.PressChart(IDC_HISTOGRAM_CHART, First, 20);
        LONG x = 0;
        LONG zero = 0;
        ChartOf(d)->ValuesToPixels(First, 0, &x, &zero);
        d.MoveChartToPixel(IDC_HISTOGRAM_CHART, POINT{x, zero + 30});
        EXPECT_EQ("0.000", LabelOf(d, 0));
        d.ReleaseChart(IDC_HISTOGRAM_CHART);
    });
    EXPECT_EQ(0, Bin(1));
}

TEST_F(DragTest, APressOutsideEveryColumnEndsTheDragAndStartsNone)
{
    OnSheet([](DialogView& d) {
        d.PressChart(IDC_HISTOGRAM_CHART, First, 20);
        d.MoveChart(IDC_HISTOGRAM_CHART, First, 10.2);
        d.PressChart(IDC_HISTOGRAM_CHART, Third, 30);
        EXPECT_EQ("", LabelOf(d, 0));
        EXPECT_EQ("", LabelOf(d, 2));
        d.MoveChart(IDC_HISTOGRAM_CHART, Third, 20);
        d.ReleaseChart(IDC_HISTOGRAM_CHART);
    });
    EXPECT_EQ(10, Bin(1));
    EXPECT_EQ(5, Bin(3));
}

TEST_F(DragTest, ADoubleClickSetsTheBinUnderThePointerOnlyInsideTheRange)
{
    double high = 0;
    double low = 0;
    OnSheet([&](DialogView& d) {
        // At the upper bound and right of it nothing changes.
        d.DoubleClickChart(IDC_HISTOGRAM_CHART, 3.5, 10);
        LONG right = 0;
        LONG y = 0;
        ChartOf(d)->ValuesToPixels(3.5, 10, &right, &y);
        PointerInput::DoubleClick(d.Control(IDC_HISTOGRAM_CHART), POINT{right + 5, y});
        // High above a short column: the column rises to the pointed height, not rounded.
        high = PointedValue(d, Third, 15.33);
        d.DoubleClickChart(IDC_HISTOGRAM_CHART, Third, 15.33);
        // At the lower bound: the first bin.
        low = PointedValue(d, 0, 45);
        d.DoubleClickChart(IDC_HISTOGRAM_CHART, 0, 45);
    });
    EXPECT_EQ(0, Bin(35));
    EXPECT_EQ(high, Bin(3));
    EXPECT_EQ(low, Bin(1));
}

// With the mouse held on the chart, a button is reached from the keyboard.
void PressButton(DialogView& d, int button)
{
    SetFocus(d.Control(button));
    d.PressKey(VK_SPACE);
}

struct EndingCase
{
    const char* name;
    std::function<void(DialogView&)> end;
    // What the first bin holds in the profile afterwards (40 when nothing was written).
    double first;
};

// A Ctrl drag of the first column one step up, ended each way: the speed is back every time, and the step is
// committed once (the commit clamps, so a second commit would show only in the count of entries).
TEST_F(DragTest, EveryEndOfADragCommitsOnceAndRestoresTheSpeed)
{
    const EndingCase cases[] = {
        {"release", [](DialogView& d) { d.ReleaseChart(IDC_HISTOGRAM_CHART); }, 40.01},
        {"a new press on another column",
         [](DialogView& d) {
             d.PressChart(IDC_HISTOGRAM_CHART, Second, 10);
             d.ReleaseChart(IDC_HISTOGRAM_CHART);
         },
         40.01},
        {"a double-click", [](DialogView& d) { d.DoubleClickChart(IDC_HISTOGRAM_CHART, Third, 40); }, 40.01},
        // The refresh re-creates the control: the mouse's further moves and its release reach no drag.
        {"Clear",
         [](DialogView& d) {
             PressButton(d, IDC_HISTOGRAM_CLEAR);
             d.MoveChart(IDC_HISTOGRAM_CHART, First, 30);
             d.ReleaseChart(IDC_HISTOGRAM_CHART);
         },
         0},
        {"OK", [](DialogView& d) { PressButton(d, IDOK); }, 40.01},
        {"Cancel", [](DialogView& d) { PressButton(d, IDCANCEL); }, 40},
        {"the close box", [](DialogView& d) { d.Close(); }, 40},
        {"Escape, then Cancel",
         [](DialogView& d) {
             d.PressKey(VK_ESCAPE);
             EXPECT_TRUE(d.IsOpen());
             PressButton(d, IDCANCEL);
         },
         40},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Profile().m_histogram = WithBins(CSpeedProfile().m_histogram, {40, 30, 5});
        const FixedPoint2 entries = Profile().m_histogram.GetEntries();
        OnSheet([&c](DialogView& d) {
            d.HoldKey(VK_CONTROL);
            d.PressChart(IDC_HISTOGRAM_CHART, First, 20);
            d.MoveChart(IDC_HISTOGRAM_CHART, First, 25);
            EXPECT_EQ(1, MouseSpeed());
            c.end(d);
            // A sheet that was closed goes when its modal loop ends.
            if (!d.IsOpen()) return;
            EXPECT_EQ(UsersSpeed, MouseSpeed());
            d.ReleaseKey(VK_CONTROL);
        });
        Headless::ResetKeyboard();
        EXPECT_EQ(UsersSpeed, MouseSpeed());
        EXPECT_EQ(c.first, Bin(1));
        if (c.first == 40.01) {
            // The drag's commit, and the second press's or double-click's own.
            const bool secondEdit = std::string(c.name).find("new press") != std::string::npos ||
                                    std::string(c.name).find("double") != std::string::npos;
            EXPECT_EQ((entries + FixedPoint2(secondEdit ? 2 : 1)).to_double(),
                      Profile().m_histogram.GetEntries().to_double());
        }
    }
}

} // namespace
