/*
 * Lets the user edit a condition as text, checks it as it changes and moves it between the script
 * control and condition structs. The held text, m_condition, sits in the middle: a saving exchange
 * takes a changed script into it and checks it, a loading exchange puts it into the script. Checks
 * and stores compile the held text, not the control's, so the script must have been exchanged
 * before a store. Text that was loaded is coloured and then read back, so respelling by the
 * control does not pass for an edit by the user.
 */
#include "routing/CKivUIConditionalFunctionalityInsert.h"

#include "routing/ModelDataProvider.h"

#include "framework/CKivUIDataFactory.h"
#include "platform/kivora/CConditionStruct.h"
#include "platform/kivora/CKivTimeAnalysis.h"
#include "platform/kivora/CModelObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/WinRichEdit.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/utility/CVornLogicClauseParserConditional.h"
#include "platform/utility/CVornLogicManager.h"
#include "platform/win/WinPaint.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/ConditionEditor.h"

#include <vector>

using namespace Resources::Control;
using Vantel::Utility::Logic::CVornLogicClauseParserConditional;
using Vantel::Utility::Logic::CVornLogicManager;

BEGIN_MESSAGE_MAP(CKivUIConditionalFunctionalityInsert, CDialog)
ON_BN_CLICKED(IDC_CONDITION_ADD, &CKivUIConditionalFunctionalityInsert::OnBnClickedKivuiFilterbarAddall)
ON_EN_CHANGE(IDC_CONDITION_SCRIPT, &CKivUIConditionalFunctionalityInsert::OnEnChangeKivuiFilterbarScript)
END_MESSAGE_MAP()

namespace {

constexpr COLORREF FaultColour = RGB(192, 0, 0);
constexpr COLORREF ValidColour = RGB(0, 0, 0);

// The controls the enabled flag switches, the status line aside.
constexpr int kSwitchedControls[] = {IDC_CONDITION_NAMES, IDC_CONDITION_ADD, IDC_CONDITION_SCRIPT, IDC_CONDITION_NOTE,
                                     IDC_CONDITION_EXAMPLES};

std::string Text(const CString& text)
{
    return std::string(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}

} // namespace

CKivUIConditionalFunctionalityInsert::CKivUIConditionalFunctionalityInsert(CKivUIDataFactory* document, CWnd* parent)
    : CDialog(Resources::Dialog::IDD_CONDITION_EDITOR, parent), m_condition(CString(), true), m_document(document),
      m_parent(parent)
{
}

bool CKivUIConditionalFunctionalityInsert::CreateInPlace(CWnd* placeholder)
{
    if (placeholder == nullptr || m_parent == nullptr) return false;
    // The dialog's initialisation runs inside this call, so the names are listed and the script
    // formatted before the window is moved.
    if (!Create(Resources::Dialog::IDD_CONDITION_EDITOR, m_parent)) return false;
    CRect place;
    placeholder->GetWindowRect(&place);
    // A child is placed in its parent's client coordinates: with the client area starting at 300,
    // 200 on the screen, a placeholder at 340, 260 gives 40, 60.
    m_parent->ScreenToClient(&place);
    // Moves without resizing: the zero sizes are ignored and the editor keeps the size of its
    // template.
    SetWindowPos(nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER);
    placeholder->ShowWindow(SW_HIDE);
    ShowWindow(SW_SHOW);
    return true;
}

void CKivUIConditionalFunctionalityInsert::SetDocument(CKivUIDataFactory* document)
{
    // Later checks use the new document at once, but the listed and coloured names stay those that
    // Initialise loaded.
    m_document = document;
}

void CKivUIConditionalFunctionalityInsert::Initialise()
{
    if (m_script.GetSafeHwnd() == nullptr) return;
    // Loaded before the first colouring, as the tokeniser takes its keywords and names from this
    // provider.
    m_script.m_dataProvider.LoadAnalyses(AnalysisPool());
    for (const std::string& name : m_script.m_dataProvider.GetOrderedNames())
        m_names.AddString(name.c_str());
    m_script.InitialiseFormat();
    // A rich edit sends change notifications only when its mask asks for them; without this,
    // typing would be neither coloured nor checked. The mask is extended, so what InitialiseFormat
    // switched on stays.
    m_script.SetEventMask(m_script.GetEventMask() | ENM_CHANGE);
    m_script.ColourScript();
    m_names.SetCurSel(0);
    m_status.m_nFlatStyle = CMFCButton::BUTTONSTYLE_NOBORDERS;
    m_status.m_nAlignStyle = CMFCButton::ALIGN_LEFT;
    TakeColouredText();
    // The saving exchange runs the syntax check, so the status line has its text from the start.
    UpdateData(TRUE);
}

void CKivUIConditionalFunctionalityInsert::EnableAll(bool enable)
{
    // Remembered even without a window; OnInitDialog applies it later.
    m_enabled = enable;
    RefreshEnableDisableState();
}

bool CKivUIConditionalFunctionalityInsert::CheckConditionSyntax(CString* error) const
{
    // Built afresh for every check, so the names are always those of the project as it is now.
    ModelDataProvider provider(AnalysisPool());
    CVornLogicClauseParserConditional parser(provider, provider.GetWordSet());
    CString local;
    // The terms go into m_compiledTerms even though the method is const, because QASyntax looks
    // there for an empty result.
    return CVornLogicManager::String2Filter(parser, m_compiledTerms, m_condition.Value(),
                                            error != nullptr ? *error : local);
}

std::shared_ptr<CKivUIConditionalFunctionalityInsert::LogicTerms> CKivUIConditionalFunctionalityInsert::GetCondition()
{
    ModelDataProvider provider(AnalysisPool());
    CVornLogicClauseParserConditional parser(provider, provider.GetWordSet());
    // Fresh terms for each call, so later checks do not alter what a caller holds.
    auto terms = std::make_shared<LogicTerms>();
    CString error;
    CVornLogicManager::String2Filter(parser, *terms, m_condition.Value(), error);
    // Success is judged by the message being empty, not by the call's return value.
    if (!error.IsEmpty()) return nullptr;
    return terms;
}

std::string CKivUIConditionalFunctionalityInsert::GetConditionString() const
{
    // An empty answer can mean differing conditions or a text that is really empty;
    // HasIndeterminateState tells the two apart.
    return m_condition.Differs() ? std::string() : Text(m_condition.Value());
}

void CKivUIConditionalFunctionalityInsert::SetCondition(LogicTerms& terms)
{
    std::string text;
    CVornLogicManager::GetInstance().Filter2String(terms, text);
    m_condition.Start(CString(text.c_str()));
}

void CKivUIConditionalFunctionalityInsert::SetCondition(const std::string& text)
{
    m_condition.Start(CString(text.c_str()));
    ShowCondition();
}

bool CKivUIConditionalFunctionalityInsert::HasConditionChanged() const
{
    return m_script.IsChanged();
}

bool CKivUIConditionalFunctionalityInsert::HasIndeterminateState() const
{
    return m_condition.Differs();
}

int CKivUIConditionalFunctionalityInsert::TransObjectData(CConditionStruct* condition, int direction)
{
    if (condition == nullptr) return 0;
    const bool intoObject = direction != 0;
    return intoObject ? TransObjectDataOut(condition) : TransObjectDataIn(condition);
}

int CKivUIConditionalFunctionalityInsert::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    const bool intoObjects = direction != 0;
    std::vector<CConditionStruct*> conditions;
    // Null entries and objects that are not model objects fail the cast and are passed over. The
    // collected pointers lead into the objects, which must stay alive during the transfer.
    if (objects != nullptr)
        for (CGenericObject* object : *objects)
            if (auto* model = dynamic_cast<CModelObject*>(object); model != nullptr)
                conditions.push_back(&model->GetAvailabilityManager()->GetCondition());
    if (intoObjects) {
        // An untouched script counts as success, so objects with differing conditions keep their
        // own.
        if (!HasConditionChanged()) return 1;
        // One text for all: when it does not compile, no object is written.
        if (!CheckConditionSyntax(nullptr)) return 0;
        for (CConditionStruct* condition : conditions)
            TransObjectDataOut(condition);
        return 1;
    }
    // Without a model object the held text stays as it was.
    if (conditions.empty()) return 1;
    // The first condition is the start and the rest are compared with it: x, x, y ends as
    // differing. The script is not refreshed here; it takes the text at the next loading exchange.
    m_condition.Start(conditions.front()->GetConditionString(true));
    for (const CConditionStruct* condition : conditions)
        m_condition.Merge(condition->GetConditionString(true));
    return 1;
}

void CKivUIConditionalFunctionalityInsert::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONDITION_SCRIPT, m_script);
    DDX_Control(pDX, IDC_CONDITION_NAMES, m_names);
    DDX_Control(pDX, IDC_CONDITION_STATUS, m_status);
    // Without the script's window there is nothing to read or show.
    if (m_script.GetSafeHwnd() == nullptr) return;
    if (pDX->m_bSaveAndValidate) {
        // An unchanged script is not read, so the state of differing conditions is not replaced by
        // whatever the control shows.
        if (m_script.IsChanged()) {
            CString text;
            m_script.GetWindowText(text);
            m_condition.SetFromUser(text);
        }
        // Runs on each saving exchange, changed or not, so a bare UpdateData(TRUE) is enough to
        // refresh the status line.
        QASyntax();
    } else if (!m_condition.Differs()) {
        m_script.SetWindowText(m_condition.Value());
    }
}

BOOL CKivUIConditionalFunctionalityInsert::OnInitDialog()
{
    // The base call attaches the controls, without which Initialise would return at once.
    CDialog::OnInitDialog();
    Initialise();
    RefreshEnableDisableState();
    return TRUE;
}

BOOL CKivUIConditionalFunctionalityInsert::PreTranslateMessage(MSG* pMsg)
{
    if (m_script.GetSafeHwnd() != nullptr && pMsg->hwnd == m_script.GetSafeHwnd()) m_script.RepaintForKey(*pMsg);
    return CDialog::PreTranslateMessage(pMsg);
}

void CKivUIConditionalFunctionalityInsert::OnOK() {}

void CKivUIConditionalFunctionalityInsert::OnCancel() {}

void CKivUIConditionalFunctionalityInsert::OnBnClickedKivuiFilterbarAddall()
{
    CString name;
    m_names.GetWindowText(name);
    // Replaces the selection, or inserts at the caret when nothing is selected; FALSE keeps the
    // insertion out of the undo list.
    m_script.ReplaceSel(name, FALSE);
    UpdateData(TRUE);
    m_script.ColourScript();
    // The focus comes back from the button, so typing can go on after the inserted name.
    m_script.SetFocus();
}

void CKivUIConditionalFunctionalityInsert::OnEnChangeKivuiFilterbarScript()
{
    // The colouring's own rewrites are changes too.
    if (m_script.IsColouring()) return;
    // Coloured first, so the exchange reads the respelled text. Without the return above, a
    // rewrite made by the colouring would start another colouring inside it.
    m_script.ColourScript();
    UpdateData(TRUE);
}

void CKivUIConditionalFunctionalityInsert::RefreshEnableDisableState()
{
    if (GetSafeHwnd() == nullptr) return;
    for (const int id : kSwitchedControls)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(m_enabled);
    // Counts through the ids, so those of the examples must stay consecutive.
    for (int id = IDC_CONDITION_EXAMPLE_1; id <= IDC_CONDITION_EXAMPLE_5; ++id)
        if (CWnd* example = GetDlgItem(id)) example->EnableWindow(m_enabled);
    m_status.EnableWindow(m_enabled);
    // A disabled editor hides its verdict altogether.
    m_status.ShowWindow(m_enabled ? SW_SHOW : SW_HIDE);
}

void CKivUIConditionalFunctionalityInsert::QASyntax()
{
    CString error;
    // This call also fills m_compiledTerms, so it must come before the test for emptiness.
    if (!CheckConditionSyntax(&error)) {
        // The message is put on one line; a carriage return with a line feed becomes two spaces.
        error.Replace("\r", " ");
        error.Replace("\n", " ");
        m_status.SetWindowText(error);
        m_status.SetTextColor(FaultColour);
    } else if (m_compiledTerms.empty()) {
        // The text compiled but gave no terms. Only the status line objects to that: the transfers
        // refuse just a text that does not compile.
        m_status.SetWindowText("The condition cannot be empty");
        m_status.SetTextColor(FaultColour);
    } else {
        m_status.SetWindowText("The condition is valid");
        m_status.SetTextColor(ValidColour);
    }
    m_status.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

int CKivUIConditionalFunctionalityInsert::TransObjectDataIn(CConditionStruct* condition)
{
    m_condition.Start(condition->GetConditionStringForDialog());
    ShowCondition();
    RefreshEnableDisableState();
    return 1;
}

int CKivUIConditionalFunctionalityInsert::TransObjectDataOut(CConditionStruct* condition)
{
    const std::shared_ptr<LogicTerms> terms = GetCondition();
    // Stored as an empty term list with its text, a broken condition would look valid to the model.
    if (terms == nullptr) return 0;
    // Terms and text both come from the held condition, so the struct gets a matching pair.
    condition->SetCondition(*terms);
    condition->SetConditionStringForDialog(CString(GetConditionString().c_str()));
    return 1;
}

void CKivUIConditionalFunctionalityInsert::ShowCondition()
{
    if (m_script.GetSafeHwnd() == nullptr) return;
    // The order matters: the held text is shown, the colouring respells it, the result is taken
    // back as the held text, and the last exchange checks that spelling.
    UpdateData(FALSE);
    m_script.ColourScript();
    TakeColouredText();
    UpdateData(TRUE);
}

void CKivUIConditionalFunctionalityInsert::TakeColouredText()
{
    // While the objects differ the script shows nothing of the held text.
    if (m_condition.Differs()) return;
    CString shown;
    m_script.GetWindowText(shown);
    m_condition.Start(shown);
}

CGenericObjectArray* CKivUIConditionalFunctionalityInsert::AnalysisPool() const
{
    // Null without a document or project. Looked up again on each call, so a pool is not kept
    // after the document changes.
    if (m_document == nullptr) return nullptr;
    const CProjectDatabase* database = m_document->GetProjectDatabase();
    return database != nullptr ? database->GetPool(&CKivTimeAnalysis::classCKivTimeAnalysis) : nullptr;
}
