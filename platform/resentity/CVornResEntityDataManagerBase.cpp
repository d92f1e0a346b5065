#include "platform/resentity/CVornResEntityDataManagerBase.h"

#include <utility>

CVornResEntityDataManagerBase::CVornResEntityDataManagerBase()
    : m_attributeDefinition(EntityAttributeDefinition::Standard())
{
}

CVornResEntityDataManagerBase::~CVornResEntityDataManagerBase() = default;

void CVornResEntityDataManagerBase::SetResults(std::vector<std::string> entityTypes,
                                               Vantel::Model::CSpatialObjectsReferenceTable targets,
                                               Vantel::Model::CSpatialObjectsReferenceTable origins,
                                               Vantel::Model::CSpatialObjectsReferenceTable finalDestinations)
{
    m_entityTypes = std::move(entityTypes);
    m_targets = std::move(targets);
    m_origins = std::move(origins);
    m_finalDestinations = std::move(finalDestinations);
}
