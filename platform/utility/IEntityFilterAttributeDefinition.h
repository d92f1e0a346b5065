#pragma once
// The attributes an entity filter may name, as the compiler and the check of a compiled filter ask for them; the
// result-entity data, a layer above this library, answers.

#include "platform/utility/EntityFilterAttribute.h"

#include <vector>

namespace Vantel::Utility::EntityFilter {

class IEntityFilterAttributeDefinition
{
public:
    virtual ~IEntityFilterAttributeDefinition() = default;

    // Every attribute, filterable or not, in the definition's order.
    virtual std::vector<EntityFilterAttribute> GetFilterAttributes() const = 0;
};

} // namespace Vantel::Utility::EntityFilter
