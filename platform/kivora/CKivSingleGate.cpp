/*
 * Holds one side's direction, its reference to the gate and its queue settings, and declares them
 * after the values of CDestinationNode.
 */
#include "platform/kivora/CKivSingleGate.h"

#include "platform/kivora/CKivGate.h"

IMPLEMENT_SMART_DYNCREATE(CKivSingleGate, CDestinationNode, "Gate Side", "Gate Sides", "GateSide")

CKivSingleGate::CKivSingleGate() = default;

// A stored number other than e_gateOut reads as e_gateIn, so CKivGate::GetSingleGate finds such a
// side when asked for the in side.
Vantel::Model::GateDirection CKivSingleGate::GetGateDirection() const
{
    // A file may hold any number; only OUT is read as the out side.
    return m_direction == Vantel::Model::e_gateOut ? Vantel::Model::e_gateOut : Vantel::Model::e_gateIn;
}

void CKivSingleGate::SetGateDirection(Vantel::Model::GateDirection direction)
{
    m_direction = direction;
}

CKivGate* CKivSingleGate::GetGate() const
{
    return m_gate.Get();
}

// Changes this end of the link alone. CKivGate calls it after updating its list; a call from
// elsewhere would leave the list and this reference disagreeing.
void CKivSingleGate::SetGate(CKivGate* gate)
{
    m_gate.Set(gate);
}

void CKivSingleGate::AddFields(ObjectFieldList& fields)
{
    CDestinationNode::AddFields(fields);
    fields.Add(classCKivSingleGate, {{"Direction", &m_direction},
                                     {"Gate", &m_gate},
                                     {"EntryOrientation", &m_entryOrientation},
                                     {"QueueOrientation", &m_queueOrientation},
                                     {"Rigidity", &m_rigidity},
                                     {"Alignment", &m_alignment},
                                     {"Proximity", &m_proximity},
                                     {"QueueVisibility", &m_queueVisibility},
                                     {"EntityDelays", &m_entityDelays}});
}
