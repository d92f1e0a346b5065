#pragma once
// The storage behind a condition's parameter: it owns the double that the parameter made on it reads, so the two
// live and die together inside one term.

#include <memory>

namespace Vantel::Utility::Logic {

class CVornLogicValue
{
public:
    // Takes ownership of value (a null pointer leaves no storage); storage held before is freed.
    void SetValue(double* value) { m_value.reset(value); }
    // The stored number, 0 without storage.
    double GetValue() const { return m_value ? *m_value : 0.0; }

private:
    std::unique_ptr<double> m_value;
};

} // namespace Vantel::Utility::Logic
