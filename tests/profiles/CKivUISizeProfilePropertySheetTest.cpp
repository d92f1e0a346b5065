/*
 * Drives the size profile sheet through scripts and compares what it shows with what it writes
 * back. A test prepares a profile, opens it modally or in the data-clones editor, lets the script
 * work on the controls, and reads the profile after OK or Cancel. The page has two faces, the
 * normal distribution with its mean, sigma and preview, and the histogram with its chart and grid;
 * much of the code checks the change between them. Whatever a test needs from a control must be
 * read inside the script, before the sheet closes.
 */
#include "profiles/CKivUISizeProfilePropertySheet.h"

#include "platform/hosted/HostedControlsInstallation.h"
#include "platform/kivora/CSizeProfileEntity.h"
#include "platform/kivora/CSizeProfileLuggage.h"
#include "platform/mfc/CSize.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinLocale.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WindowPicture.h"
#include "platform/win/_bstr_t.h"
#include "profiles/CGaussianPlotWnd.h"
#include "resources/tables/DataClonesEditor.h"
#include "resources/tables/SizeProfileEditor.h"
#include "tests/profiles/HistogramSheetTest.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::ChartLine;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using KivoraTest::ValueAxis;
using testing::HasSubstr;
using Vantel::Utility::FixedPoint3;
using Sheet = CKivUISizeProfilePropertySheet;

// The plot window's id as an int, so that the preview can be asked for like a dialog control.
constexpr int Preview = static_cast<int>(CGaussianPlotWnd::PlotId);

// An entity size profile whose limits a test chooses.
class TraitsProfile : public CSizeProfileEntity
{
public:
    // The traits are copied, so the reference GetTraits returns stays good as long as the profile
    // lives, even if the caller's traits go first. The base class is constructed before m_traits
    // and cannot reach this override, so nothing the base sets up in its constructor comes from
    // these limits.
    explicit TraitsProfile(const s_SizeProfileTraits& traits) : m_traits(traits) {}
    const s_SizeProfileTraits& GetTraits() const override { return m_traits; }

private:
    s_SizeProfileTraits m_traits;
};

// Sizes from 0 to 1.5 in 30 bins of 0.05, sigma from 0.001 to 1.
const s_SizeProfileTraits kWideTraits{FixedPoint3(0.0), FixedPoint3(1.5),  FixedPoint3(0.001),
                                      FixedPoint3(1.0), FixedPoint3(0.05), 30};

// The chart, found by its class: the placeholder it replaced keeps the same id.
HWND FindChart(HWND parent)
{
    // Searches depth first: a child is checked before its own children, and those before its next
    // sibling. The first match ends the search, and null means that no window of the class exists
    // below the parent.
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[64] = {};
        GetClassName(child, name, sizeof name);
        if (std::string(name) == "CHistogramCtrl") return child;
        if (const HWND below = FindChart(child)) return below;
    }
    return nullptr;
}

bool ChartShown(const DialogView& d)
{
    const HWND chart = FindChart(d.Window());
    // IsWindowVisible also looks at the parents, so a chart on a hidden page counts as not shown.
    // No chart at all gives the same answer.
    return chart != nullptr && IsWindowVisible(chart);
}

std::string Content(const CSizeProfileBase::Histogram& histogram, std::uint64_t bin)
{
    // Three decimals are all that a FixedPoint3 holds, so comparing the text compares the exact
    // content.
    return histogram.GetBinContent(bin).to_string(3);
}

// The histogram with the first bins given and every other bin empty.
CSizeProfileBase::Histogram WithBins(CSizeProfileBase::Histogram histogram, std::initializer_list<double> values)
{
    // Runs from 0 to GetNbins() + 1 to empty the two bins outside the range as well. The histogram
    // came in by value, so the caller's own stays as it was.
    for (std::uint64_t bin = 0; bin <= histogram.GetNbins() + 1; ++bin)
        histogram.SetBinContent(bin, FixedPoint3(0));
    // The first value goes to bin 1, which is column 0 of the chart: {0, 40, 30} puts 40 in bin 2
    // and 30 in bin 3. Give no more values than the histogram has bins.
    std::uint64_t bin = 1;
    for (const double value : values)
        histogram.SetBinContent(bin++, FixedPoint3(value));
    return histogram;
}

using KivoraTest::MouseSpeed;
using KivoraTest::SetMouseSpeed;

// Points count from 0 while bins count from 1, so the label of bin 11 is asked for with point 10.
std::string LabelOf(const DialogView& d, int point)
{
    return KivoraTest::PointLabel(HostedControls::ChartOf(d.Control(IDC_SIZE_PROFILE_CHART)), point);
}

class SizeProfileSheetTest : public KivoraTest::ObjectSheetHarness<Sheet>
{
protected:
    CSizeProfileEntity& Males() { return *factory.Find<CSizeProfileEntity>(SampleProject::AdultMales); }
    CSizeProfileLuggage& WheeledCases() { return *factory.Find<CSizeProfileLuggage>(SampleProject::WheeledCases); }
    template <class Profile> static std::unique_ptr<Profile> Snapshot(const Profile& profile)
    {
        // The unique_ptr takes ownership of the clone. The cast is needed because Clone returns a
        // pointer to a base type, and it relies on the clone being of the same type as the
        // profile.
        return std::unique_ptr<Profile>(static_cast<Profile*>(profile.Clone()));
    }

    // As a member it is set up after the harness and before the test's body, and it is taken down
    // before the harness is.
    HostedControlsInstallation m_hostedControls;
};

// Tests of this fixture pass GetParam() to EditOn, so the same script must hold on both roads. It
// may therefore use only controls that are reachable in the modal sheet and in the data-clones
// editor alike.
class SizeProfileRoadTest : public SizeProfileSheetTest, public testing::WithParamInterface<SheetRoad>
{
};

TEST_P(SizeProfileRoadTest, AProfileShowsItsNormalDistributionAndOkWritesWhatWasTyped)
{
    EXPECT_EQ(IDOK, EditOn(GetParam(), Males(), [](DialogView& d) {
                  EXPECT_EQ("shoulder width", d.Text(IDC_SIZE_MEAN_LABEL));
                  EXPECT_EQ("m", d.Text(IDC_SIZE_UNIT_LABEL));
                  EXPECT_EQ("0.465", d.Text(IDC_EDIT_MEAN));
                  EXPECT_EQ("0.032", d.Text(IDC_EDIT_DEVIATION));
                  EXPECT_TRUE(d.IsChecked(IDC_RADIO_NORMAL_DISTRIBUTION));
                  EXPECT_TRUE(d.IsVisible(Preview));
                  EXPECT_FALSE(ChartShown(d));
                  EXPECT_FALSE(d.IsVisible(IDC_CUSTOM_PROFILE_CLEAR));
                  EXPECT_TRUE(d.IsEnabled(IDC_CONVERT_TO_HISTOGRAM));
                  // Both values lie within the entity limits of 0.2 to 0.8 and 0.01 to 0.2;
                  // outside them OK would be refused in this mode.
                  d.SetText(IDC_EDIT_MEAN, "0.5");
                  d.SetText(IDC_EDIT_DEVIATION, "0.05");
                  d.Ok();
              }));
    EXPECT_EQ(FixedPoint3(0.5), Males().GetGaussianMean());
    EXPECT_EQ(FixedPoint3(0.05), Males().GetGaussianSigma());
    EXPECT_EQ(CSizeProfileBase::e_normalDistribution, Males().GetActiveDistributionMethod());
}

TEST_P(SizeProfileRoadTest, AHistogramProfileShowsTheChartAndKeepsItsBins)
{
    // Copied before the sheet opens, so the check at the end shows that opening and OK alone leave
    // the bins as they were.
    const CSizeProfileBase::Histogram bins = WheeledCases().GetHistogram();
    EXPECT_EQ(IDOK, EditOn(GetParam(), WheeledCases(), [](DialogView& d) {
                  EXPECT_TRUE(d.IsChecked(IDC_RADIO_HISTOGRAM));
                  EXPECT_TRUE(ChartShown(d));
                  EXPECT_TRUE(d.IsVisible(IDC_CUSTOM_PROFILE_CLEAR));
                  EXPECT_FALSE(d.IsVisible(Preview));
                  EXPECT_FALSE(d.IsEnabled(IDC_EDIT_MEAN));
                  EXPECT_FALSE(d.IsEnabled(IDC_SPIN_MEAN));
                  EXPECT_FALSE(d.IsEnabled(IDC_CONVERT_TO_HISTOGRAM));
                  d.Ok();
              }));
    EXPECT_EQ(CSizeProfileBase::e_histogram, WheeledCases().GetActiveDistributionMethod());
    EXPECT_TRUE(bins == WheeledCases().GetHistogram());
}

struct TypedBinCase
{
    const char* name;
    // The list does not own its numbers. They last because the table below is a namespace-scope
    // object whose rows are brace-initialized in place.
    std::initializer_list<double> before;
    // Counted from 0 as in the grid; the test adds 1 to get the bin.
    int column;
    const char* typed;
    const char* bin;
    const char* total;
    // Whether the axis title is expected in red, which in these rows goes with a total other than
    // 100.
    bool red;
};

// A typed value is limited to 0 at the bottom and to what the other bins leave at the top. With 40
// and 30 in the others, 60 becomes 100 - 70 = 30, while 12.5 fits and gives a total of 82.5. A
// number that the bin's type cannot hold is dropped, so the bin keeps its 10.
const TypedBinCase kTypedBins[] = {
    {"a bin takes what the others leave", {0, 40, 30}, 0, "60", "30.000", "100.000", false},
    {"others at 100 leave nothing to set", {0, 60, 40}, 0, "20", "0.000", "100.000", false},
    {"a negative value becomes 0", {10, 40, 30}, 0, "-5", "0.000", "70.000", true},
    {"below the remainder the value is kept", {0, 40, 30}, 0, "12.5", "12.500", "82.500", true},
    {"a number too large for a bin keeps the bin", {10, 0, 0}, 0, "99999999999999999", "10.000", "10.000", true},
};

TEST_P(SizeProfileRoadTest, TypedBinsKeepTheTotalAtMostOneHundredAndTheTotalShowsInTheValueAxis)
{
    CSizeProfileLuggage& profile = WheeledCases();
    for (const TypedBinCase& c : kTypedBins) {
        SCOPED_TRACE(c.name);
        // WithBins empties every bin first, so neither the sample's own bins nor those of the case
        // before reach this one.
        profile.SetHistogram(WithBins(profile.GetHistogram(), c.before));
        std::string axis;
        EXPECT_EQ(IDOK, EditOn(GetParam(), profile, [&](DialogView& d) {
                      d.EditGridCell(IDC_SIZE_PROFILE_CHART, 0, c.column, c.typed);
                      axis = ValueAxis(d);
                      EXPECT_TRUE(d.IsOpen());
                      d.Ok();
                  }));
        EXPECT_EQ(c.bin, Content(profile.GetHistogram(), static_cast<std::uint64_t>(c.column) + 1));
        // The colour follows directly after the closing quote of the title. Expecting " 0 to" at
        // that place therefore proves that no colour is given when the total is 100.
        EXPECT_THAT(axis, HasSubstr(std::string("\"Proportion of Entities (Total: ") + c.total + "%)\"" +
                                    (c.red ? " in #FFFF0000" : " 0 to")));
    }
}

TEST_P(SizeProfileRoadTest, AProfileOpenedInHistogramModeShowsItsBinsAndLabels)
{
    EXPECT_EQ(IDOK, EditOn(GetParam(), WheeledCases(), [](DialogView& d) {
                  const std::string chart = ChartLine(d);
                  EXPECT_THAT(chart, HasSubstr("title \"Luggage Size Distribution\""));
                  // The comma at the end matters: it shows that the list stops after 20 columns.
                  // They split the axis from 0 to 1 into bins of 0.05, with the three filled ones
                  // from 0.50 to 0.65.
                  EXPECT_THAT(chart, HasSubstr("columns: 0 0 0 0 0 0 0 0 0 0 25 50 25 0 0 0 0 0 0 0,"));
                  EXPECT_THAT(chart, HasSubstr("x \"Luggage length (m)\" 0 to 1"));
                  // Rescaled to 1.2 times the largest bin.
                  EXPECT_THAT(chart, HasSubstr("y \"Proportion of Entities (Total: 100.000%)\" 0 to 60"));
                  EXPECT_THAT(chart, HasSubstr("grid columns: \"0.00 up to 0.05\" \"< 0.10\" \"< 0.15\""));
                  EXPECT_THAT(chart, HasSubstr("grid row \"%\""));
                  d.Ok();
              }));
}

TEST_P(SizeProfileRoadTest, AProtectedProfileShowsEveryControlDisabled)
{
    Males().SetSystemImmutable(true);
    EditOn(GetParam(), Males(), [](DialogView& d) {
        for (const int control : {IDC_RADIO_NORMAL_DISTRIBUTION, IDC_RADIO_HISTOGRAM, IDC_EDIT_MEAN, IDC_EDIT_DEVIATION,
                                  IDC_SPIN_MEAN, IDC_SPIN_SIGMA, IDC_CONVERT_TO_HISTOGRAM, IDC_SIZE_PROFILE_TYPE_LABEL})
            EXPECT_FALSE(d.IsEnabled(control)) << control;
        d.Cancel();
    });
}

// Runs every test of the fixture once per road, and RoadName puts the road into the test's name so
// that a failure tells which one broke.
INSTANTIATE_TEST_SUITE_P(Roads, SizeProfileRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             return KivoraTest::RoadName(info.param);
                         });

TEST_F(SizeProfileSheetTest, TheTabNamesTheKindOfProfile)
{
    Edit(WheeledCases(), [](DialogView& d) {
        EXPECT_EQ(std::vector<std::string>{"Luggage Size Profile"}, d.Tabs());
        d.Cancel();
    });
}

// The data-clones editor loads each profile into the page it already shows.
TEST_F(SizeProfileSheetTest, ALoadIntoTheShownPageShowsTheNextProfile)
{
    // The second profile is protected and the first is not. Switching there and back shows that
    // the page works out the enabled state anew at each load, in both directions.
    factory.Find<CSizeProfileEntity>(SampleProject::AdultFemales)->SetSystemImmutable(true);
    EditInClones(Males(), [](DialogView& d) {
        EXPECT_EQ("0.465", d.Text(IDC_EDIT_MEAN));
        // The picture is taken before the selection changes, because the same preview window then
        // draws the other profile.
        const Headless::Picture males = Headless::PictureOf(d.Control(Preview));
        d.SelectItem(IDC_CLONES_LIST, SampleProject::AdultFemales);
        EXPECT_NE(males.pixels, Headless::PictureOf(d.Control(Preview)).pixels) << "the bell moved";
        EXPECT_EQ("0.405", d.Text(IDC_EDIT_MEAN));
        EXPECT_EQ("0.028", d.Text(IDC_EDIT_DEVIATION));
        EXPECT_TRUE(d.IsVisible(Preview));
        EXPECT_FALSE(d.IsEnabled(IDC_EDIT_MEAN));
        d.SelectItem(IDC_CLONES_LIST, SampleProject::AdultMales);
        EXPECT_TRUE(d.IsEnabled(IDC_EDIT_MEAN));
        d.Cancel();
    });
}

TEST_F(SizeProfileSheetTest, ClearEmptiesEveryBin)
{
    EXPECT_EQ(IDOK, Edit(WheeledCases(), [](DialogView& d) {
                  d.Click(IDC_CUSTOM_PROFILE_CLEAR);
                  d.Ok();
              }));
    // The second visit finds the bins already empty. It looks at the total after Clear and
    // cancels, so the zeros checked below come from the first visit's OK.
    EXPECT_EQ(IDCANCEL, Edit(WheeledCases(), [](DialogView& d) {
                  d.Click(IDC_CUSTOM_PROFILE_CLEAR);
                  EXPECT_THAT(ValueAxis(d), HasSubstr("\"Proportion of Entities (Total: 0.000%)\" in #FFFF0000"));
                  d.Cancel();
              }));
    const CSizeProfileBase::Histogram& cleared = WheeledCases().GetHistogram();
    // The loop includes bin 0 and the bin after the last, so a Clear that emptied the visible
    // columns alone would fail.
    for (std::uint64_t bin = 0; bin <= cleared.GetNbins() + 1; ++bin)
        EXPECT_EQ(FixedPoint3(0), cleared.GetBinContent(bin)) << bin;
}

// The preview takes the chart's place; the data-clones editor fits its pages to the sheet.
TEST_F(SizeProfileSheetTest, ThePreviewCoversTheChartAndFittingThePageKeepsTheChartsRightMargin)
{
    // The sheet is made by hand because the test needs its page object. Its title has to be the
    // caption under which the script is registered.
    Sheet sheet;
    sheet.SetTitle(Caption);
    CKivUISizeProfilePropertyPage& page = sheet.m_sizeProfilePage;
    ui.OnDialog(Caption, [&page](DialogView& d) {
        // Turns a window's screen rectangle into the page's client coordinates, so that the values
        // before and after the resize can be compared even if the page itself has moved.
        const auto rectIn = [&page](HWND window) {
            CRect rect;
            GetWindowRect(window, &rect);
            page.ScreenToClient(&rect);
            return rect;
        };
        const HWND chart = FindChart(d.Window());
        CRect client;
        page.GetClientRect(&client);
        const CRect before = rectIn(chart);
        EXPECT_EQ(before, rectIn(d.Control(Preview)));
        const int margin = client.right - before.right;
        // The rectangle is 102 wider and 52 higher than the client area, which then grows by 100
        // and 50: the page stays 2 pixels smaller than the sheet each way.
        page.ResizeToSheet(CRect(0, 0, client.right + 102, client.bottom + 52));
        CRect fitted;
        page.GetClientRect(&fitted);
        EXPECT_EQ(CSize(client.right + 100, client.bottom + 50), fitted.Size());
        const CRect after = rectIn(chart);
        // The chart takes up the added width alone. Its top left corner, its height and its
        // distance from the page's right edge stay the same.
        EXPECT_EQ(before.TopLeft(), after.TopLeft());
        EXPECT_EQ(before.Height(), after.Height());
        EXPECT_EQ(margin, fitted.right - after.right);
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, sheet.DoModal(&factory, nullptr, &Males()));
}

class SizeProfileDragTest : public SizeProfileSheetTest
{
protected:
    // Must differ from 1, the speed during a Ctrl drag, or the tests could not tell a restored
    // speed from a slowed one.
    static constexpr int UsersSpeed = 7;
    // The middles of bins 11 and 12 of the wheeled cases.
    static constexpr double Eleventh = 0.525;
    static constexpr double Twelfth = 0.575;

    SizeProfileDragTest()
    {
        SetMouseSpeed(UsersSpeed);
        // The key state outlives a single sheet, so it is cleared before and after each test; a
        // Ctrl still held from elsewhere would turn a plain drag into a fine one.
        Headless::ResetKeyboard();
        // Bin 11 gets 20 and bin 12 gets 30. Half of the total stays free, so the drags and
        // double-clicks of these tests are not cut by the limit of 100.
        WheeledCases().SetHistogram(WithBins(WheeledCases().GetHistogram(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 30}));
    }
    ~SizeProfileDragTest() override { Headless::ResetKeyboard(); }
    std::string Bin(std::uint64_t bin) { return Content(WheeledCases().GetHistogram(), bin); }
};

TEST_F(SizeProfileDragTest, APlainDragMovesInWholePercentsAndNeverBelowZero)
{
    EXPECT_EQ(IDOK, Edit(WheeledCases(), [](DialogView& d) {
                  // The pointer ends at 33.3 and the column takes the nearest whole percent, 33.
                  // With 30 in bin 12 that is well within the remaining share.
                  d.DragChart(IDC_SIZE_PROFILE_CHART, Eleventh, 10, Eleventh, 33.3);
                  EXPECT_EQ("33.00", d.GridCellText(IDC_SIZE_PROFILE_CHART, 0, 10));
                  d.PressChart(IDC_SIZE_PROFILE_CHART, Twelfth, 10);
                  d.MoveChartToPixel(IDC_SIZE_PROFILE_CHART, POINT{400, -100000});
                  EXPECT_EQ("0.00", LabelOf(d, 11));
                  d.ReleaseChart(IDC_SIZE_PROFILE_CHART);
                  d.Ok();
              }));
    EXPECT_EQ("33.000", Bin(11));
    EXPECT_EQ("0.000", Bin(12));
}

TEST_F(SizeProfileDragTest, WithCtrlEachStepMovesAThousandthWithTheMouseSlowedUntilCtrlIsReleased)
{
    EXPECT_EQ(IDOK, Edit(WheeledCases(), [](DialogView& d) {
                  d.HoldKey(VK_CONTROL);
                  // The press points at 10, but with Ctrl held the column keeps its own 20 as the
                  // starting value.
                  d.PressChart(IDC_SIZE_PROFILE_CHART, Eleventh, 10);
                  EXPECT_EQ(1, MouseSpeed());
                  EXPECT_EQ("20.00", LabelOf(d, 10));
                  // Only the direction of a move counts, not its length: up to 12 and up to 14 add
                  // 0.001 each, down to 13 takes 0.001 away, and 20.001 remains. The label shows
                  // two decimals, so the stored bin is checked instead.
                  d.MoveChart(IDC_SIZE_PROFILE_CHART, Eleventh, 12);
                  d.MoveChart(IDC_SIZE_PROFILE_CHART, Eleventh, 14);
                  d.MoveChart(IDC_SIZE_PROFILE_CHART, Eleventh, 13);
                  d.ReleaseKey(VK_CONTROL);
                  EXPECT_EQ(UsersSpeed, MouseSpeed());
                  // No move comes between letting go of Ctrl and this release. A further one would
                  // follow the pointer again in whole percents and lose the fine steps.
                  d.ReleaseChart(IDC_SIZE_PROFILE_CHART);
                  d.Ok();
              }));
    EXPECT_EQ("20.001", Bin(11));
}

TEST_F(SizeProfileDragTest, ADoubleClickSetsThePointedBinAndTheUpperBoundCountsAsTheLastBin)
{
    EXPECT_EQ(IDOK, Edit(WheeledCases(), [](DialogView& d) {
                  // 0.125 is the middle of bin 3, which covers 0.10 to 0.15. The second
                  // double-click hits the upper bound of 1.0 exactly and must land in bin 20, not
                  // in bin 21 beyond the range.
                  d.DoubleClickChart(IDC_SIZE_PROFILE_CHART, 0.125, 10);
                  d.DoubleClickChart(IDC_SIZE_PROFILE_CHART, 1.0, 5);
                  d.Ok();
              }));
    const CSizeProfileBase::Histogram& written = WheeledCases().GetHistogram();
    // A double-click takes the height of a pixel without rounding it to whole percents, hence the
    // tolerance.
    EXPECT_NEAR(10, written.GetBinContent(3).to_double(), 0.5);
    EXPECT_NEAR(5, written.GetBinContent(20).to_double(), 0.5);
    EXPECT_EQ(FixedPoint3(0), written.GetBinContent(21));
}

TEST_F(SizeProfileDragTest, EnterEndsTheGridsEditAndKeepsTheSheetOpen)
{
    EXPECT_EQ(IDOK, Edit(WheeledCases(), [](DialogView& d) {
                  // Cell (0, 4) is bin 5. The chart control needs the focus before Type, since the
                  // keys go to the focused window.
                  HostedControls::GridOf(d.Control(IDC_SIZE_PROFILE_CHART))->SetCurrentCell(0, 4);
                  SetFocus(d.Control(IDC_SIZE_PROFILE_CHART));
                  d.Type("15");
                  d.PressKey(VK_RETURN);
                  EXPECT_TRUE(d.IsOpen());
                  EXPECT_EQ("15.00", d.GridCellText(IDC_SIZE_PROFILE_CHART, 0, 4));
                  d.Ok();
              }));
    EXPECT_EQ("15.000", Bin(5));
}

TEST_F(SizeProfileSheetTest, AConvertedHistogramDraggedIsWrittenByOk)
{
    TraitsProfile profile(kWideTraits);
    EXPECT_EQ(IDOK, Edit(profile, [](DialogView& d) {
                  d.SetText(IDC_EDIT_MEAN, "0.5");
                  d.SetText(IDC_EDIT_DEVIATION, "0.25");
                  d.Click(IDC_CONVERT_TO_HISTOGRAM);
                  // 0.475 is the middle of bin 10, which covers 0.45 to 0.50. The conversion has
                  // already used up the full 100%, so the test drags downward, where the remaining
                  // share sets no limit.
                  d.DragChart(IDC_SIZE_PROFILE_CHART, 0.475, 4, 0.475, 1);
                  d.Ok();
              }));
    EXPECT_EQ("1.000", Content(profile.GetHistogram(), 10));
}

TEST_F(SizeProfileSheetTest, CancelWritesNothing)
{
    // Taken before the sheet opens. The script changes the mean, the method and a bin, so the
    // comparison covers each kind of edit that Cancel has to discard.
    const std::unique_ptr<CSizeProfileEntity> before = Snapshot(Males());
    EXPECT_EQ(IDCANCEL, Edit(Males(), [](DialogView& d) {
                  d.SetText(IDC_EDIT_MEAN, "0.5");
                  d.Click(IDC_CONVERT_TO_HISTOGRAM);
                  d.DragChart(IDC_SIZE_PROFILE_CHART, 0.425, 2, 0.425, 20);
                  d.Cancel();
              }));
    EXPECT_TRUE(before->IsEqualTo(Males()));
    // Asked in addition to the comparison, because a write that put equal values back would pass
    // it.
    EXPECT_TRUE(Writes().empty());
}

TEST_F(SizeProfileSheetTest, ConvertingFillsTheHistogramWithExactlyOneHundredPercent)
{
    TraitsProfile profile(kWideTraits);
    EXPECT_EQ(IDOK, Edit(profile, [](DialogView& d) {
                  d.SetText(IDC_EDIT_MEAN, "0.5");
                  d.SetText(IDC_EDIT_DEVIATION, "0.25");
                  d.Click(IDC_CONVERT_TO_HISTOGRAM);
                  EXPECT_TRUE(d.IsChecked(IDC_RADIO_HISTOGRAM));
                  EXPECT_TRUE(ChartShown(d));
                  EXPECT_FALSE(d.IsVisible(Preview));
                  d.Ok();
              }));
    const CSizeProfileBase::Histogram& written = profile.GetHistogram();
    ASSERT_EQ(30u, written.GetNbins());
    // Bins 10 and 11 lie on either side of the mean of 0.5 and mirror each other, yet they differ
    // by a thousandth. Do not expect the converted bins to be symmetrical to the last decimal.
    EXPECT_EQ("8.102", Content(written, 10));
    EXPECT_EQ("8.103", Content(written, 11));
    FixedPoint3 total(0);
    for (std::uint64_t bin = 1; bin <= 30; ++bin)
        total += written.GetBinContent(bin);
    // The sum is made in fixed point, so it can be compared exactly. Conversion changes the active
    // method but keeps the mean and sigma that were typed.
    EXPECT_EQ(FixedPoint3(100), total);
    EXPECT_EQ(CSizeProfileBase::e_histogram, profile.GetActiveDistributionMethod());
    EXPECT_EQ(FixedPoint3(0.5), profile.GetGaussianMean());
}

TEST_F(SizeProfileSheetTest, TraitsThatCannotBeConvertedGiveABlankHistogramAndSaySo)
{
    s_SizeProfileTraits broken = kWideTraits;
    // Has to be set before the profile is built, because TraitsProfile copies the traits. A width
    // of 0 gives no bins to convert into.
    broken.m_binWidth = FixedPoint3(0);
    TraitsProfile profile(broken);
    CSizeProfileBase::Histogram filled = profile.GetHistogram();
    // Something must be in the bin beforehand, or an empty histogram afterwards would not show
    // that the old contents were replaced.
    filled.SetBinContent(1, FixedPoint3(40));
    profile.SetHistogram(filled);
    ui.ExpectMessageBox(
        "The distribution values could not be converted to a histogram.\nA blank histogram has been created.");
    EXPECT_EQ(IDOK, Edit(profile, [](DialogView& d) {
                  d.Click(IDC_CONVERT_TO_HISTOGRAM);
                  EXPECT_TRUE(d.IsChecked(IDC_RADIO_HISTOGRAM));
                  d.Ok();
              }));
    EXPECT_EQ("0.000", Content(profile.GetHistogram(), 1));
    EXPECT_EQ(CSizeProfileBase::e_histogram, profile.GetActiveDistributionMethod());
}

// Out-of-range values are refused only while the normal distribution is the method.
TEST_F(SizeProfileSheetTest, RangeMessagesComeOnlyInTheNormalMode)
{
    ui.ExpectMessageBox("Please enter a number between 0.2 and 0.8.");
    EXPECT_EQ(IDOK, Edit(Males(), [](DialogView& d) {
                  d.SetText(IDC_EDIT_MEAN, "0.9");
                  // The first OK is refused, since 0.9 is above 0.8. Once the histogram is the
                  // method the same text is accepted and written, which is why the mean checked
                  // below lies outside its limits.
                  d.Ok();
                  ASSERT_TRUE(d.IsOpen());
                  d.Click(IDC_RADIO_HISTOGRAM);
                  d.Ok();
              }));
    EXPECT_EQ(FixedPoint3(0.9), Males().GetGaussianMean());
    EXPECT_EQ(CSizeProfileBase::e_histogram, Males().GetActiveDistributionMethod());

    ui.ExpectMessageBox("Please enter a number between 0.01 and 0.2.");
    const std::unique_ptr<CSizeProfileEntity> before = Snapshot(Males());
    // The first half left the profile in histogram mode with a mean of 0.9. Both are put back in
    // order, so that the sigma alone can cause the second message.
    Males().SetActiveDistributionMethod(CSizeProfileBase::e_normalDistribution);
    Males().SetGaussianMean(FixedPoint3(0.5));
    EXPECT_EQ(IDCANCEL, Edit(Males(), [](DialogView& d) {
                  d.SetText(IDC_EDIT_DEVIATION, "0.005");
                  d.Ok();
                  ASSERT_TRUE(d.IsOpen());
                  d.Cancel();
              }));
    EXPECT_EQ(FixedPoint3(0.032), Males().GetGaussianSigma());
}

// Text that is no number: leaving the field puts the former value back, and Enter in it is refused.
TEST_F(SizeProfileSheetTest, TextThatIsNoNumberNeverBecomesAValue)
{
    EXPECT_EQ(IDOK, Edit(Males(), [](DialogView& d) {
                  d.SetText(IDC_EDIT_DEVIATION, "");
                  // Typing into the mean moves the focus there, and leaving the empty sigma field
                  // is what brings its 0.032 back.
                  d.SetText(IDC_EDIT_MEAN, "0.5");
                  EXPECT_EQ("0.032", d.Text(IDC_EDIT_DEVIATION));
                  d.SetText(IDC_EDIT_DEVIATION, "0.04");
                  d.SetText(IDC_EDIT_MEAN, ".");
                  // Here the sigma is set again just to leave the mean field. The mean returns to
                  // 0.500, the last number accepted in the sheet, and not to the 0.465 of the
                  // profile.
                  d.SetText(IDC_EDIT_DEVIATION, "0.04");
                  EXPECT_EQ("0.500", d.Text(IDC_EDIT_MEAN));
                  d.Ok();
              }));
    EXPECT_EQ(FixedPoint3(0.5), Males().GetGaussianMean());
    EXPECT_EQ(FixedPoint3(0.04), Males().GetGaussianSigma());

    const FixedPoint3 mean = Males().GetGaussianMean();
    EXPECT_EQ(IDCANCEL, Edit(Males(), [](DialogView& d) {
                  d.SetText(IDC_EDIT_MEAN, ".");
                  // Enter belongs to the page's grid and never closes the sheet.
                  d.PressKey(VK_RETURN);
                  ASSERT_TRUE(d.IsOpen());
                  d.Cancel();
              }));
    EXPECT_EQ(mean, Males().GetGaussianMean());
}

struct SpinCase
{
    const char* name;
    // Names the field to read; the test picks the matching spin control from it.
    int edit;
    // What the user types first (the mean takes two decimals); null keeps the profile's value.
    const char* start;
    // 1 for the upper arrow, -1 for the lower one.
    int direction;
    // Milliseconds the arrow is held; 0 for one click.
    unsigned held;
    const char* expected;
};

// Entity sizes: the mean from 0.2 to 0.8, sigma from 0.01 to 0.2. A held arrow steps at once, after half a second
// and then every tenth of a second, a thousandth at a time for 2 seconds and 10 thousandths from then on.
constexpr SpinCase kSpins[] = {
    {"mean up", IDC_EDIT_MEAN, nullptr, 1, 0, "0.466"},
    {"mean down", IDC_EDIT_MEAN, nullptr, -1, 0, "0.464"},
    {"mean at its maximum", IDC_EDIT_MEAN, "0.8", 1, 0, "0.800"},
    {"mean at its minimum", IDC_EDIT_MEAN, "0.2", -1, 0, "0.200"},
    {"mean beyond its maximum", IDC_EDIT_MEAN, "0.9", 1, 0, "0.900"},
    {"sigma up", IDC_EDIT_DEVIATION, nullptr, 1, 0, "0.033"},
    {"sigma at its minimum", IDC_EDIT_DEVIATION, "0.01", -1, 0, "0.010"},
    {"sigma below its minimum moves up", IDC_EDIT_DEVIATION, "0.005", 1, 0, "0.006"},
    {"held mean up", IDC_EDIT_MEAN, "0.3", 1, 2000, "0.326"},
    {"held mean down", IDC_EDIT_MEAN, "0.5", -1, 2000, "0.474"},
    {"held past the maximum stops there", IDC_EDIT_MEAN, "0.78", 1, 2000, "0.800"},
    {"held sigma down to its minimum", IDC_EDIT_DEVIATION, "0.03", -1, 2000, "0.010"},
};

// A limit stops a step but does not pull a value back: a mean of 0.9 stays there on an upward
// step, and a sigma of 0.005 moves by one thousandth to 0.006 without jumping to the minimum.
TEST_F(SizeProfileSheetTest, SpinsStepInThousandthsWithinTheLimits)
{
    for (const SpinCase& c : kSpins) {
        SCOPED_TRACE(c.name);
        Edit(Males(), [&c](DialogView& d) {
            if (c.start != nullptr) d.SetText(c.edit, c.start);
            const int spin = c.edit == IDC_EDIT_MEAN ? IDC_SPIN_MEAN : IDC_SPIN_SIGMA;
            // Held for 2000 ms, the arrow steps once at the start and 15 times from 500 to 1900
            // ms, 16 thousandths in all. The step at 2000 ms adds 10 more, so 0.3 ends at 0.326.
            if (c.held == 0)
                d.Spin(spin, c.direction);
            else
                d.HoldSpin(spin, c.direction, c.held);
            EXPECT_EQ(c.expected, d.Text(c.edit));
            // Cancelled, so the next case starts again from the profile's own values where it
            // gives no start text.
            d.Cancel();
        });
    }
}

// 0.996 held up toward a maximum of 1: the step of 10 thousandths that comes after 2 seconds stops at 1.
TEST_F(SizeProfileSheetTest, ALargeStepStopsAtTheLimit)
{
    s_SizeProfileTraits traits = kWideTraits;
    traits.m_maximum = FixedPoint3(1.0);
    TraitsProfile profile(traits);
    Edit(profile, [](DialogView& d) {
        d.SetText(IDC_EDIT_MEAN, "0.98");
        // The 16 small steps lead from 0.98 to 0.996. The large one would reach 1.006 and is cut
        // to 1.000.
        d.HoldSpin(IDC_SPIN_MEAN, 1, 2000);
        EXPECT_EQ("1.000", d.Text(IDC_EDIT_MEAN));
        d.Spin(IDC_SPIN_MEAN, 1);
        EXPECT_EQ("1.000", d.Text(IDC_EDIT_MEAN));
        d.Cancel();
    });
}

struct EnableCase
{
    const char* name;
    CSizeProfileBase::PermittedDistributionMethods permitted;
    CSizeProfileBase::ActiveDistributionMethod active;
    bool immutable;
    bool histogramRadioShown;
    // Looked at only when the radio button is shown.
    bool histogramRadioEnabled;
    bool chartShown;
    // Looked at only when the chart is shown, as the Clear button appears and disappears with it.
    bool clearEnabled;
    bool normalRadioEnabled;
    // Stands for the sigma field, the mean's spin and the sigma label too.
    bool meanEnabled;
    bool convertEnabled;
    bool previewShown;
};

// The first three names say what a profile permits, the last two which method it uses at the
// moment.
constexpr auto All = CSizeProfileBase::e_permitAllMethods;
constexpr auto NormalOnly = CSizeProfileBase::e_permitNormalDistribution;
constexpr auto Fixed = CSizeProfileBase::e_permitFixedNormalDistribution;
constexpr auto Normal = CSizeProfileBase::e_normalDistribution;
constexpr auto Bins = CSizeProfileBase::e_histogram;

// The active method decides whether the chart or the preview shows, and protection disables
// without hiding. The histogram radio button disappears where that method is not permitted.
// Converting needs all three: the histogram permitted, the normal distribution active and no
// protection.
constexpr EnableCase kEnableRules[] = {
    {"all methods, normal", All, Normal, false, true, true, false, false, true, true, true, true},
    {"all methods, histogram", All, Bins, false, true, true, true, true, true, false, false, false},
    {"normal only", NormalOnly, Normal, false, false, false, false, false, true, true, false, true},
    {"fixed normal", Fixed, Normal, false, false, false, false, false, false, false, false, true},
    {"protected, normal", All, Normal, true, true, false, false, false, false, false, false, true},
    {"protected, histogram", All, Bins, true, true, false, true, false, false, false, false, false},
};

TEST_F(SizeProfileSheetTest, WhatShowsAndWhatCanChangeFollowsTheMethods)
{
    for (const EnableCase& c : kEnableRules) {
        SCOPED_TRACE(c.name);
        CSizeProfileEntity& males = Males();
        // All rows share one profile, so all three properties are set every time and nothing is
        // left over from the row before.
        males.SetPermittedDistributionMethods(c.permitted);
        males.SetActiveDistributionMethod(c.active);
        males.SetSystemImmutable(c.immutable);
        Edit(males, [&c](DialogView& d) {
            EXPECT_EQ(c.histogramRadioShown, d.IsVisible(IDC_RADIO_HISTOGRAM));
            if (c.histogramRadioShown) {
                EXPECT_EQ(c.histogramRadioEnabled, d.IsEnabled(IDC_RADIO_HISTOGRAM));
            }
            EXPECT_EQ(c.chartShown, ChartShown(d));
            EXPECT_EQ(c.chartShown, d.IsVisible(IDC_CUSTOM_PROFILE_CLEAR));
            if (c.chartShown) {
                EXPECT_EQ(c.clearEnabled, d.IsEnabled(IDC_CUSTOM_PROFILE_CLEAR));
            }
            EXPECT_EQ(c.normalRadioEnabled, d.IsEnabled(IDC_RADIO_NORMAL_DISTRIBUTION));
            for (const int control : {IDC_EDIT_MEAN, IDC_EDIT_DEVIATION, IDC_SPIN_MEAN, IDC_SIZE_DEVIATION_LABEL})
                EXPECT_EQ(c.meanEnabled, d.IsEnabled(control)) << control;
            EXPECT_EQ(c.convertEnabled, d.IsEnabled(IDC_CONVERT_TO_HISTOGRAM));
            EXPECT_EQ(c.previewShown, d.IsVisible(Preview));
            d.Cancel();
        });
    }
}

// A profile that holds a method it does not permit cannot be shown: the user is told and nothing opens.
TEST_F(SizeProfileSheetTest, AMethodTheProfileDoesNotPermitOpensNothing)
{
    CSizeProfileLuggage& cases = WheeledCases();
    // The wheeled cases use the histogram, so withdrawing that permission makes the profile
    // contradict itself.
    cases.SetPermittedDistributionMethods(NormalOnly);
    // Taken after the permission was changed, so the comparison shows what DoModal did and not the
    // test's own preparation.
    const std::unique_ptr<CSizeProfileLuggage> before = Snapshot(cases);
    ui.ExpectMessageBox("Distribution method not permitted.");
    Sheet sheet;
    EXPECT_EQ(IDCANCEL, sheet.DoModal(&factory, nullptr, &cases));
    EXPECT_TRUE(before->IsEqualTo(cases));
    EXPECT_TRUE(Writes().empty());
}

// In the data-clones editor the failure of that load ends the editor through the framework's boundary.
TEST_F(SizeProfileSheetTest, AMethodTheProfileDoesNotPermitEndsTheDataClonesEditorWritingNothing)
{
    WheeledCases().SetPermittedDistributionMethods(NormalOnly);
    CSizeProfileLuggage& hand = *factory.Find<CSizeProfileLuggage>(SampleProject::HandLuggage);
    ui.ExpectMessageBox("Distribution method not permitted.");
    EXPECT_EQ(IDCANCEL, EditInClones(hand, [](DialogView& d) {
                  d.SetText(IDC_EDIT_MEAN, "0.4");
                  // Selecting the profile ends the editor by itself, so the script has no Cancel.
                  // The 0.4 typed for the first profile is lost with it and its mean stays 0.35.
                  d.SelectItem(IDC_CLONES_LIST, SampleProject::WheeledCases);
              }));
    EXPECT_EQ(FixedPoint3(0.35), hand.GetGaussianMean());
    EXPECT_TRUE(Writes().empty());
}

struct LocaleCase
{
    const char* name;
    const char* language;
    const char* country;
    const char* shown;
    const char* typed;
};

// The mean is shown and read with the separator of the user's locale; one this machine lacks gives the program's.
constexpr LocaleCase kLocales[] = {
    {"English", "English", "United States", "0.465", "0.5"},
    {"German", "German", "Germany", "0,465", "0,5"},
    {"not installed", "Klingon", "Qo'noS", "0.465", "0.5"},
};

TEST_F(SizeProfileSheetTest, TheMeanFollowsTheUsersDecimalSeparator)
{
    for (const LocaleCase& c : kLocales) {
        SCOPED_TRACE(c.name);
        // Lives for one turn of the loop, so a sheet is opened, read and written under the locale
        // of its own case.
        const Headless::UserDefaultLocale user(c.language, c.country);
        Males().SetGaussianMean(FixedPoint3(0.465));
        EXPECT_EQ(IDOK, Edit(Males(), [&c](DialogView& d) {
                      EXPECT_EQ(c.shown, d.Text(IDC_EDIT_MEAN));
                      // The sigma keeps its point in the German case as well; the user's separator
                      // applies to the mean alone.
                      EXPECT_EQ("0.032", d.Text(IDC_EDIT_DEVIATION));
                      d.SetText(IDC_EDIT_MEAN, c.typed);
                      // Steps the sigma from 0.032 to 0.033, which shows that it is still read
                      // correctly while the mean uses a comma.
                      d.Spin(IDC_SPIN_SIGMA, 1);
                      d.Ok();
                  }));
        EXPECT_EQ(FixedPoint3(0.5), Males().GetGaussianMean());
        EXPECT_EQ(FixedPoint3(0.033), Males().GetGaussianSigma());
        // The mean is reset at the top of the loop and the sigma here, since OK has written both.
        Males().SetGaussianSigma(FixedPoint3(0.032));
    }
}

TEST_F(SizeProfileSheetTest, TheSheetEditsOneProfileAndProposesTheWorkAreaAsPageSize)
{
    Sheet sheet;
    EXPECT_FALSE(sheet.CanGroupEdit());
    CGenericObjectArray profiles;
    EXPECT_EQ(0, sheet.TransObjectArrayData(&profiles, 0));
    EXPECT_EQ(0, sheet.TransObjectData(factory.Find<CGenericObject>(SampleProject::NorthExit), 0));
    // Counts through the page indexes as integers, which relies on the enumerators having
    // consecutive values. The sheet answers null for each of them.
    for (int index = Sheet::e_main; index <= Sheet::e_targetParameters; ++index)
        EXPECT_EQ(nullptr, sheet.GetPropertyPage(static_cast<Sheet::PageIndex>(index))) << index;

    struct ScreenCase
    {
        LONG width;
        LONG height;
        CSize proposed;
    };
    // The task bar takes 40 pixels of the height.
    const ScreenCase screens[] = {{1920, 1080, CSize(1000, 709)}, {800, 600, CSize(800, 560)}};
    for (const ScreenCase& c : screens) {
        const Headless::ScreenSize screen(c.width, c.height);
        CSize size;
        EXPECT_TRUE(sheet.DoPageResize(&size, nullptr, &sheet.m_sizeProfilePage));
        EXPECT_EQ(c.proposed, size) << c.width;
    }
    // Without a page the call still returns true but must leave the caller's size alone; the odd
    // values 1 and 2 would reveal a change.
    CSize untouched(1, 2);
    EXPECT_TRUE(sheet.DoPageResize(&untouched, nullptr, nullptr));
    EXPECT_EQ(CSize(1, 2), untouched);
}

} // namespace
