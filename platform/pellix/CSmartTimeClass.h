#pragma once
// The run-time record of a generic-object class: its names, its persistence key, its base class and how to make one.
// Records register themselves while their module loads, so a class can be found again by name or by key.

#include "platform/mfc/CString.h"
#include "platform/win/WinTypes.h"

#include <atomic>
#include <cstddef>
#include <typeinfo>
#include <vector>

class CGenericBaseClass;
class FieldLayout;

class CSmartTimeClass
{
public:
    using CreateFunction = CGenericBaseClass* (*)();

    // Records are static objects. The base record may not be constructed yet (another file's static), so it is only
    // stored here and followed later. A class name or key that another record already has is a programming error.
    CSmartTimeClass(const CSmartTimeClass* baseClass, const CString& className, const CString& displayName,
                    const CString& pluralName, const CString& baseClassName, bool arrayClass, CreateFunction create,
                    UINT schema, const CString& key, std::size_t objectSize = 0,
                    const std::type_info* objectType = nullptr);
    ~CSmartTimeClass();
    CSmartTimeClass(const CSmartTimeClass&) = delete;
    CSmartTimeClass& operator=(const CSmartTimeClass&) = delete;

    const CString& GetClassName() const { return m_className; }
    const CString& GetDisplayName() const { return m_displayName; }
    const CString& GetPluralName() const { return m_pluralName; }
    const CString& GetBaseClassName() const { return m_baseClassName; }
    const CString& GetKey() const { return m_key; }
    const CSmartTimeClass* GetBaseClass() const { return m_baseClass; }
    UINT GetSchema() const { return m_schema; }
    // Objects of the class are arrays of other objects.
    bool IsArrayClass() const { return m_arrayClass; }
    bool CanCreateObject() const { return m_create != nullptr; }
    // The C++ class the record was declared for and the size of its objects; null and 0 when not declared.
    const std::type_info* GetObjectType() const { return m_objectType; }
    std::size_t GetObjectSize() const { return m_objectSize; }
    // Where the values of the class's objects sit, found once by FieldLayout::Of; null until then.
    std::atomic<const FieldLayout*>& GetFieldLayoutCache() const { return m_fieldLayout; }

    // A new object of the class, owned by the caller; null for a class that cannot be created.
    CGenericBaseClass* CreateObject() const;
    // True for this class itself and for every class below the given one.
    bool IsDerivedFrom(const CSmartTimeClass* baseClass) const;

    static const CSmartTimeClass* FromClassName(const CString& className);
    static const CSmartTimeClass* FromKey(const CString& key);
    // Every record of the loaded modules, in registration order.
    static std::vector<const CSmartTimeClass*> GetAllClasses();

private:
    const CSmartTimeClass* m_baseClass;
    CString m_className;
    CString m_displayName;
    CString m_pluralName;
    CString m_baseClassName;
    bool m_arrayClass;
    CreateFunction m_create;
    UINT m_schema;
    CString m_key;
    std::size_t m_objectSize;
    const std::type_info* m_objectType;
    mutable std::atomic<const FieldLayout*> m_fieldLayout{nullptr};
};

// Declares the record of a class (classNAME), its lookups and, with DYNCREATE, its create function.
#define DECLARE_SMART_CLASS(class_name)                                                                                \
public:                                                                                                                \
    static const CSmartTimeClass class##class_name;                                                                    \
    static const CSmartTimeClass* GetThisSmartTimeClass()                                                              \
    {                                                                                                                  \
        return &class##class_name;                                                                                     \
    }                                                                                                                  \
    const CSmartTimeClass* GetSmartTimeClass() const override                                                          \
    {                                                                                                                  \
        return &class##class_name;                                                                                     \
    }

#define DECLARE_SMART_DYNCREATE(class_name)                                                                            \
    DECLARE_SMART_CLASS(class_name)                                                                                    \
    static CGenericBaseClass* CreateObject()                                                                           \
    {                                                                                                                  \
        return new class_name;                                                                                         \
    }

// Records made with these macros have schema 1, as every record built at load.
#define KIVORA_IMPLEMENT_SMART_RECORD(class_name, base_class_name, display_name, plural_name, key, array_class,        \
                                      create)                                                                          \
    const CSmartTimeClass class_name::class##class_name(&base_class_name::class##base_class_name, #class_name,         \
                                                        display_name, plural_name, #base_class_name, array_class,      \
                                                        create, 1, key, sizeof(class_name), &typeid(class_name));

#define IMPLEMENT_SMART_CLASS(class_name, base_class_name, display_name, plural_name, key)                             \
    KIVORA_IMPLEMENT_SMART_RECORD(class_name, base_class_name, display_name, plural_name, key, false, nullptr)

#define IMPLEMENT_SMART_DYNCREATE(class_name, base_class_name, display_name, plural_name, key)                         \
    KIVORA_IMPLEMENT_SMART_RECORD(class_name, base_class_name, display_name, plural_name, key, false,                  \
                                  &class_name::CreateObject)
