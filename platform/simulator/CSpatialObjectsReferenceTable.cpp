/*
 * Stores items in a map keyed by reference and finds a reference by kind and name through a linear
 * search.
 */
#include "platform/simulator/CSpatialObjectsReferenceTable.h"

#include <stdexcept>
#include <string>

namespace Vantel::Model {

void CSpatialObjectsReferenceTable::Add(ReferenceID reference, CSpatialObjectsReferenceTableItem item)
{
    // On a duplicate reference emplace inserts nothing, so the item already held survives the
    // exception.
    if (!m_items.emplace(reference, std::move(item)).second)
        throw std::invalid_argument("CSpatialObjectsReferenceTable::Add: reference " +
                                    std::to_string(static_cast<std::uint32_t>(reference)) + " is already held");
}

std::optional<ReferenceID> CSpatialObjectsReferenceTable::GetReference(std::int32_t objectTypeCode,
                                                                       const std::string& name) const
{
    // The map iterates in ascending order, so among equal matches the lowest reference wins.
    for (const auto& [reference, item] : m_items)
        if (item.GetObjectTypeCode() == objectTypeCode && item.GetName() == name) return reference;
    return std::nullopt;
}

} // namespace Vantel::Model
