/*
 * Edits the parameters of one escalator or a group, including speed, slope, direction, standing
 * side, link option and flow limit. Loading copies the objects into members and then into the
 * controls; saving runs the exchange with its checks and then writes the members back. In a group,
 * a value on which the escalators disagree is kept as empty or differing and shown blank. Change
 * flags then decide what a group save may write, so they are cleared after each filling of the
 * controls. A click on a link option is also passed to the owning sheet at once.
 */
#include "objects/CEscalatorPropertiesDlg.h"

#include "framework/CKivUIDataFactory.h"
#include "framework/CObjectFields.h"
#include "objects/EscalatorPageSheet.h"
#include "platform/kivora/CNewEscalatorObject.h"
#include "platform/kivora/CUpperLevelObject.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/utility/CUnitConversion.h"
#include "resources/tables/EscalatorParametersPage.h"

#include <cmath>

namespace {

using namespace Resources::Control;
using Vantel::Utility::CUnitConversion;

constexpr double MaxDistanceFactor = 100000.0;
constexpr double MaxSlope = 45.0;
// Speeds on a bound pass, and so do speeds within this of it.
constexpr double BoundMargin = 0.001;
// Must match the number of standing-side radios, whose positions are cast straight to the
// enumeration.
constexpr int StandingSides = 4;
// The unit in which the escalators' speeds and the speed bounds are held; conversion happens just
// for display and input.
constexpr const char* SpeedUnit = "metres / second";
constexpr const char* GroupName = "Multiple Escalators";

CString CurrentSpeedUnit()
{
    // With no value to convert, the call serves to get the name of the unit.
    return CUnitConversion::ConvertToCurrentUnitSystem(SpeedUnit, nullptr);
}

double InCurrentUnits(double speed)
{
    // Converts the parameter, which is a copy, so the caller's speed stays in metres per second.
    CUnitConversion::ConvertToCurrentUnitSystem(SpeedUnit, &speed);
    return speed;
}

CCommonValue<int> DirectionRadio(std::int32_t direction)
{
    // Stored directions are 1 and 2 and the radios 0 and 1. Anything else is marked as differing,
    // which leaves both radios empty and makes a single escalator fail its check until one is
    // chosen.
    if (direction != 1 && direction != 2) return CCommonValue<int>(CEscalatorPropertiesDlg::e_radioUp, true);
    return CCommonValue<int>(direction - 1);
}

std::optional<CNewEscalatorObject::EscalatorStandingSide> StandingSideRadio(int index)
{
    // The range check keeps -1, the position when no radio is chosen, and unknown stored values
    // out of the cast.
    if (index < 0 || index >= StandingSides) return std::nullopt;
    return static_cast<CNewEscalatorObject::EscalatorStandingSide>(index);
}

void Fail(CDataExchange* pDX, const CString& message)
{
    // The message has to be shown first, since Fail throws and ends the exchange.
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    pDX->Fail();
}

// The edit's text when loading: the value in two decimals, or nothing when there is none.
void ShowNumber(CDataExchange* pDX, int control, CCommonNumberEdit& edit, std::optional<double> value)
{
    // The edit must be attached to its window before a value can be put into it.
    DDX_Control(pDX, control, edit);
    if (value)
        edit.SetValue(*value);
    else
        edit.Clear();
    // Filling the edit must not count as typing, or a group save would write the value to the
    // escalators.
    edit.SetChanged(false);
}

// The typed value when saving, only when the user changed the edit.
std::optional<double> TypedNumber(CDataExchange* pDX, int control, CCommonNumberEdit& edit)
{
    DDX_Control(pDX, control, edit);
    // An untouched edit is not read back, because its text is rounded: a stored 0.504 appears as
    // 0.50 and would be saved as 0.5.
    if (!edit.IsChanged()) return std::nullopt;
    double typed = 0.0;
    DDX_Text(pDX, control, typed);
    return typed;
}

} // namespace

IMPLEMENT_DYNAMIC(CEscalatorPropertiesDlg, CKivUIDataClonesPropertyPage)

BEGIN_MESSAGE_MAP(CEscalatorPropertiesDlg, CKivUIDataClonesPropertyPage)
ON_EN_CHANGE(IDC_ESCALATOR_DESCRIPTION, &CEscalatorPropertiesDlg::OnEnChangeStairDescription)
ON_BN_CLICKED(IDC_ESCALATOR_UP, &CEscalatorPropertiesDlg::OnBnClickedRadioUp)
ON_BN_CLICKED(IDC_ESCALATOR_DOWN, &CEscalatorPropertiesDlg::OnBnClickedRadioDown)
ON_BN_CLICKED(IDC_ESCALATOR_STAND_LEFT, &CEscalatorPropertiesDlg::OnEnChangeEscalatorStandingSide)
ON_BN_CLICKED(IDC_ESCALATOR_STAND_RIGHT, &CEscalatorPropertiesDlg::OnEnChangeEscalatorStandingSide)
ON_BN_CLICKED(IDC_ESCALATOR_STAND_BOTH, &CEscalatorPropertiesDlg::OnEnChangeEscalatorStandingSide)
ON_BN_CLICKED(IDC_ESCALATOR_WALK_BOTH, &CEscalatorPropertiesDlg::OnEnChangeEscalatorStandingSide)
ON_BN_CLICKED(IDC_ESCALATOR_LINK_NO_CHANGE, &CEscalatorPropertiesDlg::OnBnClickedLinkNoChange)
ON_BN_CLICKED(IDC_ESCALATOR_LINK_FINAL_DESTINATION, &CEscalatorPropertiesDlg::OnBnClickedLinkFinalDestination)
ON_BN_CLICKED(IDC_ESCALATOR_LINK_SPECIFY, &CEscalatorPropertiesDlg::OnBnClickedLinkSpecify)
ON_BN_CLICKED(IDC_ESCALATOR_LIMIT_FLOW, &CEscalatorPropertiesDlg::OnLimitFlowRate)
END_MESSAGE_MAP()

CEscalatorPropertiesDlg::CEscalatorPropertiesDlg(CWnd*)
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_ESCALATOR_PARAMETERS),
      CFlowLimitingPageUI(IDC_ESCALATOR_LIMIT_FLOW, IDC_ESCALATOR_MAX_FLOW, IDC_ESCALATOR_FLOW_UNITS,
                          IDC_ESCALATOR_FLOW_GROUP),
      m_speedEdit(false, true, 2, false), m_slopeEdit(true, true, 2, false), m_distanceFactorEdit(true, true, 2, false)
{
}

CString CEscalatorPropertiesDlg::SpeedFault(double speed, double slope)
{
    // The slope is turned from degrees into radians. The bounds apply to the horizontal part of
    // the speed, so along the slope they grow by 1 / cosine: at 30 degrees the cosine is 0.866 and
    // both bounds are about 1.155 times as high, and at 45 degrees about 1.414 times. The limit on
    // the slope keeps the cosine well above zero.
    const double c = std::cos(slope * 6.283185307179586 / 360.0);
    const double upper = MaxSpeed / c + BoundMargin;
    const double lower = MinSpeed / c - BoundMargin;
    const CString unit = CurrentSpeedUnit();
    CString message;
    if (speed > upper)
        message.Format("Escalator tangential speed divided by cosine(slope) must be less than %.2f %s. With a slope "
                       "of %.2f degrees, a maximum tangential speed of %.2f %s is allowed. ",
                       InCurrentUnits(MaxSpeed), unit.GetString(), slope, InCurrentUnits(upper), unit.GetString());
    else if (speed < lower)
        message.Format("Escalator tangential speed divided by cosine(slope) must be greater than %.2f %s. With a slope "
                       "of %.2f degrees, a minimum tangential speed of %.2f %s is allowed. ",
                       InCurrentUnits(MinSpeed), unit.GetString(), slope, InCurrentUnits(lower), unit.GetString());
    // An empty message means that the speed is within the bounds; ExchangeSpeed relies on this.
    return message;
}

int CEscalatorPropertiesDlg::TransObjectData(CNewEscalatorObject* escalator, UIObjectTransferDirection direction)
{
    if (escalator == nullptr) return 0;
    if (direction == e_objectToControls) {
        LoadSingle(*escalator);
        ShowLoaded();
    } else {
        SaveSingle(*escalator);
    }
    return 1;
}

int CEscalatorPropertiesDlg::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    if (objects == nullptr) return 0;
    if (direction == e_objectToControls) {
        LoadGroup(*objects);
        ShowLoaded();
    } else {
        SaveGroup(*objects);
    }
    return 1;
}

void CEscalatorPropertiesDlg::SetFilterMode(bool filter)
{
    m_filter = filter;
    // Whether the distance factor is shown and enabled depends on the filter, so the controls are
    // filled and enabled again.
    ShowLoaded();
}

void CEscalatorPropertiesDlg::ClearChangeFlags()
{
    m_nameChanged = m_directionChanged = m_standingSideChanged = m_linkOptionChanged = false;
    m_speedEdit.SetChanged(false);
    m_slopeEdit.SetChanged(false);
    m_distanceFactorEdit.SetChanged(false);
}

void CEscalatorPropertiesDlg::LoadSingle(CNewEscalatorObject& escalator)
{
    CFlowLimitingPageUI::TransObjectData(&escalator, e_objectToControls);
    SetGroupEdit(false);
    m_name = escalator.GetDescription();
    // The name as loaded is kept beside the one that the edit changes.
    m_loadedName = m_name;
    m_direction = DirectionRadio(escalator.GetEscalatorDirection());
    m_speed = escalator.GetEscalatorSpeed();
    m_slope = escalator.GetEscalatorSlope();
    m_standingSide = StandingSideRadio(escalator.GetEscalatorStandingSide());
    m_linkOption = escalator.GetLinkPropertyMode();
    m_distanceFactor.Start(escalator.m_distanceFactor);
    ClearChangeFlags();
}

void CEscalatorPropertiesDlg::LoadGroup(CGenericObjectArray& objects)
{
    CFlowLimitingPageUI::TransObjectArrayData(&objects, e_objectToControls);
    SetGroupEdit(true);
    m_name = GroupName;
    m_loadedName = m_name;
    // Group saving looks at these flags, so changes made to earlier objects must not carry over.
    ClearChangeFlags();
    bool seeded = false;
    bool linkOptionsDiffer = false;
    for (CGenericObject* element : objects) {
        CNewEscalatorObject* escalator = CNewEscalatorObject::EscalatorLowerFromGenericObject(element);
        if (escalator == nullptr) continue;
        // The first escalator found sets the values, and the later ones can just turn them into
        // empty or differing ones.
        if (!seeded) {
            seeded = true;
            m_direction = DirectionRadio(escalator->GetEscalatorDirection());
            m_speed = escalator->GetEscalatorSpeed();
            m_slope = escalator->GetEscalatorSlope();
            m_standingSide = StandingSideRadio(escalator->GetEscalatorStandingSide());
            m_distanceFactor.Start(escalator->m_distanceFactor);
            m_filter = escalator->HasFilter();
            m_linkOption = escalator->GetLinkPropertyMode();
            continue;
        }
        const CCommonValue<int> direction = DirectionRadio(escalator->GetEscalatorDirection());
        // The mark for a differing direction stays once set, even if later escalators agree with
        // the first.
        if (direction.Differs() || direction.Value() != m_direction.Value())
            m_direction = CCommonValue<int>(m_direction.Value(), true);
        // An empty optional is unequal to any number, so a value stays empty once two escalators
        // disagree: speeds of 0.5, 0.65 and 0.5 end without a common speed.
        if (m_speed != escalator->GetEscalatorSpeed()) m_speed.reset();
        if (m_slope != escalator->GetEscalatorSlope()) m_slope.reset();
        if (m_standingSide != StandingSideRadio(escalator->GetEscalatorStandingSide())) m_standingSide.reset();
        m_distanceFactor.Merge(escalator->m_distanceFactor);
        // A group in which just some escalators have a filter becomes indeterminate, which the
        // page treats as having one.
        m_filter.Combine(escalator->HasFilter());
        linkOptionsDiffer = linkOptionsDiffer || escalator->GetLinkPropertyMode() != m_linkOption;
    }
    // Set after the loop, so that each escalator is compared with the first one's mode and not
    // with -1, which stands for no common option.
    if (linkOptionsDiffer) m_linkOption = -1;
}

void CEscalatorPropertiesDlg::SaveSingle(CNewEscalatorObject& escalator)
{
    CFlowLimitingPageUI::TransObjectData(&escalator, e_controlsToObject);
    escalator.SetDescription(m_name);
    // Turns the radio position back into the stored direction: 0 becomes 1 and 1 becomes 2.
    if (!m_direction.Differs()) escalator.SetEscalatorDirection(m_direction.Value() + 1);
    if (m_speed) escalator.SetEscalatorSpeed(*m_speed);
    if (m_slope) escalator.SetEscalatorSlope(*m_slope);
    if (m_standingSide) escalator.SetEscalatorStandingSide(*m_standingSide);
    CLinkRoutingProperties option;
    option.LinkPropertyMode = m_linkOption;
    escalator.SetLinkPropertyMode(option);
    // The page may hold a differing mark here for want of a filter, in which case the escalator's
    // factor is kept.
    if (m_distanceFactorEdit.IsChanged() && !m_distanceFactor.Differs())
        escalator.m_distanceFactor = m_distanceFactor.Value();
    // Comes after SetDescription, because the partner's name is built from the escalator's new
    // one.
    if (HasDescriptionChanged()) RenamePartner(escalator);
}

void CEscalatorPropertiesDlg::RenamePartner(CNewEscalatorObject& escalator)
{
    auto* partner = dynamic_cast<CUpperLevelObject*>(escalator.GetUpperLevelObject());
    // An escalator without an upper-level partner needs no second name.
    if (partner == nullptr) return;
    if (CKivUIDataFactory* document = GetDocument()) document->UpdateObject(partner, true, nullptr);
    CString name;
    // The partner's name is its own stub followed by the escalator's name: a stub "Top " and the
    // name "Hall" give "Top Hall".
    name.Format("%s%s", partner->GetNameStub().GetString(), escalator.GetDescription().GetString());
    partner->SetDescription(name);
}

void CEscalatorPropertiesDlg::SaveGroup(CGenericObjectArray& objects)
{
    CFlowLimitingPageUI::TransObjectArrayData(&objects, e_controlsToObject);
    CLinkRoutingProperties option;
    option.LinkPropertyMode = m_linkOption;
    for (CGenericObject* element : objects) {
        auto* escalator = dynamic_cast<CNewEscalatorObject*>(element);
        if (escalator == nullptr) continue;
        // A group value needs both a change by the user and a common value. Without the flag,
        // opening and saving could write to escalators the user meant to leave alone. The name is
        // not written, since the page shows a placeholder for it.
        if (m_speedEdit.IsChanged() && m_speed) escalator->SetEscalatorSpeed(*m_speed);
        if (m_slopeEdit.IsChanged() && m_slope) escalator->SetEscalatorSlope(*m_slope);
        if (m_standingSideChanged && m_standingSide) escalator->SetEscalatorStandingSide(*m_standingSide);
        if (m_directionChanged && !m_direction.Differs()) escalator->SetEscalatorDirection(m_direction.Value() + 1);
        // The page offers the factor as soon as one escalator may have a filter, so each is asked
        // again here and those without one keep their factor.
        if (m_distanceFactorEdit.IsChanged() && !m_distanceFactor.Differs() && escalator->HasFilter())
            escalator->m_distanceFactor = m_distanceFactor.Value();
        // An option of -1 is not written. A valid one reaches the escalators that have a filter,
        // and the others too once the user has clicked an option.
        if (m_linkOption >= 0 && (m_linkOptionChanged || escalator->HasFilter()))
            escalator->SetLinkPropertyMode(option);
    }
}

void CEscalatorPropertiesDlg::ShowLoaded()
{
    // In the data-clones editor the page exists before each escalator is loaded.
    if (GetSafeHwnd() == nullptr) return;
    UpdateData(FALSE);
    // Filling the name edit can raise its change notification, so the flags are cleared after
    // UpdateData and not before.
    ClearChangeFlags();
    EnableControls();
}

BOOL CEscalatorPropertiesDlg::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    // The base call has just filled the controls, which may have set change flags.
    ClearChangeFlags();
    // A group shows a placeholder instead of a name, so it cannot be edited.
    EnableControl(IDC_ESCALATOR_DESCRIPTION, !GroupEdit());
    EnableControls();
    return TRUE;
}

void CEscalatorPropertiesDlg::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    const bool saving = pDX->m_bSaveAndValidate != FALSE;

    // -1 leaves both radios empty. On saving, the member is updated only if a radio is chosen, so
    // a group whose directions differ stays that way.
    int direction = m_direction.Differs() ? -1 : m_direction.Value();
    DDX_Radio(pDX, IDC_ESCALATOR_UP, direction);
    if (saving && direction >= 0) m_direction.SetFromUser(direction);

    // The slope goes first because the speed's bounds are computed from it; in the other order a
    // new speed would be tested against the old slope.
    ExchangeSlope(pDX);
    ExchangeSpeed(pDX);
    DDX_Text(pDX, IDC_ESCALATOR_DESCRIPTION, m_name);

    // Without an entity filter the distance factor is neither shown nor written.
    if (!m_filter.AsBool(CTriBool::IndeterminateEquatesTrue()))
        m_distanceFactor = CCommonValue<double>(m_distanceFactor.Value(), true);
    ObjectFieldsDetail::ExchangeNumber(pDX, IDC_ESCALATOR_DISTANCE_FACTOR, m_distanceFactorEdit, m_distanceFactor, 0.0,
                                       MaxDistanceFactor);

    int linkOption = m_linkOption;
    DDX_Radio(pDX, IDC_ESCALATOR_LINK_NO_CHANGE, linkOption);
    if (saving) {
        // Anything outside the known options becomes -1, which a group may keep but a single
        // escalator may not.
        m_linkOption = linkOption >= 0 && linkOption <= CLinkRoutingProperties::e_specifyLinks ? linkOption : -1;
        if (m_linkOption < 0 && !GroupEdit())
            Fail(pDX, "Please specify a routing behaviour under the Link Properties for this escalator.");
    }

    ExchangeStandingSide(pDX);

    // The first failure ends the exchange, so this message appears only when the checks above have
    // passed.
    if (saving && !GroupEdit() && m_direction.Differs()) Fail(pDX, "Please specify a direction for this escalator.");
    CFlowLimitingPageUI::DoDataExchange(pDX);
}

void CEscalatorPropertiesDlg::ExchangeSlope(CDataExchange* pDX)
{
    if (pDX->m_bSaveAndValidate == FALSE) {
        ShowNumber(pDX, IDC_ESCALATOR_SLOPE, m_slopeEdit, m_slope);
        return;
    }
    if (const std::optional<double> typed = TypedNumber(pDX, IDC_ESCALATOR_SLOPE, m_slopeEdit)) m_slope = typed;
    // Both 0 and 45 pass. A loaded slope is tested as well, even if the user did not touch it.
    if (m_slope && (*m_slope < 0.0 || *m_slope > MaxSlope)) Fail(pDX, "Please enter a Slope between 0 and 45 degrees.");
}

void CEscalatorPropertiesDlg::ExchangeSpeed(CDataExchange* pDX)
{
    const CString unit = CurrentSpeedUnit();
    if (CWnd* label = GetDlgItem(IDC_ESCALATOR_SPEED_UNITS)) label->SetWindowText(unit);
    if (pDX->m_bSaveAndValidate == FALSE) {
        // The member stays in metres per second and just the shown number is converted: in feet
        // per second, 0.5 would appear as 1.64.
        ShowNumber(pDX, IDC_ESCALATOR_SPEED, m_speedEdit, m_speed ? std::optional(InCurrentUnits(*m_speed)) : m_speed);
        return;
    }
    if (std::optional<double> typed = TypedNumber(pDX, IDC_ESCALATOR_SPEED, m_speedEdit)) {
        // Typed text is in the user's unit and must be converted back before it is compared with
        // the bounds.
        CUnitConversion::ConvertFromCurrentUnitSystem(unit, &*typed);
        m_speed = typed;
    }
    // With differing speeds or slopes there is no single pair to test. Otherwise the pair is
    // checked even if the user changed just one of the two.
    if (!m_speed || !m_slope) return;
    const CString fault = SpeedFault(*m_speed, *m_slope);
    if (!fault.IsEmpty()) Fail(pDX, fault);
}

void CEscalatorPropertiesDlg::ExchangeStandingSide(CDataExchange* pDX)
{
    int side = m_standingSide ? static_cast<int>(*m_standingSide) : -1;
    DDX_Radio(pDX, IDC_ESCALATOR_STAND_LEFT, side);
    if (pDX->m_bSaveAndValidate == FALSE) return;
    // With no radio chosen the member keeps its value, which for a group means that the sides
    // still differ.
    if (side >= 0) {
        m_standingSide = StandingSideRadio(side);
        return;
    }
    if (!GroupEdit())
        Fail(pDX, "Please specify a standing side under the \"Escalator Walk/Stand Preference\" for this escalator.");
}

void CEscalatorPropertiesDlg::OnPropertyPageEnable()
{
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    EnableControls();
}

void CEscalatorPropertiesDlg::EnableControls()
{
    if (GetSafeHwnd() == nullptr) return;
    // Indeterminate counts as filtered, the same reading as in DoDataExchange, so that the factor
    // is enabled exactly when it can be shown.
    const bool filter = m_filter.AsBool(CTriBool::IndeterminateEquatesTrue());
    for (const int control :
         {IDC_ESCALATOR_DISTANCE_FACTOR, IDC_ESCALATOR_DISTANCE_FACTOR_LABEL, IDC_ESCALATOR_LINK_NO_CHANGE})
        EnableControl(control, filter);
    CFlowLimitingPageUI::EnableControls(true);
}

void CEscalatorPropertiesDlg::EnableControl(int control, bool enable)
{
    if (CWnd* window = GetDlgItem(control)) window->EnableWindow(enable);
}

void CEscalatorPropertiesDlg::OnEnChangeStairDescription()
{
    m_nameChanged = true;
}

void CEscalatorPropertiesDlg::OnBnClickedRadioUp()
{
    m_directionChanged = true;
}

void CEscalatorPropertiesDlg::OnBnClickedRadioDown()
{
    m_directionChanged = true;
}

void CEscalatorPropertiesDlg::OnEnChangeEscalatorStandingSide()
{
    // Shared by the four standing-side radios; the choice itself is read during the exchange.
    m_standingSideChanged = true;
}

void CEscalatorPropertiesDlg::OnBnClickedLinkNoChange()
{
    ChooseLinkOption(CLinkRoutingProperties::e_noChange);
}

void CEscalatorPropertiesDlg::OnBnClickedLinkFinalDestination()
{
    ChooseLinkOption(CLinkRoutingProperties::e_finalDestination);
}

void CEscalatorPropertiesDlg::OnBnClickedLinkSpecify()
{
    ChooseLinkOption(CLinkRoutingProperties::e_specifyLinks);
}

void CEscalatorPropertiesDlg::OnLimitFlowRate()
{
    OnLimitClicked();
}

void CEscalatorPropertiesDlg::ChooseLinkOption(std::int32_t mode)
{
    // Stored at once instead of at the next exchange, since the sheet reacts to the click
    // immediately.
    m_linkOption = mode;
    m_linkOptionChanged = true;
    EscalatorPageSheet* sheet = Sheet();
    // Without a suitable sheet the choice is still kept in the page and saved later.
    if (sheet == nullptr) return;
    CLinkRoutingProperties option;
    option.LinkPropertyMode = mode;
    // The sheet is given the new option before its link tab is shown or hidden.
    sheet->UpdateLinkRoutingProperties(option);
    sheet->ShowLinkTab(HasLinksEnabled());
}

EscalatorPageSheet* CEscalatorPropertiesDlg::Sheet() const
{
    // The parent can be asked for only once the page has a window. A parent of another kind gives
    // null, which ChooseLinkOption accepts.
    return GetSafeHwnd() != nullptr ? dynamic_cast<EscalatorPageSheet*>(GetParent()) : nullptr;
}
