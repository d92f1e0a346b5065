/*
 * Runs the capacity calculator with scripted input, either opened from a delay point's sheet or
 * built directly with a distance, a rating and a factor. In the first case the calculator is modal
 * inside the sheet's own script, so its script has to be registered before the sheet opens. A
 * capacity chosen there appears in the sheet first and reaches the point when the sheet is
 * confirmed with OK. In the second case the tests read the result from the dialog object after
 * DoModal. Expected message boxes are also announced before the dialog that raises them is run.
 */
#include "objects/CKivUISocialDistancingDialog.h"

#include "resources/tables/CapacityCalculator.h"
#include "resources/tables/CapacitySection.h"
#include "tests/objects/CapacitySectionTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Resources::Control;
using KivoraTest::CapacitySectionTest;
using Resources::Dialog::IDD_CAPACITY_CALCULATOR;
using Vantel::Utility::CUnitConversion;

// The limits are in metres. The imperial test expects the same two limits converted to feet.
constexpr const char* RangeMessage = "Please enter a number between 0.6 and 10.";
// Asked when the product of rating and factor is chosen and exceeds an estimate; Yes accepts the
// product and No returns to the open dialog.
constexpr const char* Warning = "Warning, the selected capacity is greater than one of the Social Distancing "
                                "estimates. Are you sure that you wish to proceed?";

// On a 3 m x 3 m outline at 1.5 m the square grid keeps (0.75|2.25, 0.75|2.25) and the hexagonal rows (0.75, 0.55),
// (2.25, 0.55) and (1.5, 1.85).
constexpr const char* SquareAt1_5 = "4";
constexpr const char* HexagonalAt1_5 = "3";

class CapacityCalculatorTest : public CapacitySectionTest
{
protected:
    // A socialDistance of 0 leaves the point's parameters untouched, which is how a test gets a
    // point that does not use social distancing. The default capacity of 10 is the value later
    // checks look for when nothing may have changed.
    Delay_Point& Point(const char* name, double width, double depth, double socialDistance, std::int32_t capacity = 10)
    {
        Delay_Point& point = CapacitySectionTest::Point(name, width, depth, capacity);
        if (socialDistance > 0) point.GetSocialDistancingParams().SetUsingSocialDistance(socialDistance);
        return point;
    }
    // The section's sheet on the point, its calculator run by the script, then the sheet's own last steps.
    INT_PTR Calculate(Delay_Point& point, UiDriver::DialogHandler calculator, UiDriver::DialogHandler after)
    {
        // Registered before Edit because the click below opens the calculator at once and does not
        // return until that dialog has closed.
        ui.OnDialog(IDD_CAPACITY_CALCULATOR, std::move(calculator));
        // The value returned is the sheet's result, not the calculator's. The two can differ, as
        // when the calculator is cancelled and the sheet is then confirmed.
        return Edit(point, [&after](DialogView& d) {
            d.Click(IDC_CALCULATE_CAPACITY);
            after(d);
        });
    }
};

TEST_F(CapacityCalculatorTest, OpensOnANoughtDistanceWithNothingToCalculate)
{
    Delay_Point& point = Point("Gate Delay", 3, 3, 0);
    EXPECT_EQ(IDCANCEL, Calculate(
                            point,
                            [](DialogView& d) {
                                EXPECT_EQ("Capacity Calculator", d.Caption());
                                EXPECT_EQ("Please enter the required Social Distance (m):", d.Text(IDC_SD_PROMPT));
                                EXPECT_EQ("0.000000", d.Text(IDC_SD_DISTANCE));
                                // Without a valid distance there are no estimates to choose, so
                                // these three buttons start disabled. The product needs no
                                // distance and can be used straight away.
                                EXPECT_FALSE(d.IsEnabled(IDC_SD_CALCULATE));
                                EXPECT_FALSE(d.IsEnabled(IDC_SD_USE_ESTIMATE1));
                                EXPECT_FALSE(d.IsEnabled(IDC_SD_USE_ESTIMATE2));
                                EXPECT_TRUE(d.IsEnabled(IDC_SD_USE_OR_TIMES_CF));
                                EXPECT_EQ("1", d.Text(IDC_SD_OCCUPANCY_RATING));
                                EXPECT_EQ("100", d.Text(IDC_SD_CAPACITY_FACTOR));
                                // The factor is a percentage: 1 * 100 / 100 = 1.
                                EXPECT_EQ("1", d.Text(IDC_SD_OR_TIMES_CF));
                                d.Cancel();
                            },
                            [](DialogView& d) { d.Cancel(); }));
}

TEST_F(CapacityCalculatorTest, AValidDistanceIsCalculatedAtOnceAndADistanceOutOfRangeIsRefused)
{
    Delay_Point& point = Point("Gate Delay", 3, 3, 1.5);
    // Expected once for the whole run, and announced before the sheet opens.
    ui.ExpectMessageBox(RangeMessage);
    EXPECT_EQ(IDCANCEL, Calculate(
                            point,
                            [](DialogView& d) {
                                // Nothing has been clicked yet: the 1.5 m stored in the point is
                                // enough for the estimates to be filled in on opening.
                                EXPECT_EQ(SquareAt1_5, d.Text(IDC_SD_ESTIMATE1));
                                EXPECT_EQ(HexagonalAt1_5, d.Text(IDC_SD_ESTIMATE2));
                                EXPECT_TRUE(d.IsEnabled(IDC_SD_CALCULATE));
                                d.SetText(IDC_SD_DISTANCE, "12");
                                EXPECT_FALSE(d.IsEnabled(IDC_SD_CALCULATE));
                                // The estimates worked out for 1.5 m remain on offer after 12 is
                                // typed, so a disabled Calculate button alone does not keep a bad
                                // distance out. The choice itself is refused and the dialog stays
                                // open.
                                EXPECT_TRUE(d.IsEnabled(IDC_SD_USE_ESTIMATE1));
                                EXPECT_TRUE(d.IsEnabled(IDC_SD_USE_ESTIMATE2));
                                d.Click(IDC_SD_USE_ESTIMATE1);
                                EXPECT_TRUE(d.IsOpen());
                                d.Cancel();
                            },
                            [](DialogView& d) {
                                // The refused estimate must not have leaked into the sheet, which
                                // still shows the point's own capacity.
                                EXPECT_EQ("10", d.Text(IDC_CAPACITY));
                                d.Cancel();
                            }));
}

TEST_F(CapacityCalculatorTest, RatingAndFactorAreCappedAndGiveTheirProduct)
{
    // The first two values go to the constructor, the typed ones are entered by the script, and a
    // null typed text means that the box is left alone. The shown texts are what the boxes must
    // hold after capping.
    struct Case
    {
        const char* name;
        ULONG rating;
        double factor;
        const char* typedRating;
        const char* typedFactor;
        const char* shownRating;
        const char* shownFactor;
        const char* orTimesCF;
    };
    // The rating is capped at 100,000,000 and the factor at 100, and the product is worked out
    // from the capped values: 200,000,000 at 50 becomes 100,000,000 * 50 / 100 = 50,000,000.
    // Fractions are dropped, not rounded: 3 * 50 / 100 = 1.5 shows as 1. The 70,000 case lies
    // above 65,535, the most that 16 bits can hold.
    const Case cases[] = {
        {"a rating of 70,000 survives opening", 70000, 100, nullptr, nullptr, "70000", "100", "70000"},
        {"factor above 100", 1, 100, "250", "150", "250", "100", "250"},
        {"rating above the largest", 1, 100, "200000000", "50", "100000000", "50", "50000000"},
        {"product truncated", 1, 100, "250", "50", "250", "50", "125"},
        {"odd product truncated", 1, 100, "3", "50", "3", "50", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built afresh for each case, so a value typed in one case cannot carry over to the next.
        CKivUISocialDistancingDialog dialog(nullptr, 0.0, c.rating, c.factor);
        ui.OnDialog(IDD_CAPACITY_CALCULATOR, [&c](DialogView& d) {
            if (c.typedRating != nullptr) d.SetText(IDC_SD_OCCUPANCY_RATING, c.typedRating);
            if (c.typedFactor != nullptr) d.SetText(IDC_SD_CAPACITY_FACTOR, c.typedFactor);
            EXPECT_EQ(c.shownRating, d.Text(IDC_SD_OCCUPANCY_RATING));
            EXPECT_EQ(c.shownFactor, d.Text(IDC_SD_CAPACITY_FACTOR));
            EXPECT_EQ(c.orTimesCF, d.Text(IDC_SD_OR_TIMES_CF));
            d.Cancel();
        });
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
    }
}

TEST_F(CapacityCalculatorTest, SpinsStepTheProduct)
{
    CKivUISocialDistancingDialog dialog(nullptr, 0.0, 250, 50);
    ui.OnDialog(IDD_CAPACITY_CALCULATOR, [](DialogView& d) {
        EXPECT_EQ("125", d.Text(IDC_SD_OR_TIMES_CF));
        // One step up makes the factor 51, and 250 * 51 / 100 = 127.5 is shown as 127. Stepping
        // the rating down by 50 then gives 200 * 51 / 100 = 102 exactly.
        d.Spin(IDC_SD_FACTOR_SPIN, 1);
        EXPECT_EQ("51", d.Text(IDC_SD_CAPACITY_FACTOR));
        EXPECT_EQ("127", d.Text(IDC_SD_OR_TIMES_CF));
        d.Spin(IDC_SD_RATING_SPIN, -50);
        EXPECT_EQ("200", d.Text(IDC_SD_OCCUPANCY_RATING));
        EXPECT_EQ("102", d.Text(IDC_SD_OR_TIMES_CF));
        d.Click(IDC_SD_USE_OR_TIMES_CF);
    });
    // The question is expected here too, although the distance is 0 and no estimate was
    // calculated.
    ui.ExpectMessageBox(Warning).Answer(IDYES);
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(102.0, dialog.GetSelectedCapacity());
    EXPECT_EQ(200u, dialog.GetOccupancyRating());
    EXPECT_EQ(51.0, dialog.GetCapacityFactor());
    // Taking the product with a distance of 0 must not switch social distancing on.
    EXPECT_FALSE(dialog.IsUsingSocialDistance());
}

TEST_F(CapacityCalculatorTest, ProductAboveAnEstimateIsChosenOnlyAfterTheWarning)
{
    // A 10 m square at 1 m holds 100 on the square grid.
    Delay_Point& point = Point("Gate Delay", 10, 10, 1.0);
    // Shared by both runs below. It types 250 and 50, so the product of 125 lies above the
    // estimate of 100 and the click raises the warning.
    auto typeRatingAndFactor = [](DialogView& d) {
        EXPECT_EQ("100", d.Text(IDC_SD_ESTIMATE1));
        d.SetText(IDC_SD_OCCUPANCY_RATING, "250");
        d.SetText(IDC_SD_CAPACITY_FACTOR, "50");
        d.Click(IDC_SD_USE_OR_TIMES_CF);
    };
    // The first run answers No and cancels both dialogs, so the point enters the second run with
    // its capacity still at 10.
    ui.ExpectMessageBox(Warning).Answer(IDNO);
    EXPECT_EQ(IDCANCEL, Calculate(
                            point,
                            [&](DialogView& d) {
                                typeRatingAndFactor(d);
                                EXPECT_TRUE(d.IsOpen());
                                d.Cancel();
                            },
                            [](DialogView& d) { d.Cancel(); }));

    ui.ExpectMessageBox(Warning).Answer(IDYES);
    EXPECT_EQ(IDOK, Calculate(point, typeRatingAndFactor, [](DialogView& d) {
                  EXPECT_EQ("125", d.Text(IDC_CAPACITY));
                  // The sheet works out the density from the chosen capacity and the outline: 125
                  // / (10 * 10) = 1.25.
                  EXPECT_EQ("1.2500", d.Text(IDC_DENSITY));
                  d.Ok();
              }));
    EXPECT_EQ(125, point.m_capacity);
    // The capacity comes from the product, yet the point keeps the 1 m social distance it had
    // before.
    EXPECT_TRUE(point.GetSocialDistancingParams().IsUsingSocialDistance());
    EXPECT_EQ(1.0, point.GetSocialDistancingParams().GetSocialDistance());
}

TEST_F(CapacityCalculatorTest, AnEstimateChosenSetsTheCapacityDensityAndSocialDistance)
{
    Delay_Point& point = Point("Gate Delay", 3, 3, 0);
    EXPECT_EQ(IDOK, Calculate(
                        point,
                        [](DialogView& d) {
                            // A distance typed into the open dialog is calculated through the
                            // button here, unlike a valid distance that is already there on
                            // opening.
                            d.SetText(IDC_SD_DISTANCE, "1.5");
                            EXPECT_TRUE(d.IsEnabled(IDC_SD_CALCULATE));
                            d.Click(IDC_SD_CALCULATE);
                            EXPECT_EQ(HexagonalAt1_5, d.Text(IDC_SD_ESTIMATE2));
                            d.Click(IDC_SD_USE_ESTIMATE2);
                        },
                        [](DialogView& d) {
                            EXPECT_EQ(HexagonalAt1_5, d.Text(IDC_CAPACITY));
                            // 3 places on 3 * 3 = 9 square metres give 0.3333.
                            EXPECT_EQ("0.3333", d.Text(IDC_DENSITY));
                            d.Ok();
                        }));
    EXPECT_EQ(3, point.m_capacity);
    // The point started without social distancing, so choosing an estimate has to switch it on and
    // store the distance typed.
    EXPECT_TRUE(point.GetSocialDistancingParams().IsUsingSocialDistance());
    EXPECT_DOUBLE_EQ(1.5, point.GetSocialDistancingParams().GetSocialDistance());
}

TEST_F(CapacityCalculatorTest, CancelChangesNothing)
{
    Delay_Point& point = Point("Gate Delay", 3, 3, 0);
    // The calculator is cancelled but the sheet is confirmed. Cancelling both would prove less,
    // because the sheet would then write nothing whatever the calculator had handed over.
    EXPECT_EQ(IDOK, Calculate(
                        point,
                        [](DialogView& d) {
                            d.SetText(IDC_SD_DISTANCE, "1.5");
                            d.Click(IDC_SD_CALCULATE);
                            d.Cancel();
                        },
                        [](DialogView& d) {
                            EXPECT_EQ("10", d.Text(IDC_CAPACITY));
                            d.Ok();
                        }));
    EXPECT_EQ(10, point.m_capacity);
    EXPECT_FALSE(point.GetSocialDistancingParams().IsUsingSocialDistance());
}

TEST_F(CapacityCalculatorTest, UnknownRatingSetsTheProductAside)
{
    CKivUISocialDistancingDialog dialog(nullptr, 0.0, 250, 50);
    ui.OnDialog(IDD_CAPACITY_CALCULATOR, [](DialogView& d) {
        // An unknown rating leaves no product to offer, so both boxes and the button go together.
        // Choosing "known" again must bring all three back.
        d.Click(IDC_SD_RATING_UNKNOWN);
        EXPECT_FALSE(d.IsEnabled(IDC_SD_OCCUPANCY_RATING));
        EXPECT_FALSE(d.IsEnabled(IDC_SD_CAPACITY_FACTOR));
        EXPECT_FALSE(d.IsEnabled(IDC_SD_USE_OR_TIMES_CF));
        d.Click(IDC_SD_RATING_KNOWN);
        EXPECT_TRUE(d.IsEnabled(IDC_SD_OCCUPANCY_RATING));
        EXPECT_TRUE(d.IsEnabled(IDC_SD_CAPACITY_FACTOR));
        EXPECT_TRUE(d.IsEnabled(IDC_SD_USE_OR_TIMES_CF));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
}

TEST_F(CapacityCalculatorTest, ImperialDistancesAreFeetAndInchesOverTheSamePhysicalRange)
{
    // The unit system is a static member, so it applies to every conversion until it is set again.
    // The second half of this test sets it back to metric.
    CUnitConversion::m_unitSystem = CUnitConversion::e_imperial;
    // 5 ft; the same 1.524 m in the metric system gives the same counts on a 3 m square.
    Delay_Point& point = Point("Gate Delay", 3, 3, 1.524);
    // These are the metric limits divided by 0.3048: 0.6 m is about 1.9685 ft and 10 m is about
    // 32.8084 ft.
    ui.ExpectMessageBox("Please enter a number between 1.96850393700787 and 32.8083989501312.");
    EXPECT_EQ(IDOK, Calculate(
                        point,
                        [](DialogView& d) {
                            EXPECT_EQ("Please enter the required Social Distance (ft'in\"):", d.Text(IDC_SD_PROMPT));
                            EXPECT_EQ("5' 0.0\"", d.Text(IDC_SD_DISTANCE));
                            EXPECT_EQ(SquareAt1_5, d.Text(IDC_SD_ESTIMATE1));
                            EXPECT_EQ(HexagonalAt1_5, d.Text(IDC_SD_ESTIMATE2));
                            // 1 ft 11 in is about 0.584 m, just under the lower limit of 0.6 m, so
                            // the estimate is refused although its button was usable.
                            d.SetText(IDC_SD_DISTANCE, "1' 11\"");
                            EXPECT_FALSE(d.IsEnabled(IDC_SD_CALCULATE));
                            d.Click(IDC_SD_USE_ESTIMATE1);
                            EXPECT_TRUE(d.IsOpen());
                            // Back at a valid distance, the estimate is accepted without another
                            // click on Calculate.
                            d.SetText(IDC_SD_DISTANCE, "5' 0\"");
                            d.Click(IDC_SD_USE_ESTIMATE1);
                        },
                        [](DialogView& d) { d.Ok(); }));
    EXPECT_EQ(4, point.m_capacity);
    // The distance has been through feet and back to metres, so it is compared with a tolerance.
    EXPECT_NEAR(1.524, point.GetSocialDistancingParams().GetSocialDistance(), 1e-12);

    // The point now holds the distance written by the first run, so this run also shows that the
    // stored value is in metres whichever system it was typed in.
    CUnitConversion::m_unitSystem = CUnitConversion::e_metric;
    EXPECT_EQ(IDCANCEL, Calculate(
                            point,
                            [](DialogView& d) {
                                EXPECT_EQ(SquareAt1_5, d.Text(IDC_SD_ESTIMATE1));
                                EXPECT_EQ(HexagonalAt1_5, d.Text(IDC_SD_ESTIMATE2));
                                d.Cancel();
                            },
                            [](DialogView& d) { d.Cancel(); }));
}

} // namespace
