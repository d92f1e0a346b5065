/*
 * Asks a yes or no question in a modal dialog whose template this code registers itself. DoModal
 * runs the dialog; a button, Enter or Escape leads to Answer, which stores the choice in m_answer
 * and closes the dialog, and DoModal then returns that stored value instead of the dialog's own
 * end code.
 */
#include "platform/halvix/CYesNoAllDialog.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "resources/ResourceTable.h"

IMPLEMENT_DYNAMIC(CYesNoAllDialog, CDialog)

BEGIN_MESSAGE_MAP(CYesNoAllDialog, CDialog)
ON_BN_CLICKED(CYesNoAllDialog::IDC_YES_TO_ALL, &CYesNoAllDialog::OnYesToAll)
ON_BN_CLICKED(CYesNoAllDialog::IDC_NO_TO_ALL, &CYesNoAllDialog::OnNoToAll)
END_MESSAGE_MAP()

namespace {

using Resources::DialogControl;

constexpr DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// The buttons in the order the user reads them; -1 is the question icon.
constexpr DialogControl kControls[] = {
    {-1, "Static", "", WS_CHILD | WS_VISIBLE | SS_ICON, 0, {7, 7, 20, 20}},
    {CYesNoAllDialog::IDC_MESSAGE, "Static", "", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, {35, 7, 208, 32}},
    {IDOK, "Button", "&Yes", WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {7, 48, 55, 14}},
    {CYesNoAllDialog::IDC_YES_TO_ALL, "Button", "Yes to &All", Push, 0, {67, 48, 55, 14}},
    {IDCANCEL, "Button", "&No", Push, 0, {127, 48, 55, 14}},
    {CYesNoAllDialog::IDC_NO_TO_ALL, "Button", "No to A&ll", Push, 0, {187, 48, 55, 14}},
};

constexpr Resources::DialogTemplate kDialogs[] = {
    {CYesNoAllDialog::IDD,
     "",
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 250, 69},
     {8, "MS Shell Dlg"},
     kControls},
};

const Resources::ResourceTable kTable{"controls library dialogs", kDialogs, {}, {}, nullptr};
// kTable has to be defined above this line: objects in one source file are built in order, and the
// registrar is given the table.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace

CYesNoAllDialog::CYesNoAllDialog(const CString& caption, const CString& text, CWnd* pParentWnd, DialogMode mode)
    : CDialog(IDD, pParentWnd), m_caption(caption), m_text(text), m_mode(mode)
{
}

INT_PTR CYesNoAllDialog::DoModal()
{
    // Set before the dialog runs, so a reused object does not return its previous answer when the
    // dialog cannot be shown.
    m_answer = e_no;
    CDialog::DoModal();
    return m_answer;
}

int CYesNoAllDialog::GetAnswer() const
{
    return m_answer;
}

const CString& CYesNoAllDialog::GetMessageText() const
{
    return m_text;
}

BOOL CYesNoAllDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_caption);
    SetDlgItemText(IDC_MESSAGE, m_text);
    // The template holds all four buttons; hiding the two extra ones leaves Yes and No in their
    // places.
    if (m_mode == e_yesNo)
        for (const int id : {IDC_YES_TO_ALL, IDC_NO_TO_ALL})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    return TRUE;
}

void CYesNoAllDialog::OnOK()
{
    Answer(e_yes);
}

void CYesNoAllDialog::OnCancel()
{
    Answer(e_no);
}

void CYesNoAllDialog::OnYesToAll()
{
    Answer(e_yesToAll);
}

void CYesNoAllDialog::OnNoToAll()
{
    Answer(e_noToAll);
}

void CYesNoAllDialog::Answer(int answer)
{
    // The answer is stored separately because the end code has two values for four answers:
    // e_noToAll ends with IDOK, just as e_yes does.
    m_answer = answer;
    EndDialog(answer == e_no ? IDCANCEL : IDOK);
}
