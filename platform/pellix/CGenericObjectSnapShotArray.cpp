/*
 * Makes an array the owner of its objects by cloning what is copied in and destroying what it held
 * before. The copy constructor, assignment and Copy all lead to CloneFrom, which gathers finished
 * clones in a local plain array and only then swaps them in. DeepClone and EqualInValue descend
 * through nested plain arrays, but leave a nested snapshot array to its own Clone and IsEqualTo.
 */
#include "platform/pellix/CGenericObjectSnapShotArray.h"

#include "platform/pellix/CVantelArchive.h"

#include <stdexcept>

KIVORA_IMPLEMENT_SMART_RECORD(CGenericObjectSnapShotArray, CGenericObjectArray, "Generic Object Snapshot Array",
                              "Generic Object Snapshot Arrays", "GenericObjectSnapShotArray", true,
                              &CGenericObjectSnapShotArray::CreateObject)

namespace {

// The array owns everything below it (RecurseDestroy reaches through nested arrays), so a nested plain array, whose
// Clone shares its source's objects, gets copies of them too.
CGenericObject* DeepClone(const CGenericObject& object, int depth)
{
    // A plain array that contains itself ends here instead of recursing without end.
    if (depth > CVantelArchive::MaxObjectDepth)
        throw std::logic_error("CGenericObjectSnapShotArray: arrays nested too deep to copy");
    CGenericObject* clone = object.Clone();
    CGenericObjectArray* nested = clone->IsArray();
    if (nested == nullptr || clone->IsSmartKindOf(&CGenericObjectSnapShotArray::classCGenericObjectSnapShotArray))
        return clone;
    // A plain array destroys nothing when it goes, so the handler has to: if the third element
    // fails to clone, the first two copies are destroyed there.
    CGenericObjectArray copies;
    try {
        for (const CGenericObject* element : *nested)
            copies.Add(DeepClone(*element, depth + 1));
    } catch (...) {
        copies.RecurseDestroy();
        // The clone still lists the source's objects, so it is emptied before it is deleted and
        // they stay with the source.
        nested->RemoveAll();
        delete clone;
        throw;
    }
    nested->RemoveAll();
    nested->AddArray(copies);
    return clone;
}

// Equality to match: a nested plain array is compared by the values of its objects, not by their addresses.
bool EqualInValue(const CGenericObject& left, const CGenericObject& right, int depth)
{
    if (depth > CVantelArchive::MaxObjectDepth)
        throw std::logic_error("CGenericObjectSnapShotArray: arrays nested too deep to compare");
    const CGenericObjectArray* leftArray = left.IsArray();
    if (leftArray == nullptr || left.IsSmartKindOf(&CGenericObjectSnapShotArray::classCGenericObjectSnapShotArray))
        return left.IsEqualTo(right);
    const CGenericObjectArray* rightArray = right.IsArray();
    // The qualified call compares without the elements; the virtual one would compare a plain
    // array's addresses, which differ between an object and its clone.
    if (rightArray == nullptr || !left.CGenericObject::IsEqualTo(right) ||
        leftArray->GetSize() != rightArray->GetSize())
        return false;
    for (INT_PTR i = 0; i < leftArray->GetSize(); ++i)
        if (!EqualInValue(*leftArray->ElementAt(i), *rightArray->ElementAt(i), depth + 1)) return false;
    return true;
}

} // namespace

CGenericObjectSnapShotArray::CGenericObjectSnapShotArray() : CGenericObjectSnapShotArray(DefaultName) {}

CGenericObjectSnapShotArray::CGenericObjectSnapShotArray(const CString& name) : CGenericObjectArray(name) {}

// Only the name goes to the base: its copy constructor would share the pointers, and both arrays
// would then destroy the same objects.
CGenericObjectSnapShotArray::CGenericObjectSnapShotArray(const CGenericObjectSnapShotArray& other)
    : CGenericObjectArray(other.GetDescription())
{
    CloneFrom(other);
}

CGenericObjectSnapShotArray& CGenericObjectSnapShotArray::operator=(const CGenericObjectSnapShotArray& other)
{
    Copy(other);
    return *this;
}

CGenericObjectSnapShotArray::~CGenericObjectSnapShotArray()
{
    RecurseDestroy();
}

void CGenericObjectSnapShotArray::SmartBase(CVantelArchive& archive)
{
    // The old objects go first because loading overwrites their pointers. A load that fails later
    // does not bring them back.
    if (archive.IsLoading()) RecurseDestroy();
    CGenericObjectArray::SmartBase(archive);
}

void CGenericObjectSnapShotArray::Copy(const CGenericObject& source)
{
    if (&source == this) return;
    // Skips CGenericObjectArray::Copy, which would share the source's pointers. A source that is
    // no array leaves the held objects in place.
    CGenericObject::Copy(source);
    if (const CGenericObjectArray* array = source.IsArray()) CloneFrom(*array);
}

bool CGenericObjectSnapShotArray::IsEqualTo(const CGenericObject& other) const
{
    if (!CGenericObject::IsEqualTo(other)) return false;
    const CGenericObjectArray& array = *other.IsArray();
    if (array.GetSize() != GetSize()) return false;
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (!EqualInValue(*ElementAt(i), *array.ElementAt(i), 0)) return false;
    return true;
}

void CGenericObjectSnapShotArray::CloneFrom(const CGenericObjectArray& source)
{
    // The clones are made before the old objects go, so a source that holds some of them is still readable.
    CGenericObjectArray clones;
    try {
        for (const CGenericObject* object : source)
            clones.Add(DeepClone(*object, 0));
    } catch (...) {
        clones.RecurseDestroy();
        throw;
    }
    // Reached only when every clone exists, so a failed clone leaves the array as it was.
    RecurseDestroy();
    AddArray(clones);
}
