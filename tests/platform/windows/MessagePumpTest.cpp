// Sent and posted messages, the pump's order, registered messages and the default procedure's hand-ons.

#include "WindowLog.h"

#include "platform/win/WinGeometry.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinPaint.h"
#include "platform/win/WinTimers.h"
#include "platform/win/WinWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// The messages these tests trace. Timers and paints are in the list so that their order against
// user messages shows in a single trace.
constexpr std::initializer_list<UINT> UserMessages = {WM_USER, WM_USER + 1, WM_USER + 2, WM_TIMER, WM_PAINT};

class MessagePump : public ::testing::Test
{
protected:
    // Creating windows logs messages and may leave some waiting. Both are cleared away, so a test
    // sees only what it causes itself.
    void SetUp() override
    {
        top = log.Top("top");
        child = log.Child("child", top);
        Headless::PumpWaitingMessages();
        log.Clear();
    }

    WindowLog log;
    HWND top = nullptr;
    HWND child = nullptr;
};

TEST_F(MessagePump, SentMessagesArriveAtOncePostedOnesWhenPumpedInOrder)
{
    PostMessage(child, WM_USER, 0, 0);
    PostMessage(top, WM_USER + 1, 0, 0);
    // Sent last but logged first, as SendMessage calls the window procedure directly while the two
    // posted messages still wait.
    SendMessage(top, WM_USER + 2, 0, 0);
    EXPECT_THAT(log.Trace(UserMessages), ElementsAre("top WM_USER+2"));
    Headless::PumpWaitingMessages();
    EXPECT_THAT(log.Trace(UserMessages), ElementsAre("top WM_USER+2", "child WM_USER", "top WM_USER+1"));
    // FALSE reports that nothing was left to pump.
    EXPECT_FALSE(Headless::PumpMessage());
}

TEST_F(MessagePump, AMessagePostedWhileHandlingOneComesAfterThoseAlreadyWaiting)
{
    // Returning nullopt means the handler only watches, and the message goes on to the default
    // procedure. It posts WM_USER + 2, which does not meet its own condition, so the pump comes to
    // an end.
    log.onMessage = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_USER && window == top) PostMessage(child, WM_USER + 2, 0, 0);
        return std::nullopt;
    };
    PostMessage(top, WM_USER, 0, 0);
    PostMessage(top, WM_USER + 1, 0, 0);
    Headless::PumpWaitingMessages();
    EXPECT_THAT(log.Trace(UserMessages), ElementsAre("top WM_USER", "top WM_USER+1", "child WM_USER+2"));
}

TEST_F(MessagePump, PostedMessagesComeBeforePaintsAndPaintsBeforeDueTimers)
{
    // Set up in the reverse of the expected order: timer first, then paint, then post. Advancing
    // by exactly 10 makes the timer due while the other two still wait, so the trace reflects
    // priority and not age.
    SetTimer(top, 1, 10, nullptr);
    InvalidateRect(child, nullptr, TRUE);
    PostMessage(top, WM_USER, 0, 0);
    Headless::AdvanceClock(10);
    EXPECT_THAT(log.Trace(UserMessages), ElementsAre("top WM_USER", "child WM_PAINT", "top WM_TIMER"));
    KillTimer(top, 1);
}

TEST_F(MessagePump, PeekMessageFiltersByWindowAndRangeAndCanLeaveTheMessage)
{
    PostMessage(top, WM_USER, 0, 0);
    PostMessage(child, WM_USER + 1, 0, 0);
    MSG message{};
    // The window filter passes over top's older message, and 0, 0 sets no limit on the range.
    // PM_NOREMOVE keeps the message for the next call.
    ASSERT_TRUE(PeekMessage(&message, child, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(static_cast<UINT>(WM_USER + 1), message.message);
    // A null window accepts messages for both windows, but the range starts above WM_USER, so
    // top's older message is again passed over.
    ASSERT_TRUE(PeekMessage(&message, nullptr, WM_USER + 1, WM_USER + 2, PM_REMOVE));
    EXPECT_EQ(child, message.hwnd);
    // The child's only message was removed by the call before.
    EXPECT_FALSE(PeekMessage(&message, child, 0, 0, PM_REMOVE));
    ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(top, message.hwnd);
    EXPECT_TRUE(log.Trace(UserMessages).empty()) << "taking a message does not dispatch it";
}

TEST_F(MessagePump, AThreadMessageIsTakenButReachesNoWindowAndADeadWindowsMessagesAreDropped)
{
    // Posting to no window puts the message in the thread's own queue, where destroying the child
    // does not touch it.
    EXPECT_TRUE(PostMessage(nullptr, WM_USER, 0, 0));
    PostMessage(child, WM_USER + 1, 0, 0);
    DestroyWindow(child);
    MSG message{};
    ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(nullptr, message.hwnd);
    // With no window there is no procedure to call, so the answer is 0 and the log stays empty.
    EXPECT_EQ(0, DispatchMessage(&message));
    Headless::PumpWaitingMessages();
    EXPECT_TRUE(log.Trace(UserMessages).empty());
}

TEST_F(MessagePump, SendNotifyMessageDeliversAtOnce)
{
    EXPECT_TRUE(SendNotifyMessage(child, WM_USER, 7, 0));
    // No pump has run yet, so the message must have been delivered directly.
    EXPECT_THAT(log.Trace(UserMessages), ElementsAre("child WM_USER"));
    DestroyWindow(child);
    EXPECT_FALSE(SendNotifyMessage(child, WM_USER, 7, 0));
}

TEST(RegisteredMessages, OneIdPerNameIgnoringCaseAboveTheFixedMessages)
{
    const UINT request = RegisterWindowMessage("TEST_DELETE_REQUEST");
    // Windows numbers registered messages from 0xC000 up, clear of the WM_USER range.
    EXPECT_GE(request, 0xC000u);
    EXPECT_EQ(request, RegisterWindowMessage("test_delete_request"));
    EXPECT_NE(request, RegisterWindowMessage("TEST_DROP_COMPLETE"));
    EXPECT_EQ(0u, RegisterWindowMessage(""));
}

// A right click on a child asks for the context menu, and a child hands the request to its parent.
TEST_F(MessagePump, ARightButtonReleaseAsksTheParentForAContextMenuInScreenCoordinates)
{
    SendMessage(child, WM_RBUTTONUP, 0, MAKELPARAM(3, 4));
    EXPECT_THAT(log.Trace({WM_CONTEXTMENU}), ElementsAre("child WM_CONTEXTMENU", "top WM_CONTEXTMENU"));
    // The last record is the request as it reached top. Its wParam still names the child that was
    // clicked, not the window that passed it on.
    const LoggedMessage& request = log.Messages().back();
    EXPECT_EQ(reinterpret_cast<WPARAM>(child), request.wParam);
    // The click came in the child's client coordinates, while the request carries screen
    // coordinates, so the point is converted before comparing.
    POINT expected{3, 4};
    ClientToScreen(child, &expected);
    EXPECT_EQ(MAKELPARAM(expected.x, expected.y), request.lParam);
}

} // namespace
