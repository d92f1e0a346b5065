/*
 * Keeps window timers on one simulated clock that moves only through AdvanceClock. That call
 * raises a target time and runs the message pump. TakeDueTimer picks the earliest timer due by the
 * target and steps the clock to it, and SettleClock covers the remaining stretch once none is due.
 * A timer repeats until it is killed.
 */
#include "platform/win/WinTimers.h"

#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinWindow.h"
#include "platform/win/detail/MessageQueueState.h"

#include <algorithm>
#include <vector>

namespace {

struct Timer
{
    HWND window;
    UINT_PTR id;
    UINT elapse;
    TIMERPROC procedure;
    std::uint64_t due;
    std::uint64_t order; // when it was set: timers due together arrive in this order
};

struct Clock
{
    std::uint64_t now = 0;
    std::uint64_t target = 0; // where AdvanceClock is taking the clock
    std::uint64_t nextOrder = 0;
    std::vector<Timer> timers;
};

Clock& TheClock()
{
    static Clock clock;
    return clock;
}

std::vector<Timer>::iterator FindTimer(HWND window, UINT_PTR id)
{
    auto& timers = TheClock().timers;
    return std::find_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.window == window && t.id == id; });
}

} // namespace

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure)
{
    if (!IsWindow(window)) return 0;
    Clock& clock = TheClock();
    // An elapse of 0 becomes 10, so a delivered timer's due time moves forward each time.
    const UINT period = std::clamp(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    const Timer timer{window, id, period, procedure, clock.now + period, clock.nextOrder++};
    // A window and id pair has at most one entry; setting it again takes a fresh order, placing it
    // behind timers already set for the same moment.
    const auto existing = FindTimer(window, id);
    if (existing != clock.timers.end())
        *existing = timer;
    else
        clock.timers.push_back(timer);
    return id != 0 ? id : 1;
}

BOOL KillTimer(HWND window, UINT_PTR id)
{
    auto& timers = TheClock().timers;
    const auto existing = FindTimer(window, id);
    if (existing == timers.end()) return FALSE;
    timers.erase(existing);
    return TRUE;
}

namespace Headless {

void AdvanceClock(std::uint64_t milliseconds)
{
    Clock& clock = TheClock();
    // The larger target wins, so a nested call from a handler cannot pull back an advance under
    // way.
    clock.target = std::max(clock.target, clock.now + milliseconds);
    PumpWaitingMessages();
}

std::uint64_t Now()
{
    return TheClock().now;
}

namespace detail {

void KillTimersOf(HWND window)
{
    auto& timers = TheClock().timers;
    timers.erase(std::remove_if(timers.begin(), timers.end(), [window](const Timer& t) { return t.window == window; }),
                 timers.end());
}

// Without remove, the clock and timer stay untouched and the same timer can be found again.
bool TakeDueTimer(HWND filter, bool remove, MSG& message)
{
    Clock& clock = TheClock();
    auto next = clock.timers.end();
    for (auto timer = clock.timers.begin(); timer != clock.timers.end(); ++timer) {
        if (timer->due > clock.target || (filter != nullptr && timer->window != filter)) continue;
        if (next == clock.timers.end() || timer->due < next->due ||
            (timer->due == next->due && timer->order < next->order))
            next = timer;
    }
    if (next == clock.timers.end()) return false;
    if (remove) {
        // A filtered call can pass over another window's earlier timer. With A due at 10 and B at
        // 20, taking B first leaves the clock at 20, and A then arrives at 20 rather than turning
        // it back.
        clock.now = std::max(clock.now, next->due);
        next->due = clock.now + next->elapse;
    }
    message =
        MSG{next->window, WM_TIMER, next->id, reinterpret_cast<LPARAM>(next->procedure), static_cast<DWORD>(clock.now),
            POINT{}};
    return true;
}

void SettleClock()
{
    Clock& clock = TheClock();
    const bool anyDue =
        std::any_of(clock.timers.begin(), clock.timers.end(), [&](const Timer& t) { return t.due <= clock.target; });
    if (!anyDue) clock.now = std::max(clock.now, clock.target);
}

DWORD MessageTime()
{
    return static_cast<DWORD>(TheClock().now);
}

} // namespace detail
} // namespace Headless
