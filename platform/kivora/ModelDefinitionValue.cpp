/*
 * Moves a parameter set to and from an archive and lists, copies, compares and extends it. Storing
 * writes two texts, a count and then pairs of name and value; loading reads them in that order and
 * rebuilds the set through SetParameter.
 */
#include "platform/kivora/ModelDefinitionValue.h"

#include "platform/mfc/CString.h"
#include "platform/pellix/CVantelArchive.h"
#include "platform/pellix/ObjectFieldList.h"

#include <algorithm>
#include <cmath>
#include <string>

using Vantel::Utility::CModelDefinition;

void ModelDefinitionValue::AddParts(ObjectFieldList& parts)
{
    for (const CModelDefinition::Parameter& parameter : m_definition.GetParameters())
        parts.AddPart(parameter.first.c_str(), m_definition.FindValue(parameter.first));
}

void ModelDefinitionValue::Transfer(CVantelArchive& archive)
{
    if (archive.IsStoring()) {
        archive << CString(m_definition.GetFirstText().c_str()) << CString(m_definition.GetSecondText().c_str());
        archive.WriteCount(m_definition.GetParameterCount());
        for (const CModelDefinition::Parameter& parameter : m_definition.GetParameters())
            archive << CString(parameter.first.c_str()) << parameter.second;
        return;
    }
    CString first;
    CString second;
    archive >> first >> second;
    // The texts precede the parameters in the file, so the set can be constructed from them before
    // the first parameter is added.
    CModelDefinition read{std::string(first), std::string(second)};
    // A name read twice keeps its last value: the set stays ordered and unique whatever the file holds.
    for (std::size_t count = archive.ReadCount(); count > 0; --count) {
        CString name;
        double value = 0.0;
        archive >> name >> value;
        read.SetParameter(std::string(name), value);
    }
    // The held set is replaced after everything has been read; an exception before this line
    // leaves it unchanged.
    m_definition = std::move(read);
}

void ModelDefinitionValue::Assign(const CompoundValue& source)
{
    m_definition = static_cast<const ModelDefinitionValue&>(source).m_definition;
}

bool ModelDefinitionValue::IsEqualTo(const CompoundValue& other) const
{
    const CModelDefinition& theirs = static_cast<const ModelDefinitionValue&>(other).m_definition;
    // NaN equals NaN, as for every other value, so an unchanged copy compares equal.
    const auto sameParameter = [](const CModelDefinition::Parameter& a, const CModelDefinition::Parameter& b) {
        return a.first == b.first && (a.second == b.second || (std::isnan(a.second) && std::isnan(b.second)));
    };
    // Given both ends of both ranges, std::equal compares the lengths too: {a=1} and {a=1, b=2}
    // differ, whichever side is longer.
    return m_definition.GetFirstText() == theirs.GetFirstText() &&
           m_definition.GetSecondText() == theirs.GetSecondText() &&
           std::equal(m_definition.GetParameters().begin(), m_definition.GetParameters().end(),
                      theirs.GetParameters().begin(), theirs.GetParameters().end(), sameParameter);
}

void ModelDefinitionValue::AppendElement()
{
    std::string name = "parameter";
    // Setting a name already held would replace its value, so plus signs are added until the name
    // is free: with "parameter" and "parameter+" present, the new one is "parameter++".
    while (m_definition.FindParameter(name) != nullptr)
        name += '+';
    m_definition.SetParameter(name, 0.0);
}
