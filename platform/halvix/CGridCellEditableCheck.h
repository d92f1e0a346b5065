#pragma once
// A check-box cell whose text the user also edits in place: a click on the box ticks or unticks it, typing or F2
// opens an edit over the text beside the box.

#include "platform/halvix/CGridCellCheck.h"

class CGridCellEditableCheck : public CGridCellCheck
{
public:
    CGridCellEditableCheck();

    // The edit covers the text, not the box.
    BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;

    DECLARE_DYNCREATE(CGridCellEditableCheck)
};
