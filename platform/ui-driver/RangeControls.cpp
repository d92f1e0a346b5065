/*
 * Reads up-down controls and trackbars through their messages and works out the client points
 * where their parts can be clicked or dragged to. The two kinds are told apart by window class
 * name. Position and Describe treat whatever is not an up-down as a trackbar, so the caller has to
 * know the control is one of the two. PointOf combines the channel, the range and the current
 * thumb.
 */
#include "platform/ui-driver/RangeControls.h"

#include "platform/win/WinGeometry.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTrackbar.h"
#include "platform/win/WinUpDown.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WinWindowClass.h"

#include <strings.h>

namespace {

bool IsClass(HWND window, const char* name)
{
    char actual[64] = {};
    GetClassName(window, actual, sizeof actual);
    // Window class names are compared without regard to case, as Windows does.
    return strcasecmp(actual, name) == 0;
}

DWORD StyleOf(HWND window)
{
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
}

} // namespace

bool RangeControls::IsUpDown(HWND control)
{
    return IsClass(control, UPDOWN_CLASS);
}

bool RangeControls::IsTrackbar(HWND control)
{
    return IsClass(control, TRACKBAR_CLASS);
}

int RangeControls::Position(HWND control)
{
    if (IsUpDown(control)) return static_cast<int>(SendMessage(control, UDM_GETPOS32, 0, 0));
    return static_cast<int>(SendMessage(control, TBM_GETPOS, 0, 0));
}

POINT RangeControls::Arrow(HWND upDown, int direction)
{
    RECT client{};
    GetClientRect(upDown, &client);
    // Each arrow fills half the control, so its middle lies a quarter of the way in. A horizontal
    // one 40 wide has up at x 30 and down at x 10; a vertical one 20 high has up at y 5 and down
    // at y 15.
    if (StyleOf(upDown) & UDS_HORZ)
        return POINT{direction > 0 ? client.right * 3 / 4 : client.right / 4, client.bottom / 2};
    return POINT{client.right / 2, direction > 0 ? client.bottom / 4 : client.bottom * 3 / 4};
}

POINT RangeControls::Thumb(HWND trackbar)
{
    RECT thumb{};
    SendMessage(trackbar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    return POINT{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
}

POINT RangeControls::PointOf(HWND trackbar, int position)
{
    RECT channel{};
    SendMessage(trackbar, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    const int minimum = static_cast<int>(SendMessage(trackbar, TBM_GETRANGEMIN, 0, 0));
    const int maximum = static_cast<int>(SendMessage(trackbar, TBM_GETRANGEMAX, 0, 0));
    const bool vertical = (StyleOf(trackbar) & TBS_VERT) != 0;
    const int start = vertical ? channel.top : channel.left;
    // The far edge of a RECT is exclusive, so one is taken off to make the maximum land on the
    // channel's last pixel.
    const int span = (vertical ? channel.bottom - channel.top : channel.right - channel.left) - 1;
    // A horizontal channel from 10 to 111 has span 100; with range 0 to 50, position 25 gives 10 +
    // 25 * 100 / 50 = 60. An empty range has nothing to divide by and yields the start.
    const int along = maximum > minimum ? start + MulDiv(position - minimum, span, maximum - minimum) : start;
    // Only the coordinate across the channel is taken from the thumb, so where it currently stands
    // along the channel does not matter.
    const POINT thumb = Thumb(trackbar);
    return vertical ? POINT{thumb.x, along} : POINT{along, thumb.y};
}

void RangeControls::Describe(HWND control, std::vector<std::string>& states)
{
    int lower = 0;
    int upper = 0;
    if (IsUpDown(control)) {
        // An up-down writes both limits through the two pointers, whereas a trackbar returns each
        // as the result of its own message.
        SendMessage(control, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    } else {
        lower = static_cast<int>(SendMessage(control, TBM_GETRANGEMIN, 0, 0));
        upper = static_cast<int>(SendMessage(control, TBM_GETRANGEMAX, 0, 0));
    }
    states.push_back("position " + std::to_string(Position(control)));
    states.push_back("range " + std::to_string(lower) + " to " + std::to_string(upper));
}
