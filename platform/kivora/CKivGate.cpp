/*
 * Keeps the two ends of the link between a gate and its sides in step: adding or removing a side
 * changes the list first and the side's back reference second.
 */
#include "platform/kivora/CKivGate.h"

IMPLEMENT_SMART_DYNCREATE(CKivGate, CModelObject, "Gate", "Gates", "Gate")

CKivSingleGate* CKivGate::GetSingleGate(Vantel::Model::GateDirection direction) const
{
    // Should two sides share a direction, the one added first is returned.
    for (CKivSingleGate* side : m_sides.GetObjects())
        if (side->GetGateDirection() == direction) return side;
    return nullptr;
}

void CKivGate::AddSingleGate(CKivSingleGate* side)
{
    if (side == nullptr || m_sides.Contains(side)) return;
    m_sides.Add(side);
    side->SetGate(this);
}

bool CKivGate::RemoveSingleGate(CKivSingleGate* side)
{
    if (!m_sides.Remove(side)) return false;
    // A side since added to another gate refers to that one, and this removal must not clear it.
    if (side->GetGate() == this) side->SetGate(nullptr);
    return true;
}

void CKivGate::AddFields(ObjectFieldList& fields)
{
    CModelObject::AddFields(fields);
    fields.Add(classCKivGate, {{"GateModeProfile", &m_gateModeProfile},
                               {"StepInto", &m_stepInto},
                               {"FormalQueue", &m_formalQueue},
                               {"Sides", &m_sides}});
}
