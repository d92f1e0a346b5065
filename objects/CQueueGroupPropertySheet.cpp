/*
 * Edits a queue group: which queues belong to it, their priorities and desired lengths, and how
 * entities choose among them. A load fills the page's arrays and values, the user works on row
 * copies, and the write-back puts the result into the group, its linking and its queues. After a
 * move between the two lists the arrays are read back from them and the rows are rebuilt from the
 * members. Changes to the flags, the threshold or the membership end in a new calculation of the
 * closing lengths. The sheet forwards a group to its single page.
 */
#include "objects/CQueueGroupPropertySheet.h"

#include "framework/CKivUIDataFactory.h"
#include "framework/CObjectFields.h"
#include "framework/KivoraUIMessages.h"
#include "platform/kivora/CLinking.h"
#include "platform/kivora/CModelQueue.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CQueueGroup.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/win/WinMessageBox.h"
#include "resources/tables/QueueGroupEditor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

namespace {

using namespace Resources::Control;
using namespace ObjectFieldsDetail;

// The framework's picture strip for object lists.
constexpr UINT ListPictures = 7;
constexpr std::int32_t MaxCapacity = 2147483646;
constexpr std::uint32_t NoLimit = std::numeric_limits<std::uint32_t>::max();
// Index 1 of the entity choice stands for FewestOccupants and index 0 for ShortestDistance. The
// load and the write-back both translate through it, so it must match the order of the radio
// buttons.
constexpr int ShortestQueueIndex = 1;

// Keeps a length within 0 and MaxCapacity: -1 becomes 0, and 2147483647 becomes 2147483646. The
// write-back and the closing sums both use it, so they agree on a row's capacity.
std::int32_t ClampedCapacity(std::int32_t length)
{
    return std::clamp(length, 0, MaxCapacity);
}

// The edit's text as a percentage; nothing while it is empty or no whole number.
std::optional<std::uint32_t> PercentIn(const CEdit& edit)
{
    CString text;
    edit.GetWindowText(text);
    const std::string digits(text.GetString());
    // Nine digits at most keep the conversion within 32 bits, as 999999999 still fits. A sign, a
    // blank or a percent sign makes the text no number.
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return static_cast<std::uint32_t>(std::stoul(digits));
}

// Mixed counts as on when controls are enabled, so those under a partly set flag stay usable.
// ComputeCloseAt asks for a definite true instead.
bool OnOrMixed(const CTriBool& state)
{
    return state == CTriBool::e_true || state == CTriBool::e_indeterminate;
}

void SetTriState(bool& flag, const CTriBool& state)
{
    // Indeterminate leaves the group's flag alone; the unknown state throws.
    if (state == CTriBool::e_indeterminate) return;
    flag = static_cast<bool>(state);
}

} // namespace

BEGIN_MESSAGE_MAP(CQueueGroupPropertyPage, CKivUIDataClonesPropertyPage)
ON_BN_CLICKED(IDC_QGROUP_ADD, &CQueueGroupPropertyPage::OnBnClickedMbEntitySelect)
ON_BN_CLICKED(IDC_QGROUP_ADD_ALL, &CQueueGroupPropertyPage::OnBnClickedMbEntitySelectAll)
ON_BN_CLICKED(IDC_QGROUP_REMOVE, &CQueueGroupPropertyPage::OnBnClickedMbEntityDeselect)
ON_BN_CLICKED(IDC_QGROUP_REMOVE_ALL, &CQueueGroupPropertyPage::OnBnClickedMbEntityDeselectAll)
ON_BN_CLICKED(IDC_QGROUP_MANAGEMENT, &CQueueGroupPropertyPage::OnBnClickedQgQueueManagement)
ON_BN_CLICKED(IDC_QGROUP_CLOSING, &CQueueGroupPropertyPage::OnBnClickedQgQueueClosingScheme)
ON_EN_CHANGE(IDC_QGROUP_LEADERS, &CQueueGroupPropertyPage::OnEnChangeLeaders)
ON_EN_CHANGE(IDC_QGROUP_FOLLOWERS, &CQueueGroupPropertyPage::OnEnChangeFollowers)
ON_WM_HSCROLL()
ON_NOTIFY(LVN_ENDLABELEDIT, IDC_QGROUP_ROWS, &CQueueGroupPropertyPage::OnEndLabelEdit)
ON_REGISTERED_MESSAGE(KivoraUIMessages::g_dragArrayAvailable, &CQueueGroupPropertyPage::OnDragArrayAvailable)
ON_REGISTERED_MESSAGE(KivoraUIMessages::g_dropComplete, &CQueueGroupPropertyPage::OnDropComplete)
ON_REGISTERED_MESSAGE(KivoraUIMessages::g_deleteRequest, &CQueueGroupPropertyPage::OnListDeleteRequest)
END_MESSAGE_MAP()

CQueueGroupPropertyPage::CQueueGroupPropertyPage()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_QUEUE_GROUP_PAGE), m_queueManagement(CTriBool::e_false),
      m_closingScheme(CTriBool::e_false), m_threshold(0), m_thresholdEdit(false, false, -1, false),
      m_redirect(CTriBool::e_false), m_leaders(0), m_leadersEdit(false, false, -1, false), m_followers(0),
      m_followersEdit(false, false, -1, false), m_entityChoice(ShortestQueueIndex)
{
}

CQueueGroupPropertyPage::~CQueueGroupPropertyPage() = default;

// Lists the project's queues that no group holds. The members of the known groups go into one set
// first, so each queue needs a single lookup however many groups there are.
void CQueueGroupPropertyPage::FindAvailableQueues(CGenericObjectArray& available, CQueueGroupPropertySheet* sheet)
{
    CProjectDatabase* database = GetDocument() != nullptr ? GetDocument()->GetProjectDatabase() : nullptr;
    // The project's groups and the sheet's own, which may not be in the project yet: a queue belongs to one group.
    std::vector<CQueueGroup*> groups;
    CGenericObjectArray* pool = database != nullptr ? database->GetPool(CQueueGroup::GetThisSmartTimeClass()) : nullptr;
    if (pool != nullptr)
        for (CGenericObject* object : *pool)
            if (auto* group = dynamic_cast<CQueueGroup*>(object)) groups.push_back(group);
    if (sheet != nullptr)
        for (CGenericObject* object : sheet->GetDatabaseObjectArray())
            if (auto* group = dynamic_cast<CQueueGroup*>(object)) groups.push_back(group);
    // With neither a group pool nor a group in the sheet, the array is left as it was. Past this
    // point it is emptied, even when there turns out to be no queue to offer.
    if (pool == nullptr && groups.empty()) return;
    std::unordered_set<const CModelQueue*> grouped;
    for (const CQueueGroup* group : groups)
        for (const CModelQueue* queue : group->GetGroupMembers())
            grouped.insert(queue);
    available.RemoveAll();
    CGenericObjectArray* queues =
        database != nullptr ? database->GetPool(CModelQueue::GetThisSmartTimeClass()) : nullptr;
    if (queues == nullptr) return;
    for (CGenericObject* object : *queues)
        if (auto* queue = dynamic_cast<CModelQueue*>(object); queue != nullptr && !grouped.contains(queue))
            available.Add(queue);
}

// Appends only, so a caller that wants just this group's queues empties the array first.
void CQueueGroupPropertyPage::GetMembersOfGroup(const CQueueGroup& group, CGenericObjectArray& members)
{
    for (CModelQueue* queue : group.GetGroupMembers())
        members.Add(queue);
}

// Loads a group into the page or writes the page back; null answers 0. The write-back settles the
// membership first, then the queues' own values, then the flags and the linking.
int CQueueGroupPropertyPage::TransObjectData(CQueueGroup* group, UIObjectTransferDirection direction,
                                             CQueueGroupPropertySheet* sheet)
{
    if (group == nullptr) return 0;
    CLinking& linking = *group->GetLinking(true);
    if (direction == e_objectToControls) {
        m_name = group->GetDescription();
        FindAvailableQueues(m_available, sheet);
        m_members.RemoveAll();
        GetMembersOfGroup(*group, m_members);
        // Matters for a group that is neither in the project's pool nor in the sheet: the search
        // above would still count its queues as free, and they would show up in both lists.
        m_available.Remove(m_members);
        m_queueManagement = CTriBool(group->m_useQueueManagement);
        m_closingScheme = CTriBool(group->m_useClosingScheme);
        m_redirect = CTriBool(group->m_redirect);
        m_threshold.Start(group->m_threshold);
        m_entityChoice.Start(linking.m_entityChoiceMethod == CLinking::FewestOccupants ? ShortestQueueIndex : 0);
        // The values are unsigned, so a negative percentage is raised to 0 first; -1 would
        // otherwise turn into 4294967295.
        m_leaders.Start(static_cast<std::uint32_t>(std::max(0, linking.GetPercentOfLeaders())));
        m_followers.Start(static_cast<std::uint32_t>(std::max(0, linking.GetPercentOfFollowers())));
        // Rows left from an earlier load would pass their edited priorities and lengths on to the
        // new rows of the same queues. Without them the rebuild reads the queues afresh.
        m_rows.clear();
        // Without a window only the arrays and values are kept, and OnInitDialog shows them later.
        if (GetSafeHwnd() != nullptr) {
            // The data-clones editor loads into the open page.
            m_initialMembers = m_members;
            m_availableList.DeleteAllItems();
            m_memberList.DeleteAllItems();
            for (CGenericObject* queue : m_available)
                m_availableList.AddObject(queue);
            for (CGenericObject* queue : m_members)
                m_memberList.AddObject(queue);
            Exchange(FALSE);
            UpdateQueuePropertiesControl(true);
            ApplyEnableRules();
            ShowThreshold();
        }
        return 1;
    }

    group->SetDescription(m_name);
    // Queues that were members at the start and have left the list are detached one by one, before
    // the remaining list is set. If A, B and C were members and the list now holds B, C and D, A
    // is removed here and B, C and D are set below.
    for (CGenericObject* object : m_initialMembers)
        if (m_members.Find(object) < 0) group->RemoveGroupMember(&dynamic_cast<CModelQueue&>(*object));
    std::vector<CModelQueue*> members;
    for (CGenericObject* object : m_members)
        members.push_back(&dynamic_cast<CModelQueue&>(*object));
    group->SetGroupMembers(members);
    // Only now do the queues take what was edited in the rows, each announced before it changes.
    CKivUIDataFactory* factory = GetDocument();
    for (const std::unique_ptr<CQueuePropertiesItem>& row : m_rows) {
        CModelQueue* queue = row->m_queue;
        if (factory != nullptr) factory->BeginModifyObject(queue, true, "Edited " + queue->GetDescription(), true);
        queue->SetPriority(row->m_priority);
        queue->SetCapacity(ClampedCapacity(row->m_maxDesiredLength));
        // The factory takes one object at a time: the next queue can be announced only once this one is closed.
        if (factory != nullptr) factory->EndModifyObject(queue);
    }
    // The list was given plain pointers to the rows, so it is emptied before they are destroyed.
    m_managementList.SetData(CGenericObjectArray());
    m_rows.clear();
    SetTriState(group->m_useQueueManagement, m_queueManagement);
    SetTriState(group->m_useClosingScheme, m_closingScheme);
    SetTriState(group->m_redirect, m_redirect);
    // While the value still differs between groups, this group keeps its own threshold. The two
    // percentages below follow the same rule.
    if (!m_threshold.Differs()) group->m_threshold = m_threshold.Value();
    linking.m_entityChoiceMethod =
        m_entityChoice.Value() == ShortestQueueIndex ? CLinking::FewestOccupants : CLinking::ShortestDistance;
    if (!m_leaders.Differs()) linking.SetPercentOfLeaders(static_cast<std::int32_t>(m_leaders.Value()));
    if (!m_followers.Differs()) linking.SetPercentOfFollowers(static_cast<std::int32_t>(m_followers.Value()));
    return 1;
}

int CQueueGroupPropertyPage::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction,
                                                  CQueueGroupPropertySheet*)
{
    if (objects == nullptr) return 0;
    if (direction == e_objectToControls) {
        // From here on the exchange leaves the name out, and OnInitDialog shows a fixed text in
        // its place.
        SetGroupEdit(true);
        if (GetSafeHwnd() != nullptr) {
            m_managementBox.SetValue(m_queueManagement);
            m_closingBox.SetValue(m_closingScheme);
            m_redirectBox.SetValue(m_redirect);
        }
    }
    return 1;
}

BOOL CQueueGroupPropertyPage::OnInitDialog()
{
    // The base class runs the first exchange itself, not through Exchange, so the flag is set by
    // hand. Filling the percentage edits would otherwise set off CheckLeadersFollowers.
    m_exchanging = true;
    CKivUIDataClonesPropertyPage::OnInitDialog();
    m_exchanging = false;
    // The starting membership, against which the write-back finds the queues that were removed.
    m_initialMembers = m_members;
    UpdateAddRemoveButtons();
    if (GroupEdit()) m_nameEdit.SetWindowText("Multiple Queue Groups");
    m_availableList.Initialise(ListPictures);
    m_availableList.AddDropClass(CModelQueue::GetThisSmartTimeClass(), 0);
    m_availableList.NotifyParentOfDrops(true);
    m_memberList.Initialise(ListPictures);
    m_memberList.AddDropClass(CModelQueue::GetThisSmartTimeClass(), 1);
    m_memberList.NotifyParentOfDrops(true);
    // A delete in this list comes back as a request to OnListDeleteRequest, which returns the
    // queues to the available ones and destroys nothing.
    m_memberList.AllowDelete(true);
    // Initialise empties a list, so the arrays are shown after it.
    for (CGenericObject* queue : m_available)
        m_availableList.AddObject(queue);
    for (CGenericObject* queue : m_members)
        m_memberList.AddObject(queue);
    // A width of 0 keeps this column out of sight, so the queue's name is the first one the user
    // sees.
    m_managementList.InsertColumn(0, "Num", LVCFMT_LEFT, 0, -1);
    m_managementList.InsertColumn(1, "Queue", LVCFMT_LEFT, 203, 0);
    m_managementList.InsertColumn(2, "Priority", LVCFMT_LEFT, 50, 1);
    m_managementList.InsertColumn(3, "Max desired length", LVCFMT_LEFT, 110, 1);
    m_managementList.InsertColumn(4, "Close at", LVCFMT_LEFT, 50, 1);
    m_managementList.PrepareControl(0);
    m_managementList.Initialise(static_cast<UINT>(-1), 1, false);
    UpdateQueuePropertiesControl(true);
    ApplyEnableRules();
    ShowThreshold();
    return TRUE;
}

// The range comes before the position because a trackbar clips its position to the range it has. A
// differing threshold has no single position, so the thumb stays where it is.
void CQueueGroupPropertyPage::ShowThreshold()
{
    m_thresholdSlider.SetRange(0, 100, FALSE);
    if (!m_threshold.Differs()) m_thresholdSlider.SetPos(static_cast<int>(m_threshold.Value()));
}

void CQueueGroupPropertyPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QGROUP_NAME, m_nameEdit);
    // In group edit this box holds a text standing for several groups, which must not be saved as
    // a name.
    if (!GroupEdit()) DDX_Text(pDX, IDC_QGROUP_NAME, m_name);
    DDX_Control(pDX, IDC_QGROUP_AVAILABLE, m_availableList);
    DDX_Control(pDX, IDC_QGROUP_MEMBERS, m_memberList);
    DDX_Control(pDX, IDC_QGROUP_ADD, m_addButton);
    DDX_Control(pDX, IDC_QGROUP_REMOVE, m_removeButton);
    DDX_Control(pDX, IDC_QGROUP_ADD_ALL, m_addAllButton);
    DDX_Control(pDX, IDC_QGROUP_REMOVE_ALL, m_removeAllButton);
    DDX_Control(pDX, IDC_QGROUP_ROWS, m_managementList);
    DDX_Control(pDX, IDC_QGROUP_MANAGEMENT, m_managementBox);
    m_managementBox.DoDataExchange(pDX, m_queueManagement);
    DDX_Control(pDX, IDC_QGROUP_CLOSING, m_closingBox);
    m_closingBox.DoDataExchange(pDX, m_closingScheme);
    DDX_Control(pDX, IDC_QGROUP_REDIRECT, m_redirectBox);
    m_redirectBox.DoDataExchange(pDX, m_redirect);
    DDX_Control(pDX, IDC_QGROUP_THRESHOLD, m_thresholdSlider);
    ExchangeNumber(pDX, IDC_QGROUP_THRESHOLD_TEXT, m_thresholdEdit, m_threshold, 0u, NoLimit);
    // When values go to the controls, the bare number is replaced by one with a percent sign, 80
    // by 80%. The edit is then marked unchanged, since the page wrote the text and not the user.
    if (!pDX->m_bSaveAndValidate && !m_threshold.Differs()) {
        CString shown;
        shown.Format("%i%%", static_cast<int>(m_threshold.Value()));
        m_thresholdEdit.SetWindowText(shown);
        m_thresholdEdit.SetChanged(false);
    }
    ExchangeNumber(pDX, IDC_QGROUP_LEADERS, m_leadersEdit, m_leaders, 0u, NoLimit);
    ExchangeNumber(pDX, IDC_QGROUP_FOLLOWERS, m_followersEdit, m_followers, 0u, NoLimit);
    ExchangeRadio(pDX, IDC_QGROUP_SHORTEST_DISTANCE, m_entityChoice);
}

// Runs an exchange with m_exchanging set, because filling an edit sends the same change notice as
// typing. A nested call leaves the flag alone, so it is cleared only when the outermost one ends.
void CQueueGroupPropertyPage::Exchange(BOOL save)
{
    const bool outer = !m_exchanging;
    m_exchanging = true;
    UpdateData(save);
    if (outer) m_exchanging = false;
}

// Goes by the arrays and not by the lists or their selection, so the arrays must be up to date
// before the call.
void CQueueGroupPropertyPage::UpdateAddRemoveButtons()
{
    if (GetSafeHwnd() == nullptr) return;
    m_addButton.EnableWindow(m_available.GetSize() > 0);
    m_addAllButton.EnableWindow(m_available.GetSize() > 0);
    m_removeButton.EnableWindow(m_members.GetSize() > 0);
    m_removeAllButton.EnableWindow(m_members.GetSize() > 0);
}

void CQueueGroupPropertyPage::UpdateAvailableAndMemberArraysFromLists()
{
    m_available = m_availableList.GetListedObjects();
    m_members = m_memberList.GetListedObjects();
    UpdateQueuePropertiesControl(true);
}

// Gives each row the threshold's share of the combined capacity of all rows with a smaller
// priority number; rows of equal priority get the same value. With a threshold of 80 and rows of
// priority 1, 1, 2 and 3 and lengths 10, 20, 10 and 5, priority 1 closes at 0, priority 2 at 80%
// of 30, which is 24, and priority 3 at 80% of 40, which is 32.
void CQueueGroupPropertyPage::ComputeCloseAt()
{
    // Both flags must be definitely on; if either is off or mixed, each row gets 0.
    const bool closing = m_closingScheme == CTriBool::e_true && m_queueManagement == CTriBool::e_true;
    // The map runs through the priorities in ascending order, which lets one running total serve
    // them all. The sums have 64 bits because two capacities near the limit would overflow 32.
    std::map<std::int32_t, std::int64_t> capacityByPriority;
    if (closing)
        for (const std::unique_ptr<CQueuePropertiesItem>& row : m_rows)
            capacityByPriority[row->m_priority] += ClampedCapacity(row->m_maxDesiredLength);
    std::unordered_map<std::int32_t, std::int32_t> closeAt;
    std::int64_t lower = 0;
    for (const auto& [priority, capacity] : capacityByPriority) {
        const double share = static_cast<double>(static_cast<float>(m_threshold.Value())) / 100.0 *
                             static_cast<double>(static_cast<float>(lower));
        // Halves round away from zero: 50% of 5 is 2.5 and gives 3.
        closeAt[priority] = static_cast<std::int32_t>(std::round(share));
        // Added only after the share is taken, so a priority's own capacity does not count towards
        // its closing length.
        lower += capacity;
    }
    for (const std::unique_ptr<CQueuePropertiesItem>& row : m_rows)
        row->m_closeAt = closing ? closeAt[row->m_priority] : 0;
}

// With rebuild set, makes a new row for each member queue, in the members' order. Without it the
// rows stay and only the closing lengths and the display are renewed, which is enough when the
// membership has not changed. Before the window exists the rows are still built, but nothing is
// shown.
void CQueueGroupPropertyPage::UpdateQueuePropertiesControl(bool rebuild)
{
    if (rebuild) {
        // What was edited in a member's row stays with it; a new member starts from its queue.
        std::unordered_map<const CModelQueue*, CQueuePropertiesItem*> previous;
        for (const std::unique_ptr<CQueuePropertiesItem>& row : m_rows)
            previous[row->m_queue] = row.get();
        std::vector<std::unique_ptr<CQueuePropertiesItem>> rows;
        for (CGenericObject* object : m_members) {
            auto* queue = dynamic_cast<CModelQueue*>(object);
            if (queue == nullptr) continue;
            auto row = std::make_unique<CQueuePropertiesItem>(queue);
            if (const auto kept = previous.find(queue); kept != previous.end()) {
                row->m_priority = kept->second->m_priority;
                row->m_maxDesiredLength = kept->second->m_maxDesiredLength;
            }
            rows.push_back(std::move(row));
        }
        // The list lets go of the old rows while they still exist; the assignment below destroys
        // them.
        if (GetSafeHwnd() != nullptr) m_managementList.SetData(CGenericObjectArray());
        m_rows = std::move(rows);
    }
    if (GetSafeHwnd() == nullptr) return;
    // Closing lengths need one threshold, so the list stays empty until the groups' differing
    // values are replaced by a single one.
    if (m_threshold.Differs()) {
        m_managementList.SetData(CGenericObjectArray());
        return;
    }
    ComputeCloseAt();
    ShowRows();
}

void CQueueGroupPropertyPage::ShowRows()
{
    CGenericObjectArray rows;
    for (const std::unique_ptr<CQueuePropertiesItem>& row : m_rows)
        rows.Add(row.get());
    m_managementList.SetData(rows);
    m_managementList.SetSortMode(CGenericObjectReportCtrl::e_sortDescending);
    // The rows belong to m_rows, and the local array is emptied so that it holds none of them when
    // it goes out of scope.
    rows.RemoveAll();
}

// Keeps the two percentages at 100 or less together. A pair that fits stores the edited value.
// Otherwise a message appears and the edited side is cut to what the other leaves: 70 typed beside
// 40 becomes 60.
void CQueueGroupPropertyPage::CheckLeadersFollowers(bool leadersEdited)
{
    if (m_exchanging) return;
    // Read from the edits alone: a save exchange would refuse a half-typed or emptied edit with a message at every
    // keystroke, and would take the other controls' unfinished state as well. Text that is no number yet is left to
    // the exchange on OK.
    const std::optional<std::uint32_t> leaders = PercentIn(m_leadersEdit);
    const std::optional<std::uint32_t> followers = PercentIn(m_followersEdit);
    if (!leaders || !followers) return;
    if (std::uint64_t{*leaders} + *followers < 101) {
        if (leadersEdited)
            m_leaders.SetFromUser(*leaders);
        else
            m_followers.SetFromUser(*followers);
        return;
    }
    AfxMessageBox("The total percent of entities which consider congestion ahead and people which follow the majority "
                  "can't exceed 100",
                  MB_ICONEXCLAMATION | MB_OK);
    CCommonNumberEdit& edit = leadersEdited ? m_leadersEdit : m_followersEdit;
    CCommonValue<std::uint32_t>& value = leadersEdited ? m_leaders : m_followers;
    // The other side is capped at 100 first because the subtraction is unsigned: beside 120 the
    // edited value becomes 0 and does not wrap to a huge number.
    value.SetFromUser(100 - std::min<std::uint32_t>(leadersEdited ? *followers : *leaders, 100));
    CString shown;
    shown.Format("%u", value.Value());
    // Writing the text sends another change notice, which the flag makes the check ignore.
    m_exchanging = true;
    edit.SetWindowText(shown);
    m_exchanging = false;
    edit.SetChanged(true);
}

void CQueueGroupPropertyPage::EnableDisableQueueManagement()
{
    m_managementList.EnableWindow(OnOrMixed(m_queueManagement));
}

// The closing box depends on queue management alone. The rows are renewed as well, since their
// closing lengths fall to 0 when management is off.
void CQueueGroupPropertyPage::EnableDisableQueueClosingScheme()
{
    m_closingBox.EnableWindow(OnOrMixed(m_queueManagement));
    UpdateQueuePropertiesControl(false);
}

// The threshold and the redirect option need both flags on or mixed: with closing on but
// management off they are disabled.
void CQueueGroupPropertyPage::EnableDisableRedirectEntitiesAndClosingTreshold()
{
    const BOOL enable = OnOrMixed(m_closingScheme) && OnOrMixed(m_queueManagement);
    m_thresholdSlider.EnableWindow(enable);
    m_thresholdEdit.EnableWindow(enable);
    GetDlgItem(IDC_QGROUP_THRESHOLD_LABEL)->EnableWindow(enable);
    m_redirectBox.EnableWindow(enable);
}

// The base's step comes first so that the page's own rules have the last word on what is enabled.
void CQueueGroupPropertyPage::OnPropertyPageEnable()
{
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    if (GetSafeHwnd() != nullptr) ApplyEnableRules();
}

// Sets the dependent controls from the stored flags and arrays, not from the boxes on screen, so a
// load or an exchange has to come first.
void CQueueGroupPropertyPage::ApplyEnableRules()
{
    UpdateAddRemoveButtons();
    EnableDisableQueueManagement();
    EnableDisableQueueClosingScheme();
    EnableDisableRedirectEntitiesAndClosingTreshold();
}

// Puts the queues into one list and takes them out of the other, then reads both lists back into
// the arrays. The read-back must follow the loop, or the arrays would miss part of the move. With
// nothing selected the rows are left alone.
void CQueueGroupPropertyPage::Move(CGenericObjectListCtrl& from, CGenericObjectListCtrl& to,
                                   const CGenericObjectArray& objects)
{
    if (objects.GetSize() > 0) {
        for (CGenericObject* object : objects) {
            to.AddObject(object);
            from.RemoveObject(object);
        }
        UpdateAvailableAndMemberArraysFromLists();
    }
    UpdateAddRemoveButtons();
}

void CQueueGroupPropertyPage::OnBnClickedMbEntitySelect()
{
    Move(m_availableList, m_memberList, m_availableList.GetSelectedObjects());
}

void CQueueGroupPropertyPage::OnBnClickedMbEntitySelectAll()
{
    Move(m_availableList, m_memberList, m_availableList.GetListedObjects());
}

void CQueueGroupPropertyPage::OnBnClickedMbEntityDeselect()
{
    Move(m_memberList, m_availableList, m_memberList.GetSelectedObjects());
}

void CQueueGroupPropertyPage::OnBnClickedMbEntityDeselectAll()
{
    Move(m_memberList, m_availableList, m_memberList.GetListedObjects());
}

void CQueueGroupPropertyPage::OnBnClickedQgQueueManagement()
{
    // Brings the box's new state into m_queueManagement, which the steps below read. The exchange
    // takes the page's other controls along with it.
    Exchange(TRUE);
    UpdateQueuePropertiesControl(false);
    ApplyEnableRules();
}

void CQueueGroupPropertyPage::OnBnClickedQgQueueClosingScheme()
{
    Exchange(TRUE);
    UpdateQueuePropertiesControl(false);
    // Only the threshold and redirect controls hang on the closing scheme, so the other enable
    // rules need not run.
    EnableDisableRedirectEntitiesAndClosingTreshold();
}

void CQueueGroupPropertyPage::OnEnChangeLeaders()
{
    CheckLeadersFollowers(true);
}

void CQueueGroupPropertyPage::OnEnChangeFollowers()
{
    CheckLeadersFollowers(false);
}

// Moving the slider updates the text, the stored threshold and the closing lengths together, so
// the three keep showing the same percentage.
void CQueueGroupPropertyPage::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // A trackbar's scroll message brings the control in as a scroll bar pointer, so the sender is
    // recognised by its window handle. Scrolling from elsewhere goes to the base class.
    if (pScrollBar == nullptr ||
        reinterpret_cast<CWnd*>(pScrollBar)->GetSafeHwnd() != m_thresholdSlider.GetSafeHwnd()) {
        CKivUIDataClonesPropertyPage::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    // The control is asked for its position because the message carries one only while the thumb
    // is dragged or released, not for keys or clicks on the channel.
    const int position = m_thresholdSlider.GetPos();
    CString shown;
    shown.Format("%i%%", position);
    m_thresholdEdit.SetWindowText(shown);
    m_thresholdEdit.SetChanged(false);
    m_threshold.SetFromUser(static_cast<std::uint32_t>(std::max(0, position)));
    UpdateQueuePropertiesControl(false);
}

void CQueueGroupPropertyPage::OnEndLabelEdit(NMHDR*, LRESULT* pResult)
{
    // A priority or length edited in one row can shift the closing length of others, so all are
    // calculated again. The rows are kept, since they hold the edit.
    UpdateQueuePropertiesControl(false);
    *pResult = 0;
}

LRESULT CQueueGroupPropertyPage::OnDragArrayAvailable(WPARAM, LPARAM)
{
    // Queues dragged from outside the page bring no drop-complete notice: the rows follow at once.
    UpdateAvailableAndMemberArraysFromLists();
    UpdateAddRemoveButtons();
    return 1;
}

LRESULT CQueueGroupPropertyPage::OnDropComplete(WPARAM, LPARAM)
{
    UpdateAvailableAndMemberArraysFromLists();
    UpdateAddRemoveButtons();
    return 1;
}

// Turns a deletion in the member list into a return to the available queues. The first parameter
// is the sending list's window and the second the array of queues; a request from another list
// answers 0.
LRESULT CQueueGroupPropertyPage::OnListDeleteRequest(WPARAM wParam, LPARAM lParam)
{
    if (reinterpret_cast<HWND>(wParam) != m_memberList.GetSafeHwnd()) return 0;
    const auto& doomed = *reinterpret_cast<const CGenericObjectArray*>(lParam);
    for (CGenericObject* object : doomed) {
        m_availableList.AddObject(object);
        // The queue leaves the member array directly. The member list on screen is not touched by
        // this handler, so the array is not read back from it as it is after a move.
        m_members.Remove(object);
    }
    m_available = m_availableList.GetListedObjects();
    UpdateQueuePropertiesControl(true);
    UpdateAddRemoveButtons();
    return 1;
}

IMPLEMENT_DYNCREATE(CQueueGroupPropertySheet, CKivUIDataClonePropertySheet)

CQueueGroupPropertySheet::CQueueGroupPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    AddPage(&m_page);
}

CQueueGroupPropertySheet::CQueueGroupPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    AddPage(&m_page);
}

CQueueGroupPropertySheet::CQueueGroupPropertySheet()
{
    AddPage(&m_page);
}

// Answers null for each index; the transfer below reaches the page through the member itself.
CPropertyPage* CQueueGroupPropertySheet::GetPropertyPage(PageIndex)
{
    return nullptr;
}

int CQueueGroupPropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    if (object == nullptr) return 0;
    // An object of another class throws std::bad_cast here, before the page is touched.
    auto& group = dynamic_cast<CQueueGroup&>(*object);
    // The page gets the sheet as well, so that the sheet's own groups count when it looks for free
    // queues.
    m_page.TransObjectData(&group, PageTransferDirection(direction), this);
    return 1;
}

int CQueueGroupPropertySheet::TransObjectArrayData(CGenericObjectArray*, int)
{
    return 1;
}
