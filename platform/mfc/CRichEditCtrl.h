#pragma once
// A rich-edit 2.0 control: text with character formats per range over a default format, paragraph tab stops, an
// event mask choosing the notifications the parent receives, and one undo step. How the window behaves is described
// beside its window class (detail/RichEditControl.h).

#include "platform/mfc/CWnd.h"
#include "platform/mfc/WinRichEdit.h"

class CRichEditCtrl : public CWnd
{
public:
    CRichEditCtrl();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // nStartChar -1 removes the selection; nEndChar -1 is the end of the text.
    void SetSel(long nStartChar, long nEndChar);
    void SetSel(CHARRANGE& cr);
    void GetSel(long& nStartChar, long& nEndChar) const;
    void GetSel(CHARRANGE& cr) const;
    CString GetSelText() const;
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    long GetTextLength() const;

    // The formats the whole selection agrees on, as the answered mask says.
    DWORD GetSelectionCharFormat(CHARFORMAT& cf) const;
    // An empty selection sets the formats of the text typed there next.
    BOOL SetSelectionCharFormat(CHARFORMAT& cf);
    DWORD GetDefaultCharFormat(CHARFORMAT& cf) const;
    BOOL SetDefaultCharFormat(CHARFORMAT& cf);
    DWORD GetParaFormat(PARAFORMAT& pf) const;
    BOOL SetParaFormat(PARAFORMAT& pf);

    // Answers the mask before.
    DWORD SetEventMask(DWORD dwEventMask);
    DWORD GetEventMask() const;
    // No device and a width of 0 wraps lines at the window's width; 1 does not wrap.
    BOOL SetTargetDevice(HDC hDC, long lLineWidth);

    void LimitText(long nChars = 0);
    long GetLimitText() const;
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    BOOL CanUndo() const;
    BOOL Undo();
    void EmptyUndoBuffer();

    DECLARE_DYNAMIC(CRichEditCtrl)
};
