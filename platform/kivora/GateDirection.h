#pragma once
// The side of a gate: the one entities pass going in, or the one they pass going out.

#include <cstdint>

namespace Vantel::Model {

enum GateDirection : std::int32_t
{
    e_gateIn = 0,
    e_gateOut = 1,
};

} // namespace Vantel::Model
