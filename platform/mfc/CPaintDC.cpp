/*
 * Ties BeginPaint and EndPaint to the object's lifetime, detaching the handle before EndPaint
 * releases it.
 */
#include "platform/mfc/CPaintDC.h"

#include "platform/mfc/CWnd.h"

IMPLEMENT_DYNAMIC(CPaintDC, CDC)

CPaintDC::CPaintDC(CWnd* window) : m_ps{}, m_hWnd(window->GetSafeHwnd())
{
    Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
    Detach();
    ::EndPaint(m_hWnd, &m_ps);
}
