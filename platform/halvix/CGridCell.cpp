/*
 * Opens and closes the text editor of a cell: Edit creates the window and leaves BeginEditing to
 * record or delete it, and EndEdit finds it again through GetEditWnd.
 */
#include "platform/halvix/CGridCell.h"

#include "platform/halvix/CGridCtrl.h"
#include "platform/halvix/CGridCtrlInPlaceEdit.h"
#include "platform/mfc/WinControls.h"

IMPLEMENT_DYNCREATE(CGridCell, CGridCellBase)

CGridCell::CGridCell() = default;

BOOL CGridCell::Edit(int nRow, int nCol, CRect rect, CPoint /*point*/, UINT nID, UINT nChar)
{
    CGridCtrl* grid = GetGrid();
    if (grid == nullptr) return FALSE;
    auto* edit =
        new CGridCtrlInPlaceEdit(grid, rect, GetEditStyle(), nID, nRow, nCol, GetText(), nChar, ShownFont(nRow, nCol));
    return BeginEditing(edit);
}

void CGridCell::EndEdit()
{
    // The cast gives null when no edit is open, so the call then does nothing.
    if (auto* edit = dynamic_cast<CGridCtrlInPlaceEdit*>(GetEditWnd())) edit->EndEdit();
}

DWORD CGridCell::GetEditStyle() const
{
    if (GetFormat() & DT_RIGHT) return ES_RIGHT;
    if (GetFormat() & DT_CENTER) return ES_CENTER;
    return ES_LEFT;
}
