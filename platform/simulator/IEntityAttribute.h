#pragma once
// One attribute that the simulator records for every entity (its target, its activity, its speed, ...): what filters
// and result views call it and which values it takes.

#include "platform/utility/EntityAttributeTypes.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Vantel::Simulator {

// The kinds of values (RealType ... SpatialObjectType) come from the types the entity-filter language shares.
class IEntityAttribute : public Utility::EntityFilter::EntityAttributeTypes
{
public:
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
