/*
 * Passes the keys and focus changes that can end an edit to the parent window, which decides what
 * to do with them. OnGetDlgCode asks for all keys, since a dialog would otherwise use Tab, Enter
 * and Escape itself.
 */
#include "platform/halvix/CComboEdit.h"

#include "platform/mfc/MessageMap.h"
#include "platform/mfc/WindowMessageMap.h"
#include "platform/win/WinInput.h"

IMPLEMENT_DYNAMIC(CComboEdit, CEdit)

BEGIN_MESSAGE_MAP(CComboEdit, CEdit)
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_GETDLGCODE()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CComboEdit::CComboEdit() = default;

void CComboEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_RETURN || nChar == VK_TAB || nChar == VK_ESCAPE) {
        if (CWnd* combo = GetParent()) combo->SendMessage(WM_KEYDOWN, nChar, 0);
        return;
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CComboEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // OnKeyDown has already passed these keys on; their characters must not reach the edit as
    // input.
    if (nChar == '\t' || nChar == '\r' || nChar == VK_ESCAPE) return;
    CEdit::OnChar(nChar, nRepCnt, nFlags);
}

UINT CComboEdit::OnGetDlgCode()
{
    return CEdit::OnGetDlgCode() | DLGC_WANTALLKEYS;
}

void CComboEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    CWnd* combo = GetParent();
    // Focus moving to the parent itself stays within the control, so it is not reported.
    if (combo == nullptr || pNewWnd == combo) return;
    combo->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(pNewWnd != nullptr ? pNewWnd->GetSafeHwnd() : nullptr));
}
