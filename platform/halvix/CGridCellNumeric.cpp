/*
 * Stores a whole number as the cell's text, converting on each set and get.
 */
#include "platform/halvix/CGridCellNumeric.h"

#include "platform/mfc/WinControls.h"

#include <cstdio>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CGridCellNumeric, CGridCell)

CGridCellNumeric::CGridCellNumeric() = default;

void CGridCellNumeric::SetNumber(long nNumber)
{
    char text[32];
    std::snprintf(text, sizeof text, "%ld", nNumber);
    SetText(text);
}

long CGridCellNumeric::GetNumber() const
{
    // A number too large for a long comes back as LONG_MAX or LONG_MIN.
    return std::strtol(GetText(), nullptr, 10);
}

DWORD CGridCellNumeric::GetEditStyle() const
{
    return CGridCell::GetEditStyle() | ES_NUMBER;
}
