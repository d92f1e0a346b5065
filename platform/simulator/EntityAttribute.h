#pragma once
// An entity attribute as a plain record of its description, as the simulator's attribute definitions hold them.

#include "platform/simulator/IEntityAttribute.h"

#include <utility>

namespace Vantel::Simulator {

class EntityAttribute : public IEntityAttribute
{
public:
    struct Description
    {
        std::string displayName;
        std::string attributeName;
        std::uint32_t id = 0;
        std::uint32_t type = RealType;
        std::uint32_t flags = 0;
        // A value list makes the bounds a fixed list.
        std::vector<Value> values;
    };

    explicit EntityAttribute(Description description) : m_description(std::move(description)) {}

    const std::string& GetDisplayName() const override { return m_description.displayName; }
    const std::string& GetAttributeName() const override { return m_description.attributeName; }
    std::uint32_t GetAttributeId() const override { return m_description.id; }
    std::uint32_t GetAttributeType() const override { return m_description.type; }
    int GetAttributeBounds() const override { return m_description.values.empty() ? NoBounds : FixedListBounds; }
    const std::vector<Value>& GetValueList() const override { return m_description.values; }
    std::uint32_t GetFlags() const override { return m_description.flags; }

private:
    Description m_description;
};

} // namespace Vantel::Simulator
