#pragma once
// A named array of object pointers, itself a generic object so arrays nest (tree branches, categories). It never owns
// its objects: they are destroyed only when the caller destroys them through RecurseDestroy.

#include "platform/pellix/CGenericObject.h"
#include "platform/win/WinTypes.h"

#include <unordered_set>
#include <vector>

class CGenericObjectArray : public CGenericObject
{
    DECLARE_SMART_DYNCREATE(CGenericObjectArray)

public:
    static constexpr const char* DefaultName = "UnNamed Generic Object Array";

    CGenericObjectArray();
    explicit CGenericObjectArray(const CString& name);
    // Copies the name and the pointers, never the objects.
    CGenericObjectArray(const CGenericObjectArray& other) = default;
    CGenericObjectArray& operator=(const CGenericObjectArray& other) = default;
    ~CGenericObjectArray() override;

    // A null object is refused (std::invalid_argument): every reader of an array dereferences its elements.
    void Add(CGenericObject* object);
    void AddArray(const CGenericObjectArray& array);
    // Takes every occurrence out; true when there was one. Nothing is destroyed.
    bool Remove(const CGenericObject* object);
    void Remove(const CGenericObjectArray& array);
    // Also takes the object out of every nested array.
    bool RecurseRemove(const CGenericObject* object);
    // Takes every object of the set out, of nested arrays too, in one pass over each array.
    void RecurseRemove(const std::unordered_set<const CGenericObject*>& objects);
    void RemoveAll();
    // Destroys every object, nested arrays' objects included, each once however often it is listed; objects that
    // answer DeleteMe false are only taken out. The array is empty afterwards.
    void RecurseDestroy();

    INT_PTR GetSize() const;
    // Out of range: std::out_of_range.
    CGenericObject* ElementAt(INT_PTR index) const;
    // The index of the object, or -1.
    INT_PTR Find(const CGenericObject* object) const;
    // The first object with exactly this description, or null.
    CGenericObject* Find(const CString& name) const;
    // Replaces nested arrays by their objects, depth first in array order.
    void Flatten();
    // An object of the class, or of a class derived from it, is in the array or in a nested array.
    bool ContainsType(const CSmartTimeClass* smartClass) const;
    // Sorts by description ignoring case (then by exact description); equal names keep their order.
    void AlphaSort(bool ascending);
    // The number of objects that are not arrays, counted through nested arrays.
    INT_PTR GetRecursedSize() const;

    std::vector<CGenericObject*>::const_iterator begin() const { return m_objects.begin(); }
    std::vector<CGenericObject*>::const_iterator end() const { return m_objects.end(); }

    const CGenericObjectArray* IsArray() const override;
    CGenericObjectArray* IsArray() override;
    // Stores the name and each object with its class; loading replaces the pointers by new objects that the caller
    // owns (destroy them with RecurseDestroy).
    void SmartBase(CVantelArchive& archive) override;
    // Takes the source's name and, from another array, its pointers.
    void Copy(const CGenericObject& source) override;
    // Same class, same name and the same pointers in the same order.
    bool IsEqualTo(const CGenericObject& other) const override;

private:
    // Visits every element depth first, nested arrays before their contents, each array once (so a cycle ends);
    // stops when the visitor answers true, and answers whether it stopped.
    template <class Visitor> bool Walk(Visitor&& visitor) const;

    std::vector<CGenericObject*> m_objects;
};
