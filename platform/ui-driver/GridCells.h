#pragma once
// The cells of a grid control as a person sees them: for window dumps, its size on the grid's own line and one line
// per row under it, each cell's text with what marks it (selected, focus, read-only, editing); and for the driver,
// the grid object behind a window.

#include "platform/win/WinTypes.h"

#include <string>
#include <vector>

class CGridCtrl;

class GridCells
{
public:
    // Null when the window is no grid control (or one not attached to its object yet).
    static CGridCtrl* Of(HWND window);
    // "3 rows", "2 columns", "1 fixed row" (and columns), for the grid's own line.
    static void Describe(HWND window, std::vector<std::string>& states);
    // 'row 1: "Gate" image 22 selected focus | "12" read-only', fixed rows marked "fixed"; the image is the index
    // of the cell's picture.
    static void Rows(HWND window, std::vector<std::string>& lines);
    // A cell's text and marks, as in a row's line.
    static std::string CellLine(const CGridCtrl& grid, int row, int column);
};
