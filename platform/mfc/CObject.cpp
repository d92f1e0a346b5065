/*
 * Keeps the class records in one linked list and answers questions of name and ancestry. An object
 * reaches its record through the virtual GetRuntimeClass, and IsKindOf climbs from there along the
 * base links.
 */
#include "platform/mfc/CObject.h"

#include <cstring>

namespace {

// Records link themselves in at static initialisation, from every shared library as it loads, so the list head
// must exist before the first record: a function-local static.
CRuntimeClass*& FirstClass()
{
    static CRuntimeClass* first = nullptr;
    return first;
}

} // namespace

CRuntimeClass::CRuntimeClass(LPCSTR className, int objectSize, UINT schema, CreateFunction create,
                             CRuntimeClass* baseClass)
    : m_lpszClassName(className), m_nObjectSize(objectSize), m_wSchema(schema), m_pfnCreateObject(create),
      m_pBaseClass(baseClass), m_pNextClass(FirstClass())
{
    // The initialiser list has already saved the old head in m_pNextClass, so no record is lost.
    FirstClass() = this;
}

CRuntimeClass::~CRuntimeClass()
{
    // Walking the links instead of the records makes removal at the head and in the middle the
    // same store.
    for (CRuntimeClass** link = &FirstClass(); *link != nullptr; link = &(*link)->m_pNextClass)
        if (*link == this) {
            *link = m_pNextClass;
            return;
        }
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* baseClass) const
{
    // The walk starts at this record, so a class counts as derived from itself.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == baseClass) return TRUE;
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR className)
{
    if (!className) return nullptr;
    // The newest record comes first, so it wins if two share a name.
    for (CRuntimeClass* c = FirstClass(); c; c = c->m_pNextClass)
        if (std::strcmp(c->m_lpszClassName, className) == 0) return c;
    return nullptr;
}

CObject* CRuntimeClass::CreateObject(LPCSTR className)
{
    const CRuntimeClass* c = FromName(className);
    return c ? c->CreateObject() : nullptr;
}

CRuntimeClass CObject::classCObject("CObject", static_cast<int>(sizeof(CObject)), NonSerialSchema, nullptr, nullptr);

CObject::~CObject() = default;

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

CRuntimeClass* CObject::GetThisClass()
{
    return &classCObject;
}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != NonSerialSchema;
}

void CObject::Serialize(CArchive&) {}
