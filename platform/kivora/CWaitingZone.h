#pragma once
// An area where entities wait (a final destination): how many it holds, where in it they stand and for how long.

#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/CDiffusion.h"
#include "platform/kivora/CModelTargetsValue.h"
#include "platform/kivora/ObjectPicture.h"
#include "platform/kivora/WaitingEntityBehaviour.h"

#include <cstdint>

class CWaitingZone : public CDestinationNode, public WaitingEntityBehaviour
{
    DECLARE_SMART_DYNCREATE(CWaitingZone)

public:
    int GetLogicalId() const override { return e_pictureWaitingZone; }
    // A zone named after an imported destination takes whom the import sends there; any other filters who waits.
    bool HasFilter() const override { return !m_importedDestination; }
    CModelTargets* GetFilter() override { return &m_filter.Get(); }

    // Read and written directly by the waiting-zone editors.
    std::int32_t m_capacity = 200;
    std::int32_t m_decision = 0;
    // 0 linear, 1 Boltzmann.
    std::int32_t m_dispersion = 0;
    // Seconds.
    float m_maxTime = 0.0f;
    float m_boltzmannRatio = 1.0f;
    float m_dispersionFactor = 1.0f;
    // Named by imported destination data.
    bool m_importedDestination = false;
    // The zone's availability is used when checking whether entities should be removed.
    bool m_useAvailability = false;

    // The dispersal points of the entities waiting here.
    CDiffusion& GetDiffusion() { return m_diffusion; }
    const CDiffusion& GetDiffusion() const { return m_diffusion; }

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    CDiffusion m_diffusion;
    CModelTargetsValue m_filter;
};
