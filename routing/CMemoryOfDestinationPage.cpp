/*
 * Edits a direction modifier's entity-memory rule, assessment method, target list and two
 * inhibition flags, for one object or for several at once. A transfer goes through m_fields, whose
 * rows move the plain values and hand the target list to LoadTargets, ExchangeTargets and
 * SaveTargets. That list lives in three places: the trees hold what the user sees, m_targets what
 * was last loaded or read from them, and m_loadedTargets the starting point a save is compared
 * with. A handler that moves targets must raise m_targetsChanged, or the save leaves the lists
 * alone.
 */
#include "routing/CMemoryOfDestinationPage.h"

#include "controls/ObjectTreeMoves.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataFactory.h"
#include "framework/KivoraUIMessages.h"
#include "routing/ChangeTargetSource.h"

#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/TargetRulesPage.h"

#include <memory>
#include <vector>

using namespace Resources::Control;

namespace {

// The rules that look at the target list.
bool UsesTargetList(int rule)
{
    return rule == 2 || rule == 3;
}

} // namespace

IMPLEMENT_DYNCREATE(CMemoryOfDestinationPage, CKivUIDataClonesPropertyPage)

BEGIN_MESSAGE_MAP(CMemoryOfDestinationPage, CKivUIDataClonesPropertyPage)
ON_BN_CLICKED(IDC_MEMORY_VISIT_ONCE, &CMemoryOfDestinationPage::OnRuleClicked)
ON_BN_CLICKED(IDC_MEMORY_SKIP_VISITORS, &CMemoryOfDestinationPage::OnRuleClicked)
ON_BN_CLICKED(IDC_MEMORY_ONLY_VISITORS, &CMemoryOfDestinationPage::OnRuleClicked)
ON_BN_CLICKED(IDC_MEMORY_AFFECT_ONCE, &CMemoryOfDestinationPage::OnAffectOnceClicked)
ON_BN_CLICKED(IDC_MEMORY_NOT_USED, &CMemoryOfDestinationPage::OnRuleClicked)
ON_BN_CLICKED(IDC_MEMORY_AFFECT_WHILE_INSIDE, &CMemoryOfDestinationPage::OnRuleClicked)
ON_BN_CLICKED(IDC_MEMORY_ADD, &CMemoryOfDestinationPage::OnAdd)
ON_BN_CLICKED(IDC_MEMORY_ADD_ALL, &CMemoryOfDestinationPage::OnAddAll)
ON_BN_CLICKED(IDC_MEMORY_REMOVE, &CMemoryOfDestinationPage::OnRemove)
ON_BN_CLICKED(IDC_MEMORY_REMOVE_ALL, &CMemoryOfDestinationPage::OnRemoveAll)
ON_REGISTERED_MESSAGE(KivoraUIMessages::g_deleteRequest, &CMemoryOfDestinationPage::OnDeleteRequest)
ON_REGISTERED_MESSAGE(KivoraUIMessages::g_dropComplete, &CMemoryOfDestinationPage::OnDropComplete)
END_MESSAGE_MAP()

CMemoryOfDestinationPage::CMemoryOfDestinationPage() : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_TARGET_RULES)
{
    // The assessment is stored one up from its radio's index, and only where the rule (as written) uses the list.
    const auto assessment =
        Accessors([](const Direction_Modifier& modifier) { return modifier.m_assessmentMethod - 1; },
                  [](Direction_Modifier& modifier, int index) {
                      // The first radio, index 0, is stored as 1 and the second as 2. A modifier
                      // with a rule other than 2 or 3 keeps its old method.
                      if (UsesTargetList(modifier.m_entityMemoryRule)) modifier.m_assessmentMethod = index + 1;
                  });
    // The rule's row stands first because the assessment and target rows test m_entityMemoryRule
    // while saving and must see the new value. A modifier switched from rule 0 to rule 2 would
    // otherwise miss the list chosen in the same edit.
    m_fields.Radio(IDC_MEMORY_NOT_USED, &Direction_Modifier::m_entityMemoryRule)
        .Radio(IDC_MEMORY_ANY_TARGET, assessment)
        .Custom([this](Modifiers modifiers, bool) { LoadTargets(modifiers); },
                [this](CDataExchange* pDX) { ExchangeTargets(pDX); },
                [this](Modifiers modifiers) { SaveTargets(modifiers); })
        .Check(IDC_MEMORY_NOT_FILTERED, m_notFilteredCheck, &Direction_Modifier::m_removeInhibitionOnNotFiltered)
        .Check(IDC_MEMORY_INACTIVE, m_inactiveCheck, &Direction_Modifier::m_removeInhibitionOnInactive);
}

CMemoryOfDestinationPage::~CMemoryOfDestinationPage() = default;

int CMemoryOfDestinationPage::TransObjectData(Direction_Modifier* modifier, UIObjectTransferDirection direction)
{
    if (modifier == nullptr) return 0;
    // Any direction other than e_objectToControls counts as a store.
    const bool intoControls = direction == e_objectToControls;
    // One object is wrapped as a list of one, so both transfers share the same rows and rules.
    Direction_Modifier* const modifiers[] = {modifier};
    if (intoControls)
        m_fields.Load(modifiers, false);
    else
        m_fields.Save(modifiers);
    return 1;
}

int CMemoryOfDestinationPage::TransObjectArrayData(CGenericObjectArray* modifiers, UIObjectTransferDirection direction)
{
    if (modifiers == nullptr) return 0;
    const bool intoControls = direction == e_objectToControls;
    std::vector<Direction_Modifier*> typed;
    for (CGenericObject* element : *modifiers)
        if (auto* modifier = dynamic_cast<Direction_Modifier*>(element)) typed.push_back(modifier);
    if (intoControls) {
        // With no direction modifier in the array nothing is loaded, and the page keeps what it
        // last held.
        if (!typed.empty()) m_fields.Load(typed, true);
    } else {
        m_fields.Save(typed);
    }
    return 1;
}

void CMemoryOfDestinationPage::LoadTargets(Modifiers modifiers)
{
    m_targetsChanged = false;
    m_loadedTargets.RemoveAll();
    // The list starts as the first modifier's and then only shrinks. If the first lists A, B, C
    // and the second B, C, D, then A is dropped, D is never added, and B, C remain.
    if (!modifiers.empty()) m_loadedTargets = modifiers.front()->GetEMDTargetList();
    // An empty span gets offset 0, as an offset past its end is not allowed.
    for (const Direction_Modifier* modifier : modifiers.subspan(modifiers.empty() ? 0 : 1)) {
        const CGenericObjectArray own = modifier->GetEMDTargetList();
        // Walks a copy, since Remove changes m_loadedTargets during the loop.
        for (const CGenericObject* target : CGenericObjectArray(m_loadedTargets))
            if (own.Find(target) < 0) m_loadedTargets.Remove(target);
    }
    m_targets = m_loadedTargets;
}

void CMemoryOfDestinationPage::ExchangeTargets(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate) {
        ShowTargets();
        return;
    }
    // Without a window there is nothing to read, and m_targets keeps the loaded list.
    if (m_selectedTree.GetSafeHwnd() == nullptr) return;
    m_targets.RemoveAll();
    m_selectedTree.GetChosenObjects(m_targets);
    // The tree may hand over branches; flattening leaves the objects themselves, which is what
    // SaveTargets looks up with Find.
    m_targets.Flatten();
}

void CMemoryOfDestinationPage::SaveTargets(Modifiers modifiers) const
{
    // Keeps an untouched page from writing, above all when the trees were never filled and
    // m_targets was read back empty.
    if (!m_targetsChanged) return;
    for (Direction_Modifier* modifier : modifiers) {
        if (!UsesTargetList(modifier->m_entityMemoryRule)) continue;
        CGenericObjectArray list = modifier->GetEMDTargetList();
        // Applies the difference, not the whole list. With B, C loaded and B, E chosen, a modifier
        // listing A, B, C ends with A, B, E, and one listing B, C, D ends with B, D, E.
        for (const CGenericObject* target : m_loadedTargets)
            if (m_targets.Find(target) < 0) list.Remove(target);
        for (CGenericObject* target : m_targets)
            if (list.Find(target) < 0) list.Add(target);
        modifier->SetEMDTargetList(list);
    }
}

void CMemoryOfDestinationPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MEMORY_VISIT_ONCE, m_visitOnceRadio);
    DDX_Control(pDX, IDC_MEMORY_SKIP_VISITORS, m_skipVisitorsRadio);
    DDX_Control(pDX, IDC_MEMORY_ONLY_VISITORS, m_onlyVisitorsRadio);
    DDX_Control(pDX, IDC_MEMORY_AFFECT_ONCE, m_affectOnceRadio);
    DDX_Control(pDX, IDC_MEMORY_NOT_USED, m_notUsedRadio);
    DDX_Control(pDX, IDC_MEMORY_AFFECT_WHILE_INSIDE, m_affectWhileInsideRadio);
    DDX_Control(pDX, IDC_MEMORY_ANY_TARGET, m_anyTargetRadio);
    DDX_Control(pDX, IDC_MEMORY_ALL_TARGETS, m_allTargetsRadio);
    DDX_Control(pDX, IDC_MEMORY_AVAILABLE, m_availableTree);
    DDX_Control(pDX, IDC_MEMORY_SELECTED, m_selectedTree);
    DDX_Control(pDX, IDC_MEMORY_ADD, m_addButton);
    DDX_Control(pDX, IDC_MEMORY_ADD_ALL, m_addAllButton);
    DDX_Control(pDX, IDC_MEMORY_REMOVE, m_removeButton);
    DDX_Control(pDX, IDC_MEMORY_REMOVE_ALL, m_removeAllButton);
    DDX_Control(pDX, IDC_MEMORY_ASSESSMENT_LABEL, m_assessmentLabel);
    DDX_Control(pDX, IDC_MEMORY_AVAILABLE_LABEL, m_availableLabel);
    DDX_Control(pDX, IDC_MEMORY_SELECTED_LABEL, m_selectedLabel);
    m_fields.DoDataExchange(pDX);
}

BOOL CMemoryOfDestinationPage::OnInitDialog()
{
    // The trees are filled once they are set up, not by the first exchange.
    m_database = nullptr;
    CKivUIDataClonesPropertyPage::OnInitDialog();
    const CKivUIDataClonePropertySheet* sheet = GetSheet();
    CKivUIDataFactory* document = sheet != nullptr ? sheet->GetDocument() : nullptr;
    m_database = document != nullptr ? document->GetProjectDatabase() : nullptr;
    if (m_database != nullptr) {
        // The trees must be set up before they are filled; without a project both stay empty.
        ObjectTreeMoves(m_availableTree, m_selectedTree).Prepare(m_database);
        ShowTargets();
    }
    DoEnableDisable();
    // Never shown, and still transferred.
    m_notFilteredCheck.ShowWindow(SW_HIDE);
    m_inactiveCheck.ShowWindow(SW_HIDE);
    return TRUE;
}

void CMemoryOfDestinationPage::ShowTargets()
{
    // A load can come before the trees are ready; the filling is then left to OnInitDialog.
    if (m_database == nullptr || m_selectedTree.GetSafeHwnd() == nullptr) return;
    // Emptied first, because a later load comes through here again and would otherwise add to the
    // previous object's targets.
    m_availableTree.RemoveAll();
    m_selectedTree.RemoveAll();
    const std::unique_ptr<CGenericObjectArray> possible(m_database->GetPossibleTargets({&Exit::classExit}));
    ObjectTreeMoves(m_availableTree, m_selectedTree).Fill(*possible, m_targets);
}

void CMemoryOfDestinationPage::OnPropertyPageEnable()
{
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    DoEnableDisable();
}

CTriBool CMemoryOfDestinationPage::ChangeTarget() const
{
    const auto* source = dynamic_cast<const ChangeTargetSource*>(GetSheet());
    return source != nullptr ? source->GetChangeTarget() : CTriBool(CTriBool::e_undefined);
}

void CMemoryOfDestinationPage::DoEnableDisable()
{
    // The sheet may call this for a page that was never shown and has no window yet.
    if (GetSafeHwnd() == nullptr) return;
    const int rule = m_fields.Value(IDC_MEMORY_NOT_USED);
    // Below 0 no single rule is chosen on the page. The list stays open then, and SaveTargets
    // still tests each modifier's own rule.
    const BOOL listControls = rule < 0 || UsesTargetList(rule) ? TRUE : FALSE;
    for (CWnd* control :
         {static_cast<CWnd*>(&m_anyTargetRadio), static_cast<CWnd*>(&m_allTargetsRadio),
          static_cast<CWnd*>(&m_assessmentLabel), static_cast<CWnd*>(&m_availableLabel),
          static_cast<CWnd*>(&m_selectedLabel), static_cast<CWnd*>(&m_availableTree),
          static_cast<CWnd*>(&m_selectedTree), static_cast<CWnd*>(&m_addButton), static_cast<CWnd*>(&m_addAllButton),
          static_cast<CWnd*>(&m_removeButton), static_cast<CWnd*>(&m_removeAllButton)})
        control->EnableWindow(listControls);
    // Only a change-target action known to be off takes rule 1 away; a state the sheet cannot tell restricts
    // nothing, so nothing throws out of the handlers that get here.
    m_visitOnceRadio.EnableWindow(ChangeTarget() == CTriBool::e_false ? FALSE : TRUE);
    const BOOL inhibition = m_affectOnceRadio.GetCheck() == BST_CHECKED ? FALSE : TRUE;
    m_notFilteredCheck.EnableWindow(inhibition);
    m_inactiveCheck.EnableWindow(inhibition);
}

void CMemoryOfDestinationPage::OnRuleClicked()
{
    DoEnableDisable();
}

void CMemoryOfDestinationPage::OnAffectOnceClicked()
{
    // Both flags are still transferred although their boxes are hidden, so they are cleared here
    // and not merely disabled. Loading a modifier does not clear them; only the user's click does.
    m_notFilteredCheck.SetCurrentValue(false);
    m_inactiveCheck.SetCurrentValue(false);
    DoEnableDisable();
}

void CMemoryOfDestinationPage::OnAdd()
{
    ObjectTreeMoves(m_availableTree, m_selectedTree).AddSelected();
    m_targetsChanged = true;
}

void CMemoryOfDestinationPage::OnAddAll()
{
    ObjectTreeMoves(m_availableTree, m_selectedTree).AddAll();
    m_targetsChanged = true;
}

void CMemoryOfDestinationPage::OnRemove()
{
    ObjectTreeMoves(m_availableTree, m_selectedTree).RemoveSelected(nullptr);
    m_targetsChanged = true;
}

void CMemoryOfDestinationPage::OnRemoveAll()
{
    ObjectTreeMoves(m_availableTree, m_selectedTree).RemoveAll(nullptr);
    m_targetsChanged = true;
}

LRESULT CMemoryOfDestinationPage::OnDeleteRequest(WPARAM wParam, LPARAM lParam)
{
    if (reinterpret_cast<HWND>(wParam) != m_selectedTree.GetSafeHwnd() || lParam == 0) return 0;
    // A copy, because flattening would otherwise alter the sender's own array.
    CGenericObjectArray doomed(*reinterpret_cast<CGenericObjectArray*>(lParam));
    // A selected branch goes back as its objects.
    doomed.Flatten();
    // Only the receiving side is handled here: returning 1 lets the sender take the objects out of
    // the selected tree.
    m_availableTree.AddObjects(&doomed);
    m_targetsChanged = true;
    return 1;
}

LRESULT CMemoryOfDestinationPage::OnDropComplete(WPARAM, LPARAM)
{
    // A drop moves objects without calling the button handlers, so the flag is raised here.
    m_targetsChanged = true;
    return 0;
}
