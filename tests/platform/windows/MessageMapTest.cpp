// Message maps: commands and notifications routed to their handlers, reflection back to the control, and maps
// chained through three classes.

#include "TestControls.h"

#include "platform/mfc/CWnd.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

constexpr int IdAdd = 1001;
constexpr int IdRemove = 1002;
// Option ids run from 1010 to 1013, both ends included in the range entries below. IdLastOption +
// 1 serves as an id just outside.
constexpr int IdFirstOption = 1010;
constexpr int IdLastOption = 1013;
// Ids 1020 to 1025 are covered by the page's ON_NOTIFY_RANGE entry.
constexpr int IdTree = 1020;
constexpr int IdSlider = 1030;

// The number is handed out at run time, so it cannot be a constexpr like the ids above.
const UINT WM_TEST_DELETE_REQUEST = RegisterWindowMessage("TEST_DELETE_REQUEST");

void Log(const std::string& entry)
{
    Journal().push_back(entry);
}

// The page the controls notify.
class CTestPage : public CWnd
{
public:
    BOOL Create() { return CreateEx(0, nullptr, "page", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr); }

protected:
    afx_msg void OnAdd() { Log("page add"); }
    // Logs the offset into the range, so id 1011 shows as "page option 1".
    afx_msg void OnOption(UINT id) { Log("page option " + std::to_string(id - IdFirstOption)); }
    afx_msg void OnOptionChanged(UINT id) { Log("page option changed " + std::to_string(id - IdFirstOption)); }
    // Logs the result before overwriting it, which shows what a reflecting control left there: 0
    // if nobody answered earlier, 1 after CReflectingTree. The 2 it stores is what Notify returns.
    afx_msg void OnTreeDblClk(NMHDR* header, LRESULT* result)
    {
        Log("page tree double-click, result so far " + std::to_string(*result));
        *result = 2;
        EXPECT_EQ(static_cast<UINT>(NM_DBLCLK), header->code);
    }
    // Mapped to NM_KILLFOCUS over a range of ids, so the sender's id comes first in the arguments.
    // The result is left untouched.
    afx_msg void OnTreeKeyDown(UINT id, NMHDR*, LRESULT*) { Log("page key-down from " + std::to_string(id)); }
    // Doubling wParam proves both that the parameter arrived and that the answer went back: 21
    // gives 42.
    afx_msg LRESULT OnUser(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam) * 2; }
    afx_msg LRESULT OnDeleteRequest(WPARAM, LPARAM) { return 77; }

    DECLARE_MESSAGE_MAP()
};

// IdRemove has no entry, so its clicks fall through to CWnd. The option ids appear in two range
// entries, told apart by the notification code: BN_CLICKED is 0, the same as a plain command, and
// so matches ON_COMMAND_RANGE, while EN_CHANGE matches the other.
BEGIN_MESSAGE_MAP(CTestPage, CWnd)
ON_BN_CLICKED(IdAdd, &CTestPage::OnAdd)
ON_COMMAND_RANGE(IdFirstOption, IdLastOption, &CTestPage::OnOption)
ON_CONTROL_RANGE(EN_CHANGE, IdFirstOption, IdLastOption, &CTestPage::OnOptionChanged)
ON_NOTIFY(NM_DBLCLK, IdTree, &CTestPage::OnTreeDblClk)
ON_NOTIFY_RANGE(NM_KILLFOCUS, IdTree, IdTree + 5, &CTestPage::OnTreeKeyDown)
ON_MESSAGE(WM_USER + 5, &CTestPage::OnUser)
ON_REGISTERED_MESSAGE(WM_TEST_DELETE_REQUEST, &CTestPage::OnDeleteRequest)
END_MESSAGE_MAP()

class MessageMap : public ::testing::Test
{
protected:
    // The journal is one static list for the whole program, so entries from an earlier test must
    // go first. A failed assertion here makes gtest skip the test body.
    void SetUp() override
    {
        Journal().clear();
        ASSERT_TRUE(page.Create());
    }

    CTestPage page;
};

TEST_F(MessageMap, AClickOnAChildReachesTheParentsButtonHandler)
{
    const HWND add = CreateTestButton(page, IdAdd, "Add");
    const HWND remove = CreateTestButton(page, IdRemove, "Remove");
    Click(add);
    Click(remove);
    EXPECT_THAT(Journal(), ElementsAre("page add"));
}

TEST_F(MessageMap, RangesPassTheIdAndNotificationCodesPickTheirEntry)
{
    // Offset 1 lies inside the option range, and id 1014 is the first one past its end.
    const HWND second = CreateTestButton(page, IdFirstOption + 1, "Second");
    const HWND beyond = CreateTestButton(page, IdLastOption + 1, "Beyond");
    Click(second);
    Click(beyond);
    // A test button sends only BN_CLICKED, so the edit codes are sent by hand. The handle is that
    // of the button with id 1011 but wParam says 1013, and the logged 3 shows that the id is taken
    // from wParam.
    SendMessage(page, WM_COMMAND, MAKEWPARAM(IdLastOption, EN_CHANGE), reinterpret_cast<LPARAM>(second));
    // Same id, but EN_UPDATE has no entry, so nothing is logged.
    SendMessage(page, WM_COMMAND, MAKEWPARAM(IdLastOption, EN_UPDATE), reinterpret_cast<LPARAM>(second));
    EXPECT_THAT(Journal(), ElementsAre("page option 1", "page option changed 3"));
}

TEST_F(MessageMap, NotificationsAreRoutedByTheSendingWindowsIdAndCode)
{
    // Plain test buttons stand in for a tree: routing looks at the id and code in the header, not
    // at the window's class.
    const HWND tree = CreateTestButton(page, IdTree, "Tree");
    const HWND other = CreateTestButton(page, IdTree + 3, "Other");
    EXPECT_EQ(2, Notify(tree, NM_DBLCLK));
    // The id is mapped but this code is not, so the result keeps the 0 it started with.
    EXPECT_EQ(0, Notify(tree, NM_CLICK));
    // Id 1023 has no entry of its own and is reached through the range 1020 to 1025.
    Notify(other, NM_KILLFOCUS);
    EXPECT_THAT(Journal(), ElementsAre("page tree double-click, result so far 0", "page key-down from 1023"));
}

TEST_F(MessageMap, MessagesByNumberAndRegisteredMessagesReachTheirHandlers)
{
    EXPECT_EQ(42, page.SendMessage(WM_USER + 5, 21));
    EXPECT_EQ(77, page.SendMessage(WM_TEST_DELETE_REQUEST));
    // Another name yields another number, which has no entry, so the default answer 0 comes back.
    EXPECT_EQ(0, page.SendMessage(RegisterWindowMessage("TEST_SOMETHING_ELSE")));
}

// A control that handles its own click; when it passes it on, the parent's handler runs after it.
class CReflectingButton : public CWnd
{
public:
    explicit CReflectingButton(BOOL passOn) : m_passOn(passOn) {}

protected:
    // The answer is the reverse of the flag: TRUE means handled and ends the routing, FALSE lets
    // the parent's map have the click as well.
    afx_msg BOOL OnClickedReflect()
    {
        Log("button's own click");
        return !m_passOn;
    }

private:
    BOOL m_passOn;

    DECLARE_MESSAGE_MAP()
};

// A click travels to the parent as WM_COMMAND and is reflected to this map before the parent's own
// entries are tried. That gives the order "button's own click", then "page add".
BEGIN_MESSAGE_MAP(CReflectingButton, CWnd)
ON_CONTROL_REFLECT_EX(BN_CLICKED, &CReflectingButton::OnClickedReflect)
END_MESSAGE_MAP()

class CKeepingButton : public CWnd
{
protected:
    // With no return value there is no way to pass the click on, so it counts as handled and the
    // page's IdAdd entry does not run.
    afx_msg void OnClickedReflect() { Log("button keeps its click"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CKeepingButton, CWnd)
ON_CONTROL_REFLECT(BN_CLICKED, &CKeepingButton::OnClickedReflect)
END_MESSAGE_MAP()

TEST_F(MessageMap, AReflectedClickReachesTheParentTooOnlyWhenTheControlAnswersFalse)
{
    CReflectingButton passing(TRUE);
    CReflectingButton keeping(FALSE);
    CKeepingButton plain;
    // CreateTestButton returns a bare handle. SubclassWindow ties it to the C++ object, without
    // which there would be no message map to reflect the click to.
    ASSERT_TRUE(passing.SubclassWindow(CreateTestButton(page, IdAdd, "Passing")));
    Click(passing);
    EXPECT_THAT(Journal(), ElementsAre("button's own click", "page add"));

    Journal().clear();
    // The three buttons take turns with IdAdd, the id the page maps. Each is destroyed before the
    // next is created, so a missing "page add" can only come from the control's answer.
    passing.DestroyWindow();
    ASSERT_TRUE(keeping.SubclassWindow(CreateTestButton(page, IdAdd, "Keeping")));
    Click(keeping);
    EXPECT_THAT(Journal(), ElementsAre("button's own click"));

    Journal().clear();
    keeping.DestroyWindow();
    ASSERT_TRUE(plain.SubclassWindow(CreateTestButton(page, IdAdd, "Plain")));
    Click(plain);
    EXPECT_THAT(Journal(), ElementsAre("button keeps its click"));
}

class CReflectingTree : public CWnd
{
protected:
    // Leaves 1 in the shared result and still answers FALSE, so the parent's handler runs next,
    // finds the 1 and replaces it with 2.
    afx_msg BOOL OnDblClkReflect(NMHDR*, LRESULT* result)
    {
        Log("tree's own double-click");
        *result = 1;
        return FALSE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectingTree, CWnd)
ON_NOTIFY_REFLECT_EX(NM_DBLCLK, &CReflectingTree::OnDblClkReflect)
END_MESSAGE_MAP()

TEST_F(MessageMap, AReflectedNotificationSharesItsResultWithTheParent)
{
    CReflectingTree tree;
    ASSERT_TRUE(tree.SubclassWindow(CreateTestButton(page, IdTree, "Tree")));
    // The sender sees the last value written, the parent's 2.
    EXPECT_EQ(2, Notify(tree, NM_DBLCLK));
    EXPECT_THAT(Journal(), ElementsAre("tree's own double-click", "page tree double-click, result so far 1"));
}

class CTestSlider : public CWnd
{
protected:
    // ON_WM_HSCROLL_REFLECT takes no handler argument and binds to a member of exactly this name
    // and signature.
    afx_msg void HScroll(UINT code, UINT position)
    {
        Log("slider scroll " + std::to_string(code) + " at " + std::to_string(position));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestSlider, CWnd)
ON_WM_HSCROLL_REFLECT()
END_MESSAGE_MAP()

// A parent that handles WM_HSCROLL itself and does not call on keeps it from the slider, as in the class library.
class CScrollingPage : public CTestPage
{
protected:
    afx_msg void OnHScroll(UINT code, UINT, CScrollBar*) { Log("page scroll " + std::to_string(code)); }
    DECLARE_MESSAGE_MAP()
};

// Chained to CTestPage, so the button, option and tree entries still apply here.
BEGIN_MESSAGE_MAP(CScrollingPage, CTestPage)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

TEST_F(MessageMap, ScrollMessagesReachTheSliderThatSentThemUnlessTheParentHandlesThem)
{
    CTestSlider slider;
    ASSERT_TRUE(slider.SubclassWindow(CreateTestButton(page, IdSlider, "Slider")));
    // The low word of wParam is the scroll code, SB_THUMBPOSITION being 4, and the high word the
    // position. The handle in lParam picks the slider that gets the message back.
    page.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 40), reinterpret_cast<LPARAM>(slider.m_hWnd));
    EXPECT_THAT(Journal(), ElementsAre("slider scroll 4 at 40"));

    Journal().clear();
    CScrollingPage handling;
    ASSERT_TRUE(handling.Create());
    CTestSlider other;
    ASSERT_TRUE(other.SubclassWindow(CreateTestButton(handling, IdSlider, "Other")));
    // SB_LINEDOWN is 1. The journal holds the page's line alone, since its handler ends the
    // routing before the slider is asked.
    handling.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), reinterpret_cast<LPARAM>(other.m_hWnd));
    EXPECT_THAT(Journal(), ElementsAre("page scroll 1"));
}

// Three classes deep: the most derived entry for a message wins; what it does not map, its bases handle.
class CBaseView : public CWnd
{
public:
    // Created without WS_VISIBLE: sent messages reach a hidden window just the same.
    BOOL Create() { return CreateEx(0, nullptr, "view", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr); }

protected:
    afx_msg void OnAdd() { Log("base add"); }
    afx_msg void OnRemove() { Log("base remove"); }
    afx_msg LRESULT OnUser(WPARAM, LPARAM) { return 1; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseView, CWnd)
ON_COMMAND(IdAdd, &CBaseView::OnAdd)
ON_COMMAND(IdRemove, &CBaseView::OnRemove)
ON_MESSAGE(WM_USER, &CBaseView::OnUser)
END_MESSAGE_MAP()

class CMiddleView : public CBaseView
{
protected:
    // Does not call the base handler, so "base add" stays out of the journal.
    afx_msg void OnAddHere() { Log("middle add"); }
    afx_msg LRESULT OnUserHere(WPARAM, LPARAM) { return 2; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMiddleView, CBaseView)
ON_COMMAND(IdAdd, &CMiddleView::OnAddHere)
ON_MESSAGE(WM_USER + 1, &CMiddleView::OnUserHere)
END_MESSAGE_MAP()

class CLeafView : public CMiddleView
{
protected:
    afx_msg LRESULT OnUserLeaf(WPARAM, LPARAM) { return 3; }
    // Intercepts OK before the maps, as a sheet does to run its own checks first.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        // Only logs and then passes the command on, so the map entry for IDOK still runs. The test
        // on nCode keeps out other notifications that carry the same id.
        if (nID == IDOK && nCode == CN_COMMAND) Log("leaf intercepts OK");
        return CMiddleView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
    DECLARE_MESSAGE_MAP()
};

// The IDOK entry names a handler inherited from CBaseView, so a click on OK logs "leaf intercepts
// OK" and then "base remove".
BEGIN_MESSAGE_MAP(CLeafView, CMiddleView)
ON_MESSAGE(WM_USER + 1, &CLeafView::OnUserLeaf)
ON_BN_CLICKED(IDOK, &CLeafView::OnRemove)
END_MESSAGE_MAP()

TEST_F(MessageMap, ChainedMapsLetTheMostDerivedEntryWin)
{
    CLeafView view;
    ASSERT_TRUE(view.Create());
    // A bare id leaves the high word 0 and lParam null, which is how a menu command looks.
    view.SendMessage(WM_COMMAND, IdAdd);
    view.SendMessage(WM_COMMAND, IdRemove);
    Click(CreateTestButton(view, IDOK, "OK"));
    EXPECT_THAT(Journal(), ElementsAre("middle add", "base remove", "leaf intercepts OK", "base remove"));
    // WM_USER is mapped only in CBaseView and is found two classes up. WM_USER + 1 is mapped in
    // both CMiddleView and CLeafView, and the leaf's 3 wins over the middle's 2.
    EXPECT_EQ(1, view.SendMessage(WM_USER));
    EXPECT_EQ(3, view.SendMessage(WM_USER + 1));
    EXPECT_EQ(0, view.SendMessage(WM_USER + 2)) << "unmapped: the default procedure's answer";
}

} // namespace
