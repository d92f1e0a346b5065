#pragma once
// An event timer: when its event profile fires, the entities its target filter chooses are affected, and their
// supplies may be reassigned to another supply type.

#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CEventProfile.h"
#include "platform/kivora/CModelTargets.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/ModelReference.h"
#include "platform/pellix/CompoundValue.h"

class CEventTimer : public CDatabaseObject
{
    DECLARE_SMART_DYNCREATE(CEventTimer)

public:
    CEventProfile* GetEventProfile() const { return m_eventProfile.Get(); }
    void SetEventProfile(CEventProfile* profile) { m_eventProfile.Set(profile); }
    // Null when the entities' supplies are not reassigned.
    CSupplyType* GetReassignSupplyType() const { return m_reassignSupplyType.Get(); }
    void SetReassignSupplyType(CSupplyType* supplyType) { m_reassignSupplyType.Set(supplyType); }
    // The entities the timer affects.
    CModelTargets& GetTargetFilter() { return m_targetFilter.filter; }
    const CModelTargets& GetTargetFilter() const { return m_targetFilter.filter; }

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    // The filter's values as one value of the timer, so copies, comparisons and files carry them.
    struct TargetFilter : CompoundValue
    {
        void AddParts(ObjectFieldList& parts) override;
        void Transfer(CVantelArchive& archive) override;
        void Assign(const CompoundValue& source) override;
        bool IsEqualTo(const CompoundValue& other) const override;
        void AppendElement() override {}

        CModelTargets filter;
    };

    ModelReference<CEventProfile> m_eventProfile;
    ModelReference<CSupplyType> m_reassignSupplyType;
    TargetFilter m_targetFilter;
};
