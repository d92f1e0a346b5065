#include "platform/kivora/CAnalysisActivity.h"

IMPLEMENT_SMART_DYNCREATE(CAnalysisActivity, CDatabaseObject, "Activity", "Activities", "AnalysisActivity")

void CAnalysisActivity::AddFields(ObjectFieldList& fields)
{
    CDatabaseObject::AddFields(fields);
    fields.Add(classCAnalysisActivity, {{"ActivityCode", &m_code}});
}
