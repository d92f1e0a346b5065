#pragma once
// The combo box a combo cell opens over itself, listing the cell's options with the cell's text chosen. A drop-down
// list changes the choice only; a drop-down combo box also lets the user type, in a CComboEdit, starting as the
// grid's in-place edit does. Enter or Tab ends the edit (closing a dropped list first, keeping the item picked),
// Escape cancels; the focus leaving for a window outside the combo box ends it too. The end goes to the owner (the
// grid) as WM_NOTIFY with a GV_DISPINFO, as from the in-place edit; the object deletes itself with its window.

#include "platform/halvix/CComboEdit.h"
#include "platform/mfc/CComboBox.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CStringArray.h"

class CInPlaceList : public CComboBox
{
public:
    // Creates the window at once, with the focus.
    CInPlaceList(CWnd* pParent, const CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                 const CStringArray& items, const CString& sInitText, UINT nFirstChar);

    // Tells the owner and closes, once.
    virtual void EndEdit();

protected:
    void PostNcDestroy() override;

    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKillFocus(CWnd* pNewWnd);

private:
    CComboEdit m_edit;
    int m_nRow;
    int m_nColumn;
    UINT m_nLastChar = 0;
    bool m_bCancelled = false;
    bool m_bExitOnce = false;

    DECLARE_DYNAMIC(CInPlaceList)
    DECLARE_MESSAGE_MAP()
};
