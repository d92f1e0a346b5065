#pragma once
// An edit control: single- or multi-line text with a selection (byte offsets into the UTF-8 text), a limit on what
// the user may type, and read-only and password modes.

#include "platform/mfc/CWnd.h"
#include "platform/mfc/WinControls.h"

class CEdit : public CWnd
{
public:
    CEdit();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // 0 lifts the limit. The limit binds the user only: SetWindowText and ReplaceSel may go beyond it.
    void SetLimitText(UINT nMax);
    void LimitText(int nChars = 0);
    UINT GetLimitText() const;
    // nStartChar -1 removes the selection; nEndChar -1 is the end of the text.
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    // MAKELONG(start, end), start never after end.
    DWORD GetSel() const;
    void GetSel(int& nStartChar, int& nEndChar) const;
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    // 0 shows the text itself.
    void SetPasswordChar(TCHAR ch);
    TCHAR GetPasswordChar() const;
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);

    DECLARE_DYNAMIC(CEdit)
};
