#pragma once
// Pictures of windows as a person would see them, for tests to look at pixels and for people to look at dialogs.

#include "platform/win/DrawingRecord.h"

#include <string>

namespace Headless {

// First paints what is pending in the window and its descendants; then draws the window's frame from its styles
// (border, dialog frame, caption with its text, client edge, scroll bars), what its record holds, and each visible
// child over it, topmost last, each limited to its parent's client area. Where a window drew nothing, what lies
// behind it shows, black behind the window itself. std::invalid_argument when the handle is no window.
Picture PictureOf(HWND window);
// False when the file cannot be written.
bool SavePng(const Picture& picture, const std::string& path);

} // namespace Headless
