/*
 * Lists the evacuation zone's values for generic code and guards which objects may serve as its
 * evacuating type. The facing direction and the pre-movement time are plain groups of members, so
 * their members are listed one by one as fields of the zone, while the activation condition adds
 * its own.
 */
#include "platform/kivora/CEvacuationObject.h"

#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Entity_Type.h"

#include <stdexcept>

IMPLEMENT_SMART_DYNCREATE(CEvacuationObject, CSourceNode, "Evacuation Zone", "Evacuation Zones", "EvacuationZone")

bool CEvacuationObject::ProvidesEntityType(const Entity_Type* entityType) const
{
    // The answer comes from the source node's own test; the evacuating entity type is not
    // consulted here.
    return ReleasesEntityType(entityType);
}

void CEvacuationObject::SetEvacuatingEntityType(CDatabaseObject* type)
{
    // The reference is typed only as CDatabaseObject, so this check is what limits it to the two
    // classes. Null skips the check and clears the type, and a refused object leaves the previous
    // one in place.
    if (type != nullptr && !type->IsSmartKindOf(&Entity_Type::classEntity_Type) &&
        !type->IsSmartKindOf(&CSupplyType::classCSupplyType))
        throw std::invalid_argument("CEvacuationObject::SetEvacuatingEntityType: not an entity type or supply type");
    m_evacuatingEntityType = type;
}

void CEvacuationObject::AddFields(ObjectFieldList& fields)
{
    // The base class adds its fields first, then the zone's follow under its own class.
    CSourceNode::AddFields(fields);
    fields.Add(classCEvacuationObject, {{"DemandLines", &m_demandLines},
                                        {"ActivationMode", &m_activationMode},
                                        {"AlarmTime", &m_alarmTime},
                                        {"UseEvacuatingEntityType", &m_useEvacuatingEntityType},
                                        {"EvacuatingEntityType", &m_evacuatingEntityType},
                                        {"ApplyFacingDirection", &m_facingDirection.m_apply},
                                        {"FacingAngle", &m_facingDirection.m_angle},
                                        {"FacingTolerance", &m_facingDirection.m_tolerance},
                                        {"PremovementType", &m_premovementTime.m_type},
                                        {"PremovementScenario", &m_premovementTime.m_scenario},
                                        {"PremovementAlertness", &m_premovementTime.m_alertness},
                                        {"PremovementFamiliarity", &m_premovementTime.m_familiarity},
                                        {"PremovementBuildingType", &m_premovementTime.m_buildingType},
                                        {"PremovementStaffTraining", &m_premovementTime.m_staffTraining},
                                        {"PremovementAlarmType", &m_premovementTime.m_alarmType},
                                        {"PremovementMinimum", &m_premovementTime.m_minimum},
                                        {"PremovementMean", &m_premovementTime.m_mean},
                                        {"PremovementMaximum", &m_premovementTime.m_maximum},
                                        {"Filter", &m_filter}});
    // The condition is handed the zone's class as owner, so its fields are listed under
    // CEvacuationObject along with the others.
    m_activationCondition.AddFields(classCEvacuationObject, fields);
}
