/*
 * Narrows a link editor to the objects that a group's members page currently allows as targets,
 * and prunes existing links to match. KeepToMembers does the work: it turns the chosen members
 * into a target set, hands the editor everything else as exclusions and drops links outside the
 * set. It runs at each activation and when the sheet loads a group, and does nothing until group,
 * members page and document are all there. The static helpers hold no page state, so the property
 * sheet uses them again when it saves.
 */
#include "objects/CKivUIGroupLinksToPage.h"

#include "framework/CKivUIDataFactory.h"
#include "objects/CKivUIGroupPropertySheet.h"
#include "platform/kivora/CGroup.h"
#include "platform/kivora/CLinking.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CVantelUlvoLinkArray.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "resources/tables/GroupEditor.h"

#include <memory>

namespace Vantel::UI::KivoraUI {

using namespace Resources::Control;

CKivUIGroupLinksToPage::CKivUIGroupLinksToPage(CKivUIGroupPropertySheet*)
    : CLinkingPropertyPage(Resources::Dialog::IDD_GROUP_LINKS_IN_PAGE, IDC_GROUP_ROUTING_PLACEHOLDER,
                           Route_Type_Dialog::e_nodeLinks, nullptr, nullptr)
{
    GetLinkControl().DisableCopyRouting();
}

CKivUIGroupLinksToPage::~CKivUIGroupLinksToPage() = default;

CKivUIGroupLinksToPage::Targets CKivUIGroupLinksToPage::LinkTargetsOf(const std::vector<CModelObject*>& members)
{
    Targets targets(members.begin(), members.end());
    for (CModelObject* member : members) {
        const auto* stair = dynamic_cast<const CNewStairObject*>(member);
        if (stair == nullptr) continue;
        const CNewStairObject::StairDirection direction = stair->GetStairDirection();
        // A stair whose direction is neither up nor down passes both tests and adds itself and
        // both proxies; an up stair adds only its upper proxy, a down stair only its lower one.
        if (direction != CNewStairObject::e_stairDown && stair->GetProxyUp() != nullptr)
            targets.insert(stair->GetProxyUp());
        if (direction != CNewStairObject::e_stairUp && stair->GetProxyDown() != nullptr)
            targets.insert(stair->GetProxyDown());
    }
    return targets;
}

void CKivUIGroupLinksToPage::DropLinksOutside(CVantelUlvoLinkArray& links, const Targets& targets)
{
    // Backwards, because a removal moves later entries down: with A, B, C and B removed at index
    // 1, C lands on 1 but has already been tested.
    for (INT_PTR index = links.GetSize() - 1; index >= 0; --index)
        if (!targets.contains(links.GetAt(index).Link())) links.Remove(index);
}

BOOL CKivUIGroupLinksToPage::OnInitDialog()
{
    const BOOL result = CLinkingPropertyPage::OnInitDialog();
    GetLinkControl().DoEnableDisable();
    GetLinkControl().UpdateInterface();
    return result;
}

BOOL CKivUIGroupLinksToPage::OnSetActive()
{
    KeepToMembers();
    return CLinkingPropertyPage::OnSetActive();
}

void CKivUIGroupLinksToPage::KeepToMembers()
{
    if (m_group == nullptr || m_membersPage == nullptr || GetDocument() == nullptr) return;
    const Targets targets = LinkTargetsOf(m_membersPage->GetChosenMembers());
    // Everything else the project could link to is kept out of the editor's offer, the group too.
    const std::unique_ptr<CGenericObjectArray> all(GetDocument()->GetProjectDatabase()->GetPossibleLinkTargets());
    CGenericObjectArray excluded;
    for (CGenericObject* object : *all)
        if (!targets.contains(object)) excluded.Add(object);
    excluded.Add(m_group);
    all->RemoveAll();
    Route_Type_Dialog& editor = GetLinkControl();
    editor.SetOriginalObjects(excluded);
    excluded.RemoveAll();
    DropLinksOutside(editor.GetWorkingRouting().GetLinks(), targets);
    // While the sheet loads a group the editor may have no window yet; its working routing is
    // pruned all the same.
    if (editor.GetSafeHwnd() != nullptr) editor.RefreshControl();
    RefreshEnableDisableState();
}

} // namespace Vantel::UI::KivoraUI
