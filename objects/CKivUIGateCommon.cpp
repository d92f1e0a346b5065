/*
 * Edits the parameters of one gate or of several together: orientation, flow limits, profile,
 * step-into rule, formal queue and link options. Loading puts values into members that can also
 * record that the gates differ, and the data exchange then leaves the control without a selection.
 * Clicks adjust the controls, set change flags and inform the parent sheet where its tabs depend
 * on them. Saving one gate writes the values that are known, while a group's orientation,
 * step-into rule, profile and queue must also have been changed by the user. Link options are kept
 * for the sheet and not written to gates here.
 */
#include "objects/CKivUIGateCommon.h"

#include "framework/CKivUIDataFactory.h"
#include "framework/ObjectAs.h"
#include "objects/CKivUIGatePropertySheet.h"
#include "platform/kivora/CGateModeProfile.h"
#include "platform/kivora/CKivGate.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "resources/tables/GateEditor.h"
#include "routing/LinkOptionExchange.h"

#include <typeinfo>
#include <vector>

namespace {

using namespace Resources::Control;
using Vantel::Model::e_gateIn;
using Vantel::Model::e_gateOut;

// The framework combo's image strip.
constexpr UINT ProfileComboImages = 10100;
// DDX_Radio uses this index for a group in which no button is set.
constexpr int NoButton = -1;

} // namespace

BEGIN_MESSAGE_MAP(CKivUIGateCommon, CKivUIDataClonesPropertyPage)
ON_BN_CLICKED(IDC_GATE_IN, &CKivUIGateCommon::OnClickIn)
ON_BN_CLICKED(IDC_GATE_OUT, &CKivUIGateCommon::OnClickOut)
ON_BN_CLICKED(IDC_GATE_SWITCH, &CKivUIGateCommon::OnClickSwitch)
ON_BN_CLICKED(IDC_GATE_STEP_IMMEDIATELY, &CKivUIGateCommon::OnClickStepInto)
ON_BN_CLICKED(IDC_GATE_STEP_WAIT, &CKivUIGateCommon::OnClickStepInto)
ON_BN_CLICKED(IDC_GATE_FORMAL_QUEUE, &CKivUIGateCommon::OnClickFormalQueue)
ON_BN_CLICKED(IDC_GATE_IN_NO_CHANGE, &CKivUIGateCommon::OnClickInNoChange)
ON_BN_CLICKED(IDC_GATE_IN_FINAL_DESTINATION, &CKivUIGateCommon::OnClickInFinalDestination)
ON_BN_CLICKED(IDC_GATE_IN_SPECIFY_LINKS, &CKivUIGateCommon::OnClickInSpecifyLinks)
ON_BN_CLICKED(IDC_GATE_OUT_NO_CHANGE, &CKivUIGateCommon::OnClickOutNoChange)
ON_BN_CLICKED(IDC_GATE_OUT_FINAL_DESTINATION, &CKivUIGateCommon::OnClickOutFinalDestination)
ON_BN_CLICKED(IDC_GATE_OUT_SPECIFY_LINKS, &CKivUIGateCommon::OnClickOutSpecifyLinks)
ON_BN_CLICKED(IDC_GATE_FLOW_IN_LIMIT, &CKivUIGateCommon::OnClickInLimit)
ON_BN_CLICKED(IDC_GATE_FLOW_OUT_LIMIT, &CKivUIGateCommon::OnClickOutLimit)
END_MESSAGE_MAP()

CKivUIGateCommon::CKivUIGateCommon()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_GATE_PARAMETERS),
      m_inFlow(IDC_GATE_FLOW_IN_LIMIT, IDC_GATE_FLOW_IN_MAXIMUM, IDC_GATE_FLOW_IN_UNITS, IDC_GATE_FLOW_IN),
      m_outFlow(IDC_GATE_FLOW_OUT_LIMIT, IDC_GATE_FLOW_OUT_MAXIMUM, IDC_GATE_FLOW_OUT_UNITS, IDC_GATE_FLOW_OUT),
      m_gateType(e_typeNone), m_profile(nullptr), m_stepInto(false), m_formalQueue(CTriBool::e_false)
{
    m_inLink.LinkPropertyMode = -1;
    m_outLink.LinkPropertyMode = -1;
}

CKivUIGateCommon::GateType CKivUIGateCommon::GetGateType() const
{
    // Gates of different types give e_typeNone, the same answer as a gate without sides, so a
    // caller cannot tell the two apart here.
    return m_gateType.Differs() ? e_typeNone : m_gateType.Value();
}

CGateModeProfile* CKivUIGateCommon::GetGateModeProfile() const
{
    return m_profile.Differs() ? nullptr : m_profile.Value();
}

CLinkRoutingProperties CKivUIGateCommon::GetLinkRoutingProperties(int direction) const
{
    // Here and in the setter, a direction other than e_gateIn selects the out side.
    return direction == e_gateIn ? m_inLink : m_outLink;
}

void CKivUIGateCommon::SetLinkRoutingProperties(int direction, std::int32_t mode)
{
    (direction == e_gateIn ? m_inLink : m_outLink).LinkPropertyMode = mode;
}

bool CKivUIGateCommon::HasLinkRoutingPropertiesChanged(int direction) const
{
    return direction == e_gateIn ? m_inLinkChanged : m_outLinkChanged;
}

bool CKivUIGateCommon::IsSpecifyLinks(int direction) const
{
    return GetLinkRoutingProperties(direction).LinkPropertyMode == CLinkRoutingProperties::e_specifyLinks;
}

// The type is passed in because a click is applied before the data exchange has stored it in
// m_gateType. In enables the in side alone, Out the out side alone, Switch or differing gates
// both, and None neither. The no-change buttons are not touched.
void CKivUIGateCommon::ApplyGateType(const CCommonValue<GateType>& type)
{
    const GateType shown = type.Value();
    const bool inEnabled = type.Differs() || (shown != e_typeOut && shown != e_typeNone);
    const bool outEnabled = type.Differs() || (shown != e_typeIn && shown != e_typeNone);
    if (GetSafeHwnd() != nullptr) {
        for (const int control : {IDC_GATE_LINKS_IN, IDC_GATE_IN_FINAL_DESTINATION, IDC_GATE_IN_SPECIFY_LINKS})
            GetDlgItem(control)->EnableWindow(inEnabled);
        for (const int control : {IDC_GATE_LINKS_OUT, IDC_GATE_OUT_FINAL_DESTINATION, IDC_GATE_OUT_SPECIFY_LINKS})
            GetDlgItem(control)->EnableWindow(outEnabled);
    }
    m_inFlow.EnableControls(inEnabled);
    m_outFlow.EnableControls(outEnabled);
    EnableStepInto();
}

void CKivUIGateCommon::EnableStepInto()
{
    if (GetSafeHwnd() == nullptr) return;
    // Asks the box itself and not m_formalQueue. A mixed box does not count as ticked and leaves
    // the step-into buttons enabled.
    const bool ticked = m_formalQueueBox.GetSafeHwnd() != nullptr && m_formalQueueBox.GetCheck() == BST_CHECKED;
    for (const int control : {IDC_GATE_STEP_INTO_LABEL, IDC_GATE_STEP_IMMEDIATELY, IDC_GATE_STEP_WAIT})
        GetDlgItem(control)->EnableWindow(!ticked);
}

int CKivUIGateCommon::TransObjectData(CKivGate* gate, UIObjectTransferDirection direction)
{
    if (gate == nullptr) return 0;
    // A gate may lack either side; a missing side skips its flow transfer.
    if (CKivSingleGate* in = gate->GetSingleGate(e_gateIn)) m_inFlow.TransObjectData(in, direction);
    if (CKivSingleGate* out = gate->GetSingleGate(e_gateOut)) m_outFlow.TransObjectData(out, direction);
    const bool intoControls = direction == e_objectToControls;
    if (intoControls) {
        m_name = gate->GetDescription();
        m_gateType.Start(GetGateTypeFromSides(gate));
        m_stepInto.Start(gate->m_stepInto);
        m_profile.Start(gate->m_gateModeProfile.Get());
        m_formalQueue = gate->IsFormalQueue();
        m_formalQueueBox.SetValue(m_formalQueue);
        ShowLoaded();
        return 1;
    }
    gate->SetDescription(m_name);
    // Comes after the flow transfers, which look sides up by their present direction. If an in
    // gate is turned to Out, its in-flow values are first written to that side, and the side is
    // then turned.
    if (!m_gateType.Differs()) SetOneSidedGateDirection(gate, m_gateType.Value());
    if (!m_stepInto.Differs()) gate->m_stepInto = m_stepInto.Value();
    if (!m_profile.Differs()) gate->SetGateModeProfile(m_profile.Value());
    if (!(m_formalQueue == CTriBool::e_indeterminate))
        gate->EnableFormalQueue(m_formalQueue.AsBool(CTriBool::IndeterminateEquatesFalse()));
    return 1;
}

int CKivUIGateCommon::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    if (objects == nullptr) return 0;
    const std::vector<CGenericObject*> elements = ObjectAsDetail::ElementsOf(*objects);
    const bool intoControls = direction == e_objectToControls;
    // Checked first, so that a group holding another class is refused with every gate as it was.
    if (!intoControls)
        for (CGenericObject* element : elements)
            if (dynamic_cast<CKivGate*>(element) == nullptr) throw std::bad_cast();
    // On saving, the check above has passed, so no element is dropped; on loading, elements of
    // other classes are passed over.
    std::vector<CKivGate*> gates;
    for (CGenericObject* element : elements)
        if (auto* gate = dynamic_cast<CKivGate*>(element)) gates.push_back(gate);
    CGenericObjectArray inSides;
    CGenericObjectArray outSides;
    for (const CKivGate* gate : gates) {
        // A one-sided gate lands in one list and a switch gate in both, so the lists can differ in
        // length from each other and from gates.
        if (CKivSingleGate* in = gate->GetSingleGate(e_gateIn)) inSides.Add(in);
        if (CKivSingleGate* out = gate->GetSingleGate(e_gateOut)) outSides.Add(out);
    }
    if (intoControls) {
        // Group mode later makes OnInitDialog disable the name box and changes the argument given
        // to the link option exchange.
        SetGroupEdit(true);
        m_name = "Multiple " + CKivGate::GetThisSmartTimeClass()->GetPluralName();
        // Testing the first element also guarantees that gates.front() exists and is that element.
        // If it is not a gate, the common values stay as they were.
        if (!elements.empty() && dynamic_cast<CKivGate*>(elements.front()) != nullptr) {
            const CKivGate& first = *gates.front();
            m_gateType.Start(GetGateTypeFromSides(&first));
            m_stepInto.Start(first.m_stepInto);
            m_profile.Start(first.m_gateModeProfile.Get());
            m_formalQueue = first.IsFormalQueue();
            // The first gate sets the values and the others are merged in. For types In, In and
            // Switch, the third gate leaves m_gateType differing, so no orientation button is set.
            for (std::size_t i = 1; i < gates.size(); ++i) {
                m_gateType.Merge(GetGateTypeFromSides(gates[i]));
                m_stepInto.Merge(gates[i]->m_stepInto);
                m_profile.Merge(gates[i]->m_gateModeProfile.Get());
                m_formalQueue.Combine(gates[i]->IsFormalQueue());
            }
            m_formalQueueBox.SetValue(m_formalQueue);
        }
    }
    // On saving, the flows go out ahead of the loop that may turn sides, so they reach the sides
    // collected under their old direction.
    if (!elements.empty()) {
        m_inFlow.TransObjectArrayData(&inSides, direction);
        m_outFlow.TransObjectArrayData(&outSides, direction);
    }
    inSides.RemoveAll();
    outSides.RemoveAll();
    if (intoControls) {
        ShowLoaded();
        return 1;
    }
    // For a group, agreement is not enough: the box must also have been changed, so that values
    // the user left alone are not written again. The loop applies the same pair of tests to the
    // other values.
    const bool writeFormalQueue = !(m_formalQueue == CTriBool::e_indeterminate) && m_formalQueueBox.IsChanged();
    const bool formalQueue = writeFormalQueue && m_formalQueue.AsBool(CTriBool::IndeterminateEquatesFalse());
    for (CKivGate* gate : gates) {
        if (!m_gateType.Differs() && m_orientationChanged) SetOneSidedGateDirection(gate, m_gateType.Value());
        if (!m_stepInto.Differs() && m_stepIntoChanged) gate->m_stepInto = m_stepInto.Value();
        if (!m_profile.Differs() && m_profileCombo.IsChanged()) gate->SetGateModeProfile(m_profile.Value());
        if (writeFormalQueue) gate->EnableFormalQueue(formalQueue);
    }
    return 1;
}

void CKivUIGateCommon::SetOneSidedGateDirection(CKivGate* gate, GateType type)
{
    if (gate == nullptr) return;
    const std::vector<CKivSingleGate*> sides = gate->GetSingleGates();
    // A side is turned just where it is the gate's only one. A gate with two sides or none is left
    // alone, and so is a request for Switch or None: choosing Switch for an in gate adds no side.
    if (sides.size() != 1) return;
    if (type == e_typeIn) sides.front()->SetGateDirection(e_gateIn);
    if (type == e_typeOut) sides.front()->SetGateDirection(e_gateOut);
}

CKivUIGateCommon::GateType CKivUIGateCommon::GetGateTypeFromSides(const CKivGate* gate)
{
    // A null gate counts as one without sides and gives e_typeNone.
    const bool in = gate != nullptr && gate->GetSingleGate(e_gateIn) != nullptr;
    const bool out = gate != nullptr && gate->GetSingleGate(e_gateOut) != nullptr;
    if (in && out) return e_typeSwitch;
    if (in) return e_typeIn;
    if (out) return e_typeOut;
    return e_typeNone;
}

void CKivUIGateCommon::OnPropertyPageEnable()
{
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    ApplyGateType(m_gateType);
}

BOOL CKivUIGateCommon::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    // The profiles go in after the base call has attached the combo. The data is shown again once
    // the list is built, so that the gate's profile can be found in it.
    m_profileCombo.AddArray(GetDocument()->GetProjectDatabase()->GetPool(CGateModeProfile::GetThisSmartTimeClass()));
    m_profileCombo.m_bAllowNoSelection = true;
    m_profileCombo.m_bSortByName = false;
    m_profileCombo.Initialise(ProfileComboImages);
    UpdateData(FALSE);
    if (GroupEdit()) {
        // For a group the box holds the "Multiple" text, which is not written to the gates.
        GetDlgItem(IDC_GATE_NAME)->EnableWindow(FALSE);
        UpdateData(FALSE);
        if (CKivUIGatePropertySheet* sheet = Sheet()) sheet->SetGroupEdition();
    }
    ApplyGateType(m_gateType);
    return TRUE;
}

void CKivUIGateCommon::DoDataExchange(CDataExchange* pDX)
{
    const bool saving = pDX->m_bSaveAndValidate != FALSE;
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);

    // The orientation buttons are In, Out and Switch in that order.
    int orientation = NoButton;
    // The radio index counts from e_typeIn, so In gives 0, and saving adds e_typeIn back. None, or
    // gates that differ, sets no button.
    if (!m_gateType.Differs() && m_gateType.Value() >= e_typeIn) orientation = m_gateType.Value() - e_typeIn;
    DDX_Radio(pDX, IDC_GATE_IN, orientation);
    // With no button set the user has made no choice, so a differing value stays differing.
    if (saving && orientation != NoButton) m_gateType.SetFromUser(static_cast<GateType>(orientation + e_typeIn));

    DDX_Text(pDX, IDC_GATE_NAME, m_name);

    DDX_Control(pDX, IDC_GATE_PROFILE, m_profileCombo);
    if (!saving) {
        if (m_profile.Differs()) {
            m_profileCombo.SetSelectedObject(nullptr);
            m_profileCombo.UpdateSelection();
        } else {
            const CGateModeProfile* profile = m_profile.Value();
            m_profileCombo.SelectByObjectName(profile != nullptr ? profile->GetDescription() : CString());
        }
        // A selection made by code must not count as the user's change, since that flag lets the
        // profile be written to a whole group.
        m_profileCombo.SetChanged(false);
    } else if (m_profileCombo.IsChanged()) {
        auto* chosen = dynamic_cast<CGateModeProfile*>(m_profileCombo.GetSelectedObject());
        // Nothing chosen is no profile to write.
        m_profile = chosen != nullptr ? CCommonValue<CGateModeProfile*>(chosen)
                                      : CCommonValue<CGateModeProfile*>(nullptr, true);
    }

    // "Immediately" is false, "Wait until occupier moves" true.
    int stepInto = m_stepInto.Differs() ? NoButton : static_cast<int>(m_stepInto.Value());
    DDX_Radio(pDX, IDC_GATE_STEP_IMMEDIATELY, stepInto);
    if (saving && stepInto != NoButton) m_stepInto.SetFromUser(stepInto == 1);

    const bool single = !GroupEdit();
    DDX_LinkOption(pDX, IDC_GATE_IN_NO_CHANGE, m_inLink, single, "object");
    DDX_LinkOption(pDX, IDC_GATE_OUT_NO_CHANGE, m_outLink, single, "object");

    m_inFlow.DoDataExchange(pDX);
    m_outFlow.DoDataExchange(pDX);

    DDX_Control(pDX, IDC_GATE_FORMAL_QUEUE, m_formalQueueBox);
    m_formalQueueBox.DoDataExchange(pDX, m_formalQueue);
}

CKivUIGatePropertySheet* CKivUIGateCommon::Sheet()
{
    // GetParent needs a window, and the cast gives null for another kind of parent, so callers
    // test the result.
    return GetSafeHwnd() != nullptr ? dynamic_cast<CKivUIGatePropertySheet*>(GetParent()) : nullptr;
}

void CKivUIGateCommon::ChooseType(GateType type)
{
    // m_gateType is not set here; the next saving data exchange takes it from the radio buttons.
    m_orientationChanged = true;
    ApplyGateType(CCommonValue<GateType>(type));
    // Only a choice of the user moves the sheet's tabs: at load the sheet sets them from the type it worked out,
    // which passes over gates without sides.
    if (CKivUIGatePropertySheet* sheet = Sheet()) {
        sheet->UpdateUIByGateType(type);
        // In passes true and false, Out false and true, and Switch true for both.
        sheet->UpdateQueuePropertiesUI(type != e_typeOut, type != e_typeIn);
    }
}

void CKivUIGateCommon::OnClickIn()
{
    ChooseType(e_typeIn);
}

void CKivUIGateCommon::OnClickOut()
{
    ChooseType(e_typeOut);
}

void CKivUIGateCommon::OnClickSwitch()
{
    ChooseType(e_typeSwitch);
}

void CKivUIGateCommon::OnClickStepInto()
{
    // Sets just the flag; the value comes from the radio pair at the next saving exchange, and a
    // group save needs both.
    m_stepIntoChanged = true;
}

void CKivUIGateCommon::OnClickFormalQueue()
{
    // The new state is taken straight from the box, and a mixed box gives false. The step-into
    // buttons and the queue tab then follow it.
    m_formalQueue = m_formalQueueBox.GetCheck() == BST_CHECKED;
    EnableStepInto();
    if (CKivUIGatePropertySheet* sheet = Sheet()) sheet->EnableQueuePropertiesTab(m_formalQueue == CTriBool::e_true);
}

void CKivUIGateCommon::ChooseLinkOption(int direction, std::int32_t mode)
{
    // The mode is stored first, because the sheet is then handed the properties read back from
    // this page.
    SetLinkRoutingProperties(direction, mode);
    (direction == e_gateIn ? m_inLinkChanged : m_outLinkChanged) = true;
    if (CKivUIGatePropertySheet* sheet = Sheet()) {
        const auto side = static_cast<Vantel::Model::GateDirection>(direction);
        sheet->UpdateLinkRoutingProperties(side, GetLinkRoutingProperties(direction));
        sheet->EnableLinkingTab(side, mode == CLinkRoutingProperties::e_specifyLinks);
    }
}

// The six link handlers differ in side and mode alone.
void CKivUIGateCommon::OnClickInNoChange()
{
    ChooseLinkOption(e_gateIn, CLinkRoutingProperties::e_noChange);
}

void CKivUIGateCommon::OnClickInFinalDestination()
{
    ChooseLinkOption(e_gateIn, CLinkRoutingProperties::e_finalDestination);
}

void CKivUIGateCommon::OnClickInSpecifyLinks()
{
    ChooseLinkOption(e_gateIn, CLinkRoutingProperties::e_specifyLinks);
}

void CKivUIGateCommon::OnClickOutNoChange()
{
    ChooseLinkOption(e_gateOut, CLinkRoutingProperties::e_noChange);
}

void CKivUIGateCommon::OnClickOutFinalDestination()
{
    ChooseLinkOption(e_gateOut, CLinkRoutingProperties::e_finalDestination);
}

void CKivUIGateCommon::OnClickOutSpecifyLinks()
{
    ChooseLinkOption(e_gateOut, CLinkRoutingProperties::e_specifyLinks);
}

void CKivUIGateCommon::OnClickInLimit()
{
    // The click arrives at this page's message map, so it is passed on to the flow object that was
    // given the limit control's id.
    m_inFlow.OnLimitClicked();
}

void CKivUIGateCommon::OnClickOutLimit()
{
    m_outFlow.OnLimitClicked();
}

void CKivUIGateCommon::ShowLoaded()
{
    // Before the window exists the members simply hold the values, and OnInitDialog shows them
    // later.
    if (GetSafeHwnd() == nullptr) return;
    UpdateData(FALSE);
    ApplyGateType(m_gateType);
}
