#pragma once
// Timers on a virtual clock. The clock starts at 0 and moves only when told: AdvanceClock runs the pump, and each
// due timer is delivered at its own due time, in due order (ties in the order they were set), with the clock
// standing at that time, so a handler that restarts its timer sees the next tick exactly one period later. Nothing
// sleeps and nothing reads the wall clock.

#include "platform/win/WinTypes.h"

#include <cstdint>

using TIMERPROC = void (*)(HWND window, UINT message, UINT_PTR id, DWORD time);

constexpr UINT USER_TIMER_MINIMUM = 0x0000000A;
constexpr UINT USER_TIMER_MAXIMUM = 0x7FFFFFFF;

// A window's timer, due every elapse milliseconds (clamped to the limits above) from now; setting an existing id
// again restarts it. With a procedure, the pump calls it instead of sending WM_TIMER. 0 when the window is not valid;
// otherwise nonzero (the id, or 1 for id 0).
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure);
BOOL KillTimer(HWND window, UINT_PTR id);

namespace Headless {

// Moves the clock on by milliseconds, delivering every timer that falls due on the way and every message posted
// meanwhile.
void AdvanceClock(std::uint64_t milliseconds);
// Milliseconds since the process started, on the virtual clock.
std::uint64_t Now();

} // namespace Headless
