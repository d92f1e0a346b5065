// Invalidation, repainting and the states that hold painting back.

#include "WindowLog.h"

#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinPaint.h"
#include "platform/win/WinWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// The members are public because the tables of lambdas below reach them through a Paint&, which
// protected access would not allow from a derived test class.
class Paint : public ::testing::Test
{
public:
    // Nests three windows, top holding list and list holding item, then pumps their first paints
    // away so they do not mix with those a test asks for.
    void SetUp() override
    {
        top = log.Top("top");
        list = log.Child("list", top, 1);
        item = log.Child("item", list, 2);
        Headless::PumpWaitingMessages();
        log.Clear();
    }

    // Emptying the log after reading it makes each call report only the paints since the last one.
    std::vector<std::string> Painted()
    {
        Headless::PumpWaitingMessages();
        auto painted = log.Trace({WM_PAINT});
        log.Clear();
        return painted;
    }

    WindowLog log;
    HWND top = nullptr;
    HWND list = nullptr;
    HWND item = nullptr;
};

TEST_F(Paint, AnInvalidatedWindowIsPaintedOnceWhenThePumpIsIdle)
{
    // The counters run from the window's creation, so the test compares differences.
    const Headless::PaintRecord before = Headless::GetPaintRecord(list);
    RECT part{0, 0, 5, 5};
    InvalidateRect(list, &part, FALSE);
    RECT more{10, 10, 20, 30};
    // Only this second call asks for an erase, hence two more invalidations but one more erase.
    // The pending rectangle grows to hold both parts and so ends at 20, 30.
    InvalidateRect(list, &more, TRUE);
    const Headless::PaintRecord pending = Headless::GetPaintRecord(list);
    EXPECT_EQ(before.invalidations + 2, pending.invalidations);
    EXPECT_EQ(before.erases + 1, pending.erases);
    EXPECT_TRUE(pending.erasePending);
    EXPECT_EQ(20, pending.updateRect.right);
    EXPECT_EQ(30, pending.updateRect.bottom);

    EXPECT_THAT(Painted(), ElementsAre("list WM_PAINT"));
    const Headless::PaintRecord after = Headless::GetPaintRecord(list);
    EXPECT_FALSE(after.invalid);
    EXPECT_EQ(before.paints + 1, after.paints);
    // Painting validated the window, so a second pump finds nothing to do.
    EXPECT_TRUE(Painted().empty());
}

TEST_F(Paint, HiddenWindowsRedrawOffAndLockedWindowsWaitForTheirPaint)
{
    struct Case
    {
        const char* name;
        std::function<void(Paint&)> holdBack;
        std::function<void(Paint&)> release;
    };
    const Case cases[] = {
        {"hidden parent", [](Paint& t) { ShowWindow(t.list, SW_HIDE); }, [](Paint& t) { ShowWindow(t.list, SW_SHOW); }},
        {"redraw off", [](Paint& t) { SendMessage(t.item, WM_SETREDRAW, FALSE, 0); },
         [](Paint& t) { SendMessage(t.item, WM_SETREDRAW, TRUE, 0); }},
        {"locked parent", [](Paint& t) { LockWindowUpdate(t.list); }, [](Paint&) { LockWindowUpdate(nullptr); }},
    };
    // Each round holds painting back, invalidates, sees nothing painted, then releases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.holdBack(*this);
        InvalidateRect(item, nullptr, TRUE);
        EXPECT_TRUE(Painted().empty());
        c.release(*this);
        const auto painted = Painted();
        // Looks for item's paint among the others, since a release can repaint more than one
        // window.
        EXPECT_NE(std::find(painted.begin(), painted.end(), "item WM_PAINT"), painted.end());
    }
    // Only the "redraw off" case sends WM_SETREDRAW with FALSE.
    EXPECT_EQ(1u, Headless::GetPaintRecord(item).redrawOffs);
}

TEST_F(Paint, OnlyOneWindowHoldsTheUpdateLock)
{
    EXPECT_TRUE(LockWindowUpdate(list));
    // Refused because list still holds the lock.
    EXPECT_FALSE(LockWindowUpdate(top));
    DestroyWindow(list);
    EXPECT_TRUE(LockWindowUpdate(top)) << "the lock ends with the locked window";
    // The lock does not belong to the fixture, so it is given back before the next test.
    LockWindowUpdate(nullptr);
}

TEST_F(Paint, UpdateWindowAndRedrawWindowPaintAtOnce)
{
    InvalidateRect(list, nullptr, FALSE);
    UpdateWindow(list);
    // Read without pumping, which shows that the paint was sent directly.
    EXPECT_THAT(log.Trace({WM_PAINT}), ElementsAre("list WM_PAINT"));
    log.Clear();
    UpdateWindow(list);
    EXPECT_TRUE(log.Trace({WM_PAINT}).empty()) << "nothing pending, nothing painted";

    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_THAT(log.Trace({WM_PAINT}), ElementsAre("list WM_PAINT", "item WM_PAINT"));
    // Both UpdateWindow calls count, even the one with nothing to paint, and RDW_UPDATENOW adds
    // the third.
    EXPECT_EQ(3u, Headless::GetPaintRecord(list).updates);

    log.Clear();
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE);
    // Validating before the pump runs cancels the pending paint.
    RedrawWindow(list, nullptr, nullptr, RDW_VALIDATE);
    EXPECT_TRUE(Painted().empty());
}

TEST_F(Paint, AHandlerThatNeverValidatesDoesNotMakeThePumpSpin)
{
    // Answering 0 keeps WM_PAINT from the default procedure, which would have validated the
    // window. The pump must still come to an end after one paint.
    log.onMessage = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_PAINT) return 0;
        return std::nullopt;
    };
    InvalidateRect(list, nullptr, TRUE);
    EXPECT_THAT(Painted(), ElementsAre("list WM_PAINT"));
}

} // namespace
