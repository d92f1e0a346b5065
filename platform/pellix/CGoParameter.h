#pragma once
// A parameter of a generic object, as report lists show and edit it: a text, or a number bound to an int, float or
// double field of its owner with the range a value must lie in. The third integer and the two flags are kept as the
// callers give them; the report lists read only the number's range.

#include "platform/mfc/CString.h"

#include <cstdint>
#include <variant>

class CGenericObject;

class CGoParameter
{
public:
    using Value = std::variant<CString, std::int32_t, float, double>;

    // A text parameter.
    CGoParameter(const CString& name, const CString& value, bool firstFlag, bool secondFlag);
    // Number parameters over a field of the owner; the field must live as long as the parameter is used.
    CGoParameter(CGenericObject* owner, std::int32_t* field, const CString& name, double minimum, double maximum,
                 int third, bool firstFlag, bool secondFlag);
    CGoParameter(CGenericObject* owner, float* field, const CString& name, double minimum, double maximum, int third,
                 bool firstFlag, bool secondFlag);
    CGoParameter(CGenericObject* owner, double* field, const CString& name, double minimum, double maximum, int third,
                 bool firstFlag, bool secondFlag);

    const CString& GetName() const { return m_name; }
    bool IsNumber() const { return !std::holds_alternative<CString>(m_value); }
    // Whether the number is a whole number (an int field).
    bool IsInteger() const { return std::holds_alternative<std::int32_t*>(m_field); }
    CGenericObject* GetOwner() const { return m_owner; }
    double GetMinimum() const { return m_minimum; }
    double GetMaximum() const { return m_maximum; }
    int GetThirdValue() const { return m_third; }
    bool GetFirstFlag() const { return m_firstFlag; }
    bool GetSecondFlag() const { return m_secondFlag; }
    bool IsInRange(double value) const { return value >= m_minimum && value <= m_maximum; }

    // The text, or the field's value now, of the field's type.
    Value GetObjectValue() const;
    // Writes the text, or the field. A value of another type than the parameter's, and a number outside the range,
    // throw std::invalid_argument and change nothing.
    void SetObjectValue(const Value& value);

private:
    using Field = std::variant<std::monostate, std::int32_t*, float*, double*>;

    CGenericObject* m_owner = nullptr;
    Field m_field;
    CString m_name;
    // The text of a text parameter; for a number its type only.
    Value m_value;
    double m_minimum = 0;
    double m_maximum = 0;
    int m_third = 0;
    bool m_firstFlag;
    bool m_secondFlag;
};
