#pragma once
// Where each value that AddFields names sits inside the objects of one class, found once from the first object seen:
// an object is then read, written or searched for references by walking a flat table instead of naming its values one
// by one. A class has a usable layout only when its objects are exactly the C++ class its record was declared for and
// every value lies inside the object itself; for any other class the field list serves (Of answers null). Like every
// walk of the field list, it relies on AddFields naming the same values in the same order for each object of a class;
// builds with assertions check that for every object they use a layout on.

#include "platform/pellix/ObjectFieldList.h"

#include <cstddef>
#include <vector>

class CGenericObject;
class CVantelArchive;

class FieldLayout
{
public:
    FieldLayout(const FieldLayout&) = delete;
    FieldLayout& operator=(const FieldLayout&) = delete;

    // The layout of the object's class, found from this object the first time; null when the class has none.
    static const FieldLayout* Of(CGenericObject& object);

    // Every value written or read in order, whichever way the archive goes, as the field list's Transfer does.
    void Transfer(CGenericObject& object, CVantelArchive& archive) const;
    // Every reference among the values and the parts of compound values, as the field list's ForEachReference.
    template <class Visit> void ForEachReference(CGenericObject& object, Visit& visit) const
    {
        std::byte* base = BaseOf(object);
        for (const Slot& slot : m_referring) {
            void* value = base + slot.offset;
            if (slot.compound)
                ObjectFieldList::ForEachReferenceIn(ObjectField{nullptr, nullptr, static_cast<CompoundValue*>(value)},
                                                    visit);
            else
                visit(*static_cast<ObjectReference*>(value));
        }
    }

private:
    using Move = void (*)(void* value, CVantelArchive& archive);
    // The values a load takes straight from the archive's buffer, without a call each; the others, and these when
    // the buffer runs short, go through the slot's read.
    enum class Plain : unsigned char
    {
        None,
        Bool,
        Int8,
        Int16,
        Int32,
        UInt32,
        Float,
        Double,
        FixedPoint2,
        FixedPoint3,
        Text,
        Reference
    };
    struct Slot
    {
        // From the object's CGenericObject part.
        std::ptrdiff_t offset;
        std::size_t kind;
        Move read;
        Move write;
        bool compound;
        Plain plain;
    };

    FieldLayout(CGenericObject& object, std::size_t objectSize);
    static std::byte* BaseOf(CGenericObject& object) { return reinterpret_cast<std::byte*>(&object); }
    // The object's values are where the layout says, of the kinds it says.
    bool Fits(CGenericObject& object) const;
    void Read(std::byte* base, CVantelArchive& archive) const;
    template <class T> static constexpr Plain PlainOf();

    std::vector<Slot> m_slots;
    // The references and compound values among the slots.
    std::vector<Slot> m_referring;
    bool m_usable = true;
};
