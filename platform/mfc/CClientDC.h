#pragma once
// A context on a window's client area for drawing outside WM_PAINT, released with the object; a null window gives
// the screen's.

#include "platform/mfc/CDC.h"

class CWnd;

class CClientDC : public CDC
{
public:
    explicit CClientDC(CWnd* window);
    ~CClientDC() override;

protected:
    HWND m_hWnd;

    DECLARE_DYNAMIC(CClientDC)
};
