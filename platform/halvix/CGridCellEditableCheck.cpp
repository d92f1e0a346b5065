/*
 * Moves the left edge of the in-place edit past the check box, except in centred cells, which keep
 * the full rectangle.
 */
#include "platform/halvix/CGridCellEditableCheck.h"

#include "platform/win/WinUserDraw.h"

IMPLEMENT_DYNCREATE(CGridCellEditableCheck, CGridCellCheck)

CGridCellEditableCheck::CGridCellEditableCheck() = default;

BOOL CGridCellEditableCheck::Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar)
{
    if (!(GetFormat() & DT_CENTER)) rect.left += CheckBoxRect(rect.Size()).right;
    return CGridCell::Edit(nRow, nCol, rect, point, nID, nChar);
}
