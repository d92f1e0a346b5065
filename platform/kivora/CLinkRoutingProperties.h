#pragma once
// How a node's links are chosen: kept as they are, back to the entities' final destinations, or specified.

#include <cstdint>

class CLinkRoutingProperties
{
public:
    enum : std::int32_t
    {
        e_noChange = 0,
        e_finalDestination = 1,
        e_specifyLinks = 2,
    };

    // 0 do not change target, 1 revert to (or use) final destination, 2 specify links.
    std::int32_t LinkPropertyMode = e_specifyLinks;
};
