/*
 * Holds a window's device context for the object's lifetime; a null window gives the whole
 * screen's.
 */
#include "platform/mfc/CWindowDC.h"

#include "platform/mfc/CWnd.h"
#include "platform/win/WinWindowDC.h"

IMPLEMENT_DYNAMIC(CWindowDC, CDC)

CWindowDC::CWindowDC(CWnd* window) : m_hWnd(window ? window->GetSafeHwnd() : nullptr)
{
    Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC()
{
    // The context goes back with the same window handle it was taken with.
    if (m_hDC) ::ReleaseDC(m_hWnd, Detach());
}
