/*
 * Shows a message box over the window the user is in, titled with the application's name.
 */
#include "platform/mfc/AfxMessageBox.h"

#include "platform/win/WinMessageBox.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "resources/ResourceTable.h"

LPCTSTR AfxGetAppName()
{
    return Resources::ApplicationTitle();
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT)
{
    HWND owner = ::GetFocus();
    // Climbs from a focused control to the first window without WS_CHILD.
    while (owner != nullptr && (static_cast<DWORD>(::GetWindowLong(owner, GWL_STYLE)) & WS_CHILD))
        owner = ::GetParent(owner);
    return ::MessageBox(owner, lpszText, AfxGetAppName(), nType);
}
