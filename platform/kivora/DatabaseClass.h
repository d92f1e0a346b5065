#pragma once
// The project database's record of one of its model classes: the class and the live array of its objects.

#include "platform/pellix/CGenericObjectArray.h"

class CSmartTimeClass;

class DatabaseClass
{
public:
    explicit DatabaseClass(const CSmartTimeClass& smartClass);
    DatabaseClass(const DatabaseClass&) = delete;
    DatabaseClass& operator=(const DatabaseClass&) = delete;

    const CSmartTimeClass* GetSmartTimeClass() const { return &m_smartClass; }
    const CString& GetDisplayName() const;
    // The objects in the order they were added; the project database owns them.
    CGenericObjectArray& GetObjects() { return m_objects; }
    const CGenericObjectArray& GetObjects() const { return m_objects; }

private:
    const CSmartTimeClass& m_smartClass;
    CGenericObjectArray m_objects;
};
