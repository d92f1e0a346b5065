/*
 * Moves one group between the project and three pages: members, links in and links out. Loading
 * fills the members page first, since the link pages read the chosen members from it; saving runs
 * the other way and ends with the routing that the group's link sources must take. For a group
 * edited directly those sources are written at once. For a working copy the write is held, keyed
 * by the copy's address, until CommitHeldWrites carries it out or DiscardHeldWrites drops it.
 * Candidates and references are looked up through FindProjectGroup, because other objects point at
 * the project's group and not at a copy.
 */
#include "objects/CKivUIGroupPropertySheet.h"

#include "controls/CYesNoAllListDialog.h"
#include "framework/CKivUIDataFactory.h"
#include "platform/kivora/CGroup.h"
#include "platform/kivora/CLinking.h"
#include "platform/kivora/CModelCAD.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CProxyObjectBase.h"
#include "platform/kivora/CStairProxyBase.h"
#include "platform/kivora/CVantelUlvoLinkArray.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/quendra/CQuendraApp.h"
#include "platform/quendra/CQuendraMainFrame.h"
#include "platform/quendra/CQuendraView.h"
#include "resources/tables/GroupEditor.h"
#include "resources/tables/ImportedDataPages.h"
#include "routing/NodeRoutingTransfer.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

namespace Vantel::UI::KivoraUI {

namespace {

using namespace Resources::Control;
using Vantel::UI::Kivora::CGroup;
using Vantel::UI::Kivora::ILinkSource;

constexpr int MaxNameLength = 255;
constexpr const char* GroupEditName = "Multiple groups";
constexpr const char* RemoveAllQuestion =
    "Removing all members of %s '%s' will remove this group from the model.\nDo you still wish to remove all members?";
constexpr const char* UngroupCaption = "Ungroup";
constexpr const char* UngroupQuestion =
    "%s '%s' is referenced by other objects (shown below). Do you still wish to remove all members?";

CGenericObjectArray ArrayOf(const std::vector<CModelObject*>& objects)
{
    CGenericObjectArray array;
    for (CModelObject* object : objects)
        array.Add(object);
    return array;
}

} // namespace

BEGIN_MESSAGE_MAP(CKivUIGroupDescriptionPage, CKivUIDataDestinationsPropertyPage)
ON_BN_CLICKED(IDC_GROUP_EDIT_MEMBERS, &CKivUIGroupDescriptionPage::OnEditMembers)
END_MESSAGE_MAP()

CKivUIGroupDescriptionPage::CKivUIGroupDescriptionPage(CKivUIGroupPropertySheet*)
    : CKivUIDataDestinationsPropertyPage(Resources::Dialog::IDD_GROUP_MEMBERS_PAGE), m_panel(false, false, this)
{
}

CKivUIGroupDescriptionPage::~CKivUIGroupDescriptionPage() = default;

// Keeps a pointer to the group, which must therefore outlive its use by the page. The members are
// also stored here, because GetChosenMembers answers from that list until the panel has a window.
// With no page window yet, the controls are left to OnInitDialog, which offers the candidates and
// fills them in the same order.
void CKivUIGroupDescriptionPage::Load(CGroup& group)
{
    m_group = &group;
    m_name = group.GetDescription();
    m_loadedMembers = group.GetObjects();
    m_panel.SetInitialSelection(ArrayOf(m_loadedMembers));
    // In the data-clones editor the page exists before each group is loaded.
    if (GetSafeHwnd() == nullptr) return;
    OfferCandidates();
    ExchangeAllData(FALSE);
    // Selects the whole name, so typing replaces it.
    DescriptionCombo().SetEditSel(0, -1);
}

std::vector<CModelObject*> CKivUIGroupDescriptionPage::GetChosenMembers() const
{
    return m_panel.GetSafeHwnd() != nullptr ? ModelObjectsChosenIn(m_panel) : m_loadedMembers;
}

std::vector<CModelObject*> CKivUIGroupDescriptionPage::ModelObjectsChosenIn(const CObjectSelectionPanel& panel)
{
    CGenericObjectArray chosen;
    panel.GetChosenObjects(chosen);
    std::vector<CModelObject*> objects;
    for (CGenericObject* object : chosen)
        if (auto* model = dynamic_cast<CModelObject*>(object)) objects.push_back(model);
    chosen.RemoveAll();
    return objects;
}

bool CKivUIGroupDescriptionPage::ExchangeAllData(BOOL saveAndValidate)
{
    const bool page = UpdateData(saveAndValidate) != FALSE;
    // Evaluated even when the page's own exchange has failed, so the panel's data is transferred
    // in either case. A panel without a window counts as a success.
    const bool panel = m_panel.GetSafeHwnd() == nullptr || m_panel.UpdateData(saveAndValidate) != FALSE;
    return page && panel;
}

CGroup* CKivUIGroupDescriptionPage::FindProjectGroup(const CProjectDatabase& database, CGroup& group)
{
    const CGenericObjectArray* groups = database.GetPool(CGroup::GetThisSmartTimeClass());
    if (groups == nullptr) return nullptr;
    // Identity is tried over the whole pool before equality. Otherwise, with two groups of equal
    // content in the project, editing the second could return the first.
    for (CGenericObject* held : *groups)
        if (held == &group) return &group;
    // A working copy compares equal to its original until the user changes it, and the page asks before that.
    for (CGenericObject* held : *groups)
        if (held->IsEqualTo(group)) return static_cast<CGroup*>(held);
    return nullptr;
}

void CKivUIGroupDescriptionPage::FindCandidates(const CProjectDatabase& database, const CGroup& group,
                                                const CGroup* original, CGenericObjectArray& candidates)
{
    // Current members stay eligible whatever composite object they report, so the composite test
    // below cannot take them out of the list.
    std::unordered_set<const CGenericObject*> ownMembers;
    for (CModelObject* member : group.GetObjects())
        ownMembers.insert(member);
    // Links and group references name the group the project holds.
    const CGroup& linkedGroup = original != nullptr ? *original : group;
    for (const CGenericObjectArray* array : database.GetObjectsThatCanBeComponentsOfGroups())
        for (CGenericObject* object : *array) {
            auto* model = dynamic_cast<CModelObject*>(object);
            if (model == nullptr || model->IsSmartKindOf(&CModelCAD::classCModelCAD)) continue;
            if (model == &group || model == original) continue;
            const CDatabaseObject* composite = model->GetCompositeObject();
            // An object is free when it has no composite, when its composite is this group or its
            // original, or when it is already a member. With a working copy, members may still
            // name the original as their composite, so both addresses are compared.
            const bool free =
                composite == nullptr || composite == &group || composite == original || ownMembers.contains(model);
            if (!free) continue;
            // This test comes after the membership test and applies to current members too: an
            // object whose routing leads to the group is not offered even if it already belongs to
            // it. Objects without ILinkSource have no routing to check.
            if (auto* source = dynamic_cast<ILinkSource*>(model);
                source != nullptr && source->IsLinkedTo(&linkedGroup, true, false))
                continue;
            candidates.Add(model);
        }
}

CString CKivUIGroupDescriptionPage::GetObjectDescription()
{
    return DescriptionShown(m_name);
}

void CKivUIGroupDescriptionPage::SetObjectDescription(const CString& description)
{
    m_name = description;
}

void CKivUIGroupDescriptionPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataDestinationsPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GROUP_SELECTION_PLACEHOLDER, m_placeholder);
    DDX_Text(pDX, IDC_OBJECT_DESCRIPTION, m_name);
    // Must directly follow the DDX_Text of the same control: a failed check puts the focus back on
    // the control that was exchanged last.
    DDV_MaxChars(pDX, m_name, MaxNameLength);
}

BOOL CKivUIGroupDescriptionPage::OnInitDialog()
{
    // Set before the base class initialises the dialog, so that its first transfer to the controls
    // already shows this text in place of a single group's name.
    if (GroupEdit()) m_name = GroupEditName;
    CKivUIDataDestinationsPropertyPage::OnInitDialog();
    if (GroupEdit()) GetDlgItem(IDC_OBJECT_DESCRIPTION)->EnableWindow(FALSE);
    // The order matters: the panel gets its database and candidates before it is embedded, and the
    // base call above has bound the placeholder it is laid over. The exchange comes last, once the
    // panel can take part in it.
    m_panel.SetDatabase(GetDocument()->GetProjectDatabase());
    OfferCandidates();
    m_panel.EmbedOver(this, m_placeholder);
    const auto edit = [](CGenericObjectArray& objects) { EditInHost(objects); };
    m_panel.SetChosenObjectsTreeDoubleClickCallback(edit);
    m_panel.SetAvailableObjectsTreeDoubleClickCallback(edit);
    ExchangeAllData(FALSE);
    DescriptionCombo().SetEditSel(0, -1);
    return TRUE;
}

BOOL CKivUIGroupDescriptionPage::OnApply()
{
    // Asked before the framework's apply, so a refusal leaves the host untold of any name change.
    if (!ConfirmRemovingAllMembers()) return FALSE;
    return CKivUIDataDestinationsPropertyPage::OnApply();
}

void CKivUIGroupDescriptionPage::OnEditMembers()
{
    CGenericObjectArray selected;
    m_panel.GetChosenTree().GetSelectedObjects(selected);
    EditInHost(selected);
    selected.RemoveAll();
}

void CKivUIGroupDescriptionPage::OfferCandidates()
{
    if (m_group == nullptr) return;
    const CProjectDatabase& database = *GetDocument()->GetProjectDatabase();
    CGenericObjectArray candidates;
    FindCandidates(database, *m_group, FindProjectGroup(database, *m_group), candidates);
    m_panel.SetAvailable(candidates);
    candidates.RemoveAll();
}

void CKivUIGroupDescriptionPage::EditInHost(CGenericObjectArray& objects)
{
    const CQuendraApp* application = GetQuendraApp();
    auto* frame = application != nullptr ? dynamic_cast<CQuendraMainFrame*>(application->GetMainWnd()) : nullptr;
    auto* view = frame != nullptr ? dynamic_cast<CQuendraView*>(frame->GetActiveView()) : nullptr;
    if (view != nullptr) view->EditObjects(0, objects);
}

// Returns true straight away while at least one member is chosen. With none, the first question is
// about losing the group; the second follows only if objects outside the group still refer to it.
// A refusal of either returns false, and OnApply then stops before the framework's apply.
bool CKivUIGroupDescriptionPage::ConfirmRemovingAllMembers()
{
    if (m_group == nullptr || !GetChosenMembers().empty()) return true;
    const CString className = m_group->GetSmartTimeClass()->GetDisplayName();
    const CString groupName = m_group->GetDescription();
    CString question;
    question.Format(RemoveAllQuestion, className.GetString(), groupName.GetString());
    if (MessageBox(question, nullptr, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return false;

    CProjectDatabase& database = *GetDocument()->GetProjectDatabase();
    // What refers to the group names the group the project holds, not a working copy of it.
    CDatabaseObject* projectGroup = FindProjectGroup(database, *m_group);
    std::vector<CDatabaseObject*> collected;
    // References to the group's associated objects count as well as those to the group itself. If
    // the project holds no matching group, the list stays empty and the second question is not
    // asked.
    if (projectGroup != nullptr) {
        projectGroup->GetAssociatedObjects(collected);
        collected.insert(collected.begin(), projectGroup);
    }
    CGenericObjectArray referrers;
    for (CDatabaseObject* object : collected)
        database.GenericOperation(CProjectDatabase::e_referringObjects, object, referrers);
    // The group and its associated objects may refer to one another. They are taken out of the
    // result, as is the edited copy, so that only outside referrers are left to show. Example: a
    // group G with an associated object S, where S refers to G and X refers to S, leaves just X.
    for (CDatabaseObject* object : collected)
        referrers.RecurseRemove(object);
    referrers.RecurseRemove(m_group);
    if (referrers.GetSize() == 0) return true;
    CString ungroup;
    ungroup.Format(UngroupQuestion, className.GetString(), groupName.GetString());
    CYesNoAllListDialog dialog(UngroupCaption, ungroup, &referrers, &database, nullptr, CYesNoAllDialog::e_yesNo);
    const bool accepted = dialog.DoModal() != CYesNoAllDialog::e_no;
    referrers.RemoveAll();
    return accepted;
}

IMPLEMENT_DYNCREATE(CKivUIGroupPropertySheet, CKivUIDataClonePropertySheet)

CKivUIGroupPropertySheet::CKivUIGroupPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CKivUIGroupPropertySheet::CKivUIGroupPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CKivUIGroupPropertySheet::CKivUIGroupPropertySheet()
{
    AddPages();
}

// The pages are members: they leave the sheet before they go.
CKivUIGroupPropertySheet::~CKivUIGroupPropertySheet()
{
    while (GetPageCount() > 0)
        RemovePage(0);
}

// The link pages get a pointer to the members page, not a copy of its choice, so they see later
// changes. All three are members of this sheet, which keeps the pointer valid as long as the pages
// exist.
void CKivUIGroupPropertySheet::AddPages()
{
    AddPage(&m_membersPage);
    AddPage(&m_linksInPage);
    AddPage(&m_linksOutPage);
    m_linksInPage.SetMembersPage(&m_membersPage);
    m_linksOutPage.SetMembersPage(&m_membersPage);
}

CPropertyPage* CKivUIGroupPropertySheet::GetPropertyPage(PageIndex)
{
    return nullptr;
}

// Carries one group into the pages or back, and returns 1 in both cases. On loading, the members
// page must come first and SetGroup must precede KeepToMembers, which otherwise returns without
// filtering. On saving, the routings are stored from the link editors before links to departed
// members are dropped, as the store could bring those links back.
int CKivUIGroupPropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    auto* group = dynamic_cast<CGroup*>(object);
    if (group == nullptr) return 1;
    Route_Type_Dialog& linksIn = m_linksInPage.GetLinkControl();
    Route_Type_Dialog& linksOut = m_linksOutPage.GetLinkControl();
    CLinking& incoming = *group->GetLinking(true, 1);
    CLinking& outgoing = *group->GetLinksFrom();
    if (direction == e_objectIntoPages) {
        m_membersPage.Load(*group);
        NodeRoutingTransfer::Load(linksIn, GetDocument(), &incoming, group, nullptr);
        NodeRoutingTransfer::Load(linksOut, GetDocument(), &outgoing, group, nullptr);
        m_linksInPage.SetGroup(group);
        m_linksInPage.KeepToMembers();
        // Read now, while a working copy still equals the group it copies.
        const CProjectDatabase* database = GetDocument() != nullptr ? GetDocument()->GetProjectDatabase() : nullptr;
        m_linksOutPage.SetGroup(
            group, database != nullptr ? CKivUIGroupDescriptionPage::FindProjectGroup(*database, *group) : nullptr);
        m_linksOutPage.SetStoredLinkSources(group->GetLinksFromSources());
        return 1;
    }
    NodeRoutingTransfer::Store(linksIn, GetDocument(), &incoming, group, nullptr);
    NodeRoutingTransfer::Store(linksOut, GetDocument(), &outgoing, group, nullptr);
    // Links to members taken out on the members page go, whether or not "Links In" was shown since.
    CKivUIGroupLinksToPage::DropLinksOutside(incoming.GetLinks(),
                                             CKivUIGroupLinksToPage::LinkTargetsOf(m_membersPage.GetChosenMembers()));
    group->SetDescription(m_membersPage.GetObjectDescription());
    // The members the group loses belong to no group any more.
    for (CModelObject* previous : group->GetObjects())
        previous->SetCompositeObject(nullptr);
    group->SetObjects(m_membersPage.GetChosenMembers());
    // Copied before SetLinksFromSources replaces the list: the difference between old and new
    // sources tells which objects must give up their routing.
    const std::vector<CModelObject*> previousSources = group->GetLinksFromSources();
    const std::vector<CModelObject*> sources = m_linksOutPage.GetLinkingObjects();
    group->SetLinksFromSources(sources);
    group->Update();
    if (!EditsWorkingCopies()) {
        WriteLinkingObjects(previousSources, sources, outgoing);
        return 1;
    }
    // One entry per working copy, however often it is saved. The previous sources are recorded
    // only at the first save, since the project's objects have not changed in between. Example:
    // sources {A}, a first save with {A, C} and a second with {A} must end as previous {A} and
    // chosen {A}; C was never written and needs no reset.
    auto held = std::ranges::find(m_heldWrites, object, &HeldLinkingWrite::group);
    if (held == m_heldWrites.end()) {
        held = m_heldWrites.insert(m_heldWrites.end(), HeldLinkingWrite{});
        held->group = object;
        held->previous = previousSources;
    }
    held->chosen = sources;
    // A copy of its own, so the held write does not depend on the group's routing when it is
    // committed. The group pointer then serves only as a key and is not dereferenced.
    held->routing = std::make_unique<CLinking>(outgoing);
    return 1;
}

void CKivUIGroupPropertySheet::CommitHeldWrites(const std::vector<const CGenericObject*>& kept)
{
    std::vector<HeldLinkingWrite> held;
    // The list is emptied before any write, so entries for groups that are not kept are dropped as
    // well, and a second commit finds nothing to do.
    held.swap(m_heldWrites);
    for (const HeldLinkingWrite& write : held)
        if (std::ranges::find(kept, write.group) != kept.end())
            WriteLinkingObjects(write.previous, write.chosen, *write.routing);
}

void CKivUIGroupPropertySheet::DiscardHeldWrites()
{
    m_heldWrites.clear();
}

// Works in two passes: it first gathers the changes for each node from both lists, then writes
// node by node. A node with several proxies is thus announced once, not once per proxy. The vector
// keeps the order in which nodes were first met, which the unordered map would lose.
void CKivUIGroupPropertySheet::WriteLinkingObjects(const std::vector<CModelObject*>& previous,
                                                   const std::vector<CModelObject*>& chosen, const CLinking& routing)
{
    struct Change
    {
        std::vector<CProxyObjectBase*> reset;
        std::vector<CProxyObjectBase*> set;
    };
    std::vector<CModelObject*> nodes;
    std::unordered_map<CModelObject*, Change> changes;
    // Sources without a linking node, or whose node is not an ILinkSource, are ignored. The
    // CanLink and IsPassedOver tests apply only to sources that are to be set: one that no longer
    // qualifies can still have its old routing reset.
    const auto note = [&](CModelObject* source, bool set) {
        CModelObject* node = nullptr;
        try {
            node = CKivUIGroupLinksFromPage::LinkingNodeOf(source);
        } catch (const std::bad_cast&) {
            return;
        }
        if (dynamic_cast<ILinkSource*>(node) == nullptr) return;
        if (set && (!CKivUIGroupLinksFromPage::CanLink(source) || CKivUIGroupLinksFromPage::IsPassedOver(source)))
            return;
        // A null proxy stands for the node itself, so the same lists serve plain sources and
        // proxies.
        auto* proxy = source->IsProxy() ? static_cast<CProxyObjectBase*>(source) : nullptr;
        const auto [found, added] = changes.try_emplace(node);
        if (added) nodes.push_back(node);
        (set ? found->second.set : found->second.reset).push_back(proxy);
    };
    for (CModelObject* source : previous)
        note(source, false);
    for (CModelObject* source : chosen)
        note(source, true);

    CKivUIDataFactory* factory = GetDocument();
    for (CModelObject* node : nodes) {
        // The reference cast cannot fail, because only nodes that passed the ILinkSource test were
        // collected.
        auto& source = dynamic_cast<ILinkSource&>(*node);
        const Change& change = changes[node];
        // A source that keeps the routing it already has is left alone, unannounced.
        const bool unchanged = change.reset == change.set &&
                               std::all_of(change.set.begin(), change.set.end(), [&](CProxyObjectBase* proxy) {
                                   const CLinking* current = source.GetRoutingFor(true, proxy);
                                   return current != nullptr && current->IsEqualTo(routing);
                               });
        if (unchanged) continue;
        if (factory != nullptr) factory->BeginModifyObject(node, true, "Edited " + node->GetDescription(), true);
        // Resets come first. A proxy in both lists would otherwise lose the routing it had just
        // been given.
        for (CProxyObjectBase* proxy : change.reset)
            source.ResetLinking(proxy, false);
        for (CProxyObjectBase* proxy : change.set)
            source.SetLinking(true, routing, proxy);
        // The factory takes one object at a time: the next node can be announced only once this one is closed.
        if (factory != nullptr) factory->EndModifyObject(node);
    }
}

int CKivUIGroupPropertySheet::TransObjectArrayData(CGenericObjectArray*, int)
{
    return 1;
}

} // namespace Vantel::UI::KivoraUI
