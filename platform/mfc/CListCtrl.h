#pragma once
// A list view, shown as a report: columns, items with sub-items, item data, images, states and selection, check
// boxes, label editing, sorting. Changes of an item's state are reported to the parent (LVN_ITEMCHANGING, which may
// refuse them, then LVN_ITEMCHANGED) whoever makes them.

#include "platform/mfc/CEdit.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CWnd.h"
#include "platform/mfc/CollectionPosition.h"
#include "platform/win/WinListView.h"

class CImageList;

class CListCtrl : public CWnd
{
public:
    CListCtrl();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // nWidth -1 leaves the column as wide as nothing; nSubItem -1 ties it to the sub-item of its own index.
    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    int InsertColumn(int nCol, const LVCOLUMN* pColumn);
    BOOL DeleteColumn(int nCol);
    BOOL GetColumn(int nCol, LVCOLUMN* pColumn) const;
    BOOL SetColumn(int nCol, const LVCOLUMN* pColumn);
    int GetColumnWidth(int nCol) const;
    // LVSCW_AUTOSIZE fits the column's texts; LVSCW_AUTOSIZE_USEHEADER its header too.
    BOOL SetColumnWidth(int nCol, int cx);

    // Each answers the new index (a sorted list decides it), -1 on failure.
    int InsertItem(const LVITEM* pItem);
    int InsertItem(int nItem, LPCTSTR lpszItem);
    int InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
    int InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage, LPARAM lParam);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL GetItem(LVITEM* pItem) const;
    BOOL SetItem(const LVITEM* pItem);
    BOOL SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState, UINT nStateMask,
                 LPARAM lParam);
    CString GetItemText(int nItem, int nSubItem) const;
    int GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const;
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    UINT GetItemState(int nItem, UINT nMask) const;
    // nItem -1 is every item. FALSE when the parent refused a change.
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    // The state image's index less one: nonzero for checked, and also for an item without a state image.
    BOOL GetCheck(int nItem) const;
    BOOL SetCheck(int nItem, BOOL fCheck = TRUE);

    int GetNextItem(int nItem, int nFlags) const;
    UINT GetSelectedCount() const;
    // Walks the selected items in index order.
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& pos) const;
    int GetSelectionMark() const;
    int SetSelectionMark(int iIndex);
    int FindItem(LVFINDINFO* pFindInfo, int nStart = -1) const;
    // The callback gets the items' data; SortItemsEx gives it their indexes.
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);
    BOOL SortItemsEx(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);

    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
    BOOL GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref);
    int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    int HitTest(LVHITTESTINFO* pHitTestInfo) const;
    int SubItemHitTest(LVHITTESTINFO* pInfo);

    // The label's edit while the user renames the item; null when the parent refused (LVN_BEGINLABELEDIT).
    CEdit* EditLabel(int nItem);
    CEdit* GetEditControl() const;

    // The former image list of the kind (LVSIL_NORMAL, LVSIL_SMALL, LVSIL_STATE).
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    CImageList* GetImageList(int nImageListType) const;
    // The former LVS_EX_ styles.
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    DWORD GetExtendedStyle() const;

private:
    mutable CEdit m_labelEdit;

    DECLARE_DYNAMIC(CListCtrl)
};
