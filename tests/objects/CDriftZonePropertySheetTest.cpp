// The drift-zone editor: its five tabs, the condition tab's rule, the additional page's special behaviour and its
// checks, the visual brought into line on every save, and group edit leaving each zone's filter alone.

#include "objects/CDriftZonePropertySheet.h"

#include "platform/kivora/CAvailabilityManager.h"
#include "platform/kivora/CModelTargets.h"
#include "platform/kivora/Drift_Zone.h"
#include "platform/mfc/WinPropertySheet.h"
#include "platform/quendra/CQuendraApp.h"
#include "resources/tables/DriftZoneEditor.h"
#include "resources/tables/DriftZoneParametersPage.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::GroupEditCase;
using KivoraTest::PropertyPageCase;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using Sheet = CDriftZonePropertySheet;

// The order matters as well as the captions: the tests address tabs by zero-based position, so
// "Availability" is 3 and the condition tab is 4. The last caption is the one for a zone that uses
// no condition.
const std::vector<std::string> kTabs = {"Parameters", "Additional Parameters", "Entity Filter", "Availability",
                                        "Condition (disabled)"};

// The accessors return references to the factory's own zones, so a test seeds a zone before the
// edit and reads what the sheet wrote to it afterwards. Zone dereferences the result of Find
// unchecked, so a name must exist in the sample project.
class DriftZoneSheetTest : public KivoraTest::ObjectSheetHarness<CDriftZonePropertySheet>
{
protected:
    Drift_Zone& Zone(const char* name) { return *factory.Find<Drift_Zone>(name); }
    Drift_Zone& East() { return Zone(SampleProject::PlazaSwirlEast); }
    Drift_Zone& West() { return Zone(SampleProject::PlazaSwirlWest); }
    // Clone hands over a raw pointer, which the unique_ptr takes into ownership. The copy is a
    // snapshot to compare with IsEqualTo after an edit, so it has to be taken once the zone is
    // fully seeded.
    static std::unique_ptr<CGenericObject> Copy(const Drift_Zone& zone)
    {
        return std::unique_ptr<CGenericObject>(zone.Clone());
    }
};

TEST_F(DriftZoneSheetTest, TheThreeConstructorsGiveTheSameFiveTabs)
{
    ExpectSameTabsFromEachConstructor(East(), kTabs);
}

TEST_F(DriftZoneSheetTest, OnlyTheConditionAndAvailabilityPagesAreFoundByIndex)
{
    CDriftZonePropertySheet sheet;
    // -1 is the answer for a page that is not found by index, even where the sheet has such a tab,
    // as for the entity filter. The 4 and the 3 are positions in kTabs, so moving a tab there
    // changes them here too.
    const PropertyPageCase cases[] = {
        {Sheet::e_main, -1},         {Sheet::e_additional, -1}, {Sheet::e_conditions, 4},
        {Sheet::e_entityFilter, -1}, {Sheet::e_links, -1},      {Sheet::e_availability, 3},
    };
    ExpectPropertyPages(sheet, cases);
}

TEST_F(DriftZoneSheetTest, TheConditionTabFollowsTheUseOfConditions)
{
    struct ConditionCase
    {
        const char* name;
        // One flag for each zone edited: a single flag opens East alone, two flags open East and
        // West as a group.
        std::vector<bool> uses;
        const char* tab;
    };
    // One zone with a condition is enough to enable the tab for the whole group: {true, false}
    // gives "Condition", and the disabled caption needs every flag to be false.
    const ConditionCase cases[] = {
        {"one zone without", {false}, "Condition (disabled)"},
        {"one zone with", {true}, "Condition"},
        {"a group that differs", {true, false}, "Condition"},
        {"a group without", {false, false}, "Condition (disabled)"},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CGenericObject*> zones;
        for (std::size_t i = 0; i < c.uses.size(); ++i) {
            // The first flag goes to East and any later one to West, so a case can hold two flags
            // at most; a third would put West into the group twice. Flags survive from one case to
            // the next, but each case sets them anew for the zones it opens.
            Drift_Zone& zone = i == 0 ? East() : West();
            zone.GetAvailabilityManager()->m_usesCondition = c.uses[i];
            zones.push_back(&zone);
        }
        // The caption is copied out while the dialog is open, because there are no tabs left to
        // read once Edit returns. If the sheet had fewer than five tabs, at(4) would throw instead
        // of reading past the end.
        std::string tab;
        Edit(zones, [&tab](DialogView& d) {
            tab = KivoraTest::ShownTabs(d).at(4);
            d.Cancel();
        });
        EXPECT_EQ(c.tab, tab);
    }
}

class DriftZoneSheetRoadTest : public DriftZoneSheetTest, public testing::WithParamInterface<SheetRoad>
{
};

// Starts from a vehicle zone with late boarding and turns it into an entity step, once for each
// road. The page swaps its two groups of controls at the click, before OK: the vehicle buttons go
// grey and the priority buttons come alive.
TEST_P(DriftZoneSheetRoadTest, EntityStepClearsTheVehicleBehaviourAndBringsTheVisualInLine)
{
    Drift_Zone& zone = Zone(SampleProject::EscalatorLanding);
    zone.m_specialBehaviour = 2;
    zone.m_vehicleBehaviour = 2;
    // A copy rather than a reference, since the zone's own list grows while the sheet loads and
    // saves, and the old length is needed afterwards.
    const std::vector<bool> visualsBefore = zone.GetExchangeVisualCalls();
    EXPECT_EQ(IDOK, EditOn(GetParam(), zone, [](DialogView& d) {
                  d.SelectTab("Additional Parameters");
                  EXPECT_TRUE(d.IsChecked(IDC_DRIFT_VEHICLE_LATE_BOARDING));
                  EXPECT_TRUE(d.IsEnabled(IDC_DRIFT_VEHICLE_ALIGHTING));
                  EXPECT_FALSE(d.IsEnabled(IDC_DRIFT_PRIORITY_LOW));
                  d.Click(IDC_DRIFT_BEHAVIOUR_ENTITY_STEP);
                  EXPECT_FALSE(d.IsEnabled(IDC_DRIFT_VEHICLE_ALIGHTING));
                  EXPECT_TRUE(d.IsEnabled(IDC_DRIFT_PRIORITY_LOW));
                  d.Click(IDC_DRIFT_PRIORITY_HIGH);
                  d.Click(IDC_DRIFT_DIRECTION_LEFT);
                  d.Ok();
              }));
    EXPECT_EQ(1, zone.m_specialBehaviour);
    // The user never touched the late boarding button, so the stored 2 is set back to 0 by the
    // save itself, because the zone is no longer a vehicle.
    EXPECT_EQ(0, zone.m_vehicleBehaviour);
    EXPECT_EQ(2, zone.m_entityPriority);
    EXPECT_EQ(1, zone.m_directionPreference);
    // Loaded with false, saved with true; the data-clones editor works on a copy of the zone.
    if (GetParam() == SheetRoad::Clones) return;
    // Asserted, not just expected, because the next two lines index into the list. With 3 calls
    // before the edit there must be at least 5 now: entry 3 is the load and entry 4 the save.
    ASSERT_GE(zone.GetExchangeVisualCalls().size(), visualsBefore.size() + 2);
    EXPECT_FALSE(zone.GetExchangeVisualCalls()[visualsBefore.size()]);
    EXPECT_TRUE(zone.GetExchangeVisualCalls()[visualsBefore.size() + 1]);
}

INSTANTIATE_TEST_SUITE_P(Roads, DriftZoneSheetRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             return KivoraTest::RoadName(info.param);
                         });

TEST_F(DriftZoneSheetTest, AStoredVehicleWithoutBehaviourShowsNoneAndIsRefused)
{
    Drift_Zone& zone = Zone(SampleProject::EscalatorLanding);
    zone.m_specialBehaviour = 2;
    zone.m_vehicleBehaviour = 0;
    // Announced before the edit, as the box appears inside the first OK. That OK leaves the dialog
    // open, so the same session can choose a behaviour and succeed with the second one.
    ui.ExpectMessageBox("Please select vehicle behaviour type");
    EXPECT_EQ(IDOK, Edit(zone, [](DialogView& d) {
                  d.SelectTab("Additional Parameters");
                  // A stored 0 matches neither button, so the page shows no choice instead of
                  // falling back to the first one.
                  EXPECT_FALSE(d.IsChecked(IDC_DRIFT_VEHICLE_ALIGHTING));
                  EXPECT_FALSE(d.IsChecked(IDC_DRIFT_VEHICLE_LATE_BOARDING));
                  d.Ok();
                  d.Click(IDC_DRIFT_VEHICLE_ALIGHTING);
                  d.Ok();
              }));
    EXPECT_EQ(1, zone.m_vehicleBehaviour);
}

TEST_F(DriftZoneSheetTest, RangesOfTheAdditionalPage)
{
    struct RangeCase
    {
        int edit;
        const char* text;
        const char* message;
    };
    // The first two values lie just outside either end of the orientation range, the third just
    // above the top of the distance factor. The limits themselves are accepted, as the edit after
    // the loop shows.
    const RangeCase cases[] = {
        {IDC_DRIFT_QUEUE_ORIENTATION, "-360.5", "Please enter a number between -360 and 360."},
        {IDC_DRIFT_QUEUE_ORIENTATION, "361", "Please enter a number between -360 and 360."},
        {IDC_DRIFT_DISTANCE_FACTOR, "100001", "Please enter a number between 0 and 100000."},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.text);
        ui.ExpectMessageBox(c.message);
        EXPECT_EQ(IDCANCEL, Edit(East(), [&c](DialogView& d) {
                      d.SelectTab("Additional Parameters");
                      // One click switches the option on, because East starts with it off: the
                      // accepted edit below stores 1 after the same single click. Each refused
                      // case ends in Cancel, so East is still off when the next case clicks.
                      d.Click(IDC_DRIFT_CHANGE_QUEUE_ORIENTATION);
                      d.SetText(c.edit, c.text);
                      d.Ok();
                      EXPECT_TRUE(d.IsOpen());
                      d.Cancel();
                  }));
    }
    EXPECT_EQ(IDOK, Edit(East(), [](DialogView& d) {
                  d.SelectTab("Additional Parameters");
                  d.Click(IDC_DRIFT_CHANGE_QUEUE_ORIENTATION);
                  d.SetText(IDC_DRIFT_QUEUE_ORIENTATION, "-360");
                  d.SetText(IDC_DRIFT_DISTANCE_FACTOR, "100000");
                  d.Ok();
              }));
    EXPECT_EQ(1, East().m_changeQueueOrientation);
    // Exact comparison is fine here, since -360 and 100000 are whole numbers that float and double
    // hold without rounding.
    EXPECT_EQ(-360.0f, East().m_queueOrientation);
    EXPECT_EQ(100000.0, East().m_distanceFactor);
}

TEST_F(DriftZoneSheetTest, TheHelpButtonOpensTheDriftZonesDocumentOnlyWithAnApplication)
{
    // The first round runs before this test has created an application object. The click must then
    // pass quietly and leave the dialog usable, so that Cancel still closes it.
    EXPECT_EQ(IDCANCEL, Edit(East(), [](DialogView& d) {
                  d.SelectTab("Additional Parameters");
                  d.Click(IDC_DRIFT_BEHAVIOUR_HELP);
                  d.Cancel();
              }));
    CQuendraApp app;
    std::vector<std::string> opened;
    // The viewer keeps a reference to the local list, so the button may be clicked only while that
    // list is alive. Comparing the whole list afterwards also proves that one click opened one
    // document.
    app.SetHelpViewer([&opened](const CString& name) { opened.emplace_back(name.GetString()); });
    EXPECT_EQ(IDCANCEL, Edit(East(), [](DialogView& d) {
                  d.SelectTab("Additional Parameters");
                  d.Click(IDC_DRIFT_BEHAVIOUR_HELP);
                  d.Cancel();
              }));
    EXPECT_EQ(std::vector<std::string>{"Entity Behaviour Modification Options DRIFT ZONE.rtf"}, opened);
}

// Both zones get the same values, so nothing differs within the group and any change comes from
// the user's clicks. Priority 0 is neither low (1) nor high (2), which makes a written priority
// visible.
void SeedBehaviours(Drift_Zone& a, Drift_Zone& b)
{
    a.m_specialBehaviour = 1;
    b.m_specialBehaviour = 1;
    a.m_entityPriority = 0;
    b.m_entityPriority = 0;
    a.m_directionPreference = 2;
    b.m_directionPreference = 2;
    a.m_vehicleBehaviour = b.m_vehicleBehaviour = 0;
}

// Each entry holds a name, the seeding, the user's steps and the check. The steps end without OK
// or Cancel, so closing the dialog is left to RunGroupCases. In the first case the priority stays
// 0 despite the click on high, because no special behaviour was clicked. In the second, clicking
// the entity step counts as a choice although both zones already hold 1, so low is written as 1.
const GroupEditCase<Drift_Zone> kGroupCases[] = {
    {"only the priority changed writes nothing of the special behaviour", &SeedBehaviours,
     [](DialogView& d) {
         d.SelectTab("Additional Parameters");
         d.Click(IDC_DRIFT_PRIORITY_HIGH);
     },
     [](const Drift_Zone& a, const Drift_Zone& b) {
         EXPECT_EQ(0, a.m_entityPriority);
         EXPECT_EQ(0, b.m_entityPriority);
     }},
    {"after a click on a special behaviour priority and direction are written", &SeedBehaviours,
     [](DialogView& d) {
         d.SelectTab("Additional Parameters");
         d.Click(IDC_DRIFT_BEHAVIOUR_ENTITY_STEP);
         d.Click(IDC_DRIFT_PRIORITY_LOW);
         d.Click(IDC_DRIFT_DIRECTION_RIGHT);
     },
     [](const Drift_Zone& a, const Drift_Zone& b) {
         for (const Drift_Zone* zone : {&a, &b}) {
             EXPECT_EQ(1, zone->m_specialBehaviour);
             EXPECT_EQ(1, zone->m_entityPriority);
             EXPECT_EQ(2, zone->m_directionPreference);
         }
     }},
    {"differing distance factors stay until one is typed",
     [](Drift_Zone& a, Drift_Zone& b) {
         a.m_distanceFactor = 1.0;
         b.m_distanceFactor = 2.0;
     },
     [](DialogView& d) {
         d.SelectTab("Additional Parameters");
         EXPECT_EQ("", d.Text(IDC_DRIFT_DISTANCE_FACTOR));
     },
     [](const Drift_Zone& a, const Drift_Zone& b) {
         EXPECT_EQ(1.0, a.m_distanceFactor);
         EXPECT_EQ(2.0, b.m_distanceFactor);
     }},
};

TEST_F(DriftZoneSheetTest, GroupEditOfTheAdditionalPage)
{
    RunGroupCases<Drift_Zone>(kGroupCases, East(), West());
}

// A group OK that leaves the entity filter alone keeps each zone's own filter.
TEST_F(DriftZoneSheetTest, AGroupOkLeavesEachFilterAsItWas)
{
    // The filters differ on purpose: if the group wrote one common filter back, at least one zone
    // would no longer equal its copy. The tab is opened because a property page is normally
    // created on its first visit, and an unvisited page would prove little.
    East().GetFilter()->SetFilterString("EntityType = 'Commuter'", nullptr, false);
    West().GetFilter()->SetFilterString("EntityType = 'Tourist'", nullptr, false);
    const std::unique_ptr<CGenericObject> east = Copy(East());
    const std::unique_ptr<CGenericObject> west = Copy(West());
    EXPECT_EQ(IDOK, Edit({&East(), &West()}, [](DialogView& d) {
                  d.SelectTab("Entity Filter");
                  d.Ok();
              }));
    EXPECT_TRUE(east->IsEqualTo(East()));
    EXPECT_TRUE(west->IsEqualTo(West()));
}

TEST_F(DriftZoneSheetTest, CancelWritesNothing)
{
    Drift_Zone& zone = East();
    const std::unique_ptr<CGenericObject> before = Copy(zone);
    EXPECT_EQ(IDCANCEL, Edit(zone, [](DialogView& d) {
                  // Changes are made on two pages, so the test covers the page left by the tab
                  // switch as well as the one showing when Cancel is pressed.
                  d.SetText(IDC_DRIFT_CENTRE_X, "3");
                  d.SelectTab("Additional Parameters");
                  d.Click(IDC_DRIFT_BEHAVIOUR_VEHICLE);
                  d.Cancel();
              }));
    EXPECT_TRUE(before->IsEqualTo(zone));
}

TEST_F(DriftZoneSheetTest, AReadOnlyModelLeavesOnlyCancel)
{
    factory.SetReadOnly(true);
    EXPECT_EQ(IDCANCEL, Edit(East(), [](DialogView& d) {
                  EXPECT_FALSE(d.IsEnabled(IDOK));
                  // The sheet may lack an Apply button altogether, so its state is queried only if
                  // it exists. Both a missing and a disabled button satisfy the rule.
                  EXPECT_FALSE(d.Has(ID_APPLY_NOW) && d.IsEnabled(ID_APPLY_NOW));
                  EXPECT_TRUE(d.IsEnabled(IDCANCEL));
                  d.Cancel();
              }));
}

} // namespace
