#pragma once
// A named input of a compiled condition, bound to the storage its value is read from while the model runs. The data
// identifier tells an evaluator what kind of input the name stands for.

#include <string>

namespace Vantel::Utility::Logic {

// The data identifier of a model statistic: a double that the running model updates under the parameter's name.
constexpr int ModelStatisticDataId = 0x600000;

template <typename T> class CLogicParameter
{
public:
    // The parameter reads value, which must outlive it.
    CLogicParameter(const std::string& name, T& value, int dataId) : m_name(name), m_value(value), m_dataId(dataId) {}

    const std::string& GetName() const { return m_name; }
    int GetDataId() const { return m_dataId; }
    T GetValue() const { return m_value; }

private:
    std::string m_name;
    T& m_value;
    int m_dataId;
};

} // namespace Vantel::Utility::Logic
