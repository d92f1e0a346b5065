/*
 * Turns one walk over an object's named values into a table of offsets and typed read and write
 * functions, kept in the class record and reused for later objects. Of hands out that table, or
 * null when it cannot serve the object's class. Transfer then follows the table: storing calls
 * each slot's write, while loading goes through Read, which decodes simple values directly from
 * the archive's buffer and falls back to the slot's read function. The slot order is the file
 * order, so both directions depend on AddFields keeping its order.
 */
#include "platform/pellix/FieldLayout.h"

#include "platform/pellix/CGenericObject.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "platform/pellix/CVantelArchive.h"
#include "platform/pellix/CompoundValue.h"
#include "platform/pellix/ObjectReference.h"
#include "platform/utility/Histogram1D.h"
#include "platform/utility/fixed_point.h"

#include <atomic>
#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace {

// The pointer arrives untyped from a slot, so T must be the exact type the field list gave for it.
// A compound value has no stream operator here and goes through Transfer, which picks the
// direction from the archive; that is why its branch is the same in WriteValue.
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

// Each result must agree with the case in Read that casts the slot's pointer, since nothing else
// ties the two together. Histograms and compound values fall to None and are loaded by their own
// read.
template <class T> constexpr FieldLayout::Plain FieldLayout::PlainOf()
{
    // The file is little-endian: on any other machine every value goes through its read.
    if constexpr (std::endian::native != std::endian::little)
        return Plain::None;
    else if constexpr (std::is_same_v<T, bool>)
        return Plain::Bool;
    else if constexpr (std::is_same_v<T, std::int8_t>)
        return Plain::Int8;
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return Plain::Int16;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return Plain::Int32;
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return Plain::UInt32;
    else if constexpr (std::is_same_v<T, float>)
        return Plain::Float;
    else if constexpr (std::is_same_v<T, double>)
        return Plain::Double;
    else if constexpr (std::is_same_v<T, Vantel::Utility::FixedPoint2>)
        return Plain::FixedPoint2;
    else if constexpr (std::is_same_v<T, Vantel::Utility::FixedPoint3>)
        return Plain::FixedPoint3;
    else if constexpr (std::is_same_v<T, CString>)
        return Plain::Text;
    else if constexpr (std::is_same_v<T, ObjectReference>)
        return Plain::Reference;
    else
        return Plain::None;
}

const FieldLayout* FieldLayout::Of(CGenericObject& object)
{
    // The object's own class record is asked, so a pointer to a base class still yields the layout
    // of the actual class.
    const CSmartTimeClass& record = *object.GetSmartTimeClass();
    // An object of a C++ class without a record of its own has another size and other offsets than the record says.
    if (record.GetObjectType() == nullptr || typeid(object) != *record.GetObjectType()) return nullptr;
    std::atomic<const FieldLayout*>& cache = record.GetFieldLayoutCache();
    // Acquire pairs with the release in the exchange below, so a thread that sees the pointer also
    // sees the filled slots.
    const FieldLayout* layout = cache.load(std::memory_order_acquire);
    // A successful exchange passes ownership to the cache. A failed one puts the other thread's
    // layout into the local pointer, and this thread's copy is deleted at the end of the block.
    if (layout == nullptr) {
        std::unique_ptr<const FieldLayout> made(new FieldLayout(object, record.GetObjectSize()));
        // Another thread may have stored its own meanwhile; both describe the same class.
        if (cache.compare_exchange_strong(layout, made.get(), std::memory_order_acq_rel)) layout = made.release();
    }
    // An unusable layout stays cached too, so the class is not measured again for each object and
    // its callers keep getting null.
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
    // Casting to void gives the start of the whole object, which the bounds check needs. Offsets
    // count from the CGenericObject part instead, because that is what later calls have at hand;
    // the two can differ under multiple inheritance, so an offset may be negative.
    const auto* start = static_cast<const std::byte*>(dynamic_cast<const void*>(&object));
    const std::byte* base = BaseOf(object);
    object.ForEachField([&](const ObjectField& field) {
        std::visit(
            [&](auto* value) {
                using T = std::remove_pointer_t<decltype(value)>;
                const auto* at = reinterpret_cast<const std::byte*>(value);
                // A value held elsewhere (behind a pointer, in a container) is at another place in every object.
                if (at < start || at + sizeof(T) > start + objectSize) m_usable = false;
                // The slot is recorded even when the value lies outside the object; m_usable then
                // keeps Of from handing the table out. For an object of 96 bytes, a double at byte
                // 88 ends exactly at 96 and passes, while one at byte 92 does not.
                const Slot slot{
                    at - base,   field.value.index(), &ReadValue<T>, &WriteValue<T>, std::is_same_v<T, CompoundValue>,
                    PlainOf<T>()};
                m_slots.push_back(slot);
                // A compound value's kind is the member's, the same in every object of the class.
                if constexpr (std::is_same_v<T, CompoundValue>) {
                    // Asked once, on the first object, and the answer then holds for the whole
                    // class; a member answering false is left out of every later search for
                    // references.
                    if (value->CanHoldReferences()) m_referring.push_back(slot);
                } else if constexpr (std::is_same_v<T, ObjectReference>) {
                    m_referring.push_back(slot);
                }
            },
            field.value);
    });
}

// The size test comes before the slot is indexed, so surplus fields make the result false rather
// than reading past the table. Too few are caught at the end: four matching fields against five
// slots leave index at 4.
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

// The object must be of the class this layout was made from; the offsets are applied unchecked.
void FieldLayout::Transfer(CGenericObject& object, CVantelArchive& archive) const
{
    std::byte* base = BaseOf(object);
    if (archive.IsLoading()) {
        Read(base, archive);
        return;
    }
    for (const Slot& slot : m_slots)
        slot.write(base + slot.offset, archive);
}

namespace {

// The number in the next bytes of [at, end), when they hold it.
template <class T> bool Take(const BYTE*& at, const BYTE* end, T& value)
{
    // On a shortage nothing moves, so the caller can still hand the whole value to the slot's
    // read. The copy goes through memcpy because the buffer position need not be aligned for T.
    if (static_cast<std::size_t>(end - at) < sizeof(T)) return false;
    std::memcpy(&value, at, sizeof(T));
    at += sizeof(T);
    return true;
}

// Reads the raw count of units at the width of the number's format type and leaves the target
// untouched when the bytes run short.
template <class Number> bool TakeFixedPoint(const BYTE*& at, const BYTE* end, void* value)
{
    typename Number::format_type raw{};
    if (!Take(at, end, raw)) return false;
    *static_cast<Number*>(value) = Number::from_raw(raw);
    return true;
}

} // namespace

// Bytes from start to at are decoded but not yet reported to the archive. With 10 bytes buffered
// and an Int32 followed by a Double, the first takes 4; the 6 left are too few, so 4 are marked as
// read and the slot's read fetches the double from the right place.
void FieldLayout::Read(std::byte* base, CVantelArchive& archive) const
{
    // The buffered bytes are walked here and given back to the archive before any other read, which may refill it.
    CArchive& buffered = archive.GetArchive();
    const BYTE* start = buffered.BufferedData();
    const BYTE* at = start;
    const BYTE* end = start + buffered.BufferedSize();
    for (const Slot& slot : m_slots) {
        void* value = base + slot.offset;
        bool taken = false;
        switch (slot.plain) {
        case Plain::None:
            break;
        case Plain::Bool:
            // Any nonzero byte becomes true; copying the byte straight into a bool could leave it
            // with an invalid representation.
            if (at < end) {
                *static_cast<bool*>(value) = *at++ != 0;
                taken = true;
            }
            break;
        case Plain::Int8:
            taken = Take(at, end, *static_cast<std::int8_t*>(value));
            break;
        case Plain::Int16:
            taken = Take(at, end, *static_cast<std::int16_t*>(value));
            break;
        case Plain::Int32:
            taken = Take(at, end, *static_cast<std::int32_t*>(value));
            break;
        case Plain::UInt32:
            taken = Take(at, end, *static_cast<std::uint32_t*>(value));
            break;
        case Plain::Float:
            taken = Take(at, end, *static_cast<float*>(value));
            break;
        case Plain::Double:
            taken = Take(at, end, *static_cast<double*>(value));
            break;
        case Plain::FixedPoint2:
            taken = TakeFixedPoint<Vantel::Utility::FixedPoint2>(at, end, value);
            break;
        case Plain::FixedPoint3:
            taken = TakeFixedPoint<Vantel::Utility::FixedPoint3>(at, end, value);
            break;
        case Plain::Text:
            // A length of zero means the text could not be taken here, and the slot's read handles
            // it.
            if (const std::size_t length =
                    CArchive::TakeShortText(at, static_cast<std::size_t>(end - at), *static_cast<CString*>(value))) {
                at += length;
                taken = true;
            }
            break;
        case Plain::Reference:
            if (static_cast<std::size_t>(end - at) >= sizeof(GUID)) {
                GUID identity;
                CVantelArchive::GuidFrom(at, identity);
                // Only the identity is stored; finding the target object is left for later.
                static_cast<ObjectReference*>(value)->SetPending(identity);
                at += sizeof(GUID);
                taken = true;
            }
            break;
        }
        if (taken) continue;
        buffered.MarkRead(static_cast<std::size_t>(at - start));
        slot.read(value, archive);
        // The read may have refilled or moved the buffer, so all three pointers are fetched anew.
        start = at = buffered.BufferedData();
        end = start + buffered.BufferedSize();
    }
    // Reports the bytes taken since the last fallback; without this the next reader would decode
    // them again.
    buffered.MarkRead(static_cast<std::size_t>(at - start));
}
