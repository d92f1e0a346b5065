/*
 * Checks a name, ignoring case, against the entity types or against the value list of the filter
 * attribute with the given id.
 */
#include "platform/resentity/CSimulationObjectsQAProvider.h"

#include "platform/resentity/CVornResEntityDataManagerBase.h"

#include <boost/algorithm/string/predicate.hpp>

#include <algorithm>

bool CSimulationObjectsQAProvider::IsValueKnown(std::uint32_t attributeId, std::string_view name) const
{
    const auto named = [name](const std::string& candidate) { return boost::iequals(candidate, name); };
    if (attributeId == EntityAttributeDefinition::EntityTypeId)
        return std::any_of(m_data.GetEntityTypes().begin(), m_data.GetEntityTypes().end(), named);
    for (const auto& attribute : m_data.GetEntityAttributeDefinition().GetFilterAttributes())
        if (attribute.id == attributeId)
            return attribute.valueNames.empty() ||
                   std::any_of(attribute.valueNames.begin(), attribute.valueNames.end(), named);
    return false;
}
