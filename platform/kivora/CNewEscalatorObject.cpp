/*
 * Ties an escalator to the upper-level partner it holds as a member, and finds the escalator again
 * from either of the two. The flag decides whether the partner is handed out, not whether it
 * exists.
 */
#include "platform/kivora/CNewEscalatorObject.h"

IMPLEMENT_SMART_DYNCREATE(CNewEscalatorObject, CLowerLevelObject, "Escalator", "Escalators", "Escalator")

CModelObject* CNewEscalatorObject::GetUpperLevelObject() const
{
    // The partner is part of the escalator, so the pointer is good only while the escalator lives.
    return m_hasUpperLevel ? const_cast<CUpperLevelObject*>(&m_upperLevel) : nullptr;
}

CNewEscalatorObject* CNewEscalatorObject::EscalatorLowerFromGenericObject(CGenericObject* object)
{
    if (auto* escalator = dynamic_cast<CNewEscalatorObject*>(object)) return escalator;
    // The second cast gives null when the partner's lower level is not an escalator. A null object
    // fails both casts and ends in null too.
    if (auto* upper = dynamic_cast<CUpperLevelObject*>(object))
        return dynamic_cast<CNewEscalatorObject*>(upper->GetLowerLevelObject());
    return nullptr;
}

void CNewEscalatorObject::AddFields(ObjectFieldList& fields)
{
    CLowerLevelObject::AddFields(fields);
    // The filter is listed even while its flag is off; of the partner, only the flag and names are
    // listed here.
    fields.Add(classCNewEscalatorObject, {{"Direction", &m_direction},
                                          {"Speed", &m_speed},
                                          {"Slope", &m_slope},
                                          {"StandingSide", &m_standingSide},
                                          {"DistanceFactor", &m_distanceFactor},
                                          {"HasFilter", &m_hasFilter},
                                          {"Filter", &m_filter},
                                          {"HasUpperLevel", &m_hasUpperLevel},
                                          {"UpperLevelName", &m_upperLevelName},
                                          {"UpperLevelNameStub", &m_upperLevelNameStub}});
}
