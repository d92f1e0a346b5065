#pragma once
// One series of a graph definition: the time analysis whose results it shows and the metric it shows of them.

#include "platform/kivora/CKivTimeAnalysis.h"
#include "platform/kivora/ModelReference.h"
#include "platform/pellix/ObjectFieldList.h"

class CGraphSeries
{
public:
    void AddParts(ObjectFieldList& parts)
    {
        parts.AddPart("Analysis", &m_analysis);
        parts.AddPart("Metric", &m_metric);
    }

    ModelReference<CKivTimeAnalysis> m_analysis;
    CString m_metric;
};
