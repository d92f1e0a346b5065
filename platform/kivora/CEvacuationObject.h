#pragma once
// An origin whose entities start to leave when the evacuation is activated, at an alarm time or when a condition
// becomes true, each after its pre-movement time; optionally all of one evacuating entity type (or supply type).

#include "platform/kivora/CConditionStruct.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CEntityFacingDirection.h"
#include "platform/kivora/CEvacuationPremovementTime.h"
#include "platform/kivora/CModelTargetsValue.h"
#include "platform/kivora/CSourceNode.h"
#include "platform/kivora/CSourceNodeOrigin.h"
#include "platform/kivora/ModelReference.h"
#include "platform/kivora/ObjectPicture.h"

#include <cstdint>

class CEvacuationObject : public CSourceNode, public CSourceNodeOrigin
{
    DECLARE_SMART_DYNCREATE(CEvacuationObject)

public:
    enum ActivationMode : std::int32_t
    {
        e_activateAtAlarmTime = 0,
        e_activateOnCondition = 1,
    };

    int GetLogicalId() const override { return e_pictureEvacuationZone; }
    bool ProvidesEntityType(const Entity_Type* entityType) const override;
    CModelTargets* GetFilter() override { return &m_filter.Get(); }
    // In the zone's own frame.
    CEntityFacingDirection& GetFacingDirection() { return m_facingDirection; }
    const CEntityFacingDirection& GetFacingDirection() const { return m_facingDirection; }
    // An Entity_Type or a CSupplyType, or null; std::invalid_argument for an object of another class.
    CDatabaseObject* GetEvacuatingEntityType() const { return m_evacuatingEntityType.Get(); }
    void SetEvacuatingEntityType(CDatabaseObject* type);

    // Read and written directly by the evacuation-zone editor.
    std::int32_t m_activationMode = e_activateAtAlarmTime;
    // Seconds.
    std::uint32_t m_alarmTime = 0;
    bool m_useEvacuatingEntityType = false;
    CConditionStruct m_activationCondition;
    CEvacuationPremovementTime m_premovementTime;

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    ModelReference<CDatabaseObject> m_evacuatingEntityType;
    CEntityFacingDirection m_facingDirection;
    CModelTargetsValue m_filter;
};
