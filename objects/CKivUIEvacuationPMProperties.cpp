/*
 * Runs a dialog page on which a waiting-time profile is either derived from radio categories or
 * typed in as minimum, mean and maximum. The owner fills the public fields and calls ShowFields,
 * or the dialog's initialisation shows them; a category click then goes through the enable rule
 * and on to the profile step. Both steps read the controls back into the fields, so freshly loaded
 * fields must reach the controls before either runs. The combo's index m_type stays outside the
 * data exchange and is set by hand.
 */
#include "objects/CKivUIEvacuationPMProperties.h"

#include "platform/kivora/CEvacuationPremovementTime.h"
#include "platform/mfc/CDataExchange.h"
#include "resources/tables/EvacuationPremovementPage.h"

#include <span>

namespace {

using namespace Resources::Control;

// One day, 24 * 60 * 60 seconds; a delay outside 0 to this limit is refused.
constexpr int MaximumSeconds = 86400;
// An entry's position is the combo index stored in m_type and compared with the type codes, so the
// order must not change.
constexpr const char* TypeNames[] = {"British Standard PD 7974-6", "Custom"};

// Labels are listed with their radios so that a whole group greys together when the type is
// custom.
constexpr int kCategoryControls[] = {
    IDC_PM_SCENARIO_LABEL,
    IDC_PM_GENERIC_BUILDING,
    IDC_PM_MEDICAL_CARE,
    IDC_PM_TRANSPORTATION,
    IDC_PM_ALERTNESS_LABEL,
    IDC_PM_AWAKE,
    IDC_PM_SLEEPING,
    IDC_PM_MANAGED_OCCUPANCY,
    IDC_PM_FAMILIARITY_LABEL,
    IDC_PM_FAMILIAR,
    IDC_PM_UNFAMILIAR,
    IDC_PM_BUILDING_TYPE_LABEL,
    IDC_PM_B1,
    IDC_PM_B2,
    IDC_PM_B3,
    IDC_PM_STAFF_TRAINING_LABEL,
    IDC_PM_M1,
    IDC_PM_M2,
    IDC_PM_M3,
    IDC_PM_ALARM_TYPE_LABEL,
    IDC_PM_A1,
    IDC_PM_A2,
    IDC_PM_A3,
};
constexpr int kValueControls[] = {IDC_PM_MINIMUM_LABEL, IDC_PM_MINIMUM,       IDC_PM_MEAN_LABEL,
                                  IDC_PM_MEAN,          IDC_PM_MAXIMUM_LABEL, IDC_PM_MAXIMUM};
// The radios a scenario has no use for.
constexpr int kFamiliarityRadios[] = {IDC_PM_FAMILIAR, IDC_PM_UNFAMILIAR};
constexpr int kNotInMedicalCare[] = {IDC_PM_MANAGED_OCCUPANCY, IDC_PM_FAMILIAR, IDC_PM_UNFAMILIAR};
constexpr int kNotInTransportation[] = {IDC_PM_AWAKE, IDC_PM_SLEEPING, IDC_PM_MANAGED_OCCUPANCY, IDC_PM_FAMILIAR,
                                        IDC_PM_UNFAMILIAR};

} // namespace

BEGIN_MESSAGE_MAP(CKivUIEvacuationPMProperties, CKivUIDataClonesPropertyPage)
ON_CBN_SELENDOK(IDC_PM_TYPE, &CKivUIEvacuationPMProperties::OnTypeChosen)
ON_CONTROL_RANGE(BN_CLICKED, IDC_PM_GENERIC_BUILDING, IDC_PM_A3, &CKivUIEvacuationPMProperties::OnCategoryClicked)
ON_EN_CHANGE(IDC_PM_MINIMUM, &CKivUIEvacuationPMProperties::OnValueChanged)
ON_EN_CHANGE(IDC_PM_MEAN, &CKivUIEvacuationPMProperties::OnValueChanged)
ON_EN_CHANGE(IDC_PM_MAXIMUM, &CKivUIEvacuationPMProperties::OnValueChanged)
END_MESSAGE_MAP()

IMPLEMENT_DYNAMIC(CKivUIEvacuationPMProperties, CKivUIDataClonesPropertyPage)

CKivUIEvacuationPMProperties::CKivUIEvacuationPMProperties()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_EVACUATION_PREMOVEMENT), m_scenario(0), m_alertness(0),
      m_familiarity(0), m_buildingType(0), m_staffTraining(0), m_alarmType(0), m_type(0), m_minimum(0), m_mean(0),
      m_maximum(0), m_changed(false)
{
}

void CKivUIEvacuationPMProperties::OnPropertyPageEnable()
{
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    ApplyEnableRule();
}

void CKivUIEvacuationPMProperties::ShowFields()
{
    // Without a window there is nothing to show yet; OnInitDialog shows the same fields later.
    if (GetSafeHwnd() == nullptr) return;
    m_typeCombo.SetCurSel(m_type);
    // Must come before the two calls below, since both read the controls back and would otherwise
    // replace the new fields with the old screen contents.
    UpdateData(FALSE);
    ApplyEnableRule();
    GenerateProfile();
}

BOOL CKivUIEvacuationPMProperties::OnInitDialog()
{
    // The base call runs the first data exchange, which attaches m_typeCombo; before it the combo
    // has no window to take strings.
    CKivUIDataClonesPropertyPage::OnInitDialog();
    for (const char* name : TypeNames)
        m_typeCombo.AddString(name);
    m_typeCombo.SetCurSel(m_type);
    ApplyEnableRule();
    GenerateProfile();
    return TRUE;
}

void CKivUIEvacuationPMProperties::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PM_TYPE, m_typeCombo);
    // The id is that of the first radio in its group; the field holds the zero-based position of
    // the selected one, or -1 if none is selected.
    DDX_Radio(pDX, IDC_PM_GENERIC_BUILDING, m_scenario);
    DDX_Radio(pDX, IDC_PM_AWAKE, m_alertness);
    DDX_Radio(pDX, IDC_PM_FAMILIAR, m_familiarity);
    DDX_Radio(pDX, IDC_PM_B1, m_buildingType);
    DDX_Radio(pDX, IDC_PM_M1, m_staffTraining);
    DDX_Radio(pDX, IDC_PM_A1, m_alarmType);
    // Each value is checked straight after it is read, so a refusal puts the caret in the edit refused.
    DDX_Text(pDX, IDC_PM_MINIMUM, m_minimum);
    DDV_MinMaxInt(pDX, m_minimum, 0, MaximumSeconds);
    DDX_Text(pDX, IDC_PM_MEAN, m_mean);
    DDV_MinMaxInt(pDX, m_mean, 0, MaximumSeconds);
    DDX_Text(pDX, IDC_PM_MAXIMUM, m_maximum);
    DDV_MinMaxInt(pDX, m_maximum, 0, MaximumSeconds);
}

void CKivUIEvacuationPMProperties::OnCategoryClicked(UINT)
{
    m_changed = true;
    ApplyEnableRule();
    GenerateProfile();
}

void CKivUIEvacuationPMProperties::OnTypeChosen()
{
    m_changed = true;
    // The index is read by hand because DoDataExchange binds the combo but not its value.
    m_type = m_typeCombo.GetCurSel();
    ApplyEnableRule();
    // Switching to custom keeps the numbers already shown as a starting point for typing.
    if (m_type == CEvacuationPremovementTime::e_typeGuidance) GenerateProfile();
}

void CKivUIEvacuationPMProperties::OnValueChanged()
{
    m_changed = true;
}

void CKivUIEvacuationPMProperties::ApplyEnableRule()
{
    // A protected zone keeps every control as the sheet disabled it.
    if (GetSafeHwnd() == nullptr || IsEditObjectImmutable()) return;
    UpdateData(TRUE);
    const auto enable = [this](std::span<const int> controls, bool on) {
        for (const int control : controls)
            if (CWnd* window = GetDlgItem(control)) window->EnableWindow(on ? TRUE : FALSE);
    };
    const bool custom = m_type == CEvacuationPremovementTime::e_typeCustom;
    // Both groups are first set as a whole and the scenario then switches single radios off, so
    // controls greyed for an earlier scenario come back.
    enable(kCategoryControls, !custom);
    enable(kValueControls, custom);
    if (custom) return;
    switch (m_scenario) {
    case CEvacuationPremovementTime::e_genericBuilding:
        if (m_alertness == CEvacuationPremovementTime::e_managedOccupancy) enable(kFamiliarityRadios, false);
        break;
    case CEvacuationPremovementTime::e_medicalCare:
        enable(kNotInMedicalCare, false);
        // The managed radio has just been disabled, so a selection on it moves to sleeping. It is
        // written back at once, because a later GenerateProfile rereads the controls and would
        // otherwise find the old choice.
        if (m_alertness == CEvacuationPremovementTime::e_managedOccupancy) {
            m_alertness = CEvacuationPremovementTime::e_sleeping;
            UpdateData(FALSE);
        }
        break;
    case CEvacuationPremovementTime::e_transportation:
        enable(kNotInTransportation, false);
        break;
    default:
        break;
    }
}

void CKivUIEvacuationPMProperties::GenerateProfile()
{
    if (GetSafeHwnd() == nullptr) return;
    UpdateData(TRUE);
    CEvacuationPremovementTime time;
    // Categories it has no figures for leave the values as they are.
    time.SetDelays(m_minimum, m_mean, m_maximum);
    time.m_type = m_type;
    time.m_scenario = m_scenario;
    time.m_alertness = m_alertness;
    time.m_familiarity = m_familiarity;
    time.m_buildingType = m_buildingType;
    time.m_staffTraining = m_staffTraining;
    time.m_alarmType = m_alarmType;
    time.GenerateProfile();
    // Custom figures are the user's own, so the generated result is dropped for them.
    if (m_type == CEvacuationPremovementTime::e_typeGuidance) {
        m_minimum = time.m_minimum;
        m_mean = time.m_mean;
        m_maximum = time.m_maximum;
    }
    UpdateData(FALSE);
}
