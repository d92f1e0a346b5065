/*
 * Declares the embedded filter's values under this class, after the base class's own.
 */
#include "platform/kivora/CKivNamedFilter.h"

IMPLEMENT_SMART_DYNCREATE(CKivNamedFilter, CDatabaseObject, "Named Filter", "Named Filters", "KivNamedFilter")

void CKivNamedFilter::AddFields(ObjectFieldList& fields)
{
    CDatabaseObject::AddFields(fields);
    m_filter.AddFields(classCKivNamedFilter, fields);
}
