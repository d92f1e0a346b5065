#pragma once
// A node that changes what passing entities do: their next target (by its links), their entity type (to one type
// or a supply of types, for a share of them) and their final destination (by its final-destination routing).

#include "platform/kivora/CAbstractNode.h"
#include "platform/kivora/CEventProfile.h"
#include "platform/kivora/CModelTargetsValue.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/ModelReference.h"
#include "platform/kivora/ModelReferenceList.h"
#include "platform/kivora/ObjectPicture.h"

#include <cstdint>
#include <string>
#include <vector>

class Direction_Modifier : public CAbstractNode
{
    DECLARE_SMART_DYNCREATE(Direction_Modifier)

public:
    int GetLogicalId() const override { return e_pictureDirectionModifier; }
    // Which of the passing entities the modifier acts on.
    CModelTargets* GetFilter() override { return &m_filter.Get(); }
    // Which final destinations entities are given, when the modifier changes them.
    CLinking* GetFinalDestinationRouting() { return &m_finalDestinations; }
    // The targets the entity-memory rule looks at, in order; references that await resolution are left out.
    CGenericObjectArray GetEMDTargetList() const { return m_emdTargets.GetArray(); }
    // Refused (std::invalid_argument), with the list unchanged, for an element CModelTargets::CanBeTarget refuses.
    void SetEMDTargetList(const CGenericObjectArray& targets);

    // When the modifier acts, if not always: null when it uses no timer (an availability profile may say instead).
    CEventProfile* GetTimerProfile() const { return m_timerProfile.Get(); }
    void SetTimerProfile(CEventProfile* profile) { m_timerProfile = profile; }

    // The two resets the editors run when the modifier stops changing targets: of the links (proxy, which routing)
    // and of the link routing (proxy, primary). What they clear is the object database's; here each call is only
    // recorded, as "ResetTargetLinks(0, 0)" and "ResetTargetRouting(0, true)", for the editors' tests.
    void ResetTargetLinks(CGenericObject* proxy, int which);
    void ResetTargetRouting(CGenericObject* proxy, bool primary);
    const std::vector<std::string>& GetResetLog() const { return m_resetLog; }

    // Read and written directly by the direction-modifier editors.
    bool m_changeTarget = true;
    bool m_changeEntityType = false;
    bool m_changeFinalDestination = false;
    // The new entity type comes from the supply type when one is set, else it is the entity type.
    ModelReference<CSupplyType> m_supplyType;
    ModelReference<Entity_Type> m_entityType;
    // Of the passing entities whose type changes.
    float m_percentage = 100.0f;
    // What the modifier remembers of the targets an entity visited: 0 not used, 1 never send an entity to a target
    // twice, 2 leave alone entities that visited targets of the list, 3 affect only those, 4 affect an entity only
    // once, 5 affect it again while it is inside.
    std::int32_t m_entityMemoryRule = 0;
    // For rules 2 and 3: 1 any target of the list was visited, 2 all of them.
    std::int32_t m_assessmentMethod = 1;
    bool m_removeInhibitionOnInactive = false;
    bool m_removeInhibitionOnNotFiltered = false;

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    CLinking m_finalDestinations;
    CModelTargetsValue m_filter;
    ModelReference<CEventProfile> m_timerProfile;
    ModelReferenceList<CModelObject> m_emdTargets{"Target"};
    std::vector<std::string> m_resetLog;
};
