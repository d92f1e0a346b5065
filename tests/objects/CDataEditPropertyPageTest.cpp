// The "Dispersion" page in the delay-point editor: uniform weighting, making one point up to 100 %, the warning,
// deleting points, the two selection messages, and that an untouched OK keeps every point exactly as it was.

#include "objects/CDataEditPropertyPage.h"

#include "objects/CDelayPointPropertySheet.h"
#include "platform/kivora/Delay_Point.h"
#include "resources/tables/DispersionPage.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::SampleProject;
using Sheet = CDelayPointPropertySheet;

// The two texts are the expected messages in WithoutASelectionTheButtonsSaySo: the first for the
// make-100 button, the second for the delete button.
constexpr const char* SelectToModify = "Please select distribution point to modify";
constexpr const char* SelectToDelete = "Please select distribution point(s) to delete";

// Reads column 1 of each row as text, so tests compare what the user sees, including the rounding
// to four decimals. An empty list gives an empty vector.
std::vector<std::string> Weights(const DialogView& d)
{
    std::vector<std::string> weights;
    const std::size_t rows = d.Items(IDC_DISPERSION_LIST).size();
    for (std::size_t row = 0; row < rows; ++row)
        weights.push_back(d.ItemText(IDC_DISPERSION_LIST, static_cast<int>(row), 1));
    return weights;
}

// Replaces the point's dispersal points. Releasing the old ones first lets a table test reseed the
// same desk for each case without points piling up. The x coordinate counts 0, 1, 2 and so on,
// which gives each point its own position, while the weights are stored as passed, whatever their
// sum.
void Seed(Delay_Point& point, const std::vector<double>& weights)
{
    point.GetDiffusion().ReleaseDistributionPoints();
    double x = 0;
    for (const double weight : weights)
        point.GetDiffusion().AddDistributionPoint({{x++, 1.5, 0.25}, weight});
}

class DispersionPageTest : public KivoraTest::ObjectSheetHarness<CDelayPointPropertySheet>
{
protected:
    // The sample project must contain the desk, because the result of Find is dereferenced without
    // a check.
    Delay_Point& Desk() { return *factory.Find<Delay_Point>(SampleProject::InformationDesk); }
};

// One run of the uniform button: the weights seeded before the edit and the texts expected after
// the click. The same texts, parsed back to numbers, are also the weights expected in the point
// after OK.
struct UniformCase
{
    const char* name;
    std::vector<double> weights;
    std::vector<std::string> shown;
};

// An equal share is rounded to four decimals and the last row takes what is left, so the total is
// exactly 100. For three points, 100 / 3 gives 33.3333 twice, which makes 66.6666, and the last
// row gets 33.3334. The warning therefore stays hidden.
TEST_F(DispersionPageTest, UniformWeightingGivesTheLastRowTheRest)
{
    const UniformCase cases[] = {
        {"one point", {20}, {"100.0000"}},
        {"three points", {10, 10, 10}, {"33.3333", "33.3333", "33.3334"}},
        {"no point", {}, {}},
    };
    for (const UniformCase& c : cases) {
        SCOPED_TRACE(c.name);
        Seed(Desk(), c.weights);
        EXPECT_EQ(IDOK, Edit(Desk(), [&c](DialogView& d) {
                      d.SelectTab(Sheet::e_dispersionTab);
                      d.Click(IDC_DISPERSION_UNIFORM);
                      EXPECT_EQ(c.shown, Weights(d));
                      EXPECT_FALSE(d.IsVisible(IDC_DISPERSION_WARNING));
                      d.Ok();
                  }));
        // The sizes must agree before the loop below indexes the stored points by the expected
        // rows, hence an assertion that stops the test.
        ASSERT_EQ(c.shown.size(), Desk().GetDiffusion().GetDistributionPoints().size());
        // The limit of 1e-9 proves that the rounded share is what gets stored: an unrounded
        // 33.33333... would differ from 33.3333 by about 3e-5 and fail.
        for (std::size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_NEAR(std::stod(c.shown[i]), Desk().GetDiffusion().GetDistributionPoints()[i].GetWeight(), 1e-9);
    }
}

TEST_F(DispersionPageTest, MakeUpTo100FillsTheSelectedRowWithTheRest)
{
    // The weights add up to 55, so the warning shows at first. The other rows hold 20 + 30 = 50,
    // and the third row (index 2) goes from 5 to 100 - 50 = 50; its own old weight does not count.
    Seed(Desk(), {20, 30, 5});
    EXPECT_EQ(IDOK, Edit(Desk(), [](DialogView& d) {
                  d.SelectTab(Sheet::e_dispersionTab);
                  EXPECT_TRUE(d.IsVisible(IDC_DISPERSION_WARNING));
                  d.SelectItem(IDC_DISPERSION_LIST, 2);
                  d.Click(IDC_DISPERSION_MAKE_100);
                  EXPECT_EQ("50.0000", Weights(d)[2]);
                  EXPECT_FALSE(d.IsVisible(IDC_DISPERSION_WARNING));
                  d.Ok();
              }));
    EXPECT_EQ(50.0, Desk().GetDiffusion().GetDistributionPoints()[2].GetWeight());

    // Here the other rows hold 60 + 40 = 100 and leave nothing for the third. The click must leave
    // its 5 alone instead of writing 0, although the total stays at 105.
    Seed(Desk(), {60, 40, 5});
    EXPECT_EQ(IDCANCEL, Edit(Desk(), [](DialogView& d) {
                  d.SelectTab(Sheet::e_dispersionTab);
                  const std::vector<std::string> before = Weights(d);
                  d.SelectItem(IDC_DISPERSION_LIST, 2);
                  d.Click(IDC_DISPERSION_MAKE_100);
                  EXPECT_EQ(before, Weights(d)) << "the others hold 100 already";
                  d.Cancel();
              }));
}

// The first two cases enclose the precision of the check. Rounded to two or three decimals,
// 99.9996 becomes 100 but 99.99 does not. An empty list adds up to 0 and still shows no warning,
// since there is nothing to distribute.
TEST_F(DispersionPageTest, TheWarningShowsWhileTheWeightsDoNotRoundTo100)
{
    struct WarningCase
    {
        const char* name;
        std::vector<double> weights;
        bool shown;
    };
    const WarningCase cases[] = {
        {"99.99", {50, 49.99}, true},
        {"99.9996 rounds to 100", {50, 49.9996}, false},
        {"100", {25, 75}, false},
        {"empty", {}, false},
    };
    for (const WarningCase& c : cases) {
        SCOPED_TRACE(c.name);
        Seed(Desk(), c.weights);
        EXPECT_EQ(IDCANCEL, Edit(Desk(), [&c](DialogView& d) {
                      d.SelectTab(Sheet::e_dispersionTab);
                      EXPECT_EQ(c.shown, d.IsVisible(IDC_DISPERSION_WARNING));
                      d.Cancel();
                  }));
    }
}

TEST_F(DispersionPageTest, DeletingEveryRowHidesTheWarningAndLeavesThePointWithoutDispersalPoints)
{
    Seed(Desk(), {20, 30});
    EXPECT_EQ(IDOK, Edit(Desk(), [](DialogView& d) {
                  d.SelectTab(Sheet::e_dispersionTab);
                  EXPECT_TRUE(d.IsVisible(IDC_DISPERSION_WARNING));
                  d.SelectItem(IDC_DISPERSION_LIST, 0);
                  d.Click(IDC_DISPERSION_DELETE);
                  EXPECT_EQ((std::vector<std::string>{"N2"}), d.Items(IDC_DISPERSION_LIST));
                  // After the first deletion N2 has moved up to index 0 and kept its name, so the
                  // same index now selects the other point.
                  d.SelectItem(IDC_DISPERSION_LIST, 0);
                  d.Click(IDC_DISPERSION_DELETE);
                  EXPECT_TRUE(d.Items(IDC_DISPERSION_LIST).empty());
                  // With no rows left the total is 0, yet the warning must go away, as in the
                  // empty case of the warning test.
                  EXPECT_FALSE(d.IsVisible(IDC_DISPERSION_WARNING));
                  d.Ok();
              }));
    EXPECT_TRUE(Desk().GetDiffusion().GetDistributionPoints().empty());
}

TEST_F(DispersionPageTest, WithoutASelectionTheButtonsSaySo)
{
    Seed(Desk(), {20, 30});
    // Both messages are announced before the sheet opens, in the order of the clicks below: make
    // 100 first, then delete.
    ui.ExpectMessageBox(SelectToModify).Caption("Error").Flags(MB_ICONEXCLAMATION);
    ui.ExpectMessageBox(SelectToDelete).Caption("Error").Flags(MB_ICONEXCLAMATION);
    EXPECT_EQ(IDOK, Edit(Desk(), [](DialogView& d) {
                  d.SelectTab(Sheet::e_dispersionTab);
                  d.Click(IDC_DISPERSION_MAKE_100);
                  d.Click(IDC_DISPERSION_DELETE);
                  // A refused click must leave the list as it was, and the OK that follows still
                  // succeeds with both points kept.
                  EXPECT_EQ(2u, d.Items(IDC_DISPERSION_LIST).size());
                  d.Ok();
              }));
    EXPECT_EQ(2u, Desk().GetDiffusion().GetDistributionPoints().size());
}

TEST_F(DispersionPageTest, AnUntouchedOkKeepsEveryPointExactly)
{
    // Weights no float holds: a pass through single precision would change them.
    Seed(Desk(), {33.333333333333, 0.1, 66.566666666667});
    // This is a copy, so it stays a valid reference while the edits below run on the live point.
    const std::vector<CDistributionPoint> before = Desk().GetDiffusion().GetDistributionPoints();
    // The point is not reseeded between the passes. The second pass starts from what the first one
    // saved, which has just been compared with the original. Visiting the page and leaving it
    // unvisited must both keep the full double precision on OK, though the list shows four
    // decimals.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "page shown" : "page never shown");
        EXPECT_EQ(IDOK, Edit(Desk(), [shown](DialogView& d) {
                      if (shown) d.SelectTab(Sheet::e_dispersionTab);
                      d.Ok();
                  }));
        EXPECT_EQ(before, Desk().GetDiffusion().GetDistributionPoints());
    }
}

} // namespace
