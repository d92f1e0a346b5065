// The drift-zone parameters page in a sheet of its own: what each kind of zone shows, the enable rule and its
// fill-ins, the refusals, group edit field by field, and that an OK writes exactly what the user changed.

#include "objects/Drift_Zone_Dialog.h"

#include "platform/kivora/Drift_Zone.h"
#include "platform/pellix/ObjectFieldList.h"
#include "resources/tables/DriftZoneParametersPage.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/OnePageSheet.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::GroupEditCase;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using Sheet = KivoraTest::OnePageSheet<Drift_Zone_Dialog, KivoraTest::TypedPageTransfer<Drift_Zone>>;
using Fields = std::set<std::string>;

// Used to check that no terrain is shown as chosen, which happens for a stored value outside these
// five and for a group whose terrains differ.
constexpr int TerrainRadios[] = {IDC_DRIFT_FLAT_GROUND, IDC_DRIFT_STAIRS_BOARDING, IDC_DRIFT_ESCALATOR_BOARDING,
                                 IDC_DRIFT_STAIRS, IDC_DRIFT_ESCALATOR};

// The names of the values that differ between two objects of one class.
Fields ChangedFields(const CGenericObject& before, const CGenericObject& after)
{
    // GetFields is not const, so the cast is needed to read from const objects; the lists are only
    // compared here.
    const ObjectFieldList a = const_cast<CGenericObject&>(before).GetFields();
    const ObjectFieldList b = const_cast<CGenericObject&>(after).GetFields();
    Fields changed;
    // Values are matched by position, which is meaningful only for two objects of one class. The
    // walk ends with the shorter list, so extra values at the end of the longer one are not
    // reported.
    for (std::size_t i = 0; i < a.GetSize() && i < b.GetSize(); ++i)
        if (!ObjectFieldList::AreEqual(a[i], b[i])) changed.insert(a[i].name);
    return changed;
}

// Looks zones up by name in the sample project and takes copies for comparison. Zone dereferences
// the lookup, so the name must exist.
class DriftZonePageTest : public KivoraTest::ObjectSheetHarness<Sheet>
{
protected:
    Drift_Zone& Zone(const char* name) { return *factory.Find<Drift_Zone>(name); }
    static std::unique_ptr<CGenericObject> Copy(const Drift_Zone& zone)
    {
        // Clone returns a new object which the pointer takes over, so the copy stays as it was
        // while the dialog writes to the original.
        return std::unique_ptr<CGenericObject>(zone.Clone());
    }
};

// Tests on this fixture run once for each way of opening the sheet, modal or on clones.
class DriftZonePageRoadTest : public DriftZonePageTest, public testing::WithParamInterface<SheetRoad>
{
};

struct ShownCase
{
    const char* name;
    const char* zone;
    // Null when the sample zone is used as it is. A row with a seed is also taken to be one whose
    // terrain no radio can show.
    std::function<void(Drift_Zone&)> seed;
    std::vector<int> checked;
    // A button state rather than a bool, because the box has three states.
    int changeDirection;
    std::vector<std::pair<int, std::string>> texts;
};

// The stored angle serves two edits: a random zone shows it as the maximum deviation (12.346) and
// leaves the drift angle at 0, while a linear one shows 30 as the angle and 0 as the deviation.
// The speed-only row is stored as circular but shows Linear. The last row is given terrain 7,
// which has no radio.
const ShownCase kShown[] = {
    {"linear",
     SampleProject::ConcourseDrift,
     nullptr,
     {IDC_DRIFT_NO_SPEED_CHANGE, IDC_DRIFT_LINEAR, IDC_DRIFT_FLAT_GROUND},
     BST_CHECKED,
     {{IDC_DRIFT_NAME, SampleProject::ConcourseDrift}, {IDC_DRIFT_ANGLE, "30"}, {IDC_DRIFT_DEVIATION, "0"}}},
    {"random deviation, the angle rounded to a thousandth",
     SampleProject::PlatformSway,
     nullptr,
     {IDC_DRIFT_RANDOM},
     BST_CHECKED,
     {{IDC_DRIFT_ANGLE, "0"}, {IDC_DRIFT_DEVIATION, "12.346"}, {IDC_DRIFT_PROBABILITY, "40"}}},
    {"speed only, showing Linear for the circular kind stored",
     SampleProject::SlowWalkway,
     nullptr,
     {IDC_DRIFT_MODIFY_SPEED, IDC_DRIFT_SPEED_DECREASES, IDC_DRIFT_LINEAR},
     BST_UNCHECKED,
     {{IDC_DRIFT_SPEED_PERCENTAGE, "20"}}},
    {"escalator",
     SampleProject::EscalatorLanding,
     nullptr,
     {IDC_DRIFT_ESCALATOR, IDC_DRIFT_DOWN, IDC_DRIFT_STAND_RIGHT},
     BST_CHECKED,
     {{IDC_DRIFT_ESCALATOR_SPEED, "0.75"}, {IDC_DRIFT_ESCALATOR_SLOPE, "27.5"}}},
    {"circular",
     SampleProject::PlazaSwirlEast,
     nullptr,
     {IDC_DRIFT_CIRCULAR, IDC_DRIFT_COUNTER_CLOCKWISE},
     BST_CHECKED,
     {{IDC_DRIFT_CENTRE_X, "12.5"}, {IDC_DRIFT_CENTRE_Y, "8"}, {IDC_DRIFT_ANGLE, "45"}}},
    {"a terrain outside the five",
     SampleProject::PlazaSwirlWest,
     [](Drift_Zone& zone) { zone.m_terrain = 7; },
     {IDC_DRIFT_CIRCULAR},
     BST_CHECKED,
     {{IDC_DRIFT_CENTRE_X, "-12.5"}}},
};

// Each zone shows as stored, and an OK without edits writes nothing: not the kind a speed-only zone shows, not
// the rounded angle, not a terrain no radio shows.
TEST_P(DriftZonePageRoadTest, EachZoneShowsAsStoredAndAnUntouchedOkWritesNothing)
{
    for (const ShownCase& c : kShown) {
        SCOPED_TRACE(c.name);
        Drift_Zone& zone = Zone(c.zone);
        // The seed comes before the copy, otherwise the seeded terrain would itself be counted as
        // a change made by the dialog.
        if (c.seed) c.seed(zone);
        const std::unique_ptr<CGenericObject> before = Copy(zone);
        EXPECT_EQ(IDOK, EditOn(GetParam(), zone, [&c](DialogView& d) {
                      for (const int control : c.checked)
                          EXPECT_TRUE(d.IsChecked(control)) << control;
                      EXPECT_EQ(c.changeDirection, d.CheckState(IDC_DRIFT_CHANGE_DIRECTION));
                      for (const auto& [control, text] : c.texts)
                          EXPECT_EQ(text, d.Text(control)) << control;
                      // With a terrain outside the five, the page must leave all the radios empty
                      // rather than fall back on one, or the OK would overwrite the stored value.
                      if (c.seed) {
                          for (const int radio : TerrainRadios)
                              EXPECT_FALSE(d.IsChecked(radio)) << radio;
                      }
                      d.Ok();
                  }));
        // The set is empty even where display and storage differ, so an OK must not simply read
        // all controls back into the zone.
        EXPECT_EQ(Fields{}, ChangedFields(*before, zone));
    }
}

// An escalator allows neither a speed change nor a circular drift, so choosing it must replace
// both choices made before. It also needs a standing side, without which OK is refused.
TEST_P(DriftZonePageRoadTest, ChoosingEscalatorForcesNoSpeedChangeAndLinearAndAsksForAStandingSide)
{
    Drift_Zone& zone = Zone(SampleProject::SlowWalkway);
    // Minus one stands for no side chosen, so no side radio can satisfy the OK.
    zone.m_standingSide = -1;
    const std::unique_ptr<CGenericObject> before = Copy(zone);
    ui.ExpectMessageBox(
          "Please specify a standing side under the \"Escalator Walk/Stand Preference\" for this escalator.")
        .Flags(MB_ICONEXCLAMATION);
    EXPECT_EQ(IDCANCEL, EditOn(GetParam(), zone, [](DialogView& d) {
                  // This zone changes speed only, so its direction radios are disabled until the
                  // direction change is on; the click on Circular would have no effect without it.
                  d.Click(IDC_DRIFT_CHANGE_DIRECTION);
                  d.Click(IDC_DRIFT_CIRCULAR);
                  d.Click(IDC_DRIFT_ESCALATOR);
                  EXPECT_TRUE(d.IsChecked(IDC_DRIFT_NO_SPEED_CHANGE));
                  EXPECT_FALSE(d.IsChecked(IDC_DRIFT_MODIFY_SPEED));
                  // Circular was chosen just before, so Linear here is the work of the escalator
                  // rule and not a leftover of how the zone opened.
                  EXPECT_TRUE(d.IsChecked(IDC_DRIFT_LINEAR));
                  EXPECT_FALSE(d.IsChecked(IDC_DRIFT_CIRCULAR));
                  // The edits that belong to the replaced choices are disabled together with their
                  // radios.
                  for (const int control : {IDC_DRIFT_MODIFY_SPEED, IDC_DRIFT_SPEED_PERCENTAGE, IDC_DRIFT_RANDOM,
                                            IDC_DRIFT_CIRCULAR, IDC_DRIFT_CENTRE_X})
                      EXPECT_FALSE(d.IsEnabled(control)) << control;
                  for (const int control : {IDC_DRIFT_ESCALATOR_SPEED, IDC_DRIFT_ESCALATOR_SLOPE, IDC_DRIFT_UP,
                                            IDC_DRIFT_STAND_LEFT, IDC_DRIFT_LINEAR})
                      EXPECT_TRUE(d.IsEnabled(control)) << control;
                  d.Ok();
                  // The refused OK leaves the page open, and the script then has to cancel for the
                  // Edit call to return.
                  EXPECT_TRUE(d.IsOpen());
                  d.Cancel();
              }));
    // Covers the refused OK as well as the cancel: the refusal came before anything was written to
    // the zone.
    EXPECT_EQ(Fields{}, ChangedFields(*before, zone));
}

INSTANTIATE_TEST_SUITE_P(Roads, DriftZonePageRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             // Puts the road's name in the test's name, so a failure tells which
                             // way of opening the sheet it came from.
                             return KivoraTest::RoadName(info.param);
                         });

struct EnableCase
{
    const char* name;
    // This and the two kinds below are control ids to click, not the numbers stored in a zone.
    int terrain;
    int speedKind;
    // False turns the direction change off after the other clicks.
    bool changeDirection;
    int directionKind;
    // The two lists need not name all controls; one that is in neither is not checked for that
    // row.
    std::vector<int> enabled;
    std::vector<int> disabled;
};

// Each choice opens its own edits: Modify speed the percentage, Start/stop its own percentage,
// Linear the angle, Random the deviation and probability, Circular the rotation and centre. Up and
// Down go with stairs and escalator, the standing side with escalator and its boarding area, and
// speed and slope with the escalator alone. Without a direction change all the direction controls
// are disabled, whatever kind is chosen.
const EnableCase kEnable[] = {
    {"flat, speed modified, linear",
     IDC_DRIFT_FLAT_GROUND,
     IDC_DRIFT_MODIFY_SPEED,
     true,
     IDC_DRIFT_LINEAR,
     {IDC_DRIFT_SPEED_PERCENTAGE, IDC_DRIFT_SPEED_INCREASES, IDC_DRIFT_ANGLE, IDC_DRIFT_RANDOM, IDC_DRIFT_CIRCULAR},
     {IDC_DRIFT_START_STOP_PERCENTAGE, IDC_DRIFT_DEVIATION, IDC_DRIFT_PROBABILITY, IDC_DRIFT_CLOCKWISE,
      IDC_DRIFT_CENTRE_X, IDC_DRIFT_UP, IDC_DRIFT_ESCALATOR_SPEED, IDC_DRIFT_ESCALATOR_SLOPE, IDC_DRIFT_STAND_LEFT,
      IDC_DRIFT_STANDING_GROUP}},
    {"stairs, start/stop, random deviation",
     IDC_DRIFT_STAIRS,
     IDC_DRIFT_START_STOP,
     true,
     IDC_DRIFT_RANDOM,
     {IDC_DRIFT_START_STOP_PERCENTAGE, IDC_DRIFT_DEVIATION, IDC_DRIFT_PROBABILITY, IDC_DRIFT_UP, IDC_DRIFT_DOWN},
     {IDC_DRIFT_SPEED_PERCENTAGE, IDC_DRIFT_SPEED_INCREASES, IDC_DRIFT_ANGLE, IDC_DRIFT_CENTRE_Y,
      IDC_DRIFT_ESCALATOR_SPEED, IDC_DRIFT_STAND_LEFT}},
    {"escalator boarding, no speed change, circular",
     IDC_DRIFT_ESCALATOR_BOARDING,
     IDC_DRIFT_NO_SPEED_CHANGE,
     true,
     IDC_DRIFT_CIRCULAR,
     {IDC_DRIFT_CLOCKWISE, IDC_DRIFT_COUNTER_CLOCKWISE, IDC_DRIFT_CENTRE_X, IDC_DRIFT_CENTRE_Y, IDC_DRIFT_STAND_LEFT,
      IDC_DRIFT_STANDING_GROUP, IDC_DRIFT_NO_SPEED_CHANGE},
     {IDC_DRIFT_SPEED_PERCENTAGE, IDC_DRIFT_START_STOP_PERCENTAGE, IDC_DRIFT_ANGLE, IDC_DRIFT_DEVIATION, IDC_DRIFT_UP,
      IDC_DRIFT_ESCALATOR_SLOPE}},
    {"stairs boarding, speed modified, no direction change",
     IDC_DRIFT_STAIRS_BOARDING,
     IDC_DRIFT_MODIFY_SPEED,
     false,
     IDC_DRIFT_CIRCULAR,
     {IDC_DRIFT_SPEED_PERCENTAGE, IDC_DRIFT_SPEED_DECREASES},
     {IDC_DRIFT_LINEAR, IDC_DRIFT_RANDOM, IDC_DRIFT_CIRCULAR, IDC_DRIFT_ANGLE, IDC_DRIFT_CENTRE_X, IDC_DRIFT_UP,
      IDC_DRIFT_STAND_LEFT}},
    {"escalator, linear",
     IDC_DRIFT_ESCALATOR,
     IDC_DRIFT_NO_SPEED_CHANGE,
     true,
     IDC_DRIFT_LINEAR,
     {IDC_DRIFT_LINEAR, IDC_DRIFT_ANGLE, IDC_DRIFT_UP, IDC_DRIFT_DOWN, IDC_DRIFT_ESCALATOR_SPEED,
      IDC_DRIFT_ESCALATOR_SLOPE, IDC_DRIFT_SPEED_LABEL, IDC_DRIFT_STAND_LEFT, IDC_DRIFT_WALK_BOTH},
     {IDC_DRIFT_NO_SPEED_CHANGE, IDC_DRIFT_MODIFY_SPEED, IDC_DRIFT_START_STOP, IDC_DRIFT_SPEED_PERCENTAGE,
      IDC_DRIFT_RANDOM, IDC_DRIFT_CIRCULAR, IDC_DRIFT_DEVIATION, IDC_DRIFT_CENTRE_X}},
    {"escalator without direction change",
     IDC_DRIFT_ESCALATOR,
     IDC_DRIFT_NO_SPEED_CHANGE,
     false,
     IDC_DRIFT_LINEAR,
     {IDC_DRIFT_ESCALATOR_SPEED, IDC_DRIFT_STAND_BOTH},
     {IDC_DRIFT_LINEAR, IDC_DRIFT_ANGLE, IDC_DRIFT_ANGLE_LABEL}},
};

TEST_F(DriftZonePageTest, TheEnableRuleFollowsTerrainSpeedChangeAndDirection)
{
    for (const EnableCase& c : kEnable) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IDCANCEL, Edit(Zone(SampleProject::ConcourseDrift), [&c](DialogView& d) {
                      // Direction and speed first: choosing the escalator forces both.
                      d.Click(c.directionKind);
                      d.Click(c.speedKind);
                      d.Click(c.terrain);
                      // The zone opens with the direction change on, so one click turns it off. It
                      // comes last because the direction radio clicked earlier has to be enabled
                      // at that moment.
                      if (!c.changeDirection) d.Click(IDC_DRIFT_CHANGE_DIRECTION);
                      for (const int control : c.enabled)
                          EXPECT_TRUE(d.IsEnabled(control)) << control;
                      for (const int control : c.disabled)
                          EXPECT_FALSE(d.IsEnabled(control)) << control;
                      // Cancelled so that each row starts from the same stored zone.
                      d.Cancel();
                  }));
    }
}

// An edit that becomes inactive while empty gets a default, so the OK has a number to read from
// it. Edits still active are left empty for the user, and inactive ones with a text keep it.
TEST_F(DriftZonePageTest, EmptyInactiveEditsAreFilledAndOthersKeepTheirText)
{
    EXPECT_EQ(IDOK, Edit(Zone(SampleProject::EscalatorLanding), [](DialogView& d) {
                  d.SetText(IDC_DRIFT_ESCALATOR_SPEED, "");
                  d.SetText(IDC_DRIFT_ESCALATOR_SLOPE, "");
                  d.SetText(IDC_DRIFT_ANGLE, "");
                  // Stairs switch off the escalator's speed and slope, which fills them, while the
                  // drift angle stays in use.
                  d.Click(IDC_DRIFT_STAIRS);
                  EXPECT_EQ("0.59", d.Text(IDC_DRIFT_ESCALATOR_SPEED));
                  EXPECT_EQ("30.00", d.Text(IDC_DRIFT_ESCALATOR_SLOPE));
                  EXPECT_EQ("", d.Text(IDC_DRIFT_ANGLE)) << "active";
                  d.SetText(IDC_DRIFT_ANGLE, "15");
                  // Random makes the drift angle inactive, but it now holds 15 and so is not
                  // filled.
                  d.Click(IDC_DRIFT_RANDOM);
                  EXPECT_EQ("15", d.Text(IDC_DRIFT_ANGLE)) << "inactive but not empty";
                  d.Ok();
              }));
    const Drift_Zone& zone = Zone(SampleProject::EscalatorLanding);
    // The defaults are stored even though their edits are inactive: 0.59 and 30 replace what the
    // zone held before.
    EXPECT_EQ(0.59f, zone.m_escalatorSpeed);
    EXPECT_EQ(30.0f, zone.m_escalatorSlope);
    EXPECT_EQ(1, zone.m_terrain);
    EXPECT_EQ(1, zone.m_directionChangeKind);
    // The zone is now random, so its angle comes from the deviation edit, which showed 0, and not
    // from the 15 typed as the drift angle.
    EXPECT_EQ(0.0f, zone.m_angle) << "the maximum deviation shown";
}

// An empty edit in a group means that the zones differ. A default put there would look like a
// value from the user and, on OK, go to both zones.
TEST_F(DriftZonePageTest, GroupEditFillsNothing)
{
    Drift_Zone& east = Zone(SampleProject::PlazaSwirlEast);
    Drift_Zone& west = Zone(SampleProject::PlazaSwirlWest);
    EXPECT_EQ(IDCANCEL, Edit({&east, &west}, [](DialogView& d) {
                  EXPECT_EQ("Multiple Drift Zones", d.Text(IDC_DRIFT_NAME));
                  EXPECT_FALSE(d.IsEnabled(IDC_DRIFT_NAME));
                  // The centres are 12.5 and -12.5, so there is no common text to show.
                  EXPECT_EQ("", d.Text(IDC_DRIFT_CENTRE_X));
                  // Linear makes the centre edits inactive, which in a single edit would be the
                  // moment an empty one is filled.
                  d.Click(IDC_DRIFT_LINEAR);
                  EXPECT_EQ("", d.Text(IDC_DRIFT_CENTRE_X));
                  d.Cancel();
              }));
}

// Edits of numbers that cannot be negative take no minus sign: nothing below 0 can be typed there (null).
struct RangeCase
{
    const char* name;
    // Clicks that make the edit active before a number is typed; an inactive edit is not held to
    // its range.
    std::vector<int> clicks;
    int edit;
    const char* below;
    // The bounds themselves are accepted; below and above are values just outside them that must
    // be refused.
    const char* lowest;
    const char* highest;
    const char* above;
    const char* message;
};

const RangeCase kRanges[] = {
    {"speed change",
     {IDC_DRIFT_MODIFY_SPEED},
     IDC_DRIFT_SPEED_PERCENTAGE,
     nullptr,
     "0",
     "100",
     "100.01",
     "Please enter a number between 0 and 100."},
    {"start/stop",
     {IDC_DRIFT_START_STOP},
     IDC_DRIFT_START_STOP_PERCENTAGE,
     nullptr,
     "0",
     "100",
     "101",
     "Please enter a number between 0 and 100."},
    {"drift angle", {}, IDC_DRIFT_ANGLE, nullptr, "0", "360", "360.5", "Please enter a number between 0 and 360."},
    {"maximum deviation",
     {IDC_DRIFT_RANDOM},
     IDC_DRIFT_DEVIATION,
     nullptr,
     "0",
     "360",
     "361",
     "Please enter a number between 0 and 360."},
    {"change probability, truncated",
     {IDC_DRIFT_RANDOM},
     IDC_DRIFT_PROBABILITY,
     nullptr,
     "0.5",
     "100.9",
     "101",
     "Please enter an integer between 0 and 100."},
    {"centre x",
     {IDC_DRIFT_CIRCULAR},
     IDC_DRIFT_CENTRE_X,
     "-50001",
     "-50000",
     "50000",
     "50000.5",
     "Please enter a number between -50000 and 50000."},
    {"centre y",
     {IDC_DRIFT_CIRCULAR},
     IDC_DRIFT_CENTRE_Y,
     "-50000.5",
     "-50000",
     "50000",
     "50001",
     "Please enter a number between -50000 and 50000."},
    {"slope",
     {IDC_DRIFT_ESCALATOR, IDC_DRIFT_STAND_LEFT},
     IDC_DRIFT_ESCALATOR_SLOPE,
     nullptr,
     "0",
     "45",
     "45.5",
     "Please enter a number between 0 and 45."},
    {"tangential speed",
     {IDC_DRIFT_ESCALATOR, IDC_DRIFT_STAND_LEFT},
     IDC_DRIFT_ESCALATOR_SPEED,
     "0.09",
     "0.1",
     "5",
     "5.01",
     "Please enter a number between 0.1 and 5."},
};

TEST_F(DriftZonePageTest, EveryRangeRefusesBothSidesWithTheFocusOnTheEditAndTakesItsBounds)
{
    for (const RangeCase& c : kRanges) {
        SCOPED_TRACE(c.name);
        for (const char* refused : {c.below, c.above}) {
            // Null marks a side that cannot be typed, so there is nothing to refuse there.
            if (refused == nullptr) continue;
            SCOPED_TRACE(refused);
            // Expected once for each refused text, and before the dialog opens, since the box
            // appears within Edit.
            ui.ExpectMessageBox(c.message);
            EXPECT_EQ(IDCANCEL, Edit(Zone(SampleProject::ConcourseDrift), [&c, refused](DialogView& d) {
                          for (const int control : c.clicks)
                              d.Click(control);
                          d.SetText(c.edit, refused);
                          d.Ok();
                          EXPECT_TRUE(d.IsOpen());
                          // The focus must return to the faulty edit, so the user lands where the
                          // correction is due.
                          EXPECT_TRUE(d.HasFocus(c.edit));
                          // Cancelling keeps the refused text out of the zone that the following
                          // rows go on using.
                          d.Cancel();
                      }));
        }
        // The lower bound goes first and the upper second, so the upper one is what remains in the
        // zone after the row.
        for (const char* accepted : {c.lowest, c.highest}) {
            SCOPED_TRACE(accepted);
            EXPECT_EQ(IDOK, Edit(Zone(SampleProject::ConcourseDrift), [&c, accepted](DialogView& d) {
                          for (const int control : c.clicks)
                              d.Click(control);
                          d.SetText(c.edit, accepted);
                          d.Ok();
                      }));
        }
    }
    // The probability row ended with 100.9, and no later row edits the probability, so the value
    // is still there to be checked.
    EXPECT_EQ(100, Zone(SampleProject::ConcourseDrift).m_changeProbability) << "100.9 truncated";
}

// One zone, every field changed: exactly those fields are written.
TEST_F(DriftZonePageTest, ARoundTripThatChangesEveryFieldWritesExactlyThoseFields)
{
    Drift_Zone& zone = Zone(SampleProject::PlazaSwirlEast);
    // Copied before the dialog opens; without it there would be nothing to show which values the
    // OK changed.
    const std::unique_ptr<CGenericObject> before = Copy(zone);
    EXPECT_EQ(IDOK, Edit(zone, [](DialogView& d) {
                  d.SetText(IDC_DRIFT_NAME, "Plaza Swirl");
                  // The zone starts circular, so rotation and centre can be set only now: the
                  // escalator chosen next forces Linear and disables them.
                  d.Click(IDC_DRIFT_CLOCKWISE);
                  d.SetText(IDC_DRIFT_CENTRE_X, "-3.25");
                  d.SetText(IDC_DRIFT_CENTRE_Y, "4.5");
                  // A passing choice, made because speed and slope can be typed only for an
                  // escalator. They stay stored when the terrain then becomes stairs.
                  d.Click(IDC_DRIFT_ESCALATOR);
                  d.SetText(IDC_DRIFT_ESCALATOR_SPEED, "0.8");
                  d.SetText(IDC_DRIFT_ESCALATOR_SLOPE, "35");
                  d.Click(IDC_DRIFT_DOWN);
                  d.Click(IDC_DRIFT_STAND_LEFT);
                  // Leaves the escalator before the speed controls are used, as they are disabled
                  // while it is chosen.
                  d.Click(IDC_DRIFT_STAIRS);
                  // Chosen for a moment to make the percentage and the speed direction active;
                  // Start/stop then becomes the kind stored.
                  d.Click(IDC_DRIFT_MODIFY_SPEED);
                  d.SetText(IDC_DRIFT_SPEED_PERCENTAGE, "35");
                  d.Click(IDC_DRIFT_SPEED_DECREASES);
                  d.Click(IDC_DRIFT_START_STOP);
                  d.SetText(IDC_DRIFT_START_STOP_PERCENTAGE, "12.5");
                  // Random replaces the Linear that the escalator forced, and opens the deviation
                  // and probability edits.
                  d.Click(IDC_DRIFT_RANDOM);
                  d.SetText(IDC_DRIFT_DEVIATION, "22.5");
                  d.SetText(IDC_DRIFT_PROBABILITY, "61.7");
                  // Turned off last, because this disables the direction controls. The kind and
                  // angle set before are still written, along with the speed-only flag.
                  d.Click(IDC_DRIFT_CHANGE_DIRECTION);
                  d.Ok();
              }));
    // Compared as sets: a field that was not written and a field written without cause both fail,
    // and the order of the names does not matter.
    EXPECT_EQ((Fields{"Description", "Rotation", "CentreX", "CentreY", "EscalatorSpeed", "EscalatorSlope",
                      "StairsDirection", "StandingSide", "Terrain", "SpeedChangeKind", "SpeedChangePercentage",
                      "SpeedChangePercentage2", "SpeedDirection", "StartStopPercentage", "DirectionChangeKind", "Angle",
                      "ChangeProbability", "SpeedOnly"}),
              ChangedFields(*before, zone));
    EXPECT_EQ("Plaza Swirl", std::string(zone.GetDescription().GetString()));
    EXPECT_EQ(1, zone.m_rotation);
    EXPECT_EQ(-3.25f, zone.m_centreX);
    EXPECT_EQ(4.5f, zone.m_centreY);
    EXPECT_EQ(0.8f, zone.m_escalatorSpeed);
    EXPECT_EQ(35.0f, zone.m_escalatorSlope);
    EXPECT_EQ(1, zone.m_stairsDirection);
    EXPECT_EQ(0, zone.m_standingSide);
    // The terrain clicked last, stairs, and not the escalator passed through on the way.
    EXPECT_EQ(1, zone.m_terrain);
    EXPECT_EQ(2, zone.m_speedChangeKind);
    EXPECT_EQ(35.0f, zone.m_speedChangePercentage);
    // One edit feeds two fields, so both must hold 35.
    EXPECT_EQ(35.0f, zone.m_speedChangePercentage2);
    EXPECT_EQ(1, zone.m_speedDirection);
    EXPECT_EQ(12.5f, zone.m_startStopPercentage);
    EXPECT_EQ(1, zone.m_directionChangeKind);
    EXPECT_EQ(22.5f, zone.m_angle) << "the maximum deviation";
    EXPECT_EQ(61, zone.m_changeProbability) << "truncated";
    EXPECT_EQ(1, zone.m_speedOnly);
}

// Changes a kind, a number and the terrain, so that a page writing any of them at the click rather
// than on OK would be caught.
TEST_F(DriftZonePageTest, CancelWritesNothing)
{
    Drift_Zone& zone = Zone(SampleProject::PlatformSway);
    const std::unique_ptr<CGenericObject> before = Copy(zone);
    EXPECT_EQ(IDCANCEL, Edit(zone, [](DialogView& d) {
                  d.Click(IDC_DRIFT_CIRCULAR);
                  d.SetText(IDC_DRIFT_CENTRE_X, "7");
                  d.Click(IDC_DRIFT_STAIRS);
                  d.Cancel();
              }));
    EXPECT_EQ(Fields{}, ChangedFields(*before, zone));
}

// Turning the direction change on makes the Linear shown for a speed-only zone its kind; the angle then is the
// drift angle shown.
TEST_F(DriftZonePageTest, TurningTheDirectionChangeOnStoresTheKindShown)
{
    Drift_Zone& zone = Zone(SampleProject::SlowWalkway);
    // More decimals than the page shows, so it can be told whether the stored value or the shown
    // text was written.
    zone.m_angle = 12.3456f;
    EXPECT_EQ(IDOK, Edit(zone, [](DialogView& d) {
                  d.Click(IDC_DRIFT_CHANGE_DIRECTION);
                  EXPECT_TRUE(d.IsChecked(IDC_DRIFT_LINEAR));
                  d.Ok();
              }));
    EXPECT_EQ(0, zone.m_speedOnly);
    // The zone was stored as circular. Once its direction change counts, the Linear on display is
    // what the user has accepted.
    EXPECT_EQ(0, zone.m_directionChangeKind);
    // The edit showed 12.346, and that text is now stored. An OK without edits would have kept
    // 12.3456.
    EXPECT_FLOAT_EQ(12.346f, zone.m_angle);
}

TEST_F(DriftZonePageTest, ChoosingStairsBoardingAreaStoresTerrainThree)
{
    Drift_Zone& zone = Zone(SampleProject::ConcourseDrift);
    EXPECT_EQ(IDOK, Edit(zone, [](DialogView& d) {
                  // One click is enough, since a boarding area for stairs asks for no standing
                  // side.
                  d.Click(IDC_DRIFT_STAIRS_BOARDING);
                  d.Ok();
              }));
    EXPECT_EQ(3, zone.m_terrain);
}

// Two zones seeded alike but for the field of the row, or alike in every field; what the user does; what each holds.
void SeedAlike(Drift_Zone& a, Drift_Zone& b)
{
    // Sets each of these fields in both zones, so whatever the sample zones held cannot make them
    // differ. The names are left alone and remain the one difference.
    for (Drift_Zone* zone : {&a, &b}) {
        // Circular, so rotation and centre are active; rows about the angle or the probability
        // must choose another kind first.
        zone->m_directionChangeKind = 2;
        zone->m_rotation = 1;
        zone->m_speedDirection = 0;
        // The two percentages are seeded together because the page writes both from one edit.
        zone->m_speedChangePercentage = zone->m_speedChangePercentage2 = 10.0f;
        zone->m_angle = 20.0f;
        zone->m_changeProbability = 30;
        // The escalator boarding area, where a standing side can be chosen but Up, Down and the
        // escalator's own numbers are disabled.
        zone->m_terrain = 4;
        zone->m_stairsDirection = 0;
        zone->m_centreX = 1.0f;
        zone->m_centreY = 2.0f;
        zone->m_escalatorSpeed = 0.5f;
        zone->m_escalatorSlope = 25.0f;
        // A real side, so rows that switch to the escalator are not stopped by the message about a
        // missing one.
        zone->m_standingSide = 1;
        zone->m_speedOnly = 0;
        zone->m_speedChangeKind = 1;
        zone->m_startStopPercentage = 5.0f;
    }
}

// Builds a check that the field holds a in the first zone and b in the second. T is deduced from
// the field and from both values, so they must agree exactly; that is why rows write
// std::int16_t{1} and not 1 for a short field.
template <class T> std::function<void(const Drift_Zone&, const Drift_Zone&)> Holds(T Drift_Zone::*field, T a, T b)
{
    // Captured by copy, as the function is called long after these parameters are gone.
    return [=](const Drift_Zone& first, const Drift_Zone& second) {
        EXPECT_EQ(a, first.*field);
        EXPECT_EQ(b, second.*field);
    };
}

// Builds a seed in which only the given field differs, so what a row observes can be put down to
// that field.
template <class T> std::function<void(Drift_Zone&, Drift_Zone&)> Differ(T Drift_Zone::*field, T a, T b)
{
    return [=](Drift_Zone& first, Drift_Zone& second) {
        // Must run before the two assignments, since it would overwrite them.
        SeedAlike(first, second);
        first.*field = a;
        second.*field = b;
    };
}

// The seed for zones without any difference, in the form the table expects.
std::function<void(Drift_Zone&, Drift_Zone&)> Alike()
{
    return &SeedAlike;
}

std::function<void(DialogView&)> Typing(int edit, const char* text)
{
    // Copies the pointer, not the characters, so the text must outlive the table; the rows pass
    // string literals.
    return [=](DialogView& d) { d.SetText(edit, text); };
}

std::function<void(DialogView&)> Clicking(int control)
{
    return [=](DialogView& d) { d.Click(control); };
}

// For rows where the user leaves everything as shown, so that each zone has to keep its own
// values.
void Nothing(DialogView&) {}

// Typed values need their controls active: the seeded zones are circular drifts on an escalator boarding area with
// the speed modified.
const GroupEditCase<Drift_Zone> kGroupCases[] = {
    {"speed kinds differ, untouched", Differ(&Drift_Zone::m_speedChangeKind, std::int16_t{1}, std::int16_t{2}),
     [](DialogView& d) {
         // Different kinds leave the whole group of radios empty. Showing either zone's kind would
         // pass it on to the other on OK.
         EXPECT_FALSE(d.IsChecked(IDC_DRIFT_NO_SPEED_CHANGE));
         EXPECT_FALSE(d.IsChecked(IDC_DRIFT_MODIFY_SPEED));
         EXPECT_FALSE(d.IsChecked(IDC_DRIFT_START_STOP));
     },
     Holds(&Drift_Zone::m_speedChangeKind, std::int16_t{1}, std::int16_t{2})},
    {"speed kinds differ, one chosen", Differ(&Drift_Zone::m_speedChangeKind, std::int16_t{1}, std::int16_t{2}),
     Clicking(IDC_DRIFT_START_STOP), Holds(&Drift_Zone::m_speedChangeKind, std::int16_t{2}, std::int16_t{2})},
    {"speed percentages differ, untouched", Differ(&Drift_Zone::m_speedChangePercentage, 10.0f, 15.0f), Nothing,
     Holds(&Drift_Zone::m_speedChangePercentage, 10.0f, 15.0f)},
    {"speed percentage typed", Differ(&Drift_Zone::m_speedChangePercentage, 10.0f, 15.0f),
     Typing(IDC_DRIFT_SPEED_PERCENTAGE, "40"), Holds(&Drift_Zone::m_speedChangePercentage2, 40.0f, 40.0f)},
    {"speed directions differ, untouched", Differ(&Drift_Zone::m_speedDirection, std::int8_t{0}, std::int8_t{1}),
     Nothing, Holds(&Drift_Zone::m_speedDirection, std::int8_t{0}, std::int8_t{1})},
    {"speed direction chosen", Differ(&Drift_Zone::m_speedDirection, std::int8_t{0}, std::int8_t{1}),
     Clicking(IDC_DRIFT_SPEED_DECREASES), Holds(&Drift_Zone::m_speedDirection, std::int8_t{1}, std::int8_t{1})},
    {"start/stop differ, untouched", Differ(&Drift_Zone::m_startStopPercentage, 5.0f, 6.0f), Nothing,
     Holds(&Drift_Zone::m_startStopPercentage, 5.0f, 6.0f)},
    {"start/stop typed", Differ(&Drift_Zone::m_startStopPercentage, 5.0f, 6.0f),
     [](DialogView& d) {
         // The seed has Modify speed chosen, so this edit is inactive until its own radio is
         // clicked. The click also gives both zones the Start/stop kind, which the row does not
         // check.
         d.Click(IDC_DRIFT_START_STOP);
         d.SetText(IDC_DRIFT_START_STOP_PERCENTAGE, "7");
     },
     Holds(&Drift_Zone::m_startStopPercentage, 7.0f, 7.0f)},
    {"speed only differs, untouched", Differ(&Drift_Zone::m_speedOnly, 0, 1),
     [](DialogView& d) { EXPECT_EQ(BST_INDETERMINATE, d.CheckState(IDC_DRIFT_CHANGE_DIRECTION)); },
     Holds(&Drift_Zone::m_speedOnly, 0, 1)},
    {"speed only clicked", Differ(&Drift_Zone::m_speedOnly, 0, 1), Clicking(IDC_DRIFT_CHANGE_DIRECTION),
     Holds(&Drift_Zone::m_speedOnly, 0, 0)},
    {"kinds differ, untouched", Differ(&Drift_Zone::m_directionChangeKind, std::int8_t{0}, std::int8_t{2}),
     [](DialogView& d) { EXPECT_FALSE(d.IsChecked(IDC_DRIFT_LINEAR) || d.IsChecked(IDC_DRIFT_CIRCULAR)); },
     Holds(&Drift_Zone::m_directionChangeKind, std::int8_t{0}, std::int8_t{2})},
    {"kind chosen", Differ(&Drift_Zone::m_directionChangeKind, std::int8_t{0}, std::int8_t{2}),
     Clicking(IDC_DRIFT_LINEAR), Holds(&Drift_Zone::m_directionChangeKind, std::int8_t{0}, std::int8_t{0})},
    {"angles differ, untouched", Differ(&Drift_Zone::m_angle, 20.0f, 25.0f), Nothing,
     Holds(&Drift_Zone::m_angle, 20.0f, 25.0f)},
    {"drift angle typed", Differ(&Drift_Zone::m_angle, 20.0f, 25.0f),
     [](DialogView& d) {
         // The drift angle belongs to Linear, and the seeded zones are circular.
         d.Click(IDC_DRIFT_LINEAR);
         d.SetText(IDC_DRIFT_ANGLE, "90");
     },
     Holds(&Drift_Zone::m_angle, 90.0f, 90.0f)},
    {"probabilities differ, untouched", Differ(&Drift_Zone::m_changeProbability, std::int16_t{30}, std::int16_t{31}),
     Nothing, Holds(&Drift_Zone::m_changeProbability, std::int16_t{30}, std::int16_t{31})},
    {"probability typed", Differ(&Drift_Zone::m_changeProbability, std::int16_t{30}, std::int16_t{31}),
     [](DialogView& d) {
         // Probability can be typed only for a random deviation. The 55.5 given is cut to 55, not
         // rounded to 56.
         d.Click(IDC_DRIFT_RANDOM);
         d.SetText(IDC_DRIFT_PROBABILITY, "55.5");
     },
     Holds(&Drift_Zone::m_changeProbability, std::int16_t{55}, std::int16_t{55})},
    {"rotations differ, untouched", Differ(&Drift_Zone::m_rotation, std::int8_t{1}, std::int8_t{2}),
     [](DialogView& d) { EXPECT_FALSE(d.IsChecked(IDC_DRIFT_CLOCKWISE) || d.IsChecked(IDC_DRIFT_COUNTER_CLOCKWISE)); },
     Holds(&Drift_Zone::m_rotation, std::int8_t{1}, std::int8_t{2})},
    {"rotation chosen", Differ(&Drift_Zone::m_rotation, std::int8_t{1}, std::int8_t{2}),
     Clicking(IDC_DRIFT_COUNTER_CLOCKWISE), Holds(&Drift_Zone::m_rotation, std::int8_t{2}, std::int8_t{2})},
    {"centre x differs, only y typed", Differ(&Drift_Zone::m_centreX, 1.0f, 3.0f), Typing(IDC_DRIFT_CENTRE_Y, "9"),
     [](const Drift_Zone& a, const Drift_Zone& b) {
         // The two coordinates are decided one by one: y goes to both zones, while x, left empty,
         // stays 1 and 3.
         Holds(&Drift_Zone::m_centreX, 1.0f, 3.0f)(a, b);
         Holds(&Drift_Zone::m_centreY, 9.0f, 9.0f)(a, b);
     }},
    {"centre x typed", Differ(&Drift_Zone::m_centreX, 1.0f, 3.0f), Typing(IDC_DRIFT_CENTRE_X, "-4"),
     [](const Drift_Zone& a, const Drift_Zone& b) {
         // The other way round: x is written to both, and y keeps the seeded 2 that the zones
         // already shared.
         Holds(&Drift_Zone::m_centreX, -4.0f, -4.0f)(a, b);
         Holds(&Drift_Zone::m_centreY, 2.0f, 2.0f)(a, b);
     }},
    {"terrains differ, untouched", Differ(&Drift_Zone::m_terrain, 2, 3),
     [](DialogView& d) {
         // Both stored terrains have a radio, yet none may be checked as long as the zones
         // disagree.
         for (const int radio : TerrainRadios)
             EXPECT_FALSE(d.IsChecked(radio)) << radio;
     },
     Holds(&Drift_Zone::m_terrain, 2, 3)},
    {"terrain chosen", Differ(&Drift_Zone::m_terrain, 2, 3), Clicking(IDC_DRIFT_STAIRS),
     Holds(&Drift_Zone::m_terrain, 1, 1)},
    {"stairs directions differ, untouched", Differ(&Drift_Zone::m_stairsDirection, 0, 1), Nothing,
     Holds(&Drift_Zone::m_stairsDirection, 0, 1)},
    {"stairs direction chosen", Differ(&Drift_Zone::m_stairsDirection, 0, 1),
     [](DialogView& d) {
         // Up is disabled on the seeded boarding area, so the terrain has to become stairs first.
         d.Click(IDC_DRIFT_STAIRS);
         d.Click(IDC_DRIFT_UP);
     },
     Holds(&Drift_Zone::m_stairsDirection, 0, 0)},
    {"escalator speeds differ, only the slope typed", Differ(&Drift_Zone::m_escalatorSpeed, 0.5f, 0.7f),
     [](DialogView& d) {
         // Makes the slope active. The differing speeds leave that edit active but empty, which in
         // a group is not an error.
         d.Click(IDC_DRIFT_ESCALATOR);
         d.SetText(IDC_DRIFT_ESCALATOR_SLOPE, "40");
     },
     [](const Drift_Zone& a, const Drift_Zone& b) {
         // Typing the slope must not carry the speed along: 0.5 and 0.7 stay, while 40 goes to
         // both.
         Holds(&Drift_Zone::m_escalatorSpeed, 0.5f, 0.7f)(a, b);
         Holds(&Drift_Zone::m_escalatorSlope, 40.0f, 40.0f)(a, b);
     }},
    {"escalator speed typed", Differ(&Drift_Zone::m_escalatorSpeed, 0.5f, 0.7f),
     [](DialogView& d) {
         // Without this the speed edit would be inactive, and the text in it would not count as
         // given by the user.
         d.Click(IDC_DRIFT_ESCALATOR);
         d.SetText(IDC_DRIFT_ESCALATOR_SPEED, "1.5");
     },
     Holds(&Drift_Zone::m_escalatorSpeed, 1.5f, 1.5f)},
    {"standing sides differ, untouched, no message", Differ(&Drift_Zone::m_standingSide, 1, 3), Nothing,
     Holds(&Drift_Zone::m_standingSide, 1, 3)},
    {"standing side chosen", Differ(&Drift_Zone::m_standingSide, 1, 3), Clicking(IDC_DRIFT_STAND_BOTH),
     Holds(&Drift_Zone::m_standingSide, 2, 2)},
    {"alike, untouched", Alike(), Nothing,
     [](const Drift_Zone& a, const Drift_Zone& b) {
         // Compares the zones with each other, not with an earlier copy: after the OK they must
         // still agree in all but the name.
         EXPECT_EQ(Fields{"Description"}, ChangedFields(a, b)) << "only the names differ";
         // Guards against the shared caption "Multiple Drift Zones" being written as a name.
         EXPECT_EQ(std::string(SampleProject::PlazaSwirlEast), a.GetDescription().GetString());
     }},
};

// The rule behind the rows is that an edit left empty, radios without a choice and a box in its
// third state all mean "keep each zone's own". Anything typed or clicked is written to both zones,
// even where one of them already held that value.
TEST_F(DriftZonePageTest, GroupEditWritesAFieldOnlyWhereTheUserGaveItAValue)
{
    // East is passed first and so is a in each row, which the name check in the last row depends
    // on.
    RunGroupCases<Drift_Zone>(kGroupCases, Zone(SampleProject::PlazaSwirlEast), Zone(SampleProject::PlazaSwirlWest));
}

} // namespace
