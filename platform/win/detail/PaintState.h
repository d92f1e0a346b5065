#pragma once
// The painting side of the window manager, for its other parts.

#include "platform/win/WinTypes.h"

namespace Headless::detail {

struct Window;

// Adds rect (client coordinates; nullptr for the whole client area) to the window's update region.
void Invalidate(Window& window, const RECT* rect, bool erase);
void Validate(Window& window);
// Sends WM_PAINT and counts it; the update is over afterwards.
void DeliverPaint(HWND window);
// The first window, in creation order, with a pending update it can show now (visible, redraw on, not locked);
// nullptr when there is none. With a filter only that window is considered.
Window* NextWindowToPaint(HWND filter);
// The lock of LockWindowUpdate ends with the window.
void ForgetLock(HWND window);

} // namespace Headless::detail
