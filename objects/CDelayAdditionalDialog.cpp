/*
 * Adds a special-behaviour section to the facing page for delay points. The constructor ties the
 * section's fields to getters and setters of Delay_Point, and the three behaviour radios share one
 * handler that reads the controls before the section reacts.
 */
#include "objects/CDelayAdditionalDialog.h"

#include "platform/quendra/CQuendraApp.h"
#include "resources/tables/AdditionalParametersPages.h"

namespace {

using namespace Resources::Control;

constexpr const char* HelpDocument = "Entity Behaviour Modification Options DELAY POINT.rtf";

} // namespace

BEGIN_MESSAGE_MAP(CDelayAdditionalDialog, FacingAdditionalPage<Delay_Point>)
ON_BN_CLICKED(CFacingDirectionPageUI::IDC_APPLY_FACING, &CDelayAdditionalDialog::OnBnClickedCheckApplyFacingDirection)
ON_BN_CLICKED(IDC_DELAY_BEHAVIOUR_NONE, &CDelayAdditionalDialog::RegisterSpecialBehaviourChange)
ON_BN_CLICKED(IDC_DELAY_BEHAVIOUR_VEHICLE, &CDelayAdditionalDialog::RegisterSpecialBehaviourChange)
ON_BN_CLICKED(IDC_DELAY_BEHAVIOUR_PLATFORM, &CDelayAdditionalDialog::RegisterSpecialBehaviourChange)
ON_BN_CLICKED(IDC_DELAY_BEHAVIOUR_HELP, &CDelayAdditionalDialog::OnSpecialBehaviourContextHelp)
END_MESSAGE_MAP()

CDelayAdditionalDialog::CDelayAdditionalDialog()
    : FacingAdditionalPage<Delay_Point>(Resources::Dialog::IDD_DELAY_ADDITIONAL),
      CEntitySpecialBehaviourPageUI(IDC_DELAY_BEHAVIOUR_NONE, IDC_DELAY_VEHICLE_DIFFUSING, IDC_DELAY_VEHICLE_WAITING)
{
    // Each value is declared as a getter and setter pair, so this class needs no load or save code
    // of its own for them.
    CEntitySpecialBehaviourPageUI::DeclareFields(
        m_fields, Accessors(&Delay_Point::GetSpecialBehaviourType, &Delay_Point::SetSpecialBehaviourType),
        Accessors(&Delay_Point::IsSpecialBehaviourVehicleDiffusing, &Delay_Point::SetSpecialBehaviourVehicleDiffusing),
        Accessors(&Delay_Point::IsSpecialBehaviourVehicleWaiting, &Delay_Point::SetSpecialBehaviourVehicleWaiting));
}

void CDelayAdditionalDialog::EnableOwnSections()
{
    CEntitySpecialBehaviourPageUI::EnableControls();
}

void CDelayAdditionalDialog::RegisterSpecialBehaviourChange()
{
    // The controls must be read into the members first; otherwise OnRadioChanged would work from
    // the choice before the click.
    UpdateData(TRUE);
    OnRadioChanged();
}

void CDelayAdditionalDialog::OnSpecialBehaviourContextHelp()
{
    // Without an application object the click does nothing.
    if (CQuendraApp* app = GetQuendraApp()) app->OpenHelpDocument(HelpDocument);
}
