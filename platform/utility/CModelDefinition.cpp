/*
 * Keeps the parameters in a sorted vector and does every lookup by binary search. Reading,
 * overwriting, inserting and removing all depend on NameBefore giving the same order, so a change
 * to it must hold for all of them.
 */
#include "platform/utility/CModelDefinition.h"

#include "platform/utility/ModelParameterNotFoundException.h"

#include <algorithm>

namespace Vantel::Utility {

namespace {

// std::string compares byte by byte as unsigned chars, so a name sorts before every longer name it begins.
bool NameBefore(const CModelDefinition::Parameter& parameter, const std::string& name)
{
    // "gate" comes before "gate2", and "Z" before "a".
    return parameter.first < name;
}

} // namespace

CModelDefinition::CModelDefinition(std::string first, std::string second)
    : m_first(std::move(first)), m_second(std::move(second))
{
}

void CModelDefinition::SetTexts(std::string first, std::string second)
{
    m_first = std::move(first);
    m_second = std::move(second);
}

const CModelDefinition::Parameter* CModelDefinition::FindParameter(const std::string& name) const
{
    const auto found = std::lower_bound(m_parameters.begin(), m_parameters.end(), name, NameBefore);
    // The search stops at the first name not before the wanted one, which may be a different name:
    // looking for "b" among "a" and "c" lands on "c". Hence the test for equality.
    return found != m_parameters.end() && found->first == name ? &*found : nullptr;
}

double* CModelDefinition::FindValue(const std::string& name)
{
    const auto found = LowerBound(name);
    return found != m_parameters.end() && found->first == name ? &found->second : nullptr;
}

std::vector<CModelDefinition::Parameter>::iterator CModelDefinition::LowerBound(const std::string& name)
{
    return std::lower_bound(m_parameters.begin(), m_parameters.end(), name, NameBefore);
}

// Inserting at the place found keeps the order without sorting again, but moves later entries and
// may reallocate, which invalidates pointers from FindParameter and FindValue. Overwriting moves
// nothing.
void CModelDefinition::SetParameter(const std::string& name, double value)
{
    const auto place = LowerBound(name);
    if (place != m_parameters.end() && place->first == name)
        place->second = value;
    else
        m_parameters.insert(place, Parameter(name, value));
}

void CModelDefinition::RemoveParameter(const std::string& name)
{
    const auto place = LowerBound(name);
    if (place != m_parameters.end() && place->first == name) m_parameters.erase(place);
}

double CModelDefinition::GetParameterValue(const std::string& name) const
{
    const Parameter* parameter = FindParameter(name);
    if (parameter == nullptr) throw ModelParameterNotFoundException(name);
    return parameter->second;
}

} // namespace Vantel::Utility
