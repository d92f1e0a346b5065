#pragma once
// What delay points and waiting zones share about the entities waiting there: the facing direction and the special
// behaviour modification (none, vehicle or platform, with the two vehicle options). Each class lists these values
// among its own with AddWaitingEntityFields.

#include "platform/kivora/CEntityFacingDirection.h"

#include <cstdint>

class CSmartTimeClass;
class ObjectFieldList;

class WaitingEntityBehaviour
{
public:
    // The indexes of the editors' radio group.
    enum SpecialBehaviour : std::uint32_t
    {
        e_behaviourNone = 0,
        e_behaviourVehicle = 1,
        e_behaviourPlatform = 2,
    };

    CEntityFacingDirection& GetFacingDirection() { return m_facingDirection; }
    const CEntityFacingDirection& GetFacingDirection() const { return m_facingDirection; }
    std::uint32_t GetSpecialBehaviourType() const { return m_specialBehaviourType; }
    void SetSpecialBehaviourType(std::uint32_t type) { m_specialBehaviourType = type; }
    bool IsSpecialBehaviourVehicleDiffusing() const { return m_vehicleDiffusing; }
    void SetSpecialBehaviourVehicleDiffusing(bool diffusing) { m_vehicleDiffusing = diffusing; }
    bool IsSpecialBehaviourVehicleWaiting() const { return m_vehicleWaiting; }
    void SetSpecialBehaviourVehicleWaiting(bool waiting) { m_vehicleWaiting = waiting; }

protected:
    WaitingEntityBehaviour() = default;
    ~WaitingEntityBehaviour() = default;
    void AddWaitingEntityFields(const CSmartTimeClass& owner, ObjectFieldList& fields);

private:
    CEntityFacingDirection m_facingDirection;
    std::uint32_t m_specialBehaviourType = e_behaviourNone;
    bool m_vehicleDiffusing = false;
    bool m_vehicleWaiting = false;
};
