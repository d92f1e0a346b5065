/*
 * Lets the user choose between a named condition and one written in an embedded editor, and
 * carries the choice to and from a condition struct. m_mode decides which side is enabled, which
 * is checked on OK and which is stored. A load may come before the window exists; m_mode and
 * m_chosen then wait until OnInitDialog has built the editor and filled the list. On OK the
 * editor's syntax is checked first, then the exchange refreshes m_chosen and refuses an empty
 * named choice, after which the caller can store.
 */
#include "routing/CConditionalFunctionalityDlg.h"

#include "framework/CKivUIDataFactory.h"
#include "platform/kivora/CConditionStruct.h"
#include "platform/kivora/CKivNamedCondition.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinControls.h"
#include "resources/tables/ConditionEditor.h"
#include "resources/tables/ObjectPictures.h"

using namespace Resources::Control;

BEGIN_MESSAGE_MAP(CConditionalFunctionalityDlg, CDialog)
ON_BN_CLICKED(IDOK, &CConditionalFunctionalityDlg::OnBnClickedOk)
ON_BN_CLICKED(IDC_CONDITION_USE_NAMED, &CConditionalFunctionalityDlg::OnNamedCondition)
ON_BN_CLICKED(IDC_CONDITION_USE_LOCAL, &CConditionalFunctionalityDlg::OnLocalCondition)
ON_CBN_SELCHANGE(IDC_CONDITION_NAMED_LIST, &CConditionalFunctionalityDlg::OnSelchangeNamedConditions)
END_MESSAGE_MAP()

CConditionalFunctionalityDlg::CConditionalFunctionalityDlg(CKivUIDataFactory* document, CWnd* parent)
    : CDialog(Resources::Dialog::IDD_CONDITION_DIALOG, parent), m_document(document), m_editor(document, this)
{
}

int CConditionalFunctionalityDlg::TransObjectData(CConditionStruct* condition, int direction)
{
    if (condition == nullptr) return 1;
    const bool intoObject = direction != 0;
    if (intoObject) {
        if (m_mode != NamedMode) return m_editor.TransObjectData(condition, 1);
        // The cast relies on m_chosen coming either from the pool of named conditions or from a
        // struct's own named condition.
        condition->SetCondition(static_cast<CKivNamedCondition*>(m_chosen));
        return 1;
    }
    m_mode = condition->m_usesNamedCondition ? NamedMode : LocalMode;
    if (m_mode == NamedMode) {
        m_chosen = condition->m_namedCondition.Get();
        m_namedConditions.SetSelectedObject(m_chosen);
        if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
    } else {
        m_editor.TransObjectData(condition, 0);
    }
    if (GetSafeHwnd() != nullptr) RefreshEnableDisableState();
    return 1;
}

bool CConditionalFunctionalityDlg::IsUsingNamedCondition() const
{
    return m_mode == NamedMode;
}

std::shared_ptr<CConditionalFunctionalityDlg::LogicTerms> CConditionalFunctionalityDlg::GetCondition()
{
    return m_editor.GetCondition();
}

std::string CConditionalFunctionalityDlg::GetConditionString() const
{
    return m_editor.GetConditionString();
}

void CConditionalFunctionalityDlg::SetCondition(LogicTerms& terms)
{
    m_editor.SetCondition(terms);
}

void CConditionalFunctionalityDlg::SetCondition(const std::string& text)
{
    m_editor.SetCondition(text);
}

void CConditionalFunctionalityDlg::Initialise()
{
    // Emptied first so that a second call does not list the conditions twice.
    m_namedConditions.RemoveAllObjects();
    m_namedConditions.m_bAllowNoSelection = true;
    // Emptying the list forgets its chosen object too.
    m_namedConditions.SetSelectedObject(m_chosen);
    const CProjectDatabase* database = m_document != nullptr ? m_document->GetProjectDatabase() : nullptr;
    if (database != nullptr)
        if (CGenericObjectArray* named = database->GetPool(&CKivNamedCondition::classCKivNamedCondition))
            m_namedConditions.AddArray(named);
    m_namedConditions.Initialise(Resources::Images::IDB_LIST_PICTURES);
}

void CConditionalFunctionalityDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    const bool intoControls = !pDX->m_bSaveAndValidate;
    // In the first load the list has no window yet, so the index stays as it was. Later it is
    // looked up by description, with -1 for nothing chosen or no match.
    if (intoControls && m_namedConditions.GetSafeHwnd() != nullptr)
        m_listIndex = m_chosen != nullptr ? m_namedConditions.FindStringExact(-1, m_chosen->GetDescription()) : -1;
    DDX_Control(pDX, IDC_CONDITION_PLACEHOLDER, m_placeholder);
    // DDX_Radio works on an int, hence the local copy. Its index matches the Mode values: 0 is the
    // named radio, 1 the local one, and -1 leaves both unchecked.
    int mode = m_mode;
    DDX_Radio(pDX, IDC_CONDITION_USE_NAMED, mode);
    m_mode = mode;
    DDX_Control(pDX, IDC_CONDITION_NAMED_LIST, m_namedConditions);
    int listIndex = m_listIndex;
    DDX_CBIndex(pDX, IDC_CONDITION_NAMED_LIST, listIndex);
    m_listIndex = listIndex;
    if (intoControls) {
        m_namedConditions.UpdateSelection();
        return;
    }
    if (m_editor.GetSafeHwnd() != nullptr) m_editor.UpdateData(TRUE);
    m_chosen = m_namedConditions.GetSelectedObject();
    if (m_mode == NamedMode && m_namedConditions.IsWindowEnabled() && m_chosen == nullptr) {
        AfxMessageBox("You need to select a condition to use.", MB_ICONSTOP);
        pDX->PrepareCtrl(IDC_CONDITION_NAMED_LIST);
        pDX->Fail();
    }
}

BOOL CConditionalFunctionalityDlg::OnInitDialog()
{
    // The base call runs the first exchange, which attaches m_placeholder and the list. Creating
    // the editor on the placeholder and filling the list need those windows, so both come after
    // it.
    CDialog::OnInitDialog();
    m_editor.CreateInPlace(&m_placeholder);
    Initialise();
    RefreshEnableDisableState();
    return TRUE;
}

void CConditionalFunctionalityDlg::OnBnClickedOk()
{
    // Every mode but the named one stores the written condition, so each refuses one that does not compile.
    if (m_mode != NamedMode && !m_editor.CheckConditionSyntax(nullptr)) {
        AfxMessageBox("The specified condition contains an error. Please correct the error or press Cancel.", MB_OK);
        return;
    }
    // OnOK runs the saving exchange, where a missing named condition can still keep the dialog
    // open.
    CDialog::OnOK();
}

void CConditionalFunctionalityDlg::OnNamedCondition()
{
    // Set at the click, because OnBnClickedOk tests m_mode before the exchange reads the radios.
    m_mode = NamedMode;
    RefreshEnableDisableState();
}

void CConditionalFunctionalityDlg::OnLocalCondition()
{
    m_mode = LocalMode;
    RefreshEnableDisableState();
}

// Nothing to do at this point: the selection is read from the list in the saving exchange.
void CConditionalFunctionalityDlg::OnSelchangeNamedConditions() {}

void CConditionalFunctionalityDlg::RefreshEnableDisableState()
{
    // NoMode counts as a written condition here, so before any choice the list is disabled and the
    // editor usable.
    m_namedConditions.EnableWindow(m_mode == NamedMode);
    m_editor.EnableAll(m_mode != NamedMode);
}
