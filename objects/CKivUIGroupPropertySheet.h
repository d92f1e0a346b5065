#pragma once
// The object-group editor: the group's name and its members, chosen from the model objects that may join it, for
// one group at a time.

#include "controls/CObjectSelectionPanel.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataDestinationsPropertyPage.h"
#include "platform/mfc/CStatic.h"
#include "routing/CLinkingPropertyPage.h"

#include <unordered_set>
#include <vector>

class CDatabaseObject;
class CModelObject;
class CProjectDatabase;
class CVantelUlvoLinkArray;

namespace Vantel::UI::Kivora {
class CGroup;
} // namespace Vantel::UI::Kivora

namespace Vantel::UI::KivoraUI {

class CKivUIGroupPropertySheet;

// The "Parameters" page: the name, typed or picked from the imported destinations, and the members.
class CKivUIGroupDescriptionPage : public CKivUIDataDestinationsPropertyPage
{
public:
    explicit CKivUIGroupDescriptionPage(CKivUIGroupPropertySheet* sheet = nullptr);
    ~CKivUIGroupDescriptionPage() override;

    // The group's name and members into the page.
    void Load(Vantel::UI::Kivora::CGroup& group);
    // The members chosen now: the panel's while it has a window, the loaded ones before.
    std::vector<CModelObject*> GetChosenMembers() const;
    CObjectSelectionPanel& GetMembersPanel() { return m_panel; }
    // UpdateData on the page and on the panel; true when both succeeded.
    bool ExchangeAllData(BOOL saveAndValidate);

    // What a group may take as members: the model objects of the project's group classes that are not drawings
    // (CAD), not the group, not a member of another group and, when they have a routing, not linked to the group.
    // original is the group as the project holds it when group is a working copy of it (null otherwise).
    static void FindCandidates(const CProjectDatabase& database, const Vantel::UI::Kivora::CGroup& group,
                               const Vantel::UI::Kivora::CGroup* original, CGenericObjectArray& candidates);
    // The project's group that the edited group is a working copy of; the group itself when the project holds it,
    // null when it holds neither.
    static Vantel::UI::Kivora::CGroup* FindProjectGroup(const CProjectDatabase& database,
                                                        Vantel::UI::Kivora::CGroup& group);

    CString GetObjectDescription() override;
    void SetObjectDescription(const CString& description) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnApply() override;

    afx_msg void OnEditMembers();

private:
    void OfferCandidates();
    // Hands the objects to the host's active view, when the application's main window has one.
    static void EditInHost(CGenericObjectArray& objects);
    // The two questions before a group loses all its members; false keeps the sheet open.
    bool ConfirmRemovingAllMembers();

    CStatic m_placeholder;
    CString m_name;
    CObjectSelectionPanel m_panel;
    Vantel::UI::Kivora::CGroup* m_group = nullptr;
    std::vector<CModelObject*> m_loadedMembers;

    DECLARE_MESSAGE_MAP()
};

// "Links In": how entities entering the group are sent on to its members (and to the ends of member stairs). It
// offers only the members chosen on the members page, and drops links to objects that are no longer members each
// time it is shown.
class CKivUIGroupLinksToPage : public CLinkingPropertyPage
{
public:
    explicit CKivUIGroupLinksToPage(CKivUIGroupPropertySheet* sheet = nullptr);
    ~CKivUIGroupLinksToPage() override;

    void SetMembersPage(CKivUIGroupDescriptionPage* page) { m_membersPage = page; }
    void SetGroup(Vantel::UI::Kivora::CGroup* group) { m_group = group; }
    BOOL OnSetActive() override;
    // The editor offers the members chosen now and keeps no link to anything else.
    void KeepToMembers();

    using Targets = std::unordered_set<const CGenericObject*>;
    // The members and the ends of member stairs that entities may enter them by.
    static Targets LinkTargetsOf(const std::vector<CModelObject*>& members);
    static void DropLinksOutside(CVantelUlvoLinkArray& links, const Targets& targets);

protected:
    BOOL OnInitDialog() override;

private:
    CKivUIGroupDescriptionPage* m_membersPage = nullptr;
    Vantel::UI::Kivora::CGroup* m_group = nullptr;
};

class CKivUIGroupPropertySheet : public CKivUIDataClonePropertySheet
{
public:
    explicit CKivUIGroupPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CKivUIGroupPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CKivUIGroupPropertySheet();
    ~CKivUIGroupPropertySheet() override;

    // No page is found by index.
    CPropertyPage* GetPropertyPage(PageIndex index) override;
    // Anything but a group is not transferred.
    int TransObjectData(CGenericObject* object, int direction) override;
    // Groups are edited one at a time: nothing is transferred.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override { return false; }

private:
    void AddPages();

    CKivUIGroupDescriptionPage m_membersPage{this};
    CKivUIGroupLinksToPage m_linksInPage{this};

    DECLARE_DYNCREATE(CKivUIGroupPropertySheet)
};

} // namespace Vantel::UI::KivoraUI
