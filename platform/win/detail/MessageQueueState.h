#pragma once
// What the rest of the window manager needs of the posted-message queue and the timers.

#include "platform/win/WinTypes.h"

struct MSG;

namespace Headless::detail {

// A destroyed window's posted messages and timers go with it.
void DiscardPostedFor(HWND window);
void KillTimersOf(HWND window);

// The earliest timer due by the clock's target that the filter admits; with remove, the clock moves to its due time
// and the timer is rescheduled. False when none is due.
bool TakeDueTimer(HWND filter, bool remove, MSG& message);
// Called when nothing is left to deliver: the clock reaches its target.
void SettleClock();
// Milliseconds on the virtual clock, for message times.
DWORD MessageTime();

} // namespace Headless::detail
