#pragma once
// One attribute that the simulator records for every entity (its target, its activity, its speed, ...): what filters
// and result views call it and which values it takes.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Vantel::Simulator {

class IEntityAttribute
{
public:
    // The kinds of values, one bit each.
    static constexpr std::uint32_t RealType = 1;
    static constexpr std::uint32_t SignedIntegerType = 2;
    static constexpr std::uint32_t UnsignedIntegerType = 4;
    static constexpr std::uint32_t BooleanType = 8;
    static constexpr std::uint32_t TextType = 16;
    // A code of a fixed vocabulary, such as an activity.
    static constexpr std::uint32_t CodeType = 32;
    // A spatial object of the model, named by its object-type code and its name.
    static constexpr std::uint32_t SpatialObjectType = 64;

    // The bounds of an attribute without a value list, and of one that takes only its listed values.
    static constexpr int NoBounds = 0;
    static constexpr int FixedListBounds = 2;

    // In the flag word: the attribute may be used in entity filters.
    static constexpr std::uint32_t FilterableFlag = 0x40000;

    using Value = std::variant<std::int64_t, double, std::string>;

    virtual ~IEntityAttribute() = default;

    // What the user sees, and the name that entity-filter scripts use.
    virtual const std::string& GetDisplayName() const = 0;
    virtual const std::string& GetAttributeName() const = 0;
    virtual std::uint32_t GetAttributeId() const = 0;
    virtual std::uint32_t GetAttributeType() const = 0;
    virtual int GetAttributeBounds() const = 0;
    // The values of an attribute with fixed-list bounds, in the simulator's order; empty otherwise.
    virtual const std::vector<Value>& GetValueList() const = 0;
    virtual std::uint32_t GetFlags() const = 0;
};

} // namespace Vantel::Simulator
