#pragma once
// The spatial objects that simulation results refer to, by their reference numbers in ascending order.

#include "platform/simulator/CSpatialObjectsReferenceTableItem.h"
#include "platform/simulator/ReferenceID.h"

#include <cstddef>
#include <map>
#include <optional>

namespace Vantel::Model {

class CSpatialObjectsReferenceTable
{
public:
    using Items = std::map<ReferenceID, CSpatialObjectsReferenceTableItem>;
    using const_iterator = Items::const_iterator;

    // A reference the table already holds is refused (std::invalid_argument).
    void Add(ReferenceID reference, CSpatialObjectsReferenceTableItem item);
    void Clear() { m_items.clear(); }

    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }

    // The first item, by reference, of the kind with exactly that name; none when there is no such item.
    std::optional<ReferenceID> GetReference(std::int32_t objectTypeCode, const std::string& name) const;

private:
    Items m_items;
};

} // namespace Vantel::Model
