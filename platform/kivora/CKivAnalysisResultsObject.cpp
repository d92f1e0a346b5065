/*
 * Adds the enabled flag to the stored values, after those of CDatabaseObject, so that derived
 * analyses inherit it by chaining AddFields.
 */
#include "platform/kivora/CKivAnalysisResultsObject.h"

IMPLEMENT_SMART_CLASS(CKivAnalysisResultsObject, CDatabaseObject, "Analysis Results Object", "Analysis Results Objects",
                      "KivAnalysisResultsObject")

void CKivAnalysisResultsObject::AddFields(ObjectFieldList& fields)
{
    CDatabaseObject::AddFields(fields);
    fields.Add(classCKivAnalysisResultsObject, {{"Enabled", &m_enabled}});
}
