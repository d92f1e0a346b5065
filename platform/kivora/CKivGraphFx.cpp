/*
 * Holds what a graph shows: the analysis it was made for, with metric and accumulation, and a list
 * of series that each name an analysis and a metric. Both series getters go through SeriesAt,
 * which checks the index.
 */
#include "platform/kivora/CKivGraphFx.h"

#include <stdexcept>

IMPLEMENT_SMART_DYNCREATE(CKivGraphFx, CDatabaseObject, "Graph", "Graphs", "KivGraphFx")

AccumulationType CKivGraphFx::GetSystemAnalysisAccumulationMode() const
{
    // A file may hold any number; what is not a known mode reads as instantaneous, as the data sources read it.
    switch (m_accumulation) {
    case e_accumulationCumulative:
        return e_accumulationCumulative;
    case e_accumulationAveraged:
        return e_accumulationAveraged;
    default:
        return e_accumulationInstantaneous;
    }
}

bool CKivGraphFx::IsSystemAnalysisDisplayed(const GUID& analysis) const
{
    // A graph made for no analysis has an all-zero identity, so without this test an empty id
    // would count as displayed on it.
    if (analysis == GUID{}) return false;
    if (GetSystemAnalysisID() == analysis) return true;
    for (const CGraphSeries& series : m_series.GetRecords())
        if (series.m_analysis.GetIdentity() == analysis) return true;
    return false;
}

const GUID& CKivGraphFx::GetSeriesAnalysisID(int index) const
{
    return SeriesAt(index, "CKivGraphFx::GetSeriesAnalysisID").m_analysis.GetIdentity();
}

std::string CKivGraphFx::GetSeriesMetric(int index) const
{
    return SeriesAt(index, "CKivGraphFx::GetSeriesMetric").m_metric.GetString();
}

void CKivGraphFx::AddSeries(CKivTimeAnalysis* analysis, const std::string& metric)
{
    // The record is appended first and filled in place; the reference holds only until the list
    // next grows.
    CGraphSeries& series = m_series.GetRecords().emplace_back();
    series.m_analysis = analysis;
    series.m_metric = metric.c_str();
}

const CGraphSeries& CKivGraphFx::SeriesAt(int index, const char* function) const
{
    // The test for negatives comes before the cast, which would turn -1 into a huge index. With 3
    // series the valid indexes are 0 to 2; asking GetSeriesMetric for 3 throws
    // "CKivGraphFx::GetSeriesMetric: no series 3 of 3".
    if (index < 0 || index >= GetNumberSeries())
        throw std::out_of_range(std::string(function) + ": no series " + std::to_string(index) + " of " +
                                std::to_string(GetNumberSeries()));
    return m_series.GetRecords()[static_cast<std::size_t>(index)];
}

void CKivGraphFx::AddFields(ObjectFieldList& fields)
{
    CDatabaseObject::AddFields(fields);
    fields.Add(classCKivGraphFx, {{"SystemAnalysis", &m_systemAnalysis},
                                  {"Accumulation", &m_accumulation},
                                  {"SystemAnalysisMetric", &m_systemAnalysisMetric},
                                  {"Series", &m_series}});
}
