#include "platform/kivora/CKivTimeAnalysis.h"

#include "platform/kivora/ObjectPicture.h"

IMPLEMENT_SMART_DYNCREATE(CKivTimeAnalysis, CKivAnalysisResultsObject, "Time Analysis", "Time Analyses",
                          "KivTimeAnalysis")

CKivTimeAnalysis::CKivTimeAnalysis() = default;

CKivTimeAnalysis::~CKivTimeAnalysis() = default;

int CKivTimeAnalysis::GetLogicalId() const
{
    return e_pictureTimeAnalysis;
}

void CKivTimeAnalysis::AddFields(ObjectFieldList& fields)
{
    CKivAnalysisResultsObject::AddFields(fields);
    fields.Add(classCKivTimeAnalysis,
               {{"StatisticFlags", &m_statisticFlags}, {"AccumulationInterval", &m_accumulationInterval}});
}
