// The focal-node editor: its five tabs, the Links tab following the link option, the refused OK without an option,
// group edit of the option, and a group holding another class refused before anything is written.

#include "objects/CFocalNodePropertySheet.h"

#include "platform/kivora/Drift_Zone.h"
#include "platform/kivora/Focal_Node.h"
#include "platform/mfc/WinPropertySheet.h"
#include "resources/tables/FocalNodeEditor.h"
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
using Sheet = CFocalNodePropertySheet;

// The concourse node comes from the sample project with its links specified, which several tests
// rely on as their starting point. The platform node is given its option by the tests that need
// one.
class FocalNodeSheetTest : public KivoraTest::ObjectSheetHarness<CFocalNodePropertySheet>
{
protected:
    Focal_Node& Concourse() { return *factory.Find<Focal_Node>(SampleProject::ConcourseFocus); }
    Focal_Node& Platform() { return *factory.Find<Focal_Node>(SampleProject::PlatformFocus); }
    static std::unique_ptr<CGenericObject> Copy(const CGenericObject& object)
    {
        return std::unique_ptr<CGenericObject>(object.Clone());
    }
    // Writes the option with the same second argument, true, that the tests use to read it back
    // with GetLinkPropertyMode. An option of -1 stands for none chosen.
    static void SetOption(Focal_Node& node, std::int32_t mode)
    {
        node.SetLinkPropertyMode(CLinkRoutingProperties{mode}, true);
    }
};

TEST_F(FocalNodeSheetTest, TheThreeConstructorsGiveTheSameFiveTabs)
{
    ExpectSameTabsFromEachConstructor(
        Concourse(), {"Parameters", "Links", "Availability", "Condition (disabled)", "Target Parameters"});
}

TEST_F(FocalNodeSheetTest, GetPropertyPageFindsParametersConditionLinksAndAvailability)
{
    CFocalNodePropertySheet sheet;
    // The pages that are found match the tab order of the test above, counted from 0: Parameters
    // 0, Links 1, Availability 2 and Condition 3. The rest give -1, as does the number 11, which
    // is no name of the enum here and has to be cast.
    const PropertyPageCase cases[] = {{Sheet::e_main, 0},
                                      {Sheet::e_additional, -1},
                                      {Sheet::e_conditions, 3},
                                      {Sheet::e_entityFilter, -1},
                                      {Sheet::e_links, 1},
                                      {Sheet::e_availability, 2},
                                      {static_cast<Sheet::PageIndex>(11), -1}};
    ExpectPropertyPages(sheet, cases);
}

class FocalNodeSheetRoadTest : public FocalNodeSheetTest, public testing::WithParamInterface<SheetRoad>
{
};

TEST_P(FocalNodeSheetRoadTest, RevertingToTheFinalDestinationDisablesTheLinksTab)
{
    Focal_Node& node = Concourse();
    EXPECT_EQ(IDOK, EditOn(GetParam(), node, [](DialogView& d) {
                  EXPECT_TRUE(d.IsChecked(IDC_FOCAL_NODE_SPECIFY_LINKS));
                  EXPECT_FALSE(d.IsEnabled(IDC_FOCAL_NODE_NO_CHANGE));
                  // The tab is checked before the click as well as after it, so the test shows
                  // that choosing the final destination is what disables it.
                  EXPECT_TRUE(d.IsTabEnabled("Links"));
                  d.Click(IDC_FOCAL_NODE_FINAL_DESTINATION);
                  EXPECT_FALSE(d.IsTabEnabled("Links"));
                  d.Ok();
              }));
    EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, node.GetLinkPropertyMode(true));
}

INSTANTIATE_TEST_SUITE_P(Roads, FocalNodeSheetRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             return KivoraTest::RoadName(info.param);
                         });

TEST_F(FocalNodeSheetTest, ANodeWithoutAnOptionIsRefused)
{
    Focal_Node& node = Platform();
    // Takes the option away first, so the refusal does not depend on what the sample project
    // stores for this node.
    SetOption(node, -1);
    ui.ExpectMessageBox("Please specify a routing behaviour under the Link Properties for this Focal Node.");
    // The refused OK leaves the sheet open, so the lambda has to cancel to end it. That is why the
    // result is IDCANCEL although OK was pressed.
    EXPECT_EQ(IDCANCEL, Edit(node, [](DialogView& d) {
                  d.Ok();
                  EXPECT_TRUE(d.IsOpen());
                  d.Cancel();
              }));
    EXPECT_EQ(-1, node.GetLinkPropertyMode(true));
}

TEST_F(FocalNodeSheetTest, DifferingOptionsAreWrittenOnlyAfterAClick)
{
    // The concourse node specifies its links, so giving the platform node the final destination
    // makes the two differ. The sheet then checks neither radio.
    SetOption(Platform(), CLinkRoutingProperties::e_finalDestination);
    EXPECT_EQ(IDOK, Edit({&Concourse(), &Platform()}, [](DialogView& d) {
                  EXPECT_EQ("Multiple Focal Nodes", d.Text(IDC_FOCAL_NODE_NAME));
                  EXPECT_FALSE(d.IsChecked(IDC_FOCAL_NODE_FINAL_DESTINATION));
                  EXPECT_FALSE(d.IsChecked(IDC_FOCAL_NODE_SPECIFY_LINKS));
                  d.Ok();
              }));
    // With no radio checked, OK has no common option to write, and each node must come out with
    // the one it went in with.
    EXPECT_EQ(CLinkRoutingProperties::e_specifyLinks, Concourse().GetLinkPropertyMode(true));
    EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, Platform().GetLinkPropertyMode(true));
    // The second edit opens on the same differing nodes. One click now decides for both: the
    // concourse node changes from specified links to the final destination, and the platform node
    // already has it.
    EXPECT_EQ(IDOK, Edit({&Concourse(), &Platform()}, [](DialogView& d) {
                  d.Click(IDC_FOCAL_NODE_FINAL_DESTINATION);
                  d.Ok();
              }));
    EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, Concourse().GetLinkPropertyMode(true));
    EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, Platform().GetLinkPropertyMode(true));
}

TEST_F(FocalNodeSheetTest, AGroupHoldingAnotherClassIsRefusedWithNothingWritten)
{
    Drift_Zone& other = *factory.Find<Drift_Zone>(SampleProject::ConcourseDrift);
    const std::unique_ptr<CGenericObject> before = Copy(Concourse());
    ui.ExpectMessageBox("std::bad_cast");
    // Even an OK without any edit must be refused for such a group. The concourse node stands
    // first, so a write made before the class of the second object was checked would show in the
    // comparison.
    Edit({&Concourse(), &other}, [](DialogView& d) { d.Ok(); });
    EXPECT_TRUE(before->IsEqualTo(Concourse()));
}

TEST_F(FocalNodeSheetTest, CancelWritesNothing)
{
    const std::unique_ptr<CGenericObject> before = Copy(Concourse());
    // Changes a text, a radio and a check box, so that a control writing straight to the node
    // instead of waiting for OK would be noticed whichever of these kinds it is.
    EXPECT_EQ(IDCANCEL, Edit(Concourse(), [](DialogView& d) {
                  d.SetText(IDC_FOCAL_NODE_NAME, "Renamed");
                  d.Click(IDC_FOCAL_NODE_FINAL_DESTINATION);
                  d.Click(IDC_FOCAL_NODE_LIMIT_FLOW);
                  d.Cancel();
              }));
    EXPECT_TRUE(before->IsEqualTo(Concourse()));
}

TEST_F(FocalNodeSheetTest, AReadOnlyModelLeavesOnlyCancel)
{
    // Must be set before the sheet opens, as the buttons are examined in the state they open with.
    factory.SetReadOnly(true);
    EXPECT_EQ(IDCANCEL, Edit(Concourse(), [](DialogView& d) {
                  EXPECT_FALSE(d.IsEnabled(IDOK));
                  EXPECT_FALSE(d.Has(ID_APPLY_NOW) && d.IsEnabled(ID_APPLY_NOW));
                  EXPECT_TRUE(d.IsEnabled(IDCANCEL));
                  d.Cancel();
              }));
}

} // namespace
