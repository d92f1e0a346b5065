#pragma once
// A button control: push button, check box, 3-state box, radio button or group box, by its BS_ style.

#include "platform/mfc/CWnd.h"
#include "platform/mfc/WinControls.h"

class CButton : public CWnd
{
public:
    CButton();

    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE; a push button is never checked, and only 3-state boxes keep
    // BST_INDETERMINATE.
    int GetCheck() const;
    void SetCheck(int nCheck);
    // The check state with BST_PUSHED and BST_FOCUS.
    UINT GetState() const;
    void SetState(BOOL bHighlight);
    // The BS_ bits (the low word of the window style).
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;

    DECLARE_DYNAMIC(CButton)
};
