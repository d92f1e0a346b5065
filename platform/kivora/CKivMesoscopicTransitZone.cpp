/*
 * Declares the zone's stored values and guards the reading of its geometry type. The number is
 * kept as it was read and checked only in GetGeometryType: 3 comes back as e_geometryParallel,
 * while -1 or 6 comes back as e_geometryNotSet.
 */
#include "platform/kivora/CKivMesoscopicTransitZone.h"

IMPLEMENT_SMART_DYNCREATE(CKivMesoscopicTransitZone, CDestinationNode, "Mesoscopic Transit Zone",
                          "Mesoscopic Transit Zones", "MesoscopicTransitZone")

CKivMesoscopicTransitZone::GeometryType CKivMesoscopicTransitZone::GetGeometryType() const
{
    // A file may hold any number; one the editors do not know counts as not set.
    return m_geometryType >= e_geometryNotSet && m_geometryType <= e_geometryCircular
               ? static_cast<GeometryType>(m_geometryType)
               : e_geometryNotSet;
}

void CKivMesoscopicTransitZone::AddFields(ObjectFieldList& fields)
{
    CDestinationNode::AddFields(fields);
    // The geometry type is declared by its raw member, not by the getter's result, so an unknown
    // number is not replaced by 0 here.
    fields.Add(classCKivMesoscopicTransitZone, {{"Capacity", &m_capacity},
                                                {"EntityActivity", &m_entityActivity},
                                                {"MakeExitConsistent", &m_makeExitConsistent},
                                                {"UseTranslation", &m_useTranslation},
                                                {"GeometryType", &m_geometryType},
                                                {"EntityDelays", &m_entityDelays}});
}
