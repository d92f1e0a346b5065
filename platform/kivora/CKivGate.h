#pragma once
// A gate: one side entities pass going in, one going out, or both (a switch gate), worked by a gate-control profile.
// The sides are project objects of their own class; the gate lists them and each refers back to it. Copies of a gate
// list the same sides.

#include "platform/kivora/CGateModeProfile.h"
#include "platform/kivora/CKivSingleGate.h"
#include "platform/kivora/CModelObject.h"
#include "platform/kivora/GateDirection.h"
#include "platform/kivora/ModelReference.h"
#include "platform/kivora/ModelReferenceList.h"
#include "platform/welbric/DXF_Gate.h"

#include <vector>

class CKivGate : public CModelObject
{
    DECLARE_SMART_DYNCREATE(CKivGate)

public:
    // The sides in the order they were added.
    std::vector<CKivSingleGate*> GetSingleGates() const { return m_sides.GetObjects(); }
    // The side of that direction; null when the gate has none.
    CKivSingleGate* GetSingleGate(Vantel::Model::GateDirection direction) const;
    // Lists the side and makes this its gate; a side listed already is left alone.
    void AddSingleGate(CKivSingleGate* side);
    // Takes the side off the list; false when the gate did not list it.
    bool RemoveSingleGate(CKivSingleGate* side);

    void SetGateModeProfile(CGateModeProfile* profile) { m_gateModeProfile.Set(profile); }
    bool IsFormalQueue() const { return m_formalQueue; }
    void EnableFormalQueue(bool formal) { m_formalQueue = formal; }
    // The gate's CAD entity; not one of the gate's values.
    DXF_Gate* GetDXF() { return &m_dxf; }

    // Read directly by the gate editors; the profile is written with SetGateModeProfile.
    ModelReference<CGateModeProfile> m_gateModeProfile;
    // True: an entity steps into the gate only once its occupier has moved on; false: at once.
    bool m_stepInto = false;

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    ModelReferenceList<CKivSingleGate> m_sides{"Side"};
    bool m_formalQueue = false;
    DXF_Gate m_dxf;
};
