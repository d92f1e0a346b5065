#pragma once
// One attribute as the entity-filter compiler sees it: the name scripts use, the kind of value it compares and the
// values it may take. The result-entity data describes its attributes to the compiler in this form.

#include "platform/utility/EntityAttributeTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantel::Utility::EntityFilter {

struct EntityFilterAttribute : EntityAttributeTypes
{
    std::string name;
    std::uint32_t id = 0;
    std::uint32_t type = RealType;
    bool filterable = false;
    // The names a text or code attribute is limited to; empty when it takes any name.
    std::vector<std::string> valueNames;
};

} // namespace Vantel::Utility::EntityFilter
