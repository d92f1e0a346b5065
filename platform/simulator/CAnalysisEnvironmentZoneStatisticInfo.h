#pragma once
// One statistic that a time analysis gathers over the zones of an environment map. Analyses hold them through this
// interface; the object database's own kind says which map it is and whether it is collected.

namespace Vantel::Logic {

class CAnalysisEnvironmentZoneStatisticInfo
{
public:
    virtual ~CAnalysisEnvironmentZoneStatisticInfo() = default;

protected:
    CAnalysisEnvironmentZoneStatisticInfo() = default;
    CAnalysisEnvironmentZoneStatisticInfo(const CAnalysisEnvironmentZoneStatisticInfo&) = default;
    CAnalysisEnvironmentZoneStatisticInfo& operator=(const CAnalysisEnvironmentZoneStatisticInfo&) = default;
};

} // namespace Vantel::Logic
