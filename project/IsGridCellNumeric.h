#pragma once
// The cell check of the navigation-parameter grids: the name column takes any text, a value only a number.

class CGridCtrl;

// Column 0 always passes; any other cell only when its whole text is a finite number (blanks around it allowed).
bool IsGridCellNumeric(const CGridCtrl& grid, int row, int column);
