#pragma once
// A list of references to objects of the project of a known class (the entity types of a link, the members of a
// group): one value of its owner's field list, whose parts are the references it holds now.

#include "platform/kivora/ModelReference.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/pellix/CVantelArchive.h"
#include "platform/pellix/CompoundValue.h"
#include "platform/pellix/ObjectFieldList.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

template <class T> class ModelReferenceList : public CompoundValue
{
public:
    explicit ModelReferenceList(const char* partName = "Object") : m_partName(partName) {}
    ModelReferenceList(const ModelReferenceList&) = default;
    ModelReferenceList& operator=(const ModelReferenceList& other)
    {
        m_references = other.m_references;
        return *this;
    }

    std::size_t GetSize() const { return m_references.size(); }
    bool IsEmpty() const { return m_references.empty(); }
    // Null while a reference read from a file awaits resolution.
    T* GetAt(std::size_t index) const { return m_references.at(index).Get(); }
    void Add(T* object) { m_references.emplace_back() = object; }
    bool Contains(const CGenericObject* object) const
    {
        return object != nullptr && std::any_of(m_references.begin(), m_references.end(),
                                                [object](const ModelReference<T>& r) { return r.Get() == object; });
    }
    // Removes every reference to the object; false when there was none.
    bool Remove(const CGenericObject* object)
    {
        const auto before = m_references.size();
        std::erase_if(m_references, [object](const ModelReference<T>& r) { return r.Get() == object; });
        return m_references.size() != before;
    }
    void RemoveAll() { m_references.clear(); }
    // The objects themselves, in order, those awaiting resolution left out.
    std::vector<T*> GetObjects() const
    {
        std::vector<T*> objects;
        for (const ModelReference<T>& reference : m_references)
            if (reference.Get() != nullptr) objects.push_back(reference.Get());
        return objects;
    }

    // The same objects as an array, for editors that work on arrays.
    CGenericObjectArray GetArray() const
    {
        CGenericObjectArray array;
        for (T* object : GetObjects())
            array.Add(object);
        return array;
    }
    // Replaces the list by the array's objects. Refused (std::invalid_argument, naming the caller and the object),
    // with the list unchanged, when an element is not a T or accept answers false for it.
    template <class Accept> void SetArray(const CGenericObjectArray& objects, Accept accept, const char* caller)
    {
        std::vector<ModelReference<T>> references;
        for (CGenericObject* object : objects) {
            T* typed = dynamic_cast<T*>(object);
            if (typed == nullptr || !accept(*typed))
                throw std::invalid_argument(std::string(caller) + ": \"" + object->GetDescription().GetString() +
                                            "\" cannot be listed");
            references.emplace_back() = typed;
        }
        m_references = std::move(references);
    }

    void AddParts(ObjectFieldList& parts) override
    {
        for (ModelReference<T>& reference : m_references)
            parts.AddPart(m_partName, &reference);
    }
    void Transfer(CVantelArchive& archive) override
    {
        if (archive.IsStoring()) {
            archive.WriteCount(m_references.size());
            for (ModelReference<T>& reference : m_references)
                archive << reference;
            return;
        }
        // Read one by one: the count is bounded by the file's size, not by what a reference takes in memory.
        std::vector<ModelReference<T>> references;
        for (std::size_t count = archive.ReadCount(); count > 0; --count)
            archive >> references.emplace_back();
        m_references = std::move(references);
    }
    void AppendElement() override { m_references.emplace_back(); }
    void RemoveElementsReferringTo(const GUID& identity) override
    {
        std::erase_if(m_references, [&](const ModelReference<T>& r) { return r.GetIdentity() == identity; });
    }
    // Group editing: the objects every list refers to, in the first list's order (the chosen entity types or targets
    // a group of filters shares).
    void AssignCommon(const std::vector<const CompoundValue*>& sources) override
    {
        std::vector<std::vector<const ModelReference<T>*>> lists;
        for (const CompoundValue* source : sources) {
            auto& list = lists.emplace_back();
            for (const ModelReference<T>& reference : static_cast<const ModelReferenceList&>(*source).m_references)
                list.push_back(&reference);
        }
        std::vector<ModelReference<T>> common;
        for (const ModelReference<T>* reference : ElementsInEvery(lists, std::equal_to<ModelReference<T>>()))
            common.push_back(*reference);
        m_references = std::move(common);
    }
    void Assign(const CompoundValue& source) override { *this = static_cast<const ModelReferenceList&>(source); }
    bool IsEqualTo(const CompoundValue& other) const override
    {
        return m_references == static_cast<const ModelReferenceList&>(other).m_references;
    }

    friend bool operator==(const ModelReferenceList& a, const ModelReferenceList& b)
    {
        return a.m_references == b.m_references;
    }

private:
    const char* m_partName;
    std::vector<ModelReference<T>> m_references;
};
