#pragma once
// A graph definition of the project's analyses: its series, each showing a metric of a time analysis, and, for a
// graph an analysis generates itself (auto-generated), the analysis, metric and accumulation it was made for.

#include "platform/kivora/AccumulationType.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CGraphSeries.h"
#include "platform/kivora/CKivTimeAnalysis.h"
#include "platform/kivora/ModelRecordList.h"
#include "platform/kivora/ModelReference.h"
#include "platform/kivora/ObjectPicture.h"

#include <cstdint>
#include <string>

class CKivGraphFx : public CDatabaseObject
{
    DECLARE_SMART_DYNCREATE(CKivGraphFx)

public:
    int GetLogicalId() const override { return e_pictureGraph; }

    // All zero for a graph made for no analysis.
    const GUID& GetSystemAnalysisID() const { return m_systemAnalysis.GetIdentity(); }
    void SetSystemAnalysis(CKivTimeAnalysis* analysis) { m_systemAnalysis = analysis; }
    AccumulationType GetSystemAnalysisAccumulationMode() const;
    void SetSystemAnalysisAccumulationMode(AccumulationType mode) { m_accumulation = mode; }
    std::string GetSystemAnalysisGraphMetric() const { return m_systemAnalysisMetric.GetString(); }
    void SetSystemAnalysisGraphMetric(const std::string& metric) { m_systemAnalysisMetric = metric.c_str(); }
    // The graph shows results of the analysis: it was made for it or one of its series comes from it.
    bool IsSystemAnalysisDisplayed(const GUID& analysis) const;

    int GetNumberSeries() const { return static_cast<int>(m_series.GetRecords().size()); }
    // std::out_of_range for an index outside the series.
    const GUID& GetSeriesAnalysisID(int index) const;
    std::string GetSeriesMetric(int index) const;
    void AddSeries(CKivTimeAnalysis* analysis, const std::string& metric);

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    const CGraphSeries& SeriesAt(int index, const char* function) const;

    ModelReference<CKivTimeAnalysis> m_systemAnalysis;
    // An AccumulationType; kept as its number, as files hold it.
    std::int32_t m_accumulation = e_accumulationInstantaneous;
    CString m_systemAnalysisMetric;
    ModelRecordList<CGraphSeries> m_series;
};
