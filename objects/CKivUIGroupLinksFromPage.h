#pragma once
// The object-group editor's "Links Out" page: which members send entities out of the group (its link sources), and
// the routing they leave by. A member stair takes part through its ends, offered as the stair's name with " TOP" and
// " BOTTOM": objects of the page's own, which stand for the stair's own end proxies in the group's link sources.

#include "controls/CObjectSelectionPanel.h"
#include "platform/mfc/CStatic.h"
#include "routing/CLinkingPropertyPage.h"

#include <memory>
#include <unordered_map>
#include <vector>

class CModelObject;
class CNewStairObject;
class CStairProxyBase;
class CStairProxyDown;
class CStairProxyUp;

namespace Vantel::UI::Kivora {
class CGroup;
} // namespace Vantel::UI::Kivora

namespace Vantel::UI::KivoraUI {

class CKivUIGroupDescriptionPage;
class CKivUIGroupPropertySheet;

class CKivUIGroupLinksFromPage : public CLinkingPropertyPage
{
public:
    explicit CKivUIGroupLinksFromPage(CKivUIGroupPropertySheet* sheet = nullptr);
    // The panel lets go of the page's stair ends before they go.
    ~CKivUIGroupLinksFromPage() override;

    void SetMembersPage(CKivUIGroupDescriptionPage* page) { m_membersPage = page; }
    // held: the group as the project holds it, when group is a working copy of it.
    void SetGroup(Vantel::UI::Kivora::CGroup* group, Vantel::UI::Kivora::CGroup* held)
    {
        m_group = group;
        m_heldGroup = held;
    }
    // The group's link sources as loaded; the next refresh chooses what they stand for.
    void SetStoredLinkSources(const std::vector<CModelObject*>& sources);
    const std::vector<CModelObject*>& GetStoredLinkSources() const { return m_storedSources; }
    // The linking objects chosen now, in chosen order, a page's stair end as the stair's own end proxy (top: its up
    // end, bottom: its down end). What is no longer offered is left out, whether or not the page was shown.
    std::vector<CModelObject*> GetLinkingObjects();
    // Offers the members that can link and the ends of member stairs, keeps the choice to what is still offered and
    // keeps the routing editor's targets outside the group.
    void RefreshLinkingObjects();
    BOOL OnSetActive() override;
    CObjectSelectionPanel& GetLinkingPanel() { return m_panel; }

    // The node a linking object's entities leave by: the object itself, or a proxy's representee (an upper level's
    // lower-level object); null when missing. An object that says it is a proxy but is none: std::bad_cast.
    static CModelObject* LinkingNodeOf(CModelObject* object);
    // Whether entities may leave the object by links, a proxy through the node it stands for.
    static bool CanLink(CModelObject* object);
    // Stairs, queues and queue groups send nobody out of a group themselves.
    static bool IsPassedOver(const CModelObject* object);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    // The offer for the members, in order: the members that can link, then the ends of member stairs.
    std::vector<CModelObject*> Offer(const std::vector<CModelObject*>& members);
    // The page's end of the stair, made on first use.
    CStairProxyBase* EndOf(CNewStairObject* stair, bool top);
    // The choice kept to the offer: at first what the stored sources stand for, then the user's.
    std::vector<CModelObject*> ChoiceWithin(const std::vector<CModelObject*>& offer) const;
    std::vector<CModelObject*> CurrentChoice() const;

    // Before the panel, so the panel (which shows them) goes first.
    std::unordered_map<const CNewStairObject*, std::unique_ptr<CStairProxyDown>> m_topEnds;
    std::unordered_map<const CNewStairObject*, std::unique_ptr<CStairProxyUp>> m_bottomEnds;
    CStatic m_panelPlaceholder;
    CObjectSelectionPanel m_panel;
    CKivUIGroupDescriptionPage* m_membersPage = nullptr;
    Vantel::UI::Kivora::CGroup* m_group = nullptr;
    Vantel::UI::Kivora::CGroup* m_heldGroup = nullptr;
    std::vector<CModelObject*> m_storedSources;
    // The choice while the panel has no window.
    std::vector<CModelObject*> m_choice;
    bool m_firstRefresh = true;
};

} // namespace Vantel::UI::KivoraUI
