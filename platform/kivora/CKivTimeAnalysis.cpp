/*
 * Declares the statistic bits, the interval and both lists after the inherited enabled flag. The
 * lists hold shared pointers, so a list that is set or copied out shares its entries with the
 * analysis.
 */
#include "platform/kivora/CKivTimeAnalysis.h"

IMPLEMENT_SMART_DYNCREATE(CKivTimeAnalysis, CKivAnalysisResultsObject, "Time Analysis", "Time Analyses",
                          "KivTimeAnalysis")

void CKivTimeAnalysis::AddFields(ObjectFieldList& fields)
{
    CKivAnalysisResultsObject::AddFields(fields);
    fields.Add(classCKivTimeAnalysis, {{"StatisticFlags", &m_statisticFlags},
                                       {"AccumulationInterval", &m_accumulationInterval},
                                       {"AnalysisMetrics", &m_analysisMetrics},
                                       {"EnvironmentMapStats", &m_environmentMapStats}});
}
