/*
 * Drives the speed profile property sheet through scripted dialogs and checks what reaches the
 * profile's histogram. A test typically fills or reads the bins of one sample profile, opens the
 * sheet with a callback that types, clicks and ends in OK or Cancel, then reads the same profile
 * again. What exists only while the sheet is open, such as the axis title, is checked or copied
 * out inside the callback. The remaining tests cover opening the sheet on an unsuitable object,
 * its constructors and its page sizing.
 */
#include "profiles/CKivUISpeedProfilePropertySheet.h"

#include "platform/kivora/CSpeedProfile.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CSize.h"
#include "platform/mfc/WinPropertySheet.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinWindow.h"
#include "platform/win/_bstr_t.h"
#include "tests/profiles/HistogramSheetTest.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::BinsOf;
using KivoraTest::GridOf;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using KivoraTest::ValueAxis;
using KivoraTest::WithBins;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

class SpeedSheetTest : public KivoraTest::HistogramSheetTest<CKivUISpeedProfilePropertySheet>
{
protected:
    // Gives a reference to the factory's own object, so a test sees saved edits by reading it
    // again after the sheet closes. The sample project must hold this profile, since the pointer
    // is dereferenced unchecked.
    CSpeedProfile& Brisk() { return *factory.Find<CSpeedProfile>(SampleProject::BriskWalkers); }
    // The first bins given, the rest of the 35 empty.
    static CSpeedProfile::Histogram Speeds(std::initializer_list<double> values)
    {
        // The histogram of a default profile supplies the bin layout, and only the contents are
        // replaced.
        return WithBins(CSpeedProfile().m_histogram, values);
    }
    // The first bins of the profile, as many as expected.
    static std::vector<double> FirstBins(const CSpeedProfile& profile, std::size_t count)
    {
        std::vector<double> bins = BinsOf(profile.m_histogram);
        // Cuts the list down to the bins a case names; a count above the number of bins would pad
        // with zeros instead.
        bins.resize(count);
        return bins;
    }
};

// One edit of one grid cell. Both vectors need at least three values, because the test reads
// before by index and compares after with the first three bins.
struct TypedCase
{
    const char* name;
    std::vector<double> before;
    int column;
    const char* typed;
    std::vector<double> after;
    // Text as the axis title prints it, with three decimals although typed values are rounded to
    // two.
    const char* total;
    bool red;
};

// A bin can take at most what the others leave of 100: with 30 and 40 set, typing 50 in the third
// gives 30. When the others already reach 100 the edit is dropped and the old 5 stays, for a total
// of 105. An oversized number is also dropped, not cut down to the 70 still free. 12.125 and
// 12.375 are exact in binary, so they are true ties and show rounding to even. Red marks the
// totals below 100, not the one above.
const TypedCase kTyped[] = {
    {"the last bin takes what the others leave", {30, 40, 20}, 2, "50", {30, 40, 30}, "100.000", false},
    {"others at 100 leave nothing to set", {60, 40, 5}, 2, "0", {60, 40, 5}, "105.000", false},
    {"a negative value lowers the total", {30, 40, 20}, 0, "-5", {-5, 40, 20}, "55.000", true},
    {"half a hundredth rounds to the even below", {0, 0, 0}, 1, "12.125", {0, 12.12, 0}, "12.120", true},
    {"half a hundredth rounds to the even above", {0, 0, 0}, 1, "12.375", {0, 12.38, 0}, "12.380", true},
    {"a number too large for the bins keeps the bin", {30, 0, 0}, 1, "99999999999", {30, 0, 0}, "30.000", true},
};

class SpeedSheetRoadTest : public SpeedSheetTest, public testing::WithParamInterface<SheetRoad>
{
};

// Runs the whole table once for each way of opening the sheet, so both must apply the same rule.
TEST_P(SpeedSheetRoadTest, TypedBinsFollowTheEditingRuleAndTheTotalShowsInTheValueAxis)
{
    CSpeedProfile& profile = Brisk();
    for (const TypedCase& c : kTyped) {
        SCOPED_TRACE(c.name);
        // Setting the bins afresh keeps each row independent of what the row before it saved.
        profile.m_histogram = Speeds({c.before[0], c.before[1], c.before[2]});
        std::string axis;
        EXPECT_EQ(IDOK, EditOn(GetParam(), profile, [&](DialogView& d) {
                      d.EditGridCell(IDC_HISTOGRAM_CHART, 0, c.column, c.typed);
                      // The title must be read before OK, while the dialog still exists.
                      axis = ValueAxis(d);
                      EXPECT_TRUE(d.IsOpen());
                      d.Ok();
                  }));
        EXPECT_EQ(c.after, FirstBins(profile, 3));
        EXPECT_THAT(axis, HasSubstr(std::string("\"Proportion of Entities (Total allocated: ") + c.total + "%)\"" +
                                    (c.red ? " in #FFFF0000" : "")));
    }
}

// The generator gives readable test names; they must be unique and hold only characters valid in a
// test name.
INSTANTIATE_TEST_SUITE_P(Roads, SpeedSheetRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             return std::string(KivoraTest::RoadName(info.param));
                         });

TEST_F(SpeedSheetTest, TextThatIsNoNumberKeepsTheCellInItsEditWithoutAMessage)
{
    CSpeedProfile& profile = Brisk();
    const std::vector<double> before = BinsOf(profile.m_histogram);
    EXPECT_EQ(IDOK, Edit(profile, [](DialogView& d) {
                  d.EditGridCell(IDC_HISTOGRAM_CHART, 0, 3, "abc");
                  VARIANT_BOOL editing = VARIANT_FALSE;
                  GridOf(d)->IsEditing(&editing);
                  // Compared with VARIANT_FALSE because a true VARIANT_BOOL is -1, not 1.
                  EXPECT_NE(VARIANT_FALSE, editing);
                  // Escape goes to the open cell edit and drops the text, so the sheet stays open
                  // and OK then saves the old bins.
                  d.PressKey(VK_ESCAPE);
                  EXPECT_TRUE(d.IsOpen());
                  d.Ok();
              }));
    EXPECT_EQ(before, BinsOf(profile.m_histogram));
}

TEST_F(SpeedSheetTest, EnterCommitsTheCellAndEscapeLeavesTheSheetOpen)
{
    CSpeedProfile& profile = Brisk();
    // With all other bins empty, the limit of 100 cannot cut the typed 15.
    profile.m_histogram = Speeds({});
    EXPECT_EQ(IDOK, Edit(profile, [](DialogView& d) {
                  GridOf(d)->SetCurrentCell(0, 4);
                  SetFocus(d.Control(IDC_HISTOGRAM_CHART));
                  d.Type("15");
                  d.PressKey(VK_RETURN);
                  EXPECT_TRUE(d.IsOpen());
                  EXPECT_EQ("15.00", d.GridCellText(IDC_HISTOGRAM_CHART, 0, 4));
                  // Clearing after the commit is why the bin ends at 0 and not 15. With no cell
                  // being typed in, Escape and Enter must still not close the sheet.
                  d.Click(IDC_HISTOGRAM_CLEAR);
                  d.PressKey(VK_ESCAPE);
                  d.PressKey(VK_RETURN);
                  EXPECT_TRUE(d.IsOpen());
                  d.Ok();
              }));
    // Bins count from 1 and grid columns from 0, so column 4 is bin 5.
    EXPECT_EQ(0, profile.m_histogram.GetBinContent(5).to_double());
}

TEST_F(SpeedSheetTest, AValueStillBeingTypedAtOkIsSaved)
{
    CSpeedProfile& profile = Brisk();
    profile.m_histogram = Speeds({});
    EXPECT_EQ(IDOK, Edit(profile, [](DialogView& d) {
                  GridOf(d)->SetCurrentCell(0, 2);
                  SetFocus(d.Control(IDC_HISTOGRAM_CHART));
                  d.Type("42.5");
                  // No Enter comes before OK, so OK itself has to commit the text still in the
                  // cell.
                  d.Ok();
              }));
    EXPECT_EQ(42.5, profile.m_histogram.GetBinContent(3).to_double());
}

TEST_F(SpeedSheetTest, OpensWithTheSpeedBandsAndNoRangeButton)
{
    EXPECT_EQ(IDCANCEL, Edit(Brisk(), [](DialogView& d) {
                  EXPECT_FALSE(d.IsVisible(IDC_HISTOGRAM_EDIT_RANGE));
                  const IDataGridCtrlPtr grid = GridOf(d);
                  LONG columns = 0;
                  grid->GetColumnCount(&columns);
                  EXPECT_EQ(35, columns);
                  _bstr_t header;
                  grid->GetRowHeaderValue(0, header.GetAddress());
                  EXPECT_EQ("%", header.Utf8());
                  // The first band names both its ends, the later ones only their upper limit.
                  // Steps of 0.1 over 35 bands end at 3.5.
                  EXPECT_THAT(KivoraTest::ChartLine(d),
                              HasSubstr("grid columns: \"0.000 up to 0.100\" \"< 0.200\" \"< 0.300\""));
                  EXPECT_THAT(KivoraTest::ChartLine(d), HasSubstr("\"< 3.400\" \"< 3.500\", grid row"));
                  d.Cancel();
              }));
}

TEST_F(SpeedSheetTest, TheValueAxisFitsTheLargestBin)
{
    struct ViewCase
    {
        const char* name;
        std::vector<double> bins;
        const char* view;
    };
    // The axis ends at 1.2 times the largest bin, so 40 gives 48. 90 would give 108 and is held at
    // 100, and empty bins also give 100 so that the axis keeps a length. The space before the 0
    // stops a lower end such as 10 from matching.
    const ViewCase cases[] = {
        {"largest 40", {10, 40, 20}, " 0 to 48"},
        {"all empty", {0, 0, 0}, " 0 to 100"},
        {"largest above 83.3 stops at 100", {90, 0, 0}, " 0 to 100"},
    };
    CSpeedProfile& profile = Brisk();
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        profile.m_histogram = Speeds({c.bins[0], c.bins[1], c.bins[2]});
        Edit(profile, [&c](DialogView& d) {
            EXPECT_THAT(ValueAxis(d), testing::EndsWith(c.view));
            d.Cancel();
        });
    }
}

TEST_F(SpeedSheetTest, ClearEmptiesEveryBinAndShowsTheTotalInRed)
{
    CSpeedProfile& profile = Brisk();
    EXPECT_EQ(IDOK, Edit(profile, [](DialogView& d) {
                  d.Click(IDC_HISTOGRAM_CLEAR);
                  EXPECT_THAT(ValueAxis(d),
                              HasSubstr("\"Proportion of Entities (Total allocated: 0.000%)\" in #FFFF0000"));
                  d.Ok();
              }));
    EXPECT_EQ(std::vector<double>(35, 0.0), BinsOf(profile.m_histogram));
}

TEST_F(SpeedSheetTest, CancelWritesNothing)
{
    CSpeedProfile& profile = Brisk();
    const std::vector<double> before = BinsOf(profile.m_histogram);
    // Forgets the calls recorded so far, so that Writes() reports only what the sheet does.
    factory.ClearCalls();
    EXPECT_EQ(IDCANCEL, Edit(profile, [](DialogView& d) {
                  d.EditGridCell(IDC_HISTOGRAM_CHART, 0, 0, "5");
                  d.Click(IDC_HISTOGRAM_CLEAR);
                  d.Cancel();
              }));
    EXPECT_EQ(before, BinsOf(profile.m_histogram));
    EXPECT_THAT(Writes(), ElementsAre());
}

TEST_F(SpeedSheetTest, AReadOnlyModelLeavesOnlyCancel)
{
    factory.SetReadOnly(true);
    Edit(Brisk(), [](DialogView& d) {
        EXPECT_FALSE(d.IsEnabled(IDOK));
        // A sheet without an Apply button passes as well; the button is looked up before its state
        // is asked.
        EXPECT_FALSE(d.Has(ID_APPLY_NOW) && d.IsEnabled(ID_APPLY_NOW));
        d.Cancel();
    });
}

TEST_F(SpeedSheetTest, AnotherClassIsRefusedWithAMessage)
{
    Exit& exit = *factory.Find<Exit>(SampleProject::SouthExit);
    // The expected message is set up before DoModal, which raises it and returns IDCANCEL.
    ui.ExpectMessageBox("\"South Exit\" is not a speed profile.");
    CKivUISpeedProfilePropertySheet sheet;
    EXPECT_EQ(IDCANCEL, sheet.DoModal(&factory, nullptr, &exit));
}

TEST_F(SpeedSheetTest, TheThreeConstructorsGiveTheOneParametersTab)
{
    ExpectSameTabsFromEachConstructor(Brisk(), {"Parameters"});
    CKivUISpeedProfilePropertySheet sheet;
    EXPECT_FALSE(sheet.CanGroupEdit());
    EXPECT_EQ(nullptr, sheet.GetPropertyPage(CKivUIDataClonePropertySheet::e_main));
}

TEST_F(SpeedSheetTest, PagesTakeTheWorkAreaUpToAThousandBySevenHundredAndNine)
{
    struct ScreenCase
    {
        LONG width;
        LONG height;
        CSize page;
    };
    // The work area leaves the task bar's 40 pixels.
    const ScreenCase cases[] = {{1920, 1080, CSize(1000, 709)}, {800, 640, CSize(800, 600)}};
    CKivUISpeedProfilePropertySheet sheet;
    for (const ScreenCase& c : cases) {
        // Named so that the screen size lasts until the end of this pass.
        const Headless::ScreenSize screen(c.width, c.height);
        CSize size;
        EXPECT_TRUE(sheet.DoPageResize(&size, nullptr, &sheet.m_page));
        EXPECT_EQ(c.page.cx, size.cx) << c.width;
        EXPECT_EQ(c.page.cy, size.cy) << c.width;
    }
    // A null size is accepted and the call still reports success.
    EXPECT_TRUE(sheet.DoPageResize(nullptr, nullptr, &sheet.m_page));
}

TEST_F(SpeedSheetTest, ResizingThePageWidensTheChartByAsMuchAsThePageAndKeepsItsHeight)
{
    CKivUISpeedProfilePropertySheet sheet("Resized");
    // The handler is registered under the sheet's title before DoModal, which does not return
    // until the dialog closes.
    ui.OnDialog("Resized", [&sheet](DialogView& d) {
        CRect page;
        sheet.m_page.GetWindowRect(&page);
        // The window rectangle is in screen coordinates and is turned into the sheet's own before
        // it is passed back for resizing.
        sheet.ScreenToClient(&page);
        RECT before{};
        GetWindowRect(d.Control(IDC_HISTOGRAM_CHART), &before);
        // The page keeps 2 pixels of the rectangle free on the right and at the bottom.
        sheet.m_page.ResizeToSheet(CRect(page.left, page.top, page.right + 102, page.bottom + 52));
        RECT after{};
        GetWindowRect(d.Control(IDC_HISTOGRAM_CHART), &after);
        // 102 pixels more, less the 2 kept free, widen the chart by 100. The left edge stays put,
        // so the growth is all to the right, and the page's extra 50 in height does not reach the
        // chart.
        EXPECT_EQ(before.right - before.left + 100, after.right - after.left);
        EXPECT_EQ(before.bottom - before.top, after.bottom - after.top);
        EXPECT_EQ(before.left, after.left);
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, sheet.DoModal(&factory, nullptr, &Brisk()));
}

} // namespace
