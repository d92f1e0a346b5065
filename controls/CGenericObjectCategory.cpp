/*
 * Gives an array of objects the id of an entity attribute and answers from that id alone which
 * picture it shows and whether class branches stand between it and its objects.
 */
#include "controls/CGenericObjectCategory.h"

#include "platform/resentity/EntityAttributeDefinition.h"

CGenericObjectCategory::CGenericObjectCategory() = default;

CGenericObjectCategory::CGenericObjectCategory(const CString& description, std::uint32_t entityAttributeId)
    : m_entityAttributeId(entityAttributeId)
{
    SetDescription(description);
}

std::uint32_t CGenericObjectCategory::GetEntityAttributeID() const
{
    return m_entityAttributeId;
}

bool CGenericObjectCategory::RequiresSubBranches() const
{
    // Written as an exception for two ids, so an attribute added later gets class branches unless
    // it is named here.
    return m_entityAttributeId != EntityAttributeDefinition::ActivityId &&
           m_entityAttributeId != EntityAttributeDefinition::EntityTypeId;
}

int CGenericObjectCategory::GetLogicalId() const
{
    switch (m_entityAttributeId) {
    case EntityAttributeDefinition::TargetId:
        return 74;
    case EntityAttributeDefinition::EntityTypeId:
        return 75;
    case EntityAttributeDefinition::ActivityId:
        return 76;
    case EntityAttributeDefinition::OriginId:
        return 77;
    case EntityAttributeDefinition::FinalDestinationId:
        return 78;
    default:
        // An id without a case gets index 0, the first picture of the strip.
        return 0;
    }
}
