// Message dispatch through the class library's message maps: a class three deep whose most derived map has a hundred
// entries, so the cost of finding an entry, and of walking on to the bases, shows as maps grow.
#include "platform/mfc/CWnd.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"

#include <benchmark/benchmark.h>

namespace {

constexpr UINT FirstCommand = 1000;
constexpr UINT LastCommand = FirstCommand + 99;
constexpr int IdButton = 2000;

class CDispatchBase : public CWnd
{
public:
    long handled = 0;

protected:
    afx_msg LRESULT OnBaseMessage(WPARAM, LPARAM)
    {
        ++handled;
        return 1;
    }
    afx_msg void OnButton() { ++handled; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDispatchBase, CWnd)
ON_MESSAGE(WM_APP, &CDispatchBase::OnBaseMessage)
ON_BN_CLICKED(IdButton, &CDispatchBase::OnButton)
END_MESSAGE_MAP()

class CDispatchMiddle : public CDispatchBase
{
protected:
    afx_msg LRESULT OnMiddleMessage(WPARAM, LPARAM)
    {
        ++handled;
        return 2;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDispatchMiddle, CDispatchBase)
ON_MESSAGE(WM_APP + 1, &CDispatchMiddle::OnMiddleMessage)
ON_WM_TIMER()
END_MESSAGE_MAP()

class CDispatchLeaf : public CDispatchMiddle
{
public:
    BOOL Create() { return CreateEx(0, nullptr, "leaf", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr); }

protected:
    afx_msg void OnCommandEntry() { ++handled; }
    DECLARE_MESSAGE_MAP()
};

#define BENCH_TEN_COMMANDS(first)                                                                                      \
    ON_COMMAND(first + 0, &CDispatchLeaf::OnCommandEntry)                                                              \
    ON_COMMAND(first + 1, &CDispatchLeaf::OnCommandEntry)                                                              \
    ON_COMMAND(first + 2, &CDispatchLeaf::OnCommandEntry)                                                              \
    ON_COMMAND(first + 3, &CDispatchLeaf::OnCommandEntry)                                                              \
    ON_COMMAND(first + 4, &CDispatchLeaf::OnCommandEntry)                                                              \
    ON_COMMAND(first + 5, &CDispatchLeaf::OnCommandEntry)                                                              \
    ON_COMMAND(first + 6, &CDispatchLeaf::OnCommandEntry)                                                              \
    ON_COMMAND(first + 7, &CDispatchLeaf::OnCommandEntry)                                                              \
    ON_COMMAND(first + 8, &CDispatchLeaf::OnCommandEntry)                                                              \
    ON_COMMAND(first + 9, &CDispatchLeaf::OnCommandEntry)

BEGIN_MESSAGE_MAP(CDispatchLeaf, CDispatchMiddle)
BENCH_TEN_COMMANDS(FirstCommand)
BENCH_TEN_COMMANDS(FirstCommand + 10)
BENCH_TEN_COMMANDS(FirstCommand + 20)
BENCH_TEN_COMMANDS(FirstCommand + 30)
BENCH_TEN_COMMANDS(FirstCommand + 40)
BENCH_TEN_COMMANDS(FirstCommand + 50)
BENCH_TEN_COMMANDS(FirstCommand + 60)
BENCH_TEN_COMMANDS(FirstCommand + 70)
BENCH_TEN_COMMANDS(FirstCommand + 80)
BENCH_TEN_COMMANDS(FirstCommand + 90)
END_MESSAGE_MAP()

#undef BENCH_TEN_COMMANDS

struct Fixture
{
    Fixture()
    {
        leaf.Create();
        button = CreateWindowEx(0, "AfxWnd", "button", WS_CHILD, 0, 0, 10, 10, leaf.m_hWnd,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(IdButton)), nullptr, nullptr);
        // A subclassed control, so each notification is first offered back to it.
        control.SubclassWindow(button);
    }

    CDispatchLeaf leaf;
    CWnd control;
    HWND button = nullptr;
};

void Send(benchmark::State& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    Fixture fixture;
    for (auto _ : state)
        benchmark::DoNotOptimize(SendMessage(fixture.leaf.m_hWnd, message, wParam, lParam));
    state.counters["handled"] =
        benchmark::Counter(static_cast<double>(fixture.leaf.handled), benchmark::Counter::kAvgIterations);
}

// The first and the last of the leaf's hundred command entries.
void BM_CommandFirstEntry(benchmark::State& state)
{
    Send(state, WM_COMMAND, FirstCommand, 0);
}
BENCHMARK(BM_CommandFirstEntry);

void BM_CommandLastEntry(benchmark::State& state)
{
    Send(state, WM_COMMAND, LastCommand, 0);
}
BENCHMARK(BM_CommandLastEntry);

// Past the leaf's hundred entries and the middle map to the base.
void BM_WindowMessageInBaseMap(benchmark::State& state)
{
    Send(state, WM_APP, 0, 0);
}
BENCHMARK(BM_WindowMessageInBaseMap);

// Through every map to the default procedure.
void BM_WindowMessageUnmapped(benchmark::State& state)
{
    Send(state, WM_APP + 2, 0, 0);
}
BENCHMARK(BM_WindowMessageUnmapped);

// A control's click: offered back to the subclassed control, then routed through all three maps to the base.
void BM_ControlNotificationToBaseMap(benchmark::State& state)
{
    Fixture fixture;
    const WPARAM wParam = MAKEWPARAM(IdButton, BN_CLICKED);
    const auto lParam = reinterpret_cast<LPARAM>(fixture.button);
    for (auto _ : state)
        benchmark::DoNotOptimize(SendMessage(fixture.leaf.m_hWnd, WM_COMMAND, wParam, lParam));
    state.counters["handled"] =
        benchmark::Counter(static_cast<double>(fixture.leaf.handled), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ControlNotificationToBaseMap);

} // namespace
