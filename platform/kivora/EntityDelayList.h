#pragma once
// The entity delays of a model object as one of its values: the list owns its delays, copies them when it is copied,
// and compares, saves and lists their values in order.

#include "platform/kivora/CEntityDelay.h"
#include "platform/pellix/CompoundValue.h"

#include <memory>
#include <vector>

class EntityDelayList : public CompoundValue
{
public:
    EntityDelayList() = default;
    EntityDelayList(const EntityDelayList& other);
    EntityDelayList& operator=(const EntityDelayList& other);

    // The delays in order; the pointers stay valid until the list changes.
    std::vector<CEntityDelay*> GetDelays() const;
    // Keeps copies of the delays, null ones left out. The fallback delay's copy names no entity type: what a page
    // shows there is no object of the project.
    void SetDelays(const std::vector<CEntityDelay*>& delays);

    void AddParts(ObjectFieldList& parts) override;
    void Transfer(CVantelArchive& archive) override;
    void Assign(const CompoundValue& source) override;
    bool IsEqualTo(const CompoundValue& other) const override;
    void AppendElement() override;
    // A delay for an entity type that leaves the project goes; the fallback delay stays.
    void RemoveElementsReferringTo(const GUID& identity) override;

private:
    static std::vector<std::unique_ptr<CEntityDelay>> Copies(const std::vector<CEntityDelay*>& delays,
                                                             bool clearFallbackType);

    std::vector<std::unique_ptr<CEntityDelay>> m_delays;
};
