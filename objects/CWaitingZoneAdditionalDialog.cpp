/*
 * Extends the facing page for waiting zones with special-behaviour radios, vehicle options and an
 * availability check box. The constructor declares in m_fields which accessors or member of
 * CWaitingZone stand behind each control. Clicks on the radios pass through one handler to
 * CEntitySpecialBehaviourPageUI, which also supplies the enable rule for these controls.
 */
#include "objects/CWaitingZoneAdditionalDialog.h"

#include "platform/quendra/CQuendraApp.h"
#include "resources/tables/AdditionalParametersPages.h"

namespace {

using namespace Resources::Control;

constexpr const char* HelpDocument = "Entity Behaviour Modification Options WAITING ZONE.rtf";

} // namespace

// The three behaviour radios can share a handler because it reads the controls again instead of
// being told which one was clicked.
BEGIN_MESSAGE_MAP(CWaitingZoneAdditionalDialog, FacingAdditionalPage<CWaitingZone>)
ON_BN_CLICKED(CFacingDirectionPageUI::IDC_APPLY_FACING,
              &CWaitingZoneAdditionalDialog::OnBnClickedCheckApplyFacingDirection)
ON_BN_CLICKED(IDC_WAITING_BEHAVIOUR_NONE, &CWaitingZoneAdditionalDialog::RegisterSpecialBehaviourChange)
ON_BN_CLICKED(IDC_WAITING_BEHAVIOUR_VEHICLE, &CWaitingZoneAdditionalDialog::RegisterSpecialBehaviourChange)
ON_BN_CLICKED(IDC_WAITING_BEHAVIOUR_PLATFORM, &CWaitingZoneAdditionalDialog::RegisterSpecialBehaviourChange)
ON_BN_CLICKED(IDC_WAITING_BEHAVIOUR_HELP, &CWaitingZoneAdditionalDialog::OnSpecialBehaviourContextHelp)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(CWaitingZoneAdditionalDialog, CKivUIDataClonesPropertyPage)

CWaitingZoneAdditionalDialog::CWaitingZoneAdditionalDialog()
    : FacingAdditionalPage<CWaitingZone>(Resources::Dialog::IDD_WAITING_ZONE_ADDITIONAL),
      CEntitySpecialBehaviourPageUI(IDC_WAITING_BEHAVIOUR_NONE, IDC_WAITING_VEHICLE_DIFFUSING,
                                    IDC_WAITING_VEHICLE_WAITING)
{
    // The last two accessor pairs, diffusing then waiting, follow the order of the vehicle
    // controls passed to the base constructor above.
    CEntitySpecialBehaviourPageUI::DeclareFields(
        m_fields, Accessors(&CWaitingZone::GetSpecialBehaviourType, &CWaitingZone::SetSpecialBehaviourType),
        Accessors(&CWaitingZone::IsSpecialBehaviourVehicleDiffusing,
                  &CWaitingZone::SetSpecialBehaviourVehicleDiffusing),
        Accessors(&CWaitingZone::IsSpecialBehaviourVehicleWaiting, &CWaitingZone::SetSpecialBehaviourVehicleWaiting));
    m_fields.Check(IDC_WAITING_USE_AVAILABILITY, m_useAvailabilityCheck, &CWaitingZone::m_useAvailability);
}

void CWaitingZoneAdditionalDialog::EnableOwnSections()
{
    CEntitySpecialBehaviourPageUI::EnableControls();
}

void CWaitingZoneAdditionalDialog::RegisterSpecialBehaviourChange()
{
    // The exchange must come first, so that the values bound to the controls are current when
    // OnRadioChanged runs.
    UpdateData(TRUE);
    OnRadioChanged();
}

void CWaitingZoneAdditionalDialog::OnSpecialBehaviourContextHelp()
{
    // Without an application object the click does nothing.
    if (CQuendraApp* app = GetQuendraApp()) app->OpenHelpDocument(HelpDocument);
}
