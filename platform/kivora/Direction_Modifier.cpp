#include "platform/kivora/Direction_Modifier.h"

IMPLEMENT_SMART_DYNCREATE(Direction_Modifier, CAbstractNode, "Direction Modifier", "Direction Modifiers",
                          "DirectionModifier")

void Direction_Modifier::AddFields(ObjectFieldList& fields)
{
    CAbstractNode::AddFields(fields);
    fields.Add(classDirection_Modifier, {{"ChangeTarget", &m_changeTarget},
                                         {"ChangeEntityType", &m_changeEntityType},
                                         {"ChangeFinalDestination", &m_changeFinalDestination},
                                         {"SupplyType", &m_supplyType},
                                         {"EntityType", &m_entityType},
                                         {"Percentage", &m_percentage},
                                         {"FinalDestinationRouting", &m_finalDestinations}});
}
