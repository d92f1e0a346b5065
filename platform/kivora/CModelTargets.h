#pragma once
// The entity filter an object carries: the categorised filter of its base, and the older filter by entity type and
// by target (the node an entity is heading for), each part meaning all these or all except these.

#include "platform/kivora/CDatabaseObject.h"
// The filter base reads its named filter inline, so it is complete wherever the filter is.
#include "platform/kivora/CKivNamedFilter.h"
#include "platform/kivora/CModelObject.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/ModelReferenceList.h"

#include <cstdint>

class CModelTargets : public CDatabaseObject, public CKivFilterBase
{
    DECLARE_SMART_DYNCREATE(CModelTargets)

public:
    // The older filter's method: which of its two parts choose the entities.
    enum TargetFilterModes : std::int32_t
    {
        e_affectAll = 0,
        e_byTarget = 1,
        e_byType = 2,
        e_byTypeOrTarget = 3,
        e_byTypeAndTarget = 4,
        e_affectNone = 5,
    };

    // Kept as read from a file, so a method written by a later version survives a load and a save.
    virtual std::int32_t GetTargetFilterMode() const { return m_targetFilterMode; }
    virtual void SetTargetFilterMode(std::int32_t mode) { m_targetFilterMode = mode; }
    virtual bool AreTypesExcluded() const { return m_typesExcluded; }
    virtual void SetTypesExcluded(bool excluded) { m_typesExcluded = excluded; }
    virtual bool AreTargetsExcluded() const { return m_targetsExcluded; }
    virtual void SetTargetsExcluded(bool excluded) { m_targetsExcluded = excluded; }

    // An object of the model in its own right, which a file can name: not a stair's end or upper level, which stand
    // for their stair.
    static bool CanBeTarget(CModelObject& object);

    // The chosen entity types and targets, in order; references that await resolution are left out.
    CGenericObjectArray GetEntityTypes() const;
    CGenericObjectArray GetTargets() const;
    // Replace the choice. Refused (std::invalid_argument), with nothing changed: an element that is not an entity
    // type, or a target that CanBeTarget refuses.
    void SetEntityTypes(const CGenericObjectArray& entityTypes);
    void SetTargets(const CGenericObjectArray& targets);

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    std::int32_t m_targetFilterMode = e_affectAll;
    bool m_typesExcluded = false;
    bool m_targetsExcluded = false;
    ModelReferenceList<Entity_Type> m_entityTypes{"EntityType"};
    ModelReferenceList<CModelObject> m_targets{"Target"};
};
