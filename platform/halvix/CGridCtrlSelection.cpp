// The grid's selection: state bits of its cells, so it moves with rows that are inserted, deleted or sorted.
#include "platform/halvix/CGridCtrl.h"

#include <algorithm>

void CGridCtrl::EnableSelection(BOOL bEnable)
{
    m_bEnableSelection = bEnable;
    // Turning selection off also clears what is selected, as SelectBlock would no longer change
    // it.
    if (!bEnable) ResetSelectedRange();
}

CCellRange CGridCtrl::GetSelectedCellRange() const
{
    // The minimums start past the end and the maximums at -1, so the first selected cell replaces
    // all four, and a maxRow still at -1 means that nothing is selected.
    int minRow = GetRowCount();
    int minCol = GetColumnCount();
    int maxRow = -1;
    int maxCol = -1;
    for (int r = 0; r < GetRowCount(); ++r) {
        for (int c = 0; c < GetColumnCount(); ++c) {
            if (!IsCellSelected(r, c)) continue;
            minRow = std::min(minRow, r);
            minCol = std::min(minCol, c);
            maxRow = std::max(maxRow, r);
            maxCol = std::max(maxCol, c);
        }
    }
    // This is the enclosing rectangle, not the exact selection: with only (1, 1) and (4, 3)
    // selected it covers rows 1 to 4 and columns 1 to 3.
    return maxRow < 0 ? CCellRange() : CCellRange(minRow, minCol, maxRow, maxCol);
}

void CGridCtrl::SetSelectedRange(const CCellRange& range, BOOL bForceRepaint, BOOL bSelectCells)
{
    SetSelectedRange(range.GetMinRow(), range.GetMinCol(), range.GetMaxRow(), range.GetMaxCol(), bForceRepaint,
                     bSelectCells);
}

void CGridCtrl::SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRepaint,
                                 BOOL bSelectCells)
{
    // The range replaces the selection instead of adding to it: every cell outside loses its
    // selected bit, and the other state bits stay. An invalid range, or bSelectCells as false,
    // therefore clears the whole grid.
    const CCellRange range(nMinRow, nMinCol, nMaxRow, nMaxCol);
    for (int r = 0; r < GetRowCount(); ++r) {
        for (int c = 0; c < GetColumnCount(); ++c) {
            CGridCellBase* cell = GetCell(r, c);
            const bool selected = bSelectCells && range.IsValid() && range.InRange(r, c);
            cell->SetState(selected ? cell->GetState() | GVIS_SELECTED : cell->GetState() & ~GVIS_SELECTED);
        }
    }
    // The cells hold their state without a window too; only the painting needs one.
    if (m_hWnd == nullptr) return;
    Invalidate();
    // UpdateWindow paints at once, where Invalidate alone waits for the next paint message.
    if (bForceRepaint) UpdateWindow();
}

void CGridCtrl::ResetSelectedRange()
{
    SetSelectedRange(CCellRange(), FALSE, FALSE);
}

std::vector<int> CGridCtrl::GetSelectedRows() const
{
    std::vector<int> rows;
    for (int r = 0; r < GetRowCount(); ++r)
        for (int c = 0; c < GetColumnCount(); ++c)
            if (IsCellSelected(r, c)) {
                rows.push_back(r);
                // One selected cell is enough, so each row is listed once, and the list is in
                // ascending order.
                break;
            }
    return rows;
}

int CGridCtrl::GetSelectedCount() const
{
    int count = 0;
    for (int r = 0; r < GetRowCount(); ++r)
        for (int c = 0; c < GetColumnCount(); ++c)
            count += IsCellSelected(r, c) ? 1 : 0;
    return count;
}

BOOL CGridCtrl::IsCellSelected(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    // A position outside the grid counts as not selected, which spares callers a check of their
    // own.
    return cell != nullptr && cell->IsSelected();
}

void CGridCtrl::SetSelectionColours(COLORREF background, COLORREF text)
{
    m_crSelectionBk = background;
    m_crSelectionText = text;
    if (m_hWnd != nullptr) Invalidate();
}

void CGridCtrl::SelectBlock(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bSelectCells)
{
    if (!m_bEnableSelection) return;
    // The lower bounds are raised to the first cells that are not fixed, so a block dragged over
    // the headers does not select them.
    SetSelectedRange(std::max(nMinRow, m_nFixedRows), std::max(nMinCol, m_nFixedCols), nMaxRow, nMaxCol, FALSE,
                     bSelectCells);
    // SetSelectedRange has just cleared everything outside the block, so the cells kept by Ctrl
    // are marked again. A kept position that no longer has a cell is skipped.
    for (const CCellID& kept : m_keptSelection)
        if (CGridCellBase* cell = GetCell(kept.row, kept.col)) cell->SetState(cell->GetState() | GVIS_SELECTED);
}

void CGridCtrl::SelectAllCells()
{
    SelectBlock(m_nFixedRows, m_nFixedCols, GetRowCount() - 1, GetColumnCount() - 1, TRUE);
}

void CGridCtrl::SelectRows(CCellID currentCell, BOOL bForceRedraw, BOOL bSelectCells)
{
    // In single-row mode neither the cells kept by Ctrl nor the anchor count, so a drag moves the
    // one selected row along with the pointer.
    if (m_bSingleRowSelection) m_keptSelection.clear();
    const int start =
        m_SelectionStartCell.IsValid() && !m_bSingleRowSelection ? m_SelectionStartCell.row : currentCell.row;
    // The smaller row comes first whichever way the drag goes: anchor 5 and current row 2 select
    // rows 2 to 5, across all columns that are not fixed.
    SelectBlock(std::min(start, currentCell.row), m_nFixedCols, std::max(start, currentCell.row), GetColumnCount() - 1,
                bSelectCells);
    if (bForceRedraw && m_hWnd != nullptr) UpdateWindow();
}

void CGridCtrl::SelectColumns(CCellID currentCell, BOOL bForceRedraw, BOOL bSelectCells)
{
    // Without an anchor, the current column is both ends of the block, so just that one is
    // selected.
    const int start = m_SelectionStartCell.IsValid() ? m_SelectionStartCell.col : currentCell.col;
    SelectBlock(m_nFixedRows, std::min(start, currentCell.col), GetRowCount() - 1, std::max(start, currentCell.col),
                bSelectCells);
    if (bForceRedraw && m_hWnd != nullptr) UpdateWindow();
}

void CGridCtrl::SelectCells(CCellID currentCell, BOOL bForceRedraw, BOOL bSelectCells)
{
    // The anchor and the current cell are opposite corners of a rectangle: (5, 2) and (3, 4)
    // select rows 3 to 5 and columns 2 to 4.
    const CCellID start = m_SelectionStartCell.IsValid() ? m_SelectionStartCell : currentCell;
    SelectBlock(std::min(start.row, currentCell.row), std::min(start.col, currentCell.col),
                std::max(start.row, currentCell.row), std::max(start.col, currentCell.col), bSelectCells);
    if (bForceRedraw && m_hWnd != nullptr) UpdateWindow();
}

// Called for the first click, for each move of a drag and for the arrow keys, always after
// m_MouseMode and the anchor are set. Each call builds the block anew from the anchor, so dragging
// back towards it makes the selection smaller again.
void CGridCtrl::OnSelecting(const CCellID& currentCell)
{
    if (!m_bEnableSelection) return;
    switch (m_MouseMode) {
    case MOUSE_SELECT_ALL:
        SelectAllCells();
        break;
    case MOUSE_SELECT_COL:
        SelectColumns(currentCell);
        break;
    case MOUSE_SELECT_ROW:
        SelectRows(currentCell);
        break;
    case MOUSE_SELECT_CELLS:
        SelectCells(currentCell);
        break;
    default:
        break;
    }
}
