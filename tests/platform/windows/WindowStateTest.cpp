// Enabled and visible states, the focus and the capture, and the messages that tell windows of their changes.

#include "WindowLog.h"

#include "platform/win/WinMessages.h"
#include "platform/win/WinWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// Check how enabling, showing, focusing and capturing a window change its state, and which
// messages report the change. The fixture builds a top-level window with two children and empties
// the log, so a trace holds just what the test itself causes. A test calls the window functions,
// then compares their answers and the filtered trace with the expected order. Where the timing
// inside a message matters, it installs log.onMessage to read or change state while the message is
// being handled.
class WindowState : public ::testing::Test
{
protected:
    void SetUp() override
    {
        top = log.Top("top");
        edit = log.Child("edit", top, 1);
        button = log.Child("button", top, 2);
        // Creating the three windows logs messages too; without this, positions such as
        // Messages()[1] would count from the creation.
        log.Clear();
    }

    WindowLog log;
    HWND top = nullptr;
    HWND edit = nullptr;
    HWND button = nullptr;
};

TEST_F(WindowState, EnableWindowSendsWmEnableOnlyWhenTheStateChanges)
{
    EXPECT_FALSE(EnableWindow(edit, TRUE)) << "answers whether it was disabled";
    EXPECT_FALSE(EnableWindow(edit, FALSE));
    EXPECT_TRUE(EnableWindow(edit, FALSE));
    EXPECT_TRUE(EnableWindow(edit, TRUE));
    // Of the four calls only the second and the fourth change the state, hence two WM_ENABLE.
    // WM_CANCELMODE comes with the disabling alone, ahead of its WM_ENABLE.
    EXPECT_THAT(log.Trace({WM_CANCELMODE, WM_ENABLE}),
                ElementsAre("edit WM_CANCELMODE", "edit WM_ENABLE", "edit WM_ENABLE"));
    // Messages() is unfiltered: entry 0 is WM_CANCELMODE, entry 1 the WM_ENABLE of the disabling,
    // whose wParam carries the new state.
    EXPECT_EQ(FALSE, static_cast<BOOL>(log.Messages()[1].wParam));
}

TEST_F(WindowState, DisablingTheFocusWindowTakesTheFocusAwayAndADisabledParentRefusesIt)
{
    SetFocus(edit);
    log.Clear();
    EnableWindow(edit, FALSE);
    EXPECT_EQ(nullptr, GetFocus());
    EXPECT_THAT(log.Trace({WM_KILLFOCUS, WM_ENABLE}), ElementsAre("edit WM_KILLFOCUS", "edit WM_ENABLE"));

    EXPECT_EQ(nullptr, SetFocus(edit));
    // With edit enabled again and button never disabled, the refusal below can come only from the
    // disabled parent.
    EnableWindow(edit, TRUE);
    EnableWindow(top, FALSE);
    EXPECT_EQ(nullptr, SetFocus(button));
    EXPECT_EQ(nullptr, GetFocus());
    EXPECT_TRUE(IsWindowEnabled(button)) << "a child keeps its own state";
}

TEST_F(WindowState, ShowWindowTellsTheWindowBeforeItsStateChanges)
{
    std::vector<BOOL> visibleWhenTold;
    log.onMessage = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // Samples the visibility while the message is handled; returning nullopt leaves the
        // default handling in place.
        if (message == WM_SHOWWINDOW) visibleWhenTold.push_back(IsWindowVisible(window));
        return std::nullopt;
    };
    EXPECT_TRUE(ShowWindow(edit, SW_HIDE)) << "answers whether it was visible";
    EXPECT_FALSE(ShowWindow(edit, SW_HIDE));
    EXPECT_FALSE(ShowWindow(edit, SW_SHOWNA));
    EXPECT_THAT(log.Trace({WM_SHOWWINDOW}), ElementsAre("edit WM_SHOWWINDOW", "edit WM_SHOWWINDOW"));
    // Still visible when told of the hiding, still hidden when told of the showing. The repeated
    // SW_HIDE sends nothing, so there are two samples for three calls.
    EXPECT_THAT(visibleWhenTold, ElementsAre(TRUE, FALSE));
}

TEST_F(WindowState, AChildIsVisibleOnlyWhileItsParentIsAndHidingTheFocusGivesItToTheParent)
{
    SetFocus(edit);
    ShowWindow(top, SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(edit));
    EXPECT_EQ(nullptr, GetFocus()) << "a hidden top-level window has no parent to take it";
    ShowWindow(top, SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(edit));
    SetFocus(edit);
    ShowWindow(edit, SW_HIDE);
    EXPECT_EQ(top, GetFocus());
}

// During WM_KILLFOCUS the focus already is on the new window: a control checks there where the focus went.
TEST_F(WindowState, FocusMovesBeforeTheOldWindowIsToldAndBothLearnTheOther)
{
    SetFocus(edit);
    HWND focusDuringKill = nullptr;
    log.onMessage = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_KILLFOCUS) focusDuringKill = GetFocus();
        return std::nullopt;
    };
    log.Clear();
    EXPECT_EQ(edit, SetFocus(button));
    EXPECT_THAT(log.Trace({WM_KILLFOCUS, WM_SETFOCUS}), ElementsAre("edit WM_KILLFOCUS", "button WM_SETFOCUS"));
    EXPECT_EQ(button, focusDuringKill);
    // Each message names the other window in wParam: WM_KILLFOCUS the one gaining the focus,
    // WM_SETFOCUS the one losing it.
    EXPECT_EQ(reinterpret_cast<WPARAM>(button), log.Messages()[0].wParam);
    EXPECT_EQ(reinterpret_cast<WPARAM>(edit), log.Messages()[1].wParam);
    log.Clear();
    EXPECT_EQ(button, SetFocus(button));
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(WindowState, AKillFocusHandlerThatMovesTheFocusOnSparesTheFirstTarget)
{
    SetFocus(edit);
    log.onMessage = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // Runs inside SetFocus(button), when the focus is already on button. The test for edit
        // keeps the nested SetFocus from triggering another one. The outer call must then notice
        // that button lost the focus and send it no WM_SETFOCUS.
        if (message == WM_KILLFOCUS && window == edit) SetFocus(top);
        return std::nullopt;
    };
    log.Clear();
    SetFocus(button);
    EXPECT_EQ(top, GetFocus());
    EXPECT_THAT(log.Trace({WM_SETFOCUS}), ElementsAre("top WM_SETFOCUS"));
}

TEST_F(WindowState, DestroyingTheFocusWindowGivesTheFocusToItsParent)
{
    SetFocus(edit);
    DestroyWindow(edit);
    EXPECT_EQ(top, GetFocus());
    DestroyWindow(top);
    EXPECT_EQ(nullptr, GetFocus());
}

TEST_F(WindowState, CaptureChangesAreToldToTheWindowLosingIt)
{
    EXPECT_EQ(nullptr, SetCapture(edit));
    // SetCapture answers the former holder, so the handover from edit to button shows here as well
    // as in the trace.
    EXPECT_EQ(edit, SetCapture(button));
    ReleaseCapture();
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_THAT(log.Trace({WM_CAPTURECHANGED}), ElementsAre("edit WM_CAPTURECHANGED", "button WM_CAPTURECHANGED"));
    SetCapture(edit);
    EnableWindow(edit, FALSE);
    EXPECT_EQ(nullptr, GetCapture()) << "WM_CANCELMODE ends a disabled window's capture";
}

} // namespace
