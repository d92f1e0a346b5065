#pragma once
// Pictures of windows as a person would see them, for tests to look at pixels and for people to look at dialogs.

#include "platform/win/DrawingRecord.h"

#include <string>

namespace Headless {

// First paints what is pending in the window and its descendants; then draws the window's frame from its styles
// (border, dialog frame, caption with its text, client edge, scroll bars), what its record holds, and each visible
// child over it, topmost last, each limited to its parent's client area. Where a window drew nothing, what lies
// behind it shows, black behind the window itself. A top-level window's picture also shows the visible popups it
// owns (a dropped list, a popup menu, a message box, a dialog opened over it, and theirs), each where it stands on
// the screen, in z-order: the picture then spans them all, its top left at the top left of their bounds, and the
// desktop shows where none of them lies. std::invalid_argument when the handle is no window.
Picture PictureOf(HWND window);
// The whole screen: the desktop with every visible top-level window over it, in z-order.
Picture PictureOfScreen();
// Where PictureOf puts the window's top left corner: (0, 0) unless a popup it owns reaches further left or up.
POINT PictureOrigin(HWND window);
// False when the file cannot be written.
bool SavePng(const Picture& picture, const std::string& path);

} // namespace Headless
