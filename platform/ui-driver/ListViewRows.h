#pragma once
// The rows of a list view as a person sees them: their texts by column, their selection, focus and check boxes,
// and where each shows.

#include "platform/win/WinTypes.h"

#include <string>
#include <vector>

class ListViewRows
{
public:
    explicit ListViewRows(HWND listView);
    static bool Handles(HWND control);

    int Count() const;
    int Columns() const;
    std::string Text(int row, int column = 0) const;
    bool IsSelected(int row) const;
    std::vector<int> Selected() const;
    // The middle of the row's label in the control's client coordinates, scrolling it into view first.
    POINT Centre(int row) const;
    // The middle of the row's cell in the column (the label for column 0).
    POINT Centre(int row, int column) const;

    // A window dump's state of a list view: 'column "Name"', 'row "Gate 1" | "12" selected focused checked', ...
    static void Describe(HWND listView, std::vector<std::string>& states);

private:
    UINT State(int row) const;

    HWND m_window;
};
