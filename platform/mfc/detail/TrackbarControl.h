#pragma once
// The "msctls_trackbar32" window class: a thumb on a channel between tick marks. Keys and the mouse move the thumb
// and report each move to the parent with the TB_ scroll codes (WM_HSCROLL, or WM_VSCROLL for TBS_VERT), ending
// with TB_ENDTRACK; the program's moves are not reported. It paints through the custom-draw cycle, asking its
// parent before the tick marks, the channel and the thumb.

#include "platform/mfc/detail/ControlWindow.h"

namespace Mfc::detail {

struct TrackbarState;

class TrackbarControl : private ControlWindow<TrackbarState>
{
public:
    static constexpr LPCTSTR ClassName = "msctls_trackbar32";
    // Along the channel, the thumb is this wide; the channel keeps this far from the ends of the control.
    static constexpr int ThumbWidth = 11;
    static constexpr int ChannelMargin = 8;
    // Across the channel.
    static constexpr int ThumbLength = 18;
    static constexpr int TicLength = 4;
    static void Register();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT RangeAndTics(HWND window, TrackbarState& state, UINT message, WPARAM wParam, LPARAM lParam);
    static void Scroll(HWND window, const TrackbarState& state, UINT code);
    // Moves the thumb for the user and tells the parent.
    static void MoveByUser(HWND window, TrackbarState& state, UINT code, int position);
    static void PressKey(HWND window, TrackbarState& state, WPARAM key);
    static void Paint(HWND window, const TrackbarState& state);
    static RECT ChannelRect(HWND window);
    static RECT ThumbRect(HWND window, const TrackbarState& state);
    // The client coordinate along the channel that shows a position, and the position a coordinate points at.
    static int PixelOf(HWND window, const TrackbarState& state, int position);
    static int PositionAt(HWND window, const TrackbarState& state, int pixel);
    static void SetAutoTics(TrackbarState& state);
};

} // namespace Mfc::detail
