#pragma once
// One side of a gate: the node entities pass through in one direction, with the queue they form before it. A side is
// a project object of its own class; its gate lists it, and the side refers back to its gate.

#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/EntityDelayList.h"
#include "platform/kivora/GateDirection.h"
#include "platform/kivora/ModelReference.h"
#include "platform/welbric/DXF_SingleGate.h"

#include <cstdint>
#include <vector>

class CKivGate;

class CKivSingleGate : public CDestinationNode
{
    DECLARE_SMART_DYNCREATE(CKivSingleGate)

public:
    CKivSingleGate();

    Vantel::Model::GateDirection GetGateDirection() const;
    void SetGateDirection(Vantel::Model::GateDirection direction);
    // Null for a side no gate lists (or one read from a file before the project resolved it).
    CKivGate* GetGate() const;
    // Only the gate's side list sets it.
    void SetGate(CKivGate* gate);
    // The direction entities face when they pass the side, degrees.
    float GetEntryOrientation() const { return m_entryOrientation; }
    void SetEntryOrientation(float degrees) { m_entryOrientation = degrees; }
    // The direction the side's queue grows in, degrees.
    float GetQueueOrientation() const { return m_queueOrientation; }
    void SetQueueOrientation(float degrees) { m_queueOrientation = degrees; }

    // The side's delays by entity type, the fallback delay first; the pointers stay valid until the delays change.
    std::vector<CEntityDelay*> GetEntityDelays() const { return m_entityDelays.GetDelays(); }
    // Keeps copies (see EntityDelayList::SetDelays); the caller keeps its delays.
    void SetEntityDelays(const std::vector<CEntityDelay*>& delays) { m_entityDelays.SetDelays(delays); }
    // The side's CAD entity; not one of the side's values.
    DXF_SingleGate* GetDXF() { return &m_dxf; }

    // Read and written directly by the queue-settings section.
    double m_rigidity = 0.5;
    double m_alignment = 0.5;
    double m_proximity = 0.5;
    bool m_queueVisibility = true;

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    std::int32_t m_direction = Vantel::Model::e_gateIn;
    ModelReference<CKivGate> m_gate;
    float m_entryOrientation = 0.0f;
    float m_queueOrientation = 180.0f;
    EntityDelayList m_entityDelays;
    DXF_SingleGate m_dxf;
};
