/*
 * Gives classes a static record of themselves and the functions that lead to it. A DECLARE macro
 * goes into the class body and the IMPLEMENT macro of the same kind into one source file. The
 * kinds build on each other: DYNAMIC gives identity and ancestry, DYNCREATE adds creation by name,
 * and SERIAL adds a schema number and reading from an archive.
 */
#pragma once
// The root of the run-time class system: every class declared with the DYNAMIC/DYNCREATE/SERIAL macros gets a
// CRuntimeClass record that names it, links it to its base, may create it, and is found again by its name.

#include "platform/win/WinTypes.h"

class CArchive;
class CObject;

// A record sits in two chains: m_pBaseClass leads up the ancestry, and m_pNextClass runs through
// the listed records for the search by name.
struct CRuntimeClass
{
    using CreateFunction = CObject* (*)();

    // Records are static objects; constructing one lists it for FromName, and its end (as the shared library that
    // holds it unloads) takes it off the list. Names must be string literals.
    CRuntimeClass(LPCSTR className, int objectSize, UINT schema, CreateFunction create, CRuntimeClass* baseClass);
    ~CRuntimeClass();
    // Records are compared by address, so a copy would not count as the same class.
    CRuntimeClass(const CRuntimeClass&) = delete;
    CRuntimeClass& operator=(const CRuntimeClass&) = delete;

    // A new object of this class owned by the caller, or nullptr when the class cannot be created dynamically.
    CObject* CreateObject() const;
    // True for the class itself as well; a null argument gives FALSE.
    BOOL IsDerivedFrom(const CRuntimeClass* baseClass) const;

    // The match is exact, case included; a null or unknown name gives nullptr.
    static CRuntimeClass* FromName(LPCSTR className);
    // Gives nullptr for an unknown name and also for a known class without a create function.
    static CObject* CreateObject(LPCSTR className);

    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    // 0xFFFF for classes that are not serialisable.
    UINT m_wSchema;
    // Null for classes set up with IMPLEMENT_DYNAMIC and for CObject itself.
    CreateFunction m_pfnCreateObject;
    // Null in CObject's record, which ends the climb in IsDerivedFrom.
    CRuntimeClass* m_pBaseClass;
    CRuntimeClass* m_pNextClass;
};

class CObject
{
public:
    // Virtual, because objects made through CreateObject are held, and may be deleted, as CObject
    // pointers.
    virtual ~CObject();

    // Answers for the object's actual class. A class without the macros inherits the answer of its
    // nearest base that has them.
    virtual CRuntimeClass* GetRuntimeClass() const;
    // Static, so RUNTIME_CLASS can name a class without having an object of it.
    static CRuntimeClass* GetThisClass();
    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;
    BOOL IsSerializable() const;
    // Does nothing here; a class with data to store overrides it.
    virtual void Serialize(CArchive& ar);

    static CRuntimeClass classCObject;

protected:
    // Protected, so a plain CObject cannot be created or copied from outside, only as part of a
    // derived class.
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

constexpr UINT NonSerialSchema = 0xFFFF;

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

// Leaves the access at public, so members declared after it need their own label. The override
// requires a class derived from CObject.
#define DECLARE_DYNAMIC(class_name)                                                                                    \
public:                                                                                                                \
    static CRuntimeClass class##class_name;                                                                            \
    static CRuntimeClass* GetThisClass();                                                                              \
    CRuntimeClass* GetRuntimeClass() const override;

// The function is static and takes no arguments so that its address fits CreateFunction.
#define DECLARE_DYNCREATE(class_name)                                                                                  \
    DECLARE_DYNAMIC(class_name)                                                                                        \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name)                                                                                     \
    DECLARE_DYNCREATE(class_name)                                                                                      \
    friend CArchive& operator>>(CArchive& ar, class_name*& object);

// The text of class_name becomes the name that FromName finds. Both names are pasted into
// identifiers, so they must be written without a namespace. Only the address of the base record is
// taken, which is valid even before that record is constructed, so the order in which source files
// initialise their statics does not matter.
#define KIVORA_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, create)                                     \
    CRuntimeClass class_name::class##class_name(#class_name, static_cast<int>(sizeof(class_name)), schema, create,     \
                                                &base_class_name::class##base_class_name);                             \
    CRuntimeClass* class_name::GetThisClass()                                                                          \
    {                                                                                                                  \
        return &class_name::class##class_name;                                                                         \
    }                                                                                                                  \
    CRuntimeClass* class_name::GetRuntimeClass() const                                                                 \
    {                                                                                                                  \
        return &class_name::class##class_name;                                                                         \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                                 \
    KIVORA_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, NonSerialSchema, nullptr)

// The class needs a default constructor for the new expression.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                               \
    CObject* class_name::CreateObject()                                                                                \
    {                                                                                                                  \
        return new class_name;                                                                                         \
    }                                                                                                                  \
    KIVORA_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, NonSerialSchema, class_name::CreateObject)

// The archive's ReadObject checks the class and schema; the cast is then safe.
#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)                                                          \
    CObject* class_name::CreateObject()                                                                                \
    {                                                                                                                  \
        return new class_name;                                                                                         \
    }                                                                                                                  \
    KIVORA_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, class_name::CreateObject)                       \
    CArchive& operator>>(CArchive& ar, class_name*& object)                                                            \
    {                                                                                                                  \
        object = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));                                   \
        return ar;                                                                                                     \
    }
