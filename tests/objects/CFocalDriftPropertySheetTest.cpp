// The focal drift-zone editor: its four tabs, the navigation filter and the flag it clears, group edit that writes
// nothing untouched, and a group holding another class refused before anything is written.

#include "objects/CFocalDriftPropertySheet.h"

#include "platform/kivora/CAvailabilityManager.h"
#include "platform/kivora/Drift_Zone.h"
#include "platform/kivora/FocalDriftZone.h"
#include "platform/mfc/WinPropertySheet.h"
#include "resources/tables/FocalDriftZoneEditor.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::PropertyPageCase;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using Sheet = CFocalDriftPropertySheet;

// The zones are looked up in the sample project through the harness's factory, so a test works on
// the live objects. What an edit wrote is read from the same zone afterwards, or found by
// comparing it with a copy taken before the edit.
class FocalDriftSheetTest : public KivoraTest::ObjectSheetHarness<CFocalDriftPropertySheet>
{
protected:
    FocalDriftZone& Stair() { return *factory.Find<FocalDriftZone>(SampleProject::StairFocalDrift); }
    FocalDriftZone& Lounge() { return *factory.Find<FocalDriftZone>(SampleProject::LoungeFocalDrift); }
    // Takes ownership of the clone. The copy has to be made before the sheet runs, as IsEqualTo
    // afterwards is what shows whether anything was written.
    static std::unique_ptr<CGenericObject> Copy(const CGenericObject& object)
    {
        return std::unique_ptr<CGenericObject>(object.Clone());
    }
};

TEST_F(FocalDriftSheetTest, TheThreeConstructorsGiveTheSameFourTabs)
{
    ExpectSameTabsFromEachConstructor(Stair(), {"Parameters", "Entity Filter", "Availability", "Condition (disabled)"});
}

TEST_F(FocalDriftSheetTest, OnlyTheConditionAndAvailabilityPagesAreFoundByIndex)
{
    CFocalDriftPropertySheet sheet;
    // An index without a page gives -1. The two that are found match the tab order of the test
    // above, counted from 0: Availability is 2 and Condition is 3.
    const PropertyPageCase cases[] = {
        {Sheet::e_main, -1}, {Sheet::e_conditions, 3}, {Sheet::e_links, -1}, {Sheet::e_availability, 2}};
    ExpectPropertyPages(sheet, cases);
}

TEST_F(FocalDriftSheetTest, AMixedGroupEnablesTheConditionTab)
{
    // Only the stair zone is told to use a condition. The tab caption should then lose the
    // "(disabled)" that a zone without one shows.
    Stair().GetAvailabilityManager()->m_usesCondition = true;
    std::string tab;
    // The lambda runs while the sheet is open, so the caption is carried out through the captured
    // string and compared once the sheet has closed. Tab 3 is the fourth one, the condition.
    Edit({&Stair(), &Lounge()}, [&tab](DialogView& d) {
        tab = KivoraTest::ShownTabs(d).at(3);
        d.Cancel();
    });
    EXPECT_EQ("Condition", tab);
}

class FocalDriftSheetRoadTest : public FocalDriftSheetTest, public testing::WithParamInterface<SheetRoad>
{
};

TEST_P(FocalDriftSheetRoadTest, SwitchingTheFilterOnClearsTheFlagAndOffLeavesIt)
{
    FocalDriftZone& lounge = Lounge();
    EXPECT_EQ(IDOK, EditOn(GetParam(), lounge, [](DialogView& d) {
                  EXPECT_EQ(BST_UNCHECKED, d.CheckState(IDC_FOCAL_DRIFT_NAVIGATION_FILTER));
                  d.Click(IDC_FOCAL_DRIFT_NAVIGATION_FILTER);
                  d.Ok();
              }));
    EXPECT_TRUE(lounge.m_useNavigationFilter);
    EXPECT_FALSE(lounge.m_navigationFlag);
    // The first edit left the flag false. It is set by hand here, or the second edit could not
    // show that switching the filter off leaves it alone.
    lounge.m_navigationFlag = true;
    EXPECT_EQ(IDOK, EditOn(GetParam(), lounge, [](DialogView& d) {
                  d.Click(IDC_FOCAL_DRIFT_NAVIGATION_FILTER);
                  d.Ok();
              }));
    EXPECT_FALSE(lounge.m_useNavigationFilter);
    EXPECT_TRUE(lounge.m_navigationFlag);
}

INSTANTIATE_TEST_SUITE_P(Roads, FocalDriftSheetRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             return KivoraTest::RoadName(info.param);
                         });

TEST_F(FocalDriftSheetTest, ADisagreeingGroupShowsIndeterminateAndAnUntouchedOkWritesNothing)
{
    const std::unique_ptr<CGenericObject> stair = Copy(Stair());
    const std::unique_ptr<CGenericObject> lounge = Copy(Lounge());
    EXPECT_EQ(IDOK, Edit({&Stair(), &Lounge()}, [](DialogView& d) {
                  EXPECT_EQ("Multiple Focal Drift Zones", d.Text(IDC_FOCAL_DRIFT_NAME));
                  EXPECT_FALSE(d.IsEnabled(IDC_FOCAL_DRIFT_NAME));
                  // The two zones hold different filter settings. Writing this third state back as
                  // on or off would change one of them and fail its comparison below.
                  EXPECT_EQ(BST_INDETERMINATE, d.CheckState(IDC_FOCAL_DRIFT_NAVIGATION_FILTER));
                  // The second page is opened without touching it, since merely showing a page
                  // must not count as a change.
                  d.SelectTab("Entity Filter");
                  d.Ok();
              }));
    EXPECT_TRUE(stair->IsEqualTo(Stair()));
    EXPECT_TRUE(lounge->IsEqualTo(Lounge()));
}

TEST_F(FocalDriftSheetTest, AGroupHoldingAnotherClassIsRefusedWithNothingWritten)
{
    Drift_Zone& other = *factory.Find<Drift_Zone>(SampleProject::ConcourseDrift);
    const std::unique_ptr<CGenericObject> lounge = Copy(Lounge());
    ui.ExpectMessageBox("std::bad_cast");
    // The lounge comes first in the group, so a sheet that wrote object by object would have
    // changed it before reaching the zone of the other class. The click provides a change that
    // could be written.
    Edit({&Lounge(), &other}, [](DialogView& d) {
        d.Click(IDC_FOCAL_DRIFT_NAVIGATION_FILTER);
        d.Ok();
    });
    EXPECT_TRUE(lounge->IsEqualTo(Lounge()));
}

TEST_F(FocalDriftSheetTest, CancelWritesNothing)
{
    const std::unique_ptr<CGenericObject> stair = Copy(Stair());
    EXPECT_EQ(IDCANCEL, Edit(Stair(), [](DialogView& d) {
                  d.SetText(IDC_FOCAL_DRIFT_NAME, "Renamed");
                  d.Click(IDC_FOCAL_DRIFT_NAVIGATION_FILTER);
                  d.Cancel();
              }));
    EXPECT_TRUE(stair->IsEqualTo(Stair()));
}

TEST_F(FocalDriftSheetTest, AReadOnlyModelLeavesOnlyCancel)
{
    factory.SetReadOnly(true);
    EXPECT_EQ(IDCANCEL, Edit(Stair(), [](DialogView& d) {
                  EXPECT_FALSE(d.IsEnabled(IDOK));
                  // The Apply button may be missing altogether; its state is asked for only when
                  // it exists, and either case passes.
                  EXPECT_FALSE(d.Has(ID_APPLY_NOW) && d.IsEnabled(ID_APPLY_NOW));
                  EXPECT_TRUE(d.IsEnabled(IDCANCEL));
                  d.Cancel();
              }));
}

} // namespace
