/*
 * Lists the zone's fields in three steps: the model object's, the parameter set's under this
 * class, then the filter and its flag.
 */
#include "platform/kivora/CMultipathZone.h"

#include "platform/pellix/ObjectFieldList.h"

IMPLEMENT_SMART_DYNCREATE(CMultipathZone, CModelObject, "Multipath Zone", "Multipath Zones", "MultipathZone")

void CMultipathZone::AddFields(ObjectFieldList& fields)
{
    CModelObject::AddFields(fields);
    m_parameters.AddFields(classCMultipathZone, fields);
    fields.Add(classCMultipathZone, {{"HasFilter", &m_hasFilter}, {"Filter", &m_filter}});
}
