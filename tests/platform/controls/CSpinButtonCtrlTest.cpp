// Up-down controls: the buddy they align with and show their position in, each step asked of the parent first and
// reported after, the direction of the default range, the buddy's text read back, the acceleration table on the
// virtual clock, and the arrow keys in the buddy.

#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/mfc/CEdit.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "tests/platform/controls/ControlsFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace ControlsTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Steps an up-down control by arrow, by held arrow and by key, and checks the position, the
// buddy's text and the parent's log against each other. Each step goes the same way: the buddy's
// text is read, the parent is asked with UDN_DELTAPOS, and if it agrees the position moves, the
// text is rewritten and the parent gets WM_VSCROLL. The text is therefore as much the control's
// state as its stored position. Every test starts at 5 in a range of 0 to 10000, with an empty
// log.
class CSpinButtonCtrlTest : public ControlsFixture
{
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        ASSERT_TRUE(spin.SubclassDlgItem(IDC_SPIN, &dialog));
        spin.SetRange32(0, 10000);
        spin.SetPos32(5);
        dialog.ClearLog();
    }

    std::vector<std::string> Steps() const { return dialog.Trace(IDC_SPIN); }

    CSpinButtonCtrl spin;
};

TEST_F(CSpinButtonCtrlTest, TheBuddyBeforeItGivesUpRoomAndShowsThePosition)
{
    CWnd* buddy = spin.GetBuddy();
    ASSERT_NE(nullptr, buddy);
    EXPECT_EQ(IDC_COUNT, buddy->GetDlgCtrlID());
    RECT edit{};
    RECT arrows{};
    buddy->GetWindowRect(&edit);
    spin.GetWindowRect(&arrows);
    EXPECT_EQ(edit.right, arrows.left);
    EXPECT_EQ(edit.top, arrows.top);
    EXPECT_EQ(edit.bottom, arrows.bottom);
    EXPECT_EQ("5", View().Text(IDC_COUNT));
    // SetPos32 returns the position before the call, so 5. The request of 12345 is cut to the
    // maximum and shown with a thousands separator.
    EXPECT_EQ(5, spin.SetPos32(12345));
    EXPECT_EQ("10,000", View().Text(IDC_COUNT));
    EXPECT_THAT(Steps(), IsEmpty());
}

TEST_F(CSpinButtonCtrlTest, EachStepIsAskedFirstThenMovesAndIsReportedAndARefusalKeepsThePosition)
{
    View().Spin(IDC_SPIN, 2);
    EXPECT_EQ(7, spin.GetPos32());
    EXPECT_EQ("7", View().Text(IDC_COUNT));
    // Two clicks make two full rounds of question, new position and end, and the second question
    // already starts from 6.
    EXPECT_THAT(Steps(),
                ElementsAre("UDN_DELTAPOS pos 5 delta 1", "WM_VSCROLL SB_THUMBPOSITION 6", "WM_VSCROLL SB_ENDSCROLL",
                            "UDN_DELTAPOS pos 6 delta 1", "WM_VSCROLL SB_THUMBPOSITION 7", "WM_VSCROLL SB_ENDSCROLL"));
    dialog.ClearLog();
    dialog.onNotify = [](NMHDR& header) -> std::optional<LRESULT> {
        // TRUE refuses the step, so no SB_THUMBPOSITION follows. The end of the scroll is still
        // reported.
        if (header.code == UDN_DELTAPOS) return TRUE;
        return std::nullopt;
    };
    View().Spin(IDC_SPIN, -1);
    EXPECT_EQ(7, spin.GetPos32());
    EXPECT_THAT(Steps(), ElementsAre("UDN_DELTAPOS pos 7 delta -1", "WM_VSCROLL SB_ENDSCROLL"));
}

TEST_F(CSpinButtonCtrlTest, TheDefaultRangeRunsFromAHundredDownToNoughtSoTheUpArrowCountsDown)
{
    CSpinButtonCtrl fresh;
    ASSERT_TRUE(fresh.Create(WS_VISIBLE, RECT{300, 300, 320, 330}, &dialog, 3003));
    int lower = 0;
    int upper = 0;
    // The lower end is 100 and the upper 0. The up arrow heads for the upper end, so its delta is
    // -1 and 50 becomes 49.
    fresh.GetRange(lower, upper);
    EXPECT_EQ(100, lower);
    EXPECT_EQ(0, upper);
    fresh.SetPos(50);
    View().Spin(3003, 1);
    EXPECT_EQ(49, fresh.GetPos32());
    EXPECT_THAT(dialog.Trace(3003, {"UDN_DELTAPOS"}), ElementsAre("UDN_DELTAPOS pos 50 delta -1"));
}

TEST_F(CSpinButtonCtrlTest, TheBuddysTextIsReadBeforeEachStep)
{
    // The typed 1,234 replaces the stored 5 as the starting point, separator included, as the
    // question to the parent shows.
    View().SetText(IDC_COUNT, "1,234");
    dialog.ClearLog();
    View().Spin(IDC_SPIN, 1);
    EXPECT_EQ("1,235", View().Text(IDC_COUNT));
    EXPECT_THAT(dialog.Trace(IDC_SPIN, {"UDN_DELTAPOS"}), ElementsAre("UDN_DELTAPOS pos 1234 delta 1"));
    View().SetText(IDC_COUNT, "many");
    BOOL error = FALSE;
    // Text that is no number leaves the last good position, 1235, and sets the error flag. The
    // older GetPos reports the same error through a high word that is not zero.
    EXPECT_EQ(1235, spin.GetPos32(&error));
    EXPECT_TRUE(error);
    EXPECT_NE(0, HIWORD(static_cast<DWORD>(spin.GetPos())));
}

// Held down, the arrow repeats after 500 ms and then every 100 ms; each step is the increment for the time held.
TEST_F(CSpinButtonCtrlTest, AHeldArrowSpeedsUpAsTheAccelerationTableSays)
{
    // Each entry pairs the seconds held with the increment used from then on: 1 at first, 10 after
    // two seconds, 100 after four.
    UDACCEL steps[] = {{0, 1}, {2, 10}, {4, 100}};
    ASSERT_TRUE(spin.SetAccel(3, steps));
    spin.SetPos32(0);
    dialog.ClearLog();
    // 4950 ms ends between the repeats at 4900 and 5000, so the number of steps does not hang on a
    // tick falling exactly at the release.
    View().HoldSpin(IDC_SPIN, 1, 4950);
    // At 0 and 500 ms one each, 600 to 1900 ms fourteen of one, 2000 to 3900 ms twenty of ten, 4000 to 4900 ms ten
    // of a hundred.
    EXPECT_EQ(1 + 1 + 14 + 200 + 1000, spin.GetPos32());
    // The whole hold of 46 steps counts as one scroll, so its end is reported once, on release.
    EXPECT_THAT(dialog.Trace(IDC_SPIN, {"WM_VSCROLL SB_ENDSCROLL"}), ElementsAre("WM_VSCROLL SB_ENDSCROLL"));
    // There is room for four entries, and the return value says that three were filled in.
    UDACCEL read[4] = {};
    EXPECT_EQ(3u, spin.GetAccel(4, read));
    EXPECT_EQ(10u, read[1].nInc);
}

TEST_F(CSpinButtonCtrlTest, TheArrowKeysInTheBuddyStepTheControl)
{
    // The click puts the focus in the buddy, not in the up-down control, and the keys still step
    // it: 5, 6, 5, 4.
    View().Click(IDC_COUNT);
    View().PressKey(VK_UP);
    View().PressKey(VK_DOWN);
    View().PressKey(VK_DOWN);
    EXPECT_EQ(4, spin.GetPos32());
    EXPECT_EQ("4", View().Text(IDC_COUNT));
    EXPECT_THAT(
        dialog.Trace(IDC_SPIN, {"UDN_DELTAPOS"}),
        ElementsAre("UDN_DELTAPOS pos 5 delta 1", "UDN_DELTAPOS pos 6 delta -1", "UDN_DELTAPOS pos 5 delta -1"));
}

TEST_F(CSpinButtonCtrlTest, StepsStopAtTheEndsOrWrapRoundAndHexadecimalShowsAsSuch)
{
    spin.SetRange32(0, 3);
    spin.SetPos32(3);
    View().Spin(IDC_SPIN, 1);
    EXPECT_EQ(3, spin.GetPos32());
    // Until this style is added, a step up from 3 stays at 3. With it, the step goes round to 0,
    // and a step down from 0 goes back to 3.
    spin.ModifyStyle(0, UDS_WRAP);
    View().Spin(IDC_SPIN, 1);
    EXPECT_EQ(0, spin.GetPos32());
    View().Spin(IDC_SPIN, -1);
    EXPECT_EQ(3, spin.GetPos32());
    spin.SetRange32(0, 255);
    // SetBase returns the base used before, here decimal. 171 is 10 * 16 + 11, hence 0xAB.
    EXPECT_EQ(10, spin.SetBase(16));
    spin.SetPos32(171);
    EXPECT_EQ("0xAB", View().Text(IDC_COUNT));
    // Since the buddy's text is read before a step, reaching 172 shows that "0xAB" is read back as
    // hexadecimal.
    View().Spin(IDC_SPIN, 1);
    EXPECT_EQ(172, spin.GetPos32());
}

} // namespace
