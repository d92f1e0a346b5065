/*
 * Plays mouse input into a window by posting messages and calling DialogView::Settle after each,
 * keeping the headless key state and the cursor in step with them. A button-down or double-click
 * message goes straight to the given window, while moves and releases go through PostAt, which
 * follows the mouse capture. Drag is Press, Move and Release in that order; they share the cursor
 * position, which Release reads back to know where to let go.
 */
#include "platform/ui-driver/PointerInput.h"

#include "platform/ui-driver/DialogView.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinWindow.h"

namespace {

// One button in its two forms: key is the virtual key for the key state, held the MK_ flag that
// goes into a message's wParam.
struct ButtonMessages
{
    UINT down;
    UINT up;
    UINT doubleClick;
    int key;
    WPARAM held;
};

ButtonMessages MessagesOf(PointerInput::Button button)
{
    if (button == PointerInput::Button::Right)
        return {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, VK_RBUTTON, MK_RBUTTON};
    return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, VK_LBUTTON, MK_LBUTTON};
}

WPARAM KeysHeld(unsigned modifiers)
{
    return ((modifiers & WithShift) ? MK_SHIFT : 0) | ((modifiers & WithControl) ? MK_CONTROL : 0);
}

POINT OnScreen(HWND window, POINT point)
{
    ClientToScreen(window, &point);
    return point;
}

// A message for the window the mouse is over, or for the window that captured it.
void PostAt(HWND window, UINT message, WPARAM keys, POINT screen)
{
    // Capture is looked up at each post, because handling the button-down may have set it. The
    // point travels in screen coordinates since the target may be another window with its own
    // client origin.
    const HWND target = GetCapture() != nullptr ? GetCapture() : window;
    // An earlier message may have destroyed the window, as when a click closes its dialog.
    if (!IsWindow(target)) return;
    POINT point = screen;
    ScreenToClient(target, &point);
    PostMessage(target, message, keys, MAKELPARAM(point.x, point.y));
    DialogView::Settle();
}

void HoldModifiers(unsigned modifiers, bool down)
{
    if (modifiers & WithShift) Headless::SetKeyDown(VK_SHIFT, down);
    if (modifiers & WithControl) Headless::SetKeyDown(VK_CONTROL, down);
}

} // namespace

void PointerInput::Click(HWND window, POINT point, Button button, unsigned modifiers)
{
    const ButtonMessages messages = MessagesOf(button);
    // Taken before anything is posted, because after the button-down the window may have moved or
    // gone and its client point would no longer translate to the same place.
    const POINT screen = OnScreen(window, point);
    SetCursorPos(screen.x, screen.y);
    HoldModifiers(modifiers, true);
    Headless::SetKeyDown(messages.key, true);
    PostMessage(window, messages.down, messages.held | KeysHeld(modifiers), MAKELPARAM(point.x, point.y));
    DialogView::Settle();
    // The button is up in the key state before its up message is handled, but the modifiers stay
    // down until after it, so both messages are handled with them held.
    Headless::SetKeyDown(messages.key, false);
    PostAt(window, messages.up, KeysHeld(modifiers), screen);
    HoldModifiers(modifiers, false);
}

// Windows' order: down, up, then the double click in place of the second down, and up.
void PointerInput::DoubleClick(HWND window, POINT point)
{
    Click(window, point);
    const POINT screen = OnScreen(window, point);
    // The first click may have closed the window, leaving nothing to double-click.
    if (!IsWindow(window)) return;
    Headless::SetKeyDown(VK_LBUTTON, true);
    PostMessage(window, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    DialogView::Settle();
    Headless::SetKeyDown(VK_LBUTTON, false);
    PostAt(window, WM_LBUTTONUP, 0, screen);
}

void PointerInput::Drag(HWND window, POINT from, POINT to)
{
    Press(window, from);
    Move(window, to);
    Release(window);
}

void PointerInput::Move(HWND window, POINT point)
{
    const POINT screen = OnScreen(window, point);
    SetCursorPos(screen.x, screen.y);
    // The left button is reported as held whether or not Press came first, so this fits between
    // Press and Release and not as a plain hover.
    PostAt(window, WM_MOUSEMOVE, MK_LBUTTON, screen);
}

void PointerInput::Press(HWND window, POINT point)
{
    const POINT screen = OnScreen(window, point);
    SetCursorPos(screen.x, screen.y);
    Headless::SetKeyDown(VK_LBUTTON, true);
    PostMessage(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    DialogView::Settle();
}

void PointerInput::Release(HWND window)
{
    POINT screen{};
    GetCursorPos(&screen);
    Headless::SetKeyDown(VK_LBUTTON, false);
    PostAt(window, WM_LBUTTONUP, 0, screen);
}
