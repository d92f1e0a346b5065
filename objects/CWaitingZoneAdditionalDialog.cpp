#include "objects/CWaitingZoneAdditionalDialog.h"

#include "objects/FacingInWorld.h"
#include "platform/quendra/CQuendraApp.h"
#include "resources/tables/AdditionalParametersPages.h"

namespace {

using namespace Resources::Control;

constexpr const char* HelpDocument = "Entity Behaviour Modification Options WAITING ZONE.rtf";

} // namespace

BEGIN_MESSAGE_MAP(CWaitingZoneAdditionalDialog, CKivUIDataClonesPropertyPage)
ON_BN_CLICKED(CFacingDirectionPageUI::IDC_APPLY_FACING,
              &CWaitingZoneAdditionalDialog::OnBnClickedCheckApplyFacingDirection)
ON_BN_CLICKED(IDC_WAITING_BEHAVIOUR_NONE, &CWaitingZoneAdditionalDialog::RegisterSpecialBehaviourChange)
ON_BN_CLICKED(IDC_WAITING_BEHAVIOUR_VEHICLE, &CWaitingZoneAdditionalDialog::RegisterSpecialBehaviourChange)
ON_BN_CLICKED(IDC_WAITING_BEHAVIOUR_PLATFORM, &CWaitingZoneAdditionalDialog::RegisterSpecialBehaviourChange)
ON_BN_CLICKED(IDC_WAITING_BEHAVIOUR_HELP, &CWaitingZoneAdditionalDialog::OnSpecialBehaviourContextHelp)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(CWaitingZoneAdditionalDialog, CKivUIDataClonesPropertyPage)

CWaitingZoneAdditionalDialog::CWaitingZoneAdditionalDialog()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_WAITING_ZONE_ADDITIONAL),
      CEntitySpecialBehaviourPageUI(IDC_WAITING_BEHAVIOUR_NONE, IDC_WAITING_VEHICLE_DIFFUSING,
                                    IDC_WAITING_VEHICLE_WAITING)
{
    FacingInWorld::DeclareFields(*this, m_fields);
    CEntitySpecialBehaviourPageUI::DeclareFields(
        m_fields, Accessors(&CWaitingZone::GetSpecialBehaviourType, &CWaitingZone::SetSpecialBehaviourType),
        Accessors(&CWaitingZone::IsSpecialBehaviourVehicleDiffusing,
                  &CWaitingZone::SetSpecialBehaviourVehicleDiffusing),
        Accessors(&CWaitingZone::IsSpecialBehaviourVehicleWaiting, &CWaitingZone::SetSpecialBehaviourVehicleWaiting));
    m_fields.Check(IDC_WAITING_USE_AVAILABILITY, m_useAvailabilityCheck, &CWaitingZone::m_useAvailability);
}

int CWaitingZoneAdditionalDialog::TransObjectData(CWaitingZone* zone, UIObjectTransferDirection direction)
{
    const int answer = m_fields.TransTypedObjectData(zone, direction);
    if (answer != 0 && direction == e_objectToControls) ShowLoaded();
    return answer;
}

int CWaitingZoneAdditionalDialog::TransObjectArrayData(CGenericObjectArray* objects,
                                                       UIObjectTransferDirection direction)
{
    const int answer = m_fields.TransObjectsOfClass(objects, direction);
    if (answer != 0 && direction == e_objectToControls) {
        SetGroupEdit(true);
        ShowLoaded();
    }
    return answer;
}

BOOL CWaitingZoneAdditionalDialog::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    EnableSections();
    return TRUE;
}

void CWaitingZoneAdditionalDialog::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    m_fields.DoDataExchange(pDX);
    CFacingDirectionPageUI::DoDataExchange(pDX);
}

void CWaitingZoneAdditionalDialog::OnBnClickedCheckApplyFacingDirection()
{
    OnApplyFacingClicked();
}

void CWaitingZoneAdditionalDialog::RegisterSpecialBehaviourChange()
{
    UpdateData(TRUE);
    OnRadioChanged();
}

void CWaitingZoneAdditionalDialog::OnSpecialBehaviourContextHelp()
{
    if (CQuendraApp* app = GetQuendraApp()) app->OpenHelpDocument(HelpDocument);
}

void CWaitingZoneAdditionalDialog::ShowLoaded()
{
    // In the data-clones editor the page exists before each waiting zone is loaded.
    if (GetSafeHwnd() == nullptr) return;
    UpdateData(FALSE);
    EnableSections();
}

void CWaitingZoneAdditionalDialog::EnableSections()
{
    // A protected waiting zone keeps every control as the sheet disabled it.
    if (IsEditObjectImmutable()) return;
    CFacingDirectionPageUI::EnableControls();
    CEntitySpecialBehaviourPageUI::EnableControls();
}
