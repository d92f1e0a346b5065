/*
 * Keeps a list of selected items beside the tree control's own selected state, and SelectItemEx
 * changes the two together. Control+click toggles one item through SelectItemEx and then tells the
 * parent through NotifySelectionToggled; a caret move arrives as TVN_SELCHANGED and cuts the list
 * down to the new caret item. Deleted items leave the list through TVN_DELETEITEM, so that it does
 * not keep the handle of an item that is gone.
 */
#include "platform/halvix/CTreeCtrlEx.h"

#include "platform/mfc/MessageMap.h"
#include "platform/mfc/WindowMessageMap.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTreeCtrlEx, CTreeCtrl)

BEGIN_MESSAGE_MAP(CTreeCtrlEx, CTreeCtrl)
ON_WM_LBUTTONDOWN()
ON_NOTIFY_REFLECT_EX(TVN_SELCHANGED, &CTreeCtrlEx::OnSelchanged)
ON_NOTIFY_REFLECT_EX(TVN_DELETEITEM, &CTreeCtrlEx::OnDeleteitem)
END_MESSAGE_MAP()

CTreeCtrlEx::CTreeCtrlEx() = default;

void CTreeCtrlEx::SetMultiSelect(bool multiSelect)
{
    m_multiSelect = multiSelect;
    // Leaving multiple selection keeps the caret item alone; it is selected again even if a
    // Control+click had taken it out.
    if (!multiSelect) {
        const HTREEITEM caret = GetSelectedItem();
        ClearSelection();
        if (caret != nullptr) SelectItemEx(caret, TRUE);
    }
}

bool CTreeCtrlEx::IsMultiSelect() const
{
    return m_multiSelect;
}

const std::vector<HTREEITEM>& CTreeCtrlEx::GetSelectedItems() const
{
    return m_selected;
}

UINT CTreeCtrlEx::GetSelectedCount() const
{
    return static_cast<UINT>(m_selected.size());
}

BOOL CTreeCtrlEx::SelectItemEx(HTREEITEM hItem, BOOL bSelect)
{
    if (hItem == nullptr) return FALSE;
    // The search keeps an item from being listed twice and lets an unlisted item be deselected
    // without touching the list.
    const auto found = std::find(m_selected.begin(), m_selected.end(), hItem);
    if (bSelect && found == m_selected.end())
        m_selected.push_back(hItem);
    else if (!bSelect && found != m_selected.end())
        m_selected.erase(found);
    return SetItemState(hItem, bSelect ? TVIS_SELECTED : 0, TVIS_SELECTED);
}

void CTreeCtrlEx::ClearSelection()
{
    // The loop runs over a copy because SelectItemEx erases from m_selected, which would
    // invalidate the iterators.
    for (const HTREEITEM item : std::vector<HTREEITEM>(m_selected))
        SelectItemEx(item, FALSE);
}

void CTreeCtrlEx::OnLButtonDown(UINT nFlags, CPoint point)
{
    UINT flags = 0;
    const HTREEITEM item = HitTest(point, &flags);
    if (m_multiSelect && (nFlags & MK_CONTROL) && item != nullptr && (flags & (TVHT_ONITEMLABEL | TVHT_ONITEMICON))) {
        // The base handler is skipped so that the caret stays put, so the focus has to be taken
        // here.
        SetFocus();
        SelectItemEx(item, (GetItemState(item, TVIS_SELECTED) & TVIS_SELECTED) == 0);
        NotifySelectionToggled(item);
        return;
    }
    CTreeCtrl::OnLButtonDown(nFlags, point);
}

BOOL CTreeCtrlEx::OnSelchanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (m_notifyingToggle) return FALSE;
    const HTREEITEM caret = reinterpret_cast<const NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    for (const HTREEITEM item : std::vector<HTREEITEM>(m_selected))
        if (item != caret) SelectItemEx(item, FALSE);
    // The control has already selected the new caret item itself, so just the list needs it.
    if (caret != nullptr && std::find(m_selected.begin(), m_selected.end(), caret) == m_selected.end())
        m_selected.push_back(caret);
    // FALSE lets the parent handle the notification as well.
    return FALSE;
}

BOOL CTreeCtrlEx::OnDeleteitem(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const HTREEITEM gone = reinterpret_cast<const NMTREEVIEW*>(pNMHDR)->itemOld.hItem;
    m_selected.erase(std::remove(m_selected.begin(), m_selected.end(), gone), m_selected.end());
    return FALSE;
}

void CTreeCtrlEx::NotifySelectionToggled(HTREEITEM item)
{
    CWnd* parent = GetParent();
    if (parent == nullptr) return;
    NMTREEVIEW change{};
    change.hdr.hwndFrom = GetSafeHwnd();
    change.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    change.hdr.code = TVN_SELCHANGED;
    change.action = TVC_BYMOUSE;
    change.itemNew.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    change.itemNew.hItem = item;
    change.itemNew.state = GetItemState(item, TVIS_SELECTED);
    change.itemNew.lParam = static_cast<LPARAM>(GetItemData(item));
    // The reflected copy must not narrow the selection to the caret, as a caret move does.
    m_notifyingToggle = true;
    parent->SendMessage(WM_NOTIFY, change.hdr.idFrom, reinterpret_cast<LPARAM>(&change));
    m_notifyingToggle = false;
}
