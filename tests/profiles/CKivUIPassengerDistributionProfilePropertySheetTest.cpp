/*
 * Runs the passenger distribution sheet through scripted dialogs and checks what the profile's
 * histogram holds once the sheet has closed. A script works on the sheet or on the range dialog
 * opened from it; the bins go from the profile into the page and come back on OK. The range
 * dialog's script has to be registered before the click that opens the dialog. Text read from the
 * chart is copied out inside the script, while the sheet still exists.
 */
#include "profiles/CKivUIPassengerDistributionProfilePropertySheet.h"

#include "platform/kivora/CPassengerDistributionProfile.h"
#include "platform/kivora/CSpeedProfile.h"
#include "tests/profiles/HistogramSheetTest.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::BinsOf;
using KivoraTest::SampleProject;
using KivoraTest::ValueAxis;
using testing::HasSubstr;

class PassengerSheetTest : public KivoraTest::HistogramSheetTest<CKivUIPassengerDistributionProfilePropertySheet>
{
protected:
    CPassengerDistributionProfile& Spread()
    {
        return *factory.Find<CPassengerDistributionProfile>(SampleProject::PeakPlatformSpread);
    }
    // Opens the range dialog from the sheet and runs the script in it.
    void InRangeDialog(UiDriver::DialogHandler script)
    {
        ui.OnDialog(Resources::Dialog::IDD_HISTOGRAM_RANGE, std::move(script));
    }
};

TEST_F(PassengerSheetTest, EditRangeStartsFromTheBinsAndRebuildsThemEmpty)
{
    CPassengerDistributionProfile& profile = Spread();
    std::string axis;
    EXPECT_EQ(IDOK, Edit(profile, [&](DialogView& d) {
                  ASSERT_TRUE(d.IsVisible(IDC_HISTOGRAM_EDIT_RANGE));
                  InRangeDialog([](DialogView& range) {
                      EXPECT_EQ("Edit histogram range ...", range.Caption());
                      EXPECT_EQ("0", range.Text(IDC_RANGE_MINIMUM));
                      EXPECT_EQ("1", range.Text(IDC_RANGE_MAXIMUM));
                      EXPECT_EQ("5", range.Text(IDC_RANGE_BINS));
                      // Two units over 20 bins make each bin 0.1 wide, which is why the first grid
                      // label ends at 0.100 and the second at 0.200.
                      range.SetText(IDC_RANGE_MAXIMUM, "2");
                      range.SetText(IDC_RANGE_BINS, "20");
                      range.Ok();
                  });
                  d.Click(IDC_HISTOGRAM_EDIT_RANGE);
                  axis = ValueAxis(d);
                  EXPECT_THAT(KivoraTest::ChartLine(d), HasSubstr("\"0.000 up to 0.100\" \"< 0.200\""));
                  d.Ok();
              }));
    const CPassengerDistributionProfile::Histogram& histogram = profile.m_histogram;
    EXPECT_EQ(20u, histogram.GetNbins());
    EXPECT_EQ(0.1, histogram.GetBinWidth(1).to_double());
    EXPECT_EQ(2.0, histogram.GetAxis().GetMax().to_double());
    // The distribution held 10, 20, 40, 20 and 10 before, so twenty zeros show that a new range
    // discards the old contents and does not spread them over the new bins.
    EXPECT_EQ(std::vector<double>(20, 0.0), BinsOf(histogram));
    EXPECT_EQ("y \"Proportion of Entities (Total allocated: 0.000%)\" in #FFFF0000 0 to 100", axis);
}

TEST_F(PassengerSheetTest, FiveEmptyBinsOverTheUnitRangeSaveWithTotalZero)
{
    CPassengerDistributionProfile& profile = Spread();
    // Starts from the histogram of a newly constructed profile. The script types the bin count
    // alone, so the minimum and maximum stay as the dialog offers them, and a total of 0% does not
    // stop OK.
    profile.m_histogram = CPassengerDistributionProfile().m_histogram;
    EXPECT_EQ(IDOK, Edit(profile, [&](DialogView& d) {
                  InRangeDialog([](DialogView& range) {
                      range.SetText(IDC_RANGE_BINS, "5");
                      range.Ok();
                  });
                  d.Click(IDC_HISTOGRAM_EDIT_RANGE);
                  d.Ok();
              }));
    EXPECT_EQ(5u, profile.m_histogram.GetNbins());
    EXPECT_EQ(std::vector<double>(5, 0.0), BinsOf(profile.m_histogram));
}

TEST_F(PassengerSheetTest, CancellingTheRangeDialogChangesNothing)
{
    CPassengerDistributionProfile& profile = Spread();
    // A copy, not a reference: the profile's own histogram is compared with it after the sheet has
    // closed.
    const CPassengerDistributionProfile::Histogram before = profile.m_histogram;
    EXPECT_EQ(IDOK, Edit(profile, [&](DialogView& d) {
                  InRangeDialog([](DialogView& range) {
                      range.SetText(IDC_RANGE_BINS, "50");
                      range.Cancel();
                  });
                  d.Click(IDC_HISTOGRAM_EDIT_RANGE);
                  // The sheet closes with OK although the range dialog was cancelled, so a bin
                  // count that had slipped into the page would be written here and show in the
                  // comparison.
                  d.Ok();
              }));
    EXPECT_TRUE(before == profile.m_histogram);
}

TEST_F(PassengerSheetTest, TheRangeDialogRefusesARangeOrCountThatGivesNoBinsAndStaysOpen)
{
    struct RefusedCase
    {
        const char* name;
        const char* minimum;
        const char* maximum;
        const char* bins;
        const char* message;
    };
    // The counts lie just outside the permitted 1 to 10000, and the range from 1 to 1 fails
    // because the minimum must be strictly below the maximum.
    const RefusedCase cases[] = {
        {"no bins", "0", "1", "0", "Please enter an integer between 1 and 10000."},
        {"too many bins", "0", "1", "10001", "Please enter an integer between 1 and 10000."},
        {"minimum above the maximum", "2", "1", "4", "The minimum must be less than the maximum."},
        {"an empty range", "1", "1", "4", "The minimum must be less than the maximum."},
        {"a bound no bin edge can hold", "0", "50000000", "4", "Please enter a number between -1000000 and 1000000."},
    };
    CPassengerDistributionProfile& profile = Spread();
    const CPassengerDistributionProfile::Histogram before = profile.m_histogram;
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IDCANCEL, Edit(profile, [&](DialogView& d) {
                      InRangeDialog([&c, this](DialogView& range) {
                          range.SetText(IDC_RANGE_MINIMUM, c.minimum);
                          range.SetText(IDC_RANGE_MAXIMUM, c.maximum);
                          range.SetText(IDC_RANGE_BINS, c.bins);
                          // The message has to be expected before the OK that raises it.
                          ui.ExpectMessageBox(c.message);
                          range.Ok();
                          EXPECT_TRUE(range.IsOpen());
                          // The refused dialog is still open, so the script closes it before going
                          // on to cancel the sheet.
                          range.Cancel();
                      });
                      d.Click(IDC_HISTOGRAM_EDIT_RANGE);
                      d.Cancel();
                  }));
        EXPECT_TRUE(before == profile.m_histogram);
    }
}

TEST_F(PassengerSheetTest, ASpeedProfileIsRefusedWithAMessage)
{
    CSpeedProfile& speeds = *factory.Find<CSpeedProfile>(SampleProject::SlowWalkers);
    ui.ExpectMessageBox("\"Slow Walkers\" is not a passenger distribution.");
    CKivUIPassengerDistributionProfilePropertySheet sheet;
    // DoModal is called directly with the wrong kind of profile. It answers IDCANCEL after the
    // message, and no sheet script is registered because no sheet opens.
    EXPECT_EQ(IDCANCEL, sheet.DoModal(&factory, nullptr, &speeds));
}

TEST_F(PassengerSheetTest, TheClonesEditorLoadsEachSelectedDistributionIntoTheShownPage)
{
    CPassengerDistributionProfile& profile = Spread();
    EXPECT_EQ(IDOK, EditInClones(profile, [](DialogView& d) {
                  EXPECT_THAT(KivoraTest::ChartLine(d), HasSubstr("columns: 10 20 40 20 10"));
                  // Grid columns count from 0 and bins from 1, so column 4 is the fifth bin. The
                  // other four hold 90, so 5 fits within what they leave.
                  d.EditGridCell(IDC_HISTOGRAM_CHART, 0, 4, "5");
                  d.Ok();
              }));
    // The extra parentheses keep the commas of the braced list from being taken as separators of
    // the macro's arguments.
    EXPECT_EQ((std::vector<double>{10, 20, 40, 20, 5}), BinsOf(profile.m_histogram));
}

} // namespace
