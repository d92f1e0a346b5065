#include "platform/kivora/Entity_Type.h"

IMPLEMENT_SMART_DYNCREATE(Entity_Type, CDatabaseObject, "Entity Type", "Entity Types", "EntityType")

void Entity_Type::AddFields(ObjectFieldList& fields)
{
    CDatabaseObject::AddFields(fields);
    fields.Add(classEntity_Type, {{"Colour", &m_colour},
                                  {"PRM", &m_isPRM},
                                  {"AlwaysStandOnEscalators", &m_alwaysStandOnEscalators},
                                  {"UseSystemSpeedProfiles", &m_useSystemSpeedProfiles},
                                  {"UsingSystemEntitySizes", &m_usingSystemEntitySizes},
                                  {"LuggageOption", &m_luggageOption},
                                  {"DistributionKey", &m_distributionKey}});
}
