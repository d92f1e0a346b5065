// Timers on the virtual clock: due timers arrive in order, each at its own due time, as the clock advances.

#include "WindowLog.h"

#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinTimers.h"
#include "platform/win/WinWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

using ::testing::ElementsAre;

namespace {

class Timers : public ::testing::Test
{
protected:
    struct Tick
    {
        UINT_PTR id;
        std::uint64_t at; // milliseconds after the test started

        // Lets ElementsAre compare whole ticks, id and time together.
        bool operator==(const Tick&) const = default;
    };

    void SetUp() override
    {
        window = log.Top("timed");
        Headless::PumpWaitingMessages();
        // The clock need not stand at 0 when a test begins, so times are kept relative to this
        // moment.
        start = Headless::Now();
        log.onMessage = [this](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_TIMER) {
                // Records the tick before calling onTick, so a hook that sees ticks.size() == 1 is
                // running inside the first tick.
                ticks.push_back(Tick{wParam, Headless::Now() - start});
                if (onTick) onTick(wParam);
            }
            return std::nullopt;
        };
    }

    // Declared first and so destroyed last. When it destroys the window, ticks and onTick are
    // already gone, which is why its destructor drops onMessage beforehand.
    WindowLog log;
    HWND window = nullptr;
    std::uint64_t start = 0;
    std::vector<Tick> ticks;
    std::function<void(UINT_PTR)> onTick;
};

TEST_F(Timers, DueTimersArriveInOrderEachAtItsDueTime)
{
    SetTimer(window, 1, 30, nullptr);
    SetTimer(window, 2, 20, nullptr);
    SetTimer(window, 3, 60, nullptr);
    // At 59 timer 2 has fired at 20 and 40 and timer 1 at 30. One step more makes all three due at
    // once: 2 x 30, 3 x 20 and 1 x 60.
    Headless::AdvanceClock(59);
    EXPECT_THAT(ticks, ElementsAre(Tick{2, 20}, Tick{1, 30}, Tick{2, 40}));
    Headless::AdvanceClock(1);
    EXPECT_THAT(ticks, ElementsAre(Tick{2, 20}, Tick{1, 30}, Tick{2, 40}, Tick{1, 60}, Tick{2, 60}, Tick{3, 60}))
        << "timers due together arrive in the order they were set";
    EXPECT_EQ(60u, Headless::Now() - start);
}

TEST_F(Timers, NothingArrivesBeforeTheClockIsAdvanced)
{
    SetTimer(window, 1, 10, nullptr);
    Headless::PumpWaitingMessages();
    // One millisecond short of the period, so still no tick.
    Headless::AdvanceClock(9);
    EXPECT_TRUE(ticks.empty());
    Headless::AdvanceClock(1);
    EXPECT_THAT(ticks, ElementsAre(Tick{1, 10}));
}

// The auto-repeat pattern of a spin button: a first delay, then the timer restarted with a shorter period.
TEST_F(Timers, ARestartedTimerCountsFromTheTickThatRestartedIt)
{
    onTick = [this](UINT_PTR id) {
        // Restarts on the first tick only. Doing so on later ones would give the same times here
        // but would no longer test the repeating timer.
        if (ticks.size() == 1) {
            KillTimer(window, id);
            SetTimer(window, id, 50, nullptr);
        }
    };
    SetTimer(window, 7, 200, nullptr);
    // The first tick comes at 200, then 50 apart at 250 and 300; the next, at 350, lies beyond
    // 310.
    Headless::AdvanceClock(310);
    EXPECT_THAT(ticks, ElementsAre(Tick{7, 200}, Tick{7, 250}, Tick{7, 300}));
}

TEST_F(Timers, KilledReplacedAndDestroyedWindowsTimersStop)
{
    SetTimer(window, 1, 10, nullptr);
    Headless::AdvanceClock(5);
    // Replaced at 5, so the count starts over and the tick comes at 15 instead of 10.
    SetTimer(window, 1, 10, nullptr);
    Headless::AdvanceClock(10);
    EXPECT_THAT(ticks, ElementsAre(Tick{1, 15})) << "setting an id again restarts it";
    EXPECT_TRUE(KillTimer(window, 1));
    EXPECT_FALSE(KillTimer(window, 1));
    SetTimer(window, 2, 10, nullptr);
    DestroyWindow(window);
    // Timer 2 would have fired many times in this span, but it ended with its window.
    Headless::AdvanceClock(100);
    EXPECT_EQ(1u, ticks.size());
    // 0 is SetTimer's failure answer, here for a window that no longer exists.
    EXPECT_EQ(0u, SetTimer(window, 3, 10, nullptr));
}

TEST_F(Timers, ATimerProcedureIsCalledInsteadOfSendingWmTimer)
{
    // A timer procedure is a plain function pointer, so the lambda can capture nothing and writes
    // to a static. That outlives the test, hence the clear for repeated runs.
    static std::vector<std::pair<UINT_PTR, DWORD>> calls;
    calls.clear();
    const auto procedure = [](HWND, UINT, UINT_PTR id, DWORD time) { calls.emplace_back(id, time); };
    SetTimer(window, 9, 25, procedure);
    Headless::AdvanceClock(50);
    EXPECT_TRUE(ticks.empty());
    ASSERT_EQ(2u, calls.size());
    // The calls come at 25 and 50. The procedure receives its time as a DWORD, so the 64-bit sum
    // is narrowed the same way before comparing.
    EXPECT_EQ(static_cast<DWORD>(start + 50), calls[1].second);
}

TEST_F(Timers, AZeroPeriodIsTheShortestTimerNotABusyLoop)
{
    SetTimer(window, 1, 0, nullptr);
    Headless::AdvanceClock(30);
    // A period of 0 is raised to 10, so 30 milliseconds give three ticks.
    EXPECT_THAT(ticks, ElementsAre(Tick{1, 10}, Tick{1, 20}, Tick{1, 30}));
}

} // namespace
