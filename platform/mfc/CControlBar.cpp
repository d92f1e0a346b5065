/*
 * Sorts a bar's messages: PreTranslateMessage passes keyboard messages to the dialog key handling,
 * and WindowProc routes what the child controls send.
 */
#include "platform/mfc/CControlBar.h"

#include "platform/mfc/detail/DialogWindow.h"
#include "platform/win/WinWindow.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

CControlBar::CControlBar() = default;

BOOL CControlBar::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) return FALSE;
    return Mfc::detail::DialogWindow::IsDialogMessage(m_hWnd, *pMsg);
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NOTIFY:
    case WM_COMMAND:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM: {
        LRESULT result = 0;
        // OnWndMsg is asked directly, not through CWnd::WindowProc, so an unhandled message comes
        // back here and can still go to the owner.
        if (OnWndMsg(message, wParam, lParam, &result)) return result;
        CWnd* owner = GetOwner();
        // The message goes on unchanged, and the owner's answer returns to the control; without an
        // owner the answer is 0.
        return owner != nullptr ? owner->SendMessage(message, wParam, lParam) : 0;
    }
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}
