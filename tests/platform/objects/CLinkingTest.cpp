// A routing as its editors and files use it: the index AddLink answers (and when it adds nothing), the link classes
// it makes for stair ends, deletion by target, sorting, deep copies, and files that carry every link and refuse
// damage.

#include "platform/kivora/CLinking.h"
#include "platform/kivora/CLinkFromToStair.h"
#include "platform/kivora/CLinkInfo.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CException.h"
#include "platform/pellix/CVantelArchive.h"
#include "platform/pruvel/Graph.h"
#include "tests/support/ArchiveBuffer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using KivoraTest::ArchiveBuffer;

// Supplies an exit, a desk, two stairs and an entity type for the links to point at. Everything a
// link refers to is a fixture member, so it outlives the routing, which is declared last and
// destroyed first.
class CLinkingTest : public testing::Test
{
protected:
    CLinkingTest()
    {
        m_exit.SetDescription("south exit");
        m_desk.SetDescription("Information Desk");
        m_stair.SetDescription("Main Stair");
        m_otherStair.SetDescription("East Stair");
        m_commuter.SetDescription("Commuter");
    }

    // The first pair of flags describes the end being left, the second pair the end being entered.
    // With all of them left out, the result asks for a plain link even when a stair is involved.
    static CLinkInfo Info(CModelObject* from, CModelObject* to, bool fromStair = false, bool fromTop = false,
                          bool toStair = false, bool forDown = false)
    {
        CLinkInfo info;
        info.SetFromInfo(from, fromStair, true, fromTop);
        info.SetToInfo(to, toStair, true, forDown);
        return info;
    }

    // One link of each class, each with values of its own.
    void FillEveryKind()
    {
        m_linking.SetRouteMode(CLinking::e_linkEntityType);
        m_linking.SetPercentOfLeaders(30);
        m_linking.SetPercentOfFollowers(20);
        m_linking.m_entityChoiceMethod = CLinking::FewestOccupants;
        m_linking.m_useTargetAvailability = true;
        // The order fixes the indexes other tests use: 0 is plain, 1 leaves the stair's top, 2
        // enters the other stair going down, and 3 leaves the bottom and enters the other stair
        // going up.
        const CLinkInfo infos[] = {Info(&m_desk, &m_exit), Info(&m_stair, &m_exit, true, true),
                                   Info(&m_desk, m_otherStair.GetProxyDown(), false, false, true, true),
                                   Info(&m_stair, m_otherStair.GetProxyUp(), true, false, true, false)};
        float percentage = 10.0f;
        for (const CLinkInfo& info : infos) {
            // The index goes straight into GetAt, which works because no two of these requests are
            // duplicates. A refused one would answer -1.
            CVantelUlvoLink& link = m_linking.GetLinks().GetAt(m_linking.AddLink(info));
            // Raised before it is stored, so the four links get 20, 30, 40 and 50. Distinct shares
            // let a test tell which link a value came from.
            link.SetPercentage(percentage += 10.0f);
            link.GetEntityTypes().Add(&m_commuter);
            link.GetFinalDestinations().Add(&m_exit);
        }
    }

    Exit m_exit;
    Delay_Point m_desk;
    CNewStairObject m_stair;
    CNewStairObject m_otherStair;
    Entity_Type m_commuter;
    CLinking m_linking;
};

TEST_F(CLinkingTest, AddLinkAnswersTheNewLinksIndexOrMinusOneWhenItAddsNothing)
{
    // The kind is compared only when a link is expected. Rows with index -1 carry a filler value
    // there.
    struct Step
    {
        const char* name;
        CLinkInfo info;
        INT_PTR index;
        CVantelUlvoLink::Kind kind;
    };
    // All steps act on the same routing, so their order matters. The first link gets 0, its repeat
    // is refused, and the same target from the other end gets 1. Refused requests use up no index,
    // which is why the next accepted one, into another stair, gets 2.
    const Step steps[] = {
        {"first link", Info(&m_stair, &m_exit, true, true), 0, CVantelUlvoLink::e_linkFromStair},
        {"same target and end again", Info(&m_stair, &m_exit, true, true), -1, CVantelUlvoLink::e_plainLink},
        {"same target from the other end", Info(&m_stair, &m_exit, true, false), 1, CVantelUlvoLink::e_linkFromStair},
        {"no target", Info(&m_stair, nullptr, true, true), -1, CVantelUlvoLink::e_plainLink},
        {"to the node itself", Info(&m_stair, &m_stair, true, true), -1, CVantelUlvoLink::e_plainLink},
        {"to its own end", Info(&m_stair, m_stair.GetProxyDown(), true, true, true, true), -1,
         CVantelUlvoLink::e_plainLink},
        {"to its own upper level", Info(&m_stair, m_stair.GetUpperLevelObject(), true, true), -1,
         CVantelUlvoLink::e_plainLink},
        {"into another stair going down", Info(&m_stair, &m_otherStair, true, true, true, true), 2,
         CVantelUlvoLink::e_linkFromToStair},
        {"into it going up", Info(&m_stair, &m_otherStair, true, true, true, false), 3,
         CVantelUlvoLink::e_linkFromToStair},
        {"into it by its down end again", Info(&m_stair, m_otherStair.GetProxyDown(), true, true, false, true), -1,
         CVantelUlvoLink::e_plainLink},
        {"plain link from no stair", Info(&m_desk, &m_stair), 4, CVantelUlvoLink::e_plainLink},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const INT_PTR before = m_linking.GetLinks().GetSize();
        EXPECT_EQ(step.index, m_linking.AddLink(step.info));
        if (step.index < 0) {
            EXPECT_EQ(before, m_linking.GetLinks().GetSize()) << "nothing added";
            continue;
        }
        EXPECT_EQ(step.index + 1, m_linking.GetLinks().GetSize()) << "appended";
        EXPECT_EQ(step.kind, m_linking.GetLinks().GetAt(step.index).GetKind());
    }
    // The request named the stair itself, with a flag for going down. The link stores the proxy
    // for that direction instead, which is also why naming the proxy directly counted as a repeat.
    EXPECT_EQ(m_otherStair.GetProxyDown(), m_linking.GetLinks().GetAt(2).Link()) << "a stair is entered by its end";
    EXPECT_EQ(m_otherStair.GetProxyUp(), m_linking.GetLinks().GetAt(3).Link());
}

TEST_F(CLinkingTest, ALinkNeverNamesAProxyWhichNoFileCouldName)
{
    try {
        m_linking.GetLinks().Add(m_otherStair.GetProxyUp());
        FAIL() << "accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string("CVantelUlvoLink::SetLink: a proxy: East Stair BOTTOM"), error.what());
    }
    // The refusal happens before the array grows, so no half-made link is left behind.
    EXPECT_EQ(0, m_linking.GetLinks().GetSize());
    CVantelUlvoLink link(&m_exit);
    EXPECT_THROW(link.SetLink(m_otherStair.GetProxyDown()), std::invalid_argument);
    // A failed SetLink leaves the earlier target in place.
    EXPECT_EQ(&m_exit, link.Link());
}

TEST_F(CLinkingTest, DeleteLinkRemovesTheLinkToTheTargetWhateverItsStairEnds)
{
    m_linking.AddLink(Info(&m_desk, &m_exit));
    m_linking.AddLink(Info(&m_desk, m_otherStair.GetProxyDown(), false, false, true, true));
    EXPECT_FALSE(m_linking.DeleteLink(Info(&m_desk, &m_desk))) << "no link to it";
    // The link was made with both entry flags set and this request has neither, yet it matches:
    // only the target is compared.
    EXPECT_TRUE(m_linking.DeleteLink(Info(&m_desk, m_otherStair.GetProxyDown())));
    // The reverse case: the request claims to leave a stair's top, while the stored link is a
    // plain one.
    EXPECT_TRUE(m_linking.DeleteLink(Info(&m_desk, &m_exit, true, true)));
    EXPECT_EQ(0, m_linking.GetLinks().GetSize());
}

TEST_F(CLinkingTest, SortageOrdersByTargetNameIgnoringCaseWithLinksAwaitingResolutionLast)
{
    CVantelUlvoLinkArray& links = m_linking.GetLinks();
    // A null target is allowed and stands for a link whose target has not been resolved yet. It is
    // added first so that ending up last has to be the work of the sort.
    links.Add(nullptr);
    links.Add(&m_exit);
    links.Add(&m_desk);
    links.Add(&m_stair);
    links.Sortage();
    EXPECT_EQ(&m_desk, links.GetAt(0).Link());
    EXPECT_EQ(&m_stair, links.GetAt(1).Link());
    EXPECT_EQ(&m_exit, links.GetAt(2).Link()) << "\"south exit\" after \"Main Stair\"";
    EXPECT_EQ(nullptr, links.GetAt(3).Link());
}

TEST_F(CLinkingTest, CopiesHoldLinksOfTheirOwn)
{
    FillEveryKind();
    CLinking copy = m_linking;
    ASSERT_TRUE(copy.IsEqualTo(m_linking));
    // Equal kinds show that each link was copied as its own class and not cut down to the plain
    // one.
    for (INT_PTR i = 0; i < copy.GetLinks().GetSize(); ++i)
        EXPECT_EQ(m_linking.GetLinks().GetAt(i).GetKind(), copy.GetLinks().GetAt(i).GetKind());

    copy.GetLinks().GetAt(3).GetEntityTypes().RemoveAll();
    EXPECT_FALSE(copy.IsEqualTo(m_linking));
    EXPECT_EQ(1u, m_linking.GetLinks().GetAt(3).GetEntityTypes().GetSize()) << "the original keeps its own";
    // Assigning again undoes the change above, so the next difference can come from the stair end
    // alone.
    copy = m_linking;
    // The cast is valid because index 3 is the link between two stairs. FillEveryKind made it
    // going up, so setting it to down is a real change.
    static_cast<CLinkFromToStair&>(copy.GetLinks().GetAt(3)).SetLinkForStairsDown(true);
    EXPECT_FALSE(copy.IsEqualTo(m_linking)) << "the stair end is a value";
}

TEST_F(CLinkingTest, LinkAssignmentTakesTheDataButKeepsTargetAndEnds)
{
    FillEveryKind();
    // Made unlike its source on purpose: it points at the desk and leaves the bottom, while link 1
    // points at the exit and leaves the top. Assignment then brings over the share of 30, the
    // entity types and the final destinations, but neither of those two.
    CLinkFromStair made(&m_desk);
    made.SetLinkFromStairTop(false);
    made = m_linking.GetLinks().GetAt(1);
    EXPECT_EQ(&m_desk, made.Link());
    EXPECT_FALSE(made.IsLinkFromStairTop());
    EXPECT_EQ(m_linking.GetLinks().GetAt(1).GetPercentage(), made.GetPercentage());
    EXPECT_TRUE(made.GetEntityTypes() == m_linking.GetLinks().GetAt(1).GetEntityTypes());
    EXPECT_TRUE(made.GetFinalDestinations().Contains(&m_exit));
}

TEST_F(CLinkingTest, FileCarriesEveryLinkAndRefusesEveryTruncation)
{
    FillEveryKind();
    ArchiveBuffer file;
    file.Store([&](CVantelArchive& archive) { m_linking.Transfer(archive); });
    CLinking loaded;
    file.Load([&](CVantelArchive& archive) { loaded.Transfer(archive); });
    // Equality holds although the loaded links have no target objects yet, so a routing can be
    // compared straight after loading.
    EXPECT_TRUE(loaded.IsEqualTo(m_linking));
    EXPECT_EQ(nullptr, loaded.GetLinks().GetAt(0).Link()) << "awaits resolution";

    const std::size_t size = file.GetBytes().size();
    // Tries each length from 0 to one byte short of the whole file, so a cut inside any field is
    // covered. An answer of -1 would mean that the shortened file was accepted.
    for (std::size_t length = 0; length < size; ++length) {
        ArchiveBuffer truncated(
            std::vector<unsigned char>(file.GetBytes().begin(), file.GetBytes().begin() + static_cast<long>(length)));
        CLinking partial;
        EXPECT_NE(-1, ArchiveBuffer::ArchiveFailure([&] {
            truncated.Load([&](CVantelArchive& archive) { partial.Transfer(archive); });
        })) << length;
    }
}

TEST_F(CLinkingTest, FileWithAnUnknownLinkKindOrAShareBeyondAHundredIsRefused)
{
    struct Damage
    {
        const char* name;
        std::int32_t leaders;
        std::int8_t kind;
    };
    // Each row breaks one value and leaves the other acceptable, so a refusal can be traced to
    // that value. The two leader rows sit just outside 0 to 100.
    const Damage damages[] = {{"unknown kind", 0, 7}, {"leaders above 100", 101, 0}, {"negative leaders", -1, 0}};
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        ArchiveBuffer file;
        file.Store([&](CVantelArchive& archive) {
            // Written by hand in the order in which the routing reads its fields, because its own
            // setters would refuse such shares. The link count and the kind come next, followed by
            // the link's own data. A change to the file layout has to be repeated here.
            archive << CString() << std::int32_t{1} << std::int32_t{2} << false << damage.leaders << std::int32_t{0}
                    << std::int32_t{2};
            archive.WriteCount(1);
            archive << damage.kind;
            CVantelUlvoLink(&m_exit).Transfer(archive);
        });
        CLinking loaded;
        EXPECT_EQ(CArchiveException::badIndex, ArchiveBuffer::ArchiveFailure([&] {
                      file.Load([&](CVantelArchive& archive) { loaded.Transfer(archive); });
                  }));
    }
}

TEST_F(CLinkingTest, SharesOfLeadersAndFollowersStayWithinAHundred)
{
    // The upper limit itself is accepted, and the later refusal of -1 must not disturb it.
    m_linking.SetPercentOfLeaders(100);
    try {
        m_linking.SetPercentOfFollowers(101);
        FAIL() << "accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string("CLinking::SetPercentOfFollowers: percentage 101"), error.what());
    }
    EXPECT_THROW(m_linking.SetPercentOfLeaders(-1), std::invalid_argument);
    EXPECT_EQ(100, m_linking.GetPercentOfLeaders());
    EXPECT_EQ(0, m_linking.GetPercentOfFollowers());
}

TEST_F(CLinkingTest, EditUpdatesAreKeptAndTheEditorsMethodTaken)
{
    FillEveryKind();
    // A separate copy, as an editor would hold it, so removing a link here does not touch the
    // routing.
    CVantelUlvoLinkArray edited = m_linking.GetLinks();
    edited.Remove(0);
    // No bars are passed, so this call concerns the record that is kept and the route method,
    // which changes from entity type to percentage.
    m_linking.PostPropertySheetEditUpdateLinks(&m_stair, m_stair.GetProxyUp(), edited, nullptr,
                                               CLinking::e_linkPercentage);
    ASSERT_EQ(1u, m_linking.GetEditUpdates().size());
    const CLinking::EditUpdate& update = m_linking.GetEditUpdates().front();
    EXPECT_EQ(&m_stair, update.node);
    EXPECT_EQ(m_stair.GetProxyUp(), update.proxy);
    EXPECT_TRUE(update.links == edited);
    EXPECT_EQ(CLinking::e_linkPercentage, m_linking.GetRouteMode());
    // The updates belong to one routing's editing session: copying carries over the links but not
    // these records.
    EXPECT_TRUE(CLinking(m_linking).GetEditUpdates().empty()) << "a copy keeps no record";
}

// Target and percentage of every link, in order.
std::vector<std::pair<std::string, float>> Shares(const CLinking& routing)
{
    // Dereferences each target, so it suits only routings whose links are all resolved.
    std::vector<std::pair<std::string, float>> shares;
    for (const CVantelUlvoLink& link : routing.GetLinks())
        shares.emplace_back(link.Link()->GetDescription().GetString(), link.GetPercentage());
    return shares;
}

TEST_F(CLinkingTest, AnEditUpdateGivesTheEndTheEditorsLinksWithTheirBars)
{
    FillEveryKind();
    CVantelUlvoLinkArray edited = m_linking.GetLinks();
    // Leaves three links: the exit at 30, the other stair going down at 40, and the other stair
    // going up at 50.
    edited.Remove(0);
    Graph bars;
    bars.CreateGraph(3, Graph::ColourPerBar, 3, 0, 100);
    // Bars belong to the edited links by position. The 7 falls to the third one, which leaves the
    // bottom and is not part of this edit, so it appears nowhere in the result.
    bars.LoadRaw("5 6 7");
    m_linking.PostPropertySheetEditUpdateLinks(&m_stair, m_stair.GetProxyUp(), edited, &bars,
                                               CLinking::e_linkPercentage);
    // The link leaving the bottom stays as it was; the top's first link went, the others take their bars.
    const std::vector<std::pair<std::string, float>> expected = {
        {"East Stair BOTTOM", 50}, {"south exit", 5}, {"East Stair TOP", 6}};
    // Order is checked too: the untouched link with its share of 50 comes first, and the edited
    // ones follow it in the editor's order.
    EXPECT_EQ(expected, Shares(m_linking));
    EXPECT_EQ(CLinking::e_linkPercentage, m_linking.GetRouteMode());
}

TEST_F(CLinkingTest, AnEditUpdateLeavesOutALinkToTheNodeItself)
{
    CVantelUlvoLinkArray edited;
    // Add answers the new link's index, so the share can be set on it directly.
    edited.GetAt(edited.Add(&m_exit)).SetPercentage(70);
    edited.GetAt(edited.Add(&m_desk)).SetPercentage(30);
    // Without bars the links keep the shares they came with. The desk is the node being edited, so
    // its link with 30 is dropped, and the remaining 70 is not scaled up to 100.
    m_linking.PostPropertySheetEditUpdateLinks(&m_desk, nullptr, edited, nullptr, CLinking::e_linkPercentage);
    EXPECT_EQ((std::vector<std::pair<std::string, float>>{{"south exit", 70}}), Shares(m_linking));
}

} // namespace
