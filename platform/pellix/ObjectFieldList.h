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
class ObjectReference;

namespace Vantel::Math {
template <typename T> class Histogram1D;
} // namespace Vantel::Math

// A pointer to one value inside a live object: a number or text, a decimal fixed-point number, a histogram of
// profile percentages or size bins, or a reference to another object.
using ObjectValue =
    std::variant<bool*, std::int32_t*, std::uint32_t*, float*, double*, CString*, Vantel::Utility::FixedPoint2*,
                 Vantel::Utility::FixedPoint3*, Vantel::Math::Histogram1D<Vantel::Utility::FixedPoint2>*,
                 Vantel::Math::Histogram1D<Vantel::Utility::FixedPoint3>*, ObjectReference*>;

struct ObjectField
{
    // The class that declares the value; fields of the classes two objects share come first, in the same order.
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

    void Add(const CSmartTimeClass& owner, std::initializer_list<Entry> entries)
    {
        for (const Entry& entry : entries)
            m_fields.push_back({&owner, entry.name, entry.value});
    }

    std::size_t GetSize() const { return m_fields.size(); }
    const ObjectField& operator[](std::size_t index) const { return m_fields.at(index); }
    std::vector<ObjectField>::const_iterator begin() const { return m_fields.begin(); }
    std::vector<ObjectField>::const_iterator end() const { return m_fields.end(); }

private:
    std::vector<ObjectField> m_fields;
};
