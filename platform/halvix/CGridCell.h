#pragma once
// The grid's standard cell: text edited in place in a CGridCtrlInPlaceEdit laid over the cell.

#include "platform/halvix/CGridCellBase.h"

class CGridCell : public CGridCellBase
{
public:
    CGridCell();

    BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
    void EndEdit() override;

protected:
    // ES_ styles of the in-place edit beside its own; ES_AUTOHSCROLL and the alignment of the text.
    virtual DWORD GetEditStyle() const;

    DECLARE_DYNCREATE(CGridCell)
};
