/*
 * Scrolls a window by its own scroll bars, with the mouse messages a window gets over its frame.
 * Both verbs ask for the parts of the bar, fail if it is not shown or the part is empty, and post
 * a press and a release at the middle of the part. Settle follows each posted step, so one is
 * handled before the next is sent. DragScrollThumb also checks the range beforehand and the
 * reached position afterwards.
 */
#include "platform/ui-driver/DialogView.h"

#include "platform/win/WinGeometry.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinScrollBar.h"

#include <string>

namespace {

std::string BarName(int bar)
{
    return bar == SB_VERT ? "vertical scroll bar" : "horizontal scroll bar";
}

bool IsEmpty(const RECT& rect)
{
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

// The middle of a part, on the screen.
POINT ScreenPointOf(HWND window, const RECT& part)
{
    // The parts count from the top left of the whole window, frame included, so the window
    // rectangle is added and not the client origin. With the frame at 100, a part from 0 to 20
    // gives 110.
    RECT frame{};
    GetWindowRect(window, &frame);
    return {frame.left + (part.left + part.right) / 2, frame.top + (part.top + part.bottom) / 2};
}

// The button over the bar, as the window manager hears it: over the frame, so the window's own mouse handlers do not.
void Mouse(HWND window, int bar, UINT message, POINT screen)
{
    // The cursor is moved first, so that code asking for its position gets the same point as the
    // message carries.
    SetCursorPos(screen.x, screen.y);
    PostMessage(window, message, static_cast<WPARAM>(bar == SB_VERT ? HTVSCROLL : HTHSCROLL),
                MAKELPARAM(screen.x, screen.y));
}

} // namespace

void DialogView::Scroll(const ControlRef& control, int bar, ScrollPart part)
{
    const HWND window = Usable(control, "scroll");
    const Headless::ScrollBarParts parts = Headless::ScrollBarPartsOf(window, bar);
    if (!parts.shown) Fail("cannot scroll " + control.Name() + ": it shows no " + BarName(bar));
    // The order must match the values of ScrollPart, which is used as the index below.
    const RECT* areas[] = {&parts.lineUp, &parts.lineDown, &parts.pageUp, &parts.pageDown};
    const RECT& area = *areas[static_cast<int>(part)];
    if (IsEmpty(area))
        Fail("cannot scroll " + control.Name() + " a page: its " + BarName(bar) + " has nothing to scroll");
    const POINT at = ScreenPointOf(window, area);
    Mouse(window, bar, WM_NCLBUTTONDOWN, at);
    Settle();
    Mouse(window, bar, WM_NCLBUTTONUP, at);
    Settle();
}

void DialogView::DragScrollThumb(const ControlRef& control, int bar, int position)
{
    const HWND window = Usable(control, "scroll");
    const Headless::ScrollBarParts parts = Headless::ScrollBarPartsOf(window, bar);
    if (!parts.shown) Fail("cannot scroll " + control.Name() + ": it shows no " + BarName(bar));
    if (IsEmpty(parts.thumb))
        Fail("cannot drag the thumb of " + control.Name() + ": its " + BarName(bar) + " has nothing to scroll");
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(window, bar, &info);
    // The last position leaves one full page in view: with a maximum of 99 and a page of 10 it is
    // 90. Without a page size it is the maximum itself.
    const int last = info.nMax - (info.nPage > 0 ? static_cast<int>(info.nPage) - 1 : 0);
    if (position < info.nMin || position > last)
        Fail("cannot drag the thumb of " + control.Name() + " to " + std::to_string(position) + ": it moves from " +
             std::to_string(info.nMin) + " to " + std::to_string(last));

    const POINT from = ScreenPointOf(window, parts.thumb);
    // Only the difference of the two offsets counts, since the thumb is gripped at its middle:
    // from offset 12 to 30 the mouse moves by 18 pixels, along the bar only.
    const int by = Headless::ThumbOffsetFor(window, bar, position) - Headless::ThumbOffsetFor(window, bar, info.nPos);
    const POINT to = bar == SB_VERT ? POINT{from.x, from.y + by} : POINT{from.x + by, from.y};
    // Posted messages do not change the key state, so the button is marked as down by hand for
    // code that asks for it during the drag.
    Headless::SetKeyDown(VK_LBUTTON, true);
    Mouse(window, bar, WM_NCLBUTTONDOWN, from);
    Settle();
    if (by != 0) {
        Mouse(window, bar, WM_NCMOUSEMOVE, to);
        Settle();
    }
    // The track position has a meaning only while the thumb is held, so it must be read before the
    // release.
    SCROLLINFO reached{sizeof reached, SIF_TRACKPOS, 0, 0, 0, 0, 0};
    GetScrollInfo(window, bar, &reached);
    Headless::SetKeyDown(VK_LBUTTON, false);
    Mouse(window, bar, WM_NCLBUTTONUP, to);
    Settle();
    // The check waits until the button is up again, so a failure does not leave a drag going.
    if (reached.nTrackPos != position)
        Fail("cannot drag the thumb of " + control.Name() + " to " + std::to_string(position) + ": it stops at " +
             std::to_string(reached.nTrackPos));
}
