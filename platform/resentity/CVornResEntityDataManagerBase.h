#pragma once
// The manager of result-entity data: the attributes the results record for entities, the entity types and the
// spatial objects the results name as targets, origins and final destinations. Sheets, pages and trees receive it
// from the host and read it to offer filters over results.

#include "platform/resentity/CSimulationObjectsQAProvider.h"
#include "platform/resentity/CSpatialObjectsDataProvider.h"
#include "platform/resentity/EntityAttributeDefinition.h"
#include "platform/simulator/CSpatialObjectsReferenceTable.h"
#include "platform/utility/CVantelEntityFilterManager.h"

#include <string>
#include <vector>

class CVornResEntityDataManagerBase
{
public:
    // The simulator's standard attributes, no entity types and empty tables, as before any results are read.
    CVornResEntityDataManagerBase();
    // Results that record other attributes (or other activity values) than the simulator's standard ones.
    explicit CVornResEntityDataManagerBase(EntityAttributeDefinition attributeDefinition);
    virtual ~CVornResEntityDataManagerBase();
    // The entity-filter manager and the providers refer to the manager itself.
    CVornResEntityDataManagerBase(const CVornResEntityDataManagerBase&) = delete;
    CVornResEntityDataManagerBase& operator=(const CVornResEntityDataManagerBase&) = delete;

    const EntityAttributeDefinition& GetEntityAttributeDefinition() const { return m_attributeDefinition; }
    // The names of the entity types, in the results' order.
    const std::vector<std::string>& GetEntityTypes() const { return m_entityTypes; }
    const Vantel::Model::CSpatialObjectsReferenceTable& GetTargetTable() const { return m_targets; }
    const Vantel::Model::CSpatialObjectsReferenceTable& GetOriginTable() const { return m_origins; }
    const Vantel::Model::CSpatialObjectsReferenceTable& GetFinalDestinationTable() const { return m_finalDestinations; }

    // The compiler of entity-filter scripts over the attribute definition, and what the check of a compiled filter
    // asks about the names it uses (CVantelCompiledLogicalExpression::QA).
    const Vantel::Utility::EntityFilter::CVantelEntityFilterManager* GetEntityFilterManager() const
    {
        return &m_entityFilterManager;
    }
    const CSimulationObjectsQAProvider& GetSimulationObjectsQAProvider() const { return m_qaProvider; }
    const CSpatialObjectsDataProvider& GetSpatialObjectsDataProvider() const { return m_spatialProvider; }

protected:
    // Replaces the entity types and the three tables together, so readers never see half of a new set.
    void SetResults(std::vector<std::string> entityTypes, Vantel::Model::CSpatialObjectsReferenceTable targets,
                    Vantel::Model::CSpatialObjectsReferenceTable origins,
                    Vantel::Model::CSpatialObjectsReferenceTable finalDestinations);

private:
    EntityAttributeDefinition m_attributeDefinition;
    std::vector<std::string> m_entityTypes;
    Vantel::Model::CSpatialObjectsReferenceTable m_targets;
    Vantel::Model::CSpatialObjectsReferenceTable m_origins;
    Vantel::Model::CSpatialObjectsReferenceTable m_finalDestinations;
    Vantel::Utility::EntityFilter::CVantelEntityFilterManager m_entityFilterManager;
    CSimulationObjectsQAProvider m_qaProvider;
    CSpatialObjectsDataProvider m_spatialProvider;
};
