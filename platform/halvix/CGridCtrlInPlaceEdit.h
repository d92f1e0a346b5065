#pragma once
// The edit a grid cell opens over itself. The key that started the edit decides what it starts with: the mouse
// (VK_LBUTTON) and Enter put the caret after the text, Backspace takes its last character, and any other character
// replaces it (characters whose codes are those of the arrow and page keys too: they are typed, not obeyed). Enter, Tab
// and the up and down arrows end the edit and give the focus back to the grid, as does a click elsewhere; Escape
// cancels. At the end it sends its owner (the grid) WM_NOTIFY with a GV_DISPINFO, GVN_ENDLABELEDIT with the text and
// the key that ended it, or GVN_CANCELLABELEDIT, then closes; the object deletes itself with its window.

#include "platform/mfc/CEdit.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/CRect.h"

class CGridCtrlInPlaceEdit : public CEdit
{
public:
    // Creates the window at once; the edit has the focus when it returns.
    CGridCtrlInPlaceEdit(CWnd* pParent, const CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                         const CString& sInitText, UINT nFirstChar, const LOGFONT& font);

    // Tells the owner and closes, once; later calls do nothing.
    virtual void EndEdit();
    // What the key that started an edit does to an edit control's text and selection, as above.
    static void StartEditWith(CWnd& edit, UINT nFirstChar);

protected:
    void PostNcDestroy() override;

    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKillFocus(CWnd* pNewWnd);

private:
    int m_nRow;
    int m_nColumn;
    CString m_sInitText;
    UINT m_nLastChar = 0;
    bool m_bCancelled = false;
    bool m_bExitOnce = false;
    CFont m_font;

    DECLARE_DYNAMIC(CGridCtrlInPlaceEdit)
    DECLARE_MESSAGE_MAP()
};
