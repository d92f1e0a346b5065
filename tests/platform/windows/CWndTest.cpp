// Window objects: creation through the object, destruction in Windows' order with PostNcDestroy last, the handle
// map, subclassing, pre-translation in the pump, timers and message boxes.

#include "TestControls.h"

#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/AfxRegisterWndClass.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/MessageBoxService.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// The journal is shared with the controls of TestControls.h, so entries of windows and controls
// stand in one sequence.
void Log(const std::string& entry)
{
    Journal().push_back(entry);
}

// Journals its life; a heap object deletes itself once its window is gone, as the class library's self-owning
// windows do.
class CTracedWnd : public CWnd
{
public:
    // Pass true for ownsItself only for an object made with new: PostNcDestroy deletes it, which
    // would be undefined for one on the stack.
    CTracedWnd(std::string name, bool ownsItself) : m_name(std::move(name)), m_ownsItself(ownsItself) {}

    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        // Adds a border that no caller asks for, so a test can see that the change reached the
        // real window.
        cs.style |= WS_BORDER;
        return CWnd::PreCreateWindow(cs);
    }

    int failCreate = 0;

protected:
    void PreSubclassWindow() override { Log(m_name + " PreSubclassWindow"); }
    afx_msg int OnCreate(LPCREATESTRUCT cs)
    {
        Log(m_name + " OnCreate \"" + cs->lpszName + "\"");
        // Answering -1 to WM_CREATE makes Windows give up the creation. The entry is written
        // first, so a refused creation is journalled too.
        return failCreate != 0 ? -1 : CWnd::OnCreate(cs);
    }
    afx_msg void OnDestroy()
    {
        Log(m_name + " OnDestroy");
        CWnd::OnDestroy();
    }
    afx_msg void OnNcDestroy()
    {
        Log(m_name + " OnNcDestroy");
        // The base class detaches the handle here and then calls PostNcDestroy, which may delete
        // this object. Nothing may touch a member after this call.
        CWnd::OnNcDestroy();
    }
    void PostNcDestroy() override
    {
        Log(m_name + " PostNcDestroy, attached " + (m_hWnd != nullptr ? "yes" : "no"));
        // Has to be the last statement, since m_name and m_ownsItself are gone afterwards.
        if (m_ownsItself) delete this;
    }

private:
    std::string m_name;
    bool m_ownsItself;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTracedWnd, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

class WindowObject : public ::testing::Test
{
protected:
    // The journal outlives each test, so it is emptied here or entries of an earlier test would be
    // compared too.
    void SetUp() override { Journal().clear(); }

    // A null class name asks for the library's default class, which the first test reads back as
    // "AfxWnd".
    static BOOL CreatePopup(CWnd& window, const char* text = "")
    {
        return window.CreateEx(0, nullptr, text, WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr);
    }
};

TEST_F(WindowObject, CreateAttachesBeforeTheFirstMessageAndRunsOnCreateOnce)
{
    CTracedWnd top("top", false);
    ASSERT_TRUE(CreatePopup(top, "Top"));
    EXPECT_EQ(&top, CWnd::FromHandlePermanent(top.m_hWnd));
    EXPECT_TRUE(top.GetStyle() & WS_BORDER) << "PreCreateWindow may change the styles";
    char className[16];
    GetClassName(top, className, sizeof className);
    EXPECT_STREQ("AfxWnd", className);

    // The child lives on the heap and is never deleted here: it goes when its parent's window is
    // destroyed at the end of the test.
    auto* child = new CTracedWnd("child", true);
    ASSERT_TRUE(child->Create(nullptr, "Child", WS_VISIBLE, RECT{0, 0, 50, 20}, &top, 7));
    EXPECT_EQ(7, child->GetDlgCtrlID());
    EXPECT_EQ(&top, child->GetParent());
    // Each name appears once with PreSubclassWindow before OnCreate, so the object is already
    // attached when its first handler runs.
    EXPECT_THAT(Journal(), ElementsAre("top PreSubclassWindow", "top OnCreate \"Top\"", "child PreSubclassWindow",
                                       "child OnCreate \"Child\""));
}

TEST_F(WindowObject, DestructionRunsInWindowsOrderAndPostNcDestroyComesLastDetached)
{
    CTracedWnd top("top", false);
    ASSERT_TRUE(CreatePopup(top));
    auto* first = new CTracedWnd("first", true);
    auto* second = new CTracedWnd("second", true);
    first->Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 10, 10}, &top, 1);
    second->Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 10, 10}, &top, 2);
    // Kept aside because m_hWnd is null after the destruction, while the handle map still has to
    // be asked about the old value.
    const HWND handle = top.m_hWnd;
    Journal().clear();

    EXPECT_TRUE(top.DestroyWindow());

    // WM_DESTROY goes from the parent down and WM_NCDESTROY from the children up. Both children
    // have therefore deleted themselves before top gets its OnNcDestroy, and "first" and "second"
    // must not be used from here on.
    EXPECT_THAT(Journal(),
                ElementsAre("top OnDestroy", "first OnDestroy", "second OnDestroy", "first OnNcDestroy",
                            "first PostNcDestroy, attached no", "second OnNcDestroy",
                            "second PostNcDestroy, attached no", "top OnNcDestroy", "top PostNcDestroy, attached no"));
    EXPECT_EQ(nullptr, top.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(handle));
    // With no window left to destroy, a second call answers false and does no harm.
    EXPECT_FALSE(top.DestroyWindow());
}

TEST_F(WindowObject, AFailedCreationEndsTheObjectsWindowLifeAndAnswersFalse)
{
    // The object deletes itself during the failed creation, so the pointer is dead once
    // CreatePopup returns; only the journal can be asked.
    auto* refusing = new CTracedWnd("refusing", true);
    refusing->failCreate = 1;
    EXPECT_FALSE(CreatePopup(*refusing));
    EXPECT_EQ("refusing PostNcDestroy, attached no", Journal().back());

    Journal().clear();
    auto* unknown = new CTracedWnd("unknown", true);
    // The class is not registered, so no window ever exists and no message is sent. PostNcDestroy
    // still runs, as the only entry, so that a self-owning object is freed on this path too.
    EXPECT_FALSE(unknown->CreateEx(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr));
    EXPECT_THAT(Journal(), ElementsAre("unknown PostNcDestroy, attached no"));
}

TEST_F(WindowObject, TheObjectsDestructorDestroysAWindowStillAttached)
{
    // Declared outside the block so that the handle can be tested after the object has gone.
    HWND handle = nullptr;
    {
        CWnd window;
        ASSERT_TRUE(CreatePopup(window));
        handle = window.m_hWnd;
    }
    EXPECT_FALSE(IsWindow(handle));
}

TEST_F(WindowObject, FromHandleGivesTheAttachedObjectOrOneTemporaryPerWindow)
{
    CWnd top;
    ASSERT_TRUE(CreatePopup(top));
    // This button is made by handle only, with no CWnd attached, so that FromHandle has to provide
    // a temporary object.
    const HWND raw = CreateTestButton(top, 5, "Raw");
    CWnd* temporary = CWnd::FromHandle(raw);
    ASSERT_NE(nullptr, temporary);
    EXPECT_EQ(raw, temporary->m_hWnd);
    // The same temporary comes back for the same window, while FromHandlePermanent finds nothing,
    // since it knows attached objects only.
    EXPECT_EQ(temporary, CWnd::FromHandle(raw));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(raw));
    EXPECT_EQ(temporary, top.GetDlgItem(5));
    // The parent does have an attached object, so even a temporary leads back to top itself and
    // not to a second wrapper.
    EXPECT_EQ(&top, temporary->GetParent());
    ::DestroyWindow(raw);
    // Once the window is destroyed the handle no longer leads to any object, so the temporary
    // pointer must not be used either.
    EXPECT_EQ(nullptr, CWnd::FromHandle(raw));
    EXPECT_EQ(nullptr, CWnd::FromHandle(nullptr));
}

// The subclassed control keeps its own behaviour for what the object does not handle: here the click itself.
TEST_F(WindowObject, ASubclassedWindowStillRunsItsClassProcedureForTheRest)
{
    class CCountingWnd : public CWnd
    {
    public:
        int seen = 0;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            // Counts and then passes on: without the call to the base class the button would never
            // see the click and the page would get no command.
            if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ++seen;
            return CWnd::WindowProc(message, wParam, lParam);
        }
    };
    class CClickPage : public CWnd
    {
    protected:
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
        {
            // The low word of wParam is the id of the control that sent the command.
            Log("page command " + std::to_string(LOWORD(wParam)));
            return CWnd::OnCommand(wParam, lParam);
        }
    } page;
    ASSERT_TRUE(CreatePopup(page));
    CCountingWnd button;
    ASSERT_TRUE(button.SubclassWindow(CreateTestButton(page, 9, "Button")));
    // The object already holds button 9, so the second attempt is refused and the first window
    // stays attached.
    EXPECT_FALSE(button.SubclassWindow(CreateTestButton(page, 10, "Again"))) << "an object has one window";
    Click(button);
    EXPECT_EQ(2, button.seen) << "button down and up";
    // The object has no click handler of its own, so this command can only come from the button's
    // class procedure.
    EXPECT_THAT(Journal(), ElementsAre("page command 9"));
}

// The pump asks the window a message is for, then its parents, before dispatching it.
TEST_F(WindowObject, PreTranslateMessageCanKeepAPostedKeyFromItsWindow)
{
    class CEscapeEater : public CWnd
    {
    public:
        BOOL PreTranslateMessage(MSG* pMsg) override
        {
            // TRUE tells the pump that the message is dealt with and must not be dispatched; any
            // other message goes its normal way.
            return pMsg->message == WM_KEYDOWN && pMsg->wParam == static_cast<WPARAM>(VK_ESCAPE);
        }
    } page;
    ASSERT_TRUE(CreatePopup(page));
    const HWND edit = CreateTestButton(page, 3, "edit");
    // The keys are posted, not sent, because sent messages go straight to the window procedure and
    // skip the pump.
    PostMessage(edit, WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessage(edit, WM_KEYDOWN, VK_RETURN, 0);
    Headless::PumpWaitingMessages();
    // Only Return, key 13, reaches the control. Escape was stopped by its parent, although the
    // control itself has no object attached.
    EXPECT_THAT(Journal(), ElementsAre("edit key 13"));
}

class CTicker : public CWnd
{
public:
    std::vector<std::pair<UINT_PTR, std::uint64_t>> ticks;

protected:
    // Notes the clock at arrival, which lets the test see when each tick came and not just how
    // many there were.
    afx_msg void OnTimer(UINT_PTR id) { ticks.emplace_back(id, Headless::Now()); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTicker, CWnd)
ON_WM_TIMER()
END_MESSAGE_MAP()

TEST_F(WindowObject, TimersArriveAtOnTimerAsTheClockAdvances)
{
    CTicker ticker;
    ASSERT_TRUE(CreatePopup(ticker));
    const std::uint64_t start = Headless::Now();
    // The object's address serves as timer id, which shows that a full pointer-sized value
    // survives the trip to OnTimer.
    const auto id = reinterpret_cast<UINT_PTR>(&ticker);
    EXPECT_EQ(id, ticker.SetTimer(id, 750, nullptr));
    // 1500 / 750 gives two ticks. They are stamped start + 750 and start + 1500, so the clock
    // halts at each due time instead of jumping to the end.
    Headless::AdvanceClock(1500);
    ticker.KillTimer(id);
    // The same span again after KillTimer must add nothing, which keeps the count at two.
    Headless::AdvanceClock(1500);
    ASSERT_EQ(2u, ticker.ticks.size());
    EXPECT_EQ(id, ticker.ticks[0].first);
    EXPECT_EQ(start + 750, ticker.ticks[0].second);
    EXPECT_EQ(start + 1500, ticker.ticks[1].second);
}

TEST_F(WindowObject, MessageBoxesCarryTheApplicationsTitleUnlessGivenACaption)
{
    Headless::MessageBoxService boxes;
    // Only the first box takes this answer; the other two get their default button, and their
    // results are not looked at.
    boxes.QueueAnswer(IDNO);
    CWnd page;
    ASSERT_TRUE(CreatePopup(page));
    // A child gets the focus, so the owner expected below must be found by climbing from it to its
    // top-level window.
    const HWND field = CreateTestButton(page, 4, "field");
    ::SetFocus(field);

    EXPECT_EQ(IDNO, AfxMessageBox("Do you wish to continue?", MB_YESNO | MB_ICONQUESTION));
    page.MessageBox("Please select an object.", "Select Object", MB_ICONEXCLAMATION);
    // No caption is given, so this one falls back to the application's name.
    page.MessageBox("Number of items has reached maximum");

    ASSERT_EQ(3u, boxes.Boxes().size());
    EXPECT_STREQ("KivoraUI", AfxGetAppName());
    EXPECT_EQ(AfxGetAppName(), boxes.Boxes()[0].caption);
    EXPECT_EQ(MB_YESNO | MB_ICONQUESTION, boxes.Boxes()[0].type) << "the flags arrive as given";
    EXPECT_EQ(page.m_hWnd, boxes.Boxes()[0].owner) << "owned by the top-level window holding the focus";
    EXPECT_EQ("Select Object", boxes.Boxes()[1].caption);
    EXPECT_EQ(AfxGetAppName(), boxes.Boxes()[2].caption);
    EXPECT_EQ(page.m_hWnd, boxes.Boxes()[2].owner);
}

TEST(AfxRegisterWndClass, OneClassPerCombinationWithTheDefaultProcedure)
{
    // Windows takes a system colour plus one in place of a brush handle in a window class.
    const HBRUSH face = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    const LPCTSTR first = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW, LoadCursor(nullptr, IDC_ARROW), face);
    // The names are compared as text: equal arguments must give the same name, and leaving out
    // CS_HREDRAW a different one.
    EXPECT_STREQ(first, AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW, LoadCursor(nullptr, IDC_ARROW), face));
    EXPECT_STRNE(first, AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), face));
    WNDCLASS wc{};
    ASSERT_TRUE(GetClassInfo(nullptr, first, &wc));
    EXPECT_EQ(CS_DBLCLKS | CS_HREDRAW, wc.style);
    EXPECT_EQ(face, wc.hbrBackground);
    EXPECT_EQ(&DefWindowProc, wc.lpfnWndProc);
}

} // namespace
