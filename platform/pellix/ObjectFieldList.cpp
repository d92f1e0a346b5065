#include "platform/pellix/ObjectFieldList.h"

#include "platform/pellix/CVantelArchive.h"
#include "platform/pellix/CompoundValue.h"
#include "platform/pellix/ObjectReference.h"
#include "platform/utility/Histogram1D.h"
#include "platform/utility/fixed_point.h"

#include <cmath>
#include <type_traits>

namespace {

template <class T> bool SameValue(const T& left, const T& right)
{
    if constexpr (std::is_floating_point_v<T>)
        return left == right || (std::isnan(left) && std::isnan(right));
    else if constexpr (std::is_same_v<T, CompoundValue>)
        return left.IsEqualTo(right);
    else
        return left == right;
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
    for (std::size_t i = 0; i < a.GetSize(); ++i) {
        if (a[i].value.index() != b[i].value.index()) return false;
        const bool same = std::visit(
            [&](auto* value) { return SameValue(*value, *std::get<decltype(value)>(b[i].value)); }, a[i].value);
        if (!same) return false;
    }
    return true;
}

void ObjectFieldList::AddPartsOf(CompoundValue& compound, ObjectFieldList& parts)
{
    compound.AddParts(parts);
}
