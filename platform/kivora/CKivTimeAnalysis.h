#pragma once
// A time analysis: which crowd statistics it collects over the model run (the fixed ones by bits, entity metrics and
// environment-map statistics by lists), and the interval its averaged graphs accumulate over.

#include "platform/kivora/CKivAnalysisResultsObject.h"
#include "platform/kivora/CKivTimeAnalysisEnvironmentMapStatInfo.h"
#include "platform/kivora/CKivTimeAnalysisMetricInfo.h"
#include "platform/kivora/ObjectPicture.h"
#include "platform/kivora/SharedEntryList.h"
#include "platform/simulator/CAnalysisEnvironmentZoneStatisticInfo.h"
#include "platform/simulator/IEntityAttribute.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <vector>

class CKivTimeAnalysis : public CKivAnalysisResultsObject
{
    DECLARE_SMART_DYNCREATE(CKivTimeAnalysis)

public:
    int GetLogicalId() const override { return e_pictureTimeAnalysis; }

    // Read and written directly by the time-analysis editor: one bit per crowd statistic.
    std::uint32_t m_statisticFlags = 0;
    // Seconds.
    double m_accumulationInterval = 60.0;
    // Collected only while its condition holds; the project may hide such analyses (CProjectDatabase).
    bool IsConditional() const { return m_conditional; }
    void SetConditional(bool conditional) { m_conditional = conditional; }

    using MetricList = std::vector<boost::shared_ptr<Vantel::Simulator::IEntityAttribute>>;
    using EnvironmentMapStats = std::vector<boost::shared_ptr<Vantel::Logic::CAnalysisEnvironmentZoneStatisticInfo>>;
    // The entity metrics it gathers, each a CKivTimeAnalysisMetricInfo; the analysis's editor changes it directly.
    MetricList& GetAnalysisMetricList() { return m_analysisMetrics.GetEntries(); }
    const MetricList& GetAnalysisMetricList() const { return m_analysisMetrics.GetEntries(); }
    // The environment maps whose zones it measures, each a CKivTimeAnalysisEnvironmentMapStatInfo.
    const EnvironmentMapStats& GetSelectedEnvironmentMapStats() const { return m_environmentMapStats.GetEntries(); }
    void SetSelectedEnvironmentMapStats(const EnvironmentMapStats& stats)
    {
        m_environmentMapStats.GetEntries() = stats;
    }

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    bool m_conditional = false;
    SharedEntryList<Vantel::Simulator::IEntityAttribute, CKivTimeAnalysisMetricInfo> m_analysisMetrics;
    SharedEntryList<Vantel::Logic::CAnalysisEnvironmentZoneStatisticInfo, CKivTimeAnalysisEnvironmentMapStatInfo>
        m_environmentMapStats;
};
