// The waiting-zone editor: its tabs from each constructor and by page index, the name control and the filter and
// target tabs of an imported destination and of a filtering zone, the reserved-name check, the capacity, decision
// and dispersion rules for one zone and a group, the refused ratio and factor, the condition tab, a group table,
// Cancel, a read-only model, a protected zone and a group holding another class.

#include "objects/CWaitingZonePropertySheet.h"

#include "framework/CDataImportManagerAccessor.h"
#include "platform/kivora/CAvailabilityManager.h"
#include "platform/kivora/CDataImportManager.h"
#include "platform/kivora/CWaitingZone.h"
#include "platform/kivora/Exit.h"
#include "platform/kivora/IDataImportDatabaseConnector.h"
#include "platform/win/WinMessageBox.h"
#include "resources/tables/CapacitySection.h"
#include "resources/tables/ImportedDataPages.h"
#include "resources/tables/WaitingZoneParametersPage.h"
#include "tests/objects/CapacitySectionTest.h"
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
using Sheet = CWaitingZonePropertySheet;

// The full text is matched, including the line break, so a change to the wording in the sheet
// needs the same change here.
constexpr const char* ReservedName =
    "The selected name is reserved for imported destinations, but this waiting zone is "
    "filtering.\nPlease choose a different name, one not used by data import.";
// Two different filters for the two zones of a group: if one zone's filter were written over the
// other's, the comparison after saving would show it.
constexpr const char* CommuterFilter = "EntityType = 'Commuter'";
constexpr const char* TouristFilter = "EntityType = 'Tourist'";

// Gives each test a data import manager bound to its own factory. Zones named in the import count
// as imported destinations; the other sample zones used here decide by their own filter.
class WaitingZoneSheetTest : public KivoraTest::ObjectSheetHarness<CWaitingZonePropertySheet>
{
protected:
    void SetUp() override
    {
        // The import names the coach station, and another destination no zone has taken yet.
        CDataImportManagerAccessor::GetAccessor().AddNewManager(&factory, &m_connector);
        // The manager is looked up by factory and dereferenced unchecked, so AddNewManager has to
        // run first.
        VantelDataImport::CDataImportManager& manager = *CDataImportManagerAccessor::GetAccessor().GetManager(&factory);
        // This entry is what makes the coach station an imported destination, and the tabs and the
        // name control follow from it.
        manager.AddDestination(SampleProject::CoachStation);
        manager.AddDestination("Airport Coaches");
    }
    // The accessor is reached through a static call and outlives the test, while the factory and
    // the connector belong to the fixture. GoogleTest runs TearDown before it destroys the
    // fixture, so the entry is removed while both still exist.
    void TearDown() override { CDataImportManagerAccessor::GetAccessor().RemoveManager(&factory); }

    // Looks the zone up on each call and dereferences the result unchecked; the name must be one
    // the sample project holds.
    CWaitingZone& Zone(const char* name) { return *factory.Find<CWaitingZone>(name); }
    CWaitingZone& Lounge() { return Zone(SampleProject::LoungeWaiting); }
    CWaitingZone& BusBay() { return Zone(SampleProject::BusBayWaiting); }
    CWaitingZone& Gallery() { return Zone(SampleProject::GalleryWaiting); }
    CWaitingZone& Coach() { return Zone(SampleProject::CoachStation); }

private:
    VantelDataImport::IDataImportDatabaseConnector m_connector;
};

class WaitingZoneSheetRoadTest : public WaitingZoneSheetTest, public testing::WithParamInterface<SheetRoad>
{
};

// The disabled marks belong to this zone's state: the lounge is no imported destination, so its
// target parameters are off, and it uses no condition.
TEST_F(WaitingZoneSheetTest, TheThreeConstructorsGiveTheSameSevenTabs)
{
    ExpectSameTabsFromEachConstructor(Lounge(),
                                      {"Parameters", "Additional Parameters", "Entity Filter", "Dispersion",
                                       "Target Parameters (disabled)", "Availability", "Condition (disabled)"});
}

TEST_F(WaitingZoneSheetTest, OnlyTheConditionAndAvailabilityPagesAreFoundByIndex)
{
    Sheet sheet;
    // Two kinds map to a tab index. The other four must give -1 even though the sheet has tabs for
    // them, so a caller cannot reach those by kind.
    const PropertyPageCase cases[] = {
        {Sheet::e_conditions, Sheet::e_conditionTab},
        {Sheet::e_availability, Sheet::e_availabilityTab},
        {Sheet::e_main, -1},
        {Sheet::e_additional, -1},
        {Sheet::e_entityFilter, -1},
        {Sheet::e_targetParameters, -1},
    };
    ExpectPropertyPages(sheet, cases);
}

// Who decides whom a zone takes: the import for an imported destination, the zone's filter otherwise.
TEST_P(WaitingZoneSheetRoadTest, TheNameControlAndTabsFollowTheImportedDestinationState)
{
    struct Case
    {
        const char* zone;
        bool nameList;
    };
    // For the coach station the name list is visible, the edit box hidden, the filter tab off and
    // the target tab on. The lounge must show the exact reverse.
    const Case cases[] = {{SampleProject::CoachStation, true}, {SampleProject::LoungeWaiting, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        EXPECT_EQ(IDCANCEL, EditOn(GetParam(), Zone(c.zone), [&c](DialogView& d) {
                      EXPECT_EQ(c.nameList, d.IsVisible(IDC_OBJECT_DESCRIPTION));
                      EXPECT_EQ(!c.nameList, d.IsVisible(IDC_WAITING_ZONE_NAME));
                      // The name is read from whichever of the two controls is visible for this
                      // zone.
                      EXPECT_EQ(c.zone, d.Text(c.nameList ? IDC_OBJECT_DESCRIPTION : IDC_WAITING_ZONE_NAME));
                      EXPECT_EQ(!c.nameList, d.IsTabEnabled(Sheet::e_filterTab));
                      EXPECT_EQ(c.nameList, d.IsTabEnabled(Sheet::e_targetParametersTab));
                      d.Cancel();
                  }));
    }
}

TEST_P(WaitingZoneSheetRoadTest, AnImportedDestinationTakesAnotherImportedName)
{
    CWaitingZone& coach = Coach();
    EXPECT_EQ(IDOK, EditOn(GetParam(), coach, [](DialogView& d) {
                  // The entry can be picked because SetUp added this destination to the import and
                  // no zone has taken it.
                  d.SelectItem(IDC_OBJECT_DESCRIPTION, "Airport Coaches");
                  d.Ok();
              }));
    EXPECT_EQ("Airport Coaches", std::string(coach.GetDescription()));
}

TEST_P(WaitingZoneSheetRoadTest, AFilteringZoneMayNotTakeAnImportedName)
{
    CWaitingZone& lounge = Lounge();
    const std::unique_ptr<CGenericObject> before(lounge.Clone());
    // The message has to be announced before the edit, since it appears while the script is
    // running.
    ui.ExpectMessageBox(ReservedName).Flags(MB_ICONSTOP);
    EXPECT_EQ(IDOK, EditOn(GetParam(), lounge, [](DialogView& d) {
                  // Typed in lower case, and still to be recognised as the name that SetUp
                  // reserved through the import.
                  d.SetText(IDC_WAITING_ZONE_NAME, "coach station");
                  d.Ok();
                  // The refused OK must leave the sheet open. The assertion ends the script here
                  // otherwise, because the next steps need an open dialog.
                  ASSERT_TRUE(d.IsOpen());
                  d.SetText(IDC_WAITING_ZONE_NAME, "Lounge North");
                  d.Ok();
              }));
    EXPECT_EQ("Lounge North", std::string(lounge.GetDescription()));
    // The name is the one intended change. Putting the old one back lets a single comparison show
    // that nothing else in the zone was altered.
    lounge.SetDescription(before->GetDescription());
    EXPECT_TRUE(before->IsEqualTo(lounge));
}

TEST_P(WaitingZoneSheetRoadTest, ClearingTheCapacityKeepsTheStoredCapacity)
{
    CWaitingZone& lounge = Lounge();
    EXPECT_EQ(IDOK, EditOn(GetParam(), lounge, [](DialogView& d) {
                  EXPECT_EQ("40", d.Text(IDC_CAPACITY));
                  // An empty field means no new value, not zero: OK is accepted and the stored 40
                  // stays.
                  d.SetText(IDC_CAPACITY, "");
                  d.Ok();
              }));
    EXPECT_EQ(40, lounge.m_capacity);
}

// What shows follows the decision and the dispersion, as stored and as the user picks them.
TEST_P(WaitingZoneSheetRoadTest, TheMaximumTimeAndTheDispersionParameterShowByDecisionAndDispersion)
{
    struct Case
    {
        const char* zone;
        bool maxTime;
        const char* label;
        bool ratio;
    };
    // The bus bay has a timed decision, the gallery Boltzmann dispersion and the lounge neither,
    // so the rows show that the maximum time and the dispersion parameter are switched
    // independently.
    const Case cases[] = {
        {SampleProject::BusBayWaiting, true, "Factor", false},
        {SampleProject::GalleryWaiting, false, "Ratio", true},
        {SampleProject::LoungeWaiting, false, "Factor", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        EXPECT_EQ(IDCANCEL, EditOn(GetParam(), Zone(c.zone), [&c](DialogView& d) {
                      // The label, the field and the unit text have to appear and vanish together.
                      for (const int control :
                           {IDC_WAITING_ZONE_MAX_TIME_LABEL, IDC_WAITING_ZONE_MAX_TIME, IDC_WAITING_ZONE_SECONDS})
                          EXPECT_EQ(c.maxTime, d.IsVisible(control)) << control;
                      EXPECT_EQ(c.label, d.Text(IDC_WAITING_ZONE_FACTOR_LABEL));
                      // Ratio and factor exclude each other, and the explanation goes with the
                      // factor.
                      EXPECT_EQ(c.ratio, d.IsVisible(IDC_WAITING_ZONE_RATIO));
                      EXPECT_EQ(!c.ratio, d.IsVisible(IDC_WAITING_ZONE_FACTOR));
                      EXPECT_EQ(!c.ratio, d.IsVisible(IDC_WAITING_ZONE_EXPLANATION));
                      d.Cancel();
                  }));
    }
}

TEST_P(WaitingZoneSheetRoadTest, ASingleSaveWritesWhatTheUserChanged)
{
    CWaitingZone& lounge = Lounge();
    const std::unique_ptr<CGenericObject> before(lounge.Clone());
    EXPECT_EQ(IDOK, EditOn(GetParam(), lounge, [](DialogView& d) {
                  // Boltzmann stands first in the list but is stored as 1, and Linear as 0, so the
                  // list position must not be taken for the stored value.
                  EXPECT_EQ((std::vector<std::string>{"Boltzmann", "Linear"}), d.Items(IDC_WAITING_ZONE_DISPERSION));
                  d.SetText(IDC_CAPACITY, "75");
                  d.SelectItem(IDC_WAITING_ZONE_DECISION, "Time and Distance");
                  // The lounge opens without a maximum time field; choosing this decision must
                  // reveal it before a value can be typed. The ratio below depends on the
                  // dispersion in the same way.
                  ASSERT_TRUE(d.IsVisible(IDC_WAITING_ZONE_MAX_TIME));
                  d.SetText(IDC_WAITING_ZONE_MAX_TIME, "120");
                  d.SelectItem(IDC_WAITING_ZONE_DISPERSION, "Boltzmann");
                  ASSERT_TRUE(d.IsVisible(IDC_WAITING_ZONE_RATIO));
                  d.SetText(IDC_WAITING_ZONE_RATIO, "3.5");
                  d.Ok();
              }));
    EXPECT_EQ(75, lounge.m_capacity);
    EXPECT_EQ(2, lounge.m_decision);
    // An exact comparison is fine here, as 120 and 3.5 have exact float representations.
    EXPECT_EQ(120.0f, lounge.m_maxTime);
    EXPECT_EQ(1, lounge.m_dispersion);
    EXPECT_EQ(3.5f, lounge.m_boltzmannRatio);
    // The name was on the same page but was not edited, so the save must leave it alone.
    EXPECT_EQ(before->GetDescription(), lounge.GetDescription());
}

TEST_P(WaitingZoneSheetRoadTest, ANonPositiveRatioOrFactorRefusesOk)
{
    struct Case
    {
        const char* zone;
        int control;
        const char* message;
    };
    // Each zone is paired with the field its own dispersion shows: the gallery is Boltzmann and
    // has the ratio, the lounge is linear and has the factor.
    const Case cases[] = {
        {SampleProject::GalleryWaiting, IDC_WAITING_ZONE_RATIO, "Boltzmann ratio must be > 0"},
        {SampleProject::LoungeWaiting, IDC_WAITING_ZONE_FACTOR, "Linear dispersion fact must be > 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        CWaitingZone& zone = Zone(c.zone);
        const std::unique_ptr<CGenericObject> before(zone.Clone());
        ui.ExpectMessageBox(c.message).Flags(MB_OK);
        EXPECT_EQ(IDCANCEL, EditOn(GetParam(), zone, [&c](DialogView& d) {
                      // Zero is the boundary of the rule, which asks for a value greater than 0.
                      d.SetText(c.control, "0");
                      d.Ok();
                      // OK must be refused with the sheet still open. The script then leaves by
                      // Cancel, and the zone has to equal the copy taken before.
                      ASSERT_TRUE(d.IsOpen());
                      d.Cancel();
                  }));
        EXPECT_TRUE(before->IsEqualTo(zone));
    }
}

TEST_P(WaitingZoneSheetRoadTest, TheConditionTabFollowsUseCondition)
{
    // Both states are tried on the same zone, and the flag is set again on each pass, so the order
    // does not matter.
    for (const bool uses : {false, true}) {
        SCOPED_TRACE(uses);
        CAvailabilityManager& manager = *Lounge().GetAvailabilityManager();
        manager.m_usesCondition = uses;
        // While the condition is used its restrictions must be in range, else the data-clones editor refuses them.
        manager.SetMinimumActivityPeriod(60);
        manager.SetMaximumActivityPeriod(600);
        EXPECT_EQ(IDCANCEL, EditOn(GetParam(), Lounge(), [uses](DialogView& d) {
                      EXPECT_EQ(uses, d.IsTabEnabled(Sheet::e_conditionTab));
                      d.Cancel();
                  }));
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, WaitingZoneSheetRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             return KivoraTest::RoadName(info.param);
                         });

// Zone a "Time and Distance", linear; zone b "Distance", Boltzmann: fields that apply to one zone only.
void SeedMixed(CWaitingZone& a, CWaitingZone& b)
{
    // Capacity, decision, maximum time and dispersion differ, so a group of these two has no
    // common value to show for them.
    a.m_capacity = 50;
    b.m_capacity = 80;
    // 2 is \"Time and Distance\" and 0 is \"Distance\", so the maximum time applies to zone a
    // alone.
    a.m_decision = 2;
    b.m_decision = 0;
    a.m_maxTime = 600.0f;
    b.m_maxTime = 30.0f;
    a.m_dispersion = 0;
    b.m_dispersion = 1;
    // Factor and ratio agree in both zones although each zone uses just one of them. A wrongly
    // written value therefore stands out against 1.5 or 2.
    a.m_dispersionFactor = 1.5f;
    b.m_dispersionFactor = 1.5f;
    a.m_boltzmannRatio = 2.0f;
    b.m_boltzmannRatio = 2.0f;
    a.GetFilter()->SetFilterString(CommuterFilter, nullptr, false);
    b.GetFilter()->SetFilterString(TouristFilter, nullptr, false);
}

// Both zones alike: "Time and Distance", linear, the same capacity.
void SeedAlike(CWaitingZone& a, CWaitingZone& b)
{
    // Starts from the mixed state and brings zone b into line with a. The filter strings are not
    // reset, so they still differ.
    SeedMixed(a, b);
    b.m_capacity = 50;
    b.m_decision = 2;
    b.m_maxTime = 600.0f;
    b.m_dispersion = 0;
}

// Each row holds a name, the seeding, the user's actions and the check after saving. Zone a is the
// bus bay and zone b the lounge, as passed by the test below.
const GroupEditCase<CWaitingZone> kGroupCases[] = {
    {"untouched, the filter tab visited", SeedMixed, [](DialogView& d) { d.SelectTab(Sheet::e_filterTab); },
     [](const CWaitingZone& a, const CWaitingZone& b) {
         EXPECT_EQ(50, a.m_capacity);
         EXPECT_EQ(80, b.m_capacity);
         EXPECT_EQ(2, a.m_decision);
         EXPECT_EQ(0, b.m_decision);
         EXPECT_EQ(1, b.m_dispersion);
         // GetFilter cannot be called on the const zones handed to the check, hence the
         // const_cast; the filter is just read.
         EXPECT_EQ(CString(CommuterFilter), const_cast<CWaitingZone&>(a).GetFilter()->GetFilterString());
         EXPECT_EQ(CString(TouristFilter), const_cast<CWaitingZone&>(b).GetFilter()->GetFilterString());
     }},
    {"differing capacity shown empty and left empty", SeedMixed,
     [](DialogView& d) { EXPECT_EQ("", d.Text(IDC_CAPACITY)); },
     [](const CWaitingZone& a, const CWaitingZone& b) {
         EXPECT_EQ(50, a.m_capacity);
         EXPECT_EQ(80, b.m_capacity);
     }},
    {"common capacity cleared", SeedAlike, [](DialogView& d) { d.SetText(IDC_CAPACITY, ""); },
     [](const CWaitingZone& a, const CWaitingZone& b) {
         // The zones agree on 50, so the field showed a value and the user emptied it. Even then
         // empty means no change, and both keep 50.
         EXPECT_EQ(50, a.m_capacity);
         EXPECT_EQ(50, b.m_capacity);
     }},
    {"capacity typed", SeedMixed,
     [](DialogView& d) {
         // The density is remembered before typing, because a group has no single outline from
         // which to work out a new one.
         const std::string density = d.Text(IDC_DENSITY);
         d.SetText(IDC_CAPACITY, "120");
         EXPECT_EQ(density, d.Text(IDC_DENSITY));
     },
     [](const CWaitingZone& a, const CWaitingZone& b) {
         EXPECT_EQ(120, a.m_capacity);
         EXPECT_EQ(120, b.m_capacity);
     }},
    {"density typed, each zone's capacity from its own outline",
     [](CWaitingZone& a, CWaitingZone& b) {
         SeedMixed(a, b);
         // The areas are 10 x 10 = 100 and 20 x 10 = 200, so a density of 0.5 gives capacities of
         // 50 and 100. Zone a was already seeded with 50; zone b, moving from 80 to 100, shows
         // that its own outline was used.
         KivoraTest::SetOutline(a, KivoraTest::Rectangle(0, 0, 10, 10), {5, 5, 0});
         KivoraTest::SetOutline(b, KivoraTest::Rectangle(0, 0, 20, 10), {10, 5, 0});
     },
     [](DialogView& d) {
         // Switches from entering a capacity to entering a density, so that the typed 0.5 is what
         // the capacities are worked out from.
         d.Click(IDC_CAPACITY_BY_DENSITY);
         d.SetText(IDC_DENSITY, "0.5");
     },
     [](const CWaitingZone& a, const CWaitingZone& b) {
         EXPECT_EQ(50, a.m_capacity);
         EXPECT_EQ(100, b.m_capacity);
     }},
    {"decision chosen", SeedMixed,
     [](DialogView& d) {
         // The decisions are 2 and 0, so nothing is selected until the user picks one.
         EXPECT_EQ(-1, d.SelectedItem(IDC_WAITING_ZONE_DECISION));
         d.SelectItem(IDC_WAITING_ZONE_DECISION, "Time");
         EXPECT_FALSE(d.IsVisible(IDC_WAITING_ZONE_MAX_TIME));
     },
     [](const CWaitingZone& a, const CWaitingZone& b) {
         EXPECT_EQ(1, a.m_decision);
         EXPECT_EQ(1, b.m_decision);
         // \"Time\" hides the maximum time field, and the hidden value must survive the save: zone
         // a keeps its 600.
         EXPECT_EQ(600.0f, a.m_maxTime);
     }},
    {"maximum time typed, the first zone timed", SeedMixed,
     [](DialogView& d) {
         EXPECT_EQ(-1, d.SelectedItem(IDC_WAITING_ZONE_DECISION));
         // The field is visible because zone a is timed, but empty because 600 and 30 differ.
         ASSERT_TRUE(d.IsVisible(IDC_WAITING_ZONE_MAX_TIME));
         EXPECT_EQ("", d.Text(IDC_WAITING_ZONE_MAX_TIME));
         d.SetText(IDC_WAITING_ZONE_MAX_TIME, "900");
     },
     [](const CWaitingZone& a, const CWaitingZone& b) {
         EXPECT_EQ(900.0f, a.m_maxTime);
         // Zone b decides by distance, so the typed 900 does not belong to it and its 30 stays.
         EXPECT_EQ(30.0f, b.m_maxTime);
     }},
    {"maximum time typed after both were made timed", SeedMixed,
     [](DialogView& d) {
         // Choosing the decision first makes both zones timed, so the 45 typed next applies to
         // both, unlike in the row before.
         d.SelectItem(IDC_WAITING_ZONE_DECISION, "Time and Distance");
         d.SetText(IDC_WAITING_ZONE_MAX_TIME, "45");
     },
     [](const CWaitingZone& a, const CWaitingZone& b) {
         EXPECT_EQ(45.0f, a.m_maxTime);
         EXPECT_EQ(45.0f, b.m_maxTime);
     }},
    {"differing dispersion hides its parameter", SeedMixed,
     [](DialogView& d) {
         // With one linear and one Boltzmann zone neither parameter fits the whole group, so the
         // label, both fields and the explanation are hidden.
         EXPECT_EQ(-1, d.SelectedItem(IDC_WAITING_ZONE_DISPERSION));
         for (const int control : {IDC_WAITING_ZONE_FACTOR_LABEL, IDC_WAITING_ZONE_FACTOR, IDC_WAITING_ZONE_RATIO,
                                   IDC_WAITING_ZONE_EXPLANATION})
             EXPECT_FALSE(d.IsVisible(control)) << control;
     },
     [](const CWaitingZone& a, const CWaitingZone& b) {
         EXPECT_EQ(0, a.m_dispersion);
         EXPECT_EQ(1, b.m_dispersion);
     }},
    {"ratio typed after choosing Boltzmann", SeedAlike,
     [](DialogView& d) {
         // Both zones start linear; the choice turns them to Boltzmann and brings up the ratio
         // field, and the save must write the dispersion together with the ratio.
         d.SelectItem(IDC_WAITING_ZONE_DISPERSION, "Boltzmann");
         d.SetText(IDC_WAITING_ZONE_RATIO, "4");
     },
     [](const CWaitingZone& a, const CWaitingZone& b) {
         EXPECT_EQ(1, a.m_dispersion);
         EXPECT_EQ(1, b.m_dispersion);
         EXPECT_EQ(4.0f, a.m_boltzmannRatio);
         EXPECT_EQ(4.0f, b.m_boltzmannRatio);
     }},
    {"factor typed over alike zones", SeedAlike, [](DialogView& d) { d.SetText(IDC_WAITING_ZONE_FACTOR, "2.25"); },
     [](const CWaitingZone& a, const CWaitingZone& b) {
         EXPECT_EQ(2.25f, a.m_dispersionFactor);
         EXPECT_EQ(2.25f, b.m_dispersionFactor);
         // The zones are linear, so typing a factor must not touch the ratio they also store.
         EXPECT_EQ(2.0f, a.m_boltzmannRatio);
     }},
};

TEST_F(WaitingZoneSheetTest, GroupEditOfTheParameters)
{
    RunGroupCases<CWaitingZone>(kGroupCases, BusBay(), Lounge());
}

// The typed ratio and factor reach only the zones whose dispersion they belong to once the dispersion was written.
TEST_F(WaitingZoneSheetTest, AGroupWritesTheRatioToBoltzmannZonesAndTheFactorToLinearOnes)
{
    CWaitingZone& linear = BusBay();
    CWaitingZone& boltzmann = Gallery();
    for (CWaitingZone* zone : {&linear, &boltzmann}) {
        // Known starting values, different from the 6 and 3 typed below, so the check can tell
        // written from untouched.
        zone->m_boltzmannRatio = 2.0f;
        zone->m_dispersionFactor = 1.0f;
    }
    EXPECT_EQ(IDOK, Edit({&linear, &boltzmann}, [](DialogView& d) {
                  d.SelectItem(IDC_WAITING_ZONE_DISPERSION, "Boltzmann");
                  // Typed while Boltzmann is chosen, then left behind by the switch to Linear.
                  // When OK is pressed no zone is to be Boltzmann, so the 6 must not reach either
                  // of them.
                  d.SetText(IDC_WAITING_ZONE_RATIO, "6");
                  d.SelectItem(IDC_WAITING_ZONE_DISPERSION, "Linear");
                  d.SetText(IDC_WAITING_ZONE_FACTOR, "3");
                  d.Ok();
              }));
    for (const CWaitingZone* zone : {&linear, &boltzmann}) {
        SCOPED_TRACE(zone->GetDescription().GetString());
        // Zone by zone: the dispersion ends as linear, the factor as the typed 3, and the ratio
        // stays at the seeded 2, even for the zone that began as Boltzmann.
        EXPECT_EQ(0, zone->m_dispersion);
        EXPECT_EQ(3.0f, zone->m_dispersionFactor);
        EXPECT_EQ(2.0f, zone->m_boltzmannRatio);
    }
}

// One zone's density follows the typed capacity over its own outline; a group's zones have outlines of their own.
TEST_F(WaitingZoneSheetTest, TypingACapacityUpdatesTheDensityOfOneZoneOnly)
{
    for (CWaitingZone* zone : {&BusBay(), &Lounge()}) {
        // An area of 100 with a capacity of 50 means a density of 0.5. Typing 100 would double it
        // to 1, enough for the displayed text to change.
        KivoraTest::SetOutline(*zone, KivoraTest::Rectangle(0, 0, 10, 10), {5, 5, 0});
        zone->m_capacity = 50;
    }
    struct Case
    {
        const char* name;
        std::vector<CGenericObject*> zones;
        bool densityFollows;
    };
    const Case cases[] = {{"one zone", {&BusBay()}, true}, {"a group", {&BusBay(), &Lounge()}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto script = [&c](DialogView& d) {
            const std::string density = d.Text(IDC_DENSITY);
            d.SetText(IDC_CAPACITY, "100");
            EXPECT_EQ(c.densityFollows, density != d.Text(IDC_DENSITY)) << density;
            // Leaving by Cancel keeps the bus bay at 50, so the group case starts from the same
            // values as the single one.
            d.Cancel();
        };
        // A single zone goes through the one-object call and not through a group of one, because
        // it is the single edit whose density must follow.
        EXPECT_EQ(IDCANCEL, c.zones.size() == 1 ? Edit(*c.zones.front(), script) : Edit(c.zones, script));
    }
}

TEST_F(WaitingZoneSheetTest, AGroupDisablesTheNameAndDispersionAndShowsTheFilterOfFilteringZones)
{
    EXPECT_EQ(IDCANCEL, Edit({&BusBay(), &Lounge()}, [](DialogView& d) {
                  // A fixed text replaces the two names, and the box is disabled so that it cannot
                  // be saved as the name of either zone.
                  EXPECT_EQ("Multiple Waiting Zones", d.Text(IDC_WAITING_ZONE_NAME));
                  EXPECT_FALSE(d.IsEnabled(IDC_WAITING_ZONE_NAME));
                  EXPECT_FALSE(d.IsVisible(IDC_OBJECT_DESCRIPTION));
                  EXPECT_FALSE(d.IsTabEnabled(Sheet::e_dispersionTab));
                  // Neither zone is an imported destination, so the group keeps the filter tab and
                  // has the target parameters disabled.
                  EXPECT_TRUE(d.IsTabEnabled(Sheet::e_filterTab));
                  EXPECT_FALSE(d.IsTabEnabled(Sheet::e_targetParametersTab));
                  d.Cancel();
              }));
}

// With an imported destination among them the zones' filters are neither shown nor written.
TEST_F(WaitingZoneSheetTest, AGroupWithAnImportedDestinationLeavesEveryFilter)
{
    CWaitingZone& busBay = BusBay();
    CWaitingZone& coach = Coach();
    const std::unique_ptr<CGenericObject> busBayBefore(busBay.Clone());
    const std::unique_ptr<CGenericObject> coachBefore(coach.Clone());
    // The sheet is confirmed without a change. Comparing whole copies then shows that saving alone
    // alters neither zone, its filter included.
    EXPECT_EQ(IDOK, Edit({&busBay, &coach}, [](DialogView& d) {
                  EXPECT_FALSE(d.IsTabEnabled(Sheet::e_filterTab));
                  EXPECT_TRUE(d.IsTabEnabled(Sheet::e_targetParametersTab));
                  d.Ok();
              }));
    EXPECT_TRUE(busBayBefore->IsEqualTo(busBay));
    EXPECT_TRUE(coachBefore->IsEqualTo(coach));
}

TEST_F(WaitingZoneSheetTest, AGroupHoldingAnotherClassIsRefusedBeforeItOpens)
{
    Exit& exit = *factory.Find<Exit>(SampleProject::SouthExit);
    const std::unique_ptr<CGenericObject> exitBefore(exit.Clone());
    const std::unique_ptr<CGenericObject> zoneBefore(Lounge().Clone());
    // The name of the standard exception for a failed reference cast is the expected message: the
    // exit cannot be treated as a waiting zone.
    ui.ExpectMessageBox(std::string("std::bad_cast"));
    CGenericObjectArray mixed;
    // The valid zone comes first and the exit second, so the refusal must also hold when the first
    // object is of the right class.
    mixed.Add(&Lounge());
    mixed.Add(&exit);
    Sheet sheet;
    // No script is given, since the call must return IDCANCEL without the sheet having opened.
    EXPECT_EQ(IDCANCEL, sheet.DoModal(&factory, nullptr, mixed));
    // The array borrowed its pointers from the factory, so it releases them before it is
    // destroyed.
    mixed.RemoveAll();
    EXPECT_TRUE(exitBefore->IsEqualTo(exit));
    EXPECT_TRUE(zoneBefore->IsEqualTo(Lounge()));
}

TEST_F(WaitingZoneSheetTest, CancelWritesNothing)
{
    CWaitingZone& gallery = Gallery();
    // Added before the copy is taken, so the zone has a distribution point when the dispersion tab
    // is visited and the comparison covers it.
    gallery.GetDiffusion().AddDistributionPoint({{1, 2, 0}, 100});
    const std::unique_ptr<CGenericObject> before(gallery.Clone());
    EXPECT_EQ(IDCANCEL, Edit(gallery, [](DialogView& d) {
                  d.SetText(IDC_WAITING_ZONE_NAME, "Other");
                  d.SetText(IDC_CAPACITY, "7");
                  d.SelectItem(IDC_WAITING_ZONE_DISPERSION, "Linear");
                  // Visiting the tab is part of the test: neither opening it nor the edits made
                  // before may leave a trace after Cancel.
                  d.SelectTab(Sheet::e_dispersionTab);
                  d.Cancel();
              }));
    EXPECT_TRUE(before->IsEqualTo(gallery));
}

TEST_F(WaitingZoneSheetTest, AReadOnlyModelLeavesOnlyCancel)
{
    // Set before the sheet opens, so the buttons are already in their read-only state when the
    // script first looks.
    factory.SetReadOnly(true);
    EXPECT_EQ(IDCANCEL, Edit(Lounge(), [](DialogView& d) {
                  EXPECT_FALSE(d.IsEnabled(IDOK));
                  EXPECT_TRUE(d.IsEnabled(IDCANCEL));
                  d.Cancel();
              }));
}

TEST_F(WaitingZoneSheetTest, AProtectedZoneShowsItsParametersDisabled)
{
    CWaitingZone& lounge = Lounge();
    lounge.SetSystemImmutable(true);
    EditInClones(lounge, [](DialogView& d) {
        // A sample across the parameters page: name, capacity, decision, dispersion and the factor
        // that a linear zone shows. The streamed id tells which control failed.
        for (const int control : {IDC_WAITING_ZONE_NAME, IDC_CAPACITY, IDC_WAITING_ZONE_DECISION,
                                  IDC_WAITING_ZONE_DISPERSION, IDC_WAITING_ZONE_FACTOR})
            EXPECT_FALSE(d.IsEnabled(control)) << control;
        d.Cancel();
    });
}

} // namespace
