// The delay-point editor: its tabs from each constructor and by page index, the Links tab by link option and fixed
// links, the condition tab by use-condition, a group's Dispersion tab and routing, a read-only model, a protected
// point and Cancel.

#include "objects/CDelayPointPropertySheet.h"

#include "platform/kivora/CAvailabilityManager.h"
#include "platform/kivora/CLinking.h"
#include "platform/kivora/Delay_Point.h"
#include "resources/tables/AvailabilityPages.h"
#include "resources/tables/DelayPointEditor.h"
#include "resources/tables/RoutingEditor.h"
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
using Sheet = CDelayPointPropertySheet;

// Sets the link option on a freshly constructed property object, so everything but the mode has
// that class's default values.
void SetLinkOption(Delay_Point& point, std::int32_t mode)
{
    CLinkRoutingProperties option;
    option.LinkPropertyMode = mode;
    point.SetLinkPropertyMode(option, true);
}

// The checks of a group case receive const points, while GetLinking is called here on a non-const
// one, hence the cast. The points come from the factory as non-const objects, so this is allowed.
// The result refers to the point's own routing: what the seed sets through it is stored in the
// point.
CLinking& Routing(const Delay_Point& point)
{
    return *const_cast<Delay_Point&>(point).GetLinking(true);
}

class DelayPointSheetTest : public KivoraTest::ObjectSheetHarness<CDelayPointPropertySheet>
{
protected:
    Delay_Point& Barriers() { return *factory.Find<Delay_Point>(SampleProject::TicketBarriers); }
    Delay_Point& Desk() { return *factory.Find<Delay_Point>(SampleProject::InformationDesk); }
};

// Runs each TEST_P below once per way of opening the editor; the tests pass GetParam() to EditOn
// to choose it.
class DelayPointSheetRoadTest : public DelayPointSheetTest, public testing::WithParamInterface<SheetRoad>
{
};

TEST_F(DelayPointSheetTest, TheThreeConstructorsGiveTheSameSevenTabs)
{
    // The Links tab follows this option. With specified links it is enabled, so its expected title
    // comes without the "(disabled)" that the condition tab carries.
    SetLinkOption(Desk(), CLinkRoutingProperties::e_specifyLinks);
    ExpectSameTabsFromEachConstructor(Desk(), {"Parameters", "Additional Parameters", "Links", "Dispersion",
                                               "Availability", "Condition (disabled)", "Target Parameters"});
}

// Maps page indexes to tab positions, which are separate numberings. The value -1 marks an index
// for which this editor has no page. The sheet is built without a point, so the mapping does not
// depend on one.
TEST_F(DelayPointSheetTest, PagesByIndex)
{
    Sheet sheet;
    const PropertyPageCase cases[] = {
        {Sheet::e_main, Sheet::e_parametersTab},
        {Sheet::e_additional, Sheet::e_additionalTab},
        {Sheet::e_conditions, Sheet::e_conditionTab},
        {Sheet::e_links, Sheet::e_linksTab},
        {Sheet::e_availability, Sheet::e_availabilityTab},
        {Sheet::e_targetParameters, Sheet::e_targetParametersTab},
        {Sheet::e_entityFilter, -1},
        {Sheet::e_finalDestinations, -1},
        {Sheet::e_fds, -1},
    };
    ExpectPropertyPages(sheet, cases);
}

// Covers two rules. For an ordinary point the tab reacts to the option at once, while the sheet is
// still open: disabled under no change, enabled after the click on specify. For a point with fixed
// links the tab stays disabled although specify is ticked.
TEST_P(DelayPointSheetRoadTest, TheLinksTabFollowsTheLinkOptionAndFixedLinks)
{
    Delay_Point& desk = Desk();
    SetLinkOption(desk, CLinkRoutingProperties::e_noChange);
    EXPECT_EQ(IDOK, EditOn(GetParam(), desk, [](DialogView& d) {
                  EXPECT_FALSE(d.IsTabEnabled(Sheet::e_linksTab));
                  d.Click(IDC_DELAY_LINK_SPECIFY);
                  EXPECT_TRUE(d.IsTabEnabled(Sheet::e_linksTab));
                  d.Ok();
              }));
    Delay_Point& barriers = Barriers();
    // The second half is meaningless unless the sample's barriers have fixed links, so the test
    // stops here if they do not.
    ASSERT_TRUE(barriers.m_fixedLinks);
    EXPECT_EQ(IDCANCEL, EditOn(GetParam(), barriers, [](DialogView& d) {
                  EXPECT_FALSE(d.IsTabEnabled(Sheet::e_linksTab));
                  EXPECT_TRUE(d.IsChecked(IDC_DELAY_LINK_SPECIFY));
                  d.Cancel();
              }));
}

TEST_P(DelayPointSheetRoadTest, TheConditionTabFollowsUseCondition)
{
    for (const bool uses : {false, true}) {
        SCOPED_TRACE(uses);
        // A reference to the desk's own manager, so the settings below are in place when the
        // editor opens.
        CAvailabilityManager& manager = *Desk().GetAvailabilityManager();
        manager.m_usesCondition = uses;
        // While the condition is used its restrictions must be in range, else the data-clones editor refuses them.
        manager.SetMinimumActivityPeriod(60);
        manager.SetMaximumActivityPeriod(600);
        EXPECT_EQ(IDCANCEL, EditOn(GetParam(), Desk(), [uses](DialogView& d) {
                      EXPECT_EQ(uses, d.IsTabEnabled(Sheet::e_conditionTab));
                      d.Cancel();
                  }));
    }
}

// Two tests with two roads make four runs. The name generator puts the road's name in the test
// name in place of a bare index; GoogleTest requires such names to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Roads, DelayPointSheetRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             return KivoraTest::RoadName(info.param);
                         });

// Dispersal points belong to one point and cannot be edited for a group. The two lists differ in
// length, one entry against two, so an OK that copied one point's list to the other would be
// noticed.
TEST_F(DelayPointSheetTest, AGroupDisablesDispersionAndLeavesEachPointsDispersalPoints)
{
    Delay_Point& desk = Desk();
    Delay_Point& barriers = Barriers();
    desk.GetDiffusion().AddDistributionPoint({{1, 2, 0}, 100});
    barriers.GetDiffusion().AddDistributionPoint({{3, 4, 0}, 40});
    barriers.GetDiffusion().AddDistributionPoint({{5, 6, 0}, 60});
    // Both lists are copied before the edit, so the comparison afterwards does not read the live
    // points twice.
    const auto deskPoints = desk.GetDiffusion().GetDistributionPoints();
    const auto barrierPoints = barriers.GetDiffusion().GetDistributionPoints();
    EXPECT_EQ(IDOK, Edit({&desk, &barriers}, [](DialogView& d) {
                  EXPECT_FALSE(d.IsTabEnabled(Sheet::e_dispersionTab));
                  d.Ok();
              }));
    EXPECT_EQ(deskPoints, desk.GetDiffusion().GetDistributionPoints());
    EXPECT_EQ(barrierPoints, barriers.GetDiffusion().GetDistributionPoints());
}

TEST_F(DelayPointSheetTest, AGroupWritesOnlyTheFollowersTheUserTyped)
{
    // The points agree on the link option but differ in followers, leaders and target
    // availability. Any field written without the user changing it would therefore show up as a
    // wrong value in at least one point.
    const auto seed = [](Delay_Point& a, Delay_Point& b) {
        SetLinkOption(a, CLinkRoutingProperties::e_specifyLinks);
        SetLinkOption(b, CLinkRoutingProperties::e_specifyLinks);
        Routing(a).SetPercentOfFollowers(10);
        Routing(b).SetPercentOfFollowers(20);
        Routing(a).SetPercentOfLeaders(5);
        Routing(b).SetPercentOfLeaders(15);
        Routing(a).m_useTargetAvailability = true;
        Routing(b).m_useTargetAvailability = false;
    };
    const GroupEditCase<Delay_Point> cases[] = {
        {"followers typed", seed,
         [](DialogView& d) {
             // The followers edit is on the Links page, so that page is selected before the text
             // is set.
             d.SelectTab(Sheet::e_linksTab);
             d.SetText(IDC_ROUTE_FOLLOWERS, "30");
         },
         [](const Delay_Point& a, const Delay_Point& b) {
             // The typed 30 replaces 10 and 20. The leaders stay at 5 and 15 and the availability
             // flags stay opposite, because the user left those controls alone.
             EXPECT_EQ(30, Routing(a).GetPercentOfFollowers());
             EXPECT_EQ(30, Routing(b).GetPercentOfFollowers());
             EXPECT_EQ(5, Routing(a).GetPercentOfLeaders());
             EXPECT_EQ(15, Routing(b).GetPercentOfLeaders());
             EXPECT_TRUE(Routing(a).m_useTargetAvailability);
             EXPECT_FALSE(Routing(b).m_useTargetAvailability);
         }},
    };
    RunGroupCases<Delay_Point>(cases, Desk(), Barriers());
}

TEST_F(DelayPointSheetTest, AReadOnlyModelLeavesOnlyCancel)
{
    // Set before the sheet opens, since the buttons are checked as soon as it is up. With OK
    // disabled, Cancel is the way out.
    factory.SetReadOnly(true);
    Edit(Desk(), [](DialogView& d) {
        EXPECT_FALSE(d.IsEnabled(IDOK));
        EXPECT_TRUE(d.IsEnabled(IDCANCEL));
        d.Cancel();
    });
}

// Checks the name, the decision and a link option on the parameters page; the failure message
// prints the control's id.
TEST_F(DelayPointSheetTest, AProtectedPointShowsItsParametersDisabled)
{
    Delay_Point& desk = Desk();
    desk.SetSystemImmutable(true);
    EditInClones(desk, [](DialogView& d) {
        for (const int control : {IDC_DELAY_NAME, IDC_DELAY_DECISION, IDC_DELAY_LINK_NO_CHANGE})
            EXPECT_FALSE(d.IsEnabled(control)) << control;
        d.Cancel();
    });
}

TEST_F(DelayPointSheetTest, CancelWritesNothing)
{
    Delay_Point& desk = Desk();
    // Added before the clone is taken, so the dispersal point is part of the state that must
    // survive.
    desk.GetDiffusion().AddDistributionPoint({{1, 2, 0}, 100});
    const std::unique_ptr<CGenericObject> before(desk.Clone());
    EXPECT_EQ(IDCANCEL, Edit(desk, [](DialogView& d) {
                  d.SetText(IDC_DELAY_NAME, "Other");
                  d.Click(IDC_DELAY_LINK_FINAL_DESTINATION);
                  // The edit goes on to a second page, so Cancel has to drop changes from the
                  // whole sheet and not just from the page it opened on.
                  d.SelectTab(Sheet::e_dispersionTab);
                  d.Click(1118);
                  d.Cancel();
              }));
    EXPECT_TRUE(desk.IsEqualTo(*before));
}

} // namespace
