// The project's listings for routings over the sample project's routed network: what links may lead to, which
// objects have routings, what may be a final destination, and that every link of the network is among them.

#include "platform/kivora/CAbstractNode.h"
#include "platform/kivora/CFinalDestinations.h"
#include "platform/kivora/CGroup.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CSourceNodeOrigin.h"
#include "platform/kivora/CTrainService.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Direction_Modifier.h"
#include "platform/kivora/Entrance.h"
#include "platform/kivora/Exit.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using KivoraTest::SampleProject;

using Listing = std::unique_ptr<CGenericObjectArray>;

// The result keeps the array's order, so a test that compares it whole checks the order as well as
// the contents.
std::vector<std::string> Names(const CGenericObjectArray& objects)
{
    std::vector<std::string> names;
    for (const CGenericObject* object : objects)
        names.push_back(object->GetDescription().GetString());
    return names;
}

// The match is on the full description and is case-sensitive, so "Main Stair" does not match "Main
// Stair TOP".
bool Lists(const CGenericObjectArray& objects, const std::string& name)
{
    const std::vector<std::string> names = Names(objects);
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Each test gets its own fixture object and so a freshly filled database; the test that removes
// objects cannot disturb the counts in the others.
class RoutingListingsTest : public testing::Test
{
protected:
    RoutingListingsTest() { SampleProject::Fill(m_database); }

    // Every routing of every node: the primary one, a second one and the final destinations.
    std::vector<std::pair<CModelObject*, CLinking*>> Routings()
    {
        std::vector<std::pair<CModelObject*, CLinking*>> routings;
        // The array is released when this method returns while the node pointers go on being used,
        // so the nodes have to belong to the database and not to the listing.
        const Listing objects(m_database.CreateArray(&CAbstractNode::classCAbstractNode));
        for (CGenericObject* object : *objects) {
            auto* node = static_cast<CAbstractNode*>(object);
            // A node may lack either routing. A null one is left out here, so callers can use the
            // second of each pair without testing it.
            for (const bool primary : {true, false})
                if (CLinking* linking = node->GetLinking(primary)) routings.emplace_back(node, linking);
            // This routing is reached only through its own getter. It goes into the same list as
            // the others, and the network test later tells it apart by comparing pointers.
            if (auto* modifier = dynamic_cast<Direction_Modifier*>(node))
                routings.emplace_back(node, modifier->GetFinalDestinationRouting());
        }
        return routings;
    }

    CProjectDatabase m_database;
};

TEST_F(RoutingListingsTest, LinkTargetsAreTheNodesButOriginsWithStairsByTheirEnds)
{
    const Listing targets(m_database.GetPossibleLinkTargets());
    // The sum is 3 + 3 + 4 + 4 + 3 + 5 + 12 + 7 = 41. The 7 ends come from five stairs: Main and
    // North Stair give two each, East, West and Service Stair one each.
    EXPECT_EQ(41, targets->GetSize()) << "3 exits, 3 queues, 4 gate sides, 4 transit zones, 3 groups, 5 waiting zones, "
                                         "2 each of 6 other node classes, and the stairs' 7 ends";
    // An end is named by its stair's description followed by BOTTOM or TOP. A stair need not offer
    // both: East Stair is a target at its bottom only, and its top is among the absent names
    // below.
    for (const char* name :
         {SampleProject::TicketBarriers, SampleProject::TicketQueueA, SampleProject::TicketQueues,
          SampleProject::PlatformWaiting, SampleProject::SouthboundTransfer, SampleProject::ConcourseEscalator,
          SampleProject::ExitsGroup, "Main Stair BOTTOM", "Main Stair TOP", "East Stair BOTTOM"})
        EXPECT_TRUE(Lists(*targets, name)) << name;
    for (const char* name : {SampleProject::StreetEntrance, SampleProject::MainStair, "East Stair TOP",
                             SampleProject::CommuterMix, SampleProject::Northbound})
        EXPECT_FALSE(Lists(*targets, name)) << name;
}

TEST_F(RoutingListingsTest, TargetsOfAClassListAreThoseOfTheClassesAndTheirDerivedClasses)
{
    // The listing is selected by class descriptors, given as pointers to the static class members,
    // and not by name.
    const Listing delays(m_database.GetPossibleTargets({&Delay_Point::classDelay_Point}));
    EXPECT_EQ(std::vector<std::string>({SampleProject::TicketBarriers, SampleProject::InformationDesk}),
              Names(*delays));
    // The stair class is asked for first, yet the exits come first in the result: the order of the
    // request has no influence on the order of the listing.
    const Listing stairsAndExits(
        m_database.GetPossibleTargets({&CNewStairObject::classCNewStairObject, &Exit::classExit}));
    EXPECT_EQ(std::vector<std::string>({SampleProject::NorthExit, SampleProject::SouthExit, SampleProject::TaxiRankExit,
                                        "Main Stair BOTTOM", "Main Stair TOP", "East Stair BOTTOM", "West Stair TOP",
                                        "North Stair BOTTOM", "North Stair TOP", "Service Stair BOTTOM"}),
              Names(*stairsAndExits))
        << "in the project's order";
    // A class that can be no target gives an empty array and not a null pointer, which is why the
    // size can be read directly.
    const Listing origins(m_database.GetPossibleTargets({&Entrance::classEntrance}));
    EXPECT_EQ(0, origins->GetSize()) << "entities never go to an origin";
}

TEST_F(RoutingListingsTest, LinkSourcesAreEveryObjectWithARoutingWithStairsByTheirEnds)
{
    const Listing sources(m_database.GetLinkSources());
    // The sum is 41 + 3 + 2 + 2 + 2 = 50: each link target is also a source, and nine objects are
    // sources only.
    EXPECT_EQ(50, sources->GetSize()) << "the link targets, the three entrances, the two populated zones, the two "
                                         "evacuation zones and the two level entrances";
    EXPECT_TRUE(Lists(*sources, SampleProject::StreetEntrance));
    EXPECT_TRUE(Lists(*sources, "East Stair BOTTOM"));
    EXPECT_FALSE(Lists(*sources, SampleProject::MainStair));
    EXPECT_FALSE(Lists(*sources, SampleProject::Commuter));
}

TEST_F(RoutingListingsTest, FinalDestinationsAreExitsWaitingZonesGroupsAndTrainServices)
{
    const Listing destinations(m_database.GetPossibleFinalDestinations());
    // Comparing the whole list also proves that nothing else is in it. Northbound appears here
    // although it is no link target, so neither of the two listings can stand in for the other.
    EXPECT_EQ(
        std::vector<std::string>({SampleProject::NorthExit, SampleProject::SouthExit, SampleProject::TaxiRankExit,
                                  SampleProject::PlatformWaiting, SampleProject::LoungeWaiting,
                                  SampleProject::BusBayWaiting, SampleProject::GalleryWaiting,
                                  SampleProject::CoachStation, SampleProject::ExitsGroup, SampleProject::ConcourseGroup,
                                  SampleProject::PlatformGroup, SampleProject::Southbound, SampleProject::Northbound}),
        Names(*destinations));
}

// Find is read as giving a position, so any result from 0 upwards means that the object is listed.
TEST_F(RoutingListingsTest, EveryLinkOfTheNetworkLeadsToAListedTargetFromAListedSource)
{
    const Listing targets(m_database.GetPossibleLinkTargets());
    const Listing sources(m_database.GetLinkSources());
    const Listing destinations(m_database.GetPossibleFinalDestinations());
    int links = 0;
    for (const auto& [node, routing] : Routings()) {
        SCOPED_TRACE(node->GetDescription().GetString());
        const auto* modifier = dynamic_cast<Direction_Modifier*>(node);
        // Links of this one routing are checked against the final destinations, all others against
        // the link targets. The null test must come first because most nodes are no
        // Direction_Modifier; the cast is there because the getter is called on a pointer to
        // const.
        const bool ofFinalDestinations =
            modifier != nullptr && routing == const_cast<Direction_Modifier*>(modifier)->GetFinalDestinationRouting();
        // A stair is listed by its ends.
        EXPECT_GE(sources->Find(node->GetProxyCount() > 0 ? node->GetProxyObject(0) : node), 0);
        for (const CVantelUlvoLink& link : routing->GetLinks()) {
            ++links;
            // This has to be an assertion that ends the test, as the next check and its message
            // use the linked object.
            ASSERT_NE(nullptr, link.Link());
            EXPECT_GE((ofFinalDestinations ? destinations : targets)->Find(link.Link()), 0)
                << link.Link()->GetDescription().GetString();
        }
    }
    // The fixed count keeps the test from passing emptily: with no routings or no links the loops
    // above would check nothing and still succeed.
    EXPECT_EQ(26, links);

    // Demand lines lead to final destinations.
    for (const char* name : {SampleProject::StreetEntrance, SampleProject::PlatformArrivals}) {
        const auto* entrance =
            static_cast<const Entrance*>(m_database.GetPool(&Entrance::classEntrance)->Find(CString(name)));
        // Without a demand line the loop below would run zero times and prove nothing.
        ASSERT_FALSE(entrance->GetDemandLines().empty());
        for (const auto& line : entrance->GetDemandLines())
            for (const CVantelUlvoLink& link : line->GetFinalDestinations()->GetLinks())
                EXPECT_GE(destinations->Find(link.Link()), 0);
    }
}

TEST_F(RoutingListingsTest, ANodeLeavingTheProjectTakesTheLinksToItAlong)
{
    // Names are looked up within the pool of one class, so the caller must pass the class that
    // fits the cast it makes afterwards.
    const auto named = [this](const CSmartTimeClass& smartClass, const char* name) {
        return static_cast<CDatabaseObject*>(m_database.GetPool(&smartClass)->Find(CString(name)));
    };
    // The street, the group and the stair stay in the project, so these pointers remain good after
    // the removals and show what became of their links.
    auto* street = static_cast<Entrance*>(named(Entrance::classEntrance, SampleProject::StreetEntrance));
    auto* group = static_cast<Vantel::UI::Kivora::CGroup*>(
        named(Vantel::UI::Kivora::CGroup::classCGroup, SampleProject::ExitsGroup));
    auto* stair = static_cast<CNewStairObject*>(named(CNewStairObject::classCNewStairObject, SampleProject::MainStair));
    // From here the test owns both objects, as RemoveObject is relied on to take them out without
    // deleting them. They are deleted at the end of the test body, before the fixture's database
    // is destroyed.
    std::unique_ptr<CDatabaseObject> taxiRank(named(Exit::classExit, SampleProject::TaxiRankExit));
    std::unique_ptr<CDatabaseObject> barriers(named(Delay_Point::classDelay_Point, SampleProject::TicketBarriers));

    ASSERT_TRUE(m_database.RemoveObject(taxiRank.get()));
    ASSERT_TRUE(m_database.RemoveObject(barriers.get()));

    // Nothing is left of the entrance's primary routing, so a link to a removed node is dropped
    // from the array and not kept as an empty entry.
    EXPECT_EQ(0, street->GetLinking(true)->GetLinks().GetSize());
    const CVantelUlvoLinkArray& destinations = street->GetDemandLines().front()->GetFinalDestinations()->GetLinks();
    ASSERT_EQ(1, destinations.GetSize()) << "the line's other destination stays";
    EXPECT_EQ(CString(SampleProject::SouthExit), destinations.GetAt(0).Link()->GetDescription());
    // Membership in a group follows the same rule as a link: the removed object leaves the group,
    // and the group itself stays with what remains.
    EXPECT_EQ(1u, group->GetObjects().size());
    EXPECT_EQ(1, stair->GetLinking(true)->GetLinks().GetSize());
    // A last pass over all routings catches a link that was cleared but left in place at a node
    // not named above.
    for (const auto& [node, routing] : Routings())
        for (const CVantelUlvoLink& link : routing->GetLinks())
            EXPECT_NE(nullptr, link.Link()) << node->GetDescription().GetString();
}

} // namespace
