#pragma once
// The plain look of the "Static" window class: text aligned as SS_LEFT, SS_CENTER or SS_RIGHT say, cut with an
// ellipsis on one line under the ellipsis styles; filled and framed rectangles, etched lines and frames, and bitmaps.
// There are no icons, so an icon static shows only its background; an owner-drawn one draws nothing.

#include "platform/win/WinTypes.h"

namespace Mfc::detail {

class StaticPaint
{
public:
    // image: the STM_SETIMAGE bitmap, or null.
    static void Paint(HWND window, HANDLE image);
};

} // namespace Mfc::detail
