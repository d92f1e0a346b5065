/*
 * Holds the range, page and position of a window's two scroll bars, works out where their parts
 * lie, and turns mouse input on them into scroll messages. The setters write the state and clamp
 * it; LayoutOf derives the geometry afresh from that state, the style and the client area on every
 * call, so no cached layout can go stale. TrackScrollBar feeds Press, Move and Release, which
 * share g_tracking from button down to button up. A drag changes only trackPos: the position
 * itself moves when the window's handler calls a setter.
 */
#include "platform/win/WinScrollBar.h"

#include "platform/win/WinGeometry.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinWindow.h"
#include "platform/win/detail/ScrollBarTracking.h"
#include "platform/win/detail/WindowSurface.h"
#include "platform/win/detail/WindowTable.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

using Headless::ScrollBarParts;
using Headless::detail::ScrollBarState;

// Keeps the thumb large enough to grab when the page is a tiny share of the range.
constexpr LONG MinimumThumb = 8;

// The check on bar also guards the array index, as SB_HORZ and SB_VERT are 0 and 1. The pointer
// leads into the window's record, so it must not be used after a message whose handler may destroy
// the window.
ScrollBarState* StateOf(HWND window, int bar)
{
    Headless::detail::Window* record = Headless::detail::Find(window);
    if (record == nullptr || (bar != SB_HORZ && bar != SB_VERT)) return nullptr;
    return &record->scroll[bar];
}

// The highest position that still shows a full page: range 0 to 100 with page 11 gives 100 - 10 =
// 90. Pages 0 and 1 both give max. The arithmetic is wide because page is unsigned and max may lie
// near the limits of int.
int LastPosition(const ScrollBarState& state)
{
    const long long page = state.page;
    return static_cast<int>(std::max<long long>(state.min, state.max - std::max<long long>(page - 1, 0)));
}

// How many steps the position can move: wide, as a range may span every int.
long long StepsOf(const ScrollBarState& state)
{
    return static_cast<long long>(LastPosition(state)) - state.min;
}

// a * b / c rounded to the nearest, for c > 0 and results that fit.
long long Scale(long long a, long long b, long long c)
{
    // Adding half of c before the truncating division does the rounding: 5 * 3 / 4 becomes (15 +
    // 2) / 4 = 4.
    return (a * b + c / 2) / c;
}

// Needs min <= max, which SetScrollInfo ensures by sorting them. The page is limited first because
// LastPosition reads it: for range 0 to 9 and page 20 the page becomes 10, the last position 0,
// and so pos becomes 0.
void Clamp(ScrollBarState& state)
{
    const auto span = static_cast<long long>(state.max) - state.min + 1;
    state.page = static_cast<UINT>(std::min<long long>(state.page, span));
    state.pos = std::clamp(state.pos, state.min, LastPosition(state));
}

// Along the bar: positions on the bar's own axis, so one computation serves both bars.
struct Track
{
    LONG start = 0;  // where the track between the arrows begins
    LONG length = 0; // and how long it is
    LONG thumb = 0;  // the thumb's length; 0 when there is no thumb
};

// Takes the arrows off both ends and sizes the thumb. A bar of 200 with arrows of 17 has a track
// of 166; range 0 to 99 with page 20 then gives a thumb of 166 * 20 / 100 = 33. With both arrows
// disabled or nothing to scroll, the thumb stays 0.
Track TrackOf(const ScrollBarState& state, LONG barStart, LONG barLength, LONG arrow)
{
    Track track;
    track.start = barStart + arrow;
    track.length = std::max<LONG>(0, barLength - 2 * arrow);
    if ((state.disabled & ESB_DISABLE_BOTH) == ESB_DISABLE_BOTH || StepsOf(state) <= 0) return track;
    const auto span = static_cast<long long>(state.max) - state.min + 1;
    // Without a page there is no proportion to show, so the thumb is as long as an arrow.
    LONG thumb = state.page > 0 ? static_cast<LONG>(track.length * static_cast<long long>(state.page) / span) : arrow;
    thumb = std::max(thumb, MinimumThumb);
    // A track too short for the smallest thumb gets none, which also rules out dragging.
    if (thumb <= track.length) track.thumb = thumb;
    return track;
}

// Spreads the steps over the track left free by the thumb. With track 166, thumb 33 and 80 steps,
// position 40 lies at 133 * 40 / 80 = 66.5, rounded to 67.
LONG OffsetFor(const ScrollBarState& state, const Track& track, int pos)
{
    const long long steps = StepsOf(state);
    if (steps <= 0) return 0;
    return static_cast<LONG>(Scale(track.length - track.thumb, static_cast<long long>(pos) - state.min, steps));
}

// The inverse of OffsetFor: offset 67 of 133 free pixels over 80 steps gives position 40 again.
// Offsets past either end are held there, so a drag beyond the track stops at the first or last
// position.
int PositionAt(const ScrollBarState& state, const Track& track, LONG offset)
{
    const LONG free = track.length - track.thumb;
    // The thumb fills the track, so there is no distance to divide by.
    if (free <= 0) return state.min;
    offset = std::clamp<LONG>(offset, 0, free);
    return static_cast<int>(state.min + Scale(offset, StepsOf(state), free));
}

// The bar's rectangle in window coordinates, and its track.
struct Layout
{
    bool shown = false;
    bool vertical = false;
    RECT bar{};
    LONG arrow = 0;
    Track track;
};

// The client rectangle is moved into window coordinates, and the bar is laid against its outer
// edge: the vertical one to the right, the horizontal one below. An unknown window or bar, or a
// missing style, leaves shown false.
Layout LayoutOf(HWND window, int bar)
{
    Layout layout;
    const ScrollBarState* state = StateOf(window, bar);
    if (state == nullptr) return layout;
    const auto style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    layout.vertical = bar == SB_VERT;
    if (!(style & (layout.vertical ? WS_VSCROLL : WS_HSCROLL))) return layout;
    layout.shown = true;
    const POINT offset = Headless::detail::ClientOffset(window);
    RECT client{};
    GetClientRect(window, &client);
    client = {client.left + offset.x, client.top + offset.y, client.right + offset.x, client.bottom + offset.y};
    if (layout.vertical) {
        layout.bar = {client.right, client.top, client.right + GetSystemMetrics(SM_CXVSCROLL), client.bottom};
        // The arrows are as long as the bar is thick, but never more than half its length, so they
        // cannot overlap. A client height of 20 gives two arrows of 10 and a track of 0.
        layout.arrow = std::min<LONG>(layout.bar.right - layout.bar.left, (client.bottom - client.top) / 2);
        layout.track = TrackOf(*state, layout.bar.top, client.bottom - client.top, layout.arrow);
    } else {
        layout.bar = {client.left, client.bottom, client.right, client.bottom + GetSystemMetrics(SM_CYHSCROLL)};
        layout.arrow = std::min<LONG>(layout.bar.bottom - layout.bar.top, (client.right - client.left) / 2);
        layout.track = TrackOf(*state, layout.bar.left, client.right - client.left, layout.arrow);
    }
    return layout;
}

// A span along the bar's axis as a rectangle across the whole bar.
RECT Across(const Layout& layout, LONG from, LONG to)
{
    if (layout.vertical) return {layout.bar.left, from, layout.bar.right, to};
    return {from, layout.bar.top, to, layout.bar.bottom};
}

enum class Part
{
    None,
    LineUp,
    PageUp,
    Thumb,
    PageDown,
    LineDown,
};

// The press in progress. Default values mean that no button is held on a bar.
struct Tracking
{
    HWND window = nullptr;
    int bar = SB_VERT;
    Part part = Part::None;
    LONG grab = 0; // where along the thumb it was taken
};

// One value serves all windows; Press fills it, Release resets it, and GetScrollInfo reads it to
// tell whether a drag is on.
Tracking g_tracking;

// The message has room for only 16 bits of position: 70000 arrives as 4464. A handler with a
// larger range reads the full value through GetScrollInfo with SIF_TRACKPOS.
void Send(HWND window, int bar, UINT code, int pos = 0)
{
    SendMessage(window, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL,
                MAKEWPARAM(code, static_cast<WORD>(static_cast<UINT>(pos))), 0);
}

// The point along the bar's axis, from screen coordinates to the window's.
LONG AlongBar(HWND window, const Layout& layout, LPARAM lParam)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    // The cast to short keeps the sign, as screen coordinates left of or above the origin are
    // negative: 0xFFF6 means -10.
    const auto x = static_cast<short>(LOWORD(static_cast<std::uintmax_t>(lParam)));
    const auto y = static_cast<short>(HIWORD(static_cast<std::uintmax_t>(lParam)));
    return layout.vertical ? y - frame.top : x - frame.left;
}

// Right and bottom edges are outside, so parts that share an edge never both claim a point, and an
// empty rectangle contains none.
bool Contains(const RECT& rect, POINT point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

// Without a thumb the page areas are empty too, so a press on the bare track yields Part::None.
Part PartAt(const ScrollBarParts& parts, HWND window, LPARAM lParam)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    const POINT at = {static_cast<short>(LOWORD(static_cast<std::uintmax_t>(lParam))) - frame.left,
                      static_cast<short>(HIWORD(static_cast<std::uintmax_t>(lParam))) - frame.top};
    const std::pair<const RECT&, Part> areas[] = {{parts.lineUp, Part::LineUp},
                                                  {parts.lineDown, Part::LineDown},
                                                  {parts.thumb, Part::Thumb},
                                                  {parts.pageUp, Part::PageUp},
                                                  {parts.pageDown, Part::PageDown}};
    for (const auto& [area, part] : areas)
        if (Contains(area, at)) return part;
    return Part::None;
}

// Meant for the two arrows only: any part other than LineUp is judged by the right or bottom flag.
bool ArrowWorks(const ScrollBarState& state, Part part)
{
    return !(state.disabled & (part == Part::LineUp ? ESB_DISABLE_LTUP : ESB_DISABLE_RTDN));
}

// The default case stands for PageDown. Press returns before this for the thumb and for no part.
UINT CodeOf(Part part)
{
    switch (part) {
    case Part::LineUp:
        return SB_LINEUP;
    case Part::LineDown:
        return SB_LINEDOWN;
    case Part::PageUp:
        return SB_PAGEUP;
    default:
        return SB_PAGEDOWN;
    }
}

// Starts tracking and, except on the thumb, sends one scroll step. A press on a disabled arrow or
// outside the parts starts nothing, so its release sends no SB_ENDSCROLL.
void Press(HWND window, int bar, LPARAM lParam)
{
    ScrollBarState* state = StateOf(window, bar);
    const Layout layout = LayoutOf(window, bar);
    if (state == nullptr || !layout.shown) return;
    const Part part = PartAt(Headless::ScrollBarPartsOf(window, bar), window, lParam);
    if (part == Part::None) return;
    if ((part == Part::LineUp || part == Part::LineDown) && !ArrowWorks(*state, part)) return;
    g_tracking = {window, bar, part, 0};
    if (part == Part::Thumb) {
        // Lets a thumb that is released without moving report the position it had.
        state->trackPos = state->pos;
        // Track start 17, thumb offset 67 and a press at 94 give a grab of 10.
        g_tracking.grab =
            AlongBar(window, layout, lParam) - layout.track.start - OffsetFor(*state, layout.track, state->pos);
        return;
    }
    Send(window, bar, CodeOf(part));
}

void Move(HWND window, LPARAM lParam)
{
    if (g_tracking.window != window || g_tracking.part != Part::Thumb) return;
    ScrollBarState* state = StateOf(window, g_tracking.bar);
    const Layout layout = LayoutOf(window, g_tracking.bar);
    if (state == nullptr || layout.track.thumb == 0) return;
    // Taking off the grab keeps the thumb from jumping to the pointer. With a grab of 10 and the
    // track at 17, a pointer at 104 means offset 77.
    const int pos =
        PositionAt(*state, layout.track, AlongBar(window, layout, lParam) - layout.track.start - g_tracking.grab);
    // Several pixels may map to one position, so a move within it sends nothing.
    if (pos == state->trackPos) return;
    // Stored before sending, so a handler that asks for SIF_TRACKPOS reads the new value.
    state->trackPos = pos;
    Send(window, g_tracking.bar, SB_THUMBTRACK, pos);
}

// The track position stays readable while the window handles SB_THUMBPOSITION, as it is during SB_THUMBTRACK.
void Release(HWND window)
{
    if (g_tracking.window != window) return;
    // Copied because the reset below clears it before SB_ENDSCROLL is sent.
    const int bar = g_tracking.bar;
    if (g_tracking.part == Part::Thumb)
        if (const ScrollBarState* state = StateOf(window, bar)) Send(window, bar, SB_THUMBPOSITION, state->trackPos);
    g_tracking = {};
    // The SB_THUMBPOSITION handler may have destroyed the window.
    if (IsWindow(window)) Send(window, bar, SB_ENDSCROLL);
}

template <typename Change> BOOL ChangeBars(HWND window, UINT bar, Change change)
{
    if (bar == SB_BOTH) {
        // Each bar is changed in a statement of its own; joined in one || expression, success on
        // the first would skip the second.
        const BOOL horizontal = ChangeBars(window, SB_HORZ, change);
        return ChangeBars(window, SB_VERT, change) || horizontal;
    }
    ScrollBarState* state = StateOf(window, static_cast<int>(bar));
    return state != nullptr && change(*state, static_cast<int>(bar)) ? TRUE : FALSE;
}

} // namespace

int SetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL)
{
    ScrollBarState* state = StateOf(window, bar);
    if (state == nullptr || info == nullptr) return 0;
    if (info->fMask & SIF_RANGE) {
        // Sorting the ends upholds the min <= max that Clamp relies on.
        state->min = std::min(info->nMin, info->nMax);
        state->max = std::max(info->nMin, info->nMax);
    }
    if (info->fMask & SIF_PAGE) state->page = info->nPage;
    if (info->fMask & SIF_POS) state->pos = info->nPos;
    // Clamping waits until all fields are in, so a new range and a position valid only in it can
    // be set in one call. In a range of 0 to 50 without a page, position 80 is stored and returned
    // as 50.
    Clamp(*state);
    return state->pos;
}

// Fills only the fields named in fMask; the others keep what the caller had in them.
BOOL GetScrollInfo(HWND window, int bar, LPSCROLLINFO info)
{
    const ScrollBarState* state = StateOf(window, bar);
    if (state == nullptr || info == nullptr) return FALSE;
    if (info->fMask & SIF_RANGE) {
        info->nMin = state->min;
        info->nMax = state->max;
    }
    if (info->fMask & SIF_PAGE) info->nPage = state->page;
    if (info->fMask & SIF_POS) info->nPos = state->pos;
    // Outside a drag the track position is the position.
    if (info->fMask & SIF_TRACKPOS)
        info->nTrackPos = g_tracking.window == window && g_tracking.bar == bar && g_tracking.part == Part::Thumb
                              ? state->trackPos
                              : state->pos;
    return TRUE;
}

int SetScrollPos(HWND window, int bar, int pos, BOOL redraw)
{
    const ScrollBarState* state = StateOf(window, bar);
    if (state == nullptr) return 0;
    // Read before the change, because state points at the live record.
    const int previous = state->pos;
    SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, pos, 0};
    SetScrollInfo(window, bar, &info, redraw);
    return previous;
}

int GetScrollPos(HWND window, int bar)
{
    const ScrollBarState* state = StateOf(window, bar);
    return state != nullptr ? state->pos : 0;
}

BOOL SetScrollRange(HWND window, int bar, int min, int max, BOOL redraw)
{
    // Checked here because SetScrollInfo answers 0 both for a failure and for a real position 0.
    if (StateOf(window, bar) == nullptr) return FALSE;
    SCROLLINFO info{sizeof info, SIF_RANGE, min, max, 0, 0, 0};
    SetScrollInfo(window, bar, &info, redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND window, int bar, LPINT min, LPINT max)
{
    const ScrollBarState* state = StateOf(window, bar);
    if (state == nullptr || min == nullptr || max == nullptr) return FALSE;
    *min = state->min;
    *max = state->max;
    return TRUE;
}

BOOL EnableScrollBar(HWND window, UINT bar, UINT arrows)
{
    return ChangeBars(window, bar, [arrows](ScrollBarState& state, int) {
        // Other bits are dropped, so they cannot count as a change. Disabling both arrows also
        // takes the thumb away, through TrackOf.
        const UINT disabled = arrows & ESB_DISABLE_BOTH;
        if (state.disabled == disabled) return false;
        state.disabled = disabled;
        return true;
    });
}

BOOL ShowScrollBar(HWND window, int bar, BOOL show)
{
    if (Headless::detail::Find(window) == nullptr) return FALSE;
    const DWORD bits = bar == SB_BOTH   ? (WS_HSCROLL | WS_VSCROLL)
                       : bar == SB_VERT ? WS_VSCROLL
                       : bar == SB_HORZ ? WS_HSCROLL
                                        : 0;
    // SB_CTL and unknown values end here.
    if (bits == 0) return FALSE;
    const auto style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    const DWORD changed = show ? (style | bits) : (style & ~bits);
    // Already as asked: this succeeds without sending WM_SIZE or repainting.
    if (changed == style) return TRUE;
    // The style must change before the client area is measured, so that WM_SIZE carries the new
    // size.
    SetWindowLong(window, GWL_STYLE, static_cast<LONG>(changed));
    RECT client{};
    GetClientRect(window, &client);
    SendMessage(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

namespace Headless {

// For a vertical bar from 0 to 200 with arrows of 17, a thumb of 33 and offset 67, the parts run 0
// to 17, 17 to 84, 84 to 117, 117 to 183 and 183 to 200. A bar without a thumb returns early with
// empty page and thumb rectangles.
ScrollBarParts ScrollBarPartsOf(HWND window, int bar)
{
    ScrollBarParts parts;
    const Layout layout = LayoutOf(window, bar);
    const ScrollBarState* state = StateOf(window, bar);
    if (!layout.shown || state == nullptr) return parts;
    parts.shown = true;
    parts.bar = layout.bar;
    parts.disabled = state->disabled;
    const LONG start = layout.vertical ? layout.bar.top : layout.bar.left;
    const LONG end = layout.vertical ? layout.bar.bottom : layout.bar.right;
    parts.lineUp = Across(layout, start, start + layout.arrow);
    parts.lineDown = Across(layout, end - layout.arrow, end);
    if (layout.track.thumb == 0) return parts;
    const LONG thumb = layout.track.start + OffsetFor(*state, layout.track, state->pos);
    parts.pageUp = Across(layout, layout.track.start, thumb);
    parts.thumb = Across(layout, thumb, thumb + layout.track.thumb);
    parts.pageDown = Across(layout, thumb + layout.track.thumb, layout.track.start + layout.track.length);
    return parts;
}

int ThumbOffsetFor(HWND window, int bar, int pos)
{
    const Layout layout = LayoutOf(window, bar);
    const ScrollBarState* state = StateOf(window, bar);
    if (!layout.shown || state == nullptr) return 0;
    // Clamped to the reachable positions, so the offset never leads past the end of the track.
    return OffsetFor(*state, layout.track, std::clamp(pos, state->min, LastPosition(*state)));
}

namespace detail {

// Answers true for the three mouse messages even when no bar was hit or no press is being tracked,
// and false for anything else.
bool TrackScrollBar(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCLBUTTONDOWN:
        if (wParam == HTVSCROLL || wParam == HTHSCROLL) Press(window, wParam == HTVSCROLL ? SB_VERT : SB_HORZ, lParam);
        return true;
    case WM_NCMOUSEMOVE:
        Move(window, lParam);
        return true;
    case WM_NCLBUTTONUP:
        Release(window);
        return true;
    default:
        return false;
    }
}

} // namespace detail

} // namespace Headless
