/*
 * Pairs a map's name with a flag and hands out both by address, so the parts write straight into
 * this object.
 */
#include "platform/kivora/CKivTimeAnalysisEnvironmentMapStatInfo.h"

CKivTimeAnalysisEnvironmentMapStatInfo::CKivTimeAnalysisEnvironmentMapStatInfo(const CString& mapName, bool enabled)
    : m_mapName(mapName), m_enabled(enabled)
{
}

void CKivTimeAnalysisEnvironmentMapStatInfo::AddParts(ObjectFieldList& parts)
{
    parts.AddPart("EnvironmentMap", &m_mapName);
    parts.AddPart("Enabled", &m_enabled);
}
