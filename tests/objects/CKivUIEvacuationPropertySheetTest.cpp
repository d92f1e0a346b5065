// The evacuation-zone editor: its six tabs, the activation mode and the condition tab it enables, the refused
// negative alarm time, the facing shown in world coordinates, and what a group OK writes to each zone (the routing
// editor's changes to every zone whatever its link option, unlike the other origin sheets).

#include "objects/CKivUIEvacuationPropertySheet.h"

#include "platform/kivora/CEvacuationObject.h"
#include "platform/kivora/CKivNamedCondition.h"
#include "platform/kivora/CLinking.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Entity_Type.h"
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

constexpr int AngleEdit = CFacingDirectionPageUI::IDC_APPLY_FACING + 1;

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

CLinking& Routing(const Zone& zone)
{
    return *const_cast<Zone&>(zone).GetLinking(true);
}

class EvacuationSheetTest : public KivoraTest::ObjectSheetHarness<Sheet>
{
protected:
    Zone& Platform() { return *factory.Find<Zone>(SampleProject::PlatformEvacuation); }
    Zone& Lounge() { return *factory.Find<Zone>(SampleProject::LoungeEvacuation); }
};

TEST_F(EvacuationSheetTest, TheThreeConstructorsGiveTheSixTabsAndNoPageByIndex)
{
    ExpectSameTabsFromEachConstructor(Platform(), {"Parameters", "Additional Parameters", "Pre-movement", "Links",
                                                   "Entity Filter", "Condition (disabled)"});
    Sheet sheet;
    std::vector<KivoraTest::PropertyPageCase> cases;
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
        Lounge().m_activationMode = Zone::e_activateOnCondition;
        EXPECT_EQ(IDOK, EditOn(road, Lounge(), [](DialogView& d) {
                      EXPECT_TRUE(d.IsChecked(IDC_EVACUATION_ACTIVATE_ON_CONDITION));
                      EXPECT_FALSE(d.IsEnabled(IDC_EVACUATION_ALARM_TIME));
                      EXPECT_TRUE(d.IsTabEnabled(Sheet::e_conditionTab));
                      d.Click(IDC_EVACUATION_ACTIVATE_AT_ALARM);
                      EXPECT_TRUE(d.IsEnabled(IDC_EVACUATION_ALARM_TIME));
                      EXPECT_TRUE(d.IsEnabled(IDC_EVACUATION_SECONDS_LABEL));
                      EXPECT_FALSE(d.IsTabEnabled(Sheet::e_conditionTab));
                      d.Click(IDC_EVACUATION_ACTIVATE_ON_CONDITION);
                      EXPECT_FALSE(d.IsEnabled(IDC_EVACUATION_ALARM_TIME));
                      EXPECT_TRUE(d.IsTabEnabled(Sheet::e_conditionTab));
                      d.Click(IDC_EVACUATION_ACTIVATE_AT_ALARM);
                      d.Ok();
                  }));
        EXPECT_EQ(Zone::e_activateAtAlarmTime, Lounge().m_activationMode);
    }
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
                      EXPECT_EQ("90", d.Text(AngleEdit));
                      d.Ok();
                  }));
        EXPECT_DOUBLE_EQ(0.0, Lounge().GetFacingDirection().m_angle);
    }
}

// The routing editor asks the provider which entity types it offers.
struct ProviderSheet : Sheet
{
    using Sheet::GetProvider;
};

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
    CEntityTypeProvider& provider = *sheet.GetProvider();
    ui.OnDialog(Caption, [&provider](DialogView& d) {
        EXPECT_EQ(std::vector<std::string>{SampleProject::Commuter}, Names(provider.GetEntityTypes()));
        d.Check(IDC_EVACUATION_USE_ENTITY_TYPE);
        d.SelectItem(IDC_EVACUATION_ENTITY_TYPE, SampleProject::CommuterMix);
        EXPECT_EQ((std::vector<std::string>{SampleProject::Commuter, SampleProject::Tourist}),
                  Names(provider.GetEntityTypes()));
        d.Click(IDC_EVACUATION_USE_ENTITY_TYPE);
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
    factory.SetReadOnly(false);
    Platform().SetSystemImmutable(true);
    EditInClones(Platform(), [](DialogView& d) {
        for (const int control : {IDC_EVACUATION_ALARM_TIME, IDC_EVACUATION_ACTIVATE_ON_CONDITION,
                                  IDC_EVACUATION_USE_ENTITY_TYPE, IDC_EVACUATION_SPECIFY_LINKS})
            EXPECT_FALSE(d.IsEnabled(control)) << control;
        d.SelectTab(Sheet::e_additionalTab);
        EXPECT_FALSE(d.IsEnabled(AngleEdit));
        d.Cancel();
    });
}

TEST_F(EvacuationSheetTest, CancelWritesNothing)
{
    for (const SheetRoad road : {SheetRoad::Modal, SheetRoad::Clones}) {
        SCOPED_TRACE(KivoraTest::RoadName(road));
        const std::unique_ptr<Zone> before(static_cast<Zone*>(Platform().Clone()));
        EXPECT_EQ(IDCANCEL, EditOn(road, Platform(), [](DialogView& d) {
                      d.SetText(IDC_EVACUATION_ALARM_TIME, "5");
                      d.Click(IDC_EVACUATION_ACTIVATE_ON_CONDITION);
                      d.Click(IDC_DEMAND_LINE_NEW);
                      d.Cancel();
                  }));
        EXPECT_TRUE(before->IsEqualTo(Platform()));
    }
}

TEST_F(EvacuationSheetTest, GroupEditWritesEachZoneWhatTheUserChanged)
{
    const std::vector<GroupEditCase<Zone>> cases = {
        {"differing alarm times show empty and stay each zone's own; untouched filters and pre-movement stay",
         [](Zone& a, Zone& b) {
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
             EXPECT_EQ(30, Routing(a).GetPercentOfFollowers());
             EXPECT_EQ(30, Routing(b).GetPercentOfFollowers());
         }},
        {"a changed pre-movement page writes both",
         [](Zone& a, Zone& b) {
             for (Zone* zone : {&a, &b}) {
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
                 EXPECT_EQ(5, zone->m_premovementTime.m_minimum);
                 EXPECT_EQ(20, zone->m_premovementTime.m_mean);
             }
         }},
        {"a typed world angle reaches both, each in its own frame; differing tolerances stay",
         [](Zone& a, Zone& b) {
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
             EXPECT_DOUBLE_EQ(315.0, b.GetFacingDirection().m_angle) << "turned a quarter";
             EXPECT_DOUBLE_EQ(5.0, a.GetFacingDirection().m_tolerance);
             EXPECT_DOUBLE_EQ(10.0, b.GetFacingDirection().m_tolerance);
         }},
    };
    RunGroupCases(std::span<const GroupEditCase<Zone>>(cases), Platform(), Lounge());
}

} // namespace
