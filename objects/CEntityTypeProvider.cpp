/*
 * Keeps two lists of entity types and answers with one of them. An active override wins; otherwise
 * the working list is returned, refilled from the document when all types are wanted.
 */
#include "objects/CEntityTypeProvider.h"

#include "framework/CKivUIDataFactory.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Entity_Type.h"

CEntityTypeProvider::~CEntityTypeProvider()
{
    Reset();
}

CGenericObjectArray* CEntityTypeProvider::GetEntityTypes()
{
    if (m_override) return &m_overrideList;
    if (m_allEntityTypes && m_document != nullptr) {
        // Emptied first, because the same list is reused and repeated calls would otherwise pile
        // up entries.
        m_workingList.RemoveAll();
        if (const CGenericObjectArray* all = m_document->GetObjectsOfClass(&Entity_Type::classEntity_Type))
            m_workingList.AddArray(*all);
    }
    return &m_workingList;
}

void CEntityTypeProvider::SetOverride(bool on, CGenericObject* object)
{
    m_override = on;
    if (!on) {
        m_overrideList.RemoveAll();
        return;
    }
    // The override is already on here, so an unsuitable object leaves the earlier list in use.
    if (dynamic_cast<const Entity_Type*>(object) == nullptr && dynamic_cast<const CSupplyType*>(object) == nullptr)
        return;
    m_overrideList.RemoveAll();
    AddEntityTypesOf(object, m_overrideList);
}

void CEntityTypeProvider::Reset()
{
    m_workingList.RemoveAll();
    m_overrideList.RemoveAll();
    m_override = false;
}

void CEntityTypeProvider::AddEntityTypesOf(const CGenericObject* object, CGenericObjectArray& types)
{
    if (const auto* entityType = dynamic_cast<const Entity_Type*>(object)) {
        // The array takes non-const pointers, although this method only reads the object.
        types.Add(const_cast<Entity_Type*>(entityType));
    } else if (const auto* supply = dynamic_cast<const CSupplyType*>(object)) {
        for (Entity_Type* type : supply->GetEntityTypes())
            types.Add(type);
    }
}
