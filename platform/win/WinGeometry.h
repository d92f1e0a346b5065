#pragma once
// Where windows are: window rectangles (in the parent's client coordinates, or on the screen for top-level windows),
// client rectangles inside the frame, caption, client edge and scroll bars the styles give, z-order moves, and the
// mapping of points between windows and the screen.

#include "platform/win/WinTypes.h"

constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_DRAWFRAME = SWP_FRAMECHANGED;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
constexpr UINT SWP_NOCOPYBITS = 0x0100;
constexpr UINT SWP_NOOWNERZORDER = 0x0200;
constexpr UINT SWP_NOREPOSITION = SWP_NOOWNERZORDER;
constexpr UINT SWP_NOSENDCHANGING = 0x0400;

#define HWND_TOP (static_cast<HWND>(nullptr))
#define HWND_BOTTOM (reinterpret_cast<HWND>(1))
#define HWND_TOPMOST (reinterpret_cast<HWND>(-1))
#define HWND_NOTOPMOST (reinterpret_cast<HWND>(-2))

// Moves, sizes and reorders; sends WM_MOVE and WM_SIZE when those changed (the frame follows the styles at once, so
// SWP_FRAMECHANGED needs no work). SWP_SHOWWINDOW / SWP_HIDEWINDOW change visibility without WM_SHOWWINDOW. Placed
// after insertAfter, which must be a sibling, or at HWND_TOP / HWND_BOTTOM (HWND_TOPMOST and HWND_NOTOPMOST: the top).
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);

// Screen coordinates.
BOOL GetWindowRect(HWND window, LPRECT rect);
// Origin (0, 0); never negative in size.
BOOL GetClientRect(HWND window, LPRECT rect);
BOOL ClientToScreen(HWND window, LPPOINT point);
BOOL ScreenToClient(HWND window, LPPOINT point);
// From one window's client coordinates to another's; nullptr is the screen. Answers the horizontal shift in the low
// word and the vertical one in the high word; 0 when a window is not valid.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
// The window rectangle that gives rect as its client area (windows have no menu bars here, so menu adds nothing).
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle);

struct WINDOWPLACEMENT
{
    UINT length;
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};
using LPWINDOWPLACEMENT = WINDOWPLACEMENT*;

// Windows are never minimised or maximised here: the normal position is the window rectangle in its parent's client
// coordinates, and the show command SW_SHOWNORMAL or SW_HIDE.
BOOL GetWindowPlacement(HWND window, LPWINDOWPLACEMENT placement);
BOOL SetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement);
