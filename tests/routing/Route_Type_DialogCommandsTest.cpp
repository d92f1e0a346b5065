// The routing editor's commands as a user gives them on a node sheet of the sample network: adding, editing and
// deleting links through the choosers and the link dialog, the uniform split, the leaders and followers clamp, and
// copying routing from another node and links to other nodes, with the conflict dialog and nothing written on Cancel.

#include "tests/routing/RoutingEditorSheetTest.h"

#include "platform/kivora/CLinkInfo.h"
#include "platform/kivora/CModelQueue.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CWaitingZone.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Direction_Modifier.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Entrance.h"
#include "platform/kivora/Exit.h"
#include "platform/kivora/Focal_Node.h"
#include "platform/kivora/Object_List_Dialog.h"
#include "platform/win/WinMessageBox.h"
#include "resources/tables/LinkDialogs.h"
#include "resources/tables/RoutingEditor.h"
#include "resources/tables/SelectObjectDialogs.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::NodeTestSheet;
using KivoraTest::SampleProject;
using Names = std::vector<std::string>;

// The ids that dialog scripts are registered under. A script has to be queued before the click
// that opens its dialog, and two scripts under one id answer two openings in the order they were
// queued.
constexpr UINT Chooser = Resources::Dialog::IDD_SELECT_OBJECT_TREE;
constexpr UINT LinkDialog = Resources::Dialog::IDD_ROUTE_LINK;
constexpr UINT Conflict = Resources::Dialog::IDD_COPY_LINKS_TO_ERROR;
constexpr UINT EndChooser = Object_List_Dialog::IDD;

// The names of the routing's link targets, in order.
Names Targets(const CLinking& routing)
{
    // A link without a target gives an empty name instead of being skipped, so the result has one
    // entry for each link and positions stay comparable.
    Names names;
    for (const CVantelUlvoLink& link : routing.GetLinks())
        names.emplace_back(link.Link() != nullptr ? link.Link()->GetDescription().GetString() : "");
    return names;
}

Names EntityTypesOf(const CLinking& routing, const char* target)
{
    // The types of all links to the target are joined in link order. A missing link and a link
    // without types both give an empty list, so a test that must tell them apart checks Targets as
    // well.
    Names names;
    for (const CVantelUlvoLink& link : routing.GetLinks())
        if (link.Link() != nullptr && link.Link()->GetDescription() == target)
            for (Entity_Type* type : link.GetEntityTypes().GetObjects())
                names.emplace_back(type->GetDescription().GetString());
    return names;
}

// The sample desk routes by percentage, with its transfer link at index 0 and the link to the
// platform's focal node at index 1. The sheet writes links back by target name, so after OK the
// focal node comes first. Tests that index the links directly do so before the sheet is opened.
class RoutingCommandsTest : public KivoraTest::RoutingEditorSheetTest
{
protected:
    Delay_Point& Desk() { return Node<Delay_Point>(SampleProject::InformationDesk); }

    // Puts the desk's links under entity-type routing with the given types on its link to the transfer.
    void DeskByEntityType(std::initializer_list<const char*> transferTypes)
    {
        // The method is changed on the stored routing, so the sheet already opens under entity
        // types. Only index 0 receives types here; a test that needs some on the platform's link
        // adds them at index 1 itself.
        CLinking& routing = *Desk().GetLinking(true);
        routing.SetRouteMode(CLinking::e_linkEntityType);
        CVantelUlvoLink& link = routing.GetLinks().GetAt(0);
        for (const char* type : transferTypes)
            link.GetEntityTypes().Add(&Node<Entity_Type>(type));
    }
};

// Both targets are taken in one visit to the chooser, which runs inside the click on Add Link
// while the sheet stays open behind it.
TEST_F(RoutingCommandsTest, AddLinkOffersOnlyViableTargetsAndAddsTheChosenOnes)
{
    ui.OnDialog(Chooser, [](DialogView& c) {
        EXPECT_EQ("Select target objects", c.Caption());
        // Not the desk itself, not its current targets, not a group's members.
        EXPECT_FALSE(c.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Delay Point", SampleProject::InformationDesk}));
        EXPECT_FALSE(c.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Focal Node", SampleProject::PlatformFocus}));
        EXPECT_FALSE(c.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Exit", SampleProject::SouthExit}));
        EXPECT_FALSE(c.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Focal Node", SampleProject::ConcourseFocus}));
        EXPECT_TRUE(c.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Exit", SampleProject::NorthExit}));
        c.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Delay Point", SampleProject::TicketBarriers});
        // Toggling extends the selection: the barriers stay selected, so one OK answers with two
        // targets.
        c.ToggleTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Exit", SampleProject::NorthExit});
        c.Ok();
    });
    EXPECT_EQ(IDOK, Edit(Desk(), [](DialogView& d) {
                  d.Click(IDC_ROUTE_ADD_LINK);
                  d.Ok();
              }));
    // The new links follow the shown ones, in the order chosen.
    EXPECT_EQ((Names{SampleProject::PlatformFocus, SampleProject::SouthboundTransfer, SampleProject::TicketBarriers,
                     SampleProject::NorthExit}),
              Targets(*Desk().GetLinking(true)));
}

// The exit is selected before Cancel, so it is the cancelled answer that is tested and not an
// empty selection. The sheet itself closes with OK, since a link added by mistake would otherwise
// be dropped with the sheet and go unseen.
TEST_F(RoutingCommandsTest, ACancelledChooserAddsNothing)
{
    ui.OnDialog(Chooser, [](DialogView& c) {
        c.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Exit", SampleProject::NorthExit});
        c.Cancel();
    });
    Edit(Desk(), [](DialogView& d) {
        d.Click(IDC_ROUTE_ADD_LINK);
        d.Ok();
    });
    EXPECT_EQ((Names{SampleProject::PlatformFocus, SampleProject::SouthboundTransfer}),
              Targets(*Desk().GetLinking(true)));
}

// Under entity-type routing a new link opens the link dialog; its answer decides whether the link stays.
TEST_F(RoutingCommandsTest, AnAddedEntityTypeLinkKeepsWhatTheLinkDialogSelected)
{
    // Each case gives the two answers made in the link dialog and what the desk must hold
    // afterwards. An accepted dialog without types ends like a cancelled one: the new link is
    // dropped.
    struct Case
    {
        const char* name;
        bool accept;
        bool chooseCommuter;
        Names targets;
        Names types;
    };
    const Case cases[] = {
        {"Accepted",
         true,
         true,
         {SampleProject::PlatformFocus, SampleProject::SouthboundTransfer, SampleProject::NorthExit},
         {SampleProject::Commuter}},
        {"Cancelled", false, true, {SampleProject::PlatformFocus, SampleProject::SouthboundTransfer}, {}},
        {"AcceptedEmpty", true, false, {SampleProject::PlatformFocus, SampleProject::SouthboundTransfer}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own project, because the link kept by the accepted case would
        // otherwise still be there in the next one and the exit would no longer be offered.
        KivoraTest::RecordingDataFactory fresh;
        auto& desk = *fresh.Find<Delay_Point>(SampleProject::InformationDesk);
        ui.OnDialog(Chooser, [](DialogView& chooser) {
            chooser.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Exit", SampleProject::NorthExit});
            chooser.Ok();
        });
        ui.OnDialog(LinkDialog, [&](DialogView& link) {
            EXPECT_EQ("Add Link", link.Caption());
            EXPECT_EQ(SampleProject::InformationDesk, link.Text(IDC_LINK_FROM));
            EXPECT_EQ(SampleProject::NorthExit, link.Text(IDC_LINK_TO));
            EXPECT_FALSE(link.IsVisible(IDC_LINK_AVAILABLE_DESTINATIONS));
            // Under entity types the share plays no part, so the box is disabled and shows 0.
            EXPECT_FALSE(link.IsEnabled(IDC_LINK_PERCENTAGE));
            EXPECT_EQ("0", link.Text(IDC_LINK_PERCENTAGE));
            EXPECT_TRUE(link.Items(IDC_LINK_SELECTED_TYPES).empty());
            // Skipped for AcceptedEmpty, which presses OK with nothing on the selected side.
            if (c.chooseCommuter) {
                link.SelectItem(IDC_LINK_AVAILABLE_TYPES, SampleProject::Commuter);
                link.Click(IDC_LINK_SELECT);
                // The type arrives in the selected list at once, before the dialog is answered.
                EXPECT_EQ(Names{SampleProject::Commuter}, link.Items(IDC_LINK_SELECTED_TYPES));
            }
            c.accept ? link.Ok() : link.Cancel();
        });
        ASSERT_EQ(IDOK, EditIn(fresh, desk, NodeTestSheet::Pages::Links, [](DialogView& d) {
                      // The desk is stored with percentage routing, under which Add Link asks for
                      // no link details. Switching the method first is what brings up the link
                      // dialog.
                      d.Click(IDC_ROUTE_TYPE);
                      d.Click(IDC_ROUTE_ADD_LINK);
                      d.Ok();
                  }));
        EXPECT_EQ(c.targets, Targets(*desk.GetLinking(true)));
        // For the two cases without a kept link this is empty because no link to the exit exists.
        EXPECT_EQ(c.types, EntityTypesOf(*desk.GetLinking(true), SampleProject::NorthExit));
    }
}

TEST_F(RoutingCommandsTest, ADoubleClickedRowEditsItsLinkAndOffersOnlyTypesNoOtherLinkUses)
{
    // The two links start with separate types: commuters on the transfer, tourists on the
    // platform's focal node. Wheelchair users are on neither, which is why they must be offered
    // below.
    DeskByEntityType({SampleProject::Commuter});
    Desk().GetLinking(true)->GetLinks().GetAt(1).GetEntityTypes().Add(&Node<Entity_Type>(SampleProject::Tourist));
    ui.OnDialog(LinkDialog, [](DialogView& link) {
        EXPECT_EQ("Edit Link", link.Caption());
        EXPECT_EQ(Names{SampleProject::Tourist}, link.Items(IDC_LINK_SELECTED_TYPES));
        const Names available = link.Items(IDC_LINK_AVAILABLE_TYPES);
        // Commuters belong to the transfer's link, so offering them here would let one type follow
        // two links.
        EXPECT_EQ(available.end(), std::find(available.begin(), available.end(), SampleProject::Commuter));
        EXPECT_NE(available.end(), std::find(available.begin(), available.end(), SampleProject::WheelchairUser));
        // Starting from tourists alone, selecting all adds every free type, and deselecting then
        // takes the tourists out again. The link ends with the free types, wheelchair users among
        // them, but neither tourists nor commuters.
        link.Click(IDC_LINK_SELECT_ALL);
        link.SelectItem(IDC_LINK_SELECTED_TYPES, SampleProject::Tourist);
        link.Click(IDC_LINK_DESELECT);
        link.Ok();
    });
    Edit(Desk(), [](DialogView& d) {
        // Rows follow the links by target name: the platform's focal node's (Tourist) comes first.
        d.DoubleClickItem(IDC_ROUTE_ENTITY_LIST, 0);
        d.Ok();
    });
    const Names types = EntityTypesOf(*Desk().GetLinking(true), SampleProject::SouthboundTransfer);
    // The other link keeps its type: Select All could take only what the dialog offered.
    EXPECT_EQ(Names{SampleProject::Commuter}, types);
    const Names focus = EntityTypesOf(*Desk().GetLinking(true), SampleProject::PlatformFocus);
    EXPECT_EQ(focus.end(), std::find(focus.begin(), focus.end(), SampleProject::Tourist));
    EXPECT_NE(focus.end(), std::find(focus.begin(), focus.end(), SampleProject::WheelchairUser));
}

// The script runs through two dialogs in a row: the chooser names the link's target, then the link
// dialog names the destinations that link serves.
TEST_F(RoutingCommandsTest, AFinalDestinationLinkTakesTheDestinationsMovedToTheSelectedTree)
{
    ui.OnDialog(Chooser, [](DialogView& chooser) {
        chooser.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Exit", SampleProject::NorthExit});
        chooser.Ok();
    });
    ui.OnDialog(LinkDialog, [](DialogView& link) {
        // The dialog has two sets of controls, and the routing method decides which is visible:
        // the type lists give way to the destination trees here.
        EXPECT_FALSE(link.IsVisible(IDC_LINK_AVAILABLE_TYPES));
        EXPECT_TRUE(link.IsVisible(IDC_LINK_AVAILABLE_DESTINATIONS));
        // The link's own target is no destination it may give.
        EXPECT_FALSE(link.HasTreeItem(IDC_LINK_AVAILABLE_DESTINATIONS, {"Exit", SampleProject::NorthExit}));
        link.SelectTreeItem(IDC_LINK_AVAILABLE_DESTINATIONS, {"Exit", SampleProject::TaxiRankExit});
        link.Click(IDC_LINK_SELECT);
        // The exit has to be in one tree and gone from the other, since selecting moves a
        // destination and does not copy it.
        EXPECT_TRUE(link.HasTreeItem(IDC_LINK_SELECTED_DESTINATIONS, {"Exit", SampleProject::TaxiRankExit}));
        EXPECT_FALSE(link.HasTreeItem(IDC_LINK_AVAILABLE_DESTINATIONS, {"Exit", SampleProject::TaxiRankExit}));
        link.Ok();
    });
    Edit(Desk(), [](DialogView& d) {
        // The method is switched before the link is added, because it decides which form the link
        // dialog takes.
        d.Click(IDC_ROUTE_FINAL_DESTINATION);
        d.Click(IDC_ROUTE_ADD_LINK);
        d.Ok();
    });
    const CLinking& routing = *Desk().GetLinking(true);
    // The link is looked up by target, as its position depends on the order in which the sheet
    // writes links back. A negative index means no such link, and the assertion stops the test
    // before it is used.
    const INT_PTR index = routing.GetLinks().FindLinkTo(&Node<Exit>(SampleProject::NorthExit));
    ASSERT_GE(index, 0);
    const std::vector<CModelObject*> destinations = routing.GetLinks().GetAt(index).GetFinalDestinations().GetObjects();
    // Asserted, since the next line reads the first element.
    ASSERT_EQ(1u, destinations.size());
    EXPECT_EQ(SampleProject::TaxiRankExit, std::string(destinations[0]->GetDescription().GetString()));
}

TEST_F(RoutingCommandsTest, DeleteLinkRemovesTheChosenTargetsLinks)
{
    ui.OnDialog(Chooser, [](DialogView& chooser) {
        EXPECT_EQ("Select target objects", chooser.Caption());
        // This chooser is the reverse of the one for adding: it lists current targets, which the
        // other one leaves out.
        EXPECT_TRUE(chooser.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Focal Node", SampleProject::PlatformFocus}));
        chooser.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE,
                               {"Direction Modifier", SampleProject::SouthboundTransfer});
        chooser.Ok();
    });
    Edit(Desk(), [](DialogView& d) {
        d.Click(IDC_ROUTE_DELETE_LINK);
        // One link left: nothing more to delete but it.
        EXPECT_TRUE(d.IsEnabled(IDC_ROUTE_DELETE_LINK));
        d.Ok();
    });
    EXPECT_EQ(Names{SampleProject::PlatformFocus}, Targets(*Desk().GetLinking(true)));
}

// Bars as the split leaves them, in units of 0.0001, so the total is checked without floating-point slack.
std::vector<long> Units(const CLinking& routing)
{
    // A share is a float, so 33.3333 times 10000 only comes close to 333333. Rounding to the
    // nearest whole number removes that error, and the sums are then exact integers.
    std::vector<long> units;
    for (const CVantelUlvoLink& link : routing.GetLinks())
        units.push_back(std::lround(static_cast<double>(link.GetPercentage()) * 10000.0));
    return units;
}

TEST_F(RoutingCommandsTest, TheUniformSplitOfOneTo50LinksTotalsExactly100)
{
    // The hub is kept through the whole loop and gains one exit in each round, so round n splits n
    // links and also has to overwrite the uneven shares left by the round before.
    auto* hub = KivoraTest::Build<Delay_Point>("Hub").AddTo(factory.Database());
    for (int n = 1; n <= 50; ++n) {
        SCOPED_TRACE(n);
        // The numbers run from 101 to 150 and so have the same length, which makes name order the
        // order of creation. With 1 to 50, Gate 10 would sort before Gate 2.
        auto* exit =
            KivoraTest::Build<Exit>(CString("Gate ") + std::to_string(100 + n).c_str()).AddTo(factory.Database());
        CLinkInfo info;
        info.SetFromInfo(hub, false, false, false);
        info.SetToInfo(exit, false, false, false);
        hub->GetLinking(true)->AddLink(info);
        // The uniform split sets shares, so the hub must route by percentage when the sheet opens.
        hub->GetLinking(true)->SetRouteMode(CLinking::e_linkPercentage);
        Edit(*hub, [](DialogView& d) {
            d.Click(IDC_ROUTE_UNIFORM);
            EXPECT_EQ("", d.Text(IDC_ROUTE_WARNING));
            d.Ok();
        });
        const std::vector<long> units = Units(*hub->GetLinking(true));
        // Asserted, because the code below takes the end of the vector minus one, which an empty
        // vector does not allow.
        ASSERT_EQ(static_cast<std::size_t>(n), units.size());
        long total = 0;
        for (const long unit : units)
            total += unit;
        // 100 percent is 1000000 units of 0.0001.
        EXPECT_EQ(1000000, total);
        // All bars but the last must be equal; the last takes what rounding leaves over. With one
        // link the head is empty, so the loop does not run and front() is not called on an empty
        // vector.
        const std::vector<long> head(units.begin(), units.end() - 1);
        for (const long unit : head)
            EXPECT_EQ(head.front(), unit);
        // The remainder can go either way. For 3 links, two bars of 333333 make 666666 and leave
        // 333334, more than the others. For 6, the share is rounded up to 166667, five bars make
        // 833335 and 166665 is left, less than the others. For 7, six bars of 142857 leave 142858.
        // Other counts give an empty vector and get only the general checks.
        const auto expected = [n]() -> std::vector<long> {
            switch (n) {
            case 3:
                return {333333, 333333, 333334};
            case 6:
                return {166667, 166667, 166667, 166667, 166667, 166665};
            case 7:
                return {142857, 142857, 142857, 142857, 142857, 142857, 142858};
            default:
                return {};
            }
        }();
        if (!expected.empty()) {
            EXPECT_EQ(expected, units);
        }
    }
}

// The value being typed gives way, not the one already there. With 60 leaders, typing 50 followers
// leaves 100 - 60 = 40; with 30 followers, typing 80 leaders leaves 100 - 30 = 70.
TEST_F(RoutingCommandsTest, LeadersAndFollowersTogetherAreClampedTo100)
{
    struct Case
    {
        const char* name;
        int edited; // the edit typed into
        const char* typed;
        int leaders;
        int followers;
    };
    const Case cases[] = {
        {"FollowersOver", IDC_ROUTE_FOLLOWERS, "50", 60, 40},
        {"LeadersOver", IDC_ROUTE_LEADERS, "80", 70, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLinking& routing = *Desk().GetLinking(true);
        // The box that is not typed into gets the starting value and the other one 0. Both are set
        // in each case, since the cases share one desk and the first leaves 60 and 40 behind.
        routing.SetPercentOfLeaders(c.edited == IDC_ROUTE_FOLLOWERS ? 60 : 0);
        routing.SetPercentOfFollowers(c.edited == IDC_ROUTE_LEADERS ? 30 : 0);
        // Announced before the sheet opens, as the message comes up while the text is being set.
        ui.ExpectMessageBox("The total percent of entities which consider congestion ahead and people which follow the "
                            "majority can't exceed 100")
            .Flags(MB_ICONEXCLAMATION | MB_OK);
        Edit(Desk(), [&](DialogView& d) {
            d.SetText(c.edited, c.typed);
            // Checked before OK: the clamp shows in the box as soon as the text changes, not on
            // leaving the sheet.
            EXPECT_EQ(std::to_string(c.leaders), d.Text(IDC_ROUTE_LEADERS));
            EXPECT_EQ(std::to_string(c.followers), d.Text(IDC_ROUTE_FOLLOWERS));
            d.Ok();
        });
        EXPECT_EQ(c.leaders, routing.GetPercentOfLeaders());
        EXPECT_EQ(c.followers, routing.GetPercentOfFollowers());
    }
}

// A stored pair above 100 is shown as it is: only the user's edits are checked, and nothing is rewritten.
TEST_F(RoutingCommandsTest, AStoredPairAbove100RaisesNoMessageAndIsNotRewritten)
{
    CLinking& routing = *Desk().GetLinking(true);
    // 70 and 60 make 130, a pair that could not be typed in.
    routing.SetPercentOfLeaders(70);
    routing.SetPercentOfFollowers(60);
    Edit(Desk(), [](DialogView& d) {
        EXPECT_EQ("70", d.Text(IDC_ROUTE_LEADERS));
        EXPECT_EQ("60", d.Text(IDC_ROUTE_FOLLOWERS));
        // OK and not Cancel, so the sheet really stores its values and a silent clamp would show
        // up below.
        d.Ok();
    });
    EXPECT_EQ(70, routing.GetPercentOfLeaders());
    EXPECT_EQ(60, routing.GetPercentOfFollowers());
    EXPECT_TRUE(ui.MessageBoxes().empty());
}

// Copying replaces: the barriers' own two links, to the two stairs, must be gone and the source's
// single link must stand in their place.
TEST_F(RoutingCommandsTest, CopyFromTakesTheChosenNodesLinksAndMethod)
{
    auto& barriers = Node<Delay_Point>(SampleProject::TicketBarriers);
    ui.OnDialog(Chooser, [](DialogView& chooser) {
        EXPECT_EQ("Select object to copy from", chooser.Caption());
        // The street entrance leads to the barriers: copying its links would make the barriers link to themselves.
        EXPECT_FALSE(chooser.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Entrance", SampleProject::StreetEntrance}));
        // The receiver itself is not offered as a source.
        EXPECT_FALSE(
            chooser.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Delay Point", SampleProject::TicketBarriers}));
        EXPECT_TRUE(
            chooser.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Entrance", SampleProject::PlatformArrivals}));
        chooser.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Focal Node", SampleProject::ConcourseFocus});
        chooser.Ok();
    });
    Edit(barriers, [](DialogView& d) {
        d.Click(IDC_ROUTE_COPY_FROM);
        d.Ok();
    });
    const CLinking& routing = *barriers.GetLinking(true);
    EXPECT_EQ(Names{SampleProject::LeisureRetype}, Targets(routing));
    // A single link carries the whole 100, which a float holds exactly, so plain equality is
    // enough.
    EXPECT_EQ(100.0F, routing.GetLinks().GetAt(0).GetPercentage());
    EXPECT_EQ(CLinking::e_linkPercentage, routing.GetRouteMode());
}

TEST_F(RoutingCommandsTest, CopyFromANodeWithoutLinksEmptiesTheLinksAndKeepsTheMethod)
{
    auto& waiting = Node<CWaitingZone>(SampleProject::LoungeWaiting);
    // Secures the premise: if the lounge had links in the sample, the test would prove nothing
    // about an empty source.
    ASSERT_EQ(0, waiting.GetLinking(true)->GetLinks().GetSize());
    ui.OnDialog(Chooser, [](DialogView& chooser) {
        // A double click both selects the node and answers the chooser, so no OK follows.
        chooser.DoubleClickTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Waiting Zone", SampleProject::LoungeWaiting});
    });
    Edit(Desk(), [](DialogView& d) {
        d.Click(IDC_ROUTE_COPY_FROM);
        // The copy shows in the editor at once: with no links left there is nothing to delete,
        // even though the desk is not written until OK.
        EXPECT_FALSE(d.IsEnabled(IDC_ROUTE_DELETE_LINK));
        d.Ok();
    });
    EXPECT_TRUE(Targets(*Desk().GetLinking(true)).empty());
    EXPECT_EQ(CLinking::e_linkPercentage, Desk().GetLinking(true)->GetRouteMode());
}

// A two-way stair's links are copied from, and to, the end the user names in the end chooser; cancelling it copies
// nothing.
TEST_F(RoutingCommandsTest, ATwoWayStairsLinksAreCopiedFromAndToTheEndNamed)
{
    // The end chosen decides which of the stair's two routings is read. BOTTOM gives the links to
    // the exits, TOP those to the ticket queues.
    struct Case
    {
        const char* name;
        const char* end; // the end chosen, or null to cancel the end chooser
        Names barriers;  // the barriers' targets after copying from the stair
    };
    const Case cases[] = {
        {"Up", "Main Stair BOTTOM", {SampleProject::SouthExit, SampleProject::TaxiRankExit}},
        {"Down", "Main Stair TOP", {SampleProject::TicketQueueA, SampleProject::TicketQueueB}},
        // The barriers' own links, as the sheet writes them back, in name order.
        {"Cancelled", nullptr, {"East Stair BOTTOM", "Main Stair TOP"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new project for each case, so that the barriers start with their own links again. The
        // cancelled case depends on this, since it expects exactly those.
        KivoraTest::RecordingDataFactory fresh;
        auto& barriers = *fresh.Find<Delay_Point>(SampleProject::TicketBarriers);
        ui.OnDialog(Chooser, [](DialogView& chooser) {
            chooser.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Stair", SampleProject::MainStair});
            chooser.Ok();
        });
        // Comes up as a second dialog once the stair is chosen, as the stair alone does not say
        // which routing is meant.
        ui.OnDialog(EndChooser, [&](DialogView& ends) {
            EXPECT_EQ((Names{"Main Stair BOTTOM", "Main Stair TOP"}), ends.Items(Object_List_Dialog::IDC_OBJECT_LIST));
            if (c.end == nullptr) {
                ends.Cancel();
                // Cancel has answered the dialog, so the script must not go on to select an end,
                // least of all a null one.
                return;
            }
            ends.SelectItem(Object_List_Dialog::IDC_OBJECT_LIST, c.end);
            ends.Ok();
        });
        ASSERT_EQ(IDOK, EditIn(fresh, barriers, NodeTestSheet::Pages::Links, [](DialogView& d) {
                      d.Click(IDC_ROUTE_COPY_FROM);
                      d.Ok();
                  }));
        EXPECT_EQ(c.barriers, Targets(*barriers.GetLinking(true)));
    }

    // To the stair's down end: its links leave by the bottom.
    auto& stair = Node<CNewStairObject>(SampleProject::MainStair);
    // Taken before the copy, to show afterwards that writing one direction leaves the other alone.
    const std::unique_ptr<CLinking> up = Snapshot(*stair.GetLinkingFor(stair.GetProxyUp()));
    ui.OnDialog(Chooser, [](DialogView& chooser) {
        chooser.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Stair", SampleProject::MainStair});
        chooser.Ok();
    });
    ui.OnDialog(EndChooser, [](DialogView& ends) {
        // The order differs from copying from the stair, where BOTTOM is listed first. The list is
        // compared in order, so the two expectations cannot be exchanged.
        EXPECT_EQ((Names{"Main Stair TOP", "Main Stair BOTTOM"}), ends.Items(Object_List_Dialog::IDC_OBJECT_LIST));
        ends.SelectItem(Object_List_Dialog::IDC_OBJECT_LIST, "Main Stair TOP");
        ends.Ok();
    });
    Edit(Desk(), [](DialogView& d) {
        d.Click(IDC_ROUTE_COPY_TO);
        d.Ok();
    });
    // The desk's links land on the down routing, although the end named was the top: that is where
    // people going down step on.
    EXPECT_EQ((Names{SampleProject::PlatformFocus, SampleProject::SouthboundTransfer}),
              Targets(*stair.GetLinkingFor(stair.GetProxyDown())));
    EXPECT_TRUE(stair.GetLinkingFor(stair.GetProxyUp())->IsEqualTo(*up));
    // The links come from the desk, so their starting point has to be changed to the stair's down
    // direction. Equal target names alone would not show that.
    for (const CVantelUlvoLink& link : stair.GetLinkingFor(stair.GetProxyDown())->GetLinks())
        EXPECT_TRUE(stair.GetProxyDown()->IsLinkFromRelevant(link));
}

// The desk has links to this focal node and to the transfer. Copied to the focal node, the first
// would lead back to itself and is left out, so one of the two arrives.
TEST_F(RoutingCommandsTest, ALinkToTheReceiverItselfIsNotCopiedToIt)
{
    auto& focus = Node<Focal_Node>(SampleProject::PlatformFocus);
    ui.OnDialog(Chooser, [](DialogView& chooser) {
        chooser.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Focal Node", SampleProject::PlatformFocus});
        chooser.Ok();
    });
    Edit(Desk(), [](DialogView& d) {
        d.Click(IDC_ROUTE_COPY_TO);
        d.Ok();
    });
    EXPECT_EQ(Names{SampleProject::SouthboundTransfer}, Targets(*focus.GetLinking(true)));
}

TEST_F(RoutingCommandsTest, RestrictedToEntityChoiceOnlyDelayPointsAreTargetsAndOnlyQueuesSources)
{
    // The same restriction narrows the two choosers differently: the desk is offered as a link
    // target but not as a source, and the queue the other way round.
    auto& waiting = Node<CWaitingZone>(SampleProject::PlatformWaiting);
    ui.OnDialog(Chooser, [](DialogView& chooser) {
        EXPECT_TRUE(
            chooser.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Delay Point", SampleProject::InformationDesk}));
        EXPECT_FALSE(chooser.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Exit", SampleProject::NorthExit}));
        EXPECT_FALSE(chooser.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Queue", SampleProject::TicketQueueA}));
        chooser.Cancel();
    });
    // Answers the second opening, from Copy From; the script above was used up by Add Link.
    ui.OnDialog(Chooser, [](DialogView& chooser) {
        EXPECT_TRUE(chooser.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Queue", SampleProject::TicketQueueA}));
        EXPECT_FALSE(
            chooser.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Delay Point", SampleProject::InformationDesk}));
        chooser.Cancel();
    });
    // The last function receives the link editor itself and not a view of the dialog. It sets the
    // restriction that both choosers are expected to obey. The sheet is cancelled, as only the
    // offers matter here.
    Edit(
        waiting, NodeTestSheet::Pages::Links,
        [](DialogView& d) {
            d.Click(IDC_ROUTE_ADD_LINK);
            d.Click(IDC_ROUTE_COPY_FROM);
            d.Cancel();
        },
        [](Route_Type_Dialog& links) { links.SetRestrictionMode(Route_Type_Dialog::e_entityChoiceOnly); });
}

// On a direction modifier's final-destination page the choosers offer final destinations, and the destinations are
// copied into other modifiers' final-destination routings.
TEST_F(RoutingCommandsTest, TheFinalDestinationPageAddsAndCopiesDestinations)
{
    auto& transfer = Node<Direction_Modifier>(SampleProject::SouthboundTransfer);
    auto& retype = Node<Direction_Modifier>(SampleProject::LeisureRetype);
    // The modifier has two routings, its links and its final destinations. The snapshot of the
    // links shows later that copying destinations changed just the second.
    const std::unique_ptr<CLinking> retypeLinks = Snapshot(*retype.GetLinking(true));
    ui.OnDialog(Chooser, [](DialogView& chooser) {
        EXPECT_EQ("Select final destinations", chooser.Caption());
        EXPECT_TRUE(chooser.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Exit", SampleProject::NorthExit}));
        // A delay point can be a link target but not a final destination, so the desk is missing
        // from this chooser.
        EXPECT_FALSE(
            chooser.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Delay Point", SampleProject::InformationDesk}));
        chooser.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Exit", SampleProject::NorthExit});
        chooser.Ok();
    });
    // The second chooser, opened by Copy To, lists receivers and no longer destinations.
    ui.OnDialog(Chooser, [](DialogView& chooser) {
        EXPECT_EQ("Select objects to copy destinations to", chooser.Caption());
        EXPECT_FALSE(
            chooser.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Delay Point", SampleProject::InformationDesk}));
        chooser.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Direction Modifier", SampleProject::LeisureRetype});
        chooser.Ok();
    });
    Edit(transfer, ModifierSheet, [this](DialogView& d) {
        d.SelectTab("Final Destinations");
        // The clicks go to the view of the final-destination editor and not to the sheet's view,
        // so they act on the page just selected.
        DialogView editor(Editor(true));
        editor.Click(IDC_ROUTE_ADD_LINK);
        // Copy To follows Add Link without an OK in between, so what is copied is the editor's
        // present content, the newly added exit included.
        editor.Click(IDC_ROUTE_COPY_TO);
        d.Ok();
    });
    // The transfer already leads to Southbound; the north exit is the one added. The same list
    // must stand in both modifiers.
    const Names destinations{SampleProject::Southbound, SampleProject::NorthExit};
    EXPECT_EQ(destinations, Targets(*transfer.GetFinalDestinationRouting()));
    EXPECT_EQ(destinations, Targets(*retype.GetFinalDestinationRouting()));
    EXPECT_TRUE(retype.GetLinking(true)->IsEqualTo(*retypeLinks));
}

TEST_F(RoutingCommandsTest, CopyToWritesTheOtherNodesOnOkOnly)
{
    auto& barriers = Node<Delay_Point>(SampleProject::TicketBarriers);
    const std::unique_ptr<CLinking> before = Snapshot(*barriers.GetLinking(true));
    // Cancel has to come first. After the OK round the barriers no longer match the snapshot, and
    // the checks against it would fail.
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "OK" : "Cancel");
        ui.OnDialog(Chooser, [](DialogView& chooser) {
            EXPECT_EQ("Select objects to copy links to", chooser.Caption());
            EXPECT_FALSE(
                chooser.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Delay Point", SampleProject::InformationDesk}));
            chooser.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Delay Point", SampleProject::TicketBarriers});
            chooser.Ok();
        });
        Edit(Desk(), [&](DialogView& d) {
            d.Click(IDC_ROUTE_COPY_TO);
            // Nothing is written while the sheet is open.
            EXPECT_TRUE(barriers.GetLinking(true)->IsEqualTo(*before));
            accept ? d.Ok() : d.Cancel();
        });
        const std::vector<std::string> calls = factory.Calls();
        // The factory's log shows whether the other node was reported as changed. Only the start
        // of the entry is compared, as rfind from position 0 matches nothing but a prefix, so
        // later arguments do not matter.
        const bool told = std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
            return call.rfind("UpdateObject(\"Ticket Barriers\"", 0) == 0;
        });
        EXPECT_EQ(accept, told);
        if (!accept) {
            EXPECT_TRUE(barriers.GetLinking(true)->IsEqualTo(*before));
        }
        // Empties the log, so that the next round judges its own calls alone.
        factory.ClearCalls();
    }
    EXPECT_EQ((Names{SampleProject::PlatformFocus, SampleProject::SouthboundTransfer}),
              Targets(*barriers.GetLinking(true)));
    // The shares travel with the links: 25 percent for the platform's focal node and 75 for the
    // transfer, in units of 0.0001.
    EXPECT_EQ((std::vector<long>{250000, 750000}), Units(*barriers.GetLinking(true)));
    EXPECT_EQ(CLinkRoutingProperties::e_specifyLinks,
              barriers.GetLinking(true)->GetLinkRoutingProperties().LinkPropertyMode);
}

TEST_F(RoutingCommandsTest, CopyToIsOfferedOnlyInAWritableModel)
{
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "writable");
        // Set before the sheet opens, as the button's state is read from a newly opened sheet in
        // each round.
        factory.SetReadOnly(readOnly);
        Edit(Desk(), [&](DialogView& d) {
            EXPECT_EQ(!readOnly, d.IsEnabled(IDC_ROUTE_COPY_TO));
            d.Cancel();
        });
    }
}

// Copying entity-type links to an entrance, which releases commuters and tourists but no wheelchair users.
struct ConflictCase
{
    const char* name;
    int choice;          // the radio clicked in the first conflict dialog, or 0 to close it
    bool applyToAll;     // ticked in the first dialog
    // Two entrances with two troublesome links each make 4; the transfer's link raises no
    // question. Applying an answer to all saves the platform question at the second entrance,
    // which makes 3, and "don't copy" saves the lounge's as well, which makes 2.
    int dialogs;         // conflict dialogs shown in all
    Names platformTypes; // what the link to the platform's focal node carries at the entrance; empty: not copied
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failures; without it the struct would appear as raw bytes.
void PrintTo(const ConflictCase& c, std::ostream* os)
{
    *os << c.name;
}

const ConflictCase kConflictCases[] = {
    {"CopyExactly", IDC_COPY_ERROR_EXACTLY, false, 4, {SampleProject::Tourist, SampleProject::WheelchairUser}},
    {"WithoutUnavailable", IDC_COPY_ERROR_WITHOUT_UNAVAILABLE, false, 4, {SampleProject::Tourist}},
    {"DontCopy", IDC_COPY_ERROR_DONT_COPY, false, 4, {}},
    // The cannot-be-copied form still comes at the second entrance after "Apply to all", unless it said don't copy.
    {"WithoutUnavailableToAll", IDC_COPY_ERROR_WITHOUT_UNAVAILABLE, true, 3, {SampleProject::Tourist}},
    {"DontCopyToAll", IDC_COPY_ERROR_DONT_COPY, true, 2, {}},
    // Escape or the close box is no answer: the link is not copied and the next one is asked again.
    {"Closed", 0, false, 4, {}},
};

// Joins the routing fixture with the parameter interface, which TEST_P needs for GetParam.
class CopyConflictTest : public RoutingCommandsTest, public testing::WithParamInterface<ConflictCase>
{
};

TEST_P(CopyConflictTest, TheChoiceDecidesWhatIsCopied)
{
    const ConflictCase& c = GetParam();
    // Transfer: commuters only (all available); platform: tourists and wheelchair users (some); lounge: wheelchair
    // users only (none).
    DeskByEntityType({SampleProject::Commuter});
    CVantelUlvoLinkArray& links = Desk().GetLinking(true)->GetLinks();
    links.GetAt(1).GetEntityTypes().Add(&Node<Entity_Type>(SampleProject::Tourist));
    links.GetAt(1).GetEntityTypes().Add(&Node<Entity_Type>(SampleProject::WheelchairUser));
    CLinkInfo info;
    info.SetFromInfo(&Desk(), false, false, false);
    info.SetToInfo(&Node<CWaitingZone>(SampleProject::LoungeWaiting), false, false, false);
    // AddLink returns the new link's index, so the type goes to that link wherever it was placed.
    links.GetAt(Desk().GetLinking(true)->AddLink(info))
        .GetEntityTypes()
        .Add(&Node<Entity_Type>(SampleProject::WheelchairUser));

    ui.OnDialog(Chooser, [](DialogView& chooser) {
        chooser.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Entrance", SampleProject::StreetEntrance});
        chooser.ToggleTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Entrance", SampleProject::PlatformArrivals});
        chooser.Ok();
    });
    int shown = 0;
    // One function answers all the conflict dialogs. It tells the two forms apart by the target
    // shown: the lounge's link has no type the entrance releases, the platform's has one of two.
    const auto question = [&](DialogView& q) {
        ++shown;
        const bool none = q.Text(IDC_COPY_ERROR_TARGET) == SampleProject::LoungeWaiting;
        EXPECT_EQ(!none, q.IsEnabled(IDC_COPY_ERROR_EXACTLY));
        // The list holds just the types the entrance lacks. Wheelchair users are missing in both
        // forms, while tourists, which the platform's link also carries, are not listed.
        EXPECT_EQ(Names{SampleProject::WheelchairUser}, q.Items(IDC_COPY_ERROR_TYPES));
        if (none) {
            EXPECT_EQ("Link cannot be copied. No linked Entity Types are available from the selected object.",
                      q.Text(IDC_COPY_ERROR_MESSAGE));
            EXPECT_EQ("This link cannot be copied. Please click the OK button.", q.Text(IDC_COPY_ERROR_PROMPT));
            // With nothing left to copy, "don't copy" is already chosen and OK merely confirms it.
            EXPECT_TRUE(q.IsChecked(IDC_COPY_ERROR_DONT_COPY));
            EXPECT_FALSE(q.IsEnabled(IDC_COPY_ERROR_APPLY_TO_ALL));
            q.Ok();
        } else if (c.choice == 0) {
            // Leaves the platform question without an answer, unlike the click on "don't copy",
            // though the link is dropped either way.
            q.Close();
        } else {
            q.Click(c.choice);
            if (c.applyToAll) q.Check(IDC_COPY_ERROR_APPLY_TO_ALL);
            q.Ok();
        }
    };
    // As many answers are queued as the case expects dialogs. The counter checked after the edit
    // shows if fewer came up.
    for (int i = 0; i < c.dialogs; ++i)
        ui.OnDialog(Conflict, question);
    Edit(Desk(), [](DialogView& d) {
        d.Click(IDC_ROUTE_COPY_TO);
        d.Ok();
    });
    EXPECT_EQ(c.dialogs, shown);
    for (const char* name : {SampleProject::StreetEntrance, SampleProject::PlatformArrivals}) {
        SCOPED_TRACE(name);
        const CLinking& routing = *Node<Entrance>(name).GetLinking(true);
        const Names targets = Targets(routing);
        const bool platformCopied =
            std::find(targets.begin(), targets.end(), SampleProject::PlatformFocus) != targets.end();
        // An empty type list in the case stands for a link that must not be there at all, not for
        // one without types.
        EXPECT_EQ(!c.platformTypes.empty(), platformCopied);
        if (platformCopied) {
            EXPECT_EQ(c.platformTypes, EntityTypesOf(routing, SampleProject::PlatformFocus));
        }
        // Commuters come from both entrances; no wheelchair user does, so the lounge link is never copied.
        EXPECT_NE(targets.end(), std::find(targets.begin(), targets.end(), SampleProject::SouthboundTransfer));
        EXPECT_EQ(targets.end(), std::find(targets.begin(), targets.end(), SampleProject::LoungeWaiting));
        // The method is copied along with the links, even where some of them were refused.
        EXPECT_EQ(CLinking::e_linkEntityType, routing.GetRouteMode());
    }
    // The cannot-be-copied form beeps.
    EXPECT_NE(ui.Beeps().end(), std::find(ui.Beeps().begin(), ui.Beeps().end(), MB_ICONHAND));
}

// Uses the case's name as the test's suffix instead of its index. GoogleTest requires these names
// to be unique and free of spaces and punctuation, so a new case needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(Cases, CopyConflictTest, testing::ValuesIn(kConflictCases),
                         [](const testing::TestParamInfo<ConflictCase>& info) { return std::string(info.param.name); });

} // namespace
