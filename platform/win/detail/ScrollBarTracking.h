#pragma once
// The default window procedure's part in scroll-bar input: a press over a window's own scroll bar starts tracking
// it, moves drag the thumb, and the release ends it (see WinScrollBar.h for the messages it sends).

#include "platform/win/WinTypes.h"

namespace Headless::detail {

// WM_NCLBUTTONDOWN, WM_NCMOUSEMOVE and WM_NCLBUTTONUP; false for a message that is none of them.
bool TrackScrollBar(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace Headless::detail
