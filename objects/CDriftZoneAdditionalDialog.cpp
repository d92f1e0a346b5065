/*
 * Edits a drift zone's additional parameters, for one zone or a group, through the field table
 * m_fields that the constructor fills. The table handles the orientation box and the two numbers
 * itself and hands the four radio groups to LoadBehaviour, ExchangeBehaviour and SaveBehaviour.
 * Loading merges the zones' values into the members, and ShowLoaded then fills the controls and
 * enables those that apply. Saving writes the members back, skipping values on which the zones
 * differ. Clicks on the special behaviour radios are remembered, because a group is left alone
 * without one.
 */
#include "objects/CDriftZoneAdditionalDialog.h"

#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinControls.h"
#include "platform/quendra/CQuendraApp.h"
#include "resources/tables/DriftZoneEditor.h"

using namespace Resources::Control;

// The behaviour radios share one handler, which needs to know just that one was clicked and reads
// the new state from the buttons.
BEGIN_MESSAGE_MAP(CDriftZoneAdditionalDialog, CKivUIDataClonesPropertyPage)
ON_BN_CLICKED(IDC_DRIFT_CHANGE_QUEUE_ORIENTATION, &CDriftZoneAdditionalDialog::OnBnClickedCheckChangeQueuingOrientation)
ON_BN_CLICKED(IDC_DRIFT_BEHAVIOUR_NONE, &CDriftZoneAdditionalDialog::RegisterSpecialBehaviourChange)
ON_BN_CLICKED(IDC_DRIFT_BEHAVIOUR_ENTITY_STEP, &CDriftZoneAdditionalDialog::RegisterSpecialBehaviourChange)
ON_BN_CLICKED(IDC_DRIFT_BEHAVIOUR_VEHICLE, &CDriftZoneAdditionalDialog::RegisterSpecialBehaviourChange)
ON_BN_CLICKED(IDC_DRIFT_BEHAVIOUR_HELP, &CDriftZoneAdditionalDialog::OnSpecialBehaviourContextHelp)
END_MESSAGE_MAP()

namespace {

constexpr const char* HelpDocument = "Entity Behaviour Modification Options DRIFT ZONE.rtf";
constexpr const char* NoVehicleBehaviour = "Please select vehicle behaviour type";
// Both the stored special behaviour and the position of its radio, counted from 0 at
// IDC_DRIFT_BEHAVIOUR_NONE.
constexpr int Vehicle = 2;
constexpr float MaxOrientation = 360.0f;
constexpr double MaxDistanceFactor = 100000.0;

// The radio the zone's vehicle behaviour shows: none chosen yet (stored 0) shows no radio.
int VehicleRadio(const Drift_Zone& zone)
{
    // Radios count from 0 and stored behaviours from 1, so stored 2 gives radio 1 and stored 0
    // gives -1. A zone without vehicle behaviour answers 0, whatever it stores.
    return zone.m_specialBehaviour == Vehicle ? zone.m_vehicleBehaviour - 1 : 0;
}

} // namespace

CDriftZoneAdditionalDialog::CDriftZoneAdditionalDialog()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_DRIFT_ZONE_ADDITIONAL),
      m_orientationEdit(true, true, 2, false), m_distanceFactorEdit(false, true, 2, false)
{
    using Zones = std::span<Drift_Zone* const>;
    // The orientation flag is a number in the zone: exactly 1 reads as ticked, and 1 or 0 is
    // written back. The custom entry captures this page, so the table must not outlive it.
    m_fields
        .Check(IDC_DRIFT_CHANGE_QUEUE_ORIENTATION, m_changeOrientationBox,
               Accessors([](const Drift_Zone& zone) { return zone.m_changeQueueOrientation == 1; },
                         [](Drift_Zone& zone, bool change) { zone.m_changeQueueOrientation = change ? 1 : 0; }))
        .Number(IDC_DRIFT_QUEUE_ORIENTATION, m_orientationEdit, &Drift_Zone::m_queueOrientation,
                {-MaxOrientation, MaxOrientation})
        .Number(IDC_DRIFT_DISTANCE_FACTOR, m_distanceFactorEdit, &Drift_Zone::m_distanceFactor,
                {0.0, MaxDistanceFactor})
        .Custom([this](Zones zones, bool) { LoadBehaviour(zones); },
                [this](CDataExchange* pDX) { ExchangeBehaviour(pDX); }, [this](Zones zones) { SaveBehaviour(zones); });
}

int CDriftZoneAdditionalDialog::TransObjectData(Drift_Zone* zone, UIObjectTransferDirection direction)
{
    // An answer of 0 means nothing was transferred, so the controls are refreshed only after a
    // load that succeeded.
    const int answer = m_fields.TransTypedObjectData(zone, direction);
    if (answer != 0 && direction == e_objectToControls) ShowLoaded();
    return answer;
}

int CDriftZoneAdditionalDialog::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    // Group mode outlasts the load: DDV_VehicleTypeSelected and SaveBehaviour ask for it when the
    // user saves.
    if (objects != nullptr && direction == e_objectToControls) SetGroupEdit(true);
    const int answer = m_fields.TransObjectsOfClass(objects, direction);
    if (answer != 0 && direction == e_objectToControls) ShowLoaded();
    return answer;
}

void CDriftZoneAdditionalDialog::LoadBehaviour(std::span<Drift_Zone* const> zones)
{
    // A click made for the zones loaded before must not allow writing to the new ones.
    m_specialBehaviourClicked = false;
    if (zones.empty()) return;
    const Drift_Zone& first = *zones.front();
    // The first zone supplies the starting values and the others are merged in. Priorities 0, 0
    // and 2 end up as differing, so SaveBehaviour leaves that field of each zone as it was.
    m_specialBehaviour.Start(first.m_specialBehaviour);
    m_entityPriority.Start(first.m_entityPriority);
    m_directionPreference.Start(first.m_directionPreference);
    m_vehicleBehaviour.Start(VehicleRadio(first));
    for (const Drift_Zone* zone : zones.subspan(1)) {
        m_specialBehaviour.Merge(zone->m_specialBehaviour);
        m_entityPriority.Merge(zone->m_entityPriority);
        m_directionPreference.Merge(zone->m_directionPreference);
        m_vehicleBehaviour.Merge(VehicleRadio(*zone));
    }
}

void CDriftZoneAdditionalDialog::ExchangeBehaviour(CDataExchange* pDX)
{
    ObjectFieldsDetail::ExchangeRadio(pDX, IDC_DRIFT_BEHAVIOUR_NONE, m_specialBehaviour);
    ObjectFieldsDetail::ExchangeRadio(pDX, IDC_DRIFT_PRIORITY_NORMAL, m_entityPriority);
    ObjectFieldsDetail::ExchangeRadio(pDX, IDC_DRIFT_DIRECTION_NONE, m_directionPreference);
    ObjectFieldsDetail::ExchangeRadio(pDX, IDC_DRIFT_VEHICLE_ALIGHTING, m_vehicleBehaviour);
    // The check comes last because it compares the special behaviour with the vehicle radio, and
    // both must have been read by then.
    DDV_VehicleTypeSelected(pDX);
}

void CDriftZoneAdditionalDialog::DDV_VehicleTypeSelected(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate || GroupEdit() || m_specialBehaviour.Differs()) return;
    if (m_specialBehaviour.Value() != Vehicle) return;
    const int vehicle = m_vehicleBehaviour.Value();
    // Radio 0 or 1 is a valid choice. A zone stored with 0 loads as -1, so saving it as a vehicle
    // zone without picking a radio ends in the message.
    if (!m_vehicleBehaviour.Differs() && vehicle >= 0 && vehicle <= 1) return;
    // The message must come before Fail, which leaves the exchange by an exception.
    AfxMessageBox(NoVehicleBehaviour, MB_OK);
    pDX->Fail();
}

void CDriftZoneAdditionalDialog::SaveBehaviour(std::span<Drift_Zone* const> zones) const
{
    // In a group the four are written only once the user chose a special behaviour: priority, direction and
    // vehicle radios alone change nothing.
    if (GroupEdit() && !m_specialBehaviourClicked) return;
    for (Drift_Zone* zone : zones) {
        if (!m_specialBehaviour.Differs()) zone->m_specialBehaviour = m_specialBehaviour.Value();
        if (!m_entityPriority.Differs()) zone->m_entityPriority = m_entityPriority.Value();
        if (!m_directionPreference.Differs()) zone->m_directionPreference = m_directionPreference.Value();
        // The zone's own behaviour is tested after the line that may have just changed it, so the
        // vehicle field fits what the zone now holds. Leaving vehicle behaviour resets the field
        // to 0; otherwise radio 1 is stored as 2, and -1 keeps the old value.
        if (zone->m_specialBehaviour != Vehicle)
            zone->m_vehicleBehaviour = 0;
        else if (!m_vehicleBehaviour.Differs() && m_vehicleBehaviour.Value() >= 0)
            zone->m_vehicleBehaviour = m_vehicleBehaviour.Value() + 1;
    }
}

void CDriftZoneAdditionalDialog::DoEnableDisable()
{
    if (GetSafeHwnd() == nullptr || IsEditObjectImmutable()) return;
    // An indeterminate box, from zones that disagree, counts as ticked here, so the orientation
    // can still be edited for the group.
    Enable({IDC_DRIFT_QUEUE_ORIENTATION_LABEL, IDC_DRIFT_QUEUE_ORIENTATION, IDC_DRIFT_QUEUE_ORIENTATION_UNITS},
           IsDlgButtonChecked(IDC_DRIFT_CHANGE_QUEUE_ORIENTATION) != BST_UNCHECKED);
}

void CDriftZoneAdditionalDialog::DoEnableDisableEntityBehaviour(bool enable)
{
    Enable({IDC_DRIFT_PRIORITY_LABEL, IDC_DRIFT_PRIORITY_NORMAL, IDC_DRIFT_PRIORITY_LOW, IDC_DRIFT_PRIORITY_HIGH,
            IDC_DRIFT_DIRECTION_LABEL, IDC_DRIFT_DIRECTION_NONE, IDC_DRIFT_DIRECTION_LEFT, IDC_DRIFT_DIRECTION_RIGHT},
           enable);
}

void CDriftZoneAdditionalDialog::DoEnableDisableVehicleBehaviour(bool enable)
{
    Enable({IDC_DRIFT_VEHICLE_LABEL, IDC_DRIFT_VEHICLE_ALIGHTING, IDC_DRIFT_VEHICLE_LATE_BOARDING}, enable);
}

void CDriftZoneAdditionalDialog::OnPropertyPageEnable()
{
    // The page's own rules run after the base class, so that they have the last word on its
    // controls.
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    DoEnableDisable();
    EnableBehaviours();
}

BOOL CDriftZoneAdditionalDialog::OnInitDialog()
{
    // The base call fills the controls, and the enabling below reads the buttons' state, so it has
    // to come first.
    CKivUIDataClonesPropertyPage::OnInitDialog();
    DoEnableDisable();
    EnableBehaviours();
    return TRUE;
}

void CDriftZoneAdditionalDialog::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    m_fields.DoDataExchange(pDX);
}

void CDriftZoneAdditionalDialog::OnBnClickedCheckChangeQueuingOrientation()
{
    DoEnableDisable();
}

void CDriftZoneAdditionalDialog::RegisterSpecialBehaviourChange()
{
    // Clicking the radio that is already chosen counts too; it lets a group save its priority,
    // direction and vehicle radios.
    m_specialBehaviourClicked = true;
    EnableBehaviours();
}

void CDriftZoneAdditionalDialog::OnSpecialBehaviourContextHelp()
{
    if (CQuendraApp* app = GetQuendraApp()) app->OpenHelpDocument(HelpDocument);
}

void CDriftZoneAdditionalDialog::EnableBehaviours()
{
    if (GetSafeHwnd() == nullptr || IsEditObjectImmutable()) return;
    // With no radio chosen, as when the zones of a group differ, both sets of controls are
    // disabled.
    DoEnableDisableEntityBehaviour(IsDlgButtonChecked(IDC_DRIFT_BEHAVIOUR_ENTITY_STEP) == BST_CHECKED);
    DoEnableDisableVehicleBehaviour(IsDlgButtonChecked(IDC_DRIFT_BEHAVIOUR_VEHICLE) == BST_CHECKED);
}

void CDriftZoneAdditionalDialog::Enable(std::initializer_list<int> controls, bool enable)
{
    for (const int control : controls)
        if (CWnd* window = GetDlgItem(control)) window->EnableWindow(enable);
}

void CDriftZoneAdditionalDialog::ShowLoaded()
{
    // In the data-clones editor the page exists before each zone is loaded.
    if (GetSafeHwnd() == nullptr) return;
    // The buttons must show the loaded values before the two enabling steps query them.
    UpdateData(FALSE);
    DoEnableDisable();
    EnableBehaviours();
}
