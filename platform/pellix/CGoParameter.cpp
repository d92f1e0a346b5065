/*
 * Gives a text or a number field of an object one common Value to be read and written through. A
 * number parameter keeps the field's address in m_field and a mere zero of the same type in
 * m_value, so reads follow the field as it changes, and writes are checked for type and range
 * first.
 */
#include "platform/pellix/CGoParameter.h"

#include <stdexcept>
#include <string>
#include <type_traits>

// m_field stays at monostate, which marks a text; the range stays 0 to 0 and is not consulted for
// it.
CGoParameter::CGoParameter(const CString& name, const CString& value, bool firstFlag, bool secondFlag)
    : m_name(name), m_value(value), m_firstFlag(firstFlag), m_secondFlag(secondFlag)
{
}

CGoParameter::CGoParameter(CGenericObject* owner, std::int32_t* field, const CString& name, double minimum,
                           double maximum, int third, bool firstFlag, bool secondFlag)
    : m_owner(owner), m_field(field), m_name(name), m_value(std::int32_t{}), m_minimum(minimum), m_maximum(maximum),
      m_third(third), m_firstFlag(firstFlag), m_secondFlag(secondFlag)
{
}

CGoParameter::CGoParameter(CGenericObject* owner, float* field, const CString& name, double minimum, double maximum,
                           int third, bool firstFlag, bool secondFlag)
    : m_owner(owner), m_field(field), m_name(name), m_value(float{}), m_minimum(minimum), m_maximum(maximum),
      m_third(third), m_firstFlag(firstFlag), m_secondFlag(secondFlag)
{
}

CGoParameter::CGoParameter(CGenericObject* owner, double* field, const CString& name, double minimum, double maximum,
                           int third, bool firstFlag, bool secondFlag)
    : m_owner(owner), m_field(field), m_name(name), m_value(double{}), m_minimum(minimum), m_maximum(maximum),
      m_third(third), m_firstFlag(firstFlag), m_secondFlag(secondFlag)
{
}

CGoParameter::Value CGoParameter::GetObjectValue() const
{
    return std::visit(
        [&](auto field) -> Value {
            if constexpr (std::is_same_v<decltype(field), std::monostate>)
                return m_value;
            else
                return *field;
        },
        m_field);
}

void CGoParameter::SetObjectValue(const Value& value)
{
    // Types are compared, not converted: the integer 5 is refused for a double field. Since the
    // constructors give m_field and m_value matching types, std::get below cannot fail.
    if (value.index() != m_value.index())
        throw std::invalid_argument("CGoParameter::SetObjectValue: a value of another type for " +
                                    std::string(m_name.GetString()));
    if (!IsNumber()) {
        m_value = value;
        return;
    }
    std::visit(
        [&](auto field) {
            if constexpr (!std::is_same_v<decltype(field), std::monostate>) {
                const auto number = std::get<std::remove_pointer_t<decltype(field)>>(value);
                // Both ends belong to the range: with 1 to 10, 10 is written and 11 throws before
                // the field changes. A NaN fails both comparisons and is refused too.
                if (!IsInRange(static_cast<double>(number)))
                    throw std::invalid_argument("CGoParameter::SetObjectValue: " + std::to_string(number) +
                                                " lies outside the range of " + std::string(m_name.GetString()));
                *field = number;
            }
        },
        m_field);
}
