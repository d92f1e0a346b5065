/*
 * Holds the attribute definition, the entity types and the three spatial reference tables,
 * together with the filter manager and the two providers that check filter names against them.
 */
#include "platform/resentity/CVornResEntityDataManagerBase.h"

#include <utility>

CVornResEntityDataManagerBase::CVornResEntityDataManagerBase()
    : CVornResEntityDataManagerBase(EntityAttributeDefinition::Standard())
{
}

CVornResEntityDataManagerBase::CVornResEntityDataManagerBase(EntityAttributeDefinition attributeDefinition)
    : m_attributeDefinition(std::move(attributeDefinition)), m_entityFilterManager(m_attributeDefinition),
      m_qaProvider(*this), m_spatialProvider(*this)
{
}

CVornResEntityDataManagerBase::~CVornResEntityDataManagerBase() = default;

void CVornResEntityDataManagerBase::SetResults(std::vector<std::string> entityTypes,
                                               Vantel::Model::CSpatialObjectsReferenceTable targets,
                                               Vantel::Model::CSpatialObjectsReferenceTable origins,
                                               Vantel::Model::CSpatialObjectsReferenceTable finalDestinations)
{
    // All four lists are replaced together. The providers refer to this manager and not to the
    // lists, so they need no update.
    m_entityTypes = std::move(entityTypes);
    m_targets = std::move(targets);
    m_origins = std::move(origins);
    m_finalDestinations = std::move(finalDestinations);
}
