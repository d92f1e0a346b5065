// The evacuation-zone editor: its six tabs, the activation mode and the condition tab it enables, the refused
// negative alarm time, the facing shown in world coordinates, and what a group OK writes to each zone (the routing
// editor's changes to every zone whatever its link option, unlike the other origin sheets).

#include "objects/CKivUIEvacuationPropertySheet.h"

#include "platform/kivora/CDemandData.h"
#include "platform/kivora/CEvacuationObject.h"
#include "platform/kivora/CKivNamedCondition.h"
#include "platform/kivora/CLinking.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/kivora/ILinkSource.h"
#include "platform/mfc/WinControls.h"
#include "resources/tables/DemandLineControl.h"
#include "resources/tables/EvacuationPremovementPage.h"
#include "resources/tables/EvacuationZoneEditor.h"
#include "resources/tables/ImportedDataPages.h"
#include "resources/tables/RoutingEditor.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::GroupEditCase;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using Sheet = CKivUIEvacuationPropertySheet;
using Zone = CEvacuationObject;

// The angle edit is addressed by its place, one id after the box that applies the facing. It has
// to follow if the ids of that page are ever arranged differently.
constexpr int AngleEdit = CFacingDirectionPageUI::IDC_APPLY_FACING + 1;
constexpr int Grid = CLineGrid::LineGridControlId;

// Only the mode is set on a fresh set of routing properties. The second argument, true, is the
// same as in LinkOption, so the tests read back what they wrote.
void SetLinkOption(Zone& zone, int option)
{
    CLinkRoutingProperties properties;
    properties.LinkPropertyMode = option;
    zone.SetLinkPropertyMode(properties, true);
}

int LinkOption(Zone& zone)
{
    return zone.GetLinkPropertyMode(true);
}

// Takes a const zone because the checks of the group cases get theirs const, and casts that away
// to reach GetLinking. The result is dereferenced at once, so the zone must have routing data.
CLinking& Routing(const Zone& zone)
{
    return *const_cast<Zone&>(zone).GetLinking(true);
}

// The two zones differ in a way the facing tests depend on: the lounge zone is turned by a
// quarter, so its stored angle 0 is 90 in the world, while the platform zone's stored angles are
// already world angles.
class EvacuationSheetTest : public KivoraTest::ObjectSheetHarness<Sheet>
{
protected:
    Zone& Platform() { return *factory.Find<Zone>(SampleProject::PlatformEvacuation); }
    Zone& Lounge() { return *factory.Find<Zone>(SampleProject::LoungeEvacuation); }
    Entity_Type* Type(const char* name) { return factory.Find<Entity_Type>(name); }
    CSupplyType* Supply(const char* name) { return factory.Find<CSupplyType>(name); }

    // Each call makes a new line object. Two calls with the same arguments give lines of equal
    // content that are still separate objects, which the case of a common line needs.
    static boost::shared_ptr<IDemandData> Line(CDatabaseObject* entities, unsigned population)
    {
        boost::shared_ptr<IDemandData> line(new CDemandData(population));
        line->SetEntityObject(entities);
        line->SetDemandBasis(IDemandData::e_populationBasis);
        return line;
    }
};

TEST_F(EvacuationSheetTest, TheThreeConstructorsGiveTheSixTabsAndNoPageByIndex)
{
    ExpectSameTabsFromEachConstructor(Platform(), {"Parameters", "Additional Parameters", "Pre-movement", "Links",
                                                   "Entity Filter", "Condition (disabled)"});
    Sheet sheet;
    std::vector<KivoraTest::PropertyPageCase> cases;
    // Goes through every number from e_main up to and including e_targetParameters and expects -1
    // for each. Although the sheet has a condition tab, it is not handed out by index.
    for (int index = Sheet::e_main; index <= Sheet::e_targetParameters; ++index)
        cases.push_back({static_cast<Sheet::PageIndex>(index), -1});
    ExpectPropertyPages(sheet, cases);
    EXPECT_TRUE(sheet.CanGroupEdit());
    EXPECT_STREQ("CKivUIEvacuationPropertySheet", sheet.GetRuntimeClass()->m_lpszClassName);
}

TEST_F(EvacuationSheetTest, TheActivationModeSwitchesTheAlarmEditAndTheConditionTab)
{
    for (const SheetRoad road : {SheetRoad::Modal, SheetRoad::Clones}) {
        SCOPED_TRACE(KivoraTest::RoadName(road));
        // Set again for each road, because the OK of the road before left the zone activated at
        // the alarm time.
        Lounge().m_activationMode = Zone::e_activateOnCondition;
        EXPECT_EQ(IDOK, EditOn(road, Lounge(), [](DialogView& d) {
                      EXPECT_TRUE(d.IsChecked(IDC_EVACUATION_ACTIVATE_ON_CONDITION));
                      EXPECT_FALSE(d.IsEnabled(IDC_EVACUATION_ALARM_TIME));
                      EXPECT_TRUE(d.IsTabEnabled(Sheet::e_conditionTab));
                      d.Click(IDC_EVACUATION_ACTIVATE_AT_ALARM);
                      EXPECT_TRUE(d.IsEnabled(IDC_EVACUATION_ALARM_TIME));
                      EXPECT_TRUE(d.IsEnabled(IDC_EVACUATION_SECONDS_LABEL));
                      EXPECT_FALSE(d.IsTabEnabled(Sheet::e_conditionTab));
                      // Goes back to the condition and then to the alarm time again, so that both
                      // directions of the switch are seen. The last click decides what OK writes,
                      // a mode other than the stored one.
                      d.Click(IDC_EVACUATION_ACTIVATE_ON_CONDITION);
                      EXPECT_FALSE(d.IsEnabled(IDC_EVACUATION_ALARM_TIME));
                      EXPECT_TRUE(d.IsTabEnabled(Sheet::e_conditionTab));
                      d.Click(IDC_EVACUATION_ACTIVATE_AT_ALARM);
                      d.Ok();
                  }));
        EXPECT_EQ(Zone::e_activateAtAlarmTime, Lounge().m_activationMode);
    }
    // The loop left the lounge zone at the alarm time; putting it back to the condition makes the
    // two zones differ. With no common mode neither radio is checked, and neither the alarm edit
    // nor the condition tab may be closed.
    Lounge().m_activationMode = Zone::e_activateOnCondition;
    EXPECT_EQ(IDCANCEL, Edit({&Platform(), &Lounge()}, [](DialogView& d) {
                  EXPECT_FALSE(d.IsChecked(IDC_EVACUATION_ACTIVATE_AT_ALARM));
                  EXPECT_FALSE(d.IsChecked(IDC_EVACUATION_ACTIVATE_ON_CONDITION));
                  EXPECT_TRUE(d.IsEnabled(IDC_EVACUATION_ALARM_TIME)) << "zones that differ open with both";
                  EXPECT_TRUE(d.IsTabEnabled(Sheet::e_conditionTab));
                  d.Cancel();
              }));
}

TEST_F(EvacuationSheetTest, ANegativeAlarmTimeIsRefusedAndTheSheetStaysOpen)
{
    ui.ExpectMessageBox("Please ensure the alarm time is 0 or more seconds");
    EXPECT_EQ(IDCANCEL, Edit(Platform(), [](DialogView& d) {
                  d.SetText(IDC_EVACUATION_ALARM_TIME, "-5");
                  // The refusal keeps the sheet open with the wrong value still in it, so Cancel
                  // has to end the edit, and the zone must keep its 120 seconds.
                  d.Ok();
                  EXPECT_TRUE(d.IsOpen());
                  d.Cancel();
              }));
    EXPECT_EQ(120u, Platform().m_alarmTime);
}

TEST_F(EvacuationSheetTest, TheFacingShowsInTheWorldAndAnUntouchedOkKeepsTheStoredAngle)
{
    for (const SheetRoad road : {SheetRoad::Modal, SheetRoad::Clones}) {
        SCOPED_TRACE(KivoraTest::RoadName(road));
        EXPECT_EQ(IDOK, EditOn(road, Lounge(), [](DialogView& d) {
                      d.SelectTab(Sheet::e_additionalTab);
                      // The stored angle is 0, and the zone's quarter turn makes it 90 in the
                      // world.
                      EXPECT_EQ("90", d.Text(AngleEdit));
                      d.Ok();
                  }));
        // Writing the shown 90 back as it stands would turn the zone's facing by another quarter
        // at each OK; the stored angle has to remain 0.
        EXPECT_DOUBLE_EQ(0.0, Lounge().GetFacingDirection().m_angle);
    }
}

TEST_F(EvacuationSheetTest, AnUntickedFacingBoxKeepsTheAngleDisabledOnBothRoads)
{
    // The three values are the box, the angle and the tolerance: the facing is not applied, but
    // both numbers are there to be shown.
    Platform().GetFacingDirection() = {false, 0.0, 5.0};
    for (const SheetRoad road : {SheetRoad::Modal, SheetRoad::Clones}) {
        SCOPED_TRACE(KivoraTest::RoadName(road));
        // The data-clones editor enables every control of a page it shows.
        EXPECT_EQ(IDCANCEL, EditOn(road, Platform(), [](DialogView& d) {
                      d.SelectTab(Sheet::e_additionalTab);
                      // Asked only after the page is on show, since on the clones road showing it
                      // is what enables everything; the page has to disable the two edits again
                      // afterwards. One click on the box then opens the angle.
                      EXPECT_FALSE(d.IsEnabled(AngleEdit));
                      EXPECT_FALSE(d.IsEnabled(CFacingDirectionPageUI::IDC_FACING_TOLERANCE));
                      d.Click(CFacingDirectionPageUI::IDC_APPLY_FACING);
                      EXPECT_TRUE(d.IsEnabled(AngleEdit));
                      d.Cancel();
                  }));
    }
}

// The routing editor asks the provider which entity types it offers.
struct ProviderSheet : Sheet
{
    using Sheet::GetProvider;
};

// A missing array counts as an empty one. The names are sorted so that the order in which the
// provider lists its types does not matter, which also means that an expected list must be written
// in sorted order.
std::vector<std::string> Names(CGenericObjectArray* objects)
{
    std::vector<std::string> names;
    if (objects == nullptr) return names;
    for (CGenericObject* object : *objects)
        names.push_back(object->GetDescription().GetString());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(EvacuationSheetTest, AChosenSupplyTypeNarrowsTheLinksPagesEntityTypesUntilUnticked)
{
    ProviderSheet sheet;
    sheet.SetTitle(Caption);
    // GetProvider becomes callable from outside through the using declaration above. The reference
    // stays good while the dialog runs because the sheet lives until the end of the test.
    CEntityTypeProvider& provider = *sheet.GetProvider();
    // The test runs DoModal on its own sheet instead of going through Edit, as it has to question
    // that sheet's provider in between. The handler is found by the caption, so the title must be
    // set and the handler registered before DoModal.
    ui.OnDialog(Caption, [&provider](DialogView& d) {
        EXPECT_EQ(std::vector<std::string>{SampleProject::Commuter}, Names(provider.GetEntityTypes()));
        d.Check(IDC_EVACUATION_USE_ENTITY_TYPE);
        d.SelectItem(IDC_EVACUATION_ENTITY_TYPE, SampleProject::CommuterMix);
        // The chosen mix is made up of these two types, so the provider answers from the choice in
        // the open sheet. Nothing has been written to the zone at this point.
        EXPECT_EQ((std::vector<std::string>{SampleProject::Commuter, SampleProject::Tourist}),
                  Names(provider.GetEntityTypes()));
        d.Click(IDC_EVACUATION_USE_ENTITY_TYPE);
        // Unticking the box brings back the answer from before the choice, though the combo was
        // not emptied.
        EXPECT_EQ(std::vector<std::string>{SampleProject::Commuter}, Names(provider.GetEntityTypes()));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, sheet.DoModal(&factory, nullptr, &Platform()));
}

TEST_F(EvacuationSheetTest, AReadOnlyModelLeavesOnlyCancelAndAProtectedZoneShowsDisabled)
{
    factory.SetReadOnly(true);
    Edit(Platform(), [](DialogView& d) {
        EXPECT_FALSE(d.IsEnabled(IDOK));
        EXPECT_TRUE(d.IsEnabled(IDCANCEL));
        d.Cancel();
    });
    // Lifted again so that the disabled controls in the second half can only come from the zone's
    // own protection, not from the read-only model.
    factory.SetReadOnly(false);
    Platform().SetSystemImmutable(true);
    EditInClones(Platform(), [](DialogView& d) {
        for (const int control : {IDC_EVACUATION_ALARM_TIME, IDC_EVACUATION_ACTIVATE_ON_CONDITION,
                                  IDC_EVACUATION_USE_ENTITY_TYPE, IDC_EVACUATION_SPECIFY_LINKS})
            EXPECT_FALSE(d.IsEnabled(control)) << control;
        // The facing is on another page, which is filled and disabled apart from the first, so it
        // is shown and checked separately.
        d.SelectTab(Sheet::e_additionalTab);
        EXPECT_FALSE(d.IsEnabled(AngleEdit));
        d.Cancel();
    });
}

TEST_F(EvacuationSheetTest, CancelWritesNothing)
{
    for (const SheetRoad road : {SheetRoad::Modal, SheetRoad::Clones}) {
        SCOPED_TRACE(KivoraTest::RoadName(road));
        // A fresh copy for each road. The static_cast relies on Clone giving back an object of the
        // zone's own class.
        const std::unique_ptr<Zone> before(static_cast<Zone*>(Platform().Clone()));
        EXPECT_EQ(IDCANCEL, EditOn(road, Platform(), [](DialogView& d) {
                      d.SetText(IDC_EVACUATION_ALARM_TIME, "5");
                      d.Click(IDC_EVACUATION_ACTIVATE_ON_CONDITION);
                      // A new line in the demand grid is added along with the two plain edits, so
                      // that a grid working directly on the zone's own lines would be caught.
                      d.Click(IDC_DEMAND_LINE_NEW);
                      d.Cancel();
                  }));
        EXPECT_TRUE(before->IsEqualTo(Platform()));
    }
}

TEST_F(EvacuationSheetTest, GroupEditWritesEachZoneWhatTheUserChanged)
{
    // Filled by one lambda and read by another, so they are declared outside the table and
    // captured by reference. They keep the line objects themselves, and the later comparison is
    // about the same objects, not about equal contents.
    OriginPropertySheet::DemandLines firstLines;
    OriginPropertySheet::DemandLines secondLines;
    const std::vector<GroupEditCase<Zone>> cases = {
        {"differing alarm times show empty and stay each zone's own; untouched filters and pre-movement stay",
         [](Zone& a, Zone& b) {
             // Every value here differs between the zones except the mode. An OK that wrote the
             // first zone's page to both would leave the second with 10, "first" or 11 instead of
             // 20, "second" and 22.
             a.m_alarmTime = 10;
             b.m_alarmTime = 20;
             a.m_activationMode = b.m_activationMode = Zone::e_activateAtAlarmTime;
             a.GetFilter()->SetFilterString("first", nullptr, false);
             b.GetFilter()->SetFilterString("second", nullptr, false);
             a.m_premovementTime.m_mean = 11;
             b.m_premovementTime.m_mean = 22;
         },
         [](DialogView& d) {
             EXPECT_EQ("Multiple Evacuation Zones", d.Text(IDC_OBJECT_DESCRIPTION));
             EXPECT_EQ("", d.Text(IDC_EVACUATION_ALARM_TIME));
             EXPECT_TRUE(d.IsChecked(IDC_EVACUATION_ACTIVATE_AT_ALARM));
         },
         [](const Zone& a, const Zone& b) {
             EXPECT_EQ(10u, a.m_alarmTime);
             EXPECT_EQ(20u, b.m_alarmTime);
             EXPECT_EQ("first", std::string(const_cast<Zone&>(a).GetFilter()->GetFilterString().GetString()));
             EXPECT_EQ("second", std::string(const_cast<Zone&>(b).GetFilter()->GetFilterString().GetString()));
             EXPECT_EQ(11, a.m_premovementTime.m_mean);
             EXPECT_EQ(22, b.m_premovementTime.m_mean);
         }},
        {"a typed alarm time and a chosen mode reach both",
         [](Zone& a, Zone& b) {
             a.m_activationMode = Zone::e_activateAtAlarmTime;
             b.m_activationMode = Zone::e_activateOnCondition;
         },
         [](DialogView& d) {
             // The modes differ at first, so no radio is checked. The click gives both zones the
             // alarm time mode, which for the second one is a change from the condition.
             d.Click(IDC_EVACUATION_ACTIVATE_AT_ALARM);
             d.SetText(IDC_EVACUATION_ALARM_TIME, "45");
         },
         [](const Zone& a, const Zone& b) {
             EXPECT_EQ(45u, a.m_alarmTime);
             EXPECT_EQ(45u, b.m_alarmTime);
             EXPECT_EQ(Zone::e_activateAtAlarmTime, b.m_activationMode);
         }},
        {"differing entity-type flags show indeterminate and stay",
         [](Zone& a, Zone& b) {
             a.m_useEvacuatingEntityType = true;
             b.m_useEvacuatingEntityType = false;
         },
         [](DialogView& d) { EXPECT_EQ(BST_INDETERMINATE, d.CheckState(IDC_EVACUATION_USE_ENTITY_TYPE)); },
         [](const Zone& a, const Zone& b) {
             EXPECT_TRUE(a.m_useEvacuatingEntityType);
             EXPECT_FALSE(b.m_useEvacuatingEntityType);
         }},
        {"options 1 and 2: no radio, each option kept, a followers change reaches both",
         [](Zone& a, Zone& b) {
             SetLinkOption(a, CLinkRoutingProperties::e_finalDestination);
             SetLinkOption(b, CLinkRoutingProperties::e_specifyLinks);
             // Both start from 0 followers, so the 30 found afterwards can only have come from the
             // edit.
             Routing(a).SetPercentOfFollowers(0);
             Routing(b).SetPercentOfFollowers(0);
         },
         [](DialogView& d) {
             EXPECT_FALSE(d.IsChecked(IDC_EVACUATION_FINAL_DESTINATION));
             EXPECT_FALSE(d.IsChecked(IDC_EVACUATION_SPECIFY_LINKS));
             d.SelectTab(Sheet::e_linksTab);
             d.SetText(IDC_ROUTE_FOLLOWERS, "30");
         },
         [](const Zone& a, const Zone& b) {
             EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, LinkOption(const_cast<Zone&>(a)));
             EXPECT_EQ(CLinkRoutingProperties::e_specifyLinks, LinkOption(const_cast<Zone&>(b)));
             // The first zone keeps the final destination and still receives the followers: in
             // this sheet a change in the routing editor is written whatever the zone's link
             // option is.
             EXPECT_EQ(30, Routing(a).GetPercentOfFollowers());
             EXPECT_EQ(30, Routing(b).GetPercentOfFollowers());
         }},
        {"a changed pre-movement page writes both",
         [](Zone& a, Zone& b) {
             for (Zone* zone : {&a, &b}) {
                 // The custom type is needed, as the delays can be typed only with it. Both zones
                 // start from the same 10, 20, 30.
                 zone->m_premovementTime.m_type = CEvacuationPremovementTime::e_typeCustom;
                 zone->m_premovementTime.SetDelays(10, 20, 30);
             }
         },
         [](DialogView& d) {
             d.SelectTab(Sheet::e_premovementTab);
             d.SetText(IDC_PM_MINIMUM, "5");
         },
         [](const Zone& a, const Zone& b) {
             for (const Zone* zone : {&a, &b}) {
                 // The page is written as a whole once it has been changed, so the typed 5 arrives
                 // together with the untouched mean of 20.
                 EXPECT_EQ(5, zone->m_premovementTime.m_minimum);
                 EXPECT_EQ(20, zone->m_premovementTime.m_mean);
             }
         }},
        {"a typed world angle reaches both, each in its own frame; differing tolerances stay",
         [](Zone& a, Zone& b) {
             // Equal stored angles that differ in the world, 0 for the first zone and 0 + 90 = 90
             // for the second, so the edit opens empty.
             a.GetFacingDirection() = {true, 0.0, 5.0};
             b.GetFacingDirection() = {true, 0.0, 10.0};
         },
         [](DialogView& d) {
             d.SelectTab(Sheet::e_additionalTab);
             EXPECT_EQ("", d.Text(AngleEdit)) << "0 and 90 in the world";
             d.SetText(AngleEdit, "45");
         },
         [](const Zone& a, const Zone& b) {
             EXPECT_DOUBLE_EQ(45.0, a.GetFacingDirection().m_angle);
             // The typed 45 is turned back into each zone's frame: 45 - 0 = 45 for the first, and
             // 45 - 90 = -45, which is 315, for the second.
             EXPECT_DOUBLE_EQ(315.0, b.GetFacingDirection().m_angle) << "turned a quarter";
             EXPECT_DOUBLE_EQ(5.0, a.GetFacingDirection().m_tolerance);
             EXPECT_DOUBLE_EQ(10.0, b.GetFacingDirection().m_tolerance);
         }},
        {"differing demand lines show none and each zone keeps its own line objects",
         [&](Zone& a, Zone& b) {
             a.SetDemandLines({Line(Type(SampleProject::Commuter), 9)});
             b.SetDemandLines({Line(Type(SampleProject::Tourist), 4)});
             // Fetched back from the zones after setting, so the objects remembered are the ones
             // the zones really hold when the sheet opens.
             firstLines = a.GetDemandLines();
             secondLines = b.GetDemandLines();
         },
         [](DialogView& d) {
             EXPECT_NE(std::string::npos, d.Dump().find("1 row, 3 columns, 1 fixed row")) << "the header alone";
         },
         [&](const Zone& a, const Zone& b) {
             EXPECT_EQ(firstLines, a.GetDemandLines());
             EXPECT_EQ(secondLines, b.GetDemandLines());
         }},
        {"a changed common line reaches both zones as copies of their own",
         [this](Zone& a, Zone& b) {
             // Two separate but equal lines, which the sheet is expected to show as one common
             // line. The grid's row 0 is its header, so cell 1, 1 is the population of the first
             // line.
             a.SetDemandLines({Line(Type(SampleProject::Commuter), 9)});
             b.SetDemandLines({Line(Type(SampleProject::Commuter), 9)});
         },
         [](DialogView& d) {
             EXPECT_EQ("9", d.GridCellText(Grid, 1, 1));
             d.EditGridCell(Grid, 1, 1, "250");
         },
         [](const Zone& a, const Zone& b) {
             ASSERT_EQ(1u, a.GetDemandLines().size());
             ASSERT_EQ(1u, b.GetDemandLines().size());
             // The zones must not end up sharing one line object, or a later change to the line of
             // one zone would change the other as well.
             EXPECT_NE(a.GetDemandLines()[0], b.GetDemandLines()[0]);
             EXPECT_EQ(250u, a.GetDemandLines()[0]->GetInitialPopulation());
             EXPECT_EQ(250u, b.GetDemandLines()[0]->GetInitialPopulation());
         }},
        {"differing evacuating entity types leave the combo empty and stay each zone's own",
         [this](Zone& a, Zone& b) {
             a.m_useEvacuatingEntityType = b.m_useEvacuatingEntityType = true;
             a.SetEvacuatingEntityType(Type(SampleProject::Tourist));
             // The second zone gets a supply type where the first has an entity type; the setting
             // accepts either. Both flags are on, so the combo is enabled, but without a common
             // choice its selected item is -1.
             b.SetEvacuatingEntityType(Supply(SampleProject::CommuterMix));
         },
         [](DialogView& d) {
             EXPECT_TRUE(d.IsEnabled(IDC_EVACUATION_ENTITY_TYPE));
             EXPECT_EQ(-1, d.SelectedItem(IDC_EVACUATION_ENTITY_TYPE));
         },
         [this](const Zone& a, const Zone& b) {
             EXPECT_EQ(Type(SampleProject::Tourist), a.GetEvacuatingEntityType());
             EXPECT_EQ(Supply(SampleProject::CommuterMix), b.GetEvacuatingEntityType());
         }},
        {"a common entity type shows and a chosen one reaches both",
         [this](Zone& a, Zone& b) {
             a.m_useEvacuatingEntityType = b.m_useEvacuatingEntityType = true;
             a.SetEvacuatingEntityType(Type(SampleProject::Tourist));
             b.SetEvacuatingEntityType(Type(SampleProject::Tourist));
         },
         [](DialogView& d) {
             EXPECT_EQ(SampleProject::Tourist, d.Text(IDC_EVACUATION_ENTITY_TYPE));
             d.SelectItem(IDC_EVACUATION_ENTITY_TYPE, SampleProject::LeisureMix);
         },
         [this](const Zone& a, const Zone& b) {
             // The chosen mix is a supply type and takes the place of an entity type in both
             // zones, so the kind of object may change along with the choice.
             EXPECT_EQ(Supply(SampleProject::LeisureMix), a.GetEvacuatingEntityType());
             EXPECT_EQ(Supply(SampleProject::LeisureMix), b.GetEvacuatingEntityType());
         }},
        {"an alarm edit typed in and emptied again passes and writes nothing",
         [](Zone& a, Zone& b) {
             a.m_activationMode = b.m_activationMode = Zone::e_activateAtAlarmTime;
             a.m_alarmTime = 10;
             b.m_alarmTime = 20;
         },
         [](DialogView& d) {
             d.SetText(IDC_EVACUATION_ALARM_TIME, "7");
             // The edit has been touched but is empty again, which has to mean no value for the
             // group and not 0 seconds. No message is expected either, and the zones keep 10 and
             // 20.
             d.SetText(IDC_EVACUATION_ALARM_TIME, "");
         },
         [](const Zone& a, const Zone& b) {
             EXPECT_EQ(10u, a.m_alarmTime);
             EXPECT_EQ(20u, b.m_alarmTime);
         }},
        {"one world angle through two rotations shows as common, and an untouched OK keeps each stored angle",
         [](Zone& a, Zone& b) {
             // The reverse of the earlier angle case: the stored angles differ, but 90 + 0 and 0 +
             // 90 are the same direction in the world, so the sheet has a common value to show.
             a.GetFacingDirection() = {true, 90.0, 5.0};
             b.GetFacingDirection() = {true, 0.0, 5.0};
         },
         [](DialogView& d) {
             d.SelectTab(Sheet::e_additionalTab);
             EXPECT_EQ("90", d.Text(AngleEdit)) << "90 at no turn and 0 turned a quarter";
         },
         [](const Zone& a, const Zone& b) {
             // Storing the shown 90 in both without turning it back would change the second zone
             // from 0 to 90.
             EXPECT_DOUBLE_EQ(90.0, a.GetFacingDirection().m_angle);
             EXPECT_DOUBLE_EQ(0.0, b.GetFacingDirection().m_angle);
         }},
    };
    // The order of the two zones counts. The unturned platform zone is the first of each case and
    // the turned lounge zone the second, and the expected angles are worked out for that order.
    RunGroupCases(std::span<const GroupEditCase<Zone>>(cases), Platform(), Lounge());
}

TEST_F(EvacuationSheetTest, TheAlarmTimeAndTheEntityTypeAreWrittenOnBothRoads)
{
    for (const SheetRoad road : {SheetRoad::Modal, SheetRoad::Clones}) {
        SCOPED_TRACE(KivoraTest::RoadName(road));
        // The OK of the first road leaves 300 seconds and a chosen type behind. Without this reset
        // the second road would pass even if it wrote nothing.
        Platform().m_alarmTime = 120;
        Platform().m_useEvacuatingEntityType = false;
        Platform().SetEvacuatingEntityType(nullptr);
        EXPECT_EQ(IDOK, EditOn(road, Platform(), [](DialogView& d) {
                      EXPECT_EQ("120", d.Text(IDC_EVACUATION_ALARM_TIME));
                      EXPECT_FALSE(d.IsEnabled(IDC_EVACUATION_ENTITY_TYPE));
                      d.SetText(IDC_EVACUATION_ALARM_TIME, "300");
                      // The box has to be ticked before an item is chosen, because the combo is
                      // disabled until then.
                      d.Check(IDC_EVACUATION_USE_ENTITY_TYPE);
                      d.SelectItem(IDC_EVACUATION_ENTITY_TYPE, SampleProject::Tourist);
                      d.Ok();
                  }));
        EXPECT_EQ(300u, Platform().m_alarmTime);
        EXPECT_TRUE(Platform().m_useEvacuatingEntityType);
        EXPECT_EQ(Type(SampleProject::Tourist), Platform().GetEvacuatingEntityType());
    }
}

TEST_F(EvacuationSheetTest, AnotherKindOfObjectIsRefusedWithEveryZoneAsItWas)
{
    Exit& exit = *factory.Find<Exit>(SampleProject::SouthExit);
    // Both objects are copied before the first attempt, so the two comparisons at the end cover
    // the single edit and the group edit together.
    const std::unique_ptr<CGenericObject> exitBefore(exit.Clone());
    const std::unique_ptr<Zone> zoneBefore(static_cast<Zone*>(Platform().Clone()));
    ui.ExpectMessageBox(std::string("std::bad_cast"));
    // The load fails before the sheet opens.
    Sheet sheet;
    // Each of the two attempts reports the failure in a message of its own, which is why an
    // expectation is set before each DoModal. The result of a sheet that never opened is IDCANCEL.
    EXPECT_EQ(IDCANCEL, sheet.DoModal(&factory, nullptr, &exit));
    ui.ExpectMessageBox(std::string("std::bad_cast"));
    CGenericObjectArray mixed;
    // The zone is added before the exit, so a sheet that loaded or wrote object by object would
    // have dealt with it before coming to the wrong class.
    mixed.Add(&Platform());
    mixed.Add(&exit);
    // Refused before the sheet opens, as nothing the user gave could be written to the exit.
    Sheet group;
    EXPECT_EQ(IDCANCEL, group.DoModal(&factory, nullptr, mixed));
    // The array merely lists objects that the factory found in the project. It is emptied before
    // the checks that still use them and before it is destroyed itself.
    mixed.RemoveAll();
    EXPECT_TRUE(exitBefore->IsEqualTo(exit));
    EXPECT_TRUE(zoneBefore->IsEqualTo(Platform()));
}

} // namespace
