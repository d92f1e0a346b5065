#pragma once
// What the check of a compiled entity filter asks about named values that are not spatial objects: whether the
// model knows an entity type, an activity or another listed value of that name.

#include <cstdint>
#include <string_view>

namespace Vantel::Utility::EntityFilter {

class ISimulationObjectsQAProvider
{
public:
    virtual ~ISimulationObjectsQAProvider() = default;

    // Whether a value of the attribute with that id may carry the name (compared ignoring case).
    virtual bool IsValueKnown(std::uint32_t attributeId, std::string_view name) const = 0;
};

} // namespace Vantel::Utility::EntityFilter
