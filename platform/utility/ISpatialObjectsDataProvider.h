#pragma once
// What the check of a compiled entity filter asks about spatial objects: whether the model has an object of that
// object type and name in the table of the attribute (targets, origins, final destinations).

#include <cstdint>
#include <string_view>

namespace Vantel::Utility::EntityFilter {

class ISpatialObjectsDataProvider
{
public:
    virtual ~ISpatialObjectsDataProvider() = default;

    // The object type is the internal name of its kind ("Exit", "WaitingZone"); both names compare ignoring case.
    virtual bool IsSpatialObjectKnown(std::uint32_t attributeId, std::string_view objectType,
                                      std::string_view name) const = 0;
};

} // namespace Vantel::Utility::EntityFilter
