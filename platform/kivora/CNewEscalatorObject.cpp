#include "platform/kivora/CNewEscalatorObject.h"

IMPLEMENT_SMART_DYNCREATE(CNewEscalatorObject, CLowerLevelObject, "Escalator", "Escalators", "Escalator")

void CNewEscalatorObject::AddFields(ObjectFieldList& fields)
{
    CLowerLevelObject::AddFields(fields);
    fields.Add(classCNewEscalatorObject, {{"Direction", &m_direction},
                                          {"Speed", &m_speed},
                                          {"Slope", &m_slope},
                                          {"StandingSide", &m_standingSide},
                                          {"DistanceFactor", &m_distanceFactor}});
}
