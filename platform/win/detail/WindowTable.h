#pragma once
// The window manager's records: one per live window, found by its handle and linked into its parent's z-order.
// Only platform/win's own sources use them.

#include "platform/win/WinPaint.h"
#include "platform/win/WinWindowClass.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Headless::detail {

struct ClassRecord;

// A window's own scroll bar: range, page and position as SetScrollInfo keeps them, the position a thumb drag has
// reached, and the ESB_ arrows disabled. A bar starts with nothing to scroll (no thumb), since the standard
// controls here do not keep their bars' ranges.
struct ScrollBarState
{
    int min = 0;
    int max = 0;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
    UINT disabled = 0;
};

struct Window
{
    HWND handle = nullptr;
    const ClassRecord* windowClass = nullptr;
    WNDPROC proc = nullptr;
    Window* parent = nullptr;      // child windows only
    HWND owner = nullptr;          // top-level windows only
    std::vector<Window*> children; // z-order, topmost first
    std::string text;
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT_PTR id = 0;
    LONG_PTR userData = 0;
    RECT rect{}; // in the parent's client coordinates; screen coordinates for a top-level window
    bool destroying = false;
    PaintRecord paint;
    ScrollBarState scroll[2]; // SB_HORZ, SB_VERT
};

// nullptr when the handle is not a live window. Handles are never reused, so a stale handle stays invalid.
Window* Find(HWND window);
// A new record, linked at the bottom of its siblings (child windows, so creation order is tab order) or at the top
// (top-level windows).
Window& AddWindow(const ClassRecord& windowClass, Window* parent);
// Unlinks the record and frees it.
void RemoveWindow(HWND window);
// Every live window, in creation order.
std::vector<Window*> AllWindows();

// The window's siblings in z-order, the window among them: its parent's children, or the top-level windows.
std::vector<Window*>& SiblingsOf(const Window& window);

// Widths of the frame, caption and client edge the styles give, as a rectangle of insets.
RECT FrameInsets(DWORD style, DWORD exStyle);
// The frame's insets and the scroll bars: what lies between the window rectangle and the client area.
RECT NonClientInsets(DWORD style, DWORD exStyle);
// The client area's top left corner in screen coordinates.
POINT ClientOriginOnScreen(const Window& window);
LONG Width(const RECT& rect);
LONG Height(const RECT& rect);

} // namespace Headless::detail
