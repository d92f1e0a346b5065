#pragma once
// A set of named navigation-model parameters: two texts the owner gives meaning to, and (name, value) pairs kept in
// byte-wise order of name with each name once, so a lookup bisects.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Vantel::Utility {

class CModelDefinition
{
public:
    using Parameter = std::pair<std::string, double>;

    CModelDefinition() = default;
    CModelDefinition(std::string first, std::string second);

    const std::string& GetFirstText() const { return m_first; }
    const std::string& GetSecondText() const { return m_second; }
    void SetTexts(std::string first, std::string second);

    // In name order.
    const std::vector<Parameter>& GetParameters() const { return m_parameters; }
    std::size_t GetParameterCount() const { return m_parameters.size(); }
    // The parameter with exactly that name, or null; valid until the set changes.
    const Parameter* FindParameter(const std::string& name) const;
    // The value of the name to change in place, or null; valid until the set changes.
    double* FindValue(const std::string& name);
    // Overwrites the value of the name, or adds the name at its place in the order.
    void SetParameter(const std::string& name, double value);
    // Nothing happens for a name the set does not hold.
    void RemoveParameter(const std::string& name);
    // The value of the name; ModelParameterNotFoundException when the set does not hold it.
    double GetParameterValue(const std::string& name) const;

    bool operator==(const CModelDefinition&) const = default;

private:
    std::vector<Parameter>::iterator LowerBound(const std::string& name);

    std::string m_first;
    std::string m_second;
    std::vector<Parameter> m_parameters;
};

} // namespace Vantel::Utility
