#pragma once
// The attributes the results record for every entity, in the simulator's order: what entity filters, the filter
// pages' categories and the attribute filter bar offer.

#include "platform/simulator/IEntityAttribute.h"
#include "platform/utility/IEntityFilterAttributeDefinition.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>
#include <vector>

class EntityAttributeDefinition : public Vantel::Utility::EntityFilter::IEntityFilterAttributeDefinition
{
public:
    using Attribute = boost::shared_ptr<Vantel::Simulator::IEntityAttribute>;

    // The ids of the five attributes that filters name objects by.
    static constexpr std::uint32_t ActivityId = 0x100000;
    static constexpr std::uint32_t TargetId = 0x200000;
    static constexpr std::uint32_t OriginId = 0x300000;
    static constexpr std::uint32_t EntityTypeId = 0x400000;
    static constexpr std::uint32_t FinalDestinationId = 0x20000;

    // The simulator's attributes (all filterable unless said otherwise):
    //   id        display name          attribute name      type              values
    //   0x200000  "Target"              "Target"            spatial object    the target table
    //   0x400000  "Entity Type"         "EntityType"        text              the entity types
    //   0x100000  "Activity"            "Activity"          code              3, 4, 5, 6, 0x41, 0x42, 0x81, 0x82
    //   0x300000  "Origin"              "Origin"            spatial object    the origin table
    //   0x20000   "Final Destination"   "FinalDestination"  spatial object    the final-destination table
    //   0x1       "Entity ID"           "EntityID"          unsigned integer
    //   0x2       "Speed"               "Speed"             real (m/s)
    //   0x4       "Level"               "Level"             signed integer    (the level's index)
    //   0x8       "Is PRM"              "IsPRM"             boolean
    //   0x10      "Gender"              "Gender"            text              "Male", "Female"
    //   0x40      "Distance Travelled"  "DistanceTravelled" real (m)          (a result only, not filterable)
    // The activity codes are the activities entities are recorded in: walking, waiting, queuing, delayed, and on
    // stairs and on escalators, up and down.
    static EntityAttributeDefinition Standard();

    // Refused (std::invalid_argument): null, or an id the definition already has.
    void Add(Attribute attribute);

    // Null when the definition has no attribute of that id.
    Attribute GetAttribute(std::uint32_t id) const;
    const std::vector<Attribute>& GetAttributes() const { return m_attributes; }
    // The values of the activity attribute; empty without one.
    const std::vector<Vantel::Simulator::IEntityAttribute::Value>& GetActivityValueList() const;

    // The attributes as the entity-filter compiler sees them, by their script names. The values of the activity
    // attribute are named by GetActivityName, those of other code attributes by their numbers.
    std::vector<Vantel::Utility::EntityFilter::EntityFilterAttribute> GetFilterAttributes() const override;

    // The name of an activity code: the low six bits give the activity, bit 0x40 the upward and bit 0x80 the
    // downward direction ("Walking", "On Stairs Up", "[none]" for a code of no activity).
    static std::string GetActivityName(unsigned char activityCode);

private:
    std::vector<Attribute> m_attributes;
};
