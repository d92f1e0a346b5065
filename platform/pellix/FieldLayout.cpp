#include "platform/pellix/FieldLayout.h"

#include "platform/pellix/CGenericObject.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "platform/pellix/CVantelArchive.h"
#include "platform/pellix/CompoundValue.h"
#include "platform/pellix/ObjectReference.h"
#include "platform/utility/Histogram1D.h"
#include "platform/utility/fixed_point.h"

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace {

template <class T> void ReadValue(void* value, CVantelArchive& archive)
{
    if constexpr (std::is_same_v<T, CompoundValue>)
        archive.Transfer(*static_cast<T*>(value));
    else
        archive >> *static_cast<T*>(value);
}

template <class T> void WriteValue(void* value, CVantelArchive& archive)
{
    if constexpr (std::is_same_v<T, CompoundValue>)
        archive.Transfer(*static_cast<T*>(value));
    else
        archive << *static_cast<const T*>(value);
}

} // namespace

const FieldLayout* FieldLayout::Of(CGenericObject& object)
{
    const CSmartTimeClass& record = *object.GetSmartTimeClass();
    // An object of a C++ class without a record of its own has another size and other offsets than the record says.
    if (record.GetObjectType() == nullptr || typeid(object) != *record.GetObjectType()) return nullptr;
    std::atomic<const FieldLayout*>& cache = record.GetFieldLayoutCache();
    const FieldLayout* layout = cache.load(std::memory_order_acquire);
    if (layout == nullptr) {
        std::unique_ptr<const FieldLayout> made(new FieldLayout(object, record.GetObjectSize()));
        // Another thread may have stored its own meanwhile; both describe the same class.
        if (cache.compare_exchange_strong(layout, made.get(), std::memory_order_acq_rel)) layout = made.release();
    }
    if (!layout->m_usable) return nullptr;
#ifndef NDEBUG
    if (!layout->Fits(object))
        throw std::logic_error(std::string("FieldLayout: AddFields of ") + record.GetClassName().GetString() +
                               " names other values for different objects");
#endif
    return layout;
}

FieldLayout::FieldLayout(CGenericObject& object, std::size_t objectSize)
{
    const auto* start = static_cast<const std::byte*>(dynamic_cast<const void*>(&object));
    const std::byte* base = BaseOf(object);
    object.ForEachField([&](const ObjectField& field) {
        std::visit(
            [&](auto* value) {
                using T = std::remove_pointer_t<decltype(value)>;
                const auto* at = reinterpret_cast<const std::byte*>(value);
                // A value held elsewhere (behind a pointer, in a container) is at another place in every object.
                if (at < start || at + sizeof(T) > start + objectSize) m_usable = false;
                const Slot slot{at - base, field.value.index(), &ReadValue<T>, &WriteValue<T>,
                                std::is_same_v<T, CompoundValue>};
                m_slots.push_back(slot);
                // A compound value's kind is the member's, the same in every object of the class.
                if constexpr (std::is_same_v<T, CompoundValue>) {
                    if (value->CanHoldReferences()) m_referring.push_back(slot);
                } else if constexpr (std::is_same_v<T, ObjectReference>) {
                    m_referring.push_back(slot);
                }
            },
            field.value);
    });
}

bool FieldLayout::Fits(CGenericObject& object) const
{
    const std::byte* base = BaseOf(object);
    std::size_t index = 0;
    bool fits = true;
    object.ForEachField([&](const ObjectField& field) {
        std::visit(
            [&](auto* value) {
                fits = fits && index < m_slots.size() && m_slots[index].kind == field.value.index() &&
                       reinterpret_cast<const std::byte*>(value) - base == m_slots[index].offset;
            },
            field.value);
        ++index;
    });
    return fits && index == m_slots.size();
}

void FieldLayout::Transfer(CGenericObject& object, CVantelArchive& archive) const
{
    std::byte* base = BaseOf(object);
    if (archive.IsLoading())
        for (const Slot& slot : m_slots)
            slot.read(base + slot.offset, archive);
    else
        for (const Slot& slot : m_slots)
            slot.write(base + slot.offset, archive);
}
