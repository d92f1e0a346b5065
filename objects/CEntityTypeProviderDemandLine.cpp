/*
 * Rebuilds the working list from a single demand line at each request, unless the base provider's
 * override or all-types setting applies.
 */
#include "objects/CEntityTypeProviderDemandLine.h"

#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/IDemandData.h"

CGenericObjectArray* CEntityTypeProviderDemandLine::GetEntityTypes()
{
    if (AnswersAsBase()) return CEntityTypeProvider::GetEntityTypes();
    m_workingList.RemoveAll();
    if (m_line != nullptr) AddEntityTypesOf(m_line->GetEntityObject(), m_workingList);
    return &m_workingList;
}
