#pragma once
// The edit inside an in-place combo box of a grid: it hands Enter, Tab and Escape to the combo box, which ends the
// edit, and tells the combo box when the focus leaves for a window outside it.

#include "platform/mfc/CEdit.h"

class CComboEdit : public CEdit
{
public:
    CComboEdit();

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKillFocus(CWnd* pNewWnd);

    DECLARE_DYNAMIC(CComboEdit)
    DECLARE_MESSAGE_MAP()
};
