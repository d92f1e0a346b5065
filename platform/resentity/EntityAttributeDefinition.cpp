/*
 * Builds the list of attributes the results record, looks attributes up by id and turns them into
 * the descriptions the entity-filter compiler takes. The definition is one vector in insertion
 * order, and Add keeps the ids in it unique, so a linear search by id has at most one answer.
 * Standard fills a definition through Add; GetActivityValueList and GetFilterAttributes read the
 * vector afresh on each call, so an attribute added later shows in the next result.
 */
#include "platform/resentity/EntityAttributeDefinition.h"

#include "platform/kivora/CAnalysisActivity.h"
#include "platform/simulator/EntityAttribute.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using Vantel::Simulator::EntityAttribute;
using Vantel::Simulator::IEntityAttribute;

constexpr std::uint32_t Filterable = IEntityAttribute::FilterableFlag;

} // namespace

EntityAttributeDefinition EntityAttributeDefinition::Standard()
{
    using Values = std::vector<IEntityAttribute::Value>;
    // The codes are spelled as std::int64_t because GetFilterAttributes looks for that alternative
    // of the value when it names them.
    const Values activities = {std::int64_t{3},    std::int64_t{4},    std::int64_t{5},    std::int64_t{6},
                               std::int64_t{0x41}, std::int64_t{0x42}, std::int64_t{0x81}, std::int64_t{0x82}};
    // The order of these rows becomes the order of GetAttributes and GetFilterAttributes. Distance
    // Travelled has flags 0, so it is part of the definition but is described with filterable
    // false.
    const EntityAttribute::Description descriptions[] = {
        {"Target", "Target", TargetId, IEntityAttribute::SpatialObjectType, Filterable, {}},
        {"Entity Type", "EntityType", EntityTypeId, IEntityAttribute::TextType, Filterable, {}},
        {"Activity", "Activity", ActivityId, IEntityAttribute::CodeType, Filterable, activities},
        {"Origin", "Origin", OriginId, IEntityAttribute::SpatialObjectType, Filterable, {}},
        {"Final Destination",
         "FinalDestination",
         FinalDestinationId,
         IEntityAttribute::SpatialObjectType,
         Filterable,
         {}},
        {"Entity ID", "EntityID", 0x1, IEntityAttribute::UnsignedIntegerType, Filterable, {}},
        {"Speed", "Speed", 0x2, IEntityAttribute::RealType, Filterable, {}},
        {"Level", "Level", 0x4, IEntityAttribute::SignedIntegerType, Filterable, {}},
        {"Is PRM", "IsPRM", 0x8, IEntityAttribute::BooleanType, Filterable, {}},
        {"Gender", "Gender", 0x10, IEntityAttribute::TextType, Filterable, Values{"Male", "Female"}},
        {"Distance Travelled", "DistanceTravelled", 0x40, IEntityAttribute::RealType, 0, {}},
    };
    EntityAttributeDefinition definition;
    // Because the rows go through Add, an id repeated among them throws here instead of leaving a
    // second attribute that GetAttribute would never find.
    for (const EntityAttribute::Description& description : descriptions)
        definition.Add(boost::make_shared<EntityAttribute>(description));
    return definition;
}

void EntityAttributeDefinition::Add(Attribute attribute)
{
    // Both checks come before anything is stored, so a refused attribute leaves the definition as
    // it was.
    if (!attribute) throw std::invalid_argument("EntityAttributeDefinition::Add: no attribute");
    if (GetAttribute(attribute->GetAttributeId()))
        throw std::invalid_argument("EntityAttributeDefinition::Add: attribute id " +
                                    std::to_string(attribute->GetAttributeId()) + " is already defined");
    m_attributes.push_back(std::move(attribute));
}

EntityAttributeDefinition::Attribute EntityAttributeDefinition::GetAttribute(std::uint32_t id) const
{
    const auto found = std::find_if(m_attributes.begin(), m_attributes.end(),
                                    [id](const Attribute& attribute) { return attribute->GetAttributeId() == id; });
    return found == m_attributes.end() ? Attribute() : *found;
}

const std::vector<IEntityAttribute::Value>& EntityAttributeDefinition::GetActivityValueList() const
{
    // The method returns a reference, so the empty list is static in order to outlive the call.
    static const std::vector<IEntityAttribute::Value> none;
    const Attribute activity = GetAttribute(ActivityId);
    return activity ? activity->GetValueList() : none;
}

std::vector<Vantel::Utility::EntityFilter::EntityFilterAttribute> EntityAttributeDefinition::GetFilterAttributes() const
{
    using Vantel::Utility::EntityFilter::EntityFilterAttribute;
    std::vector<EntityFilterAttribute> attributes;
    for (const Attribute& attribute : m_attributes) {
        // This reference holds for the whole iteration, since the vector grows again only when the
        // next one starts.
        EntityFilterAttribute& described = attributes.emplace_back();
        described.name = attribute->GetAttributeName();
        described.id = attribute->GetAttributeId();
        described.type = attribute->GetAttributeType();
        described.filterable = (attribute->GetFlags() & IEntityAttribute::FilterableFlag) != 0;
        // An attribute without a fixed list keeps its empty valueNames; the four fields above are
        // set for every attribute.
        if (attribute->GetAttributeBounds() != IEntityAttribute::FixedListBounds) continue;
        for (const IEntityAttribute::Value& value : attribute->GetValueList()) {
            // Text values name themselves. An integer 0x41 goes to GetActivityName under
            // ActivityId, but becomes "65" under another id. A value of any other alternative adds
            // no name, so valueNames can be shorter than the value list.
            if (const auto* text = std::get_if<std::string>(&value))
                described.valueNames.push_back(*text);
            else if (const auto* code = std::get_if<std::int64_t>(&value))
                described.valueNames.push_back(described.id == ActivityId
                                                   ? GetActivityName(static_cast<unsigned char>(*code))
                                                   : std::to_string(*code));
        }
    }
    return attributes;
}

std::string EntityAttributeDefinition::GetActivityName(unsigned char activityCode)
{
    return CAnalysisActivity::GetActivityName(activityCode);
}
