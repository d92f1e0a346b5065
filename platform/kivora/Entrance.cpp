/*
 * Passes the entity-type question on to an inherited test, and lists the demand lines after the
 * source node's own fields.
 */
#include "platform/kivora/Entrance.h"

IMPLEMENT_SMART_DYNCREATE(Entrance, CSourceNode, "Entrance", "Entrances", "Entrance")

bool Entrance::ProvidesEntityType(const Entity_Type* entityType) const
{
    return ReleasesEntityType(entityType);
}

void Entrance::AddFields(ObjectFieldList& fields)
{
    CSourceNode::AddFields(fields);
    fields.Add(classEntrance, {{"DemandLines", &m_demandLines}});
}
