/*
 * Moves a direction modifier's settings between the object, a set of working members and the
 * dialog's controls, for one modifier or a group. Loading fills the members and the tick boxes,
 * DoDataExchange carries the members to and from the window, and saving writes them back to the
 * objects. In a group, values that disagree are held as "differs", indeterminate or -1, and saving
 * touches just what the user changed. Every click handler ends in the same enable rules, which
 * read the boxes again and tell the owning sheet which tabs to show.
 */
#include "objects/Direction_Modifier_Dialog.h"

#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataFactory.h"
#include "framework/CObjectFields.h"
#include "objects/CEntityTypeProvider.h"
#include "objects/DirectionModifierSheetAccess.h"
#include "platform/kivora/CAvailabilityManager.h"
#include "platform/kivora/CAvailabilityProfile.h"
#include "platform/kivora/CEventProfile.h"
#include "platform/kivora/CLinkRoutingProperties.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Direction_Modifier.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinControls.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "resources/tables/AvailabilityPages.h"
#include "resources/tables/DirectionModifierPage.h"
#include "resources/tables/ImportedDataPages.h"
#include "resources/tables/ObjectPictures.h"

#include <limits>
#include <vector>

using namespace Resources::Control;

BEGIN_MESSAGE_MAP(Direction_Modifier_Dialog, CKivUIDataClonesPropertyPage)
ON_BN_CLICKED(IDC_MODIFIER_CHANGE_TARGET, &Direction_Modifier_Dialog::OnBnClickedActionChangeTarget)
ON_BN_CLICKED(IDC_MODIFIER_CHANGE_TYPE, &Direction_Modifier_Dialog::OnBnClickedActionChangeType)
ON_BN_CLICKED(IDC_MODIFIER_CHANGE_FINAL, &Direction_Modifier_Dialog::OnBnClickedChangeFinalDestination)
ON_BN_CLICKED(IDC_AVAILABILITY_USES_CONDITION, &Direction_Modifier_Dialog::OnBnClickedCheckUsesCl)
ON_CBN_SELCHANGE(IDC_AVAILABILITY_PROFILE, &Direction_Modifier_Dialog::OnCbnSelchangeEventList)
ON_CBN_SELCHANGE(IDC_MODIFIER_TYPE, &Direction_Modifier_Dialog::OnCbnSelchangeTypeCombo)
ON_BN_CLICKED(IDC_MODIFIER_SPECIFY_LINKS, &Direction_Modifier_Dialog::OnBnClickedSpecifyLinks)
ON_BN_CLICKED(IDC_MODIFIER_REVERT_TO_FINAL, &Direction_Modifier_Dialog::OnBnClickedRevertToFinalDestination)
ON_WM_SHOWWINDOW()
ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

// The order matters: a row's index plus one is the stored combine method, so "AND" is method 1 and
// "OR" is method 2. See CombineIndexOf.
constexpr const char* kCombineMethods[] = {"AND", "OR"};
// Shown in the name edit during a group edit, where that edit is disabled. The group save writes
// no description, so this text does not replace any modifier's name.
constexpr const char* kGroupName = "Multiple Direction Modifiers";
constexpr const char* kNoPercentage = "Please enter a percentage of entities to affect.";
constexpr const char* kNoType = "Please specify an Entity Type or Supply Type to change to.";
constexpr const char* kNoTimeBeforeAction = "Please enter the time before action.";
constexpr const char* kNoMode = "[Parameters Tab] Change Target: Please select a mode for the target change.";

// A value the modifier cannot do without: an empty edit shows the message and keeps the page open.
void DDV_Entered(CDataExchange* pDX, int control, const char* message)
{
    CWnd* page = ObjectFieldsDetail::WindowOf(pDX);
    CWnd* edit = page->GetDlgItem(control);
    // A disabled edit is not required, so an empty one passes without a message.
    if (edit == nullptr || !edit->IsWindowEnabled()) return;
    CString text;
    edit->GetWindowText(text);
    // Trimming first makes an edit that holds just spaces count as empty.
    if (!text.Trim().IsEmpty()) return;
    // Must come before Fail, which puts the focus back on the control prepared last and then
    // throws, so nothing after it in the exchange runs.
    pDX->PrepareEditCtrl(control);
    page->MessageBox(message, "Error", MB_OK | MB_ICONSTOP);
    pDX->Fail();
}

// Keeps the array's order and drops objects of other types, so the result may be empty even when
// the array is not.
std::vector<Direction_Modifier*> ModifiersOf(CGenericObjectArray& objects)
{
    std::vector<Direction_Modifier*> modifiers;
    for (CGenericObject* object : objects)
        if (auto* modifier = dynamic_cast<Direction_Modifier*>(object)) modifiers.push_back(modifier);
    return modifiers;
}

// The timer profile wins when both are set; null means the modifier has neither and applies
// always.
CGenericObject* ProfileOf(Direction_Modifier& modifier)
{
    if (CEventProfile* timer = modifier.GetTimerProfile()) return timer;
    return modifier.GetAvailabilityManager()->m_availabilityProfile.Get();
}

// The entity type wins over the supply type; null means that no replacement type is set.
CGenericObject* TypeOf(const Direction_Modifier& modifier)
{
    if (Entity_Type* type = modifier.m_entityType.Get()) return type;
    return modifier.m_supplyType.Get();
}

// Turns the stored method into a row of the combine list: method 1 gives row 0, "AND". Both save
// paths add the 1 back, so the two must change together.
int CombineIndexOf(Direction_Modifier& modifier)
{
    return static_cast<int>(modifier.GetAvailabilityManager()->GetCombineWithConditionalLogicMethod()) - 1;
}

// An indeterminate value means the modifiers disagree and the user has not decided, so the flag
// keeps what it had.
void StoreFlag(bool& flag, const CTriBool& value)
{
    if (!(value == CTriBool::e_indeterminate)) flag = value == CTriBool::e_true;
}

} // namespace

// Both pointers may be null; DoDataExchange tests each before use. m_always is a profile owned by
// the page that gives "no profile" a row in the list, and SaveProfile keeps it from being stored
// in a modifier.
Direction_Modifier_Dialog::Direction_Modifier_Dialog(CEntityTypeProvider* provider, bool* changeEntityType)
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_DIRECTION_MODIFIER_PAGE), CConditionRestrictionsPageUI(this),
      m_percentageEdit(false, true, 2, false), m_provider(provider), m_changeEntityTypeFlag(changeEntityType),
      m_always(std::make_unique<CEventProfile>())
{
    m_always->SetDescription("Always");
}

Direction_Modifier_Dialog::~Direction_Modifier_Dialog() = default;

// Answers 0 for null and 1 otherwise. The restrictions part is transferred first, in the same
// direction, and the rest goes through LoadOne or SaveOne.
int Direction_Modifier_Dialog::TransObjectData(Direction_Modifier* modifier, UIObjectTransferDirection direction)
{
    if (modifier == nullptr) return 0;
    const bool intoControls = direction == e_objectToControls;
    CConditionRestrictionsPageUI::TransObjectData(modifier->GetAvailabilityManager(), direction);
    if (intoControls)
        LoadOne(*modifier);
    else
        SaveOne(*modifier);
    return 1;
}

// Loading takes the first modifier as the starting point and merges the others into it. Saving
// applies each setting to all the modifiers, but just where the user changed it, so values that
// differ survive an edit of something else.
int Direction_Modifier_Dialog::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    if (objects == nullptr) return 0;
    const bool intoControls = direction == e_objectToControls;
    CConditionRestrictionsPageUI::TransObjectArrayData(objects, direction);
    const std::vector<Direction_Modifier*> modifiers = ModifiersOf(*objects);
    if (intoControls) {
        // Set before LoadOne, because SetChangeTarget would otherwise pick a default link mode as
        // it does for a single modifier.
        SetGroupEdit(true);
        if (modifiers.empty()) return 1;
        Direction_Modifier& first = *modifiers.front();
        LoadOne(first);
        m_name = kGroupName;
        // LoadOne has replaced a missing profile with m_always. Starting again from the raw value
        // lets null compare equal to null; otherwise two modifiers without a profile would seem to
        // differ.
        m_profile.Start(ProfileOf(first));
        for (Direction_Modifier* modifier : modifiers) {
            m_usesCondition.Combine(modifier->GetAvailabilityManager()->m_usesCondition);
            m_changeTarget.Combine(modifier->m_changeTarget);
            m_changeEntityType.Combine(modifier->m_changeEntityType);
            m_changeFinalDestination.Combine(modifier->m_changeFinalDestination);
            m_profile.Merge(ProfileOf(*modifier));
            m_combineIndex.Merge(CombineIndexOf(*modifier));
            m_type.Merge(TypeOf(*modifier));
            m_percentage.Merge(modifier->m_percentage);
            // One disagreement is enough: with modes specify, specify and final destination the
            // result is -1, which checks neither radio.
            if (modifier->GetLinkPropertyMode(true) != first.GetLinkPropertyMode(true)) m_mode = -1;
        }
        // When no modifier has a profile, the shared null becomes the "Always" row again.
        if (!m_profile.Differs() && m_profile.Value() == nullptr) m_profile.Start(m_always.get());
        // LoadOne set the boxes from the first modifier alone, so they are set again from the
        // combined values.
        m_usesConditionBox.SetValue(m_usesCondition);
        m_changeTargetBox.SetValue(m_changeTarget);
        m_changeTypeBox.SetValue(m_changeEntityType);
        m_changeFinalBox.SetValue(m_changeFinalDestination);
        return 1;
    }
    for (Direction_Modifier* modifier : modifiers) {
        CAvailabilityManager& manager = *modifier->GetAvailabilityManager();
        if (m_usesConditionBox.IsChanged()) StoreFlag(manager.m_usesCondition, m_usesCondition);
        // Agreement alone is not enough; the user must have picked a profile since the load. The
        // same pairing guards the combine method, the type and the percentage below.
        if (!m_profile.Differs() && m_profileTaken) SaveProfile(*modifier);
        if (!m_combineIndex.Differs() && m_combineTaken)
            manager.SetCombineWithConditionalLogicMethod(
                static_cast<CAvailabilityManager::COMBINECL>(m_combineIndex.Value() + 1));
        // An indeterminate box leaves each modifier's own choice. A cleared one also resets the
        // target links, which have no use once the target is kept.
        if (m_changeTargetBox.IsChanged() && !(m_changeTarget == CTriBool::e_indeterminate)) {
            modifier->m_changeTarget = m_changeTarget == CTriBool::e_true;
            if (!modifier->m_changeTarget) modifier->ResetTargetLinks(nullptr, 0);
        }
        // A mode of -1 means there is no common choice, and without a click on a radio each
        // modifier keeps its own mode.
        if (m_mode != -1 && m_modeClicked) modifier->SetLinkPropertyMode(CLinkRoutingProperties{m_mode}, true);
        if (m_changeTypeBox.IsChanged()) StoreFlag(modifier->m_changeEntityType, m_changeEntityType);
        // Must follow the line above, since SaveType reads the flag just stored. A modifier that
        // does not change type goes through even if no type was picked, so that its old type is
        // cleared.
        if (!modifier->m_changeEntityType || (!m_type.Differs() && m_typeTaken)) SaveType(*modifier);
        if (m_changeFinalBox.IsChanged()) StoreFlag(modifier->m_changeFinalDestination, m_changeFinalDestination);
        if (!m_percentage.Differs() && m_percentageTaken) modifier->m_percentage = m_percentage.Value();
    }
    return 1;
}

// Also used for the first modifier of a group, whose values the array transfer then merges with
// the rest.
void Direction_Modifier_Dialog::LoadOne(Direction_Modifier& modifier)
{
    CAvailabilityManager& manager = *modifier.GetAvailabilityManager();
    m_name = modifier.GetDescription();
    m_usesCondition = manager.m_usesCondition;
    SetProfile(modifier.GetTimerProfile(), manager.m_availabilityProfile.Get());
    m_combineIndex.Start(CombineIndexOf(modifier));
    SetChangeTarget(modifier.m_changeTarget);
    // Replaces any default that SetChangeTarget has just picked. If the stored mode is "no
    // change", a single modifier gets its default again when the controls are initialised or
    // exchanged.
    m_mode = modifier.GetLinkPropertyMode(true);
    m_changeEntityType = modifier.m_changeEntityType;
    m_type.Start(TypeOf(modifier));
    m_changeFinalDestination = modifier.m_changeFinalDestination;
    m_percentage.Start(modifier.m_percentage);
    // Forgets earlier choices, so a group save writes these values just when they are picked after
    // this load.
    m_percentageTaken = m_typeTaken = m_profileTaken = m_combineTaken = false;
    // Setting the members is not enough: DoEnableDisable reads the boxes back into them, and
    // OnInitDialog calls it before its own UpdateData.
    m_changeTargetBox.SetValue(m_changeTarget);
    m_changeTypeBox.SetValue(m_changeEntityType);
    m_changeFinalBox.SetValue(m_changeFinalDestination);
    m_usesConditionBox.SetValue(m_usesCondition);
}

// Unlike the group save, this writes agreed values without asking whether the user touched them,
// since they came from this same modifier.
void Direction_Modifier_Dialog::SaveOne(Direction_Modifier& modifier) const
{
    CAvailabilityManager& manager = *modifier.GetAvailabilityManager();
    modifier.SetDescription(m_name);
    StoreFlag(manager.m_usesCondition, m_usesCondition);
    if (!m_profile.Differs()) SaveProfile(modifier);
    if (!m_combineIndex.Differs())
        manager.SetCombineWithConditionalLogicMethod(
            static_cast<CAvailabilityManager::COMBINECL>(m_combineIndex.Value() + 1));
    StoreFlag(modifier.m_changeTarget, m_changeTarget);
    // Keeping the target drops both the links and the routing that were set up for a changed one.
    if (!modifier.m_changeTarget) {
        modifier.ResetTargetLinks(nullptr, 0);
        modifier.ResetTargetRouting(nullptr, true);
    }
    if (m_mode != -1) modifier.SetLinkPropertyMode(CLinkRoutingProperties{m_mode}, true);
    StoreFlag(modifier.m_changeEntityType, m_changeEntityType);
    // The flag is stored first because SaveType decides by it; with the flag off the type is
    // cleared even when m_type holds no agreed value.
    if (!m_type.Differs() || !modifier.m_changeEntityType) SaveType(modifier);
    if (!m_percentage.Differs()) modifier.m_percentage = m_percentage.Value();
    StoreFlag(modifier.m_changeFinalDestination, m_changeFinalDestination);
}

// One list serves two slots. The cast that does not match gives null, so choosing an availability
// profile also clears the timer profile, and the reverse. "Always" or null clears both.
void Direction_Modifier_Dialog::SaveProfile(Direction_Modifier& modifier) const
{
    CGenericObject* profile = IsRealProfile(m_profile.Value()) ? m_profile.Value() : nullptr;
    modifier.SetTimerProfile(dynamic_cast<CEventProfile*>(profile));
    modifier.GetAvailabilityManager()->SetAvailabilityProfile(dynamic_cast<CAvailabilityProfile*>(profile));
}

// Keeps at most one of the two types set whenever it writes. If the chosen value is null while the
// change is on, neither cast matches and the modifier keeps its present type.
void Direction_Modifier_Dialog::SaveType(Direction_Modifier& modifier) const
{
    if (!modifier.m_changeEntityType) {
        modifier.m_entityType = nullptr;
        modifier.m_supplyType = nullptr;
        return;
    }
    if (auto* entityType = dynamic_cast<Entity_Type*>(m_type.Value())) {
        modifier.m_entityType = entityType;
        modifier.m_supplyType = nullptr;
    } else if (auto* supplyType = dynamic_cast<CSupplyType*>(m_type.Value())) {
        modifier.m_supplyType = supplyType;
        modifier.m_entityType = nullptr;
    }
}

// Copies the boxes into the members first, then derives the control states and tabs from them, so
// it can be called after any change. Before the window exists it does nothing, and the loaded
// members stand.
void Direction_Modifier_Dialog::DoEnableDisable()
{
    if (GetSafeHwnd() == nullptr) return;
    m_changeTarget = m_changeTargetBox.GetCurrentValue();
    m_changeEntityType = m_changeTypeBox.GetCurrentValue();
    m_changeFinalDestination = m_changeFinalBox.GetCurrentValue();
    m_usesCondition = m_usesConditionBox.GetCurrentValue();
    const bool useCondition = On(m_usesCondition);
    m_types.EnableWindow(On(m_changeEntityType));
    // Combining needs both a condition and a real profile to combine it with. Differing profiles
    // count as real, because at least one modifier then has one.
    m_combine.EnableWindow(useCondition && (m_profile.Differs() || IsRealProfile(m_profile.Value())));
    EnableControls(useCondition);
    const bool changeTarget = On(m_changeTarget);
    GetDlgItem(IDC_MODIFIER_SPECIFY_LINKS)->EnableWindow(changeTarget);
    GetDlgItem(IDC_MODIFIER_REVERT_TO_FINAL)->EnableWindow(changeTarget);
    if (DirectionModifierSheetAccess* sheet = SheetAccess()) {
        sheet->ShowConditionalTab(useCondition);
        sheet->ShowRoutingTab(HasLinksEnabled());
        sheet->ShowTargetRulesTab(HasLinksEnabled());
        sheet->ShowFinalDestinationsTab(On(m_changeFinalDestination));
    }
}

// The page's own rules run after the base class, so they have the last word on what is enabled.
void Direction_Modifier_Dialog::OnPropertyPageEnable()
{
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    DoEnableDisable();
}

// A group gets no default mode, because there -1 records that the modifiers disagree.
void Direction_Modifier_Dialog::SetChangeTarget(bool changeTarget)
{
    m_changeTarget = changeTarget;
    if (!GroupEdit() && changeTarget) DefaultModeIfNone();
}

void Direction_Modifier_Dialog::SetProfile(CEventProfile* eventProfile, CAvailabilityProfile* availabilityProfile)
{
    if (eventProfile != nullptr)
        m_profile.Start(eventProfile);
    else if (availabilityProfile != nullptr)
        m_profile.Start(availabilityProfile);
    else
        m_profile.Start(m_always.get());
}

bool Direction_Modifier_Dialog::IsChangeTarget() const
{
    return On(m_changeTarget);
}

// The mode survives unticking the target box, so both must be tested. A mixed group, with mode -1,
// answers false.
bool Direction_Modifier_Dialog::HasLinksEnabled() const
{
    return On(m_changeTarget) && m_mode == CLinkRoutingProperties::e_specifyLinks;
}

// Null and m_always both mean "Always". Profiles that differ across a group answer false.
bool Direction_Modifier_Dialog::IsTimescopeAlways() const
{
    return !m_profile.Differs() && !IsRealProfile(m_profile.Value());
}

// The order matters: the base call runs a first exchange that attaches the controls, the lists can
// then be filled, and the last UpdateData selects the loaded values in lists that now have rows.
BOOL Direction_Modifier_Dialog::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    InitialiseControls();
    DoEnableDisable();
    m_nameEdit.EnableWindow(!GroupEdit());
    UpdateData(FALSE);
    return TRUE;
}

// The boxes are exchanged ahead of the values that depend on them, because the checks below test
// their members. A failed check throws, and the rest of the exchange is skipped.
void Direction_Modifier_Dialog::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OBJECT_DESCRIPTION, m_nameEdit);
    DDX_Control(pDX, IDC_MODIFIER_CHANGE_TYPE, m_changeTypeBox);
    DDX_Control(pDX, IDC_MODIFIER_TYPE, m_types);
    DDX_Control(pDX, IDC_MODIFIER_CHANGE_TARGET, m_changeTargetBox);
    DDX_Control(pDX, IDC_MODIFIER_CHANGE_FINAL, m_changeFinalBox);
    DDX_Control(pDX, IDC_AVAILABILITY_PROFILE, m_profiles);
    DDX_Control(pDX, IDC_AVAILABILITY_COMBINE, m_combine);
    DDX_Control(pDX, IDC_AVAILABILITY_USES_CONDITION, m_usesConditionBox);
    const bool intoControls = !pDX->m_bSaveAndValidate;
    // Required entries are checked for a single modifier. In a group an empty field may just mean
    // that the values differ.
    const bool checked = pDX->m_bSaveAndValidate && !GroupEdit();

    DDX_Text(pDX, IDC_OBJECT_DESCRIPTION, m_name);
    m_changeTargetBox.DoDataExchange(pDX, m_changeTarget);
    m_changeTypeBox.DoDataExchange(pDX, m_changeEntityType);
    if (ExchangeObjectCombo(pDX, m_types, m_type)) m_typeTaken = true;
    // Clearing the type list marks m_type as differing, so both tests are needed to catch a
    // missing type.
    if (checked && On(m_changeEntityType) && (m_type.Differs() || m_type.Value() == nullptr)) {
        MessageBox(kNoType, "Error", MB_OK | MB_ICONSTOP);
        pDX->Fail();
    }
    if (checked) DDV_Entered(pDX, IDC_MODIFIER_PERCENTAGE, kNoPercentage);
    if (ObjectFieldsDetail::ExchangeNumber(pDX, IDC_MODIFIER_PERCENTAGE, m_percentageEdit, m_percentage,
                                           std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()))
        m_percentageTaken = true;
    // Null is shown as the "Always" row, and on the way back that row becomes null again, so a
    // load and save without changes leaves a modifier without a profile.
    if (intoControls && !m_profile.Differs() && m_profile.Value() == nullptr) m_profile.Start(m_always.get());
    if (ExchangeObjectCombo(pDX, m_profiles, m_profile)) m_profileTaken = true;
    if (!intoControls && !m_profile.Differs() && m_profile.Value() == m_always.get())
        m_profile = CCommonValue<CGenericObject*>(nullptr, false);
    m_usesConditionBox.DoDataExchange(pDX, m_usesCondition);
    if (ObjectFieldsDetail::ExchangeComboIndex(pDX, IDC_AVAILABILITY_COMBINE, m_combine, m_combineIndex))
        m_combineTaken = true;
    m_changeFinalBox.DoDataExchange(pDX, m_changeFinalDestination);
    // Comes after the condition box was exchanged, as the time is required just when a condition
    // is used.
    if (checked && On(m_usesCondition)) DDV_Entered(pDX, IDC_RESTRICTION_BEFORE_ACTION, kNoTimeBeforeAction);
    CConditionRestrictionsPageUI::DoDataExchange(pDX, On(m_usesCondition));

    if (On(m_changeTarget)) {
        // Radio 0 is "specify links", 1 is "final destination" and -1 checks neither. Other modes
        // also map to 0: "no change" shows as radio 0 and is read back as "specify links".
        int index = m_mode == CLinkRoutingProperties::e_finalDestination ? 1 : m_mode == -1 ? -1 : 0;
        DDX_Radio(pDX, IDC_MODIFIER_SPECIFY_LINKS, index);
        if (!intoControls) {
            m_mode = index == 0   ? CLinkRoutingProperties::e_specifyLinks
                     : index == 1 ? CLinkRoutingProperties::e_finalDestination
                                  : -1;
            if (m_mode == -1) return;
        }
        if (!GroupEdit()) DefaultModeIfNone();
    }
    if (intoControls) return;
    if (m_changeEntityTypeFlag != nullptr) *m_changeEntityTypeFlag = On(m_changeEntityType);
    if (m_provider == nullptr) return;
    // Reset comes before the override is set, and also runs when the box is off or no type is
    // selected.
    m_provider->Reset();
    if (On(m_changeEntityType))
        if (CGenericObject* chosen = m_types.GetSelectedObject()) m_provider->SetOverride(true, chosen);
}

// Refuses to apply while a group has been told to change its target but has no mode to do it with.
BOOL Direction_Modifier_Dialog::OnApply()
{
    if (ModeMissing()) {
        AfxMessageBox(kNoMode, MB_OK);
        return FALSE;
    }
    return CKivUIDataClonesPropertyPage::OnApply();
}

void Direction_Modifier_Dialog::OnBnClickedActionChangeTarget()
{
    m_changeTarget = m_changeTargetBox.GetCurrentValue();
    if (!GroupEdit() && On(m_changeTarget)) DefaultModeIfNone();
    // The radios were not shown while the target was kept.
    if (On(m_changeTarget)) ShowMode();
    // Shows or hides the target rules tab first; the sheet is then asked to refresh that page's
    // controls.
    DoEnableDisable();
    if (DirectionModifierSheetAccess* sheet = SheetAccess()) sheet->EnableTargetRulesControls();
}

void Direction_Modifier_Dialog::OnBnClickedActionChangeType()
{
    m_changeEntityType = m_changeTypeBox.GetCurrentValue();
    DoEnableDisable();
}

void Direction_Modifier_Dialog::OnBnClickedChangeFinalDestination()
{
    m_changeFinalDestination = m_changeFinalBox.GetCurrentValue();
    DoEnableDisable();
    if (DirectionModifierSheetAccess* sheet = SheetAccess()) sheet->EnableFinalDestinationsControls();
}

void Direction_Modifier_Dialog::OnBnClickedCheckUsesCl()
{
    m_usesCondition = m_usesConditionBox.GetCurrentValue();
    DoEnableDisable();
}

// Choosing "Always" stores an agreed null rather than m_always, so the combine list is disabled
// and saving clears both profile slots.
void Direction_Modifier_Dialog::OnCbnSelchangeEventList()
{
    // Showing a loaded profile notifies too; only the user's choice decides.
    if (!m_profiles.IsChanged()) return;
    CGenericObject* chosen = m_profiles.GetSelectedObject();
    m_profile = CCommonValue<CGenericObject*>(IsRealProfile(chosen) ? chosen : nullptr, false);
    m_profileTaken = true;
    DoEnableDisable();
}

void Direction_Modifier_Dialog::OnCbnSelchangeTypeCombo()
{
    // Runs the full save exchange so that the provider gets the new type at once, not just on
    // apply. It therefore also runs the checks on required entries.
    UpdateData(TRUE);
}

void Direction_Modifier_Dialog::OnBnClickedSpecifyLinks()
{
    ChooseMode(CLinkRoutingProperties::e_specifyLinks);
}

void Direction_Modifier_Dialog::OnBnClickedRevertToFinalDestination()
{
    ChooseMode(CLinkRoutingProperties::e_finalDestination);
}

// The rules are applied again at each showing, which also brings the sheet's tabs into line with
// the boxes.
void Direction_Modifier_Dialog::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CKivUIDataClonesPropertyPage::OnShowWindow(bShow, nStatus);
    if (bShow) DoEnableDisable();
}

void Direction_Modifier_Dialog::OnClose()
{
    DestroyWindow();
    CKivUIDataClonesPropertyPage::OnClose();
}

// Fills the lists and must run once the controls are attached. Without a document or database the
// profile list holds just "Always" and the type list stays empty.
void Direction_Modifier_Dialog::InitialiseControls()
{
    const CKivUIDataFactory* document = GetDocument();
    const CProjectDatabase* database = document != nullptr ? document->GetProjectDatabase() : nullptr;
    const auto addPool = [database](CCommonGenericObjectComboBoxEx& combo, const CSmartTimeClass* poolClass) {
        if (database != nullptr)
            if (CGenericObjectArray* pool = database->GetPool(poolClass)) combo.AddArray(pool);
    };
    // Emptying the list first prevents duplicate rows if this runs again.
    m_profiles.RemoveAllObjects();
    // Listed first, so "Always" can be chosen back.
    m_profiles.AddObjectToArray(m_always.get());
    addPool(m_profiles, &CEventProfile::classCEventProfile);
    addPool(m_profiles, &CAvailabilityProfile::classCAvailabilityProfile);
    m_profiles.m_bAllowNoSelection = true;
    // Sorting stays off so that "Always" keeps the first place, followed by event profiles and
    // then availability profiles.
    m_profiles.m_bSortByName = false;
    m_profiles.Initialise(Resources::Images::IDB_LIST_PICTURES);
    m_types.RemoveAllObjects();
    addPool(m_types, &CSupplyType::classCSupplyType);
    addPool(m_types, &Entity_Type::classEntity_Type);
    m_types.m_bAllowNoSelection = true;
    m_types.m_bSortByName = true;
    m_types.Initialise(Resources::Images::IDB_LIST_PICTURES);
    m_combine.ResetContent();
    for (const char* method : kCombineMethods)
        m_combine.AddString(method);
    // The boxes' own click handling sets their state, never Windows.
    for (CIndeterminateCheckbox* box : {&m_changeTypeBox, &m_changeTargetBox, &m_changeFinalBox, &m_usesConditionBox})
        box->SetButtonStyle(BS_3STATE);
    if (!GroupEdit() && On(m_changeTarget)) DefaultModeIfNone();
}

// Null when the page sits in a sheet that does not offer this interface; callers test for that and
// skip the sheet's part.
DirectionModifierSheetAccess* Direction_Modifier_Dialog::SheetAccess() const
{
    return dynamic_cast<DirectionModifierSheetAccess*>(GetSheet());
}

bool Direction_Modifier_Dialog::IsRealProfile(const CGenericObject* profile) const
{
    return profile != nullptr && profile != m_always.get();
}

void Direction_Modifier_Dialog::ChooseMode(std::int32_t mode)
{
    m_mode = mode;
    // A group save writes the mode just when this is set, so that a mode which was merely loaded
    // is not pushed onto the modifiers.
    m_modeClicked = true;
    DirectionModifierSheetAccess* sheet = SheetAccess();
    // The choice is already recorded here, so it is kept even without a sheet to inform.
    if (sheet == nullptr) return;
    sheet->UpdateLinkRoutingProperties(CLinkRoutingProperties{mode});
    sheet->ShowRoutingTab(HasLinksEnabled());
    sheet->ShowTargetRulesTab(HasLinksEnabled());
}

// Replaces "no change" or -1 with "specify links" and leaves a real choice alone. Callers must
// rule out a group edit first, since -1 has a meaning there.
void Direction_Modifier_Dialog::DefaultModeIfNone()
{
    if (m_mode != CLinkRoutingProperties::e_noChange && m_mode != -1) return;
    m_mode = CLinkRoutingProperties::e_specifyLinks;
    ShowMode();
}

// With -1 or "no change" both radios are cleared. Nothing is done before the window exists.
void Direction_Modifier_Dialog::ShowMode()
{
    if (GetSafeHwnd() == nullptr) return;
    const bool revert = m_mode == CLinkRoutingProperties::e_finalDestination;
    const bool specify = m_mode == CLinkRoutingProperties::e_specifyLinks;
    CheckDlgButton(IDC_MODIFIER_SPECIFY_LINKS, specify ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_MODIFIER_REVERT_TO_FINAL, revert ? BST_CHECKED : BST_UNCHECKED);
}

// Answers true just when a save picked up a change by the user, which callers record in their
// "taken" flags. Loading answers false.
bool Direction_Modifier_Dialog::ExchangeObjectCombo(CDataExchange* pDX, CCommonGenericObjectComboBoxEx& combo,
                                                    CCommonValue<CGenericObject*>& value)
{
    if (combo.GetSafeHwnd() == nullptr) return false;
    if (!pDX->m_bSaveAndValidate) {
        if (value.Differs()) {
            combo.SetSelectedObject(nullptr);
            combo.SetCurSel(-1);
        } else {
            // The row is found by description, not by pointer; a null value looks for an empty
            // name.
            combo.SelectByObjectName(value.Value() != nullptr ? value.Value()->GetDescription() : CString());
        }
        // Selecting a row from code must not count as the user's choice, which both the save
        // branch below and OnCbnSelchangeEventList test.
        combo.SetChanged(false);
        return false;
    }
    if (!combo.IsChanged()) return false;
    CGenericObject* chosen = combo.GetSelectedObject();
    // An emptied selection is stored as "differs", so a save does not treat null as an agreed
    // value.
    if (chosen == nullptr)
        value = CCommonValue<CGenericObject*>(nullptr, true);
    else
        value.SetFromUser(chosen);
    return true;
}

// Applies to groups, as a single modifier gets a default mode. The box must have been changed: a
// group loaded with mixed modes and left alone is valid.
bool Direction_Modifier_Dialog::ModeMissing() const
{
    return GroupEdit() && m_changeTargetBox.IsChanged() && On(m_changeTarget) && m_mode == -1;
}
