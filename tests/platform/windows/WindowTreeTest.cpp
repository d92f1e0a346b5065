// Creation, destruction and the window tree, through the messages a window procedure sees.

#include "WindowLog.h"

#include "platform/win/WinGeometry.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WinWindowClass.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// Check the order of creation and destruction messages, the sibling order, parents and owners,
// control ids and window text. Each test makes its own WindowLog, creates windows through Top and
// Child, and compares traces or the answers of the window functions. Lifecycle is the filter
// several tests pass to Trace: it picks the kinds of message, while the order of the result is
// that of the log. Handlers put in onMessage refuse a creation, call back into the window
// functions or answer in place of the default handling.
constexpr std::initializer_list<UINT> Lifecycle = {WM_NCCREATE,   WM_CREATE,  WM_SIZE,     WM_MOVE,
                                                   WM_SHOWWINDOW, WM_DESTROY, WM_NCDESTROY};

// The child is created with WS_VISIBLE as well, yet gets no WM_SHOWWINDOW: the last check shows
// that it is visible all the same.
TEST(WindowTree, CreationSendsCreateThenSizeAndMoveAndShowsATopLevelWindowLast)
{
    WindowLog log;
    const HWND top = log.Top("top");
    const HWND child = log.Child("child", top);
    EXPECT_THAT(log.Trace(Lifecycle),
                ElementsAre("top WM_NCCREATE", "top WM_CREATE", "top WM_SIZE", "top WM_MOVE", "top WM_SHOWWINDOW",
                            "child WM_NCCREATE", "child WM_CREATE", "child WM_SIZE", "child WM_MOVE"));
    EXPECT_TRUE(IsWindowVisible(child));
}

TEST(WindowTree, CreationRefusedByTheWindowLeavesNoWindow)
{
    struct Case
    {
        const char* name;
        UINT refusing;
        LRESULT answer;
    };
    // The refusing answers differ by message: 0 refuses at WM_NCCREATE but means success at
    // WM_CREATE, where -1 refuses.
    const Case cases[] = {{"WM_NCCREATE answers FALSE", WM_NCCREATE, FALSE}, {"WM_CREATE answers -1", WM_CREATE, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowLog log;
        HWND created = nullptr;
        log.onMessage = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            // Creation answers nullptr here, so the handler is the one place to learn the handle
            // that IsWindow is asked about afterwards.
            created = window;
            if (message == c.refusing) return c.answer;
            return std::nullopt;
        };
        EXPECT_EQ(nullptr, log.Top("refused"));
        EXPECT_FALSE(IsWindow(created));
        // Even a refused window gets its WM_NCDESTROY, exactly once, so a procedure that frees its
        // data there does so in both cases.
        EXPECT_EQ(log.Trace({WM_NCDESTROY}), std::vector<std::string>{"refused WM_NCDESTROY"});
    }
}

// Three separate refusals: a WS_CHILD window without a parent, one whose parent was destroyed, and
// an unknown class under a live parent.
TEST(WindowTree, ChildNeedsALiveParentAndClassMustExist)
{
    WindowLog log;
    const HWND top = log.Top("top");
    const HWND gone = log.Top("gone");
    DestroyWindow(gone);
    EXPECT_EQ(nullptr,
              CreateWindowEx(0, WindowLog::ClassName, "", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(nullptr, log.Child("orphan", gone));
    EXPECT_EQ(nullptr, CreateWindowEx(0, "NoSuchClass", "", WS_CHILD, 0, 0, 1, 1, top, nullptr, nullptr, nullptr));
}

// Owned windows go first; WM_DESTROY runs parents before children, WM_NCDESTROY children before parents.
TEST(WindowTree, DestroyWindowSendsItsMessagesInWindowsOrder)
{
    WindowLog log;
    const HWND top = log.Top("top");
    log.Top("owned", WS_POPUP, top);
    const HWND first = log.Child("first", top, 1);
    log.Child("grandchild", first, 3);
    log.Child("second", top, 2);
    log.Clear();

    EXPECT_TRUE(DestroyWindow(top));

    // The owned window is finished completely before top hears anything. WM_DESTROY then runs
    // depth first, so grandchild comes between first and second; on the way back grandchild's
    // WM_NCDESTROY precedes first's, and top's closes the trace.
    EXPECT_THAT(log.Trace({WM_DESTROY, WM_NCDESTROY}),
                ElementsAre("owned WM_DESTROY", "owned WM_NCDESTROY", "top WM_DESTROY", "first WM_DESTROY",
                            "grandchild WM_DESTROY", "second WM_DESTROY", "grandchild WM_NCDESTROY",
                            "first WM_NCDESTROY", "second WM_NCDESTROY", "top WM_NCDESTROY"));
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(first));
}

TEST(WindowTree, DestroyingAVisibleChildHidesItFirst)
{
    WindowLog log;
    const HWND top = log.Top("top");
    const HWND child = log.Child("child", top);
    log.Clear();
    DestroyWindow(child);
    EXPECT_THAT(log.Trace(Lifecycle), ElementsAre("child WM_SHOWWINDOW", "child WM_DESTROY", "child WM_NCDESTROY"));
    // The destroyed child is also unlinked from its parent, which has no first child left.
    EXPECT_EQ(nullptr, GetWindow(top, GW_CHILD));
}

// A WM_DESTROY handler that destroys its own parent or itself again must not restart the destruction.
TEST(WindowTree, DestroyingAWindowAlreadyBeingDestroyedIsRefused)
{
    WindowLog log;
    const HWND top = log.Top("top");
    const HWND child = log.Child("child", top);
    std::vector<BOOL> answers;
    log.onMessage = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // The child hears WM_DESTROY while the destruction of top is still running, so both calls
        // below meet a window that is already being destroyed.
        if (message == WM_DESTROY && window == child) {
            answers.push_back(DestroyWindow(top));
            answers.push_back(DestroyWindow(child));
        }
        return std::nullopt;
    };
    log.Clear();
    DestroyWindow(top);
    EXPECT_THAT(answers, ElementsAre(FALSE, FALSE));
    EXPECT_THAT(log.Trace({WM_DESTROY, WM_NCDESTROY}),
                ElementsAre("top WM_DESTROY", "child WM_DESTROY", "child WM_NCDESTROY", "top WM_NCDESTROY"));
}

TEST(WindowTree, ADestroyedHandleStaysInvalidAndMessagesToItAreDropped)
{
    WindowLog log;
    const HWND top = log.Top("top");
    DestroyWindow(top);
    const HWND next = log.Top("next");
    // A handle must not be given out again at once: otherwise the stale top would name the new
    // window, and the calls below would reach it.
    EXPECT_NE(top, next);
    EXPECT_FALSE(IsWindow(top));
    EXPECT_EQ(0, SendMessage(top, WM_USER, 0, 0));
    EXPECT_FALSE(PostMessage(top, WM_USER, 0, 0));
    EXPECT_FALSE(DestroyWindow(top));
}

TEST(WindowTree, ChildrenKeepCreationOrderAndSetWindowPosReordersThem)
{
    WindowLog log;
    const HWND top = log.Top("top");
    const HWND a = log.Child("a", top, 1);
    const HWND b = log.Child("b", top, 2);
    const HWND c = log.Child("c", top, 3);
    // Walks from the first child along GW_HWNDNEXT, which lists the siblings from the front to the
    // back.
    const auto order = [&] {
        std::vector<HWND> children;
        for (HWND child = GetWindow(top, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
            children.push_back(child);
        return children;
    };
    EXPECT_THAT(order(), ElementsAre(a, b, c));
    EXPECT_EQ(a, GetWindow(c, GW_HWNDFIRST));
    EXPECT_EQ(b, GetWindow(c, GW_HWNDPREV));

    // SWP_NOMOVE and SWP_NOSIZE keep the four zeros from being taken as a position and a size, so
    // just the order changes.
    SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_THAT(order(), ElementsAre(c, a, b));
    // The second argument is the window to stand behind: c leaves the front and goes directly
    // after b, turning c, a, b into a, b, c.
    SetWindowPos(c, b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_THAT(order(), ElementsAre(a, b, c));
    SetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_THAT(order(), ElementsAre(b, c, a));
    // SWP_NOZORDER makes the call ignore HWND_TOP, so a stays last.
    SetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_THAT(order(), ElementsAre(b, c, a));
}

TEST(WindowTree, ParentIsTheParentOfAChildAndTheOwnerOfAPopupOnly)
{
    WindowLog log;
    const HWND top = log.Top("top");
    const HWND child = log.Child("child", top);
    // The owner passed is a child window; the checks below expect the popup to be owned by the
    // top-level window above it.
    const HWND popup = log.Top("popup", WS_POPUP, child);
    const HWND overlapped = log.Top("overlapped", WS_OVERLAPPED, top);
    EXPECT_EQ(top, GetParent(child));
    EXPECT_EQ(top, GetParent(popup)) << "an owner is always a top-level window";
    EXPECT_EQ(top, GetWindow(popup, GW_OWNER));
    // GetParent answers an owner for WS_POPUP windows only; for an overlapped window the owner has
    // to be asked for with GW_OWNER.
    EXPECT_EQ(nullptr, GetParent(overlapped));
    EXPECT_EQ(top, GetWindow(overlapped, GW_OWNER));
    EXPECT_TRUE(IsChild(top, child));
    // IsChild follows parent links and not ownership.
    EXPECT_FALSE(IsChild(top, popup));
}

TEST(WindowTree, ControlIdsFindDirectChildrenOnly)
{
    WindowLog log;
    const HWND top = log.Top("top");
    const HWND group = log.Child("group", top, 10);
    const HWND inner = log.Child("inner", group, 11);
    // -1 is an ordinary id here, found like any other, so GetDlgCtrlID answering -1 does not mean
    // that the window has none.
    const HWND label = log.Child("label", top, -1);
    EXPECT_EQ(group, GetDlgItem(top, 10));
    EXPECT_EQ(nullptr, GetDlgItem(top, 11));
    EXPECT_EQ(inner, GetDlgItem(group, 11));
    EXPECT_EQ(label, GetDlgItem(top, -1));
    EXPECT_EQ(-1, GetDlgCtrlID(label));
    EXPECT_EQ(0, GetDlgCtrlID(top));
}

TEST(WindowTree, TextGoesThroughTheWindowsOwnMessages)
{
    WindowLog log;
    const HWND top = log.Top("Caption");
    // A class that keeps its own text answers for it: here the window shows it in capitals.
    log.onMessage = [](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_GETTEXTLENGTH) return 5;
        // wParam counts the whole buffer including the terminator, so the five letters need 6; the
        // returned length leaves the terminator out.
        if (message == WM_GETTEXT && wParam >= 6) {
            std::copy_n("UPPER", 6, reinterpret_cast<char*>(lParam));
            return 5;
        }
        return std::nullopt;
    };
    char text[16];
    EXPECT_EQ(5, GetWindowText(top, text, sizeof text));
    EXPECT_STREQ("UPPER", text);
    // From here on the default handling answers, with the text the window itself keeps.
    log.onMessage = nullptr;

    EXPECT_TRUE(SetWindowText(top, "Gate editor"));
    EXPECT_EQ(11, GetWindowTextLength(top));
    // Five bytes hold four characters and the terminator, so "Gate editor" is cut to "Gate" and
    // the answer is 4.
    char cut[5];
    EXPECT_EQ(4, GetWindowText(top, cut, sizeof cut));
    EXPECT_STREQ("Gate", cut);
    char name[32];
    GetClassName(top, name, sizeof name);
    EXPECT_STREQ(WindowLog::ClassName, name);
}

} // namespace
