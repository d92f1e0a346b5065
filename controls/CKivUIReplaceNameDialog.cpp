/*
 * Collects the search text, the replacement and the scope through the data exchange, and refuses
 * OK while the search text is empty.
 */
#include "controls/CKivUIReplaceNameDialog.h"

#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "resources/tables/NameDialogs.h"

using namespace Resources::Control;

CKivUIReplaceNameDialog::CKivUIReplaceNameDialog(CWnd* pParent) : CDialog(Resources::Dialog::IDD_REPLACE_NAME, pParent)
{
}

void CKivUIReplaceNameDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_REPLACE_TEXT, m_replaceText);
    DDX_Text(pDX, IDC_REPLACE_WITH, m_replacementText);
    // DDX_Radio counts the group's buttons from this first one, so their order in the dialog
    // decides what m_scope means.
    DDX_Radio(pDX, IDC_REPLACE_SCOPE_SELECTED, m_scope);
}

void CKivUIReplaceNameDialog::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // An empty replacement is allowed: it deletes the text.
    if (m_replaceText.IsEmpty()) {
        AfxMessageBox("Please select some text to replace", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The values were exchanged above, so the dialog closes directly; CDialog::OnOK would run the
    // exchange a second time.
    EndDialog(IDOK);
}
