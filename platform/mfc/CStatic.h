#pragma once
// A static control: a label, frame, separator or picture.

#include "platform/mfc/CWnd.h"
#include "platform/mfc/WinControls.h"

class CStatic : public CWnd
{
public:
    CStatic();

    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);

    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;

    DECLARE_DYNAMIC(CStatic)
};
