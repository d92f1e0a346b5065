/*
 * Lets the user choose which group members act as link sources and keeps that choice in step with
 * the membership. Each refresh reads the chosen members, builds an offer from them, cuts the
 * choice down to that offer and refills the panel and the routing editor's exclusions. The first
 * refresh takes its choice from the stored sources, later ones from the panel, or from a saved
 * copy while the panel has no window. Stairs are shown through proxies owned by the page, matched
 * by address and exchanged for the stair's own proxies when the result is read.
 */
#include "objects/CKivUIGroupLinksFromPage.h"

#include "framework/CKivUIDataFactory.h"
#include "objects/CKivUIGroupPropertySheet.h"
#include "platform/kivora/CGroup.h"
#include "platform/kivora/CModelQueue.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CNewStairUpperLevel.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CQueueGroup.h"
#include "platform/kivora/CStairProxyBase.h"
#include "platform/kivora/CUpperLevelObject.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "resources/tables/GroupEditor.h"

#include <typeinfo>
#include <unordered_set>

namespace Vantel::UI::KivoraUI {

using namespace Resources::Control;
using Vantel::UI::Kivora::CGroup;

CKivUIGroupLinksFromPage::CKivUIGroupLinksFromPage(CKivUIGroupPropertySheet*)
    : CLinkingPropertyPage(Resources::Dialog::IDD_GROUP_LINKS_OUT_PAGE, IDC_GROUP_ROUTING_PLACEHOLDER,
                           Route_Type_Dialog::e_nodeLinks, nullptr, nullptr),
      m_panel(false, false, this)
{
}

CKivUIGroupLinksFromPage::~CKivUIGroupLinksFromPage()
{
    m_panel.ResetControls();
}

void CKivUIGroupLinksFromPage::SetStoredLinkSources(const std::vector<CModelObject*>& sources)
{
    m_storedSources = sources;
    m_choice.clear();
    // Makes the next ChoiceWithin read the stored sources and not the panel, which may still hold
    // the previous group's choice. It must be set before the refresh below; without a window, that
    // refresh is left to OnInitDialog or OnSetActive.
    m_firstRefresh = true;
    // In the data-clones editor the page may already show the previous group.
    if (m_panel.GetSafeHwnd() != nullptr) RefreshLinkingObjects();
}

CModelObject* CKivUIGroupLinksFromPage::LinkingNodeOf(CModelObject* object)
{
    if (object == nullptr || !object->IsProxy()) return object;
    // The reference cast throws std::bad_cast for an object that is no CProxyObjectBase; Offer
    // catches it, so one such member does not spoil the whole list. A null representee fails both
    // casts below and is returned as null.
    CModelObject* representee = dynamic_cast<CProxyObjectBase&>(*object).GetProxyRepresentee();
    if (const auto* upper = dynamic_cast<const CNewStairUpperLevel*>(representee)) return upper->GetLowerLevelObject();
    if (const auto* upper = dynamic_cast<const CUpperLevelObject*>(representee)) return upper->GetLowerLevelObject();
    return representee;
}

bool CKivUIGroupLinksFromPage::CanLink(CModelObject* object)
{
    CModelObject* node = LinkingNodeOf(object);
    // Zero is the answer that permits linking; any other value counts as a refusal.
    return node != nullptr && node->Can_Link_To(0, nullptr) == 0;
}

bool CKivUIGroupLinksFromPage::IsPassedOver(const CModelObject* object)
{
    return dynamic_cast<const CNewStairObject*>(object) != nullptr ||
           dynamic_cast<const CModelQueue*>(object) != nullptr || dynamic_cast<const CQueueGroup*>(object) != nullptr;
}

// Each end is made once and then reused, so a stair keeps the same pointer from one refresh to the
// next. ChoiceWithin depends on this, because it recognises chosen objects by address; a new proxy
// per call would drop the user's choice.
CStairProxyBase* CKivUIGroupLinksFromPage::EndOf(CNewStairObject* stair, bool top)
{
    const auto named = [stair](CStairProxyBase& end, const char* suffix) {
        end.SetDescription(stair->GetDescription() + suffix);
        return &end;
    };
    if (top) {
        std::unique_ptr<CStairProxyDown>& end = m_topEnds[stair];
        if (end == nullptr) return named(*(end = std::make_unique<CStairProxyDown>(stair)), " TOP");
        return end.get();
    }
    std::unique_ptr<CStairProxyUp>& end = m_bottomEnds[stair];
    if (end == nullptr) return named(*(end = std::make_unique<CStairProxyUp>(stair)), " BOTTOM");
    return end.get();
}

std::vector<CModelObject*> CKivUIGroupLinksFromPage::Offer(const std::vector<CModelObject*>& members)
{
    std::vector<CModelObject*> offer;
    for (CModelObject* member : members) {
        try {
            // A proxy goes straight to CanLink, while any other member must first get past
            // IsPassedOver. A stair is therefore not offered itself and enters only through its
            // ends in the second loop.
            if (member->IsProxy() ? CanLink(member) : !IsPassedOver(member) && CanLink(member)) offer.push_back(member);
        } catch (const std::bad_cast&) {
            // A member that says it is a proxy but stands for nothing the page knows links nowhere.
        }
    }
    for (CModelObject* member : members) {
        auto* stair = dynamic_cast<CNewStairObject*>(member);
        if (stair == nullptr || !CanLink(stair)) continue;
        const CNewStairObject::StairDirection direction = stair->GetStairDirection();
        // An up stair offers only its top, a down stair only its bottom, and a stair of any other
        // direction offers both, top first.
        if (direction != CNewStairObject::e_stairDown) offer.push_back(EndOf(stair, true));
        if (direction != CNewStairObject::e_stairUp) offer.push_back(EndOf(stair, false));
    }
    return offer;
}

std::vector<CModelObject*> CKivUIGroupLinksFromPage::CurrentChoice() const
{
    // Once the panel has a window it holds the user's latest choice; m_choice is only as recent as
    // the last refresh.
    return m_panel.GetSafeHwnd() != nullptr ? CKivUIGroupDescriptionPage::ModelObjectsChosenIn(m_panel) : m_choice;
}

std::vector<CModelObject*> CKivUIGroupLinksFromPage::ChoiceWithin(const std::vector<CModelObject*>& offer) const
{
    const std::unordered_set<const CModelObject*> offered(offer.begin(), offer.end());
    std::unordered_set<const CModelObject*> taken;
    std::vector<CModelObject*> choice;
    const auto take = [&](CModelObject* object) {
        // Drops nulls, objects no longer offered and repeats, while keeping the order of first
        // appearance. Two stored sources that lead to the same page end thus give one entry.
        if (object != nullptr && offered.contains(object) && taken.insert(object).second) choice.push_back(object);
    };
    if (!m_firstRefresh) {
        for (CModelObject* object : CurrentChoice())
            take(object);
        return choice;
    }
    // A stored stair end is the stair's own proxy; the page offers its own end for it.
    const auto pageEnd = [](const auto& ends, const CNewStairObject* stair) -> CModelObject* {
        // Only looks up ends and makes none, so Offer must have run first for the same members, as
        // both callers arrange. A stair without a page end gives null, which take ignores.
        const auto found = ends.find(stair);
        return found != ends.end() ? found->second.get() : nullptr;
    };
    for (CModelObject* source : m_storedSources) {
        // A member that is itself a stair's end proxy stands for itself.
        if (offered.contains(source))
            take(source);
        else if (const auto* up = dynamic_cast<const CStairProxyUp*>(source))
            take(pageEnd(m_topEnds, up->GetAssociatedStair()));
        else if (const auto* down = dynamic_cast<const CStairProxyDown*>(source))
            take(pageEnd(m_bottomEnds, down->GetAssociatedStair()));
        else
            take(source);
    }
    return choice;
}

std::vector<CModelObject*> CKivUIGroupLinksFromPage::GetLinkingObjects()
{
    const std::vector<CModelObject*> members =
        m_membersPage != nullptr ? m_membersPage->GetChosenMembers() : std::vector<CModelObject*>{};
    // Works from the present members and leaves m_choice and m_firstRefresh untouched. If no
    // refresh has happened yet, the stored sources still decide, so an editor closed without
    // showing this page keeps those still on offer.
    std::vector<CModelObject*> sources = ChoiceWithin(Offer(members));
    for (CModelObject*& source : sources) {
        auto* end = dynamic_cast<CStairProxyBase*>(source);
        CNewStairObject* stair = end != nullptr ? end->GetAssociatedStair() : nullptr;
        if (stair == nullptr) continue;
        // The address comparison tells the page's own end from a member that is itself a stair
        // proxy, which is returned unchanged. For an up stair, a stored up proxy is shown as the
        // page's " TOP" end and comes back here as the stair's up proxy.
        if (const auto top = m_topEnds.find(stair); top != m_topEnds.end() && top->second.get() == end)
            source = stair->GetProxyUp();
        else if (const auto bottom = m_bottomEnds.find(stair);
                 bottom != m_bottomEnds.end() && bottom->second.get() == end)
            source = stair->GetProxyDown();
    }
    return sources;
}

void CKivUIGroupLinksFromPage::RefreshLinkingObjects()
{
    if (m_membersPage == nullptr) return;
    const std::vector<CModelObject*> members = m_membersPage->GetChosenMembers();
    const std::vector<CModelObject*> offer = Offer(members);
    // Must come before the panel is refilled, since the choice may be read from that panel, and
    // before the flag is cleared, since the flag selects the stored sources.
    m_choice = ChoiceWithin(offer);
    m_firstRefresh = false;

    const std::unordered_set<const CModelObject*> chosen(m_choice.begin(), m_choice.end());
    CGenericObjectArray initial;
    CGenericObjectArray available;
    for (CModelObject* object : m_choice)
        initial.Add(object);
    // The two lists are kept disjoint, so an object appears either as chosen or as available.
    for (CModelObject* object : offer)
        if (!chosen.contains(object)) available.Add(object);
    m_panel.SetInitialSelection(initial);
    m_panel.SetAvailable(available);

    // The routing leads out of the group: neither a member, nor a member stair's end, nor the group is a target.
    CGenericObjectArray excluded;
    for (CModelObject* member : members)
        excluded.Add(member);
    // Either pointer may be null. When a working copy is edited, the copy and the held group are
    // different objects, so both have to be excluded.
    for (CGroup* group : {m_group, m_heldGroup})
        if (group != nullptr) excluded.Add(group);
    Route_Type_Dialog& editor = GetLinkControl();
    editor.SetOriginalObjects(excluded);
    if (editor.GetSafeHwnd() != nullptr) editor.RefreshControl();
}

BOOL CKivUIGroupLinksFromPage::OnSetActive()
{
    // The members may have changed on their own page since this one was last shown, so the offer
    // is rebuilt before the page becomes active.
    RefreshLinkingObjects();
    RefreshEnableDisableState();
    return CLinkingPropertyPage::OnSetActive();
}

void CKivUIGroupLinksFromPage::DoDataExchange(CDataExchange* pDX)
{
    CLinkingPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GROUP_SELECTION_PLACEHOLDER, m_panelPlaceholder);
}

BOOL CKivUIGroupLinksFromPage::OnInitDialog()
{
    const BOOL result = CLinkingPropertyPage::OnInitDialog();
    if (GetDocument() != nullptr) m_panel.SetDatabase(GetDocument()->GetProjectDatabase());
    // Needs the base call above, whose data exchange attaches the placeholder control that the
    // panel is laid over.
    m_panel.EmbedOver(this, m_panelPlaceholder);
    // A change in the panel runs a full refresh, which takes the new choice into m_choice and
    // offers the remaining members again. The refresh at the end of this method gives the panel
    // its first content.
    m_panel.SetChosenObjectsTreeChangedCallback([this] { RefreshLinkingObjects(); });
    GetLinkControl().DoEnableDisable();
    GetLinkControl().UpdateInterface();
    RefreshLinkingObjects();
    return result;
}

} // namespace Vantel::UI::KivoraUI
