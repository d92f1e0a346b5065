#pragma once
// The scroll bars a window has by its WS_HSCROLL and WS_VSCROLL styles: their range, page and position, which arrows
// work, and the input on them. A press on an arrow or on the page area beside the thumb sends the window WM_HSCROLL
// or WM_VSCROLL with SB_LINE... or SB_PAGE... and SB_ENDSCROLL when the button comes up; dragging the thumb sends
// SB_THUMBTRACK with each new position, then SB_THUMBPOSITION and SB_ENDSCROLL. The window moves the position itself,
// as it handles those messages. A bar's range starts at 0 to 0; with nothing to scroll it stays shown, without a
// thumb (Windows starts at 0 to 100 and hides a bar with nothing to scroll).

#include "platform/win/WinTypes.h"

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;

constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

constexpr UINT ESB_ENABLE_BOTH = 0x0000;
constexpr UINT ESB_DISABLE_LTUP = 0x0001;
constexpr UINT ESB_DISABLE_RTDN = 0x0002;
constexpr UINT ESB_DISABLE_BOTH = 0x0003;
constexpr UINT ESB_DISABLE_LEFT = ESB_DISABLE_LTUP;
constexpr UINT ESB_DISABLE_UP = ESB_DISABLE_LTUP;
constexpr UINT ESB_DISABLE_RIGHT = ESB_DISABLE_RTDN;
constexpr UINT ESB_DISABLE_DOWN = ESB_DISABLE_RTDN;

struct SCROLLINFO
{
    UINT cbSize;
    UINT fMask;
    int nMin;
    int nMax;
    UINT nPage;
    int nPos;
    int nTrackPos;
};
using LPSCROLLINFO = SCROLLINFO*;
using LPCSCROLLINFO = const SCROLLINFO*;

// Only SB_HORZ and SB_VERT (SB_BOTH where it says so) of a live window; anything else fails (0 or FALSE).
// The page is kept within the range's size and the position within min to max - (page - 1); a range given upside
// down is turned round. SetScrollInfo answers the position, SetScrollPos the previous one.
int SetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw);
BOOL GetScrollInfo(HWND window, int bar, LPSCROLLINFO info);
int SetScrollPos(HWND window, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND window, int bar);
BOOL SetScrollRange(HWND window, int bar, int min, int max, BOOL redraw);
BOOL GetScrollRange(HWND window, int bar, LPINT min, LPINT max);
// bar may be SB_BOTH; arrows are the ESB_ flags. FALSE when nothing changed.
BOOL EnableScrollBar(HWND window, UINT bar, UINT arrows);
// Adds or removes the style, so the client area changes (WM_SIZE) and the window is drawn again.
BOOL ShowScrollBar(HWND window, int bar, BOOL show);

namespace Headless {

// Where a scroll bar's parts lie, in the window's coordinates (its top left corner at 0, 0). thumb is empty when the
// bar has none: disabled, or nothing to scroll.
struct ScrollBarParts
{
    bool shown = false;
    RECT bar{};
    RECT lineUp{}; // the left or top arrow
    RECT lineDown{};
    RECT pageUp{}; // the track between the arrow and the thumb
    RECT pageDown{};
    RECT thumb{};
    UINT disabled = 0; // the ESB_ arrows that do not work
};
ScrollBarParts ScrollBarPartsOf(HWND window, int bar);
// How far along its track the thumb lies for a position, in pixels from the start of the track: what a drag to that
// position has to move it by. Follows the same rounding as input, so a drag by this much reaches pos when the track
// is long enough to show every position.
int ThumbOffsetFor(HWND window, int bar, int pos);

} // namespace Headless
