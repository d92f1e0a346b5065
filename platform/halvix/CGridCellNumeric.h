#pragma once
// A grid cell holding a whole number, edited in an in-place edit that takes digits only.

#include "platform/halvix/CGridCell.h"

class CGridCellNumeric : public CGridCell
{
public:
    CGridCellNumeric();

    // The text as "%ld".
    void SetNumber(long nNumber);
    // The text's leading whole number; 0 when it has none.
    long GetNumber() const;

protected:
    DWORD GetEditStyle() const override;

    DECLARE_DYNCREATE(CGridCellNumeric)
};
