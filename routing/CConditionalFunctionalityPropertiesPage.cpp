/*
 * Edits the conditions of one object or a group, keeping the kind in m_mode, the named choice in
 * m_named and the written text in the inherited editor. Loading fills these from the structs and
 * pushes them to the controls; a saving exchange reads the controls back, validates them and fails
 * if something is missing. The stores work from the kept state, so they need a saving exchange
 * before them. m_typeChanged and the list's own change flag decide whether the kind or named
 * condition is written, and m_mixedTypes makes Validate ask before a group is unified.
 */
#include "routing/CConditionalFunctionalityPropertiesPage.h"

#include "framework/CKivUIDataFactory.h"
#include "platform/kivora/CAvailabilityManager.h"
#include "platform/kivora/CConditionStruct.h"
#include "platform/kivora/CKivNamedCondition.h"
#include "platform/kivora/CModelObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinControls.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "resources/tables/ConditionEditor.h"
#include "resources/tables/ObjectPictures.h"

#include <vector>

using namespace Resources::Control;

IMPLEMENT_DYNCREATE(CConditionalFunctionalityPropertiesPage, CKivUINamedConditionPropertiesPageBase)

BEGIN_MESSAGE_MAP(CConditionalFunctionalityPropertiesPage, CKivUINamedConditionPropertiesPageBase)
ON_BN_CLICKED(IDC_CONDITION_USE_NAMED, &CConditionalFunctionalityPropertiesPage::OnNamedCondition)
ON_BN_CLICKED(IDC_CONDITION_USE_LOCAL, &CConditionalFunctionalityPropertiesPage::OnLocalCondition)
END_MESSAGE_MAP()

namespace {

const char* const UnifyQuestion =
    "The group edited objects had different condition types. Do you wish to make all of them the same condition type?";
const char* const KeepUndefinedMessage =
    "Sorry but in order to respect the original object types the condition type have to remain undefined.";
const char* const NamedMissingMessage = "The named condition field is empty. Please select a condition object to use.";
const char* const LocalInvalidMessage =
    "The local condition field is empty or has an invalid syntax. Please review the condition.";

// The pointers lead into the objects' availability managers and are not owned, so they must not
// outlive the objects. A null array gives an empty result, and entries that are not model objects
// are skipped.
std::vector<CConditionStruct*> ConditionsOf(CGenericObjectArray* objects)
{
    std::vector<CConditionStruct*> conditions;
    if (objects == nullptr) return conditions;
    for (CGenericObject* object : *objects)
        if (auto* model = dynamic_cast<CModelObject*>(object))
            conditions.push_back(&model->GetAvailabilityManager()->GetCondition());
    return conditions;
}

} // namespace

CConditionalFunctionalityPropertiesPage::CConditionalFunctionalityPropertiesPage()
    : CKivUINamedConditionPropertiesPageBase(Resources::Dialog::IDD_CONDITION_PAGE), m_named(nullptr, false)
{
}

int CConditionalFunctionalityPropertiesPage::TransObjectData(CConditionStruct* condition, int direction)
{
    if (condition == nullptr) return 0;
    const bool intoObject = direction != 0;
    const bool hasWindow = GetSafeHwnd() != nullptr;
    if (intoObject) {
        // The controls were read when the page was left or OK accepted it; read again while the sheet closes, a
        // half-destroyed list would fail the page's checks after the user was told it passed.
        if (!HasConditionChanged()) return 1;
        if (m_mode == NamedMode)
            condition->SetCondition(m_named.Value());
        else
            m_editor.TransObjectData(condition, 1);
        // The text is stored in named mode too. The load below reads it back for either kind, so a
        // written condition is still there when the user switches to local.
        condition->SetConditionStringForDialog(GetConditionString());
        return 1;
    }
    const CString text = condition->GetConditionStringForDialog();
    SetCondition(text);
    if (condition->m_usesNamedCondition) {
        m_mode = NamedMode;
        m_named.Start(condition->m_namedCondition.Get());
        if (hasWindow) UpdateData(FALSE);
    } else {
        m_mode = LocalMode;
        m_editor.TransObjectData(condition, 0);
    }
    if (hasWindow) RefreshEnableDisableState();
    return 1;
}

int CConditionalFunctionalityPropertiesPage::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    const bool intoObjects = direction != 0;
    SetGroupEdit(true);
    // The editor makes its own transfer first, in both directions. When storing, StoreGroupMember
    // then sets the kind on members the editor has already handled.
    m_editor.TransObjectArrayData(objects, direction);
    const std::vector<CConditionStruct*> conditions = ConditionsOf(objects);
    if (intoObjects) {
        // With neither a radio clicked nor a list entry picked, the members keep their kinds and
        // named conditions.
        if (!m_typeChanged && !m_namedConditions.IsChanged()) return 1;
        for (CConditionStruct* condition : conditions)
            StoreGroupMember(*condition);
        return 1;
    }
    if (conditions.empty()) return 1;
    const CConditionStruct& first = *conditions.front();
    m_named.Start(first.m_namedCondition.Get());
    bool mixed = false;
    for (const CConditionStruct* condition : conditions) {
        // One member unlike the first is enough: for named, named, local the third sets mixed. On
        // a fresh page m_mode then stays NoMode and neither radio is checked.
        if (condition->m_usesNamedCondition != first.m_usesNamedCondition) mixed = true;
        m_named.Merge(condition->m_namedCondition.Get());
    }
    if (mixed) {
        // The mode keeps what the user or an earlier load gave it.
        if (m_mode == NoMode) m_mixedTypes = true;
    } else {
        m_mode = first.m_usesNamedCondition ? NamedMode : LocalMode;
        m_mixedTypes = false;
    }
    if (GetSafeHwnd() != nullptr) {
        UpdateData(FALSE);
        RefreshEnableDisableState();
    }
    return 1;
}

void CConditionalFunctionalityPropertiesPage::RefreshEnableDisableState()
{
    if (m_namedConditions.GetSafeHwnd() != nullptr) m_namedConditions.EnableWindow(m_mode == NamedMode);
    // With no kind chosen yet the editor stays usable, so a mixed group can be given a written condition.
    m_editor.EnableAll(m_mode != NamedMode);
}

void CConditionalFunctionalityPropertiesPage::Initialise()
{
    m_namedConditions.RemoveAllObjects();
    m_namedConditions.m_bAllowNoSelection = true;
    const CKivUIDataFactory* document = GetDocument();
    const CProjectDatabase* database = document != nullptr ? document->GetProjectDatabase() : nullptr;
    if (database != nullptr)
        if (CGenericObjectArray* named = database->GetPool(&CKivNamedCondition::classCKivNamedCondition))
            m_namedConditions.AddArray(named);
    m_namedConditions.Initialise(Resources::Images::IDB_LIST_PICTURES);
    // Loads again now that the list has entries, because ExchangeNamedList selects by name among
    // those present.
    UpdateData(FALSE);
}

// TransObjectData stores nothing when this is false, so a new kind of edit on the page has to be
// counted here as well.
bool CConditionalFunctionalityPropertiesPage::HasConditionChanged()
{
    return CKivUINamedConditionPropertiesPageBase::HasConditionChanged() || m_typeChanged ||
           m_namedConditions.IsChanged();
}

void CConditionalFunctionalityPropertiesPage::DoDataExchange(CDataExchange* pDX)
{
    // The editor, the radios and the list are read before Validate, which judges all three. A
    // refused save leaves through Fail's exception, so ExchangeNamedList does not take over a
    // choice from it.
    ExchangeEditor(pDX);
    int mode = m_mode;
    DDX_Radio(pDX, IDC_CONDITION_USE_NAMED, mode);
    m_mode = mode;
    DDX_Control(pDX, IDC_CONDITION_NAMED_LIST, m_namedConditions);
    if (pDX->m_bSaveAndValidate) React(pDX, Validate());
    if (m_mode == NamedMode && m_namedConditions.GetSafeHwnd() != nullptr) ExchangeNamedList(pDX);
}

void CConditionalFunctionalityPropertiesPage::OnNamedCondition()
{
    m_mode = NamedMode;
    RefreshEnableDisableState();
    // Clicking the radio that is already chosen also counts as a change.
    m_typeChanged = true;
}

void CConditionalFunctionalityPropertiesPage::OnLocalCondition()
{
    m_mode = LocalMode;
    RefreshEnableDisableState();
    m_typeChanged = true;
}

CConditionalFunctionalityPropertiesPage::Validation CConditionalFunctionalityPropertiesPage::Validate()
{
    const bool listEnabled = m_namedConditions.GetSafeHwnd() != nullptr && m_namedConditions.IsWindowEnabled();
    // An empty list is accepted while m_named differs, since the members of a group may each have
    // their own named condition.
    if (m_mode == NamedMode && listEnabled && !m_named.Differs() && m_namedConditions.GetSelectedObject() == nullptr)
        return e_namedMissing;
    const bool editorEnabled = m_editor.GetSafeHwnd() != nullptr && m_editor.IsWindowEnabled();
    if (m_mode == LocalMode && editorEnabled && !m_editor.HasIndeterminateState() &&
        !m_editor.CheckConditionSyntax(nullptr))
        return e_localInvalid;
    // What follows concerns a group of mixed kinds for which the user clicked a radio; other cases
    // have passed by now.
    if (!GroupEdit() || !m_typeChanged) return e_valid;
    if (!m_mixedTypes) return e_valid;
    // Example: in a group with differing named conditions the user clicks the named radio but
    // picks no entry. The first test lets that through because m_named differs, so the question is
    // asked here. Yes leads to e_namedMissing and an entry must be picked; No restores the
    // undefined kind.
    const bool nothingGiven = (m_mode == LocalMode && GetConditionString().IsEmpty()) ||
                              (m_mode == NamedMode && m_namedConditions.GetSelectedObject() == nullptr);
    if (!nothingGiven) return e_valid;
    if (AfxMessageBox(UnifyQuestion, MB_YESNO | MB_ICONINFORMATION) != IDYES) return e_keepTypesUndefined;
    return m_mode == LocalMode ? e_localInvalid : e_namedMissing;
}

void CConditionalFunctionalityPropertiesPage::React(CDataExchange* pDX, Validation validation)
{
    switch (validation) {
    case e_valid:
        return;
    case e_keepTypesUndefined:
        AfxMessageBox(KeepUndefinedMessage, MB_ICONSTOP);
        // Puts the page back to having no kind chosen. The buttons must be unchecked as well,
        // because the next exchange reads m_mode from them; it then gets NoMode, and with
        // m_typeChanged false Validate passes without asking again.
        m_typeChanged = false;
        m_mode = NoMode;
        CheckDlgButton(IDC_CONDITION_USE_NAMED, BST_UNCHECKED);
        CheckDlgButton(IDC_CONDITION_USE_LOCAL, BST_UNCHECKED);
        RefreshEnableDisableState();
        break;
    case e_namedMissing:
        AfxMessageBox(NamedMissingMessage, MB_ICONSTOP);
        pDX->PrepareCtrl(IDC_CONDITION_NAMED_LIST);
        break;
    case e_localInvalid:
        AfxMessageBox(LocalInvalidMessage, MB_ICONSTOP);
        FocusEditor(pDX);
        break;
    }
    pDX->Fail();
}

void CConditionalFunctionalityPropertiesPage::ExchangeNamedList(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate) {
        if (m_named.Differs()) {
            m_namedConditions.SetSelectedObject(nullptr);
            m_namedConditions.SetCurSel(-1);
        } else {
            CKivNamedCondition* named = m_named.Value();
            m_namedConditions.SelectByObjectName(named != nullptr ? named->GetDescription() : CString());
        }
        return;
    }
    CGenericObject* chosen = m_namedConditions.GetSelectedObject();
    // An untouched or empty list leaves m_named as loaded, so members with differing named
    // conditions are not overwritten by a save that never chose one.
    if (m_namedConditions.IsChanged() && chosen != nullptr)
        m_named.SetFromUser(dynamic_cast<CKivNamedCondition*>(chosen));
}

void CConditionalFunctionalityPropertiesPage::StoreGroupMember(CConditionStruct& condition)
{
    // The member's own two conditions are assigned back to it, so members may still differ after
    // this; only the kind is made the same.
    if (m_mode != NamedMode) {
        condition.m_usesNamedCondition = false;
        condition.AssignCondition(condition.GetCondition(false), condition.GetCondition(true));
        return;
    }
    if (m_named.Differs()) return;
    // The text is taken before SetCondition and put back after it, so the result does not depend
    // on what that call does to the text. Unless the editor was changed, members keep their own
    // texts.
    const CString kept = condition.GetConditionStringForDialog();
    condition.SetCondition(m_named.Value());
    condition.SetConditionStringForDialog(m_editor.HasConditionChanged() ? GetConditionString() : kept);
}
