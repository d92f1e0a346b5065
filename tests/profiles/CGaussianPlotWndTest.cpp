// The bell-curve preview as the size-profile page makes and drives it: its window class and window, what one paint
// draws through the recording context (frame, scales, curve and its colour, fonts), when it redraws, and the ranges it
// refuses.

#include "profiles/CGaussianPlotWnd.h"

#include "framework/KivoraUIModule.h"
#include "platform/mfc/AfxRegisterWndClass.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/win/DrawingRecord.h"
#include "platform/win/WinPaint.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WindowPicture.h"
#include "profiles/CGaussianDistributionSampler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Headless::DrawOp;
using Headless::DrawOpKind;

// The fixture's client area is 760 x 300, so the plot area is {50, 30, 750, 250}: 700 by 220 pixels.
constexpr int ClientWidth = 760;
constexpr int ClientHeight = 300;
constexpr int PlotLeft = 50;
constexpr int PlotTop = 30;
constexpr int PlotRight = 750;
// Scene tells the kinds of line apart by pen colour: black for ticks, white for grid lines, red or
// green for the curve. Two kinds sharing a colour would be counted together.
constexpr COLORREF CurveGreen = RGB(0, 128, 0);
constexpr COLORREF CurveRed = RGB(255, 0, 0);
constexpr COLORREF GridWhite = RGB(255, 255, 255);

// The same density everywhere, so a test can pick the largest density the scale is built for.
class ConstantDensity : public IDistributionSampleFunction
{
public:
    explicit ConstantDensity(double density) : m_density(density) {}
    double GetDensity(double) const override { return m_density; }
    // Makes the plot draw the curve in green, which is why the y scale test looks for CurveGreen
    // segments.
    bool CoversThreeSigma() const override { return true; }

private:
    double m_density;
};

struct Tick
{
    int at;     // y of a y tick, x of an x tick
    int length; // 3 or 6
    // Lets whole vectors of ticks be compared in one EXPECT_EQ, so position, length and drawing
    // order are checked together.
    bool operator==(const Tick&) const = default;
};

// What one paint of the plot drew, sorted by what a person reads off it.
struct Scene
{
    // The query methods return pointers into this vector, so their results hold only while the
    // Scene lives and ops is left unchanged. Words copies the strings out, which makes it usable
    // on a temporary Scene within one expression.
    std::vector<DrawOp> ops;

    int Bottom() const { return m_bottom; }

    std::vector<const DrawOp*> Lines(COLORREF colour) const
    {
        std::vector<const DrawOp*> lines;
        for (const DrawOp& op : ops)
            if (op.kind == DrawOpKind::Line && op.pen.lopnColor == colour && op.points.size() == 2)
                lines.push_back(&op);
        return lines;
    }
    // A y tick is a black horizontal line that starts on the plot's left edge and runs outwards.
    // One from (50, 140) to (44, 140) becomes {140, 6}. Lines that run into the plot or along its
    // edge fail the test on the second point.
    std::vector<Tick> YTicks() const
    {
        std::vector<Tick> ticks;
        for (const DrawOp* line : Lines(RGB(0, 0, 0)))
            if (line->points[0].x == PlotLeft && line->points[1].x < PlotLeft && line->points[0].y == line->points[1].y)
                ticks.push_back({line->points[0].y, PlotLeft - line->points[1].x});
        return ticks;
    }
    // The same idea below the plot: a black vertical line that starts on the bottom edge and runs
    // down. It depends on m_bottom matching the painted window's height, otherwise no tick is
    // found.
    std::vector<Tick> XTicks() const
    {
        std::vector<Tick> ticks;
        for (const DrawOp* line : Lines(RGB(0, 0, 0)))
            if (line->points[0].y == m_bottom && line->points[1].y > m_bottom && line->points[0].x == line->points[1].x)
                ticks.push_back({line->points[0].x, line->points[1].y - m_bottom});
        return ticks;
    }
    // Texts right-aligned in the band left of the y axis.
    std::vector<const DrawOp*> YLabels() const
    {
        return Texts([](const DrawOp& op) { return op.rect.right == PlotLeft - 8 && (op.format & DT_RIGHT); });
    }
    // Texts centred 6 pixels below the x axis.
    std::vector<const DrawOp*> XLabels() const
    {
        return Texts([this](const DrawOp& op) { return op.rect.top == m_bottom + 6; });
    }
    // Gives the first text drawn with exactly these words, or null if there is none, so callers
    // assert on the result before using it.
    const DrawOp* Text(const std::string& text) const
    {
        const auto found = Texts([&](const DrawOp& op) { return op.text == text; });
        return found.empty() ? nullptr : found.front();
    }
    static std::vector<std::string> Words(const std::vector<const DrawOp*>& texts)
    {
        std::vector<std::string> words;
        for (const DrawOp* op : texts)
            words.push_back(op->text);
        return words;
    }

    // The value for the 300 pixel client height, replaced by Painted for the window at hand. It
    // has to stay public: a private data member would stop Scene being an aggregate, and the brace
    // initialisation in Painted would no longer compile.
    int m_bottom = 250;

private:
    template <typename Test> std::vector<const DrawOp*> Texts(Test test) const
    {
        std::vector<const DrawOp*> texts;
        for (const DrawOp& op : ops)
            if (op.kind == DrawOpKind::Text && test(op)) texts.push_back(&op);
        return texts;
    }
};

// Builds the labels expected on a scale, with last included when a step lands on it. A format
// containing an f receives n as thousandths, so 100 with "%.2f" gives "0.10"; other formats
// receive n itself and must take an int. The step must be positive or the loop does not advance.
std::vector<std::string> Series(int first, int step, int last, const char* format)
{
    std::vector<std::string> words;
    for (int n = first; n <= last; n += step) {
        char text[32];
        if (std::strchr(format, 'f') != nullptr)
            std::snprintf(text, sizeof text, format, n / 1000.0);
        else
            std::snprintf(text, sizeof text, format, n);
        words.emplace_back(text);
    }
    return words;
}

class CGaussianPlotWndTest : public testing::Test
{
protected:
    CGaussianPlotWndTest()
    {
        m_page.CreateEx(0, AfxRegisterWndClass(0), "Size Profile", WS_POPUP | WS_VISIBLE, 0, 0, 900, 500, nullptr,
                        nullptr);
    }

    // The plot over a rectangle whose client area, inside the border, is width x height.
    void Open(CGaussianPlotWnd& plot, int width = ClientWidth, int height = ClientHeight)
    {
        // The two extra pixels are the border, one on each side. A failed ASSERT leaves only this
        // helper, not the test that called it.
        ASSERT_TRUE(plot.Create(&m_page, RECT{10, 10, 10 + width + 2, 10 + height + 2}));
    }

    // As the size-profile page starts it: its titles and the start range.
    void OpenAtStart(CGaussianPlotWnd& plot)
    {
        // Neither call asks for a redraw, so the first paint is left to Painted.
        Open(plot);
        plot.SetTitles("Distribution plot", "Diameter (m)", "Percentage", false);
        plot.SetRange(0.0, 1.5, false);
    }

    // Flushes the pending paint first, so the record reflects the latest range and titles. The
    // bottom edge is then derived from the real client height: 300 gives 250, 280 gives 230.
    static Scene Painted(CGaussianPlotWnd& plot)
    {
        plot.UpdateWindow();
        CRect client;
        plot.GetClientRect(&client);
        Scene scene{Headless::RecordOf(plot.GetSafeHwnd())};
        scene.m_bottom = client.bottom - 50;
        return scene;
    }

    // The parent of the plots under test. Those are locals of the test bodies, so they are
    // destroyed before this fixture member.
    CWnd m_page;
};

TEST_F(CGaussianPlotWndTest, TheWindowIsAChildOfItsOwnClassRegisteredUnderTheLibrary)
{
    // No sample function is needed, since this test looks only at the class and the window and
    // sets no range.
    CGaussianPlotWnd plot(nullptr);
    Open(plot);
    WNDCLASS windowClass{};
    // Stops the test here if the class is missing, as the fields checked below would then mean
    // nothing.
    ASSERT_TRUE(GetClassInfo(nullptr, "GaussianPlotWindow", &windowClass));
    EXPECT_EQ(0x82BU, windowClass.style);
    EXPECT_EQ(&DefWindowProc, windowClass.lpfnWndProc);
    EXPECT_EQ(LoadCursor(nullptr, IDC_ARROW), windowClass.hCursor);
    // Without a class brush the window gets no background from the system, so the plot has to fill
    // its client area itself. The next test checks that this fill comes first.
    EXPECT_EQ(nullptr, windowClass.hbrBackground);
    Dl_info library{};
    // dladdr finds the loaded module that contains the given function, and dli_fbase is that
    // module's base address. The class must carry it as its instance, not that of the test
    // program.
    ASSERT_NE(0, dladdr(reinterpret_cast<const void*>(&KivoraUIModule::Instance), &library));
    EXPECT_EQ(library.dli_fbase, static_cast<void*>(windowClass.hInstance)) << "removed when the library unloads";

    char className[64] = {};
    GetClassName(plot.GetSafeHwnd(), className, sizeof className);
    EXPECT_STREQ("GaussianPlotWindow", className);
    CString title;
    plot.GetWindowText(title);
    EXPECT_EQ("Gaussian Plot", std::string(title));
    EXPECT_EQ(0x50800000U, plot.GetStyle());
    EXPECT_EQ(54321, plot.GetDlgCtrlID());
    CRect client;
    plot.GetClientRect(&client);
    EXPECT_EQ(CRect(0, 0, ClientWidth, ClientHeight), client);

    CGaussianPlotWnd second(nullptr);
    EXPECT_TRUE(second.Create(&m_page, RECT{0, 0, 100, 100})) << "the class is registered once";
}

TEST_F(CGaussianPlotWndTest, TheSizeProfileStartShowsItsFrameScalesAndCurveInPlace)
{
    // Declared before the plot so that it is destroyed after it: the plot is handed only the
    // address and samples through it later, in SetRange. The other tests keep the same order.
    CGaussianDistributionSampler sampler(0.5, 0.25, 0.0, 1.5);
    CGaussianPlotWnd plot(&sampler);
    OpenAtStart(plot);
    const Scene scene = Painted(plot);

    const auto grey = std::find_if(scene.ops.begin(), scene.ops.end(), [](const DrawOp& op) {
        return op.kind == DrawOpKind::Fill && op.brush.lbColor == RGB(192, 192, 192);
    });
    ASSERT_NE(scene.ops.end(), grey);
    EXPECT_EQ(CRect(50, 30, 750, 250), CRect(grey->rect));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), scene.ops.front().brush.lbColor) << "the client area first";

    // The largest density, 1.596, needs two units, so the 220 pixels give 110 a unit and the ticks
    // stand at 250, 140 and 30.
    const std::vector<Tick> yTicks = scene.YTicks();
    EXPECT_EQ((std::vector<Tick>{{250, 6}, {140, 6}, {30, 6}}), yTicks);
    const auto yLabels = scene.YLabels();
    ASSERT_EQ(3U, yLabels.size());
    EXPECT_EQ((std::vector<std::string>{"0", "1", "2"}), Scene::Words(yLabels));
    // Label boxes are 16 pixels high and centred on their tick: 250 gives 242 to 258, and 30 gives
    // 22 to 38.
    EXPECT_EQ(CRect(20, 242, 42, 258), CRect(yLabels.front()->rect));
    EXPECT_EQ(CRect(20, 22, 42, 38), CRect(yLabels.back()->rect));
    EXPECT_EQ(2U, scene.Lines(GridWhite).size()) << "a grid line at each labelled unit above 0";

    const std::vector<Tick> xTicks = scene.XTicks();
    // 1500 thousandths in steps of 10 make 150 ticks, plus the one at the origin.
    ASSERT_EQ(151U, xTicks.size()) << "every 10 thousandths";
    EXPECT_EQ((Tick{50, 6}), xTicks.front());
    // Tick positions are rounded: 10 * 700 / 1500 is 4.67, which puts this one at 55. It is short
    // because 10 is not on the label step of 100.
    EXPECT_EQ((Tick{55, 3}), xTicks[1]);
    EXPECT_EQ((Tick{750, 6}), xTicks.back());
    const auto xLabels = scene.XLabels();
    // 700 pixels over 1500 thousandths is 0.467 pixels each, just enough for the finer steps of 10
    // and 100.
    EXPECT_EQ(Series(0, 100, 1500, "%.2f"), Scene::Words(xLabels)) << "a pixel per thousandth is at least 0.45";
    // Boxes are 60 pixels wide and centred on the tick, so the first and last reach 30 pixels
    // beyond the plot's sides.
    EXPECT_EQ(CRect(20, 256, 80, 272), CRect(xLabels.front()->rect));
    EXPECT_EQ(CRect(720, 256, 780, 272), CRect(xLabels.back()->rect));

    const auto curve = scene.Lines(CurveRed);
    ASSERT_EQ(1500U, curve.size()) << "a segment between each pair of the 1,501 samples";
    EXPECT_TRUE(scene.Lines(CurveGreen).empty());
    // Curve heights are cut to whole pixels, not rounded as ticks are. At 0 the density is 0.216,
    // which is 23.76 pixels at 110 a unit, so y is 250 - 23 = 227. The next sample falls on the
    // same pixel.
    EXPECT_EQ(CPoint(50, 227), CPoint(curve.front()->points[0]));
    EXPECT_EQ(CPoint(50, 227), CPoint(curve.front()->points[1]));
    EXPECT_EQ(CPoint(749, 250), CPoint(curve.back()->points[0]));
    EXPECT_EQ(CPoint(749, 250), CPoint(curve.back()->points[1]));
    // y grows downwards, so the peak is the smallest y. The start value lies below any point of
    // this window.
    LONG highest = 1000;
    for (const DrawOp* segment : curve)
        highest = std::min(highest, segment->points[1].y);
    // 1.596 * 110 is about 175.5, cut to 175.
    EXPECT_EQ(250 - 175, highest) << "a largest density of 1.596 at 110 pixels a unit";
}

TEST_F(CGaussianPlotWndTest, TheCurveIsGreenOnlyWhenTheRangeShowsThreeSigmaEitherSide)
{
    struct CoverCase
    {
        const char* name;
        double mean;
        COLORREF colour;
    };
    // Three sigma is 0.75, so mean 0.5 would need the range to start at -0.25, while 0.75 needs
    // exactly 0 to 1.5.
    const CoverCase cases[] = {{"mean 0.5 reaches below 0", 0.5, CurveRed}, {"mean 0.75 fits", 0.75, CurveGreen}};
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        CGaussianDistributionSampler sampler(c.mean, 0.25, 0.0, 1.5);
        CGaussianPlotWnd plot(&sampler);
        OpenAtStart(plot);
        const Scene scene = Painted(plot);
        EXPECT_EQ(1500U, scene.Lines(c.colour).size());
        // The curve has one colour throughout, so no segment may appear in the other one.
        EXPECT_EQ(0U, scene.Lines(c.colour == CurveRed ? CurveGreen : CurveRed).size());
    }
}

// The y scale from the largest density: its highest unit, never beyond 100, and the step of its labels.
TEST_F(CGaussianPlotWndTest, TheYScaleFollowsTheLargestDensity)
{
    struct ScaleCase
    {
        const char* name;
        double largest;
        int clientHeight;
        int units;
        int labelStep;
    };
    // Below or at ten the top unit is the next whole number above the density, so 10 gives 11;
    // above ten it is rounded up to a multiple of ten, so 10.5 gives 20 while 20 stays. The label
    // step follows the pixels per unit: 22 still allows 1, 20 and 5.5 take 2, and 5 takes 5.
    const ScaleCase cases[] = {
        {"below one", 0.4, ClientHeight, 1, 1},
        {"just below ten", 9.99, ClientHeight, 10, 1},
        {"ten itself is below the multiple rule", 10, ClientHeight, 11, 2},
        {"a multiple of ten with a fraction", 10.5, ClientHeight, 20, 2},
        {"a whole multiple of ten", 20, ClientHeight, 20, 2},
        {"sigma 0.01, units of 5.5 pixels", 39.89, ClientHeight, 40, 2},
        {"sigma 0.01, units of 5 pixels", 39.89, 280, 40, 5},
        {"the cap", 100, ClientHeight, 100, 5},
        {"beyond the cap", 250, ClientHeight, 100, 5},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConstantDensity density(c.largest);
        CGaussianPlotWnd plot(&density);
        Open(plot, ClientWidth, c.clientHeight);
        plot.SetRange(0.0, 1.5, false);
        const Scene scene = Painted(plot);
        // 30 pixels above the plot and 50 below it are not part of the scale.
        const int height = c.clientHeight - 80;
        std::vector<Tick> expected{{scene.Bottom(), 6}};
        // Ticks are expected from the bottom up, long where a label stands. With 11 units over 220
        // pixels, n = 1 gives y 230 and length 3, and n = 2 gives 210 and length 6. With 40 units
        // the first lies at 244.5, which lround takes to 245.
        for (int n = 1; n <= c.units; ++n)
            expected.push_back({static_cast<int>(std::lround(scene.Bottom() - n * double(height) / c.units)),
                                n % c.labelStep == 0 ? 6 : 3});
        EXPECT_EQ(expected, scene.YTicks());
        EXPECT_EQ(Series(0, c.labelStep, c.units, "%d"), Scene::Words(scene.YLabels()));
        LONG highest = 1000;
        for (const DrawOp* segment : scene.Lines(CurveGreen))
            highest = std::min(highest, segment->points[1].y);
        EXPECT_LE(PlotTop, highest) << "the curve stays inside the plot";
        // Densities of 100 and 250 must both lie on the top edge, since the larger one is cut to
        // the scale's end.
        if (c.largest >= 100) {
            EXPECT_EQ(PlotTop, highest) << "cut at 100";
        }
    }
}

TEST_F(CGaussianPlotWndTest, TheXScaleStepsWithTheRangeAndLabelsAnOriginOnItsStep)
{
    struct RangeCase
    {
        const char* name;
        double low;
        double high;
        int smallStep; // thousandths
        int labelStep;
        bool originLabelled;
    };
    // 5.0 leaves 0.14 pixels a thousandth, so the steps grow to 50 and 500. The other two keep 10
    // and 100: 300 is a multiple of 100 and gets its label at the origin, 350 is not and does not.
    const RangeCase cases[] = {
        {"wider than the plot in thousandths", 0.0, 5.0, 50, 500, true},
        {"a lower bound on the label step", 0.3, 1.5, 10, 100, true},
        {"a lower bound off the label step", 0.35, 1.5, 10, 100, false},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CGaussianDistributionSampler sampler(1.0, 0.1, c.low, c.high);
        CGaussianPlotWnd plot(&sampler);
        Open(plot);
        plot.SetRange(c.low, c.high, false);
        const Scene scene = Painted(plot);
        // Rounded because a product such as 0.35 * 1000 may fall just short of the whole number,
        // and a plain cast would then lose a thousandth.
        const int low = static_cast<int>(std::lround(c.low * 1000));
        const int high = static_cast<int>(std::lround(c.high * 1000));
        const std::vector<Tick> ticks = scene.XTicks();
        ASSERT_FALSE(ticks.empty());
        // A tick stands at the origin even when the lower bound is off the label step; then it is
        // a short one.
        EXPECT_EQ((Tick{PlotLeft, c.originLabelled ? 6 : 3}), ticks.front());
        EXPECT_EQ((Tick{PlotRight, 6}), ticks.back());
        // The first step strictly above the lower bound, as the origin tick is counted separately.
        // From 350 it is 360, which gives (1500 - 360) / 10 + 1 = 115 ticks and 116 with the
        // origin.
        const int firstSmall = (low / c.smallStep + 1) * c.smallStep;
        EXPECT_EQ(1 + (high - firstSmall) / c.smallStep + 1, static_cast<int>(ticks.size()));
        // An unlabelled origin moves the first label to the next multiple of the label step, so
        // 350 starts at 400, "0.40".
        const int firstLabel = c.originLabelled ? low : (low / c.labelStep + 1) * c.labelStep;
        EXPECT_EQ(Series(firstLabel, c.labelStep, high, "%.2f"), Scene::Words(scene.XLabels()));
    }
}

TEST_F(CGaussianPlotWndTest, APlotNeverSampledShowsTheScaleUpTo100AndNoCurve)
{
    CGaussianDistributionSampler sampler(0.5, 0.25, 0.0, 1.5);
    CGaussianPlotWnd plot(&sampler);
    Open(plot);
    const Scene scene = Painted(plot);
    // 100 units over 220 pixels leave 2.2 pixels each, hence labels in steps of 5. The sampler's
    // own peak of 1.596 has no influence until SetRange has sampled it.
    EXPECT_EQ(Series(0, 5, 100, "%d"), Scene::Words(scene.YLabels()));
    EXPECT_TRUE(scene.Lines(CurveRed).empty());
    EXPECT_TRUE(scene.Lines(CurveGreen).empty());
}

TEST_F(CGaussianPlotWndTest, TextsUseTheirOwnFontsAndTheYTitleReadsUpwardsBesideThePlot)
{
    CGaussianDistributionSampler sampler(0.75, 0.25, 0.0, 1.5);
    CGaussianPlotWnd plot(&sampler);
    OpenAtStart(plot);
    const Scene scene = Painted(plot);
    struct FontCase
    {
        const char* text;
        LONG height; // 8, 12 and 10 points at 96 dots per inch
        LONG escapement;
    };
    // Points become pixels as points * 96 / 72: 8 gives 10.67 and so 11, 12 gives 16, 10 gives
    // 13.33 and so 13. A negative lfHeight asks for character height instead of cell height.
    // Escapement is in tenths of a degree, so 900 is a quarter turn anticlockwise. "0.50" stands
    // for the x labels and "1" for the y labels.
    const FontCase cases[] = {{"0.50", -11, 0},
                              {"1", -11, 0},
                              {"Distribution plot", -16, 0},
                              {"Diameter (m)", -13, 0},
                              {"Percentage", -13, 900}};
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.text);
        const DrawOp* text = scene.Text(c.text);
        ASSERT_NE(nullptr, text);
        EXPECT_STREQ("Segoe UI", text->font.lfFaceName);
        EXPECT_EQ(c.height, text->font.lfHeight);
        EXPECT_EQ(c.escapement, text->font.lfEscapement);
        EXPECT_EQ(TRANSPARENT, text->bkMode);
        EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), text->textColour);
    }
    EXPECT_EQ(CRect(50, 0, 750, 29), CRect(scene.Text("Distribution plot")->rect));
    EXPECT_EQ(CRect(50, 280, 750, 300), CRect(scene.Text("Diameter (m)")->rect));
    // The size of the turned text depends on the font's metrics, so only its centre is checked,
    // within a pixel. 140 is the middle of the plot, between 30 and 250.
    const RECT box = scene.Text("Percentage")->rect;
    EXPECT_NEAR(10, (box.left + box.right) / 2.0, 1.0);
    EXPECT_NEAR(140, (box.top + box.bottom) / 2.0, 1.0);
    EXPECT_GT(box.bottom - box.top, box.right - box.left) << "upright";
}

TEST_F(CGaussianPlotWndTest, RangeAndTitlesRedrawOnlyWhenAskedAndOnlyAWindowThatExists)
{
    CGaussianDistributionSampler sampler(0.5, 0.25, 0.0, 1.5);
    CGaussianPlotWnd plot(&sampler);
    // With no window yet, a redraw request has nothing to draw on, but the range and title must
    // still be kept for the first paint.
    plot.SetRange(0.0, 1.0, true);
    plot.SetTitles("Distribution plot", "", "", true);
    plot.Refresh();
    Open(plot);
    const Scene first = Painted(plot);
    EXPECT_EQ("1.00", Scene::Words(first.XLabels()).back()) << "the range given before the window existed";
    ASSERT_NE(nullptr, first.Text("Distribution plot"));

    const HWND window = plot.GetSafeHwnd();
    // The checks below count paints from here, so the number needed to open the window does not
    // matter.
    const unsigned painted = Headless::GetPaintRecord(window).paints;
    plot.SetRange(0.0, 1.5, false);
    plot.SetTitles("Other", "", "", false);
    // Both must hold: no paint has happened, and none is waiting that a later UpdateWindow would
    // carry out.
    EXPECT_EQ(painted, Headless::GetPaintRecord(window).paints);
    EXPECT_FALSE(Headless::GetPaintRecord(window).invalid);

    plot.SetRange(0.0, 1.5, true);
    EXPECT_EQ(painted + 1, Headless::GetPaintRecord(window).paints) << "at once";
    // Nothing may be left pending here, or the invalid state found after SetTitles could not be
    // put down to SetTitles.
    EXPECT_FALSE(Headless::GetPaintRecord(window).invalid);

    // Unlike SetRange, SetTitles with redraw only marks the window. The count stays until
    // UpdateWindow delivers the paint.
    plot.SetTitles("Other", "", "", true);
    EXPECT_EQ(painted + 1, Headless::GetPaintRecord(window).paints) << "only invalidated";
    EXPECT_TRUE(Headless::GetPaintRecord(window).erasePending);
    plot.UpdateWindow();
    EXPECT_EQ(painted + 2, Headless::GetPaintRecord(window).paints);

    // Nothing is pending at this point, so the extra paint has to come from Refresh itself, and at
    // once.
    plot.Refresh();
    EXPECT_EQ(painted + 3, Headless::GetPaintRecord(window).paints);
}

TEST_F(CGaussianPlotWndTest, RangesThatCannotBePlottedAreRefusedAndChangeNothing)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct BadRange
    {
        const char* name;
        double low;
        double high;
    };
    // 2e9 in thousandths is 2e12, beyond a 32-bit int; its two ends are equal so that neither
    // order nor width can be the reason for the refusal. 20000.0 would mean twenty million steps.
    const BadRange cases[] = {{"low above high", 2.0, 1.0},
                              {"no number", std::nan(""), 1.0},
                              {"infinite", 0.0, inf},
                              {"too far out for thousandth steps", 2e9, 2e9},
                              {"too wide", 0.0, 20000.0}};
    CGaussianDistributionSampler sampler(0.5, 0.25, 0.0, 1.5);
    CGaussianPlotWnd plot(&sampler);
    Open(plot);
    // A valid range ending at 1.00, so that the last label shows afterwards whether a refused one
    // left a trace.
    plot.SetRange(0.0, 1.0, false);
    for (const BadRange& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            plot.SetRange(c.low, c.high, true);
            // Reached only if SetRange returns. It does not end the loop, so the remaining ranges
            // are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            // rfind with position 0 can match only at the start, so 0 means that the message
            // begins with this prefix.
            EXPECT_EQ(0, std::string(e.what()).rfind("CGaussianPlotWnd::SetRange: the range ", 0)) << e.what();
        }
    }
    // Redraw was asked for with the refused ranges, yet the scale must still be the one from
    // before them.
    EXPECT_EQ("1.00", Scene::Words(Painted(plot).XLabels()).back());
}

TEST_F(CGaussianPlotWndTest, AnEmptyRangeOrATinyWindowDrawsWithoutAScaleToStep)
{
    CGaussianDistributionSampler sampler(0.5, 0.25, 0.0, 1.5);
    CGaussianPlotWnd empty(&sampler);
    Open(empty);
    // A range of one point passes the order check and gives a single sample. 500 thousandths lies
    // on the label step, so the origin tick is a long one.
    empty.SetRange(0.5, 0.5, false);
    const Scene one = Painted(empty);
    EXPECT_EQ((std::vector<Tick>{{PlotLeft, 6}}), one.XTicks()) << "only the origin";
    EXPECT_TRUE(one.Lines(CurveRed).empty()) << "a single sample makes no segment";

    CGaussianPlotWnd tiny(&sampler);
    // The margins take 80 pixels of height, more than the 40 there are, so no plot area is left to
    // scale.
    Open(tiny, 40, 40);
    tiny.SetRange(0.0, 1.5, false);
    const Scene cramped = Painted(tiny);
    EXPECT_TRUE(cramped.YLabels().empty());
    EXPECT_TRUE(cramped.Lines(CurveRed).empty());
}

// Not compared: a picture of the fixture for a person to look at, beside the test program.
TEST_F(CGaussianPlotWndTest, APictureOfThePlotCanBeSaved)
{
    CGaussianDistributionSampler sampler(0.5, 0.25, 0.0, 1.5);
    CGaussianPlotWnd plot(&sampler);
    OpenAtStart(plot);
    const Headless::Picture picture = Headless::PictureOf(plot.GetSafeHwnd());
    // The picture includes the border, hence the added 1 in both directions. Client point (400,
    // 200) lies under the curve, which passes near y 144 there, so grey also shows that the area
    // below it is not filled.
    EXPECT_EQ(RGB(192, 192, 192), picture.At(1 + 400, 1 + 200));
    // The name is relative, so the file lands in the working directory of the run.
    EXPECT_TRUE(Headless::SavePng(picture, "gaussian-plot.png"));
}

} // namespace
