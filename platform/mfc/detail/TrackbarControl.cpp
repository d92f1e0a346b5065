/*
 * Shows a value from a range as a thumb on a channel and turns mouse and key input into new
 * values. Procedure answers the common messages itself and hands the range, tick and rectangle
 * messages to RangeAndTics, both working on the window's one TrackbarState. User input ends in
 * MoveByUser, which stores the clamped position, repaints and then reports through Scroll;
 * TBM_SETPOS changes the position without that report. PixelOf and PositionAt convert between
 * values and client coordinates over the same channel, so painting, hit testing and dragging
 * agree. A parent runs while a report is sent and may destroy the window, so state needed
 * afterwards has to be fetched again.
 */
#include "platform/mfc/detail/TrackbarControl.h"

#include "platform/win/CustomDrawCycle.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinTrackbar.h"
#include "platform/win/WinUserDraw.h"
#include "platform/win/WinWindowDC.h"

#include <algorithm>
#include <vector>

namespace Mfc::detail {

struct TrackbarState : ControlState
{
    int minimum = 0;
    int maximum = 100;
    // Kept within minimum and maximum: user moves, TBM_SETPOS and range changes each clamp it
    // before it is stored.
    int position = 0;
    int lineSize = 1;
    // A fifth of the default range of 100, by the same rule that rangeChanged applies until a
    // program sets its own page size.
    int pageSize = 20;
    // Set by TBM_SETPAGESIZE and not cleared again, so later range changes leave the program's
    // page size alone.
    bool pageSizeSet = false;
    int ticFrequency = 1;
    std::vector<int> tics; // the interior ones, ascending
    bool tracking = false; // the thumb is being dragged
    bool paging = false;   // the mouse is held on the channel
};

namespace {

bool IsVertical(DWORD style)
{
    return (style & TBS_VERT) != 0;
}

// Tells whether a row of tick marks stands above a horizontal channel or left of a vertical one.
// ThumbAcrossStart needs this to leave room for the row, and Paint to draw it.
bool TicsBefore(DWORD style)
{
    return !(style & TBS_NOTICKS) && (style & (TBS_TOP | TBS_BOTH));
}

// Along and across the channel: x and y of a horizontal trackbar, y and x of a vertical one.
RECT Oriented(DWORD style, LONG alongStart, LONG alongEnd, LONG acrossStart, LONG acrossEnd)
{
    return IsVertical(style) ? RECT{acrossStart, alongStart, acrossEnd, alongEnd}
                             : RECT{alongStart, acrossStart, alongEnd, acrossEnd};
}

// Picks the mouse coordinate that runs along the channel from a packed point. The cast to SHORT
// keeps the sign: while the mouse is captured it can be left of or above the control, and 0xFFFB
// must read as -5, not 65531.
int Along(DWORD style, LPARAM point)
{
    const auto packed = static_cast<std::uintmax_t>(point);
    return static_cast<SHORT>(IsVertical(style) ? HIWORD(packed) : LOWORD(packed));
}

// The thumb starts 2 pixels in, or 8 (TicLength 4 plus 4) when ticks stand before it. Those ticks
// then take pixels 2 to 6, which leaves a gap of 2 on either side of them.
LONG ThumbAcrossStart(DWORD style)
{
    return TicsBefore(style) ? TrackbarControl::TicLength + 4 : 2;
}

} // namespace

void TrackbarControl::Register()
{
    ControlWindow::Register(ClassName, Procedure, LoadCursor(nullptr, IDC_ARROW));
}

// Centres a channel 4 pixels thick on the thumb's middle: with the thumb starting at 2, the middle
// is 2 + 9 = 11 and the channel runs from 9 to 13. The lower bound on its end keeps it at least
// one pixel long in a control too short for both margins.
RECT TrackbarControl::ChannelRect(HWND window)
{
    const DWORD style = StyleOf(window);
    RECT client{};
    GetClientRect(window, &client);
    const LONG length = IsVertical(style) ? client.bottom : client.right;
    const LONG middle = ThumbAcrossStart(style) + ThumbLength / 2;
    return Oriented(style, ChannelMargin, std::max<LONG>(ChannelMargin + 1, length - ChannelMargin), middle - 2,
                    middle + 2);
}

// Maps the minimum to the channel's first pixel and the maximum to its last, hence the span of
// length minus one. In a control 216 wide the channel runs from 8 to 208, the span is 199, and
// position 50 of 0 to 100 lands on 8 + 100 = 108, MulDiv rounding 99.5 up.
int TrackbarControl::PixelOf(HWND window, const TrackbarState& state, int position)
{
    const RECT channel = ChannelRect(window);
    const bool vertical = IsVertical(StyleOf(window));
    const int start = vertical ? channel.top : channel.left;
    const int span = (vertical ? channel.bottom - channel.top : channel.right - channel.left) - 1;
    // An empty or reversed range has no scale, and dividing by its length would be meaningless, so
    // the thumb rests at the start.
    if (state.maximum <= state.minimum) return start;
    return start + MulDiv(position - state.minimum, span, state.maximum - state.minimum);
}

// The inverse of PixelOf, rounded to the nearest position. With the same channel from 8 to 208,
// pixel 108 gives MulDiv(100, 100, 199) = 50. Pixels beyond the channel give the nearest end of
// the range, so a drag may leave the control.
int TrackbarControl::PositionAt(HWND window, const TrackbarState& state, int pixel)
{
    const RECT channel = ChannelRect(window);
    const bool vertical = IsVertical(StyleOf(window));
    const int start = vertical ? channel.top : channel.left;
    // A channel one pixel long has a span of 0, which cannot be a divisor, so at least 1 is used.
    const int span =
        std::max(1, static_cast<int>(vertical ? channel.bottom - channel.top : channel.right - channel.left) - 1);
    const int position = state.minimum + MulDiv(pixel - start, state.maximum - state.minimum, span);
    return std::clamp(position, state.minimum, state.maximum);
}

// Centres the thumb on its position's pixel. The extra 1 makes up for the odd width: around 108 it
// runs from 103 up to, but not including, 114, which is 11 pixels.
RECT TrackbarControl::ThumbRect(HWND window, const TrackbarState& state)
{
    const DWORD style = StyleOf(window);
    const LONG centre = PixelOf(window, state, state.position);
    const LONG across = ThumbAcrossStart(style);
    return Oriented(style, centre - ThumbWidth / 2, centre + ThumbWidth / 2 + 1, across, across + ThumbLength);
}

// Rebuilds the interior ticks from the range and the frequency, dropping ticks set one by one
// before. The two ends are left out because Paint adds them itself: 0 to 100 with a frequency of
// 30 gives 30, 60 and 90.
void TrackbarControl::SetAutoTics(TrackbarState& state)
{
    state.tics.clear();
    if (state.ticFrequency <= 0) return;
    // Counted in long long, since a step past a maximum close to the largest int would overflow an
    // int and the loop could not end.
    for (long long tic = static_cast<long long>(state.minimum) + state.ticFrequency; tic < state.maximum;
         tic += state.ticFrequency)
        state.tics.push_back(static_cast<int>(tic));
}

void TrackbarControl::Scroll(HWND window, const TrackbarState& state, UINT code)
{
    // The two thumb codes carry the position in the high word, cut to 16 bits. The other codes
    // carry 0, and a parent reads the position with TBM_GETPOS.
    const bool withPosition = code == TB_THUMBPOSITION || code == TB_THUMBTRACK;
    const UINT message = IsVertical(StyleOf(window)) ? WM_VSCROLL : WM_HSCROLL;
    SendMessage(GetParent(window), message, MAKEWPARAM(code, withPosition ? static_cast<UINT>(state.position) : 0),
                reinterpret_cast<LPARAM>(window));
}

// The position is stored before the parent hears of it, so TBM_GETPOS inside the handler already
// gives the new value. A move stopped at an end of the range is still reported.
void TrackbarControl::MoveByUser(HWND window, TrackbarState& state, UINT code, int position)
{
    state.position = std::clamp(position, state.minimum, state.maximum);
    InvalidateRect(window, nullptr, TRUE);
    Scroll(window, state, code);
}

void TrackbarControl::PressKey(HWND window, TrackbarState& state, WPARAM key)
{
    switch (key) {
    case VK_LEFT:
    case VK_UP:
        MoveByUser(window, state, TB_LINEUP, state.position - state.lineSize);
        break;
    case VK_RIGHT:
    case VK_DOWN:
        MoveByUser(window, state, TB_LINEDOWN, state.position + state.lineSize);
        break;
    case VK_PRIOR:
        MoveByUser(window, state, TB_PAGEUP, state.position - state.pageSize);
        break;
    case VK_NEXT:
        MoveByUser(window, state, TB_PAGEDOWN, state.position + state.pageSize);
        break;
    case VK_HOME:
        MoveByUser(window, state, TB_TOP, state.minimum);
        break;
    case VK_END:
        MoveByUser(window, state, TB_BOTTOM, state.maximum);
        break;
    default:
        break;
    }
}

void TrackbarControl::Paint(HWND window, const TrackbarState& state)
{
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(window, &paint);
    const DWORD style = StyleOf(window);
    RECT client{};
    GetClientRect(window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    Headless::CustomDrawCycle cycle(window, dc, client);
    // The parent may take over the whole painting, and then nothing is drawn here, yet End still
    // closes the cycle below. In the same way EndItem follows each BeginItem, whether or not the
    // part was drawn.
    if (cycle.Begin()) {
        if (!(style & TBS_NOTICKS)) {
            const LONG across = ThumbAcrossStart(style);
            std::vector<LONG> starts;
            if (TicsBefore(style)) starts.push_back(across - TicLength - 2);
            if (!(style & TBS_TOP) || (style & TBS_BOTH)) starts.push_back(across + ThumbLength + 2);
            std::vector<int> positions = state.tics;
            // The ends of the range are not kept in the tics, so they are added to a copy just for
            // drawing.
            positions.insert(positions.begin(), state.minimum);
            positions.push_back(state.maximum);
            if (cycle.BeginItem(TBCD_TICS, client, 0)) {
                const HGDIOBJ previous = SelectObject(dc, CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNTEXT)));
                for (const int position : positions) {
                    const LONG along = PixelOf(window, state, position);
                    for (const LONG start : starts) {
                        const RECT line = Oriented(style, along, along, start, start + TicLength);
                        MoveToEx(dc, line.left, line.top, nullptr);
                        LineTo(dc, line.right, line.bottom);
                    }
                }
                // Selecting the previous object back returns the pen made above, which can be
                // deleted once the device context no longer holds it.
                DeleteObject(SelectObject(dc, previous));
            }
            cycle.EndItem();
        }
        RECT channel = ChannelRect(window);
        if (cycle.BeginItem(TBCD_CHANNEL, channel, 0)) DrawEdge(dc, &channel, EDGE_SUNKEN, BF_RECT);
        cycle.EndItem();
        if (!(style & TBS_NOTHUMB)) {
            RECT thumb = ThumbRect(window, state);
            const UINT thumbState = (state.tracking ? CDIS_SELECTED : 0) | (GetFocus() == window ? CDIS_FOCUS : 0);
            if (cycle.BeginItem(TBCD_THUMB, thumb, thumbState)) DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE);
            cycle.EndItem();
        }
    }
    cycle.End();
    EndPaint(window, &paint);
}

LRESULT TrackbarControl::RangeAndTics(HWND window, TrackbarState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Run after either bound changes to bring the rest of the state in line with the new range.
    // The position is clamped against the larger of the two bounds because a program that sets
    // them one at a time can pass through a reversed range, which std::clamp does not accept.
    const auto rangeChanged = [&] {
        state.position = std::clamp(state.position, state.minimum, std::max(state.minimum, state.maximum));
        // A range of 0 to 50 gives pages of 10; one of 0 to 3 would give 0, so a page is at least
        // 1.
        if (!state.pageSizeSet) state.pageSize = std::max(1, (state.maximum - state.minimum) / 5);
        if (StyleOf(window) & TBS_AUTOTICKS) SetAutoTics(state);
        if (wParam) InvalidateRect(window, nullptr, TRUE);
        return 0;
    };
    const auto index = static_cast<std::size_t>(wParam);
    switch (message) {
    case TBM_SETRANGE:
        // Both bounds share one lParam as signed 16-bit halves, minimum in the low one. Wider
        // ranges need TBM_SETRANGEMIN and TBM_SETRANGEMAX, which take a whole int.
        state.minimum = static_cast<SHORT>(LOWORD(static_cast<std::uintmax_t>(lParam)));
        state.maximum = static_cast<SHORT>(HIWORD(static_cast<std::uintmax_t>(lParam)));
        return rangeChanged();
    case TBM_SETRANGEMIN:
        state.minimum = static_cast<int>(lParam);
        return rangeChanged();
    case TBM_SETRANGEMAX:
        state.maximum = static_cast<int>(lParam);
        return rangeChanged();
    case TBM_GETRANGEMIN:
        return state.minimum;
    case TBM_GETRANGEMAX:
        return state.maximum;
    case TBM_SETTIC: {
        const int tic = static_cast<int>(lParam);
        if (tic <= state.minimum || tic >= state.maximum) return FALSE;
        // Inserting at the lower bound keeps the ticks ascending, and a tick that is already there
        // is not added twice, though the answer is still TRUE.
        const auto at = std::lower_bound(state.tics.begin(), state.tics.end(), tic);
        if (at == state.tics.end() || *at != tic) state.tics.insert(at, tic);
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    }
    case TBM_SETTICFREQ:
        state.ticFrequency = static_cast<int>(static_cast<INT_PTR>(wParam));
        if (StyleOf(window) & TBS_AUTOTICKS) SetAutoTics(state);
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case TBM_CLEARTICS:
        state.tics.clear();
        if (wParam) InvalidateRect(window, nullptr, TRUE);
        return 0;
    case TBM_GETTIC:
        return index < state.tics.size() ? state.tics[index] : -1;
    case TBM_GETTICPOS:
        return index < state.tics.size() ? PixelOf(window, state, state.tics[index]) : -1;
    case TBM_GETNUMTICS:
        // The two ends count as ticks here although the indices of TBM_GETTIC cover the stored
        // ones alone: with 30, 60 and 90 stored, the count is 5.
        return (StyleOf(window) & TBS_NOTICKS) ? 0 : static_cast<LRESULT>(state.tics.size()) + 2;
    case TBM_GETCHANNELRECT:
        if (lParam != 0) *reinterpret_cast<RECT*>(lParam) = ChannelRect(window);
        return 0;
    case TBM_GETTHUMBRECT:
        if (lParam != 0) *reinterpret_cast<RECT*>(lParam) = ThumbRect(window, state);
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK TrackbarControl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleLifeAndFont(window, message, wParam, lParam, result)) return result;
    TrackbarState* state = StateOf(window);
    if (state == nullptr) return DefWindowProc(window, message, wParam, lParam);
    const DWORD style = StyleOf(window);

    switch (message) {
    case WM_CREATE:
        if (style & TBS_AUTOTICKS) SetAutoTics(*state);
        return 0;
    case WM_PAINT:
        Paint(window, *state);
        return 0;
    case WM_ERASEBKGND:
        // Paint fills the whole client area, so erasing it first would just add flicker.
        return TRUE;
    case WM_GETDLGCODE:
        // Without this a dialog would use the arrow keys to move between its controls.
        return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_KEYDOWN:
        PressKey(window, *state, wParam);
        return 0;
    case WM_KEYUP:
        switch (wParam) {
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_HOME:
        case VK_END:
            Scroll(window, *state, TB_ENDTRACK);
            break;
        default:
            break;
        }
        return 0;
    case WM_LBUTTONDOWN: {
        SetFocus(window);
        // Taking the focus sends messages to this window and to the one losing it, and their
        // handlers may destroy the control.
        if ((state = StateOf(window)) == nullptr) return 0;
        const RECT thumb = ThumbRect(window, *state);
        const int at = Along(style, lParam);
        const int thumbStart = IsVertical(style) ? thumb.top : thumb.left;
        const int thumbEnd = IsVertical(style) ? thumb.bottom : thumb.right;
        SetCapture(window);
        if (at >= thumbStart && at < thumbEnd && !(style & TBS_NOTHUMB)) {
            state->tracking = true;
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        }
        // A press off the thumb moves it one page toward the mouse. With TBS_NOTHUMB a press where
        // the thumb would be also comes here and counts as a page down.
        state->paging = true;
        if (at < thumbStart)
            MoveByUser(window, *state, TB_PAGEUP, state->position - state->pageSize);
        else
            MoveByUser(window, *state, TB_PAGEDOWN, state->position + state->pageSize);
        return 0;
    }
    case WM_MOUSEMOVE: {
        if (!state->tracking) return 0;
        const int position = PositionAt(window, *state, Along(style, lParam));
        // Mouse moves that stay within the same position are not reported again.
        if (position != state->position) MoveByUser(window, *state, TB_THUMBTRACK, position);
        return 0;
    }
    case WM_LBUTTONUP: {
        if (!state->tracking && !state->paging) return 0;
        const bool tracked = state->tracking;
        // Cleared before the capture is released and the parent is told, so messages that arrive
        // meanwhile no longer see a drag in progress.
        state->tracking = state->paging = false;
        if (GetCapture() == window) ReleaseCapture();
        if (tracked) {
            const int position = PositionAt(window, *state, Along(style, lParam));
            MoveByUser(window, *state, TB_THUMBPOSITION, position);
        }
        // MoveByUser has just called the parent, so the state is looked up again before the
        // closing TB_ENDTRACK.
        if ((state = StateOf(window)) != nullptr) Scroll(window, *state, TB_ENDTRACK);
        return 0;
    }
    case TBM_GETPOS:
        return state->position;
    case TBM_SETPOS:
        state->position =
            std::clamp(static_cast<int>(lParam), state->minimum, std::max(state->minimum, state->maximum));
        if (wParam) InvalidateRect(window, nullptr, TRUE);
        return 0;
    case TBM_SETPAGESIZE: {
        const int previous = state->pageSize;
        state->pageSize = static_cast<int>(lParam);
        state->pageSizeSet = true;
        return previous;
    }
    case TBM_GETPAGESIZE:
        return state->pageSize;
    case TBM_SETLINESIZE: {
        const int previous = state->lineSize;
        state->lineSize = static_cast<int>(lParam);
        return previous;
    }
    case TBM_GETLINESIZE:
        return state->lineSize;
    default:
        return RangeAndTics(window, *state, message, wParam, lParam);
    }
}

} // namespace Mfc::detail
