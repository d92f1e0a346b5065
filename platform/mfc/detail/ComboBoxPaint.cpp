/*
 * Paints the closed selection field from the outside in: background, sunken edge, then the arrow
 * button and, if one is given, the selected text. The simple kind ends after the edge.
 */
#include "platform/mfc/detail/ComboBoxPaint.h"

#include "platform/mfc/detail/ControlPainter.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"
#include "platform/win/WinWindow.h"

#include <algorithm>

namespace Mfc::detail {

namespace {

// The sunken edge is two lines thick, an outer and an inner one.
constexpr LONG EdgeWidth = 2;

} // namespace

void ComboBoxPaint::Paint(HWND window, LONG fieldBottom, const std::string* selection, bool dropped)
{
    const auto style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    const bool enabled = IsWindowEnabled(window) != FALSE;
    // The field asks for the colours its edit would: an edit's while enabled, a static's while disabled.
    const ControlPainter painter(window, enabled ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
                                 enabled ? COLOR_WINDOW : COLOR_BTNFACE);
    const RECT client = painter.Client();
    // The field ends at fieldBottom, or sooner if the window is shorter, so the area below stays
    // unpainted.
    RECT field = {client.left, client.top, client.right, std::min(client.bottom, fieldBottom)};
    painter.FillBackground(field);
    DrawEdge(painter.Dc(), &field, EDGE_SUNKEN, BF_RECT);
    if ((style & CBS_KINDMASK) == CBS_SIMPLE) return;
    const RECT inside = ControlPainter::Inset(field, EdgeWidth);
    // In a field 100 wide with a scroll bar width of 17, the inside runs from 2 to 98, the arrow
    // from 81 to 98 and the text from 3 to 80.
    RECT arrow = {inside.right - GetSystemMetrics(SM_CXVSCROLL), inside.top, inside.right, inside.bottom};
    DrawFrameControl(painter.Dc(), &arrow, DFC_SCROLL,
                     DFCS_SCROLLCOMBOBOX | (dropped ? DFCS_PUSHED : 0) | (enabled ? 0 : DFCS_INACTIVE));
    if (selection != nullptr)
        painter.DrawItem(*selection, {inside.left + 1, inside.top + 1, arrow.left - 1, inside.bottom - 1}, DT_LEFT,
                         false);
}

} // namespace Mfc::detail
