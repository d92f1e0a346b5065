/*
 * Keeps an ordered list of object pointers that may itself contain arrays. The recursive
 * operations go through Walk, which hands over elements depth first and stops once the visitor
 * answers true. Those that change or delete elements only collect during the walk and act after
 * it. The destructor deletes no elements; RecurseDestroy does, for those whose DeleteMe allows it.
 * Copying an array shares its elements instead of duplicating them.
 */
#include "platform/pellix/CGenericObjectArray.h"

#include "platform/mfc/CException.h"
#include "platform/pellix/CVantelArchive.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_set>

KIVORA_IMPLEMENT_SMART_RECORD(CGenericObjectArray, CGenericObject, "Generic Object Array", "Generic Object Arrays",
                              "GenericObjectArray", true, &CGenericObjectArray::CreateObject)

CGenericObjectArray::CGenericObjectArray() : CGenericObjectArray(DefaultName) {}

CGenericObjectArray::CGenericObjectArray(const CString& name) : CGenericObject(name) {}

CGenericObjectArray::~CGenericObjectArray() = default;

// Visits each element where it stands, but enters a nested array only the first time, so arrays
// that contain each other cannot loop for ever. For {a, N, N} with N holding b, the visitor sees
// a, N, b, N. It must neither delete elements nor change the arrays, because the stack keeps
// positions into them.
template <class Visitor> bool CGenericObjectArray::Walk(Visitor&& visitor) const
{
    std::unordered_set<const CGenericObjectArray*> seen{this};
    // An explicit stack keeps the order depth first without recursing on nesting a file could make arbitrarily deep.
    std::vector<std::pair<const CGenericObjectArray*, std::size_t>> stack{{this, 0}};
    while (!stack.empty()) {
        auto& [array, next] = stack.back();
        if (next == array->m_objects.size()) {
            stack.pop_back();
            continue;
        }
        // Every element is asked what it is; a large pool's elements lie scattered in memory, so those a little ahead
        // are fetched meanwhile.
        if (constexpr std::size_t Ahead = 8; next + Ahead < array->m_objects.size())
            __builtin_prefetch(array->m_objects[next + Ahead]);
        // The position advances before a nested array is pushed, since pushing may reallocate the
        // stack and leave the reference dangling.
        CGenericObject* object = array->m_objects[next++];
        if (visitor(object)) return true;
        if (const CGenericObjectArray* nested = object->IsArray(); nested != nullptr && seen.insert(nested).second)
            stack.emplace_back(nested, 0);
    }
    return false;
}

void CGenericObjectArray::Add(CGenericObject* object)
{
    if (object == nullptr) throw std::invalid_argument("CGenericObjectArray::Add: null object");
    m_objects.push_back(object);
}

void CGenericObjectArray::AddArray(const CGenericObjectArray& array)
{
    // Copied first: the array may be this one.
    const std::vector<CGenericObject*> objects = array.m_objects;
    m_objects.insert(m_objects.end(), objects.begin(), objects.end());
}

bool CGenericObjectArray::Remove(const CGenericObject* object)
{
    // Erases every occurrence, not just the first; the object itself is not deleted.
    const auto removed = std::erase(m_objects, object);
    return removed > 0;
}

void CGenericObjectArray::Remove(const CGenericObjectArray& array)
{
    // A set, so taking a large selection out of a large array stays linear.
    const std::unordered_set<const CGenericObject*> objects(array.m_objects.begin(), array.m_objects.end());
    std::erase_if(m_objects, [&objects](const CGenericObject* object) { return objects.contains(object); });
}

bool CGenericObjectArray::RecurseRemove(const CGenericObject* object)
{
    // The arrays are gathered first because erasing during the walk would shift the positions it
    // keeps. One that is nested twice is listed twice, and its second pass finds nothing more to
    // erase.
    std::vector<CGenericObjectArray*> arrays{this};
    Walk([&](CGenericObject* element) {
        if (CGenericObjectArray* nested = element->IsArray()) arrays.push_back(nested);
        return false;
    });
    bool removed = false;
    // Remove stands before the || so that it still runs on the remaining arrays after one has
    // already removed something.
    for (CGenericObjectArray* array : arrays)
        removed = array->Remove(object) || removed;
    return removed;
}

void CGenericObjectArray::RecurseRemove(const std::unordered_set<const CGenericObject*>& objects)
{
    if (objects.empty()) return;
    std::vector<CGenericObjectArray*> arrays{this};
    Walk([&](CGenericObject* element) {
        if (CGenericObjectArray* nested = element->IsArray()) arrays.push_back(nested);
        return false;
    });
    for (CGenericObjectArray* array : arrays)
        std::erase_if(array->m_objects, [&objects](const CGenericObject* object) { return objects.contains(object); });
}

void CGenericObjectArray::RemoveAll()
{
    m_objects.clear();
}

void CGenericObjectArray::RecurseDestroy()
{
    // Every element once, gathered before anything is deleted, so no array is read after its destruction.
    std::vector<CGenericObject*> elements;
    std::vector<CGenericObjectArray*> arrays{this};
    // Starting with this array keeps it from being deleted if it contains itself, and an element
    // held in several places is deleted only once.
    std::unordered_set<const CGenericObject*> seen{this};
    // Sized for the elements held here at once: a project's class pools hold many and nest little.
    elements.reserve(m_objects.size());
    seen.reserve(m_objects.size() + 1);
    Walk([&](CGenericObject* element) {
        if (seen.insert(element).second) {
            elements.push_back(element);
            if (CGenericObjectArray* nested = element->IsArray()) arrays.push_back(nested);
        }
        return false;
    });
    // All the arrays are emptied before the first deletion, so none keeps a pointer to a deleted
    // element. This includes nested arrays that DeleteMe then spares: they survive, but empty.
    for (CGenericObjectArray* array : arrays)
        array->m_objects.clear();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (constexpr std::size_t Ahead = 8; i + Ahead < elements.size()) __builtin_prefetch(elements[i + Ahead]);
        if (elements[i]->DeleteMe()) delete elements[i];
    }
}

INT_PTR CGenericObjectArray::GetSize() const
{
    return static_cast<INT_PTR>(m_objects.size());
}

CGenericObject* CGenericObjectArray::ElementAt(INT_PTR index) const
{
    if (index < 0 || index >= GetSize())
        throw std::out_of_range("CGenericObjectArray::ElementAt: index " + std::to_string(index) + " of " +
                                std::to_string(GetSize()));
    return m_objects[static_cast<std::size_t>(index)];
}

INT_PTR CGenericObjectArray::Find(const CGenericObject* object) const
{
    // Compares addresses, not values, and gives the first position, or -1 when the object is not
    // held directly here.
    const auto found = std::find(m_objects.begin(), m_objects.end(), object);
    return found == m_objects.end() ? -1 : static_cast<INT_PTR>(found - m_objects.begin());
}

CGenericObject* CGenericObjectArray::Find(const CString& name) const
{
    const auto found = std::find_if(m_objects.begin(), m_objects.end(),
                                    [&](const CGenericObject* object) { return object->GetDescription() == name; });
    return found == m_objects.end() ? nullptr : *found;
}

void CGenericObjectArray::Flatten()
{
    // The leaves are collected aside because the walk is still reading m_objects. The nested
    // arrays drop out of this list but are neither emptied nor deleted, so {a, N} with N holding b
    // becomes {a, b} while N still holds b.
    std::vector<CGenericObject*> leaves;
    Walk([&](CGenericObject* element) {
        if (element->IsArray() == nullptr) leaves.push_back(element);
        return false;
    });
    m_objects = std::move(leaves);
}

bool CGenericObjectArray::ContainsType(const CSmartTimeClass* smartClass) const
{
    // This array itself is not tested, only what it holds at any depth; the first match ends the
    // walk.
    return Walk([&](const CGenericObject* element) { return element->IsSmartKindOf(smartClass); });
}

void CGenericObjectArray::AlphaSort(bool ascending)
{
    std::stable_sort(m_objects.begin(), m_objects.end(), [ascending](const CGenericObject* a, const CGenericObject* b) {
        const CString left = a->GetDescription();
        const CString right = b->GetDescription();
        // Case counts only between names that are otherwise the same, which gives them a fixed
        // order. Fully equal names compare as neither less nor greater, so the stable sort keeps
        // their order in both directions.
        int order = left.CompareNoCase(right);
        if (order == 0) order = left.Compare(right);
        return ascending ? order < 0 : order > 0;
    });
}

INT_PTR CGenericObjectArray::GetRecursedSize() const
{
    // Nested arrays are not counted themselves, but a leaf held twice counts twice.
    INT_PTR count = 0;
    Walk([&](const CGenericObject* element) {
        if (element->IsArray() == nullptr) ++count;
        return false;
    });
    return count;
}

const CGenericObjectArray* CGenericObjectArray::IsArray() const
{
    return this;
}

CGenericObjectArray* CGenericObjectArray::IsArray()
{
    return this;
}

void CGenericObjectArray::SmartBase(CVantelArchive& archive)
{
    CGenericObject::SmartBase(archive);
    if (archive.IsStoring()) {
        archive.WriteCount(m_objects.size());
        for (const CGenericObject* object : m_objects)
            archive.WriteObject(object);
        return;
    }
    const std::size_t count = archive.ReadCount();
    // Elements are read into a separate array, so a failure leaves the present ones in place. The
    // base values have already been read by then. The handler must destroy what was loaded, as the
    // array's destructor would not.
    CGenericObjectArray loaded;
    try {
        for (std::size_t i = 0; i < count; ++i) {
            CGenericObject* element = archive.ReadObject(&classCGenericObject);
            // Arrays never store a null, so one in the file means the file is damaged.
            if (element == nullptr) AfxThrowArchiveException(CArchiveException::badIndex);
            loaded.Add(element);
        }
    } catch (...) {
        loaded.RecurseDestroy();
        throw;
    }
    // The elements held before are dropped without being deleted.
    m_objects = std::move(loaded.m_objects);
}

void CGenericObjectArray::Copy(const CGenericObject& source)
{
    // Copies the pointers, so both arrays then hold the same elements and RecurseDestroy may be
    // used on only one of them. A source that is no array leaves the elements here untouched.
    CGenericObject::Copy(source);
    if (const CGenericObjectArray* array = source.IsArray(); array != nullptr && array != this)
        m_objects = array->m_objects;
}

bool CGenericObjectArray::IsEqualTo(const CGenericObject& other) const
{
    const CGenericObjectArray* array = other.IsArray();
    // Elements are compared by address and in order, so arrays holding distinct but equal objects
    // are unequal.
    return CGenericObject::IsEqualTo(other) && array != nullptr && array->m_objects == m_objects;
}
