/*
 * Lists the navigation switch, its companion flag and the entity filter after the model object's
 * fields, the filter going in as one value.
 */
#include "platform/kivora/FocalDriftZone.h"

IMPLEMENT_SMART_DYNCREATE(FocalDriftZone, CModelObject, "Focal Drift Zone", "Focal Drift Zones", "FocalDriftZone")

void FocalDriftZone::AddFields(ObjectFieldList& fields)
{
    CModelObject::AddFields(fields);
    fields.Add(classFocalDriftZone, {{"UseNavigationFilter", &m_useNavigationFilter},
                                     {"NavigationFlag", &m_navigationFlag},
                                     {"Filter", &m_filter}});
}
