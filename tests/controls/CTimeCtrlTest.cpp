// The time control on a dialog: its children from code and from a template, the spin buttons held down on the
// clock, their layout, and which focus changes the dialog hears of.

#include "controls/CTimeCtrl.h"

#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/DrawingRecord.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTimers.h"
#include "platform/win/WinUpDown.h"
#include "platform/win/WinUserDraw.h"
#include "platform/win/WinWindow.h"
#include "tests/controls/TimeCtrlTestDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace TimeCtrlTest;

// These tests treat the time control as a composite window: an edit and a pair of spin buttons
// that together act as one control towards the dialog. Mouse messages go straight to the spin
// buttons, the driver's clock is advanced by hand to make held buttons repeat, and the result is
// read from the edit's line and the dialog's recorded notifications. The spin buttons step the
// field at the edit's caret, so the stepping tests place the caret first. Painting is checked from
// the recorded drawing operations, and layout from the button rectangles.
constexpr UINT TimeId = 1001;

// Walks the direct children by first child and next sibling, so windows nested deeper are not
// listed.
std::vector<std::string> ChildClasses(HWND window)
{
    std::vector<std::string> classes;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[64] = {};
        GetClassName(child, name, sizeof name);
        classes.emplace_back(name);
    }
    return classes;
}

// The middle of a button in client coordinates, as the mouse messages carry them. Being away from
// the edges, it does not depend on which border pixels count as inside.
LPARAM PointIn(const RECT& rect)
{
    return MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

class CTimeCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.Create(HostTemplate));
        ASSERT_TRUE(time.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, RECT{10, 10, 200, 30}, &owner, TimeId));
        // The stepping tests count from this 10:00:00.
        time.SetTime(0, CTime(2024, 5, 6, 10, 0, 0));
    }

    PinnedZone zone{ZoneWithDaylightSaving};
    UiDriver ui;
    OwnerDialog owner;
    CTimeCtrl time;
};

TEST_F(CTimeCtrlTest, CreateMakesTheEditAndTheSpinButtonsOnce)
{
    const std::vector<std::string> classes = ChildClasses(time.GetSafeHwnd());
    ASSERT_EQ(2U, classes.size());
    EXPECT_NE(nullptr, time.GetDlgItem(CTimeCtrl::EditId));
    EXPECT_NE(nullptr, time.GetDlgItem(CTimeCtrl::SpinId));
    EXPECT_NE(0U, time.GetEditCtrl().GetExStyle() & WS_EX_CLIENTEDGE);
    // Comparing addresses works because MFC maps the buddy's window handle back to the CWnd object
    // attached to it.
    EXPECT_EQ(time.GetSpinCtrl().GetBuddy(), &time.GetEditCtrl());
    EXPECT_EQ("10:00:00", time.GetWindowText());
}

TEST_F(CTimeCtrlTest, ATemplateControlGetsItsChildrenWhenSubclassed)
{
    OwnerDialog page(HostWithTimeCtrlTemplate);
    ASSERT_TRUE(page.Create(HostWithTimeCtrlTemplate));
    CTimeCtrl placed;
    // The template has already made the window, so Create is not called on this object; the two
    // children have to appear as it is attached.
    ASSERT_TRUE(placed.SubclassDlgItem(IDC_TEMPLATE_TIME, &page));
    EXPECT_EQ(2U, ChildClasses(placed.GetSafeHwnd()).size());
    placed.PutFormat("[HH0:mm0:ss0 --- HH1:mm1:ss1]");
    // Both values show midnight without any SetTime: applying the format is enough to draw the
    // line.
    EXPECT_EQ("[00:00:00 --- 00:00:00]", placed.GetWindowText());
    // Destroys the page and the control's window in it while the C++ object still exists, so the
    // object is detached by the window's own destruction.
    page.DestroyWindow();
}

TEST_F(CTimeCtrlTest, HoldingTheUpButtonStepsAtOnceAfter200msAndThenEvery50ms)
{
    CTimeCtrlEditCtrl& edit = time.GetEditCtrl();
    edit.SetFocus();
    // The caret at 0 makes the hours the field that steps.
    edit.SetSel(0, 0);
    CTimeCtrlSpinButtonCtrl& spin = time.GetSpinCtrl();
    spin.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointIn(spin.GetUpRect()));
    struct Tick
    {
        std::uint64_t advance;
        std::size_t steps;
    };
    // Advances add up, so the moments are 0, 199, 200, 249, 250, 300 and 400 ms. The steps come at
    // 0, 200, 250, 300, 350 and 400, six in all, which takes 10:00 to 16:00. The pairs 199/1 and
    // 49/1 check both sides of each delay.
    const Tick ticks[] = {{0, 1}, {199, 1}, {1, 2}, {49, 2}, {1, 3}, {50, 4}, {100, 6}};
    for (const Tick& t : ticks) {
        ui.AdvanceClock(t.advance);
        EXPECT_EQ(t.steps, owner.ChangedIndexes().size()) << "after " << t.advance;
    }
    EXPECT_EQ("16:00:00", time.GetWindowText());
    // The pointer leaves the button: the stepping stops.
    spin.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-5, -5));
    ui.AdvanceClock(500);
    EXPECT_EQ(6U, owner.ChangedIndexes().size());
}

TEST_F(CTimeCtrlTest, TheDownButtonStepsDownUntilReleased)
{
    CTimeCtrlEditCtrl& edit = time.GetEditCtrl();
    edit.SetFocus();
    // Position 3 selects the minutes for stepping. The press gives 09:59 and the first repeat at
    // 200 ms gives 09:58; the hour is borrowed from on the way.
    edit.SetSel(3, 3);
    CTimeCtrlSpinButtonCtrl& spin = time.GetSpinCtrl();
    spin.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointIn(spin.GetDownRect()));
    ui.AdvanceClock(200);
    spin.SendMessage(WM_LBUTTONUP, 0, PointIn(spin.GetDownRect()));
    ui.AdvanceClock(500);
    EXPECT_EQ("09:58:00", time.GetWindowText());
    EXPECT_EQ(2U, owner.ChangedIndexes().size());
}

// The two buttons as last painted: the DrawFrameControl states of the up and the down button.
std::pair<UINT, UINT> PaintedButtons(CTimeCtrlSpinButtonCtrl& spin)
{
    // Carries out a pending repaint now, so the record below includes the latest state of the
    // buttons.
    spin.UpdateWindow();
    std::vector<UINT> states;
    for (const Headless::DrawOp& op : Headless::RecordOf(spin.GetSafeHwnd()))
        if (op.kind == Headless::DrawOpKind::FrameControl && op.type == DFC_SCROLL) states.push_back(op.state);
    // A pair that equals none of the expected states, so too few drawings fail the comparison and
    // the indexing below stays in range.
    if (states.size() < 2) return {~0U, ~0U};
    // The record can hold earlier paintings too, so only the last two entries count; the up button
    // is drawn before the down button.
    return {states[states.size() - 2], states.back()};
}

TEST_F(CTimeCtrlTest, AHeldButtonIsPaintedPushed)
{
    CTimeCtrlSpinButtonCtrl& spin = time.GetSpinCtrl();
    EXPECT_EQ(std::make_pair(DFCS_SCROLLUP, DFCS_SCROLLDOWN), PaintedButtons(spin));
    spin.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointIn(spin.GetDownRect()));
    // Only the held button gains the pushed flag, and releasing it brings back the state at rest.
    EXPECT_EQ(std::make_pair(DFCS_SCROLLUP, DFCS_SCROLLDOWN | DFCS_PUSHED), PaintedButtons(spin));
    spin.SendMessage(WM_LBUTTONUP, 0, PointIn(spin.GetDownRect()));
    EXPECT_EQ(std::make_pair(DFCS_SCROLLUP, DFCS_SCROLLDOWN), PaintedButtons(spin));
}

TEST_F(CTimeCtrlTest, SpinButtonLayout)
{
    struct LayoutCase
    {
        const char* name;
        bool horizontal;
        bool sideBySide;
    };
    const LayoutCase cases[] = {{"vertical: up above down", false, false}, {"horizontal: up left of down", true, true}};
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        time.PutHorizontalSpin(c.horizontal);
        // The orientation is a style given when the spin control is created, so the new setting
        // shows only after it is made again.
        time.RecreateSpinCtrl();
        const RECT up = time.GetSpinCtrl().GetUpRect();
        const RECT down = time.GetSpinCtrl().GetDownRect();
        EXPECT_EQ(c.horizontal, (time.GetSpinCtrl().GetStyle() & UDS_HORZ) != 0);
        if (c.sideBySide) {
            // Equality is allowed because a RECT's right and bottom edges are exclusive: buttons
            // that touch do not overlap.
            EXPECT_LE(up.right, down.left);
            EXPECT_EQ(up.top, down.top);
        } else {
            EXPECT_LE(up.bottom, down.top);
            EXPECT_EQ(up.left, down.left);
        }
        // Without these two checks, empty rectangles at one point would pass the comparisons
        // above.
        EXPECT_LT(up.left, up.right);
        EXPECT_LT(up.top, up.bottom);
    }
}

TEST_F(CTimeCtrlTest, LeavingForAnotherControlTellsTheDialogButTheOwnSpinButtonsDoNot)
{
    time.GetEditCtrl().SetFocus();
    time.GetSpinCtrl().SetFocus();
    EXPECT_EQ(0U, owner.KillFocusCount());
    // The focus goes back to the edit first, so that the click leaves the control from there.
    time.GetEditCtrl().SetFocus();
    DialogView(owner).Click(IDC_OTHER_EDIT);
    ASSERT_EQ(1U, owner.KillFocusCount());
    const Notification& n = owner.m_notifications.back();
    // The sender is the time control and not its edit, so the dialog can handle the pair as one
    // control.
    EXPECT_EQ(time.GetSafeHwnd(), n.from);
    EXPECT_EQ(TimeId, n.id);
}

TEST_F(CTimeCtrlTest, NamedPropertiesReadTheStoredValues)
{
    time.PutAlignment(CTimeCtrl::AlignedLeft);
    time.PutHorizontalSpin(true);
    time.PutFormat("HH:mm");
    time.GetEditCtrl().PutArrowKeysEnabled(false);
    EXPECT_EQ(CTimeCtrl::AlignedLeft, boost::any_cast<CTimeCtrl::SpinAlignment>(time.GetProperty("Alignment")));
    EXPECT_TRUE(boost::any_cast<bool>(time.GetProperty("HorizontalSpin")));
    // The control answers with its own stored setting, which the change made directly on the edit
    // does not reach; the edit's own property below is false.
    EXPECT_TRUE(boost::any_cast<bool>(time.GetProperty("ArrowKeysEnabled")));
    EXPECT_EQ("HH:mm", boost::any_cast<std::string>(time.GetProperty("Format")));
    EXPECT_FALSE(boost::any_cast<bool>(time.GetEditCtrl().GetProperty("ArrowKeysEnabled")));
    EXPECT_EQ("HH:mm", boost::any_cast<std::string>(time.GetEditCtrl().GetProperty("Format")));
    // An unknown name gives an empty value and does not throw. The edit likewise has no
    // "Alignment", which belongs to the control.
    EXPECT_TRUE(time.GetProperty("Colour").empty());
    EXPECT_TRUE(time.GetEditCtrl().GetProperty("Alignment").empty());
}

TEST_F(CTimeCtrlTest, DisablingTheControlDisablesBothChildren)
{
    // Disabling a parent leaves the enabled state of its children as it was, so the control has to
    // pass the change on to both.
    time.EnableWindow(FALSE);
    EXPECT_FALSE(time.GetEditCtrl().IsWindowEnabled());
    EXPECT_FALSE(time.GetSpinCtrl().IsWindowEnabled());
    time.EnableWindow(TRUE);
    EXPECT_TRUE(time.GetEditCtrl().IsWindowEnabled());
}

} // namespace
