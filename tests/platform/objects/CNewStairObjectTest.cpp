// A stair's ends as links see them: which ends a direction gives, that every end and the upper level resolve to the
// stair, which links leave by which end and which routing holds them, and what a link into the stair reaches; and
// the ends as the visual elements choosers show.

#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CLinkFromToStair.h"
#include "platform/kivora/CLinkInfo.h"
#include "platform/kivora/Exit.h"
#include "platform/kivora/ObjectPicture.h"
#include "platform/zantor/VISUAL.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Exercises a stair through the ends that links and choosers see, with the direction deciding
// which ends exist. Most tests build a stair on its own, without a project, and change its
// direction to watch ends, routings and visual elements follow. The table below drives the first
// test: each row gives a direction, the ends expected for it and whether a second routing exists.
// Links are then matched against the ends from both sides, leaving the stair and entering it.
struct DirectionCase
{
    const char* name;
    std::int32_t direction;
    bool up;
    bool down;
    bool secondRouting;
};

constexpr DirectionCase kDirections[] = {
    {"up", CNewStairObject::e_stairUp, true, false, false},
    {"down", CNewStairObject::e_stairDown, false, true, false},
    {"both ways", CNewStairObject::e_stairBoth, true, true, true},
};

TEST(CNewStairObject, EachDirectionHasTheEndsOfItsWaysAndTheyAllResolveToTheStair)
{
    for (const DirectionCase& c : kDirections) {
        SCOPED_TRACE(c.name);
        CNewStairObject stair;
        stair.SetDescription("Main Stair");
        stair.SetStairDirection(c.direction);
        EXPECT_EQ(c.up, stair.GetProxyUp() != nullptr);
        EXPECT_EQ(c.down, stair.GetProxyDown() != nullptr);
        // The count is the sum of the expected ends: 1 + 0 for up, 0 + 1 for down, 1 + 1 for both
        // ways. The index equal to that count is already out of range and must give null.
        EXPECT_EQ((c.up ? 1 : 0) + (c.down ? 1 : 0), stair.GetProxyCount());
        EXPECT_EQ(c.secondRouting, stair.HasSecondRouting());
        EXPECT_EQ(nullptr, stair.GetProxyObject(stair.GetProxyCount()));
        for (int i = 0; i < stair.GetProxyCount(); ++i) {
            CProxyObjectBase* end = stair.GetProxyObject(i);
            ASSERT_NE(nullptr, end);
            EXPECT_TRUE(end->IsProxy());
            EXPECT_EQ(&stair, end->GetProxyRepresentee());
            EXPECT_EQ(&stair, end->GetLinkedNode());
            // The cast relies on a stair's ends being CStairProxyBase objects, which
            // GetProxyObject hands out only as their common proxy base.
            EXPECT_EQ(&stair, static_cast<CStairProxyBase*>(end)->GetAssociatedStair());
        }
        EXPECT_EQ(&stair, stair.GetUpperLevelObject()->GetLinkedNode());
        EXPECT_EQ(&stair, static_cast<CNewStairUpperLevel*>(stair.GetUpperLevelObject())->GetLowerLevelObject());
    }
    // A new stair runs both ways, so both ends can be used here without setting a direction. The
    // up end is called BOTTOM because a walk up starts there, although its links leave at the top.
    CNewStairObject stair;
    stair.SetDescription("Main Stair");
    EXPECT_EQ(CString("Main Stair BOTTOM"), stair.GetProxyUp()->GetDescription());
    EXPECT_EQ(CString("Main Stair TOP"), stair.GetProxyDown()->GetDescription());
    EXPECT_EQ(stair.GetProxyUp(), stair.GetProxyObject(0)) << "up first";
}

TEST(CNewStairObject, EachEndHasTheLinksLeavingItAndTheRoutingThatHoldsThem)
{
    CNewStairObject stair;
    Exit exit;
    CLinkFromStair fromTop(&exit);
    fromTop.SetLinkFromStairTop(true);
    // The top flag is left at its default, which makes this a link from the bottom, the
    // counterpart of fromTop.
    CLinkFromStair fromBottom(&exit);
    CVantelUlvoLink plain(&exit);
    EXPECT_TRUE(stair.GetProxyUp()->IsLinkFromRelevant(fromTop)) << "travelling up ends at the top";
    EXPECT_FALSE(stair.GetProxyUp()->IsLinkFromRelevant(fromBottom));
    EXPECT_TRUE(stair.GetProxyDown()->IsLinkFromRelevant(fromBottom));
    EXPECT_FALSE(stair.GetProxyDown()->IsLinkFromRelevant(fromTop));
    EXPECT_TRUE(stair.GetProxyUp()->IsLinkFromRelevant(plain)) << "a link naming no end leaves from both";
    EXPECT_TRUE(stair.GetProxyDown()->IsLinkFromRelevant(plain));

    // With both ways open, the up end uses the primary routing and the down end the secondary one.
    // The primary is not tied to the up end, though: once the stair only goes down, the same call
    // for the down end gives the primary.
    EXPECT_EQ(stair.GetLinking(true), stair.GetLinkingFor(stair.GetProxyUp()));
    EXPECT_EQ(stair.GetSecondaryRouting(), stair.GetLinkingFor(stair.GetProxyDown()));
    // Both stairs have an up end, so the lookup has to compare the end itself and not just its
    // way.
    CNewStairObject other;
    EXPECT_EQ(nullptr, stair.GetLinkingFor(other.GetProxyUp())) << "another stair's end";
    stair.SetStairDirection(CNewStairObject::e_stairDown);
    EXPECT_EQ(stair.GetLinking(true), stair.GetLinkingFor(stair.GetProxyDown())) << "one way: the primary routing";
    EXPECT_EQ(nullptr, stair.GetLinking(false));
}

TEST(CNewStairObject, ALinkIntoTheStairReachesTheEndOfItsWayWhileTheStairHasIt)
{
    CNewStairObject stair;
    Exit exit;
    CLinking routing;
    CLinkInfo info;
    info.SetFromInfo(&exit, false, false, false);
    info.SetToInfo(&stair, true, true, true);
    const INT_PTR index = routing.AddLink(info);
    ASSERT_EQ(0, index);
    // Kept as a reference into the routing so that the same link can be asked again after the
    // direction changes. Its answer moves from the down end to the stair without the link being
    // set anew, so the end is worked out from the stair's current state.
    const CVantelUlvoLink& link = routing.GetLinks().GetAt(index);
    EXPECT_EQ(stair.GetProxyDown(), link.Link());
    EXPECT_EQ(0, routing.GetLinks().FindLinkTo(stair.GetProxyDown()));
    stair.SetStairDirection(CNewStairObject::e_stairUp);
    EXPECT_EQ(&stair, link.Link()) << "without its down end the stair itself";
}

TEST(CNewStairObject, ItsVisualElementsAreTheEndsItsDirectionHas)
{
    using namespace Vantel::Visual;
    struct ElementCase
    {
        const char* name;
        std::int32_t direction;
        std::vector<ElementKey> keys;
    };
    const ElementCase cases[] = {
        {"up", CNewStairObject::e_stairUp, {e_stairUpEnd}},
        {"down", CNewStairObject::e_stairDown, {e_stairDownEnd}},
        {"both ways", CNewStairObject::e_stairBoth, {e_stairUpEnd, e_stairDownEnd}},
    };
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(c.name);
        CNewStairObject stair;
        stair.SetDescription("Main Stair");
        stair.SetStairDirection(c.direction);
        // The list starts with an unrelated key on purpose. The expected lists lack it, so the
        // call must replace what the caller passes in and not append to it.
        std::vector<ElementKey> keys{e_objectElement};
        stair.EnumerateVisualElements(keys);
        EXPECT_EQ(c.keys, keys);
        // Up and both ways have the up end, so anything but down must give an element. The next
        // check mirrors this for the down end.
        EXPECT_EQ(c.direction != CNewStairObject::e_stairDown, stair.GetVisualElement(e_stairUpEnd) != nullptr);
        EXPECT_EQ(c.direction != CNewStairObject::e_stairUp, stair.GetVisualElement(e_stairDownEnd) != nullptr);
    }
    CNewStairObject stair;
    stair.SetDescription("Main Stair");
    EXPECT_EQ("Stair Up", stair.GetVisualElement(e_stairUpEnd)->GetName());
    EXPECT_EQ("Stair Down", stair.GetVisualElement(e_stairDownEnd)->GetName());
    EXPECT_EQ(e_pictureStairUp, stair.GetVisualIconID(e_stairUpEnd));
    EXPECT_EQ(e_pictureStairDown, stair.GetVisualIconID(e_stairDownEnd));
    // The whole stair is still one element, named after it, as every model object's own element.
    ASSERT_NE(nullptr, stair.GetVisualElement(e_objectElement));
    EXPECT_EQ("Main Stair", stair.GetVisualElement(e_objectElement)->GetName());
    EXPECT_EQ(e_pictureStair, stair.GetVisualIconID(e_objectElement));
    EXPECT_EQ(nullptr, stair.GetVisualElement(e_noElement));

    Exit exit;
    exit.SetDescription("North Exit");
    // An object without ends lists just its own element, and asking it for a stair end gives null.
    // The name is changed afterwards to show that the element reports the current description and
    // not one taken earlier.
    std::vector<ElementKey> keys;
    exit.EnumerateVisualElements(keys);
    EXPECT_EQ(std::vector<ElementKey>{e_objectElement}, keys);
    EXPECT_EQ(nullptr, exit.GetVisualElement(e_stairUpEnd));
    exit.SetDescription("South Exit");
    EXPECT_EQ("South Exit", exit.GetVisualElement(e_objectElement)->GetName());
}

TEST(CNewStairObject, DirectionOutsideTheThreeIsRefused)
{
    CNewStairObject stair;
    // The values lie outside the accepted directions, one of them negative. The message ends with
    // the refused number, for instance "direction 4".
    for (const std::int32_t direction : {0, 4, -1}) {
        SCOPED_TRACE(direction);
        try {
            stair.SetStairDirection(direction);
            FAIL() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ("CNewStairObject::SetStairDirection: direction " + std::to_string(direction), error.what());
        }
    }
    // The stair still has the direction it was created with, so none of the three refused calls
    // changed it before throwing.
    EXPECT_EQ(CNewStairObject::e_stairBoth, stair.GetStairDirection());
}

} // namespace
