/*
 * Moves availability settings between model objects and dialog controls in two steps. The Trans
 * methods copy between the managers and the members m_profile, m_usesCondition and m_combineIndex,
 * and DoDataExchange copies between those members and the controls. A load therefore has to come
 * before the exchange that shows it, and a store after the exchange that reads the controls back.
 * Clicks and list changes skip both steps and go to DoEnableDisable, which reads the live
 * controls. "Always" is a profile object owned by the page, and it is turned into null before
 * anything is stored.
 */
#include "routing/CAvailabilityPropertyPage.h"

#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataFactory.h"
#include "platform/kivora/CAvailabilityProfile.h"
#include "platform/kivora/CModelObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinControls.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "resources/tables/AvailabilityPages.h"
#include "resources/tables/ObjectPictures.h"

#include <stdexcept>
#include <vector>

using namespace Resources::Control;

IMPLEMENT_DYNCREATE(CAvailabilityPropertyPage, CKivUIDataClonesPropertyPage)

BEGIN_MESSAGE_MAP(CAvailabilityPropertyPage, CKivUIDataClonesPropertyPage)
ON_WM_CLOSE()
ON_CBN_SELCHANGE(IDC_AVAILABILITY_PROFILE, &CAvailabilityPropertyPage::OnCbnSelchangeEventList)
ON_WM_SHOWWINDOW()
ON_BN_CLICKED(IDC_AVAILABILITY_USES_CONDITION, &CAvailabilityPropertyPage::OnBnClickedCheckUsesCl)
END_MESSAGE_MAP()

namespace {

// The combine list's items by index; the stored method is the index + 1.
constexpr const char* kCombineMethods[] = {"AND", "OR"};

// A null list gives an empty result, and entries that are not a CModelObject are skipped, so the
// result can be shorter than the list. The managers still belong to their objects.
std::vector<CAvailabilityManager*> ManagersOf(CGenericObjectArray* objects)
{
    std::vector<CAvailabilityManager*> managers;
    if (objects == nullptr) return managers;
    for (CGenericObject* object : *objects)
        if (auto* model = dynamic_cast<CModelObject*>(object)) managers.push_back(model->GetAvailabilityManager());
    return managers;
}

} // namespace

// Until an object is loaded, the page holds no profile, a clear condition flag and index -1, which
// shows no combine method.
CAvailabilityPropertyPage::CAvailabilityPropertyPage()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_AVAILABILITY_PAGE), CConditionRestrictionsPageUI(this),
      m_profile(nullptr, false), m_usesCondition(CTriBool::e_false), m_combineIndex(-1, false),
      m_always(std::make_unique<CAvailabilityProfile>())
{
    m_always->SetDescription("Always");
}

// Defined here because the header only forward-declares CAvailabilityProfile, and m_always needs
// the complete type to delete it.
CAvailabilityPropertyPage::~CAvailabilityPropertyPage() = default;

int CAvailabilityPropertyPage::TransObjectData(CAvailabilityManager* manager, UIObjectTransferDirection direction)
{
    if (manager == nullptr)
        throw std::invalid_argument("CAvailabilityPropertyPage::TransObjectData: no availability manager");
    CConditionRestrictionsPageUI::TransObjectData(manager, direction);
    const bool intoControls = direction == e_objectToControls;
    if (intoControls) {
        // Index and method differ by one in both directions: method 2 loads as index 1 ("OR") and
        // is stored as 1 + 1 = 2. Method 0 loads as -1, no selection, and goes back as 0.
        m_combineIndex.Start(static_cast<std::int32_t>(manager->GetCombineWithConditionalLogicMethod()) - 1);
        m_usesCondition = manager->m_usesCondition;
        m_profile.Start(ShownProfile(*manager));
        m_usesConditionBox.SetValue(m_usesCondition);
        return 1;
    }
    StoreProfile(*manager);
    manager->m_usesCondition = m_usesCondition == CTriBool::e_true;
    manager->SetCombineWithConditionalLogicMethod(
        static_cast<CAvailabilityManager::COMBINECL>(m_combineIndex.Value() + 1));
    return 1;
}

// Loads the values the group shares and stores only those that are settled. A value that differs
// between the objects, and that the user leaves alone, is not written, so each object keeps its
// own.
int CAvailabilityPropertyPage::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    SetGroupEdit(true);
    CConditionRestrictionsPageUI::TransObjectArrayData(objects, direction);
    const std::vector<CAvailabilityManager*> managers = ManagersOf(objects);
    // With no managers the page's own values stay as they were, in either direction.
    if (managers.empty()) return 1;
    const bool intoControls = direction == e_objectToControls;
    if (intoControls) {
        // The first manager supplies the starting values; merging the whole group into them then
        // marks what differs. Without the fresh start, values from an earlier load would take part
        // in the comparison.
        const CAvailabilityManager& first = *managers.front();
        m_profile.Start(ShownProfile(first));
        m_combineIndex.Start(static_cast<std::int32_t>(first.GetCombineWithConditionalLogicMethod()) - 1);
        m_usesCondition = first.m_usesCondition;
        for (const CAvailabilityManager* manager : managers) {
            m_profile.Merge(ShownProfile(*manager));
            m_combineIndex.Merge(static_cast<std::int32_t>(manager->GetCombineWithConditionalLogicMethod()) - 1);
            m_usesCondition.Combine(manager->m_usesCondition);
        }
        m_usesConditionBox.SetValue(m_usesCondition);
        return 1;
    }
    for (CAvailabilityManager* manager : managers) {
        if (!m_profile.Differs()) StoreProfile(*manager);
        // Indeterminate keeps each object's own flag.
        if (m_usesCondition == CTriBool::e_false) manager->m_usesCondition = false;
        if (m_usesCondition == CTriBool::e_true) manager->m_usesCondition = true;
        if (!m_combineIndex.Differs())
            manager->SetCombineWithConditionalLogicMethod(
                static_cast<CAvailabilityManager::COMBINECL>(m_combineIndex.Value() + 1));
    }
    return 1;
}

void CAvailabilityPropertyPage::DoEnableDisable()
{
    if (GetSafeHwnd() == nullptr) return;
    // Only the two controls the rules depend on are read: a full exchange would check the restrictions, and show
    // their messages, at every click.
    m_usesCondition = m_usesConditionBox.GetCurrentValue();
    const bool inUse = ConditionInUse();
    // The list is asked directly because m_profile still holds the value from the last exchange
    // while the user is choosing.
    const CGenericObject* chosen = m_profiles.GetSelectedObject();
    const bool profileChosen = chosen != nullptr && chosen != m_always.get();
    // Combining needs two sides, a real profile and a condition. With "Always" chosen and the box
    // checked, this list stays disabled while the condition page and the restrictions are enabled.
    m_combine.EnableWindow(profileChosen && inUse);
    if (CKivUIDataClonePropertySheet* sheet = GetSheet()) {
        sheet->EnablePage(CKivUIDataClonePropertySheet::e_conditions, inUse);
        sheet->RedrawTabCtrl();
    }
    EnableControls(inUse);
}

bool CAvailabilityPropertyPage::IsCLEnabled() const
{
    return m_usesCondition.AsBool(CTriBool::IndeterminateEquatesTrue());
}

void CAvailabilityPropertyPage::OnPropertyPageEnable()
{
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    DoEnableDisable();
}

// The lists must be filled before values can be selected in them, and the enabling rules read
// those selections, so this order matters.
BOOL CAvailabilityPropertyPage::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    InitialiseControls();
    DoEnableDisable();
    return TRUE;
}

void CAvailabilityPropertyPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AVAILABILITY_PROFILE, m_profiles);
    DDX_Control(pDX, IDC_AVAILABILITY_COMBINE, m_combine);
    DDX_Control(pDX, IDC_AVAILABILITY_USES_CONDITION, m_usesConditionBox);
    m_usesConditionBox.DoDataExchange(pDX, m_usesCondition);
    const bool intoControls = !pDX->m_bSaveAndValidate;
    if (m_profiles.GetSafeHwnd() != nullptr) {
        // A mixed group shows an empty selection instead of one object's profile.
        if (intoControls && m_profile.Differs()) {
            m_profiles.SetSelectedObject(nullptr);
            m_profiles.SetCurSel(-1);
        } else if (intoControls) {
            m_profiles.SelectByObjectName(m_profile.Value() != nullptr ? m_profile.Value()->GetDescription()
                                                                       : CString());
        } else if (m_profiles.IsChanged()) {
            // Reached only after the user touched the list, so an untouched mixed selection stays
            // marked as differing. An emptied selection is marked the same way, which makes a
            // group store leave the profiles alone.
            CGenericObject* chosen = m_profiles.GetSelectedObject();
            if (chosen == nullptr)
                m_profile = CCommonValue<CAvailabilityProfile*>(nullptr, true);
            else
                m_profile.SetFromUser(dynamic_cast<CAvailabilityProfile*>(chosen));
        }
    }
    // The same rule as for the profile: differing methods show as no selection, and only a changed
    // list is read back.
    if (m_combine.GetSafeHwnd() != nullptr) {
        if (intoControls)
            m_combine.SetCurSel(m_combineIndex.Differs() ? -1 : m_combineIndex.Value());
        else if (m_combine.IsChanged())
            m_combineIndex.SetFromUser(m_combine.GetCurSel());
    }
    // Comes last because ConditionInUse depends on m_usesCondition, which the checkbox exchange
    // above may just have updated.
    CConditionRestrictionsPageUI::DoDataExchange(pDX, ConditionInUse());
}

void CAvailabilityPropertyPage::OnClose()
{
    DestroyWindow();
    CKivUIDataClonesPropertyPage::OnClose();
}

void CAvailabilityPropertyPage::OnCbnSelchangeEventList()
{
    DoEnableDisable();
}

// The controls may have changed state while the page was hidden, so the rules are applied again
// each time it is shown.
void CAvailabilityPropertyPage::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CKivUIDataClonesPropertyPage::OnShowWindow(bShow, nStatus);
    if (bShow) DoEnableDisable();
}

void CAvailabilityPropertyPage::OnBnClickedCheckUsesCl()
{
    m_usesCondition = m_usesConditionBox.GetCurrentValue();
    DoEnableDisable();
}

void CAvailabilityPropertyPage::InitialiseControls()
{
    m_profiles.RemoveAllObjects();
    // Listed first, so "Always" can be chosen back.
    m_profiles.AddObjectToArray(m_always.get());
    // Without a document or database the list offers only "Always".
    const CKivUIDataFactory* document = GetDocument();
    const CProjectDatabase* database = document != nullptr ? document->GetProjectDatabase() : nullptr;
    if (database != nullptr)
        if (CGenericObjectArray* profiles = database->GetPool(&CAvailabilityProfile::classCAvailabilityProfile))
            m_profiles.AddArray(profiles);
    // Needed for a group whose profiles differ, which DoDataExchange shows as no selection.
    m_profiles.m_bAllowNoSelection = true;
    m_profiles.SetDefaultObject(m_always.get());
    m_profiles.Initialise(Resources::Images::IDB_LIST_PICTURES);
    m_profiles.SetCurSel(-1);
    // The template carries no list items; sorted, they keep their index order.
    m_combine.ResetContent();
    for (const char* method : kCombineMethods)
        m_combine.AddString(method);
    // The box's own click handling sets the state, never Windows.
    m_usesConditionBox.SetButtonStyle(BS_3STATE);
    // Shows the loaded values again, now that the lists hold the items to select.
    UpdateData(FALSE);
}

// Derives the scope from the profile instead of keeping it separately, so the two cannot disagree:
// a real profile gives e_timescopeProfile, "Always" or none gives e_timescopeAlways.
CAvailabilityManager::TIMESCOPE CAvailabilityPropertyPage::GetTimeScope() const
{
    return StoredProfile() != nullptr ? CAvailabilityManager::e_timescopeProfile
                                      : CAvailabilityManager::e_timescopeAlways;
}

bool CAvailabilityPropertyPage::ConditionInUse() const
{
    return !(m_usesCondition == CTriBool::e_false);
}

// Keeps the page's own m_always out of the managers, where the pointer would dangle once the page
// is destroyed.
CAvailabilityProfile* CAvailabilityPropertyPage::StoredProfile() const
{
    CAvailabilityProfile* profile = m_profile.Value();
    return profile == m_always.get() ? nullptr : profile;
}

// The reverse of StoredProfile: a manager without a profile is shown as "Always", so loading and
// storing it unchanged gives null again.
CAvailabilityProfile* CAvailabilityPropertyPage::ShownProfile(const CAvailabilityManager& manager) const
{
    CAvailabilityProfile* profile = manager.m_availabilityProfile.Get();
    return profile != nullptr ? profile : m_always.get();
}

// Profile and scope are written together; writing one alone could leave a manager with a profile
// but an "always" scope.
void CAvailabilityPropertyPage::StoreProfile(CAvailabilityManager& manager) const
{
    manager.SetAvailabilityProfile(StoredProfile());
    manager.SetTimescopeMode(GetTimeScope());
}
