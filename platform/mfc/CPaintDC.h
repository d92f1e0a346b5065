#pragma once
// The context of a WM_PAINT handler: BeginPaint when made, EndPaint when gone; m_ps says what needs painting.

#include "platform/mfc/CDC.h"
#include "platform/win/WinWindowDC.h"

class CWnd;

class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd;

    DECLARE_DYNAMIC(CPaintDC)
};
