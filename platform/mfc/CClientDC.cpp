/*
 * Borrows a window's context with GetDC for the life of the object.
 */
#include "platform/mfc/CClientDC.h"

#include "platform/mfc/CWnd.h"
#include "platform/win/WinWindowDC.h"

IMPLEMENT_DYNAMIC(CClientDC, CDC)

CClientDC::CClientDC(CWnd* window) : m_hWnd(window ? window->GetSafeHwnd() : nullptr)
{
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC()
{
    // Detach empties m_hDC, so the CDC destructor, which runs next, finds nothing to delete with
    // DeleteDC.
    if (m_hDC) ::ReleaseDC(m_hWnd, Detach());
}
