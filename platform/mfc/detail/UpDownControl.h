#pragma once
// The "msctls_updown32" window class: two arrows stepping a position within a range. Each step asks the parent
// first (UDN_DELTAPOS, which it may refuse), then moves, shows the position in the buddy (UDS_SETBUDDYINT) and
// reports it (WM_VSCROLL, or WM_HSCROLL for UDS_HORZ, with SB_THUMBPOSITION). An arrow held down repeats on the
// virtual clock, each step as large as the acceleration table says for the time held; letting go sends
// SB_ENDSCROLL.

#include "platform/mfc/detail/ControlWindow.h"

namespace Mfc::detail {

struct UpDownState;

class UpDownControl : private ControlWindow<UpDownState>
{
public:
    static constexpr LPCTSTR ClassName = "msctls_updown32";
    // The first repeat comes this long after the press, the others at the interval.
    static constexpr UINT RepeatDelay = 500;
    static constexpr UINT RepeatInterval = 100;
    static void Register();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK BuddyProcedure(HWND buddy, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT RangeAndPosition(HWND window, UpDownState& state, UINT message, WPARAM wParam, LPARAM lParam);
    // direction +1 moves toward the upper limit, -1 toward the lower.
    static void Step(HWND window, UpDownState& state, int direction, UINT increment);
    static void EndSteps(HWND window);
    static void SetBuddy(HWND window, UpDownState& state, HWND buddy);
    static void Align(HWND window, HWND buddy);
    // Reads the buddy's text into the position; false when it is no number.
    static bool ReadBuddy(HWND window, UpDownState& state);
    static void ShowInBuddy(HWND window, const UpDownState& state);
    static UINT IncrementAfter(const UpDownState& state, std::uint64_t held);
};

} // namespace Mfc::detail
