#include "objects/CDelayAdditionalDialog.h"

#include "objects/FacingInWorld.h"
#include "platform/quendra/CQuendraApp.h"
#include "resources/tables/AdditionalParametersPages.h"

namespace {

using namespace Resources::Control;

constexpr const char* HelpDocument = "Entity Behaviour Modification Options DELAY POINT.rtf";

} // namespace

BEGIN_MESSAGE_MAP(CDelayAdditionalDialog, CKivUIDataClonesPropertyPage)
ON_BN_CLICKED(CFacingDirectionPageUI::IDC_APPLY_FACING, &CDelayAdditionalDialog::OnBnClickedCheckApplyFacingDirection)
ON_BN_CLICKED(IDC_DELAY_BEHAVIOUR_NONE, &CDelayAdditionalDialog::RegisterSpecialBehaviourChange)
ON_BN_CLICKED(IDC_DELAY_BEHAVIOUR_VEHICLE, &CDelayAdditionalDialog::RegisterSpecialBehaviourChange)
ON_BN_CLICKED(IDC_DELAY_BEHAVIOUR_PLATFORM, &CDelayAdditionalDialog::RegisterSpecialBehaviourChange)
ON_BN_CLICKED(IDC_DELAY_BEHAVIOUR_HELP, &CDelayAdditionalDialog::OnSpecialBehaviourContextHelp)
END_MESSAGE_MAP()

CDelayAdditionalDialog::CDelayAdditionalDialog()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_DELAY_ADDITIONAL),
      CEntitySpecialBehaviourPageUI(IDC_DELAY_BEHAVIOUR_NONE, IDC_DELAY_VEHICLE_DIFFUSING, IDC_DELAY_VEHICLE_WAITING)
{
    FacingInWorld::DeclareFields(*this, m_fields);
    CEntitySpecialBehaviourPageUI::DeclareFields(
        m_fields, Accessors(&Delay_Point::GetSpecialBehaviourType, &Delay_Point::SetSpecialBehaviourType),
        Accessors(&Delay_Point::IsSpecialBehaviourVehicleDiffusing, &Delay_Point::SetSpecialBehaviourVehicleDiffusing),
        Accessors(&Delay_Point::IsSpecialBehaviourVehicleWaiting, &Delay_Point::SetSpecialBehaviourVehicleWaiting));
}

int CDelayAdditionalDialog::TransObjectData(Delay_Point* point, UIObjectTransferDirection direction)
{
    const int answer = m_fields.TransTypedObjectData(point, direction);
    if (answer != 0 && direction == e_objectToControls) ShowLoaded();
    return answer;
}

int CDelayAdditionalDialog::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    const int answer = m_fields.TransObjectsOfClass(objects, direction);
    if (answer != 0 && direction == e_objectToControls) {
        SetGroupEdit(true);
        ShowLoaded();
    }
    return answer;
}

void CDelayAdditionalDialog::OnPropertyPageEnable()
{
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    EnableSections();
}

BOOL CDelayAdditionalDialog::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    EnableSections();
    return TRUE;
}

void CDelayAdditionalDialog::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    m_fields.DoDataExchange(pDX);
    CFacingDirectionPageUI::DoDataExchange(pDX);
}

void CDelayAdditionalDialog::OnBnClickedCheckApplyFacingDirection()
{
    OnApplyFacingClicked();
}

void CDelayAdditionalDialog::RegisterSpecialBehaviourChange()
{
    UpdateData(TRUE);
    OnRadioChanged();
}

void CDelayAdditionalDialog::OnSpecialBehaviourContextHelp()
{
    if (CQuendraApp* app = GetQuendraApp()) app->OpenHelpDocument(HelpDocument);
}

void CDelayAdditionalDialog::ShowLoaded()
{
    // In the data-clones editor the page exists before each delay point is loaded.
    if (GetSafeHwnd() == nullptr) return;
    UpdateData(FALSE);
    EnableSections();
}

void CDelayAdditionalDialog::EnableSections()
{
    // A protected delay point keeps every control as the sheet disabled it.
    if (IsEditObjectImmutable()) return;
    CFacingDirectionPageUI::EnableControls();
    CEntitySpecialBehaviourPageUI::EnableControls();
}
