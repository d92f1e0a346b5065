/*
 * Sizes, places and paints a popup menu as one window without a system frame; the raised edge is
 * drawn inside its client area. Measure finds the widest label and shortcut over all items, and
 * ClientSize and Paint both build on those columns and on Height, so the rows fill the window
 * exactly. A change to a row's parts has to be made in both. The painter keeps copies of the items
 * and columns, so the call record is not needed after construction.
 */
#include "platform/win/detail/PopupMenuWindow.h"

#include "platform/win/PopupMenuService.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Headless::detail {

namespace {

constexpr LONG Edge = 2; // the raised frame
constexpr LONG ItemHeight = 19;
constexpr LONG SeparatorHeight = 9;
constexpr LONG MarkColumn = 18;  // check marks, before the texts
constexpr LONG ArrowColumn = 18; // submenu arrows, after them
constexpr LONG ShortcutGap = 12;
// Without DT_NOPREFIX an ampersand underlines the next letter and takes no width itself; measuring
// uses the same flags, so the columns fit what is drawn.
constexpr UINT LabelFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

struct Part
{
    std::string label;
    std::string shortcut; // after a tab
};

// Only the first tab splits: "Copy\tCtrl+C" gives "Copy" and "Ctrl+C". Without a tab, or with
// nothing after it, the shortcut is empty and counts as none.
Part PartsOf(const MenuEntry& entry)
{
    const std::size_t tab = entry.text.find('\t');
    if (tab == std::string::npos) return {entry.text, {}};
    return {entry.text.substr(0, tab), entry.text.substr(tab + 1)};
}

LONG Height(const MenuEntry& entry)
{
    return (entry.flags & MF_SEPARATOR) ? SeparatorHeight : ItemHeight;
}

// The caller owns the font and has to delete it once it is out of the DC.
HFONT MenuFont(bool bold)
{
    LOGFONT font{};
    GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    if (bold) font.lfWeight = FW_BOLD;
    return CreateFontIndirect(&font);
}

// Measured in the weight the item is drawn with, as bold text usually runs wider.
LONG TextWidth(HDC dc, const std::string& text, bool bold)
{
    const HFONT font = MenuFont(bold);
    const HGDIOBJ before = SelectObject(dc, font);
    RECT rect{};
    DrawText(dc, text.c_str(), -1, &rect, LabelFormat | DT_CALCRECT);
    SelectObject(dc, before);
    DeleteObject(font);
    return rect.right - rect.left;
}

struct Columns
{
    LONG label = 0;
    LONG shortcut = 0;
};

// A menu of separators alone, or an empty one, leaves both widths at 0.
Columns Measure(const std::vector<MenuEntry>& items)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    Columns widest;
    for (const MenuEntry& entry : items) {
        if (entry.flags & MF_SEPARATOR) continue;
        const Part part = PartsOf(entry);
        const bool bold = (entry.flags & MF_DEFAULT) != 0;
        widest.label = std::max(widest.label, TextWidth(dc, part.label, bold));
        if (!part.shortcut.empty()) widest.shortcut = std::max(widest.shortcut, TextWidth(dc, part.shortcut, bold));
    }
    DeleteDC(dc);
    return widest;
}

// With a label column of 80 and shortcuts of 40 the width is 4 + 18 + 80 + 52 + 18 = 172; without
// shortcuts their gap goes too and it is 120. Three items and a separator are 4 + 57 + 9 = 70
// high.
SIZE ClientSize(const std::vector<MenuEntry>& items, const Columns& columns)
{
    LONG height = 2 * Edge;
    for (const MenuEntry& entry : items)
        height += Height(entry);
    const LONG shortcut = columns.shortcut > 0 ? ShortcutGap + columns.shortcut : 0;
    return {2 * Edge + MarkColumn + columns.label + shortcut + ArrowColumn, height};
}

// Where TrackPopupMenu's alignment flags put the menu's top left corner.
POINT TopLeft(const PopupMenuCall& menu, SIZE size)
{
    POINT at = menu.at;
    // Left and top alignment are zero flags, so they have no branch and leave the point as it is.
    // At x 300 a menu 120 wide starts at 180 when right-aligned and at 240 when centred.
    if (menu.flags & TPM_RIGHTALIGN)
        at.x -= size.cx;
    else if (menu.flags & TPM_CENTERALIGN)
        at.x -= size.cx / 2;
    if (menu.flags & TPM_BOTTOMALIGN)
        at.y -= size.cy;
    else if (menu.flags & TPM_VCENTERALIGN)
        at.y -= size.cy / 2;
    return at;
}

// A menu that would cross the screen's edge is pushed back inside by Around, not flipped to the
// other side of the point. The style must match the one the constructor passes.
RECT Place(const PopupMenuCall& menu)
{
    const SIZE size = ClientSize(menu.items, Measure(menu.items));
    return PopupWindow::Around(size, WS_POPUP, 0, TopLeft(menu, size));
}

void CheckMark(HDC dc, const RECT& column)
{
    const LONG x = (column.left + column.right) / 2 - 3;
    const LONG y = (column.top + column.bottom) / 2;
    const HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_MENUTEXT));
    const HGDIOBJ before = SelectObject(dc, pen);
    // The same stroke is drawn twice, the second one row lower, which makes the tick two pixels
    // thick. LineTo leaves out its end point, so the tick covers x to x + 6, centred on the
    // column.
    for (LONG thick = 0; thick < 2; ++thick) {
        MoveToEx(dc, x, y - 1 + thick, nullptr);
        LineTo(dc, x + 2, y + 1 + thick);
        LineTo(dc, x + 7, y - 4 + thick);
    }
    SelectObject(dc, before);
    DeleteObject(pen);
}

// A triangle pointing right, in the colour of the item's text, so it turns grey with an
// unavailable item.
void SubmenuArrow(HDC dc, const RECT& column, COLORREF colour)
{
    const LONG x = (column.left + column.right) / 2 - 2;
    const LONG y = (column.top + column.bottom) / 2;
    const POINT corners[] = {{x, y - 4}, {x + 4, y}, {x, y + 4}};
    const HBRUSH brush = CreateSolidBrush(colour);
    const HPEN pen = CreatePen(PS_SOLID, 1, colour);
    const HGDIOBJ oldBrush = SelectObject(dc, brush);
    const HGDIOBJ oldPen = SelectObject(dc, pen);
    Polygon(dc, corners, 3);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

void Paint(HDC dc, const RECT& client, const std::vector<MenuEntry>& items, const Columns& columns)
{
    FillRect(dc, &client, GetSysColorBrush(COLOR_MENU));
    RECT frame = client;
    DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT);
    LONG top = client.top + Edge;
    const LONG left = client.left + Edge;
    const LONG right = client.right - Edge;
    for (const MenuEntry& entry : items) {
        const RECT row = {left, top, right, top + Height(entry)};
        // Moved on before the separator's early exit, or the next item would be drawn over the
        // separator.
        top = row.bottom;
        if (entry.flags & MF_SEPARATOR) {
            // A two-pixel band in the middle of the row: a separator from 2 to 11 gets its line
            // from 5 to 7.
            RECT line = {row.left + 1, (row.top + row.bottom) / 2 - 1, row.right - 1, (row.top + row.bottom) / 2 + 1};
            DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
            continue;
        }
        // Either flag alone makes the item grey.
        const bool grey = (entry.flags & (MF_GRAYED | MF_DISABLED)) != 0;
        const COLORREF colour = GetSysColor(grey ? COLOR_GRAYTEXT : COLOR_MENUTEXT);
        if (entry.flags & MF_CHECKED) CheckMark(dc, {row.left, row.top, row.left + MarkColumn, row.bottom});
        const HFONT font = MenuFont((entry.flags & MF_DEFAULT) != 0);
        const HGDIOBJ before = SelectObject(dc, font);
        SetTextColor(dc, colour);
        const Part part = PartsOf(entry);
        // The label gets the full column, not its own width, so all shortcuts start at the same x:
        // with a label column of 80 the labels run from 20 to 100 and the shortcuts start at 112.
        RECT label = {row.left + MarkColumn, row.top, row.left + MarkColumn + columns.label, row.bottom};
        DrawText(dc, part.label.c_str(), -1, &label, LabelFormat);
        if (!part.shortcut.empty()) {
            RECT shortcut = {label.right + ShortcutGap, row.top, label.right + ShortcutGap + columns.shortcut,
                             row.bottom};
            DrawText(dc, part.shortcut.c_str(), -1, &shortcut, LabelFormat);
        }
        // The font has to leave the DC before it can be deleted, and each item makes its own
        // because the default one is bold.
        SelectObject(dc, before);
        DeleteObject(font);
        if (entry.flags & MF_POPUP) SubmenuArrow(dc, {row.right - ArrowColumn, row.top, row.right, row.bottom}, colour);
    }
}

} // namespace

// Measure runs once for the window's rectangle and once for the painter; the same items give the
// same columns.
PopupMenuWindow::PopupMenuWindow(const PopupMenuCall& menu)
    : m_window(menu.owner, Place(menu), WS_POPUP, 0, "",
               [items = menu.items, columns = Measure(menu.items)](HDC dc, const RECT& client) {
                   Paint(dc, client, items, columns);
               })
{
}

} // namespace Headless::detail
