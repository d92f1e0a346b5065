/*
 * Draws a check box and toggles it on a click. Draw and OnClick both take the box's place from
 * CheckBoxRect, so the box the user sees is the one that responds. The state changes through
 * SetCheck or a hit in OnClick, never through an editor.
 */
#include "platform/halvix/CGridCellCheck.h"

#include "platform/halvix/CGridCtrl.h"
#include "platform/mfc/CDC.h"

#include <algorithm>

namespace {

constexpr int BoxSize = 13;

} // namespace

IMPLEMENT_DYNCREATE(CGridCellCheck, CGridCell)

CGridCellCheck::CGridCellCheck() = default;

BOOL CGridCellCheck::SetCheck(BOOL bChecked)
{
    // Only the stored state changes; the cell is not redrawn here.
    const BOOL former = m_bChecked;
    m_bChecked = bChecked;
    return former;
}

CRect CGridCellCheck::CheckBoxRect(CSize cell) const
{
    // In a cell 50 by 21 the top is (21 - 13) / 2 = 4, and the left is 18 when centred or the
    // margin otherwise.
    const int top = (cell.cy - BoxSize) / 2;
    const int left = (GetFormat() & DT_CENTER) ? (cell.cx - BoxSize) / 2 : static_cast<int>(GetMargin());
    return CRect(left, top, left + BoxSize, top + BoxSize);
}

BOOL CGridCellCheck::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL /*bEraseBkgnd*/)
{
    CGridCtrl* grid = GetGrid();
    if (grid == nullptr || pDC == nullptr || rect.IsRectEmpty()) return FALSE;
    DrawBackground(pDC, nRow, nCol, rect);
    CRect box = CheckBoxRect(rect.Size());
    box.OffsetRect(rect.left, rect.top);
    pDC->DrawFrameControl(&box, DFC_BUTTON,
                          DFCS_BUTTONCHECK | (m_bChecked ? DFCS_CHECKED : 0) |
                              (grid->IsCellEditable(nRow, nCol) ? 0 : DFCS_INACTIVE));
    if (!(GetFormat() & DT_CENTER) && *GetText() != '\0') {
        DrawCellText(pDC, nRow, nCol, GetText(),
                     CRect(box.right + static_cast<int>(GetMargin()), rect.top, rect.right, rect.bottom));
    }
    DrawFocusFrame(pDC, nRow, nCol, rect);
    return TRUE;
}

BOOL CGridCellCheck::Edit(int, int, CRect, CPoint, UINT, UINT)
{
    return FALSE;
}

void CGridCellCheck::OnClick(int nRow, int nCol, CPoint pointCellRelative)
{
    CGridCtrl* grid = GetGrid();
    CRect cell;
    if (grid == nullptr || !grid->GetCellRect(nRow, nCol, &cell) ||
        !CheckBoxRect(cell.Size()).PtInRect(pointCellRelative))
        return;
    m_bChecked = !m_bChecked;
    grid->RedrawCell(nRow, nCol);
    // Called last, so the callback finds the new state already set.
    if (m_checkChanged) m_checkChanged(nRow, nCol, m_bChecked);
}

CSize CGridCellCheck::GetCellExtent(int nRow, int nCol, CDC* pDC)
{
    CSize extent(BoxSize + 2 * static_cast<int>(GetMargin()), BoxSize + 2 * static_cast<int>(GetMargin()));
    if (!(GetFormat() & DT_CENTER) && *GetText() != '\0') {
        const CSize text = CGridCell::GetCellExtent(nRow, nCol, pDC);
        // One margin is taken off because box and text share the gap between them. With a margin
        // of 2 and text 30 wide, without a picture, this gives 17 + 34 - 2 = 49.
        extent.cx += text.cx - static_cast<int>(GetMargin());
        extent.cy = std::max(extent.cy, text.cy);
    }
    return extent;
}
