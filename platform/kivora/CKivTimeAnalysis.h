#pragma once
// A time analysis: which crowd statistics it collects over the model run, and the interval its averaged graphs
// accumulate over.

#include "platform/kivora/CKivAnalysisResultsObject.h"
#include "platform/kivora/ObjectPicture.h"

#include <cstdint>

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

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    bool m_conditional = false;
};
