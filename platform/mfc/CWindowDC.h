#pragma once
// A context on a whole window, frame included, in window coordinates; released with the object.

#include "platform/mfc/CDC.h"

class CWnd;

class CWindowDC : public CDC
{
public:
    explicit CWindowDC(CWnd* window);
    ~CWindowDC() override;

protected:
    HWND m_hWnd;

    DECLARE_DYNAMIC(CWindowDC)
};
