/*
 * Transfers, compares and assigns the values behind a field list by visiting each typed pointer.
 * The work always happens on the values pointed to, so the lists themselves stay unchanged. Pairs
 * of fields are matched by position and must hold the same alternative of the variant, which the
 * comparisons check before they fetch the other side.
 */
#include "platform/pellix/ObjectFieldList.h"

#include "platform/pellix/CVantelArchive.h"
#include "platform/pellix/CompoundValue.h"
#include "platform/pellix/ObjectReference.h"
#include "platform/utility/Histogram1D.h"
#include "platform/utility/fixed_point.h"

#include <cmath>
#include <type_traits>

namespace {

// A compound value is compared through its virtual IsEqualTo, since the static type here is only
// the base class.
template <class T> bool SameValue(const T& left, const T& right)
{
    if constexpr (std::is_floating_point_v<T>)
        return left == right || (std::isnan(left) && std::isnan(right));
    else if constexpr (std::is_same_v<T, CompoundValue>)
        return left.IsEqualTo(right);
    else
        return left == right;
}

template <class T> void AssignValue(T& target, const T& source)
{
    if constexpr (std::is_same_v<T, CompoundValue>)
        target.Assign(source);
    else
        target = source;
}

} // namespace

void ObjectFieldList::Transfer(CVantelArchive& archive) const
{
    for (const ObjectField& field : m_fields)
        TransferField(field, archive);
}

void ObjectFieldList::TransferField(const ObjectField& field, CVantelArchive& archive)
{
    std::visit([&](auto* value) { archive.Transfer(*value); }, field.value);
}

bool ObjectFieldList::AreEqual(const ObjectFieldList& a, const ObjectFieldList& b)
{
    if (a.GetSize() != b.GetSize()) return false;
    for (std::size_t i = 0; i < a.GetSize(); ++i)
        if (!AreEqual(a[i], b[i])) return false;
    return true;
}

// The index check must come first: std::get throws when the other field holds a different kind.
bool ObjectFieldList::AreEqual(const ObjectField& a, const ObjectField& b)
{
    if (a.value.index() != b.value.index()) return false;
    return std::visit([&](auto* value) { return SameValue(*value, *std::get<decltype(value)>(b.value)); }, a.value);
}

// Copies the value, not the pointer; a mismatch in kind throws from std::get.
void ObjectFieldList::Assign(const ObjectField& target, const ObjectField& source)
{
    std::visit([&](auto* value) { AssignValue(*value, *std::get<decltype(value)>(source.value)); }, target.value);
}

// With sources holding 5, 5 and 5 the target becomes 5; with 5, 5 and 7 a plain number keeps what
// it had.
void ObjectFieldList::AssignCommon(const ObjectFieldList& target, const std::vector<ObjectFieldList>& sources)
{
    if (sources.empty()) return;
    for (std::size_t i = 0; i < target.GetSize(); ++i) {
        const ObjectField& field = target[i];
        // All sources are checked before any is read at this position; fields already assigned
        // keep their new values when the walk stops.
        for (const ObjectFieldList& source : sources)
            if (i >= source.GetSize() || source[i].owner != field.owner ||
                source[i].value.index() != field.value.index())
                return;
        const ObjectField& first = sources.front()[i];
        bool same = true;
        for (const ObjectFieldList& source : sources)
            same = same && AreEqual(first, source[i]);
        if (same) {
            Assign(field, first);
        } else if (CompoundValue* const* compound = std::get_if<CompoundValue*>(&field.value)) {
            std::vector<const CompoundValue*> values;
            for (const ObjectFieldList& source : sources)
                values.push_back(std::get<CompoundValue*>(source[i].value));
            (*compound)->AssignCommon(values);
        }
    }
}

// This and the next function exist because the header's templates see CompoundValue only as a
// declared name and cannot call its members.
bool ObjectFieldList::CanHoldReferences(const CompoundValue& compound)
{
    return compound.CanHoldReferences();
}

void ObjectFieldList::AddReferringPartsOf(CompoundValue& compound, ObjectFieldList& parts)
{
    compound.AddReferringParts(parts);
}
