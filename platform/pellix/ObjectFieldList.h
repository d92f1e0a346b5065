#pragma once
// The values of one generic object, base class first, each named and typed. Copy, IsEqualTo and SmartBase walk this
// single list, so a class declares its values once and the three can never drift apart. Generic callers (tests,
// diagnostics) read and change values through it without knowing the class.

#include "platform/mfc/CString.h"
#include "platform/utility/fixed_point_fwd.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <variant>
#include <vector>

class CSmartTimeClass;
class CVantelArchive;
class CompoundValue;
class ObjectReference;

namespace Vantel::Math {
template <typename T> class Histogram1D;
} // namespace Vantel::Math

// A pointer to one value inside a live object: a number (narrow integers at the width their class stores them) or
// text, a decimal fixed-point number, a histogram of profile percentages or size bins, a reference to another object,
// or a value of varying parts.
using ObjectValue =
    std::variant<bool*, std::int32_t*, std::uint32_t*, float*, double*, CString*, Vantel::Utility::FixedPoint2*,
                 Vantel::Utility::FixedPoint3*, Vantel::Math::Histogram1D<Vantel::Utility::FixedPoint2>*,
                 Vantel::Math::Histogram1D<Vantel::Utility::FixedPoint3>*, ObjectReference*, CompoundValue*,
                 std::int8_t*, std::int16_t*>;

struct ObjectField
{
    // The class that declares the value (null for a part of a compound value); fields of the classes two objects share
    // come first, in the same order.
    const CSmartTimeClass* owner;
    const char* name;
    ObjectValue value;
};

class ObjectFieldList
{
public:
    struct Entry
    {
        const char* name;
        ObjectValue value;
    };

    // Room for the values of most classes, so building an object's list allocates once.
    ObjectFieldList() { m_fields.reserve(TypicalSize); }
    // A list that keeps nothing: each field goes to the visitor as it is added, so a single pass over the values
    // (reading an object, resolving its references) builds no list. The visitor must outlive the list.
    template <class Visit> static ObjectFieldList Visiting(Visit& visit);

    void Add(const CSmartTimeClass& owner, std::initializer_list<Entry> entries)
    {
        for (const Entry& entry : entries)
            Put({&owner, entry.name, entry.value});
    }

    // A part of a compound value, which belongs to no class of its own.
    void AddPart(const char* name, ObjectValue value) { Put({nullptr, name, value}); }

    std::size_t GetSize() const { return m_fields.size(); }
    const ObjectField& operator[](std::size_t index) const { return m_fields.at(index); }
    std::vector<ObjectField>::const_iterator begin() const { return m_fields.begin(); }
    std::vector<ObjectField>::const_iterator end() const { return m_fields.end(); }

    // Every value written or read in order, whichever way the archive goes; TransferField does one.
    void Transfer(CVantelArchive& archive) const;
    static void TransferField(const ObjectField& field, CVantelArchive& archive);
    // Both lists hold the same kinds of values with equal contents (NaN equals NaN, so an unchanged copy always
    // compares equal).
    static bool AreEqual(const ObjectFieldList& a, const ObjectFieldList& b);
    static bool AreEqual(const ObjectField& a, const ObjectField& b);
    // Both hold the same kind of value.
    static void Assign(const ObjectField& target, const ObjectField& source);
    // Group editing's rule, field by field along the target: a value every source holds equally is taken, a value
    // of varying parts where they differ decides part by part (CompoundValue::AssignCommon), any other keeps the
    // target's. The sources' lists may be longer (derived classes); the walk ends at the first field a source does
    // not hold with the target's owner and kind.
    static void AssignCommon(const ObjectFieldList& target, const std::vector<ObjectFieldList>& sources);
    // Every reference among the values and the parts of compound values, at any depth; ForEachReferenceIn those of
    // one field.
    template <class Visit> void ForEachReference(Visit&& visit) const;
    template <class Visit> static void ForEachReferenceIn(const ObjectField& field, Visit& visit);

private:
    using Forward = void (*)(void* visitor, const ObjectField& field);

    static constexpr std::size_t TypicalSize = 32;

    ObjectFieldList(Forward forward, void* visitor) : m_forward(forward), m_visitor(visitor) {}
    void Put(const ObjectField& field)
    {
        if (m_forward != nullptr)
            m_forward(m_visitor, field);
        else
            m_fields.push_back(field);
    }
    static bool CanHoldReferences(const CompoundValue& compound);
    static void AddReferringPartsOf(CompoundValue& compound, ObjectFieldList& parts);

    std::vector<ObjectField> m_fields;
    Forward m_forward = nullptr;
    void* m_visitor = nullptr;
};

template <class Visit> ObjectFieldList ObjectFieldList::Visiting(Visit& visit)
{
    return ObjectFieldList([](void* visitor, const ObjectField& field) { (*static_cast<Visit*>(visitor))(field); },
                           &visit);
}

template <class Visit> void ObjectFieldList::ForEachReference(Visit&& visit) const
{
    for (const ObjectField& field : m_fields)
        ForEachReferenceIn(field, visit);
}

template <class Visit> void ObjectFieldList::ForEachReferenceIn(const ObjectField& field, Visit& visit)
{
    if (ObjectReference* const* reference = std::get_if<ObjectReference*>(&field.value)) visit(**reference);
    if (CompoundValue* const* compound = std::get_if<CompoundValue*>(&field.value);
        compound && CanHoldReferences(**compound)) {
        auto inPart = [&visit](const ObjectField& part) { ForEachReferenceIn(part, visit); };
        ObjectFieldList parts = Visiting(inPart);
        AddReferringPartsOf(**compound, parts);
    }
}
