// A stair's ends as links see them: which ends a direction gives, that every end and the upper level resolve to the
// stair, which links leave by which end and which routing holds them, and what a link into the stair reaches.

#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CLinkFromToStair.h"
#include "platform/kivora/CLinkInfo.h"
#include "platform/kivora/Exit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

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
        EXPECT_EQ((c.up ? 1 : 0) + (c.down ? 1 : 0), stair.GetProxyCount());
        EXPECT_EQ(c.secondRouting, stair.HasSecondRouting());
        EXPECT_EQ(nullptr, stair.GetProxyObject(stair.GetProxyCount()));
        for (int i = 0; i < stair.GetProxyCount(); ++i) {
            CProxyObjectBase* end = stair.GetProxyObject(i);
            ASSERT_NE(nullptr, end);
            EXPECT_TRUE(end->IsProxy());
            EXPECT_EQ(&stair, end->GetProxyRepresentee());
            EXPECT_EQ(&stair, end->GetLinkedNode());
            EXPECT_EQ(&stair, static_cast<CStairProxyBase*>(end)->GetAssociatedStair());
        }
        EXPECT_EQ(&stair, stair.GetUpperLevelObject()->GetLinkedNode());
        EXPECT_EQ(&stair, static_cast<CNewStairUpperLevel*>(stair.GetUpperLevelObject())->GetLowerLevelObject());
    }
    CNewStairObject stair;
    stair.SetDescription("Main Stair");
    EXPECT_EQ(CString("Main Stair (Up)"), stair.GetProxyUp()->GetDescription());
    EXPECT_EQ(CString("Main Stair (Down)"), stair.GetProxyDown()->GetDescription());
    EXPECT_EQ(stair.GetProxyUp(), stair.GetProxyObject(0)) << "up first";
}

TEST(CNewStairObject, EachEndHasTheLinksLeavingItAndTheRoutingThatHoldsThem)
{
    CNewStairObject stair;
    Exit exit;
    CLinkFromStair fromTop(&exit);
    fromTop.SetLinkFromStairTop(true);
    CLinkFromStair fromBottom(&exit);
    CVantelUlvoLink plain(&exit);
    EXPECT_TRUE(stair.GetProxyUp()->IsLinkFromRelevant(fromTop)) << "travelling up ends at the top";
    EXPECT_FALSE(stair.GetProxyUp()->IsLinkFromRelevant(fromBottom));
    EXPECT_TRUE(stair.GetProxyDown()->IsLinkFromRelevant(fromBottom));
    EXPECT_FALSE(stair.GetProxyDown()->IsLinkFromRelevant(fromTop));
    EXPECT_TRUE(stair.GetProxyUp()->IsLinkFromRelevant(plain)) << "a link naming no end leaves from both";
    EXPECT_TRUE(stair.GetProxyDown()->IsLinkFromRelevant(plain));

    EXPECT_EQ(stair.GetLinking(true), stair.GetLinkingFor(stair.GetProxyUp()));
    EXPECT_EQ(stair.GetSecondaryRouting(), stair.GetLinkingFor(stair.GetProxyDown()));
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
    const CVantelUlvoLink& link = routing.GetLinks().GetAt(index);
    EXPECT_EQ(stair.GetProxyDown(), link.Link());
    EXPECT_EQ(0, routing.GetLinks().FindLinkTo(stair.GetProxyDown()));
    stair.SetStairDirection(CNewStairObject::e_stairUp);
    EXPECT_EQ(&stair, link.Link()) << "without its down end the stair itself";
}

TEST(CNewStairObject, DirectionOutsideTheThreeIsRefused)
{
    CNewStairObject stair;
    for (const std::int32_t direction : {0, 4, -1}) {
        SCOPED_TRACE(direction);
        try {
            stair.SetStairDirection(direction);
            FAIL() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ("CNewStairObject::SetStairDirection: direction " + std::to_string(direction), error.what());
        }
    }
    EXPECT_EQ(CNewStairObject::e_stairBoth, stair.GetStairDirection());
}

} // namespace
