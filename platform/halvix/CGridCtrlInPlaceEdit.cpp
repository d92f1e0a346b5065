/*
 * Turns what the user does in a cell's edit window into a single end-of-edit report. The
 * constructor creates the window, gives it font, text and focus, and then replays the key that
 * opened it. The key handler and the focus handler both lead to EndEdit, which hands the cell
 * position, the last key and the cancelled flag to CGridCtrl::SendEndOfEdit. That call can itself
 * take the focus away and so re-enter EndEdit, which is why a flag lets only the first request
 * through.
 */
#include "platform/halvix/CGridCtrlInPlaceEdit.h"

#include "platform/halvix/CGridCtrl.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/WindowMessageMap.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"

IMPLEMENT_DYNAMIC(CGridCtrlInPlaceEdit, CEdit)

BEGIN_MESSAGE_MAP(CGridCtrlInPlaceEdit, CEdit)
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_GETDLGCODE()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CGridCtrlInPlaceEdit::CGridCtrlInPlaceEdit(CWnd* pParent, const CRect& rect, DWORD dwStyle, UINT nID, int nRow,
                                           int nColumn, const CString& sInitText, UINT nFirstChar, const LOGFONT& font)
    : m_nRow(nRow), m_nColumn(nColumn), m_sInitText(sInitText)
{
    if (!Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | dwStyle, rect, pParent, nID)) return;
    m_font.CreateFontIndirect(&font);
    // The window uses the font without owning it, so m_font has to be a member that lives as long
    // as the window.
    SetFont(&m_font);
    SetWindowText(sInitText);
    SetFocus();
    StartEditWith(*this, nFirstChar);
}

void CGridCtrlInPlaceEdit::StartEditWith(CWnd& edit, UINT nFirstChar)
{
    const auto length = static_cast<LPARAM>(edit.GetWindowTextLength());
    switch (nFirstChar) {
    case VK_LBUTTON:
    case VK_RETURN:
        edit.SendMessage(EM_SETSEL, static_cast<WPARAM>(length), length);
        break;
    case VK_BACK:
        edit.SendMessage(EM_SETSEL, static_cast<WPARAM>(length), length);
        edit.SendMessage(WM_CHAR, nFirstChar, 0);
        break;
    default:
        // The whole text is selected so that the character sent next replaces it: typing x over
        // "abc" leaves "x".
        edit.SendMessage(EM_SETSEL, 0, -1);
        edit.SendMessage(WM_CHAR, nFirstChar, 0);
        break;
    }
}

void CGridCtrlInPlaceEdit::EndEdit()
{
    if (m_bExitOnce) return;
    // Set before the call, because SendEndOfEdit moves the focus to the owner and OnKillFocus then
    // arrives here while the call is still running.
    m_bExitOnce = true;
    CGridCtrl::SendEndOfEdit(*this, m_nRow, m_nColumn, m_bCancelled, m_nLastChar);
}

void CGridCtrlInPlaceEdit::PostNcDestroy()
{
    // The object must therefore come from new, and nobody may use it once its window is gone.
    delete this;
}

void CGridCtrlInPlaceEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_ESCAPE:
        m_bCancelled = true;
        [[fallthrough]];
    case VK_RETURN:
    case VK_TAB:
    case VK_UP:
    case VK_DOWN:
        m_nLastChar = nChar;
        EndEdit();
        return;
    default:
        CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

void CGridCtrlInPlaceEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // These keys are dealt with in OnKeyDown, but their WM_CHAR still follows and must not reach
    // the edit control.
    if (nChar == '\t' || nChar == '\r' || nChar == VK_ESCAPE) return;
    CEdit::OnChar(nChar, nRepCnt, nFlags);
}

UINT CGridCtrlInPlaceEdit::OnGetDlgCode()
{
    // Inside a dialog, Tab, Enter and Escape would otherwise go to the dialog's own handling and
    // never reach OnKeyDown.
    return CEdit::OnGetDlgCode() | DLGC_WANTALLKEYS;
}

void CGridCtrlInPlaceEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    // No key ended the edit in this case, so the report carries m_nLastChar as 0.
    EndEdit();
}
