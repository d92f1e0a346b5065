/*
 * Edits one stair or a group of stairs on nine tabs, six of which come in pairs for the upward and
 * the downward way. GoesUp and GoesDown decide which half of a pair takes part. A load fills the
 * pages and then records in m_available which direction tabs apply, and UpdateTab refuses to
 * enable the others. A save writes the parameters page first, because that can change the
 * direction and move links between routings, and then stores links, filters and target settings
 * from tabs that are still enabled. For a group, LoadGroup builds a template of what the stairs
 * share and StoreGroup writes back stair by stair.
 */
#include "objects/CStairObjectPropertySheet.h"

#include "platform/kivora/CLinking.h"
#include "platform/kivora/CModelTargets.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/mfc/CTabCtrl.h"
#include "platform/mfc/WinTabControl.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "routing/AvailabilityPagesTransfer.h"
#include "routing/NodeRoutingTransfer.h"

#include <cstddef>
#include <vector>

namespace {

using Stair = CNewStairObject;

// Entry 0 belongs to tab 1, so the order has to match the Tab enumeration from e_linksFromTopTab
// to e_downTargetTab.
constexpr std::array<const char*, 6> DirectionTabCaptions = {
    "Links from Top", "Links from Bottom",    "Up Filter",
    "Down Filter",    "Up Target Parameters", "Down Target Parameters"};

// A two-way stair answers true here and in GoesDown. A direction that is none of the three values
// answers false in both, so neither half of a tab pair is used for it.
bool GoesUp(const Stair& stair)
{
    return stair.GetStairDirection() == Stair::e_stairUp || stair.GetStairDirection() == Stair::e_stairBoth;
}

bool GoesDown(const Stair& stair)
{
    return stair.GetStairDirection() == Stair::e_stairDown || stair.GetStairDirection() == Stair::e_stairBoth;
}

// A stair going only down keeps its links in the primary routing, a two-way stair its downward links in the other.
bool DownwardLinksArePrimary(const Stair& stair)
{
    // An upward stair answers true as well, but the callers use the result just for stairs that go
    // down.
    return stair.GetStairDirection() != Stair::e_stairBoth;
}

// Three cases exist: no filter, one filter for both ways, and a filter for each way. The two
// filter tabs have something to show in the last case alone.
bool HasDirectionalFilter(const Stair& stair)
{
    return stair.HasFilter() && stair.m_directionalFilter;
}

// The stairs the elements stand for, in order; null where an element stands for none.
std::vector<Stair*> StairsOf(CGenericObjectArray& objects)
{
    // Null entries are kept so that the group save can tell that an element was no stair and stop
    // there.
    std::vector<Stair*> stairs;
    for (CGenericObject* object : objects)
        stairs.push_back(Stair::StairLowerFromGenericObject(object));
    return stairs;
}

// The stairs as an array that does not own them; null elements left out.
class StairArray
{
public:
    explicit StairArray(const std::vector<Stair*>& stairs)
    {
        for (Stair* stair : stairs)
            if (stair != nullptr) m_array.Add(stair);
    }
    // The array is emptied before the member is destroyed, so its own destructor finds no stairs
    // left to deal with.
    ~StairArray() { m_array.RemoveAll(); }
    StairArray(const StairArray&) = delete;
    StairArray& operator=(const StairArray&) = delete;
    CGenericObjectArray& Get() { return m_array; }

private:
    CGenericObjectArray m_array;
};

// The focal-point flag of a way of travel, for stairs that go that way and whose target is not their filter's.
bool* UpwardFocalPoint(CGenericObject& object)
{
    Stair* stair = Stair::StairLowerFromGenericObject(&object);
    // The address of the stair's own flag is returned, which lets the same function serve both the
    // load and the save of a target page.
    return stair != nullptr && GoesUp(*stair) && !stair->HasFilter() ? &stair->m_upwardFocalPoint : nullptr;
}

bool* DownwardFocalPoint(CGenericObject& object)
{
    Stair* stair = Stair::StairLowerFromGenericObject(&object);
    return stair != nullptr && GoesDown(*stair) && !stair->HasFilter() ? &stair->m_downwardFocalPoint : nullptr;
}

} // namespace

IMPLEMENT_DYNCREATE(CStairObjectPropertySheet, CKivUIDataClonePropertySheet)

CStairObjectPropertySheet::CStairObjectPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CStairObjectPropertySheet::CStairObjectPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CStairObjectPropertySheet::CStairObjectPropertySheet()
{
    AddPages();
}

CStairObjectPropertySheet::~CStairObjectPropertySheet() = default;

void CStairObjectPropertySheet::AddPages()
{
    AddEnabledPage(&m_parametersPage, true);
    // m_showFilterTab is still false when a constructor gets here, so the links pages are added
    // enabled and the filter pages disabled. The order of these calls has to agree with the Tab
    // enumeration, which the index arithmetic below relies on.
    AddEnabledPage(&m_topLinksPage, !m_showFilterTab);
    AddEnabledPage(&m_bottomLinksPage, !m_showFilterTab);
    AddEnabledPage(&m_upFilterPage, m_showFilterTab);
    AddEnabledPage(&m_downFilterPage, m_showFilterTab);
    AddEnabledPage(&m_upTargetPage, true);
    AddEnabledPage(&m_downTargetPage, true);
    AddEnabledPage(&m_availabilityPage, true);
    AddEnabledPage(&m_conditionPage, true);
}

CPropertyPage* CStairObjectPropertySheet::GetPropertyPage(PageIndex index)
{
    switch (index) {
    case e_conditions:
        return &m_conditionPage;
    case e_availability:
        return &m_availabilityPage;
    default:
        return nullptr;
    }
}

int CStairObjectPropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    Stair* stair = Stair::StairLowerFromGenericObject(object);
    // An object that stands for no stair is passed over with the answer 1, unlike in a group save,
    // which answers 0 for it.
    if (stair == nullptr) return 1;
    const bool intoPages = direction == e_objectIntoPages;
    const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
    // Written back first, so that the ends of a changed direction are in place before any links are written.
    m_parametersPage.TransObjectData(stair, pageDirection);
    AvailabilityPagesTransfer::Exchange(*this, m_availabilityPage, m_conditionPage, *stair, direction);
    TransTargetParameters(*stair, intoPages);
    TransLinks(*stair, intoPages);
    TransFilters(*stair, intoPages);
    if (!intoPages) return 1;
    // The links pages may still be in the group mode that LoadGroup gave them.
    m_topLinksPage.SetGroupEdit(false);
    m_bottomLinksPage.SetGroupEdit(false);
    const bool up = GoesUp(*stair);
    const bool down = GoesDown(*stair);
    const bool filter = stair->HasFilter();
    const bool directional = HasDirectionalFilter(*stair);
    // A two-way stair without a filter gives {true, true, false, false, true, true}. With a filter
    // for each way it gives {true, true, true, true, false, false}, and with one filter for both
    // ways just the first two are true. The links tabs also need the stair to have specified
    // links.
    SetDirectionTabs({up, down, directional && up, directional && down, up && !filter, down && !filter},
                     stair->HasSpecifyLinksEnabled());
    return 1;
}

void CStairObjectPropertySheet::TransTargetParameters(Stair& stair, bool intoPages)
{
    if (intoPages) {
        m_downTargetPage.SetUseFocalPointNavigation(stair.m_downwardFocalPoint);
        m_upTargetPage.SetUseFocalPointNavigation(stair.m_upwardFocalPoint);
        return;
    }
    // A load fills both pages whatever the direction, but a save takes a flag back just from an
    // enabled page. The flag of a way that was not on offer keeps its value.
    if (IsPageEnabled(&m_downTargetPage)) stair.m_downwardFocalPoint = m_downTargetPage.GetUseFocalPointNavigation();
    if (IsPageEnabled(&m_upTargetPage)) stair.m_upwardFocalPoint = m_upTargetPage.GetUseFocalPointNavigation();
}

void CStairObjectPropertySheet::TransLinks(Stair& stair, bool intoPages)
{
    // A way's editor is written back only while its tab is available: the editor of a way the stair did not go when
    // it was loaded holds nothing of this stair.
    const auto transfer = [this, &stair, intoPages](CLinkingPropertyPage& page, bool primary, CProxyObjectBase* end) {
        Route_Type_Dialog& editor = page.GetLinkControl();
        if (intoPages)
            NodeRoutingTransfer::Load(editor, GetDocument(), stair.GetLinking(primary), &stair, end);
        else if (IsPageEnabled(&page))
            NodeRoutingTransfer::Store(editor, GetDocument(), stair.GetLinking(primary), &stair, end);
    };
    // On a save the direction read here is already the new one. If an upward stair became two-way,
    // both tests pass, but the bottom tab was not available at load time, so its editor is not
    // stored.
    if (GoesUp(stair)) transfer(m_topLinksPage, true, stair.GetProxyUp());
    // When a downward stair became two-way, the parameters page has moved its links to the
    // secondary routing. The choice made here then names that routing too, so the editor writes to
    // where the links now are.
    if (GoesDown(stair)) transfer(m_bottomLinksPage, DownwardLinksArePrimary(stair), stair.GetProxyDown());
    if (intoPages || stair.GetStairDirection() != Stair::e_stairBoth) return;
    CString name;
    // A two-way stair described as "Stair 1" gets a secondary routing named "Stair 1 downward
    // links". The parameters page has already written the description, so a new name is picked up
    // in the same save.
    name.Format("%s downward links", stair.GetDescription().GetString());
    stair.GetSecondaryRouting()->SetDescription(name);
}

void CStairObjectPropertySheet::TransFilters(Stair& stair, bool intoPages)
{
    // This runs before the early return, so the parameters page also learns of a stair with no
    // filter or with a single one for both ways.
    m_parametersPage.SetFilterMode(stair.HasFilter());
    if (!HasDirectionalFilter(stair)) return;
    // The filter page takes 0 for a load and 1 for a write-back.
    const int direction = intoPages ? 0 : 1;
    const auto transfer = [this, intoPages, direction](CCategorisedFilterPropertyPage& page, CModelTargets* filter) {
        if (filter != nullptr && (intoPages || IsPageEnabled(&page)))
            CCategorisedFilterPropertyPage::TransFilterObject(page, *filter, direction);
    };
    if (GoesUp(stair)) transfer(m_upFilterPage, stair.GetFilterUp());
    if (GoesDown(stair)) transfer(m_downFilterPage, stair.GetFilterDown());
}

int CStairObjectPropertySheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    if (objects == nullptr) return 0;
    const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
    m_parametersPage.SetGroupEdit(true);
    // The answer is kept while the other pages go on, so a refused element on the parameters page
    // does not stop their transfer.
    const int parameters = m_parametersPage.TransObjectArrayData(objects, pageDirection);
    m_downTargetPage.SetGroupEdit(true);
    m_downTargetPage.TransObjectArrayData(objects, pageDirection, &DownwardFocalPoint);
    m_upTargetPage.SetGroupEdit(true);
    m_upTargetPage.TransObjectArrayData(objects, pageDirection, &UpwardFocalPoint);
    AvailabilityPagesTransfer::ExchangeGroup(*this, m_availabilityPage, m_conditionPage, objects, direction);
    if (direction == e_objectIntoPages) {
        LoadGroup(*objects);
        return parameters;
    }
    // StoreGroup stands first so that it runs even when the parameters page answered 0. The result
    // is 1 only if both succeeded.
    return StoreGroup(*objects) != 0 && parameters != 0 ? 1 : 0;
}

void CStairObjectPropertySheet::LoadGroup(CGenericObjectArray& objects)
{
    const std::vector<Stair*> stairs = StairsOf(objects);
    StairArray shared(stairs);
    // The template is a member because the routing editors are fed from it and it must outlive
    // this call. A new load replaces the former one.
    m_groupTemplate = std::make_unique<Stair>();
    Stair& common = *m_groupTemplate;
    common.CommonAttributeCopy(shared.Get());
    // The links tabs follow the direction of the template, while the filter and target tabs are
    // worked out below from the single stairs. The two groups of tabs can therefore differ in
    // which ways they offer.
    const bool up = GoesUp(common);
    const bool down = GoesDown(common);
    if (up)
        NodeRoutingTransfer::LoadGroup(m_topLinksPage.GetLinkControl(), GetDocument(), shared.Get(), common, true,
                                       common.GetProxyUp());
    if (down)
        NodeRoutingTransfer::LoadGroup(m_bottomLinksPage.GetLinkControl(), GetDocument(), shared.Get(), common,
                                       DownwardLinksArePrimary(common), common.GetProxyDown());
    m_topLinksPage.SetGroupEdit(true);
    m_bottomLinksPage.SetGroupEdit(true);

    DirectionTabStates loaded{up, down, false, false, false, false};
    bool links = true;
    std::vector<CModelTargets*> upFilters;
    std::vector<CModelTargets*> downFilters;
    // A stair counts for a way it goes: its filter's page with a filter per way, its target parameters without a
    // filter (a stair with one filter for both ways has neither).
    const auto count = [&loaded](Stair& stair, bool goes, int filterTab, CModelTargets* filter,
                                 std::vector<CModelTargets*>& filters) {
        if (!goes) return;
        if (HasDirectionalFilter(stair)) {
            // The up filter tab 3 gives index 3 - 1 = 2, the down filter tab 4 gives index 3.
            loaded[static_cast<std::size_t>(filterTab - e_linksFromTopTab)] = true;
            if (filter != nullptr) filters.push_back(filter);
        } else if (!stair.HasFilter()) {
            // The target tabs lie two places after the filter tabs: 3 + 2 - 1 = 4 for up and 4 + 2
            // - 1 = 5 for down.
            loaded[static_cast<std::size_t>(filterTab + 2 - e_linksFromTopTab)] = true;
        }
    };
    for (Stair* stair : stairs) {
        if (stair == nullptr) continue;
        // One stair without specified links is enough to keep both links tabs disabled for the
        // whole group.
        links = links && stair->HasSpecifyLinksEnabled();
        count(*stair, GoesUp(*stair), e_upFilterTab, stair->GetFilterUp(), upFilters);
        count(*stair, GoesDown(*stair), e_downFilterTab, stair->GetFilterDown(), downFilters);
    }
    if (!downFilters.empty()) CCategorisedFilterPropertyPage::TransFilterObjects(m_downFilterPage, downFilters, 0);
    if (!upFilters.empty()) CCategorisedFilterPropertyPage::TransFilterObjects(m_upFilterPage, upFilters, 0);
    SetDirectionTabs(loaded, links);
}

int CStairObjectPropertySheet::StoreGroup(CGenericObjectArray& objects)
{
    Route_Type_Dialog& top = m_topLinksPage.GetLinkControl();
    Route_Type_Dialog& bottom = m_bottomLinksPage.GetLinkControl();
    // Whether the links tabs are enabled is read once, so all stairs of this save are treated
    // alike.
    const bool topShown = IsPageEnabled(&m_topLinksPage);
    const bool bottomShown = IsPageEnabled(&m_bottomLinksPage);
    int answer = 1;
    for (Stair* stair : StairsOf(objects)) {
        // The loop stops at the first element that is no stair. Links and filters of the stairs
        // before it stay written.
        if (stair == nullptr) {
            answer = 0;
            break;
        }
        const bool up = GoesUp(*stair);
        const bool down = GoesDown(*stair);
        // The direction is tested for each stair, after the parameters page has saved, so in a
        // mixed group an editor reaches just the stairs that go its way.
        if (up && topShown)
            NodeRoutingTransfer::StoreChanged(top, *stair->GetLinking(true), stair, stair->GetProxyUp(), true);
        if (down && bottomShown)
            NodeRoutingTransfer::StoreChanged(bottom, *stair->GetLinking(DownwardLinksArePrimary(*stair)), stair,
                                              stair->GetProxyDown(), true);
        if (!HasDirectionalFilter(*stair)) continue;
        // Each filter takes only what the user changed on its page; a page left alone writes nothing.
        if (up && IsPageEnabled(&m_upFilterPage))
            CCategorisedFilterPropertyPage::TransFilterObject(m_upFilterPage, *stair->GetFilterUp(), 1);
        if (down && IsPageEnabled(&m_downFilterPage))
            CCategorisedFilterPropertyPage::TransFilterObject(m_downFilterPage, *stair->GetFilterDown(), 1);
    }
    // These calls follow the loop and also run after an early stop, once for each editor and not
    // once for each stair.
    top.WriteLinksCopiedTo();
    bottom.WriteLinksCopiedTo();
    return answer;
}

void CStairObjectPropertySheet::SetDirectionTabs(const DirectionTabStates& available, bool links)
{
    // The states must be stored before the loop, because UpdateTab consults them for each tab it
    // is given.
    m_available = available;
    for (int tab = 0; tab < DirectionTabs; ++tab) {
        // Entries 0 and 1 are tabs 1 and 2, the links tabs, so the links flag restricts those two.
        // From entry 2 on it has no effect.
        const bool linksTab = tab + e_linksFromTopTab <= e_linksFromBottomTab;
        UpdateTab(tab + e_linksFromTopTab, available[static_cast<std::size_t>(tab)] && (!linksTab || links));
    }
}

void CStairObjectPropertySheet::UpdateTab(int index, bool enable)
{
    const int tab = index - e_linksFromTopTab;
    // Tabs outside 1 to 6 pass unrestricted: the parameters tab gives -1 and the availability tab
    // gives 6. A request to disable a tab is passed on unchanged.
    if (tab >= 0 && tab < DirectionTabs && !m_available[static_cast<std::size_t>(tab)]) enable = false;
    CKivUIDataClonePropertySheet::UpdateTab(index, enable);
}

// Showing goes through UpdateTab, so a links tab that the last load left unavailable stays
// disabled even when show is true.
void CStairObjectPropertySheet::ShowLinkTab(bool show)
{
    UpdateTab(e_linksFromTopTab, show);
    UpdateTab(e_linksFromBottomTab, show);
}

void CStairObjectPropertySheet::ShowFilterTab(bool show)
{
    UpdateTab(e_upFilterTab, show);
    UpdateTab(e_downFilterTab, show);
}

// Both editors get the new mode, whichever tabs are enabled, so they agree on it when a tab is
// enabled later.
void CStairObjectPropertySheet::UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties)
{
    m_topLinksPage.GetLinkControl().UpdateLinkRoutingProperties(properties);
    m_bottomLinksPage.GetLinkControl().UpdateLinkRoutingProperties(properties);
}

BOOL CStairObjectPropertySheet::OnInitDialog()
{
    const BOOL result = CKivUIDataClonePropertySheet::OnInitDialog();
    // The captions are set after the base class has initialised the dialog, because they need the
    // tab control.
    SetTabCaptions();
    EnablePage(&m_conditionPage, m_availabilityPage.IsCLEnabled());
    if (Stair* stair = Stair::StairLowerFromGenericObject(GetDatabaseObject())) {
        PrepareTabs(*stair);
    } else if (GetDatabaseObjectArray().GetSize() > 0) {
        StairArray shared(StairsOf(GetDatabaseObjectArray()));
        // A local template is enough here, since PrepareTabs just reads its direction, filter and
        // link settings and keeps no reference to it.
        Stair common;
        common.CommonAttributeCopy(shared.Get());
        PrepareTabs(common);
    }
    return result;
}

void CStairObjectPropertySheet::SetTabCaptions()
{
    if (CTabCtrl* tabs = GetTabControl()) {
        for (int tab = 0; tab < DirectionTabs; ++tab) {
            CString caption(DirectionTabCaptions[static_cast<std::size_t>(tab)]);
            TCITEM item{};
            // The mask limits the change to the text and leaves the other properties of the tab
            // alone. The buffer is held until SetItem has returned.
            item.mask = TCIF_TEXT;
            item.pszText = caption.GetBuffer();
            tabs->SetItem(tab + e_linksFromTopTab, &item);
            caption.ReleaseBuffer();
        }
    }
}

void CStairObjectPropertySheet::PrepareTabs(Stair& stair)
{
    UpdateTab(e_parametersTab, true);
    const bool up = GoesUp(stair);
    const bool down = GoesDown(stair);
    const bool links = stair.HasSpecifyLinksEnabled();
    UpdateTab(e_linksFromTopTab, links && up);
    UpdateTab(e_linksFromBottomTab, links && down);
    // These requests are still narrowed by m_available. After a load of a stair with one filter
    // for both ways, entries 2 and 3 are false, so tabs 3 and 4 stay disabled although the stair
    // has a filter.
    if (stair.HasFilter()) {
        UpdateTab(e_upFilterTab, up);
        UpdateTab(e_downFilterTab, down);
    }
    RedrawTabCtrl();
}
