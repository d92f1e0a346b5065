/*
 * Reads a list view through its LVM_ messages, so the window handle is all it needs and the only
 * thing it keeps. Every query asks the control afresh, and Describe joins the answers into column
 * lines followed by row lines. Both Centre overloads first scroll the row into view, so asking for
 * a point can change what the control shows.
 */
#include "platform/ui-driver/ListViewRows.h"

#include "platform/ui-driver/WindowDump.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinWindowClass.h"

#include <strings.h>

ListViewRows::ListViewRows(HWND listView) : m_window(listView) {}

bool ListViewRows::Handles(HWND control)
{
    char name[64] = {};
    GetClassName(control, name, sizeof name);
    return strcasecmp(name, WC_LISTVIEW) == 0;
}

int ListViewRows::Count() const
{
    return static_cast<int>(SendMessage(m_window, LVM_GETITEMCOUNT, 0, 0));
}

int ListViewRows::Columns() const
{
    int count = 0;
    LVCOLUMN column{};
    column.mask = LVCF_WIDTH;
    // No message gives the count directly, so columns are asked for until one is refused: with
    // three columns, 0 to 2 succeed, 3 fails and the result is 3. Asking for the width avoids
    // needing a text buffer.
    while (SendMessage(m_window, LVM_GETCOLUMN, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(&column)))
        ++count;
    return count;
}

std::string ListViewRows::Text(int row, int column) const
{
    // Longer texts are cut to fit the buffer with its terminator. It starts zeroed, so a request
    // that writes nothing gives an empty string.
    char text[1024] = {};
    LVITEM item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessage(m_window, LVM_GETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

UINT ListViewRows::State(int row) const
{
    // The mask covers the low 16 bits, which include the state image in bits 12 to 15 that
    // Describe needs for the check boxes.
    return static_cast<UINT>(SendMessage(m_window, LVM_GETITEMSTATE, static_cast<WPARAM>(row), 0xFFFF));
}

bool ListViewRows::IsSelected(int row) const
{
    return (State(row) & LVIS_SELECTED) != 0;
}

std::vector<int> ListViewRows::Selected() const
{
    std::vector<int> selected;
    for (int i = 0; i < Count(); ++i)
        if (IsSelected(i)) selected.push_back(i);
    return selected;
}

POINT ListViewRows::Centre(int row) const
{
    SendMessage(m_window, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    // The message reads the wanted part from left before it overwrites the rectangle with the
    // result.
    RECT label{LVIR_LABEL, 0, 0, 0};
    SendMessage(m_window, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&label));
    return POINT{(label.left + label.right) / 2, (label.top + label.bottom) / 2};
}

POINT ListViewRows::Centre(int row, int column) const
{
    // Sub-item 0 stands for the whole row when its bounds are asked for, so the first column uses
    // the label instead.
    if (column == 0) return Centre(row);
    SendMessage(m_window, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    // Here left carries the wanted part and top the column, both replaced by the cell's rectangle.
    RECT cell{LVIR_BOUNDS, column, 0, 0};
    SendMessage(m_window, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
    return POINT{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}

void ListViewRows::Describe(HWND listView, std::vector<std::string>& states)
{
    const ListViewRows rows(listView);
    const int columns = rows.Columns();
    for (int c = 0; c < columns; ++c) {
        char text[256] = {};
        LVCOLUMN column{};
        column.mask = LVCF_TEXT;
        column.pszText = text;
        column.cchTextMax = sizeof text;
        SendMessage(listView, LVM_GETCOLUMN, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
        states.push_back("column " + WindowDump::Quoted(text));
    }
    for (int r = 0; r < rows.Count(); ++r) {
        std::string row = "row " + WindowDump::Quoted(rows.Text(r));
        for (int c = 1; c < columns; ++c)
            row += " | " + WindowDump::Quoted(rows.Text(r, c));
        const UINT state = rows.State(r);
        if (state & LVIS_SELECTED) row += " selected";
        if (state & LVIS_FOCUSED) row += " focused";
        // Image 1 is the empty box and image 2 the ticked one; a row without a state image gets
        // neither word.
        if ((state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(1)) row += " unchecked";
        if ((state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2)) row += " checked";
        states.push_back(std::move(row));
    }
}
