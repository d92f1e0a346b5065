#pragma once
// A destination node that holds entities for a time before they move on: how many it holds, where in it they wait
// (decision and dispersion), for how long at most, and how the waiting entities stand and behave.

#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/CDiffusion.h"
#include "platform/kivora/EntityDelayList.h"
#include "platform/kivora/ObjectPicture.h"
#include "platform/kivora/WaitingEntityBehaviour.h"

#include <cstdint>
#include <vector>

class Delay_Point : public CDestinationNode, public WaitingEntityBehaviour
{
    DECLARE_SMART_DYNCREATE(Delay_Point)

public:
    int GetLogicalId() const override { return e_pictureDelayPoint; }
    // Entities head for a delay point on the way: a target in the results.
    std::uint32_t GetAttributeCategoryClassification() const override { return 0x200000; }
    // The layout decides whether a delay point's capacity may be estimated from its outline; not one of its values.
    bool AllowCapacityCalculator() const override { return m_capacityCalculatorAllowed; }
    void SetAllowCapacityCalculator(bool allow) { m_capacityCalculatorAllowed = allow; }
    // The delays by entity type, the fallback delay first; the pointers stay valid until the delays change.
    std::vector<CEntityDelay*> GetEntityDelays() const { return m_entityDelays.GetDelays(); }
    // Keeps copies (see EntityDelayList::SetDelays); the caller keeps its delays.
    void SetEntityDelays(const std::vector<CEntityDelay*>& delays) { m_entityDelays.SetDelays(delays); }

    // Read and written directly by the delay-point editors.
    std::int32_t m_capacity = 100;
    // Indexes of the editor's decision and dispersion lists (dispersion 0 linear, 1 Boltzmann).
    std::int32_t m_decision = 0;
    std::int32_t m_dispersion = 0;
    // Seconds.
    float m_maxTime = 0.0f;
    float m_boltzmannRatio = 1.0f;
    float m_dispersionFactor = 1.0f;
    // The point's links are fixed, so its editor always specifies links.
    bool m_fixedLinks = false;
    // A point with fixed links takes no other routing.
    int Can_Link_To(int mode, CModelObject* target) override
    {
        return m_fixedLinks ? 1 : CDestinationNode::Can_Link_To(mode, target);
    }

    // The dispersal points of the entities waiting here.
    CDiffusion& GetDiffusion() { return m_diffusion; }
    const CDiffusion& GetDiffusion() const { return m_diffusion; }

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    bool m_capacityCalculatorAllowed = true;
    EntityDelayList m_entityDelays;
    CDiffusion m_diffusion;
};
