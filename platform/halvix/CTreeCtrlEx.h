#pragma once
// The controls library's tree view with a selection of many items: Control+click adds an item to the selection or
// takes it out (the parent told with TVN_SELCHANGED), a plain click or a caret move selects that item alone; readers
// get the items in selection order.

#include "platform/mfc/CTreeCtrl.h"

#include <vector>

class CTreeCtrlEx : public CTreeCtrl
{
public:
    CTreeCtrlEx();

    // Off at first: the tree selects one item, as a plain tree view does.
    void SetMultiSelect(bool multiSelect);
    bool IsMultiSelect() const;
    // In the order the items joined the selection.
    const std::vector<HTREEITEM>& GetSelectedItems() const;
    UINT GetSelectedCount() const;
    // Adds the item to the selection, or takes it out, leaving the caret and the other items as they are.
    BOOL SelectItemEx(HTREEITEM hItem, BOOL bSelect);
    void ClearSelection();

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnSelchanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnDeleteitem(NMHDR* pNMHDR, LRESULT* pResult);

private:
    // Control+click changes the selection without moving the caret; the parent hears of it as TVN_SELCHANGED, the
    // item in itemNew.
    void NotifySelectionToggled(HTREEITEM item);

    bool m_multiSelect = false;
    bool m_notifyingToggle = false;
    std::vector<HTREEITEM> m_selected;

    DECLARE_DYNAMIC(CTreeCtrlEx)
    DECLARE_MESSAGE_MAP()
};
