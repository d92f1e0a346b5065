/*
 * Moves four time limits between availability managers and number edits, using one index for a
 * limit's table row, edit, value and mark. Load gathers the managers' values into m_values, the
 * page's data exchange carries them to and from the edits, and Save hands them to the setters.
 * Save reads m_values and not the windows, so a saving exchange must run before it for typed
 * numbers to count. m_taken records which edits the exchange reported as given, so that a group
 * save can leave the other limits alone.
 */
#include "routing/CConditionRestrictionsPageUI.h"

#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CKivUIDataFactory.h"
#include "framework/CObjectFields.h"
#include "platform/kivora/CAvailabilityManager.h"
#include "platform/kivora/CModelObject.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinControls.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/win/WinMessageBox.h"
#include "resources/tables/AvailabilityPages.h"

#include <limits>
#include <vector>

using namespace Resources::Control;

namespace {

// The restrictions in template order: edit, accessors, and the range a value must lie in, its top the run length.
struct Restriction
{
    int edit;
    std::int32_t (CAvailabilityManager::*get)() const;
    void (CAvailabilityManager::*set)(std::int32_t);
    std::int32_t minimum;
};

// Row order is shared with the control arrays and the label and unit numbers, and the loops run to
// Count. A new row therefore needs Count, the constructor's lists and the dialog numbering changed
// with it.
constexpr Restriction kRestrictions[] = {
    {IDC_RESTRICTION_BEFORE_ACTION, &CAvailabilityManager::GetSecondsBeforeAction,
     &CAvailabilityManager::SetSecondsBeforeAction, 0},
    {IDC_RESTRICTION_MIN_ACTIVITY, &CAvailabilityManager::GetMinimumActivityPeriod,
     &CAvailabilityManager::SetMinimumActivityPeriod, 1},
    {IDC_RESTRICTION_MAX_ACTIVITY, &CAvailabilityManager::GetMaximumActivityPeriod,
     &CAvailabilityManager::SetMaximumActivityPeriod, 1},
    {IDC_RESTRICTION_BETWEEN_ACTIONS, &CAvailabilityManager::GetMinimumTimeBetweenActions,
     &CAvailabilityManager::SetMinimumTimeBetweenActions, 0},
};
constexpr std::size_t MinimumActivity = 1;
constexpr std::size_t MaximumActivity = 2;

const char* const ActivityOrderMessage =
    "The minimum activity period cannot be higher than the maximum activity period.";

} // namespace

CConditionRestrictionsPageUI::CConditionRestrictionsPageUI(CKivUIDataClonesPropertyPage* owner)
    : m_edits{CCommonNumberEdit(false, false, -1, false), CCommonNumberEdit(false, false, -1, false),
              CCommonNumberEdit(false, false, -1, false), CCommonNumberEdit(false, false, -1, false)},
      m_values{CCommonValue<std::int32_t>(0, true), CCommonValue<std::int32_t>(0, true),
               CCommonValue<std::int32_t>(0, true), CCommonValue<std::int32_t>(0, true)},
      m_owner(owner)
{
}

CConditionRestrictionsPageUI::~CConditionRestrictionsPageUI() = default;

void CConditionRestrictionsPageUI::DoDataExchange(CDataExchange* pDX, bool validate)
{
    DDX_Control(pDX, IDC_RESTRICTION_GROUP, m_group);
    // The exchange accepts the whole 32-bit range and leaves the real limits to Validate, which
    // knows the run length. Marks are only added here and cleared by Load, so a value given in one
    // exchange still counts after later ones.
    for (std::size_t i = 0; i < Count; ++i)
        if (ObjectFieldsDetail::ExchangeNumber(pDX, kRestrictions[i].edit, m_edits[i], m_values[i],
                                               std::numeric_limits<std::int32_t>::lowest(),
                                               std::numeric_limits<std::int32_t>::max()))
            m_taken[i] = true;
    if (pDX->m_bSaveAndValidate && validate) Validate(pDX);
    for (std::size_t i = 0; i < Count; ++i) {
        // Label and unit numbers must be consecutive in row order: with i = 2 the maximum activity
        // row takes IDC_RESTRICTION_LABEL_FIRST + 2.
        DDX_Control(pDX, IDC_RESTRICTION_LABEL_FIRST + static_cast<int>(i), m_labels[i]);
        DDX_Control(pDX, IDC_RESTRICTION_UNIT_FIRST + static_cast<int>(i), m_units[i]);
    }
}

void CConditionRestrictionsPageUI::EnableControls(bool enable)
{
    // Controls get their windows in the first exchange; the handle checks let a page call this
    // before then.
    if (m_group.GetSafeHwnd() != nullptr) m_group.EnableWindow(enable);
    for (std::size_t i = 0; i < Count; ++i)
        for (CWnd* control :
             {static_cast<CWnd*>(&m_edits[i]), static_cast<CWnd*>(&m_labels[i]), static_cast<CWnd*>(&m_units[i])})
            if (control->GetSafeHwnd() != nullptr) control->EnableWindow(enable);
}

// A single object is saved with groupEdit false, so values the user did not touch are written back
// too.
int CConditionRestrictionsPageUI::TransObjectData(CAvailabilityManager* manager, UIObjectTransferDirection direction)
{
    if (manager == nullptr) return 0;
    const bool intoControls = direction == e_objectToControls;
    if (intoControls)
        Load(std::span(&manager, 1));
    else
        Save(std::span(&manager, 1), false);
    return 1;
}

int CConditionRestrictionsPageUI::TransObjectArrayData(CGenericObjectArray* objects,
                                                       UIObjectTransferDirection direction)
{
    if (objects == nullptr) return 0;
    std::vector<CAvailabilityManager*> managers;
    // The cast gives null for a null entry as well as for another class, so both are skipped. With
    // no managers left, Save writes nothing.
    for (CGenericObject* object : *objects)
        if (auto* model = dynamic_cast<CModelObject*>(object)) managers.push_back(model->GetAvailabilityManager());
    const bool intoControls = direction == e_objectToControls;
    if (intoControls)
        Load(managers);
    else
        Save(managers, true);
    return 1;
}

void CConditionRestrictionsPageUI::Load(std::span<CAvailabilityManager* const> managers)
{
    m_taken.fill(false);
    if (managers.empty()) return;
    for (std::size_t i = 0; i < Count; ++i) {
        // Taken out of the table first: GCC's bounds check misreads a member pointer called from it inside the loop.
        const auto get = kRestrictions[i].get;
        m_values[i].Start((managers.front()->*get)());
        for (const CAvailabilityManager* manager : managers.subspan(1))
            m_values[i].Merge((manager->*get)());
    }
}

void CConditionRestrictionsPageUI::Save(std::span<CAvailabilityManager* const> managers, bool groupEdit) const
{
    for (std::size_t i = 0; i < Count; ++i) {
        // In a group, a limit is written when it has one value and its edit was taken. If all
        // objects hold 30 and the edit is untouched, it is skipped; once 45 is taken, the setter
        // gets 45 for every manager.
        if (m_values[i].Differs() || (groupEdit && !m_taken[i])) continue;
        const auto set = kRestrictions[i].set;
        for (CAvailabilityManager* manager : managers)
            (manager->*set)(m_values[i].Value());
    }
}

void CConditionRestrictionsPageUI::Validate(CDataExchange* pDX)
{
    const CKivUIDataClonePropertySheet* sheet = m_owner != nullptr ? m_owner->GetSheet() : nullptr;
    const CKivUIDataFactory* document = m_owner != nullptr ? m_owner->GetDocument() : nullptr;
    const std::int32_t duration = sheet != nullptr      ? sheet->GetDurationSeconds()
                                  : document != nullptr ? document->GetDurationSeconds()
                                                        : 0;
    for (std::size_t i = 0; i < Count; ++i) {
        if (m_values[i].Differs()) continue;
        // The edit is named before the check so that a failure puts the focus on it. For a run of
        // 3600 seconds, the time before action may be 0 to 3600 and the minimum activity period 1
        // to 3600.
        pDX->PrepareEditCtrl(kRestrictions[i].edit);
        DDV_MinMaxInt(pDX, m_values[i].Value(), kRestrictions[i].minimum, duration);
    }
    const CCommonValue<std::int32_t>& minimum = m_values[MinimumActivity];
    const CCommonValue<std::int32_t>& maximum = m_values[MaximumActivity];
    // Equal periods pass: 60 and 60 are accepted, while a minimum of 120 with a maximum of 60 is
    // refused.
    if (minimum.Differs() || maximum.Differs() || maximum.Value() >= minimum.Value()) return;
    // Fail focuses the edit prepared last and selects its text.
    pDX->PrepareEditCtrl(kRestrictions[MinimumActivity].edit);
    m_edits[MinimumActivity].SendMessage(EM_SCROLLCARET);
    m_owner->MessageBox(ActivityOrderMessage, "Error", MB_ICONSTOP);
    pDX->Fail();
}
