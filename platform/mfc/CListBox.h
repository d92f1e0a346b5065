#pragma once
// A list box: single or multiple selection (LBS_MULTIPLESEL, LBS_EXTENDEDSEL), sorted or not (LBS_SORT), with item
// data. The finds ignore case and start after nStartAfter (-1: from the top), wrapping round.

#include "platform/mfc/CString.h"
#include "platform/mfc/CWnd.h"
#include "platform/mfc/WinControls.h"
#include "platform/win/WinComboListMessages.h"

class CListBox : public CWnd
{
public:
    CListBox();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCount() const;
    // Single selection only: LB_ERR when nothing is selected. Setting it tells the parent nothing.
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    // Multiple selection only; nIndex -1 is every item.
    int GetSel(int nIndex) const;
    int SetSel(int nIndex, BOOL bSelect = TRUE);
    int GetSelCount() const;
    int GetSelItems(int nMaxItems, int* rgIndex) const;
    int GetCaretIndex() const;
    int SetCaretIndex(int nIndex, BOOL bScroll = TRUE);

    int AddString(LPCTSTR lpszItem);
    int InsertString(int nIndex, LPCTSTR lpszItem);
    int DeleteString(UINT nIndex);
    void ResetContent();
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    void* GetItemDataPtr(int nIndex) const;
    int SetItemDataPtr(int nIndex, void* pData);
    // lpszBuffer must hold GetTextLen + 1 bytes.
    int GetText(int nIndex, LPTSTR lpszBuffer) const;
    void GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const;
    int FindString(int nStartAfter, LPCTSTR lpszItem) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCTSTR lpszItem);

    void SetHorizontalExtent(int cxExtent);
    int GetHorizontalExtent() const;
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetItemHeight(int nIndex) const;
    int GetItemRect(int nIndex, LPRECT lpRect) const;

    DECLARE_DYNAMIC(CListBox)
};
