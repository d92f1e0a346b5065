#pragma once
// One entity delay: the delay profile that holds entities of an entity type. The fallback delay serves every entity
// type no other delay of the list names, and names none itself once it belongs to a model object.

#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CDelayProfile.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/ModelReference.h"

class CEntityDelay : public CDatabaseObject
{
    DECLARE_SMART_DYNCREATE(CEntityDelay)

public:
    CEntityDelay();
    CEntityDelay(Entity_Type* entityType, CDelayProfile* delayProfile, bool fallback);
    // The values of the other delay under an identity of its own.
    CEntityDelay(const CEntityDelay& other);
    CEntityDelay& operator=(const CEntityDelay&) = delete;

    // Null for none (the fallback delay of a model object) and while a reference read back awaits resolution.
    Entity_Type* GetEntityType() const { return m_entityType.Get(); }
    void SetEntityType(Entity_Type* entityType) { m_entityType.Set(entityType); }
    // Also for a reference that awaits resolution; all zero for none.
    const GUID& GetEntityTypeIdentity() const { return m_entityType.GetIdentity(); }
    CDelayProfile* GetDelayProfile() const { return m_delayProfile.Get(); }
    void SetDelayProfile(CDelayProfile* delayProfile) { m_delayProfile.Set(delayProfile); }
    bool IsFallbackProfile() const { return m_fallback; }
    void SetFallbackProfile(bool fallback) { m_fallback = fallback; }

    // The association list's columns: the entity type's name, the delay profile's name.
    CString GetReportColumnText(int column) const override;

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    ModelReference<Entity_Type> m_entityType;
    ModelReference<CDelayProfile> m_delayProfile;
    bool m_fallback = false;
};
