/*
 * Opens the route-guide sheet on guides of the sample project, plays a short script of clicks and
 * texts against the dialog, and then reads the guides' own fields, filter and refresh count. Two
 * guides with opposite settings carry the tests: the rail starts with both directions and no
 * obstacle, the platform edge with one direction and an obstacle. Edits to a single guide run on
 * both sheet roads through the parameterised suite, while tabs, groups, cancelling and refusals
 * have plain tests. Changes last within a test, so later dialogs and refresh counts build on
 * earlier ones.
 */
#include "objects/CKivUIRouteGuidePropertySheet.h"

#include "platform/kivora/CAvailabilityManager.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/WinPropertySheet.h"
#include "resources/tables/RouteGuideEditor.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::PropertyPageCase;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using Sheet = CKivUIDataClonePropertySheet;

class RouteGuideSheetTest : public KivoraTest::ObjectSheetHarness<CKivUIRouteGuidePropertySheet>
{
protected:
    // Found by its stored name, so after a saved rename the guide must be looked up under the new
    // one.
    CRouteGuide& Rail() { return *factory.Find<CRouteGuide>(SampleProject::ConcourseGuide); }
    CRouteGuide& Edge() { return *factory.Find<CRouteGuide>(SampleProject::PlatformEdgeGuide); }
    static std::unique_ptr<CRouteGuide> Snapshot(const CRouteGuide& guide)
    {
        // The clone arrives as a new object that the caller owns, and the cast is valid because
        // cloning a guide gives a guide.
        return std::unique_ptr<CRouteGuide>(static_cast<CRouteGuide*>(guide.Clone()));
    }
};

TEST_F(RouteGuideSheetTest, TheThreeConstructorsGiveTheSameFourTabs)
{
    ExpectSameTabsFromEachConstructor(Rail(), {"Parameters", "Entity Filter", "Availability", "Condition (disabled)"});
}

TEST_F(RouteGuideSheetTest, OnlyTheConditionAndAvailabilityPagesAreFoundByIndex)
{
    CKivUIRouteGuidePropertySheet sheet;
    // The expected numbers are tab positions counted from 0: Availability is the third tab,
    // Condition the fourth. The parameters and filter pages are on the sheet too, yet asking for
    // them still gives -1.
    const PropertyPageCase cases[] = {
        {Sheet::e_main, -1},  {Sheet::e_additional, -1},  {Sheet::e_conditions, 3},    {Sheet::e_entityFilter, -1},
        {Sheet::e_links, -1}, {Sheet::e_availability, 2}, {Sheet::e_timeAnalysis, -1}, {Sheet::e_targetParameters, -1},
    };
    ExpectPropertyPages(sheet, cases);
}

TEST_F(RouteGuideSheetTest, TheConditionTabAtStartFollowsTheAvailabilitysUseOfIt)
{
    for (const bool uses : {false, true}) {
        SCOPED_TRACE(uses);
        // Set before the sheet is built, since the tab's state is taken at the start. Each pass
        // makes a new sheet for the same reason.
        Rail().GetAvailabilityManager()->m_usesCondition = uses;
        CKivUIRouteGuidePropertySheet sheet;
        EXPECT_EQ(uses ? "Condition" : "Condition (disabled)", TabsOf(sheet, Rail()).at(3));
    }
}

TEST_F(RouteGuideSheetTest, AGuideWithoutFilterHasNoFilterTab)
{
    CKivUIRouteGuidePropertySheet sheet;
    // The tab keeps its place and is only disabled, so the Availability and Condition pages behind
    // it stay at 2 and 3.
    EXPECT_EQ("Entity Filter (disabled)", TabsOf(sheet, Edge()).at(1));
}

class RouteGuideSheetRoadTest : public RouteGuideSheetTest, public testing::WithParamInterface<SheetRoad>
{
};

// Only 1 means both directions: any other stored value shows one direction and is kept while untouched.
TEST_P(RouteGuideSheetRoadTest, TheStoredDirectionValueShowsAsTheBox)
{
    struct Case
    {
        const char* name;
        std::int32_t stored;
        int shown;
    };
    // The 2 is the telling case: it is not zero, yet the box is clear. Writing the box back would
    // turn it into 0, so an untouched OK has to leave the stored number alone.
    const Case cases[] = {{"zero", 0, BST_UNCHECKED}, {"one", 1, BST_CHECKED}, {"two", 2, BST_UNCHECKED}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Edge().m_eitherDirection = c.stored;
        EXPECT_EQ(IDOK, EditOn(GetParam(), Edge(), [&c](DialogView& d) {
                      EXPECT_EQ(SampleProject::PlatformEdgeGuide, d.Text(IDC_ROUTE_GUIDE_NAME));
                      EXPECT_EQ(c.shown, d.CheckState(IDC_ROUTE_GUIDE_EITHER_DIRECTION));
                      EXPECT_EQ(BST_CHECKED, d.CheckState(IDC_ROUTE_GUIDE_OBSTACLE));
                      d.Ok();
                  }));
        EXPECT_EQ(c.stored, Edge().m_eitherDirection);
    }
}

TEST_P(RouteGuideSheetRoadTest, TheUserChangesReachTheGuideAndTheDirectionRefreshesItsVisual)
{
    // The rail starts at 1 without an obstacle, so one click on each box clears the first and
    // ticks the second.
    EXPECT_EQ(IDOK, EditOn(GetParam(), Rail(), [](DialogView& d) {
                  d.SetText(IDC_ROUTE_GUIDE_NAME, "Concourse Rail");
                  d.Click(IDC_ROUTE_GUIDE_EITHER_DIRECTION);
                  d.Click(IDC_ROUTE_GUIDE_OBSTACLE);
                  d.Ok();
              }));
    CRouteGuide& rail = *factory.Find<CRouteGuide>("Concourse Rail");
    EXPECT_EQ(0, rail.m_eitherDirection);
    EXPECT_TRUE(rail.m_obstacle);
    // The data-clones editor refreshes its working copy's visual.
    if (GetParam() == SheetRoad::Modal) {
        // Three fields changed, but only the direction calls for a refresh, and it does so once.
        EXPECT_EQ(1, rail.GetCorrectVisualCount());
    }
}

TEST_P(RouteGuideSheetRoadTest, TheObstacleAloneIsWrittenWithoutAVisualRefresh)
{
    // The edge starts as an obstacle, so the click clears it. The direction is untouched, and the
    // count of 0 shows that the obstacle alone redraws nothing.
    EXPECT_EQ(IDOK, EditOn(GetParam(), Edge(), [](DialogView& d) {
                  d.Click(IDC_ROUTE_GUIDE_OBSTACLE);
                  d.Ok();
              }));
    EXPECT_FALSE(Edge().m_obstacle);
    EXPECT_EQ(0, Edge().m_eitherDirection);
    EXPECT_EQ(0, Edge().GetCorrectVisualCount());
}

TEST_P(RouteGuideSheetRoadTest, AGuideWithoutFilterIsSavedWithoutOne)
{
    EXPECT_EQ(IDOK, EditOn(GetParam(), Edge(), [](DialogView& d) {
                  d.Click(IDC_ROUTE_GUIDE_EITHER_DIRECTION);
                  d.Ok();
              }));
    // The direction goes from 0 to 1, so the save did write to the guide, and still it must not
    // attach a filter.
    EXPECT_EQ(1, Edge().m_eitherDirection);
    EXPECT_EQ(nullptr, Edge().GetFilter());
}

INSTANTIATE_TEST_SUITE_P(Roads, RouteGuideSheetRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             // The road's name becomes the test's suffix; googletest needs it to
                             // be unique and made of letters, digits or underscores.
                             return KivoraTest::RoadName(info.param);
                         });

TEST_F(RouteGuideSheetTest, ADisagreeingGroupShowsIndeterminateAndAnUntouchedOkWritesNothing)
{
    const auto railBefore = Snapshot(Rail());
    const auto edgeBefore = Snapshot(Edge());
    // The two guides disagree on both options, 1 against 0 and clear against set, so both boxes
    // start indeterminate.
    EXPECT_EQ(IDOK, Edit({&Rail(), &Edge()}, [](DialogView& d) {
                  EXPECT_EQ("Multiple Route Guides", d.Text(IDC_ROUTE_GUIDE_NAME));
                  EXPECT_FALSE(d.IsEnabled(IDC_ROUTE_GUIDE_NAME));
                  EXPECT_EQ(BST_INDETERMINATE, d.CheckState(IDC_ROUTE_GUIDE_EITHER_DIRECTION));
                  EXPECT_EQ(BST_INDETERMINATE, d.CheckState(IDC_ROUTE_GUIDE_OBSTACLE));
                  d.Ok();
              }));
    EXPECT_TRUE(railBefore->IsEqualTo(Rail()));
    EXPECT_TRUE(edgeBefore->IsEqualTo(Edge()));
    EXPECT_EQ(0, Rail().GetCorrectVisualCount());
    EXPECT_EQ(0, Edge().GetCorrectVisualCount());
}

TEST_F(RouteGuideSheetTest, AGroupTakesEachOptionTheUserSetAndRefreshesEveryVisualForTheDirection)
{
    EXPECT_EQ(IDOK, Edit({&Rail(), &Edge()}, [](DialogView& d) {
                  // A click on an indeterminate box ticks it, so the group gets 1.
                  d.Click(IDC_ROUTE_GUIDE_EITHER_DIRECTION);
                  EXPECT_EQ(BST_CHECKED, d.CheckState(IDC_ROUTE_GUIDE_EITHER_DIRECTION));
                  d.Ok();
              }));
    for (CRouteGuide* guide : {&Rail(), &Edge()}) {
        EXPECT_EQ(1, guide->m_eitherDirection);
        // The rail already stored 1, yet it is refreshed as well: the refresh follows the user's
        // choice, not a difference in the value.
        EXPECT_EQ(1, guide->GetCorrectVisualCount());
    }
    EXPECT_FALSE(Rail().m_obstacle);
    EXPECT_TRUE(Edge().m_obstacle);

    EXPECT_EQ(IDOK, Edit({&Rail(), &Edge()}, [](DialogView& d) {
                  d.Click(IDC_ROUTE_GUIDE_OBSTACLE);
                  EXPECT_EQ(BST_CHECKED, d.CheckState(IDC_ROUTE_GUIDE_OBSTACLE));
                  d.Ok();
              }));
    EXPECT_TRUE(Rail().m_obstacle);
    EXPECT_TRUE(Edge().m_obstacle);
    // The counts still include the first dialog's refresh, so 1 means that the obstacle change
    // added none.
    EXPECT_EQ(1, Rail().GetCorrectVisualCount());
    EXPECT_EQ(1, Edge().GetCorrectVisualCount());
}

TEST_F(RouteGuideSheetTest, CancelLeavesEveryGuideAsItWas)
{
    const auto railBefore = Snapshot(Rail());
    EXPECT_EQ(IDCANCEL, Edit(Rail(), [](DialogView& d) {
                  d.Click(IDC_ROUTE_GUIDE_EITHER_DIRECTION);
                  d.SetText(IDC_ROUTE_GUIDE_NAME, "Renamed");
                  d.Cancel();
              }));
    // The lookup by the old name succeeding already shows that the typed name was not stored; the
    // comparison covers the other fields.
    EXPECT_TRUE(railBefore->IsEqualTo(Rail()));
    EXPECT_EQ(0, Rail().GetCorrectVisualCount());
}

TEST_F(RouteGuideSheetTest, AReadOnlyModelLeavesOnlyCancel)
{
    factory.SetReadOnly(true);
    Edit(Rail(), [](DialogView& d) {
        EXPECT_FALSE(d.IsEnabled(IDOK));
        EXPECT_FALSE(d.Has(ID_APPLY_NOW) && d.IsEnabled(ID_APPLY_NOW));
        d.Cancel();
    });
}

TEST_F(RouteGuideSheetTest, AnotherClassIsRefusedWithAnErrorAndNothingWritten)
{
    Exit& exit = *factory.Find<Exit>(SampleProject::NorthExit);
    const std::unique_ptr<CGenericObject> before(exit.Clone());
    // The expected message must be announced before DoModal, because the box appears during that
    // call. The error ends there as IDCANCEL and does not reach the caller as an exception.
    ui.ExpectMessageBox("std::bad_cast");
    CKivUIRouteGuidePropertySheet sheet;
    EXPECT_EQ(IDCANCEL, sheet.DoModal(&factory, nullptr, &exit));
    EXPECT_TRUE(before->IsEqualTo(exit));
}

} // namespace
