#pragma once
// The list an object combo cell drops over itself: the offered objects by name and picture, the cell's object
// chosen. Ctrl with an arrow or page key, Tab, Enter and Escape end the edit (Escape puts the cell's object back), as
// does the focus leaving for a window outside the list. At the end the owner (the grid) hears of it with a
// GV_DISPINFO, the cell's object has become the one chosen, and the list closes and deletes itself.

#include "platform/halvix/CComboEdit.h"
#include "platform/mfc/CRect.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/quendra/CGenericObjectComboBoxEx.h"

class CInPlaceGenericObjectList : public CGenericObjectComboBoxEx
{
public:
    // Creates the window at once, with the focus. The objects are copied; *selectedTarget receives the chosen object
    // when the edit ends and must outlive the list.
    CInPlaceGenericObjectList(CWnd* pParent, const CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                              const CGenericObjectArray& objects, CGenericObject* initialObject,
                              CGenericObject** selectedTarget, UINT nFirstChar);

    // Tells the owner and closes, once.
    virtual void EndEdit();
    // The edit of an editable list; null for a drop-down list.
    CWnd* GetEditControl();

protected:
    // The list's inner combo box and edit have the focus, so their keys are the list's, and never the dialog's.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PostNcDestroy() override;

    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnDropdown();
    afx_msg UINT OnGetDlgCode();
    // The inner combo box lost the focus.
    afx_msg void OnInnerKillFocus();

private:
    // True when the key ended the edit.
    bool EndsOnKeyDown(UINT nChar);
    bool EndsOnKeyUp(UINT nChar);
    void FocusLeft(HWND newFocus);
    void SetDroppedWidthToItems();
    // The object the user chose: the current one, or the one whose name was typed.
    CGenericObject* ChosenObject() const;

    CComboEdit m_edit;
    int m_nNumLines = 4;
    int m_nRow;
    int m_nCol;
    UINT m_nLastChar = 0;
    CGenericObject** m_selectedTarget;
    CGenericObjectArray m_offered;
    CGenericObject* m_initialObject;
    bool m_bEditable = false;
    bool m_bExitOnce = false;

    DECLARE_DYNAMIC(CInPlaceGenericObjectList)
    DECLARE_MESSAGE_MAP()
};
