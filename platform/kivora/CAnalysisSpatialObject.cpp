/*
 * Stores the reference number as the "Reference" field, which the target, origin and final
 * destination kinds inherit.
 */
#include "platform/kivora/CAnalysisSpatialObject.h"

IMPLEMENT_SMART_CLASS(CAnalysisSpatialObject, CDatabaseObject, "Analysis Object", "Analysis Objects", "AnalysisObject")

void CAnalysisSpatialObject::AddFields(ObjectFieldList& fields)
{
    CDatabaseObject::AddFields(fields);
    fields.Add(classCAnalysisSpatialObject, {{"Reference", &m_reference}});
}
