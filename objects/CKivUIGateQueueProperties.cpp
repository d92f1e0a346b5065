/*
 * Edits the queue settings of a gate's two sides through one section per direction. Both transfer
 * methods walk the same two directions and hand the sides that exist to the matching section. On
 * loading, a direction without a side gets values derived from the opposite side instead; on
 * writing, nothing here creates it. Which half accepts input is separate state: two flags set from
 * outside, applied again whenever the page's controls are enabled or its window appears, whatever
 * data is shown.
 */
#include "objects/CKivUIGateQueueProperties.h"

#include "framework/CCommonValue.h"
#include "framework/CTriBool.h"
#include "geometry/StepAndAngleFunctions.h"
#include "platform/kivora/CKivGate.h"
#include "platform/kivora/CKivSingleGate.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "resources/tables/GateQueuePages.h"

namespace {

using namespace Resources::Control;
using Vantel::Model::e_gateIn;
using Vantel::Model::e_gateOut;
using Vantel::Model::GateDirection;

constexpr GateDirection Directions[] = {e_gateIn, e_gateOut};

// The sections are not given these ids, so they are enabled and disabled here. A control added to
// one half needs its id in that half's list to follow the rest.
constexpr int InLabels[] = {
    IDC_GATE_QUEUE_IN_OPTIONS,         IDC_GATE_QUEUE_IN_DIRECTION_LABEL, IDC_GATE_QUEUE_IN_DEGREES,
    IDC_GATE_QUEUE_IN_SETTINGS,        IDC_GATE_QUEUE_IN_PROXIMITY_LABEL, IDC_GATE_QUEUE_IN_PROXIMITY_RANGE,
    IDC_GATE_QUEUE_IN_ALIGNMENT_LABEL, IDC_GATE_QUEUE_IN_ALIGNMENT_RANGE, IDC_GATE_QUEUE_IN_RIGIDITY_LABEL,
    IDC_GATE_QUEUE_IN_RIGIDITY_RANGE,  IDC_GATE_QUEUE_IN_JOINING};
constexpr int OutLabels[] = {
    IDC_GATE_QUEUE_OUT_OPTIONS,         IDC_GATE_QUEUE_OUT_DIRECTION_LABEL, IDC_GATE_QUEUE_OUT_DEGREES,
    IDC_GATE_QUEUE_OUT_SETTINGS,        IDC_GATE_QUEUE_OUT_PROXIMITY_LABEL, IDC_GATE_QUEUE_OUT_PROXIMITY_RANGE,
    IDC_GATE_QUEUE_OUT_ALIGNMENT_LABEL, IDC_GATE_QUEUE_OUT_ALIGNMENT_RANGE, IDC_GATE_QUEUE_OUT_RIGIDITY_LABEL,
    IDC_GATE_QUEUE_OUT_RIGIDITY_RANGE,  IDC_GATE_QUEUE_OUT_JOINING};

GateDirection Other(GateDirection direction)
{
    return direction == e_gateIn ? e_gateOut : e_gateIn;
}

// The queue of a side that does not exist yet grows away from the other side's entry.
float TurnedDirection(const CKivSingleGate& other)
{
    // An entry orientation of 270 gives 450, which wraps to 90; one of 90 gives 270 and needs no
    // wrapping.
    return static_cast<float>(Geo::WrapIntoRange(static_cast<double>(other.GetEntryOrientation()) + 180.0, 0.0, 360.0));
}

// The first value starts the result and later ones are merged into it, so a caller passes first as
// true for the opening element alone.
template <class T> void Fold(CCommonValue<T>& common, bool first, const T& value)
{
    if (first)
        common.Start(value);
    else
        common.Merge(value);
}

} // namespace

CKivUIGateQueueProperties::CKivUIGateQueueProperties()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_GATE_QUEUE_PARAMETERS),
      m_in(IDC_GATE_QUEUE_IN_DIRECTION, IDC_GATE_QUEUE_IN_ALIGNMENT, IDC_GATE_QUEUE_IN_PROXIMITY,
           IDC_GATE_QUEUE_IN_RIGIDITY, IDC_GATE_QUEUE_IN_VISIBILITY),
      m_out(IDC_GATE_QUEUE_OUT_DIRECTION, IDC_GATE_QUEUE_OUT_ALIGNMENT, IDC_GATE_QUEUE_OUT_PROXIMITY,
            IDC_GATE_QUEUE_OUT_RIGIDITY, IDC_GATE_QUEUE_OUT_VISIBILITY)
{
}

void CKivUIGateQueueProperties::UpdateQueuePropertiesUI(bool in, bool out)
{
    // Stored before the window test, so a call made before the dialog exists is not lost:
    // OnInitDialog passes the flags back in and the labels follow then.
    m_inEnabled = in;
    m_outEnabled = out;
    m_in.EnableControls(in);
    m_out.EnableControls(out);
    if (GetSafeHwnd() == nullptr) return;
    for (const int id : InLabels)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(in);
    for (const int id : OutLabels)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(out);
}

void CKivUIGateQueueProperties::OnPropertyPageEnable()
{
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    // Has to follow the base call, which enables the controls and would otherwise leave a disabled
    // half open to input.
    UpdateQueuePropertiesUI(m_inEnabled, m_outEnabled);
}

BOOL CKivUIGateQueueProperties::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    UpdateQueuePropertiesUI(m_inEnabled, m_outEnabled);
    return TRUE;
}

void CKivUIGateQueueProperties::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    m_in.DoDataExchange(pDX);
    m_out.DoDataExchange(pDX);
}

CQueuePropertiesPageUI& CKivUIGateQueueProperties::Section(GateDirection direction)
{
    return direction == e_gateIn ? m_in : m_out;
}

int CKivUIGateQueueProperties::TransObjectData(CKivGate* gate, UIObjectTransferDirection direction)
{
    if (gate == nullptr) return 0;
    for (const GateDirection side : Directions) {
        // On writing, a missing side's section is skipped, so a side that is to take the
        // pre-filled values must be in the gate before the write.
        if (CKivSingleGate* held = gate->GetSingleGate(side))
            Section(side).TransObjectData(held, direction);
        else if (direction == e_objectToControls)
            if (const CKivSingleGate* other = gate->GetSingleGate(Other(side))) Prefill(side, {other});
    }
    return 1;
}

int CKivUIGateQueueProperties::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    if (objects == nullptr) return 0;
    for (const GateDirection side : Directions) {
        CGenericObjectArray sides;
        std::vector<const CKivSingleGate*> others;
        for (CGenericObject* object : *objects)
            if (const auto* gate = dynamic_cast<const CKivGate*>(object)) {
                if (CKivSingleGate* held = gate->GetSingleGate(side)) sides.Add(held);
                if (const CKivSingleGate* other = gate->GetSingleGate(Other(side))) others.push_back(other);
            }
        Section(side).TransObjectArrayData(&sides, direction);
        // With one gate that has only IN and another that has both, OUT shows the second gate's
        // own settings. With two gates that have only IN, the list is empty and OUT is derived
        // from both IN sides. This runs after the section has loaded the empty list, so the
        // derived values are the ones left showing.
        if (direction == e_objectToControls && sides.GetSize() == 0 && !others.empty()) Prefill(side, others);
    }
    return 1;
}

// Expects at least one side, which both callers ensure; with none, the common values would reach
// the section without ever being started.
void CKivUIGateQueueProperties::Prefill(GateDirection direction, const std::vector<const CKivSingleGate*>& others)
{
    CCommonValue<float> growth;
    CCommonValue<double> alignment;
    CCommonValue<double> proximity;
    CCommonValue<double> rigidity;
    CTriBool visibility(CTriBool::e_indeterminate);
    bool first = true;
    for (const CKivSingleGate* other : others) {
        Fold(growth, first, TurnedDirection(*other));
        Fold(alignment, first, other->m_alignment);
        Fold(proximity, first, other->m_proximity);
        Fold(rigidity, first, other->m_rigidity);
        // The first side's setting replaces the indeterminate initial value instead of being
        // combined with it, so that value does not enter the result.
        if (first)
            visibility = CTriBool(other->m_queueVisibility);
        else
            visibility.Combine(other->m_queueVisibility);
        first = false;
    }
    CQueuePropertiesPageUI& section = Section(direction);
    section.SetGrowthDirection(growth);
    section.SetAlignment(alignment);
    section.SetProximity(proximity);
    section.SetRigidity(rigidity);
    section.SetQueueVisibility(visibility);
}
