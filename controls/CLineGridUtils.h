#pragma once
// Places a grid over a placeholder control of a dialog, snapped to whole dialog units.

class CGridCtrl;
class CWnd;

class CLineGridUtils
{
public:
    // The grid takes the placeholder's size and place in the parent (the screen for a null parent); the placeholder
    // itself is left as it is.
    static void SetGridPosition(CGridCtrl& grid, CWnd* parent, CWnd* placeholder);
};
