#pragma once
// A tab control: a row of tabs with one selected. The parent hears TCN_SELCHANGING, which it may refuse, and
// TCN_SELCHANGE when the user picks another tab; selecting from the program is quiet.

#include "platform/mfc/CWnd.h"
#include "platform/mfc/WinTabControl.h"

class CTabCtrl : public CWnd
{
public:
    CTabCtrl();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetItemCount() const;
    // pTabCtrlItem->mask says which fields to read or write.
    BOOL GetItem(int nItem, TCITEM* pTabCtrlItem) const;
    BOOL SetItem(int nItem, TCITEM* pTabCtrlItem);
    // The index the tab got, or -1.
    LONG InsertItem(int nItem, LPCTSTR lpszItem);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    BOOL GetItemRect(int nItem, LPRECT lpRect) const;
    // -1 when no tab is selected.
    int GetCurSel() const;
    // Answers the previous selection, or -1 for an index that is no tab.
    int SetCurSel(int nItem);
    // Selects as the user does, with the notifications.
    void SetCurFocus(int nItem);
    // The tab under the point (client coordinates), or -1.
    int HitTest(TCHITTESTINFO* pHitTestInfo) const;
    // bLarger FALSE: from the control's rectangle to its display area; TRUE: the other way round.
    void AdjustRect(BOOL bLarger, LPRECT lpRect);

    DECLARE_DYNAMIC(CTabCtrl)
};
