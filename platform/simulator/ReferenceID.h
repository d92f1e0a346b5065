#pragma once
// The number by which simulation results refer to one spatial object of the model.

#include <cstdint>

namespace Vantel::Model {

enum class ReferenceID : std::uint32_t
{
};

} // namespace Vantel::Model
