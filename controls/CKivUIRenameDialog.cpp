/*
 * Carries one name between m_name and the edit box, checks it against the exchange's limit, and
 * narrows what can be typed once the box exists.
 */
#include "controls/CKivUIRenameDialog.h"

#include "platform/mfc/CDataExchange.h"
#include "resources/tables/NameDialogs.h"

using namespace Resources::Control;

namespace {

constexpr int MaxNameChars = 255;

} // namespace

CKivUIRenameDialog::CKivUIRenameDialog(CWnd* pParent) : CDialog(Resources::Dialog::IDD_RENAME, pParent) {}

void CKivUIRenameDialog::SetMaxNameLength(int length)
{
    // Only stored here: OnInitDialog applies it, so a call made while the dialog is open changes
    // nothing.
    m_maxNameLength = length;
}

void CKivUIRenameDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RENAME_NAME, m_nameEdit);
    DDX_Text(pDX, IDC_RENAME_NAME, m_name);
    DDV_MaxChars(pDX, m_name, MaxNameChars);
}

BOOL CKivUIRenameDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The whole name selected, so that typing replaces it.
    m_nameEdit.SetSel(0, -1);
    if (m_maxNameLength >= 0) m_nameEdit.LimitText(m_maxNameLength);
    return TRUE;
}
