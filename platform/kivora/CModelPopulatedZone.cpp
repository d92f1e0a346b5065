/*
 * Answers whether an entity type is provided with the inherited test for releasing it, and lists
 * the demand lines after the source node's fields.
 */
#include "platform/kivora/CModelPopulatedZone.h"

IMPLEMENT_SMART_DYNCREATE(CModelPopulatedZone, CSourceNode, "Populated Zone", "Populated Zones", "PopulatedZone")

bool CModelPopulatedZone::ProvidesEntityType(const Entity_Type* entityType) const
{
    return ReleasesEntityType(entityType);
}

void CModelPopulatedZone::AddFields(ObjectFieldList& fields)
{
    CSourceNode::AddFields(fields);
    fields.Add(classCModelPopulatedZone, {{"DemandLines", &m_demandLines}});
}
