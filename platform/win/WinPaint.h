#pragma once
// Invalidation and repainting. Nothing is drawn by the window manager itself: it keeps each window's update region
// as one rectangle, delivers WM_PAINT (from the pump when idle, or at once for UpdateWindow and RDW_UPDATENOW) to
// visible windows whose redraw is on and that are not locked, and counts every request so tests can see them.

#include "platform/win/WinTypes.h"

constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_INTERNALPAINT = 0x0002;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_VALIDATE = 0x0008;
constexpr UINT RDW_NOINTERNALPAINT = 0x0010;
constexpr UINT RDW_NOERASE = 0x0020;
constexpr UINT RDW_NOCHILDREN = 0x0040;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_ERASENOW = 0x0200;
constexpr UINT RDW_FRAME = 0x0400;
constexpr UINT RDW_NOFRAME = 0x0800;

// rect in client coordinates, nullptr for the whole client area.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND window, const RECT* rect);
// RDW_INVALIDATE, RDW_ERASE, RDW_VALIDATE, RDW_UPDATENOW and RDW_ALLCHILDREN act; windows have no frame to paint
// and no region handles are kept, so the frame flags and region change nothing.
BOOL RedrawWindow(HWND window, const RECT* updateRect, HRGN updateRegion, UINT flags);
// Sends WM_PAINT now when the window has a pending update it can show.
BOOL UpdateWindow(HWND window);
// One window at a time: while locked it and its descendants are not painted; unlocking repaints it. FALSE when
// another window holds the lock.
BOOL LockWindowUpdate(HWND window);

namespace Headless {

// What was asked of a window's painting.
struct PaintRecord
{
    unsigned invalidations = 0; // InvalidateRect, and RedrawWindow with RDW_INVALIDATE
    unsigned erases = 0;        // of those, the ones asking for the background to be erased
    unsigned updates = 0;       // UpdateWindow, and RedrawWindow with RDW_UPDATENOW
    unsigned paints = 0;        // WM_PAINT delivered
    unsigned redrawOffs = 0;    // WM_SETREDRAW FALSE taken by the default handling
    bool redraw = true;         // the WM_SETREDRAW state
    bool invalid = false;       // an update is pending
    bool erasePending = false;
    RECT updateRect{}; // client coordinates; what is pending
};

// std::invalid_argument when the handle is not a window.
PaintRecord GetPaintRecord(HWND window);

} // namespace Headless
