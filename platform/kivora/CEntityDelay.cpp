/*
 * Builds entity delays, supplies their text for the association list and lists their fields for
 * generic code.
 */
#include "platform/kivora/CEntityDelay.h"

IMPLEMENT_SMART_DYNCREATE(CEntityDelay, CDatabaseObject, "Entity Delay", "Entity Delays", "EntityDelay")

CEntityDelay::CEntityDelay()
{
    SetDescription("Entity Delay");
}

CEntityDelay::CEntityDelay(Entity_Type* entityType, CDelayProfile* delayProfile, bool fallback) : CEntityDelay()
{
    m_fallback = fallback;
    m_entityType.Set(entityType);
    m_delayProfile.Set(delayProfile);
}

CEntityDelay::CEntityDelay(const CEntityDelay& other) : CDatabaseObject()
{
    // The base is default-constructed, not copied, so the new delay starts with its own identity
    // before Copy brings in the values.
    Copy(other);
}

CString CEntityDelay::GetReportColumnText(int column) const
{
    const CGenericObject* named = nullptr;
    if (column == 0) named = GetEntityType();
    if (column == 1) named = GetDelayProfile();
    // An unset reference or a column other than 0 and 1 gives an empty text.
    return named != nullptr ? named->GetDescription() : CString();
}

void CEntityDelay::AddFields(ObjectFieldList& fields)
{
    CDatabaseObject::AddFields(fields);
    fields.Add(classCEntityDelay,
               {{"EntityType", &m_entityType}, {"DelayProfile", &m_delayProfile}, {"Fallback", &m_fallback}});
}
