/*
 * Draws a list box in one pass: the background over the whole client area first, then the rows
 * from the top down until one would start at or below the bottom edge.
 */
#include "platform/mfc/detail/ListBoxPaint.h"

#include "platform/mfc/detail/ControlPainter.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"

namespace Mfc::detail {

void ListBoxPaint::Paint(HWND window, const std::vector<PaintedListItem>& shown, int itemHeight)
{
    const ControlPainter painter(window, WM_CTLCOLORLISTBOX, COLOR_WINDOW);
    const RECT client = painter.Client();
    painter.FillBackground(client);
    LONG top = client.top;
    for (const PaintedListItem& item : shown) {
        if (top >= client.bottom) return;
        const RECT row = {client.left, top, client.right, top + itemHeight};
        painter.DrawItem(item.text, row, DT_LEFT, item.selected);
        // Comes after the item, whose own background would cover the frame.
        if (item.focused) DrawFocusRect(painter.Dc(), &row);
        top += itemHeight;
    }
}

} // namespace Mfc::detail
