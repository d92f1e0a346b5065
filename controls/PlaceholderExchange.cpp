/*
 * Puts a hosted control in a placeholder's position on the first data exchange and leaves it alone
 * on later ones.
 */
#include "controls/PlaceholderExchange.h"

#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/quendra/CQuendraWinFormsCtrlHost.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinWindow.h"

namespace PlaceholderExchange {

bool TakePlace(CDataExchange* pDX, int nIDC, CQuendraWinFormsCtrlHost& control, CRect& rect)
{
    // The exchange runs again whenever dialog data is transferred, so an existing control must not
    // be created twice.
    if (control.GetSafeHwnd() != nullptr || control.GetControlUnknown() != nullptr) return false;
    const HWND placeholder = control.PrepareCtrl(pDX, nIDC);
    ::GetWindowRect(placeholder, &rect);
    pDX->m_pDlgWnd->ScreenToClient(&rect);
    ::ShowWindow(placeholder, SW_HIDE);
    return true;
}

void RequireCreated(CDataExchange* pDX, BOOL created)
{
    if (created) return;
    AfxMessageBox("The chart and grid controls could not be created. They may not be installed.",
                  MB_OK | MB_ICONEXCLAMATION);
    // Fail throws, so the rest of the dialog's exchange is skipped.
    pDX->Fail();
}

} // namespace PlaceholderExchange
