#pragma once
// What the stair editors' tests check of a stair after every save: its ends and where its links are.

#include "platform/kivora/CLinkFromToStair.h"
#include "platform/kivora/CLinking.h"
#include "platform/kivora/CNewStairObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KivoraTest {

// The ends each direction gives a stair: the up end (left at the top) and the down end (left at the bottom).
struct StairEndsCase
{
    const char* name;
    CNewStairObject::StairDirection direction;
    bool up;
    bool down;
};
inline constexpr StairEndsCase StairEndsCases[] = {{"up only", CNewStairObject::e_stairUp, true, false},
                                                   {"down only", CNewStairObject::e_stairDown, false, true},
                                                   {"both ways", CNewStairObject::e_stairBoth, true, true}};

// A stair's links of one routing as "target, top|bottom" (the end a link from the stair leaves by).
inline std::vector<std::string> LinksOf(CLinking& routing)
{
    std::vector<std::string> links;
    for (const CVantelUlvoLink& link : routing.GetLinks()) {
        const auto* fromStair = dynamic_cast<const CLinkFromStair*>(&link);
        const char* end = fromStair == nullptr              ? "not from a stair"
                          : fromStair->IsLinkFromStairTop() ? "top"
                                                            : "bottom";
        links.push_back(std::string(link.Link()->GetDescription().GetString()) + ", " + end);
    }
    return links;
}

// What holds for every stair after a save: it has the ends of the ways it goes, each named after it, and a one-way
// stair's links are in its primary routing.
inline void ExpectStairInvariant(CNewStairObject& stair)
{
    SCOPED_TRACE(stair.GetDescription().GetString());
    const CNewStairObject::StairDirection direction = stair.GetStairDirection();
    const bool up = direction != CNewStairObject::e_stairDown;
    const bool down = direction != CNewStairObject::e_stairUp;
    ASSERT_EQ(up, stair.GetProxyUp() != nullptr);
    ASSERT_EQ(down, stair.GetProxyDown() != nullptr);
    if (up) {
        EXPECT_EQ(stair.GetDescription() + " BOTTOM", stair.GetProxyUp()->GetDescription());
    }
    if (down) {
        EXPECT_EQ(stair.GetDescription() + " TOP", stair.GetProxyDown()->GetDescription());
    }
    if (direction != CNewStairObject::e_stairBoth) {
        EXPECT_THAT(LinksOf(*stair.GetSecondaryRouting()), testing::ElementsAre());
    }
}

} // namespace KivoraTest
