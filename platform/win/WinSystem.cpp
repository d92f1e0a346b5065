/*
 * Answers questions about a simulated desktop from constants and two process-wide variables, the
 * screen rectangle and the mouse speed. Screen metrics, monitor data and the work area are all
 * computed from g_screen at the moment of the call, so a ScreenSize object changes them together
 * and restores them when it ends.
 */
#include "platform/win/WinSystem.h"

#include "platform/win/WinGeometry.h"

#include <array>
#include <cstdint>

namespace {

constexpr LONG TaskBarHeight = 40;
// Replaced by ScreenSize while one is alive, so read it afresh instead of keeping a copy.
RECT g_screen{0, 0, 1920, 1080};

// On the default screen the bottom is 1080 - 40 = 1040.
RECT WorkArea()
{
    return RECT{g_screen.left, g_screen.top, g_screen.right, g_screen.bottom - TaskBarHeight};
}

// The place in the table is the COLOR_ index, so order matters. The filler at 25 keeps
// COLOR_HOTLIGHT at 26, and 31 entries reach up to COLOR_MENUBAR at 30.
constexpr std::array<COLORREF, 31> SystemColours = {
    RGB(200, 200, 200), // scroll bar
    RGB(0, 0, 0),       // desktop
    RGB(153, 180, 209), // active caption
    RGB(191, 205, 219), // inactive caption
    RGB(240, 240, 240), // menu
    RGB(255, 255, 255), // window
    RGB(100, 100, 100), // window frame
    RGB(0, 0, 0),       // menu text
    RGB(0, 0, 0),       // window text
    RGB(0, 0, 0),       // caption text
    RGB(180, 180, 180), // active border
    RGB(244, 247, 252), // inactive border
    RGB(171, 171, 171), // application workspace
    RGB(0, 120, 215),   // highlight
    RGB(255, 255, 255), // highlight text
    RGB(240, 240, 240), // button face
    RGB(160, 160, 160), // button shadow
    RGB(109, 109, 109), // grey text
    RGB(0, 0, 0),       // button text
    RGB(0, 0, 0),       // inactive caption text
    RGB(255, 255, 255), // button highlight
    RGB(105, 105, 105), // 3-D dark shadow
    RGB(227, 227, 227), // 3-D light
    RGB(0, 0, 0),       // tooltip text
    RGB(255, 255, 225), // tooltip background
    0,                  // unused index
    RGB(0, 102, 204),   // hot-tracked item
    RGB(185, 209, 234), // active caption gradient
    RGB(215, 228, 242), // inactive caption gradient
    RGB(0, 120, 215),   // menu highlight
    RGB(240, 240, 240), // menu bar
};

// The one monitor's handle: any fixed non-null value does.
HMONITOR const PrimaryMonitor = reinterpret_cast<HMONITOR>(static_cast<std::uintptr_t>(0x1000));

int g_mouseSpeed = 10;

// Touching edges do not count: a window whose left edge is at 1920 lies off a screen 1920 wide.
bool Intersects(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

DWORD GetSysColor(int index)
{
    // Guards the table access. The answer 0 is also black, so callers cannot tell a bad index by
    // it.
    if (index < 0 || index >= static_cast<int>(SystemColours.size())) return 0;
    return SystemColours[static_cast<std::size_t>(index)];
}

// Only the two screen sizes follow ScreenSize; the rest are constants. The scroll bar value sets
// the bars' thickness in LayoutOf.
int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXSCREEN:
        return g_screen.right - g_screen.left;
    case SM_CYSCREEN:
        return g_screen.bottom - g_screen.top;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
        return 17;
    case SM_CYCAPTION:
        return 23;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CMONITORS:
        return 1;
    default:
        return 0;
    }
}

HMONITOR MonitorFromWindow(HWND window, DWORD flags)
{
    // Only this flag makes the window's place matter; with any other the monitor is returned
    // without looking at the handle.
    if (flags == MONITOR_DEFAULTTONULL) {
        RECT rect{};
        if (!GetWindowRect(window, &rect) || !Intersects(rect, g_screen)) return nullptr;
    }
    return PrimaryMonitor;
}

BOOL GetMonitorInfo(HMONITOR monitor, LPMONITORINFO info)
{
    // The caller must set cbSize beforehand; a larger value is accepted.
    if (monitor != PrimaryMonitor || info == nullptr || info->cbSize < sizeof(MONITORINFO)) return FALSE;
    info->rcMonitor = g_screen;
    info->rcWork = WorkArea();
    info->dwFlags = MONITORINFOF_PRIMARY;
    return TRUE;
}

BOOL SystemParametersInfo(UINT action, UINT, LPVOID pvParam, UINT)
{
    switch (action) {
    case SPI_GETWORKAREA:
        if (pvParam == nullptr) return FALSE;
        *static_cast<RECT*>(pvParam) = WorkArea();
        return TRUE;
    case SPI_GETMOUSESPEED:
        if (pvParam == nullptr) return FALSE;
        *static_cast<int*>(pvParam) = g_mouseSpeed;
        return TRUE;
    case SPI_SETMOUSESPEED: {
        // Here the pointer itself carries the number and is never dereferenced. A value outside 1
        // to 20 leaves the old speed in place.
        const auto speed = reinterpret_cast<std::intptr_t>(pvParam);
        if (speed < 1 || speed > 20) return FALSE;
        g_mouseSpeed = static_cast<int>(speed);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

namespace Headless {

// The initializer saves the current screen before the body replaces it. No window is told of the
// new size.
ScreenSize::ScreenSize(LONG width, LONG height) : m_previous(g_screen)
{
    g_screen = RECT{0, 0, width, height};
}

// Restores what this object found, so nested objects must end in reverse order of creation, as
// they do in nested scopes.
ScreenSize::~ScreenSize()
{
    g_screen = m_previous;
}

} // namespace Headless
