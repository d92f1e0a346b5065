/*
 * Presents a stored metric through the entity-attribute interface, with a name, an attribute id
 * and no values to choose from.
 */
#include "platform/kivora/CKivTimeAnalysisMetricInfo.h"

CKivTimeAnalysisMetricInfo::CKivTimeAnalysisMetricInfo(const CString& name, std::uint32_t attributeId, bool enabled)
    : m_name(name), m_attributeId(attributeId), m_enabled(enabled)
{
}

const std::string& CKivTimeAnalysisMetricInfo::GetDisplayName() const
{
    // The text is rebuilt at each call, because the returned reference needs a std::string that
    // outlives the call.
    m_nameText.assign(m_name.GetString(), static_cast<std::size_t>(m_name.GetLength()));
    return m_nameText;
}

const std::vector<CKivTimeAnalysisMetricInfo::Value>& CKivTimeAnalysisMetricInfo::GetValueList() const
{
    // Static, so the reference stays valid after the return.
    static const std::vector<Value> none;
    return none;
}

void CKivTimeAnalysisMetricInfo::AddParts(ObjectFieldList& parts)
{
    parts.AddPart("Metric", &m_name);
    parts.AddPart("AttributeId", &m_attributeId);
    parts.AddPart("Enabled", &m_enabled);
}
