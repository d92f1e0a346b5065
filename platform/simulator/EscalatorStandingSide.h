#pragma once
// Where entities that ride an escalator stand, and whether they walk.

#include <cstdint>

namespace Vantel::Simulator {

enum EscalatorStandingSide : std::int32_t
{
    e_standLeft = 0,
    e_standRight = 1,
    e_standBoth = 2,
    e_walkBoth = 3,
};

} // namespace Vantel::Simulator
