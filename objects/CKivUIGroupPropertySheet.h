#pragma once
// The object-group editor: the group's name and its members, chosen from the model objects that may join it, the
// links into the members and the links out of the group, for one group at a time.

#include "controls/CObjectSelectionPanel.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataDestinationsPropertyPage.h"
#include "objects/CKivUIGroupLinksFromPage.h"
#include "objects/CKivUIGroupLinksToPage.h"
#include "platform/mfc/CStatic.h"

#include <memory>
#include <vector>

class CDatabaseObject;
class CLinking;
class CModelObject;
class CProjectDatabase;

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
    // The model objects chosen in a panel, in its order.
    static std::vector<CModelObject*> ModelObjectsChosenIn(const CObjectSelectionPanel& panel);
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
    // In the data-clones editor the linking objects change only when the editor commits the group.
    void CommitHeldWrites(const std::vector<const CGenericObject*>& kept) override;
    void DiscardHeldWrites() override;

private:
    // The linking objects' change one working copy asks for: the sources before its first save in the editor,
    // those of its latest save, and the routing they take.
    struct HeldLinkingWrite
    {
        const CGenericObject* group = nullptr;
        std::vector<CModelObject*> previous;
        std::vector<CModelObject*> chosen;
        std::unique_ptr<CLinking> routing;
    };

    void AddPages();
    // The linking objects take the group's outgoing routing, each a copy of its own, and those that are no longer
    // linking objects give it up; each node is announced to the data factory before it changes. Only in the save,
    // so a cancelled sheet leaves them as they were.
    void WriteLinkingObjects(const std::vector<CModelObject*>& previous, const std::vector<CModelObject*>& chosen,
                             const CLinking& routing);

    CKivUIGroupDescriptionPage m_membersPage{this};
    CKivUIGroupLinksToPage m_linksInPage{this};
    CKivUIGroupLinksFromPage m_linksOutPage{this};
    std::vector<HeldLinkingWrite> m_heldWrites;

    DECLARE_DYNCREATE(CKivUIGroupPropertySheet)
};

} // namespace Vantel::UI::KivoraUI
