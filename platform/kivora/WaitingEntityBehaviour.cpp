/*
 * Registers the facing direction's three values and the behaviour options in the caller's field
 * list, each as a name with the member's address, so nothing is copied at this point.
 */
#include "platform/kivora/WaitingEntityBehaviour.h"

#include "platform/pellix/ObjectFieldList.h"

void WaitingEntityBehaviour::AddWaitingEntityFields(const CSmartTimeClass& owner, ObjectFieldList& fields)
{
    fields.Add(owner, {{"ApplyFacingDirection", &m_facingDirection.m_apply},
                       {"FacingAngle", &m_facingDirection.m_angle},
                       {"FacingTolerance", &m_facingDirection.m_tolerance},
                       {"SpecialBehaviourType", &m_specialBehaviourType},
                       {"VehicleDiffusing", &m_vehicleDiffusing},
                       {"VehicleWaiting", &m_vehicleWaiting}});
}
