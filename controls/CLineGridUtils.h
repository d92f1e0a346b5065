#pragma once
// Places a grid (or a control holding one) over a placeholder control of a dialog, snapped to whole dialog units.

class CWnd;

class CLineGridUtils
{
public:
    // The window takes the placeholder's size and place in the parent (the screen for a null parent); the
    // placeholder itself is left as it is.
    static void SetGridPosition(CWnd& grid, CWnd* parent, CWnd* placeholder);
};
