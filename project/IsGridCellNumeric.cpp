/*
 * Judges a cell by its column first and parses its text only outside column 0.
 */
#include "project/IsGridCellNumeric.h"

#include "platform/halvix/CGridCtrl.h"
#include "platform/mfc/CDataExchange.h"

bool IsGridCellNumeric(const CGridCtrl& grid, int row, int column)
{
    if (column == 0) return true;
    return AfxParseReal(grid.GetItemText(row, column).GetString()).has_value();
}
