// The multipath-zone editor: the sliders show and write back only what the user moved, in single and group edit; the
// advanced form disables them and adds the override grid after the filter page; the grid's ticks, edits and saves;
// zones without filters; and the route-choice options page's two sliders.

#include "objects/CKivUIMultipathZonePropertySheet.h"

#include "objects/CKivUIAutoMPZonePropertyPage.h"
#include "platform/halvix/CGridCtrl.h"
#include "platform/kivora/CModelTargets.h"
#include "platform/kivora/CMultipathZone.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/WinPropertySheet.h"
#include "platform/utility/CModelDefinition.h"
#include "resources/tables/MultipathZoneEditor.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/OnePageSheet.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::RoadName;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using KivoraTest::ShownTabs;
using Vantel::Utility::CModelDefinition;
using Sheet = CKivUIMultipathZonePropertySheet;

// Tests that loop over both roads keep one fixture, so what the first pass saved is still stored
// when the second begins. Such a loop must either restore its starting values or expect results
// that hold for both passes.
constexpr SheetRoad Roads[] = {SheetRoad::Modal, SheetRoad::Clones};
constexpr int Grid = IDC_MULTIPATH_PARAMETER_GRID;
// Rows of the sample's defaults as the grid lists them (row 0 is the header).
constexpr int DistanceWeightRow = 1;
constexpr int PathNoiseRow = 2;
constexpr int TimeWeightRow = 3;
// The name-order test also uses this as its last row, so a sample default added to the grid shifts
// these constants and that loop's bound together.
constexpr int WallRepulsionRow = 4;

// Copies the overrides into a vector of pairs, so that one comparison checks names, values, count
// and order at once. The expected lists are therefore written in name order, and the values are
// compared exactly.
std::vector<std::pair<std::string, double>> ParametersOf(const CMultipathZone& zone)
{
    const auto& parameters = zone.GetParameterSet().GetAdvancedModelDefinition().GetParameters();
    return {parameters.begin(), parameters.end()};
}

class MultipathZoneSheetTest : public KivoraTest::ObjectSheetHarness<Sheet>
{
protected:
    // The lookup goes by the stored name on each call. A test that renames the zone must take its
    // reference first, because this name no longer finds it afterwards.
    CMultipathZone& Concourse() { return *factory.Find<CMultipathZone>(SampleProject::ConcoursePaths); }
    CMultipathZone& Platform() { return *factory.Find<CMultipathZone>(SampleProject::PlatformPaths); }
    CMultipathZone& Bridge() { return *factory.Find<CMultipathZone>(SampleProject::BridgePaths); }
    // The flag belongs to the project, not to a zone, and stays on for the rest of the test. Set
    // it before the sheet is opened, as the tabs and the sliders' enabled state depend on it.
    void SetAdvanced(bool advanced) { factory.Database().SetAdvancedMultipath(advanced ? 1 : 0); }
    // The advanced page's grid on the zone, then OK.
    void EditGrid(SheetRoad road, CMultipathZone& zone, const std::function<void(DialogView&)>& act)
    {
        SetAdvanced(true);
        // Capturing act by reference is sound because EditOn returns the dialog's result, so the
        // script has run by then. The act itself must leave the dialog open, since Ok follows it.
        EXPECT_EQ(IDOK, EditOn(road, zone, [&act](DialogView& d) {
                      d.SelectTab(Sheet::e_advancedTab);
                      act(d);
                      d.Ok();
                  }));
    }
};

TEST_F(MultipathZoneSheetTest, TheAdvancedTabFollowsTheEntityFilterOnlyInTheAdvancedForm)
{
    ExpectSameTabsFromEachConstructor(Concourse(), {"Parameters", "Entity Filter"});
    SetAdvanced(true);
    // Only the project flag differs from the first check; the zone is the same. The new tab goes
    // last, so the first two keep their indexes.
    ExpectSameTabsFromEachConstructor(Concourse(), {"Parameters", "Entity Filter", "Advanced"});
    // This zone has no filter. Its filter tab is disabled rather than left out, which keeps the
    // advanced tab in third place.
    ExpectSameTabsFromEachConstructor(Platform(), {"Parameters", "Entity Filter (disabled)", "Advanced"});
}

TEST_F(MultipathZoneSheetTest, SlidersShowTheStoredValuesAndAnUntouchedOkKeepsThem)
{
    for (const SheetRoad road : Roads) {
        SCOPED_TRACE(RoadName(road));
        EXPECT_EQ(IDOK, EditOn(road, Concourse(), [](DialogView& d) {
                      // The slider moves in steps of 5, so the stored 52 lands on 52 / 5 = 10.4,
                      // cut to position 10. The text comes from the stored value instead: 100 - 52
                      // = 48 gives "48:52", not "50:50".
                      EXPECT_EQ(10, d.Position(IDC_MULTIPATH_WEIGHTING));
                      EXPECT_EQ("48:52", d.Text(IDC_MULTIPATH_WEIGHTING_VALUE));
                      EXPECT_EQ(7, d.Position(IDC_MULTIPATH_NOISE));
                      EXPECT_EQ("7%", d.Text(IDC_MULTIPATH_NOISE_VALUE));
                      EXPECT_TRUE(d.IsEnabled(IDC_MULTIPATH_NAME));
                      d.Ok();
                  }));
        // Writing the untouched position back would give 10 * 5 = 50 and lose the stored 52. The
        // noise would drop from 7.6 to 7 in the same way, so an unmoved slider must not be saved.
        EXPECT_EQ(52, Concourse().GetParameterSet().GetTimeWeighting());
        EXPECT_EQ(7.6, Concourse().GetParameterSet().GetRandomNoise()) << "not truncated to 7";
    }
}

TEST_F(MultipathZoneSheetTest, AMovedSliderWritesItsPositionTimesItsStep)
{
    for (const SheetRoad road : Roads) {
        SCOPED_TRACE(RoadName(road));
        // The first pass ends with 70 and 12.0 stored, so the second road needs the sample values
        // put back.
        Concourse().GetParameterSet().SetTimeWeighting(52);
        Concourse().GetParameterSet().SetRandomNoise(7.6);
        EXPECT_EQ(IDOK, EditOn(road, Concourse(), [](DialogView& d) {
                      // Position 14 times the step of 5 is a time weighting of 70. The text puts
                      // the remainder first, hence "30:70".
                      d.DragSlider(IDC_MULTIPATH_WEIGHTING, 14);
                      EXPECT_EQ("30:70", d.Text(IDC_MULTIPATH_WEIGHTING_VALUE));
                      d.Ok();
                  }));
        EXPECT_EQ(70, Concourse().GetParameterSet().GetTimeWeighting());
        EXPECT_EQ(7.6, Concourse().GetParameterSet().GetRandomNoise()) << "the noise was not moved";
        // A second dialog moves only the noise, whose step is 1, so position 12 is stored as 12.0.
        EXPECT_EQ(IDOK, EditOn(road, Concourse(), [](DialogView& d) {
                      d.DragSlider(IDC_MULTIPATH_NOISE, 12);
                      EXPECT_EQ("12%", d.Text(IDC_MULTIPATH_NOISE_VALUE));
                      d.Ok();
                  }));
        EXPECT_EQ(12.0, Concourse().GetParameterSet().GetRandomNoise());
    }
}

TEST_F(MultipathZoneSheetTest, DifferingValuesShowIndeterminateSlidersAndWriteNothingUnlessMoved)
{
    CMultipathZone& concourse = Concourse();
    CMultipathZone& platform = Platform();
    // The zones hold 52 and 50, which both fall on position 10 with a step of 5. The dashes thus
    // show that the stored values are compared, not the slider positions.
    EXPECT_EQ(IDOK, Edit({&concourse, &platform}, [](DialogView& d) {
                  EXPECT_EQ("Multiple Multipath Zones", d.Text(IDC_MULTIPATH_NAME));
                  EXPECT_FALSE(d.IsEnabled(IDC_MULTIPATH_NAME));
                  EXPECT_EQ("--:--", d.Text(IDC_MULTIPATH_WEIGHTING_VALUE));
                  EXPECT_EQ("--%", d.Text(IDC_MULTIPATH_NOISE_VALUE));
                  d.Ok();
              }));
    EXPECT_EQ(52, concourse.GetParameterSet().GetTimeWeighting());
    EXPECT_EQ(50, platform.GetParameterSet().GetTimeWeighting());
    EXPECT_EQ(7.6, concourse.GetParameterSet().GetRandomNoise());
    EXPECT_EQ(0.0, platform.GetParameterSet().GetRandomNoise());
    EXPECT_EQ(SampleProject::ConcoursePaths, std::string(concourse.GetDescription())) << "names are not written";

    // Moving one slider settles that value for the whole group: 6 * 5 = 30 goes into both zones.
    // The other slider stays indeterminate and must leave each zone's own noise alone.
    EXPECT_EQ(IDOK, Edit({&concourse, &platform}, [](DialogView& d) {
                  d.DragSlider(IDC_MULTIPATH_WEIGHTING, 6);
                  EXPECT_EQ("70:30", d.Text(IDC_MULTIPATH_WEIGHTING_VALUE));
                  d.Ok();
              }));
    EXPECT_EQ(30, concourse.GetParameterSet().GetTimeWeighting());
    EXPECT_EQ(30, platform.GetParameterSet().GetTimeWeighting());
    EXPECT_EQ(7.6, concourse.GetParameterSet().GetRandomNoise()) << "the noise was not moved";
}

TEST_F(MultipathZoneSheetTest, TheAdvancedFormDisablesTheSlidersAndTransfersNeither)
{
    SetAdvanced(true);
    // Held as a reference because the loop renames the zone, after which Concourse() could not
    // find it by its sample name.
    CMultipathZone& concourse = Concourse();
    CMultipathZone& bridge = Bridge();
    for (const SheetRoad road : Roads) {
        SCOPED_TRACE(RoadName(road));
        EXPECT_EQ(IDOK, EditOn(road, concourse, [road](DialogView& d) {
                      for (const int id : {IDC_MULTIPATH_WEIGHTING, IDC_MULTIPATH_NOISE, IDC_MULTIPATH_WEIGHTING_VALUE,
                                           IDC_MULTIPATH_NOISE_VALUE})
                          EXPECT_FALSE(d.IsEnabled(id)) << id;
                      // The road is part of the new name, so the second pass cannot succeed on the
                      // name that the first one stored.
                      d.SetText(IDC_MULTIPATH_NAME, std::string("Concourse ") + RoadName(road));
                      d.Ok();
                  }));
        EXPECT_EQ(std::string("Concourse ") + RoadName(road), std::string(concourse.GetDescription()));
        // The name on the same page is saved while both slider values stay as they were, so the
        // page's transfer does run and passes over the disabled sliders alone.
        EXPECT_EQ(52, concourse.GetParameterSet().GetTimeWeighting());
        EXPECT_EQ(7.6, concourse.GetParameterSet().GetRandomNoise());
    }
    // The group path is checked separately. The two zones store different noise, 7.6 and 5.0, so a
    // value written to the group would change at least one of them.
    EXPECT_EQ(IDOK, Edit({&concourse, &bridge}, [](DialogView& d) {
                  EXPECT_FALSE(d.IsEnabled(IDC_MULTIPATH_WEIGHTING));
                  d.Ok();
              }));
    EXPECT_EQ(5.0, bridge.GetParameterSet().GetRandomNoise());
}

TEST_F(MultipathZoneSheetTest, ZonesWithoutFilterLeaveTheFilterPageAlone)
{
    CMultipathZone& platform = Platform();
    CMultipathZone& bridge = Bridge();
    // Clone hands over a new object, which the unique_ptr deletes. Comparing it with the whole
    // zone after OK also catches changes to fields that this test does not name.
    const std::unique_ptr<CGenericObject> platformBefore(platform.Clone());
    const std::unique_ptr<CGenericObject> bridgeBefore(bridge.Clone());
    EXPECT_EQ(IDOK, Edit(platform, [](DialogView& d) {
                  EXPECT_FALSE(d.IsTabEnabled(Sheet::e_filterTab));
                  d.Ok();
              }));
    EXPECT_EQ(IDOK, Edit({&platform, &bridge}, [](DialogView& d) {
                  EXPECT_FALSE(d.IsTabEnabled(Sheet::e_filterTab));
                  d.Ok();
              }));
    EXPECT_TRUE(platformBefore->IsEqualTo(platform));
    EXPECT_TRUE(bridgeBefore->IsEqualTo(bridge));
    // Saving must not create an empty filter for a zone that had none.
    EXPECT_EQ(nullptr, platform.GetFilter());
}

TEST_F(MultipathZoneSheetTest, CancelWritesNothingAndAReadOnlyModelLeavesOnlyCancel)
{
    // The advanced form is needed so that changes are pending on two pages, the name on the first
    // and a newly ticked row on the grid, when Cancel discards them.
    SetAdvanced(true);
    const std::unique_ptr<CGenericObject> before(Concourse().Clone());
    EXPECT_EQ(IDCANCEL, Edit(Concourse(), [](DialogView& d) {
                  d.SetText(IDC_MULTIPATH_NAME, "Renamed");
                  d.SelectTab(Sheet::e_advancedTab);
                  d.ClickGridCheckBox(Grid, PathNoiseRow, 1);
                  d.Cancel();
              }));
    EXPECT_TRUE(before->IsEqualTo(Concourse()));
    factory.SetReadOnly(true);
    Edit(Concourse(), [](DialogView& d) {
        EXPECT_FALSE(d.IsEnabled(IDOK));
        // The Apply button may be absent from the sheet. Has is asked first, so the check fails
        // only when the button exists and can be pressed.
        EXPECT_FALSE(d.Has(ID_APPLY_NOW) && d.IsEnabled(ID_APPLY_NOW));
        d.Cancel();
    });
}

TEST_F(MultipathZoneSheetTest, TheGridListsTheDefaultsInNameOrderWithoutTheHiddenNames)
{
    for (const SheetRoad road : Roads) {
        SCOPED_TRACE(RoadName(road));
        EditGrid(road, Concourse(), [](DialogView& d) {
            std::vector<std::string> names;
            // Reading the rows by position also guards the hidden names: "foe_speed_effect" sorts
            // between "distance_weight" and "path_noise", so listing it would push the later names
            // down a row.
            for (int row = 1; row <= WallRepulsionRow; ++row)
                names.push_back(d.GridCellText(Grid, row, 0));
            EXPECT_EQ((std::vector<std::string>{"distance_weight", "path_noise", "time_weight", "wall_repulsion"}),
                      names);
            EXPECT_EQ("Parameter", d.GridCellText(Grid, 0, 0));
            EXPECT_EQ("Value (Override Default)", d.GridCellText(Grid, 0, 1));
            EXPECT_EQ("1.2500", d.GridCellText(Grid, TimeWeightRow, 1));
            EXPECT_EQ("0.1000", d.GridCellText(Grid, PathNoiseRow, 1));
            // The state is a set of bits, so the read-only bit is masked out. The name column is
            // fixed while the value column beside it can be edited.
            EXPECT_NE(0u, d.GridCellState(Grid, TimeWeightRow, 0) & GVIS_READONLY);
            // FromHandle returns the control's own C++ object only if one is attached to the
            // window; otherwise it gives a temporary plain CWnd, and the cast would yield null.
            const auto& grid = *dynamic_cast<CGridCtrl*>(CWnd::FromHandle(d.Control(Grid)));
            EXPECT_EQ(RGB(255, 0, 0), grid.GetItemFgColour(TimeWeightRow, 1)) << "an override";
            EXPECT_EQ(RGB(0, 0, 0), grid.GetItemFgColour(PathNoiseRow, 1)) << "a default";
            EXPECT_EQ(RGB(220, 220, 220), grid.GetItemBkColour(PathNoiseRow, 0));
            // The font pointer must be checked before the next line reads through it. A weight of
            // 700 is bold.
            ASSERT_NE(nullptr, grid.GetItemFont(PathNoiseRow, 0));
            EXPECT_EQ(700, grid.GetItemFont(PathNoiseRow, 0)->lfWeight);
        });
        // The grid shows four rows with values, but only the ticked one is stored. Saving must not
        // turn the displayed defaults into overrides.
        EXPECT_EQ((std::vector<std::pair<std::string, double>>{{"time_weight", 1.25}}), ParametersOf(Concourse()));
    }
}

TEST_F(MultipathZoneSheetTest, UntickingThenTickingRestoresTheUsersValueAndANewTickCopiesTheDefault)
{
    for (const SheetRoad road : Roads) {
        SCOPED_TRACE(RoadName(road));
        EditGrid(road, Concourse(), [](DialogView& d) {
            // The steps build on each other. The edit replaces the override 1.25 with 2.5, the
            // first click unticks the row and shows the default 1.0000, and the second ticks it
            // again and must bring back 2.5, not 1.25 or the default.
            d.EditGridCell(Grid, TimeWeightRow, 1, "2.5");
            d.ClickGridCheckBox(Grid, TimeWeightRow, 1);
            EXPECT_EQ("1.0000", d.GridCellText(Grid, TimeWeightRow, 1)) << "the default again";
            d.ClickGridCheckBox(Grid, TimeWeightRow, 1);
            EXPECT_EQ("2.5000", d.GridCellText(Grid, TimeWeightRow, 1));
            // This row had no override and no typed value to return to, so the tick takes the
            // default, and 0.1 is stored even though nobody typed it.
            d.ClickGridCheckBox(Grid, PathNoiseRow, 1);
        });
        EXPECT_EQ((std::vector<std::pair<std::string, double>>{{"path_noise", 0.1}, {"time_weight", 2.5}}),
                  ParametersOf(Concourse()));
        // Replacing the whole definition also drops the path_noise override that this pass saved,
        // so the second road starts from time_weight 1.25 alone.
        CModelDefinition reset;
        reset.SetParameter("time_weight", 1.25);
        Concourse().GetParameterSet().SetAdvancedModelDefinition(reset);
    }
}

TEST_F(MultipathZoneSheetTest, ExponentNotationIsStoredAsItsNumberAndShownWithFourDecimalsNextTime)
{
    for (const SheetRoad road : Roads) {
        SCOPED_TRACE(RoadName(road));
        EditGrid(road, Concourse(), [](DialogView& d) {
            // On the first pass this row is a default. Typing into it is enough to make it an
            // override; no separate tick is needed.
            d.EditGridCell(Grid, WallRepulsionRow, 1, "1.5e-3");
            EXPECT_EQ("1.5e-3", d.GridCellText(Grid, WallRepulsionRow, 1)) << "kept as typed";
        });
        EXPECT_EQ(0.0015,
                  Concourse().GetParameterSet().GetAdvancedModelDefinition().GetParameterValue("wall_repulsion"));
        // The reopened grid formats the stored number, not the typed text, so "1.5e-3" comes back
        // as "0.0015".
        EditGrid(road, Concourse(),
                 [](DialogView& d) { EXPECT_EQ("0.0015", d.GridCellText(Grid, WallRepulsionRow, 1)); });
    }
}

TEST_F(MultipathZoneSheetTest, AnUntouchedOverrideKeepsEveryDigit)
{
    CModelDefinition precise;
    // The value has more digits than the grid's four decimals. Reading the cell back on OK would
    // store 1.2346, so a row the user did not change must keep its stored number.
    precise.SetParameter("time_weight", 1.234567);
    Concourse().GetParameterSet().SetAdvancedModelDefinition(precise);
    EditGrid(SheetRoad::Modal, Concourse(),
             [](DialogView& d) { EXPECT_EQ("1.2346", d.GridCellText(Grid, TimeWeightRow, 1)); });
    EXPECT_EQ(1.234567, Concourse().GetParameterSet().GetAdvancedModelDefinition().GetParameterValue("time_weight"));
}

TEST_F(MultipathZoneSheetTest, ANonNumericEditIsRefusedAndANonNumericValueKeepsThePageOpen)
{
    SetAdvanced(true);
    EXPECT_EQ(IDCANCEL, Edit(Concourse(), [](DialogView& d) {
                  d.SelectTab(Sheet::e_advancedTab);
                  // The grid turns the edit down and puts the old text back, so the row still
                  // holds a valid number at this point.
                  d.EditGridCell(Grid, TimeWeightRow, 1, "abc");
                  EXPECT_EQ("1.2500", d.GridCellText(Grid, TimeWeightRow, 1));
                  // Only the program can put such a text there; saving refuses it without a word.
                  auto* grid = dynamic_cast<CGridCtrl*>(CWnd::FromHandle(d.Control(Grid)));
                  ASSERT_NE(nullptr, grid);
                  // SetItemText goes round the check made on a typed edit. The text starts with a
                  // valid number, so the save has to test the whole text and not settle for the
                  // leading 1.2.
                  grid->SetItemText(TimeWeightRow, 1, "1.2x");
                  // OK fails and the dialog stays open, so the script must end it with Cancel;
                  // that is why the outer call expects IDCANCEL.
                  d.Ok();
                  EXPECT_TRUE(d.IsOpen());
                  d.Cancel();
              }));
    EXPECT_EQ((std::vector<std::pair<std::string, double>>{{"time_weight", 1.25}}), ParametersOf(Concourse()));
}

TEST_F(MultipathZoneSheetTest, NoTickedRowLeavesAnEmptySetButKeepsTheHiddenOverrides)
{
    // A copy of the sample's overrides, time_weight 1.25, with a hidden name added. It is put back
    // before each pass because the pass removes time_weight.
    CModelDefinition overrides = Concourse().GetParameterSet().GetAdvancedModelDefinition();
    overrides.SetParameter("foe_speed_effect", 0.7);
    for (const SheetRoad road : Roads) {
        SCOPED_TRACE(RoadName(road));
        Concourse().GetParameterSet().SetAdvancedModelDefinition(overrides);
        EditGrid(road, Concourse(), [](DialogView& d) { d.ClickGridCheckBox(Grid, TimeWeightRow, 1); });
        EXPECT_EQ((std::vector<std::pair<std::string, double>>{{"foe_speed_effect", 0.7}}), ParametersOf(Concourse()))
            << "a name the grid never lists is not the user's to drop";
    }
    // With no overrides at all, the grid falls back to the default 1.0000, and an untouched OK
    // must leave the set empty.
    CModelDefinition none;
    Concourse().GetParameterSet().SetAdvancedModelDefinition(none);
    EditGrid(SheetRoad::Modal, Concourse(),
             [](DialogView& d) { EXPECT_EQ("1.0000", d.GridCellText(Grid, TimeWeightRow, 1)); });
    EXPECT_TRUE(ParametersOf(Concourse()).empty());
}

TEST_F(MultipathZoneSheetTest, AGroupWritesOnlyTheRowsTheUserChangedIntoEachZonesOwnSet)
{
    SetAdvanced(true);
    CMultipathZone& concourse = Concourse();
    CMultipathZone& platform = Platform();
    // The second zone differs from the first on purpose: its time_weight is 3.0 against 1.25, and
    // it alone overrides wall_repulsion.
    CModelDefinition platformOverrides;
    platformOverrides.SetParameter("wall_repulsion", 0.5);
    platformOverrides.SetParameter("time_weight", 3.0);
    platform.GetParameterSet().SetAdvancedModelDefinition(platformOverrides);
    EXPECT_EQ(IDOK, Edit({&concourse, &platform}, [](DialogView& d) {
                  d.SelectTab(Sheet::e_advancedTab);
                  EXPECT_EQ("1.2500", d.GridCellText(Grid, TimeWeightRow, 1)) << "the first zone's overrides";
                  // Two kinds of change are made: a tick that takes the default 0.1, and a typed
                  // value on a row that was not ticked. Both must reach both zones.
                  d.ClickGridCheckBox(Grid, PathNoiseRow, 1);
                  d.EditGridCell(Grid, DistanceWeightRow, 1, "2");
                  d.Ok();
              }));
    EXPECT_EQ((std::vector<std::pair<std::string, double>>{
                  {"distance_weight", 2.0}, {"path_noise", 0.1}, {"time_weight", 1.25}}),
              ParametersOf(concourse));
    // The grid showed the first zone's 1.25 for time_weight and only a default for wall_repulsion.
    // Neither row was changed, so this zone keeps its own 3.0 and 0.5.
    EXPECT_EQ((std::vector<std::pair<std::string, double>>{
                  {"distance_weight", 2.0}, {"path_noise", 0.1}, {"time_weight", 3.0}, {"wall_repulsion", 0.5}}),
              ParametersOf(platform));
}

// The route-choice options page on a sheet of its own, as a host shows it.
struct NoTransfer
{
    // Both functions report success without moving any data, so the values the test reads can only
    // have come through the page's own setters, sliders and getters.
    static int One(CKivUIAutoMPZonePropertyPage&, CGenericObject*, UIObjectTransferDirection) { return 1; }
    static int Many(CKivUIAutoMPZonePropertyPage&, CGenericObjectArray*, UIObjectTransferDirection) { return 1; }
};
using RouteChoiceSheet = KivoraTest::OnePageSheet<CKivUIAutoMPZonePropertyPage, NoTransfer>;

class RouteChoicePageTest : public KivoraTest::ObjectSheetHarness<RouteChoiceSheet>
{
};

TEST_F(RouteChoicePageTest, TheSlidersExchangeBothValues)
{
    CaptionedSheet sheet;
    // Only the conformity is set. The distance stays at the page's initial 50, so the dialog shows
    // one given and one default value.
    sheet.m_page.SetLevelOfConformity(30);
    EXPECT_EQ(50u, sheet.m_page.GetImportanceOfDistance());
    // The script has to be registered before DoModal, which does not return until the dialog
    // closes.
    ui.OnDialog(Caption, [](DialogView& d) {
        EXPECT_EQ("Route Choice Options", d.Tabs().front());
        EXPECT_EQ(50, d.Position(IDC_AUTO_MULTIPATH_DISTANCE));
        EXPECT_EQ(30, d.Position(IDC_AUTO_MULTIPATH_CONFORMITY));
        // These sliders have a step of 1, so position 85 is read back as 85. The conformity slider
        // is not moved and must return its 30.
        d.DragSlider(IDC_AUTO_MULTIPATH_DISTANCE, 85);
        d.Ok();
    });
    EXPECT_EQ(IDOK, sheet.DoModal(&factory, nullptr, &*factory.Find<CMultipathZone>(SampleProject::PlatformPaths)));
    EXPECT_EQ(85u, sheet.m_page.GetImportanceOfDistance());
    EXPECT_EQ(30u, sheet.m_page.GetLevelOfConformity());
    // CreateObject works through the page's MFC run-time class and gives null if the class does
    // not support dynamic creation. The caller owns the result.
    const std::unique_ptr<CObject> made(RUNTIME_CLASS(CKivUIAutoMPZonePropertyPage)->CreateObject());
    EXPECT_NE(nullptr, dynamic_cast<CKivUIAutoMPZonePropertyPage*>(made.get()));
}

} // namespace
