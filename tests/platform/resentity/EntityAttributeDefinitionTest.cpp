// The simulator's entity attributes as filter pages and the attribute filter bar look them up: by id, in order, with
// the activity codes they list.

#include "platform/resentity/EntityAttributeDefinition.h"

#include "platform/simulator/EntityAttribute.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Vantel::Simulator::EntityAttribute;
using Vantel::Simulator::IEntityAttribute;

// One expected attribute, with the values the getters should return.
struct AttributeCase
{
    std::uint32_t id;
    const char* displayName;
    const char* attributeName;
    std::uint32_t type;
    // This is 2 for the two attributes whose value lists are checked further down and 0 for the
    // others.
    int bounds;
    // Only this one bit of the flags is compared; other flags may change without failing the test.
    bool filterable;
};

// The rows stand in the same order as the ids expected by the order test, which is not ascending.
// A new standard attribute needs an entry in both places.
constexpr AttributeCase Attributes[] = {
    {0x200000, "Target", "Target", 64, 0, true},
    {0x400000, "Entity Type", "EntityType", 16, 0, true},
    {0x100000, "Activity", "Activity", 32, 2, true},
    {0x300000, "Origin", "Origin", 64, 0, true},
    {0x20000, "Final Destination", "FinalDestination", 64, 0, true},
    {0x1, "Entity ID", "EntityID", 4, 0, true},
    {0x2, "Speed", "Speed", 1, 0, true},
    {0x4, "Level", "Level", 2, 0, true},
    {0x8, "Is PRM", "IsPRM", 8, 0, true},
    {0x10, "Gender", "Gender", 16, 2, true},
    {0x40, "Distance Travelled", "DistanceTravelled", 1, 0, false},
};

TEST(EntityAttributeDefinition, FindsEachStandardAttributeById)
{
    const EntityAttributeDefinition definition = EntityAttributeDefinition::Standard();
    for (const AttributeCase& c : Attributes) {
        SCOPED_TRACE(c.displayName);
        const EntityAttributeDefinition::Attribute attribute = definition.GetAttribute(c.id);
        // A missing attribute has to end the test here, because the checks that follow go through
        // the pointer.
        ASSERT_TRUE(attribute);
        EXPECT_EQ(c.id, attribute->GetAttributeId());
        EXPECT_EQ(c.displayName, attribute->GetDisplayName());
        EXPECT_EQ(c.attributeName, attribute->GetAttributeName());
        EXPECT_EQ(c.type, attribute->GetAttributeType());
        EXPECT_EQ(c.bounds, attribute->GetAttributeBounds());
        EXPECT_EQ(c.filterable, (attribute->GetFlags() & IEntityAttribute::FilterableFlag) != 0);
    }
    // Ids are compared as whole numbers and not as bit masks: 0xFFFFFFFF shares bits with all of
    // them and still finds nothing, and 0x20 lies unused between 0x10 and 0x40. An unknown id
    // gives an empty pointer and no exception.
    for (const std::uint32_t absent : {0x0u, 0x20u, 0x500000u, 0xA00000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(absent);
        EXPECT_FALSE(definition.GetAttribute(absent));
    }
}

TEST(EntityAttributeDefinition, ListsTheAttributesInTheSimulatorsOrder)
{
    const EntityAttributeDefinition definition = EntityAttributeDefinition::Standard();
    std::vector<std::uint32_t> ids;
    for (const EntityAttributeDefinition::Attribute& attribute : definition.GetAttributes())
        ids.push_back(attribute->GetAttributeId());
    EXPECT_EQ(
        (std::vector<std::uint32_t>{0x200000, 0x400000, 0x100000, 0x300000, 0x20000, 0x1, 0x2, 0x4, 0x8, 0x10, 0x40}),
        ids);
}

TEST(EntityAttributeDefinition, ListsTheRecordedActivitiesAndTheTextValues)
{
    const EntityAttributeDefinition definition = EntityAttributeDefinition::Standard();
    std::vector<std::int64_t> activities;
    // A value can hold several types, and std::get throws if an activity code is not stored as a
    // 64-bit integer, so this also checks the stored type.
    for (const IEntityAttribute::Value& value : definition.GetActivityValueList())
        activities.push_back(std::get<std::int64_t>(value));
    EXPECT_EQ((std::vector<std::int64_t>{3, 4, 5, 6, 0x41, 0x42, 0x81, 0x82}), activities);
    // The values are compared in order, and as text, since this attribute lists words and not
    // codes.
    EXPECT_EQ((std::vector<IEntityAttribute::Value>{std::string("Male"), std::string("Female")}),
              definition.GetAttribute(0x10)->GetValueList());
    // A default-constructed definition holds no Activity attribute to take values from; the list
    // is then empty instead of the call failing.
    EXPECT_TRUE(EntityAttributeDefinition().GetActivityValueList().empty()) << "a definition without activities";
}

TEST(EntityAttributeDefinition, RefusesNoAttributeAndARepeatedId)
{
    EntityAttributeDefinition definition = EntityAttributeDefinition::Standard();
    // Both outcomes become text, so that success and the exact error message can be compared in
    // the same way. An exception of another type is not caught and fails the test.
    const auto add = [&definition](EntityAttributeDefinition::Attribute attribute) {
        try {
            definition.Add(std::move(attribute));
            return std::string("added");
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
    };
    EXPECT_EQ("EntityAttributeDefinition::Add: no attribute", add(nullptr));
    // The id alone decides: the name "Pace" is new, but 0x2 belongs to Speed. The message writes
    // the id in decimal.
    EXPECT_EQ("EntityAttributeDefinition::Add: attribute id 2 is already defined",
              add(boost::make_shared<EntityAttribute>(
                  EntityAttribute::Description{"Pace", "Pace", 0x2, IEntityAttribute::RealType, 0, {}})));
    // The refused attribute must not have replaced the one that held the id.
    EXPECT_EQ("Speed", definition.GetAttribute(0x2)->GetDisplayName());
    EXPECT_EQ("added", add(boost::make_shared<EntityAttribute>(
                           EntityAttribute::Description{"Pace", "Pace", 0x80, IEntityAttribute::RealType, 0, {}})));
    // With the free id 0x80 the same description is accepted, and it goes to the end of the
    // listing.
    EXPECT_EQ("Pace", definition.GetAttributes().back()->GetDisplayName());
}

} // namespace
