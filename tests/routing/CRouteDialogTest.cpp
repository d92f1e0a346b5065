// The link dialog as the routing editor opens it: laid out by the routing's method, the percentage refused outside
// 0..100, and entity types moved by the buttons and the Delete key.

#include "routing/CRouteDialog.h"

#include "platform/kivora/CLinkInfo.h"
#include "platform/kivora/CLinking.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "resources/tables/LinkDialogs.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::SampleProject;
using Names = std::vector<std::string>;

// Scripts are attached by template number and not by caption, because the caption changes between
// "Edit Link" and "Add Link".
constexpr UINT LinkDialog = Resources::Dialog::IDD_ROUTE_LINK;

class RouteDialogTest : public testing::Test
{
protected:
    // Gives the routing a single link, from the information desk to the north exit, at 40 percent.
    // That is the link Run opens the dialog on and the source of the "40" expected in the
    // percentage case.
    RouteDialogTest()
    {
        CLinkInfo info;
        info.SetFromInfo(&Desk(), false, false, false);
        info.SetToInfo(&NorthExit(), false, false, false);
        // AddLink returns the position of the new link, which is used at once to reach it and set
        // its percentage.
        m_routing.GetLinks().GetAt(m_routing.AddLink(info)).SetPercentage(40.0F);
    }
    Delay_Point& Desk() { return *factory.Find<Delay_Point>(SampleProject::InformationDesk); }
    Exit& NorthExit() { return *factory.Find<Exit>(SampleProject::NorthExit); }
    // Returns a pointer, as the type arrays of the dialog take pointers and the last test compares
    // identities.
    Entity_Type* Type(const char* name) { return factory.Find<Entity_Type>(name); }

    // Runs the dialog on the routing in the method; script plays in it.
    INT_PTR Run(CLinking::LinkMethod method, CRouteDialog& dialog, UiDriver::DialogHandler script)
    {
        // The method and both ends of the link are set before DoModal, since the dialog lays
        // itself out from them as it opens.
        m_routing.SetRouteMode(method);
        dialog.SetRouteFrom(&m_routing, &Desk());
        dialog.SetRouteTo(&NorthExit());
        ui.OnDialog(LinkDialog, std::move(script));
        return dialog.DoModal();
    }

    KivoraTest::RecordingDataFactory factory;
    UiDriver ui;
    CLinking m_routing;
};

// Which of the method groups' controls show in each method, and what the shared texts say.
TEST_F(RouteDialogTest, EachMethodShowsItsOwnControls)
{
    struct Case
    {
        const char* name;
        CLinking::LinkMethod method;
        std::int32_t entityChoiceMethod;
        bool percentageEnabled;
        // Kept apart from the enabled state, because by entity type and by final destination the
        // percentage is visible but cannot be edited.
        bool percentageShown;
        bool typesShown;
        bool destinationsShown;
        const char* percentage;
        const char* groupText;
        const char* labelText;
    };
    // Only linking by percentage shows the link's stored 40; the other methods show 0. Entity
    // choice appears twice to prove that the label follows the decision method, here "fewest
    // occupants" against "shortest distance".
    const Case cases[] = {
        {"Percentage", CLinking::e_linkPercentage, CLinking::ShortestDistance, true, true, false, false, "40",
         "Linking by Percentage Weighting", "Percentage"},
        {"EntityType", CLinking::e_linkEntityType, CLinking::ShortestDistance, false, true, true, false, "0",
         "Linking by Percentage Weighting", "Percentage"},
        {"EntityChoiceFewest", CLinking::e_linkEntityChoice, CLinking::FewestOccupants, false, false, false, false, "0",
         "Link by Entity Choice", "Entity Choice decision method is 'fewest occupants'."},
        {"EntityChoiceShortest", CLinking::e_linkEntityChoice, CLinking::ShortestDistance, false, false, false, false,
         "0", "Link by Entity Choice", "Entity Choice decision method is 'shortest distance'."},
        {"FinalDestination", CLinking::e_linkFinalDestination, CLinking::ShortestDistance, false, true, false, true,
         "0", "Linking by Percentage Weighting", "Percentage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Belongs to the routing and not to the dialog, so it must be set before Run opens the
        // dialog that puts it into words.
        m_routing.m_entityChoiceMethod = c.entityChoiceMethod;
        // The first argument chooses between editing (true) and adding (false) and shows in the
        // caption. Each case gets a dialog of its own, so no layout is left over from the case
        // before.
        CRouteDialog dialog(true, &factory.Database(), nullptr);
        Run(c.method, dialog, [&](DialogView& d) {
            EXPECT_EQ("Edit Link", d.Caption());
            EXPECT_EQ(c.percentageShown, d.IsVisible(IDC_LINK_PERCENTAGE));
            EXPECT_EQ(c.percentageEnabled, d.IsEnabled(IDC_LINK_PERCENTAGE));
            EXPECT_EQ(c.percentage, d.Text(IDC_LINK_PERCENTAGE));
            EXPECT_EQ(c.method == CLinking::e_linkPercentage, d.IsVisible(IDC_LINK_LIMIT));
            for (const int id : {IDC_LINK_TYPES_GROUP, IDC_LINK_AVAILABLE_TYPES, IDC_LINK_SELECTED_TYPES})
                EXPECT_EQ(c.typesShown, d.IsVisible(id)) << id;
            for (const int id :
                 {IDC_LINK_DESTINATIONS_GROUP, IDC_LINK_AVAILABLE_DESTINATIONS, IDC_LINK_SELECTED_DESTINATIONS})
                EXPECT_EQ(c.destinationsShown, d.IsVisible(id)) << id;
            // The Select button serves the types and the destinations alike, so it shows when
            // either pair of lists does.
            EXPECT_EQ(c.typesShown || c.destinationsShown, d.IsVisible(IDC_LINK_SELECT));
            EXPECT_EQ(c.groupText, d.Text(IDC_LINK_PERCENTAGE_GROUP));
            EXPECT_EQ(c.labelText, d.Text(IDC_LINK_PERCENTAGE_LABEL));
            d.Cancel();
        });
    }
}

TEST_F(RouteDialogTest, ThePercentageLimitLeavesOutWhatTheOtherLinksUse)
{
    CRouteDialog dialog(false, &factory.Database(), nullptr);
    // The other links use 62.5 of the 100 percent, which leaves 37.5 for this one, shown with
    // three decimals.
    dialog.SetPercentageUsedByOtherLinks(62.5F);
    Run(CLinking::e_linkPercentage, dialog, [](DialogView& d) {
        EXPECT_EQ("Add Link", d.Caption());
        EXPECT_EQ("Maximum available for this link: 37.500 %", d.Text(IDC_LINK_LIMIT));
        d.Cancel();
    });
}

TEST_F(RouteDialogTest, APercentageOutside0To100KeepsTheDialogOpen)
{
    CRouteDialog dialog(true, &factory.Database(), nullptr);
    // Announced before the dialog runs, since the message appears in the middle of the script, at
    // the first OK.
    ui.ExpectMessageBox("Please enter a number between 0 and 100.");
    EXPECT_EQ(IDOK, Run(CLinking::e_linkPercentage, dialog, [](DialogView& d) {
                  d.SetText(IDC_LINK_PERCENTAGE, "150");
                  d.Ok();
                  // An ASSERT, so that the script stops here if the dialog accepted 150 and
                  // closed, instead of typing into a dialog that is gone.
                  ASSERT_TRUE(d.IsOpen());
                  d.SetText(IDC_LINK_PERCENTAGE, "55");
                  d.Ok();
              }));
    // The refused 150 leaves no trace. A float holds 55 exactly, so plain equality will do.
    EXPECT_EQ(55.0F, dialog.GetPercentage());
}

TEST_F(RouteDialogTest, EntityTypesMoveByTheButtonsAndBackByTheDeleteKey)
{
    CRouteDialog dialog(true, &factory.Database(), nullptr);
    // All three types are given as available, Tourist too, although it is also selected. The
    // dialog itself has to leave it out of the list on offer.
    for (const char* name : {SampleProject::Commuter, SampleProject::Tourist, SampleProject::WheelchairUser})
        dialog.GetAvailableEntityTypes().Add(Type(name));
    dialog.GetSelectedEntityTypes().Add(Type(SampleProject::Tourist));
    EXPECT_EQ(IDOK, Run(CLinking::e_linkEntityType, dialog, [](DialogView& d) {
                  // A selected type is not offered again.
                  EXPECT_EQ((Names{SampleProject::Commuter, SampleProject::WheelchairUser}),
                            d.Items(IDC_LINK_AVAILABLE_TYPES));
                  // Moves Commuter and Wheelchair User over to join Tourist, so all three are
                  // selected. Delete then returns Tourist alone, Deselect All returns the other
                  // two, and the last click selects Wheelchair User only.
                  d.Click(IDC_LINK_SELECT_ALL);
                  EXPECT_TRUE(d.Items(IDC_LINK_AVAILABLE_TYPES).empty());
                  d.SelectItem(IDC_LINK_SELECTED_TYPES, SampleProject::Tourist);
                  d.PressKey(VK_DELETE);
                  EXPECT_EQ(Names{SampleProject::Tourist}, d.Items(IDC_LINK_AVAILABLE_TYPES));
                  d.Click(IDC_LINK_DESELECT_ALL);
                  d.SelectItem(IDC_LINK_AVAILABLE_TYPES, SampleProject::WheelchairUser);
                  d.Click(IDC_LINK_SELECT);
                  d.Ok();
              }));
    // Stops the test on an empty result, so that the element read next is known to exist.
    ASSERT_EQ(1, dialog.GetSelectedEntityTypes().GetSize());
    // Compares pointers: the dialog has to return the very object it was given, not another type
    // of the same name.
    EXPECT_EQ(Type(SampleProject::WheelchairUser), dialog.GetSelectedEntityTypes().ElementAt(0));
}

} // namespace
