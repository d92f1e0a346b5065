#pragma once
// The statistic a time analysis gathers over the zones of one environment map, named by the map, and whether it is
// collected.

#include "platform/mfc/CString.h"
#include "platform/pellix/ObjectFieldList.h"
#include "platform/simulator/CAnalysisEnvironmentZoneStatisticInfo.h"

class CKivTimeAnalysisEnvironmentMapStatInfo : public Vantel::Logic::CAnalysisEnvironmentZoneStatisticInfo
{
public:
    CKivTimeAnalysisEnvironmentMapStatInfo() = default;
    CKivTimeAnalysisEnvironmentMapStatInfo(const CString& mapName, bool enabled);

    bool IsEnabled() const { return m_enabled; }
    const CString& GetEnvironmentMapName() const { return m_mapName; }

    // Its values as parts of the analysis's list.
    void AddParts(ObjectFieldList& parts);

private:
    CString m_mapName;
    bool m_enabled = false;
};
