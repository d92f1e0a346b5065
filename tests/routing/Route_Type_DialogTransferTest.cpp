// The routing editor's transfer over the sample project's network, without a window: loading a node's routing into
// the working copy, the bars and rows built from it, and writing it back, per stair end and for groups of nodes.

#include "routing/Route_Type_Dialog.h"

#include "platform/kivora/CEntityTypeLink.h"
#include "platform/kivora/CFinalDestinationLink.h"
#include "platform/kivora/CImportPendingBase.h"
#include "platform/kivora/CLinkFromToStair.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CQueueGroup.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using KivoraTest::SampleProject;

// An exit that imported data names before the project holds it.
class PendingExit : public CImportPendingBase
{
public:
    // The description decides where the placeholder lands once links are sorted by name: "Pending
    // Exit" comes before "Platform Focal Point" because e precedes l, so a test that adds it to
    // the desk finds it as the first bar and the first row.
    PendingExit() : CImportPendingBase(Exit::classExit) { SetDescription("Pending Exit"); }
};

// Target name and percentage of every link, in order.
std::vector<std::pair<std::string, float>> Shares(const CLinking& routing)
{
    std::vector<std::pair<std::string, float>> shares;
    for (const CVantelUlvoLink& link : routing.GetLinks())
        shares.emplace_back(link.Link() != nullptr ? link.Link()->GetDescription().GetString() : "",
                            link.GetPercentage());
    return shares;
}

// Reads the labels out of the graph's own array, so a test compares what the graph would show with
// its bars and not the links they were built from. The std::string copies let gtest compare and
// print them.
std::vector<std::string> Labels(Route_Type_Dialog& editor)
{
    std::vector<std::string> labels;
    const CStringArray& indexLabels = editor.GetPercentageGraph().m_indexLabels;
    for (INT_PTR i = 0; i < indexLabels.GetSize(); ++i)
        labels.emplace_back(indexLabels.GetAt(i).GetString());
    return labels;
}

// Gives each test its own filled database and an editor without a window. The tests pass 0 as the
// first argument of TransNode to load a routing into the editor and 1 to write the working copy
// into the routing given; after that come the edited node, a stair end, a group of nodes and which
// of the node's routings is meant.
class Route_Type_DialogTransferTest : public testing::Test
{
protected:
    Route_Type_DialogTransferTest() { SampleProject::Fill(m_database); }

    // Looks the name up among the objects of the database and casts the result to the type asked
    // for. A failed cast is reported with the name but does not stop the test, so a caller that
    // dereferences the null crashes right after the message. The array is deleted on return while
    // the node stays usable, since the database holds it.
    template <class T> T* Node(const char* name)
    {
        const std::unique_ptr<CGenericObjectArray> all(m_database.CreateArray(&CDatabaseObject::classCDatabaseObject));
        auto* node = dynamic_cast<T*>(all->Find(CString(name)));
        EXPECT_NE(nullptr, node) << name;
        return node;
    }
    // A call without a template argument ends up here, as T cannot be deduced from a name. It
    // serves the tests that need no more than the node's routing.
    CAbstractNode* Node(const char* name) { return Node<CAbstractNode>(name); }

    // Declared before the editor so that it is destroyed after it: once loaded, the editor holds
    // pointers to nodes of this database.
    CProjectDatabase m_database;
    Route_Type_Dialog m_editor{Route_Type_Dialog::e_nodeLinks, nullptr, nullptr};
};

TEST_F(Route_Type_DialogTransferTest, LoadsLinksSortedAsBarsWithLabelsAndRows)
{
    CAbstractNode* barriers = Node(SampleProject::TicketBarriers);
    m_editor.TransNode(0, barriers->GetLinking(true), barriers, nullptr, nullptr, true);

    const std::vector<std::pair<std::string, float>> expected = {{"East Stair BOTTOM", 20.0f},
                                                                 {"Main Stair TOP", 80.0f}};
    EXPECT_EQ(expected, Shares(m_editor.GetWorkingRouting()));
    const Graph& bars = m_editor.GetPercentageGraph().m_graph;
    ASSERT_EQ(2, bars.m_count);
    EXPECT_EQ(20.0f, bars.GetEntry(0));
    EXPECT_EQ(80.0f, bars.GetEntry(1));
    EXPECT_EQ((std::vector<std::string>{"East Stair BOTTOM", "Main Stair TOP"}), Labels(m_editor));
    // White marks a link whose target is a real object; the placeholder in the next test gets
    // 0x808080 instead.
    EXPECT_EQ((std::vector<COLORREF>{0xFFFFFF, 0xFFFFFF}), bars.m_colours);
    EXPECT_EQ(1, m_editor.GetPercentageGraph().m_horizontal);
    EXPECT_EQ(100.0f, m_editor.GetPercentageGraph().m_targetTotal);
    // A link without entity types or final destinations still has its row, with an empty first text.
    ASSERT_EQ(2u, m_editor.GetEntityTypeRows().size());
    EXPECT_EQ("", std::string(m_editor.GetEntityTypeRows()[0]->GetEntityTypeString().GetString()));
    EXPECT_EQ("Main Stair TOP", std::string(m_editor.GetEntityTypeRows()[1]->GetLinkString().GetString()));
    EXPECT_EQ(2u, m_editor.GetFinalDestinationRows().size());
    EXPECT_EQ(2, m_editor.GetTargetRows().GetSize());
    EXPECT_EQ(Route_Type_Dialog::MethodPercentage, m_editor.GetMethodIndex());
    EXPECT_EQ(std::vector<CGenericObject*>{barriers},
              std::vector<CGenericObject*>(m_editor.GetEditedObjects().begin(), m_editor.GetEditedObjects().end()));
}

TEST_F(Route_Type_DialogTransferTest, EntityTypeRowsOnePerTypeAndGreyBarsForPlaceholders)
{
    CAbstractNode* desk = Node(SampleProject::InformationDesk);
    CLinking routing = *desk->GetLinking(true);
    auto* commuter = Node<Entity_Type>(SampleProject::Commuter);
    auto* tourist = Node<Entity_Type>(SampleProject::Tourist);
    // Position 0 in stored order is the link to Southbound Transfer, which the load sorts to the
    // end. The types added here therefore show up in the last two rows.
    routing.GetLinks().GetAt(0).GetEntityTypes().Add(commuter);
    routing.GetLinks().GetAt(0).GetEntityTypes().Add(tourist);
    PendingExit pending;
    routing.GetLinks().Add(&pending);
    m_editor.TransNode(0, &routing, desk, nullptr, nullptr, true);

    const Graph& bars = m_editor.GetPercentageGraph().m_graph;
    ASSERT_EQ(3, bars.m_count);
    EXPECT_EQ((std::vector<std::string>{"Pending Exit", "Platform Focal Point", "Southbound Transfer"}),
              Labels(m_editor));
    EXPECT_EQ((std::vector<COLORREF>{0x808080, 0xFFFFFF, 0xFFFFFF}), bars.m_colours);
    // Bars count links, while rows count entity types: the two links without types give one row
    // each and the link with Commuter and Tourist gives two, so three bars stand beside four rows.
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& row : m_editor.GetEntityTypeRows())
        rows.emplace_back(row->GetEntityTypeString().GetString(), row->GetLinkString().GetString());
    const std::vector<std::pair<std::string, std::string>> expected = {{"", "Pending Exit"},
                                                                       {"", "Platform Focal Point"},
                                                                       {"Commuter", "Southbound Transfer"},
                                                                       {"Tourist", "Southbound Transfer"}};
    EXPECT_EQ(expected, rows);
}

TEST_F(Route_Type_DialogTransferTest, EveryLinkMethodLoadsAndIsWrittenBack)
{
    struct Case
    {
        // A plain integer, so that numbers the editor has to map to another method, such as 5, 6
        // and 7, can be put into the routing with a cast.
        std::int32_t stored;
        std::int32_t index;
        CLinking::LinkMethod written;
    };
    // 5 and 6 are older percentage methods: shown and written as percentage; unknown methods as none.
    const Case cases[] = {{0, -1, CLinking::e_linkNone},
                          {1, 0, CLinking::e_linkPercentage},
                          {2, 1, CLinking::e_linkEntityType},
                          {3, 2, CLinking::e_linkEntityChoice},
                          {4, 3, CLinking::e_linkFinalDestination},
                          {5, 0, CLinking::e_linkPercentage},
                          {6, 0, CLinking::e_linkPercentage},
                          {7, -1, CLinking::e_linkNone}};
    CAbstractNode* desk = Node(SampleProject::InformationDesk);
    for (const Case& c : cases) {
        // The write below changes both the method and the order of the links, so each case starts
        // from a fresh copy of the desk's routing and a fresh editor.
        CLinking routing = *desk->GetLinking(true);
        routing.SetRouteMode(static_cast<CLinking::LinkMethod>(c.stored));
        Route_Type_Dialog editor(Route_Type_Dialog::e_nodeLinks, nullptr, nullptr);
        editor.TransNode(0, &routing, desk, nullptr, nullptr, true);
        EXPECT_EQ(c.index, editor.GetMethodIndex()) << c.stored;
        editor.TransNode(1, &routing, desk, nullptr, nullptr, true);
        EXPECT_EQ(c.written, routing.GetRouteMode()) << c.stored;
        // The shares do not depend on the method: even with none chosen they come back unchanged.
        // They come back in name order, although the desk stores the transfer first.
        const std::vector<std::pair<std::string, float>> shares = {{"Platform Focal Point", 25.0f},
                                                                   {"Southbound Transfer", 75.0f}};
        EXPECT_EQ(shares, Shares(routing)) << c.stored;
    }
}

TEST_F(Route_Type_DialogTransferTest, WritesSettingsBarsAndLinkDataBack)
{
    CAbstractNode* desk = Node(SampleProject::InformationDesk);
    CLinking routing = *desk->GetLinking(true);
    routing.m_entityChoiceMethod = CLinking::FewestOccupants;
    routing.m_useTargetAvailability = false;
    // Two unequal numbers, so that leaders and followers swapped on the way in or out would show.
    routing.SetPercentOfLeaders(30);
    routing.SetPercentOfFollowers(40);
    routing.GetLinks().GetAt(0).GetEntityTypes().Add(Node<Entity_Type>(SampleProject::Commuter));
    m_editor.TransNode(0, &routing, desk, nullptr, nullptr, true);
    EXPECT_EQ(Route_Type_Dialog::DecisionFewestOccupants, m_editor.GetDecisionMethod());
    EXPECT_FALSE(m_editor.GetUseTargetAvailability());
    EXPECT_EQ(30, m_editor.GetPercentLeaders());
    EXPECT_EQ(40, m_editor.GetPercentFollowers());
    EXPECT_EQ("Fewest occupants", std::string(m_editor.GetSecondDecisionCaption().GetString()));

    // A bar dragged on the graph is what the link's percentage becomes.
    m_editor.GetPercentageGraph().m_graph.SetEntry(0, 60.0f);
    m_editor.SetUseTargetAvailability(true);
    // An empty routing as the target: whatever it holds after the write came out of the editor and
    // not from an earlier state.
    CLinking written;
    m_editor.TransNode(1, &written, desk, nullptr, nullptr, true);
    // Bar 0 went from 25 to 60 while bar 1 kept its 75, a total of 135. The write takes the bars
    // as they stand and does not scale them to 100.
    const std::vector<std::pair<std::string, float>> shares = {{"Platform Focal Point", 60.0f},
                                                               {"Southbound Transfer", 75.0f}};
    EXPECT_EQ(shares, Shares(written));
    // Sorting moved the transfer's link from position 0 to 1, and its entity type has to move with
    // it.
    EXPECT_EQ(1u, written.GetLinks().GetAt(1).GetEntityTypes().GetSize());
    EXPECT_EQ(CLinking::FewestOccupants, written.m_entityChoiceMethod);
    EXPECT_TRUE(written.m_useTargetAvailability);
    EXPECT_EQ(30, written.GetPercentOfLeaders());
    EXPECT_EQ(40, written.GetPercentOfFollowers());
}

TEST_F(Route_Type_DialogTransferTest, ALinkTheRoutingRefusesTakesNoOtherLinksShare)
{
    CAbstractNode* desk = Node(SampleProject::InformationDesk);
    CLinking routing = *desk->GetLinking(true);
    // A link back to the node itself, sorted first, is one AddLink refuses.
    routing.GetLinks().GetAt(routing.GetLinks().Add(desk)).SetPercentage(5.0f);
    m_editor.TransNode(0, &routing, desk, nullptr, nullptr, true);
    ASSERT_EQ(3, m_editor.GetPercentageGraph().m_graph.m_count);
    m_editor.TransNode(1, &routing, desk, nullptr, nullptr, true);
    // The bars are 5, 25 and 75, the first belonging to the refused link. Were they handed out by
    // counting the links accepted, the focal point would get 5 and the transfer 25. Each link has
    // to take the bar at its own position in the working copy.
    const std::vector<std::pair<std::string, float>> shares = {{"Platform Focal Point", 25.0f},
                                                               {"Southbound Transfer", 75.0f}};
    EXPECT_EQ(shares, Shares(routing));
}

TEST_F(Route_Type_DialogTransferTest, LinksToStairEndsKeepTheWayTheyEnter)
{
    CAbstractNode* barriers = Node(SampleProject::TicketBarriers);
    m_editor.TransNode(0, barriers->GetLinking(true), barriers, nullptr, nullptr, true);
    CLinking written;
    m_editor.TransNode(1, &written, barriers, nullptr, nullptr, true);
    ASSERT_EQ(2, written.GetLinks().GetSize());
    // The end a stair is entered by is kept in the link's own type, so the write has to produce a
    // CLinkToStair again. A plain link with the same target and share would turn these casts into
    // null.
    auto* east = dynamic_cast<const CLinkToStair*>(&written.GetLinks().GetAt(0));
    auto* main = dynamic_cast<const CLinkToStair*>(&written.GetLinks().GetAt(1));
    ASSERT_NE(nullptr, east);
    ASSERT_NE(nullptr, main);
    EXPECT_FALSE(east->IsLinkForStairsDown());
    EXPECT_TRUE(main->IsLinkForStairsDown());
    // Flag and target have to agree: the link that enters at the top is the one for going down,
    // and its target is the proxy for that direction.
    EXPECT_EQ(Node<CNewStairObject>(SampleProject::MainStair)->GetProxyDown(), main->Link());
    EXPECT_EQ(80.0f, main->GetPercentage());
}

TEST_F(Route_Type_DialogTransferTest, ATwoWayStairIsEditedPerEndAndWritingOneLeavesTheOther)
{
    auto* stair = Node<CNewStairObject>(SampleProject::MainStair);
    // Each end has a routing of its own, reached through its proxy. These are references because
    // the test writes into the stair itself; the copies below are what the results are compared
    // with.
    CLinking& up = *stair->GetLinkingFor(stair->GetProxyUp());
    CLinking& down = *stair->GetLinkingFor(stair->GetProxyDown());
    const CLinking upBefore = up;
    const CLinking downBefore = down;

    // Without an end nothing is loaded or written.
    m_editor.TransNode(0, &up, stair, nullptr, nullptr, true);
    EXPECT_EQ(0, m_editor.GetWorkingRouting().GetLinks().GetSize());
    m_editor.TransNode(1, &up, stair, nullptr, nullptr, true);
    EXPECT_TRUE(up.IsEqualTo(upBefore));

    // Both ends are loaded before either is written, so the down editor still holds the state from
    // before the up end's write. A write that touched more than its own end would show in the
    // comparisons that follow.
    Route_Type_Dialog downEditor(Route_Type_Dialog::e_nodeLinks, nullptr, nullptr);
    downEditor.TransNode(0, &down, stair, stair->GetProxyDown(), nullptr, true);
    m_editor.TransNode(0, &up, stair, stair->GetProxyUp(), nullptr, true);
    ASSERT_EQ(upBefore.GetLinks().GetSize(), m_editor.GetPercentageGraph().m_graph.m_count);
    for (const CVantelUlvoLink& link : m_editor.GetWorkingRouting().GetLinks())
        EXPECT_TRUE(stair->GetProxyUp()->IsLinkFromRelevant(link));
    EXPECT_EQ(Route_Type_Dialog::MethodEntityChoice, downEditor.GetMethodIndex());

    m_editor.TransNode(1, &up, stair, stair->GetProxyUp(), nullptr, true);
    EXPECT_TRUE(down.IsEqualTo(downBefore));
    EXPECT_EQ(Shares(upBefore), Shares(up));
    // Comparing shares sees names and percentages alone, so the type of each link and the end it
    // starts from are checked separately.
    for (const CVantelUlvoLink& link : up.GetLinks()) {
        const auto* fromStair = dynamic_cast<const CLinkFromStair*>(&link);
        ASSERT_NE(nullptr, fromStair);
        EXPECT_TRUE(fromStair->IsLinkFromStairTop());
    }
    downEditor.TransNode(1, &down, stair, stair->GetProxyDown(), nullptr, true);
    EXPECT_TRUE(down.IsEqualTo(downBefore));
    EXPECT_TRUE(up.IsEqualTo(upBefore));
}

TEST_F(Route_Type_DialogTransferTest, AGroupComparesUseTargetAvailability)
{
    CAbstractNode* queueA = Node(SampleProject::TicketQueueA);
    CAbstractNode* queueB = Node(SampleProject::TicketQueueB);
    CGenericObjectArray group;
    group.Add(queueA);
    group.Add(queueB);
    queueA->GetLinking(true)->m_useTargetAvailability = true;
    queueB->GetLinking(true)->m_useTargetAvailability = true;
    m_editor.TransNode(0, queueA->GetLinking(true), queueA, nullptr, &group, true);
    EXPECT_FALSE(m_editor.DoesUseTargetAvailabilityDiffer());
    EXPECT_EQ(2, m_editor.GetEditedObjects().GetSize());

    queueB->GetLinking(true)->m_useTargetAvailability = false;
    // A new editor, so that the answer comes from this load and is not left over from the one
    // above.
    Route_Type_Dialog differing(Route_Type_Dialog::e_nodeLinks, nullptr, nullptr);
    differing.TransNode(0, queueA->GetLinking(true), queueA, nullptr, &group, true);
    EXPECT_TRUE(differing.DoesUseTargetAvailabilityDiffer());

    // Compared on the second routing, which queues do not have: they differ.
    Route_Type_Dialog second(Route_Type_Dialog::e_nodeLinks, nullptr, nullptr);
    second.TransNode(0, queueA->GetLinking(true), queueA, nullptr, &group, false);
    EXPECT_TRUE(second.DoesUseTargetAvailabilityDiffer());
}

TEST_F(Route_Type_DialogTransferTest, RestrictedToEntityChoiceShowsItWhateverTheMethod)
{
    CAbstractNode* desk = Node(SampleProject::InformationDesk);
    // Set before the load, since the load picks the method: the desk is stored by percentage, and
    // without the restriction that is the index it would show.
    m_editor.SetRestrictionMode(Route_Type_Dialog::e_entityChoiceOnly);
    m_editor.TransNode(0, desk->GetLinking(true), desk, nullptr, nullptr, true);
    EXPECT_EQ(Route_Type_Dialog::MethodEntityChoice, m_editor.GetMethodIndex());
    EXPECT_EQ(CLinking::e_linkEntityChoice, m_editor.GetRoutingMode());
}

TEST_F(Route_Type_DialogTransferTest, AQueueGroupsSecondDecisionIsTheShortestQueue)
{
    auto* queues = Node<CQueueGroup>(SampleProject::TicketQueues);
    m_editor.TransNode(0, queues->GetLinking(true), queues, nullptr, nullptr, true);
    EXPECT_EQ("Shortest queue", std::string(m_editor.GetSecondDecisionCaption().GetString()));
}

} // namespace
