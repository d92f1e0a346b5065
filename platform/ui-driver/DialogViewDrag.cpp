/*
 * Plays a drag between two controls as single mouse messages, each settled before the next so the
 * source can react. DragFrom presses, moves a short way to start the drag, checks that a window
 * took the mouse capture, then moves to the target and releases. The cursor position and the
 * button's key state are kept in step with the posted messages, for code that reads them directly.
 */
#include "platform/ui-driver/DialogView.h"

#include "platform/win/WinGeometry.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinWindow.h"

namespace {

// Well beyond the few pixels a control waits for before it takes a press for the start of a drag.
constexpr LONG DragDistance = 10;

POINT CentreOf(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    POINT centre{client.right / 2, client.bottom / 2};
    ClientToScreen(window, &centre);
    return centre;
}

} // namespace

void DialogView::MoveMouse(HWND under, POINT screen, UINT buttons)
{
    SetCursorPos(screen.x, screen.y);
    // A window that holds the capture gets mouse messages wherever the cursor is, so the point
    // must be converted to that window's client coordinates, which can be negative.
    const HWND target = GetCapture() != nullptr ? GetCapture() : under;
    POINT client = screen;
    ScreenToClient(target, &client);
    PostMessage(target, WM_MOUSEMOVE, buttons, MAKELPARAM(client.x, client.y));
    Settle();
}

void DialogView::DragAndDrop(const ControlRef& from, const ControlRef& to)
{
    const HWND source = Usable(from, "drag from");
    RECT client{};
    GetClientRect(source, &client);
    DragFrom(source, POINT{client.right / 2, client.bottom / 2}, from, to);
}

void DialogView::DragFrom(HWND source, POINT pressed, const ControlRef& from, const ControlRef& to)
{
    const HWND target = Control(to);
    // The target has only to be visible; unlike the source it may be disabled.
    if (!IsWindowVisible(target)) Fail("cannot drop on " + to.Name() + ": it is hidden");

    POINT start = pressed;
    ClientToScreen(source, &start);
    SetCursorPos(start.x, start.y);
    Headless::SetKeyDown(VK_LBUTTON, true);
    PostMessage(source, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pressed.x, pressed.y));
    Settle();
    MoveMouse(source, POINT{start.x + DragDistance, start.y + DragDistance}, MK_LBUTTON);
    // Capture is the sign that a drag began. The key state is let go before Fail leaves the
    // function, or later input would still see the button held.
    if (GetCapture() == nullptr) {
        Headless::SetKeyDown(VK_LBUTTON, false);
        Fail("cannot drag from " + from.Name() + ": it starts no drag");
    }
    const POINT end = CentreOf(target);
    MoveMouse(target, end, MK_LBUTTON);
    Headless::SetKeyDown(VK_LBUTTON, false);
    // The capture is read again because the last move may have changed it.
    const HWND release = GetCapture() != nullptr ? GetCapture() : target;
    POINT released = end;
    ScreenToClient(release, &released);
    PostMessage(release, WM_LBUTTONUP, 0, MAKELPARAM(released.x, released.y));
    Settle();
}
