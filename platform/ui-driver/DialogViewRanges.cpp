/*
 * Reads and moves up-down controls and trackbars. Each verb first checks the kind of control, then
 * takes the points to press from RangeControls and acts through PointerInput. DragSlider also
 * reads the position back and corrects it with arrow keys, as a drag is only as fine as the
 * pixels.
 */
#include "platform/ui-driver/DialogView.h"

#include "platform/ui-driver/PointerInput.h"
#include "platform/ui-driver/RangeControls.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinTimers.h"
#include "platform/win/WinTrackbar.h"

#include <cstdlib>

int DialogView::Position(const ControlRef& control) const
{
    const HWND window = Control(control);
    if (!RangeControls::IsUpDown(window) && !RangeControls::IsTrackbar(window))
        Fail(control.Name() + " has no position: it is no up-down control or trackbar");
    return RangeControls::Position(window);
}

void DialogView::Spin(const ControlRef& control, int steps)
{
    const HWND window = Usable(control, "spin");
    if (!RangeControls::IsUpDown(window)) Fail("cannot spin " + control.Name() + ": it is no up-down control");
    // The sign picks the arrow and the size the number of clicks: -3 clicks the arrow for negative
    // steps three times, and 0 clicks nothing.
    for (int step = 0; step < std::abs(steps); ++step)
        PointerInput::Click(window, RangeControls::Arrow(window, steps));
}

void DialogView::HoldSpin(const ControlRef& control, int direction, std::uint64_t milliseconds)
{
    const HWND window = Usable(control, "spin");
    if (!RangeControls::IsUpDown(window)) Fail("cannot spin " + control.Name() + ": it is no up-down control");
    PointerInput::Press(window, RangeControls::Arrow(window, direction));
    // The clock moves on between press and release, so the button counts as held for that time.
    Headless::AdvanceClock(milliseconds);
    PointerInput::Release(window);
}

void DialogView::DragSlider(const ControlRef& control, int position)
{
    const HWND window = Usable(control, "move");
    if (!RangeControls::IsTrackbar(window)) Fail("cannot move " + control.Name() + ": it is no trackbar");
    const int minimum = static_cast<int>(SendMessage(window, TBM_GETRANGEMIN, 0, 0));
    const int maximum = static_cast<int>(SendMessage(window, TBM_GETRANGEMAX, 0, 0));
    if (position < minimum || position > maximum)
        Fail("cannot move " + control.Name() + " to " + std::to_string(position) + ": its range is " +
             std::to_string(minimum) + " to " + std::to_string(maximum));
    // The drag may end beside the wanted position: with 1000 positions on a track of 100 pixels,
    // one pixel stands for ten of them. The arrow keys below make up the rest.
    PointerInput::Drag(window, RangeControls::Thumb(window), RangeControls::PointOf(window, position));
    // The number of keys is bounded, so a control that ignores them or jumps to and fro cannot
    // hang the loop; a range of 0 to 10 allows at most 11.
    for (int keys = 0; keys <= maximum - minimum && RangeControls::Position(window) != position; ++keys)
        PressKey(RangeControls::Position(window) < position ? VK_RIGHT : VK_LEFT);
    if (RangeControls::Position(window) != position)
        Fail("cannot move " + control.Name() + " to " + std::to_string(position) + ": it stops at " +
             std::to_string(RangeControls::Position(window)));
}
