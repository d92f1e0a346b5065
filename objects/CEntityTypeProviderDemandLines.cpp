/*
 * Gathers the entity types of several demand lines afresh at each request, skipping null lines,
 * unless the base provider's override or all-types setting applies.
 */
#include "objects/CEntityTypeProviderDemandLines.h"

#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/IDemandData.h"

CGenericObjectArray* CEntityTypeProviderDemandLines::GetEntityTypes()
{
    if (AnswersAsBase()) return CEntityTypeProvider::GetEntityTypes();
    m_workingList.RemoveAll();
    if (m_lines != nullptr)
        for (const boost::shared_ptr<IDemandData>& line : *m_lines)
            if (line != nullptr) AddEntityTypesOf(line->GetEntityObject(), m_workingList);
    return &m_workingList;
}
