/*
 * Binds the project's array of entity types once, at construction, and answers its elements by
 * index.
 */
#include "platform/kivora/CModelDatabase.h"

#include "platform/kivora/Entity_Type.h"
#include "platform/pellix/CGenericObjectArray.h"

CModelDatabase::CModelDatabase() : m_EntityTypes(GetClass(Entity_Type::GetThisSmartTimeClass())->GetObjects()) {}

Entity_Type* CModelDatabase::EntityTypes(INT_PTR index) const
{
    if (index < 0 || index >= m_EntityTypes.GetSize()) return nullptr;
    // The cast is unchecked and relies on the array holding only Entity_Type objects.
    return static_cast<Entity_Type*>(m_EntityTypes.ElementAt(index));
}
