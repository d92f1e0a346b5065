/*
 * Splits a cell between its text and a drop-down button, and hands editing to a list control. Draw
 * and GetCellExtent both reckon the button as wide as a vertical scroll bar, so a column sized
 * from the extent fits both.
 */
#include "platform/halvix/CGridCellCombo.h"

#include "platform/halvix/CGridCtrl.h"
#include "platform/halvix/CInPlaceList.h"
#include "platform/mfc/CDC.h"
#include "platform/win/WinSystem.h"

IMPLEMENT_DYNCREATE(CGridCellCombo, CGridCell)

CGridCellCombo::CGridCellCombo() = default;

BOOL CGridCellCombo::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    CGridCtrl* grid = GetGrid();
    const int scroll = GetSystemMetrics(SM_CYHSCROLL);
    // Plain drawing also serves while the list is open and where the cell is too small to hold a
    // button.
    if (grid == nullptr || pDC == nullptr || IsEditing() || !grid->IsCellEditable(nRow, nCol) ||
        rect.Width() <= scroll || rect.Height() <= scroll)
        return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
    CRect button = rect;
    button.left = rect.right - GetSystemMetrics(SM_CXVSCROLL);
    rect.right = button.left;
    const BOOL drawn = CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
    pDC->DrawFrameControl(&button, DFC_SCROLL, DFCS_SCROLLDOWN);
    return drawn;
}

BOOL CGridCellCombo::Edit(int nRow, int nCol, CRect rect, CPoint /*point*/, UINT nID, UINT nChar)
{
    CGridCtrl* grid = GetGrid();
    if (grid == nullptr) return FALSE;
    auto* list = new CInPlaceList(grid, rect, m_dwStyle, nID, nRow, nCol, m_Strings, GetText(), nChar);
    return BeginEditing(list);
}

void CGridCellCombo::EndEdit()
{
    // The cast gives null when no list is open, so ending twice does nothing.
    if (auto* list = dynamic_cast<CInPlaceList*>(GetEditWnd())) list->EndEdit();
}

CSize CGridCellCombo::GetCellExtent(int nRow, int nCol, CDC* pDC)
{
    CSize extent = CGridCell::GetCellExtent(nRow, nCol, pDC);
    extent.cx += GetSystemMetrics(SM_CXVSCROLL);
    return extent;
}
