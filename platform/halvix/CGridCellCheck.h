#pragma once
// A grid cell with a check box: centred when the cell's format says DT_CENTER, else at the left with the text after
// it. A click on the box of a cell the user may edit ticks or unticks it and tells the check-changed callback.

#include "platform/halvix/CGridCell.h"

#include <functional>

class CGridCellCheck : public CGridCell
{
public:
    using CheckChangedCallback = std::function<void(int nRow, int nCol, BOOL bChecked)>;

    CGridCellCheck();

    // The former state; the callback hears only of the user's clicks.
    BOOL SetCheck(BOOL bChecked = TRUE);
    BOOL GetCheck() const { return m_bChecked; }
    void SetCheckChangedCallback(CheckChangedCallback callback) { m_checkChanged = std::move(callback); }

    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
    // The box has no in-place editor.
    BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
    void OnClick(int nRow, int nCol, CPoint pointCellRelative) override;
    CSize GetCellExtent(int nRow, int nCol, CDC* pDC) override;

    // Where the box lies in a cell of the size, relative to the cell's top-left corner.
    CRect CheckBoxRect(CSize cell) const;

private:

    BOOL m_bChecked = FALSE;
    CheckChangedCallback m_checkChanged;

    DECLARE_DYNCREATE(CGridCellCheck)
};
