#pragma once
// A combo box: simple, drop-down or drop-down list (CBS_ style), sorted or not, with item data. Indexes are
// zero-based; the finds ignore case and start after nStartAfter (-1: from the top), wrapping round.

#include "platform/mfc/CString.h"
#include "platform/mfc/CWnd.h"
#include "platform/mfc/WinControls.h"
#include "platform/win/WinComboListMessages.h"

class CComboBox : public CWnd
{
public:
    CComboBox();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCount() const;
    // CB_ERR when nothing is selected. Setting the selection tells the parent nothing.
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    // A sorted combo box answers where the text went in.
    int AddString(LPCTSTR lpszString);
    // -1 appends; the sort style does not apply.
    int InsertString(int nIndex, LPCTSTR lpszString);
    // The count of items left.
    int DeleteString(UINT nIndex);
    void ResetContent();
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    void* GetItemDataPtr(int nIndex) const;
    int SetItemDataPtr(int nIndex, void* pData);
    // lpszText must hold GetLBTextLen + 1 bytes.
    int GetLBText(int nIndex, LPTSTR lpszText) const;
    void GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const;
    // The whole text; FindString matches its start.
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int FindString(int nStartAfter, LPCTSTR lpszString) const;
    // Selects the first item whose text starts with the string; CB_ERR, and the selection unchanged, when none does.
    int SelectString(int nStartAfter, LPCTSTR lpszString);

    // nIndex -1 is the selection field, which the closed combo box is as high as.
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetItemHeight(int nIndex) const;
    // The dropped list is never narrower than the combo box.
    int SetDroppedWidth(UINT nWidth);
    int GetDroppedWidth() const;
    void SetHorizontalExtent(UINT nExtent);
    UINT GetHorizontalExtent() const;
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    // Drops the list down (CBN_DROPDOWN) or closes it (CBN_SELENDCANCEL, CBN_CLOSEUP).
    void ShowDropDown(BOOL bShowIt = TRUE);
    BOOL GetDroppedState() const;
    BOOL GetComboBoxInfo(PCOMBOBOXINFO pcbi) const;

    // The selection field's edit; FALSE for a drop-down list, which has none.
    BOOL LimitText(int nMaxChars);
    DWORD GetEditSel() const;
    BOOL SetEditSel(int nStartChar, int nEndChar);

    DECLARE_DYNAMIC(CComboBox)
};
