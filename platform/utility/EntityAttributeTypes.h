#pragma once
// The kinds of values an entity attribute takes, one bit each, as the simulator numbers them: shared by the
// simulator's attributes and the entity-filter compiler's view of them.

#include <cstdint>

namespace Vantel::Utility::EntityFilter {

struct EntityAttributeTypes
{
    static constexpr std::uint32_t RealType = 1;
    static constexpr std::uint32_t SignedIntegerType = 2;
    static constexpr std::uint32_t UnsignedIntegerType = 4;
    static constexpr std::uint32_t BooleanType = 8;
    static constexpr std::uint32_t TextType = 16;
    // A code of a fixed vocabulary, such as an activity.
    static constexpr std::uint32_t CodeType = 32;
    // A spatial object of the model, named by its object-type code and its name.
    static constexpr std::uint32_t SpatialObjectType = 64;
};

} // namespace Vantel::Utility::EntityFilter
