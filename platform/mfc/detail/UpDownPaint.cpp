/*
 * Draws the two halves of an up-down control as scroll-bar arrows into the painter's device
 * context. The window's style picks the split and the arrow pair, and the caller's held value
 * picks which half looks pushed.
 */
#include "platform/mfc/detail/UpDownPaint.h"

#include "platform/mfc/detail/ControlPainter.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUpDown.h"
#include "platform/win/WinUserDraw.h"
#include "platform/win/WinWindow.h"

namespace Mfc::detail {

void UpDownPaint::Paint(HWND window, int held)
{
    const ControlPainter painter(window, 0, COLOR_BTNFACE);
    const RECT client = painter.Client();
    const bool horizontal = (static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & UDS_HORZ) != 0;
    const UINT inactive = IsWindowEnabled(window) ? 0 : DFCS_INACTIVE;
    // The first half counts down across, up along.
    RECT first = client;
    // Both halves share the middle edge, so no pixel is left over: a client 15 wide splits into 0
    // to 7 and 7 to 15.
    RECT second = client;
    if (horizontal)
        first.right = second.left = (client.left + client.right) / 2;
    else
        first.bottom = second.top = (client.top + client.bottom) / 2;
    // This is 1 or -1, so a held value of 0 matches neither half.
    const int firstDirection = horizontal ? -1 : 1;
    DrawFrameControl(painter.Dc(), &first, DFC_SCROLL,
                     (horizontal ? DFCS_SCROLLLEFT : DFCS_SCROLLUP) | inactive |
                         (held == firstDirection ? DFCS_PUSHED : 0));
    DrawFrameControl(painter.Dc(), &second, DFC_SCROLL,
                     (horizontal ? DFCS_SCROLLRIGHT : DFCS_SCROLLDOWN) | inactive |
                         (held == -firstDirection ? DFCS_PUSHED : 0));
}

} // namespace Mfc::detail
