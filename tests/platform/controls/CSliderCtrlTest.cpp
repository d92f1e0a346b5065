// Trackbars: the ticks and where they lie, the program's moves that tell nobody, the scroll codes that keys and the
// mouse send, and the custom-draw cycle that lets the parent draw the thumb.

#include "platform/mfc/CSliderCtrl.h"
#include "platform/win/DrawingRecord.h"
#include "platform/win/WinCustomDraw.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinPaint.h"
#include "platform/win/WinStyles.h"
#include "tests/platform/controls/ControlsFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using namespace ControlsTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks a horizontal trackbar with range 0 to 20 from three sides: where its ticks and thumb lie,
// which scroll messages reach the parent, and how the parent can take over part of the painting.
// Moves made by the program are expected to leave the log empty, while keys and mouse gestures log
// a code for the action and then TB_ENDTRACK. Positions in the key and drag tests build on each
// other, so their steps cannot be reordered freely.
class CSliderCtrlTest : public ControlsFixture
{
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        ASSERT_TRUE(slider.SubclassDlgItem(IDC_WEIGHT, &dialog));
        slider.SetRange(0, 20, TRUE);
        dialog.ClearLog();
    }

    CSliderCtrl slider;
};

// The multipath page draws a mark under each position from the tick pixels, one added before the first and one
// after the last, so the list's index k is the pixel of position k.
TEST_F(CSliderCtrlTest, AutomaticTicksLieEvenlyAlongTheChannelAsTheMarksAssume)
{
    ASSERT_EQ(21u, slider.GetNumTics());
    std::vector<int> pixels;
    // GetNumTics counts the ticks at both ends, 21 for positions 0 to 20, but GetTicPos gives
    // pixels only for those between. The negative answers are skipped, which leaves 19.
    for (UINT i = 0; i < slider.GetNumTics(); ++i)
        if (const int pixel = slider.GetTicPos(static_cast<int>(i)); pixel >= 0) pixels.push_back(pixel);
    ASSERT_EQ(19u, pixels.size());
    // Rebuilds the two end pixels by stepping one gap outwards. The inserted gap equals the first
    // one, so the next line still reads the same distance from the first two elements.
    pixels.insert(pixels.begin(), pixels[0] - (pixels[1] - pixels[0]));
    pixels.push_back(pixels.back() + (pixels[1] - pixels[0]));
    RECT channel{};
    slider.GetChannelRect(&channel);
    EXPECT_GE(pixels.front(), channel.left);
    EXPECT_LT(pixels.back(), channel.right);
    for (std::size_t k = 1; k < pixels.size(); ++k) {
        SCOPED_TRACE(k);
        // Pixels are whole numbers, so neighbouring gaps may differ by one through rounding.
        EXPECT_NEAR(pixels[1] - pixels[0], pixels[k] - pixels[k - 1], 1);
    }
    // The thumb stands over its position's pixel.
    slider.SetPos(7);
    RECT thumb{};
    slider.GetThumbRect(&thumb);
    EXPECT_EQ(pixels[7], (thumb.left + thumb.right) / 2);
    slider.SetTicFreq(5);
    // Every fifth position from 0 to 20 makes 5 ticks with the ends. GetTic does not count the
    // start, so index 0 is 5 and index 1 is 10.
    EXPECT_EQ(5u, slider.GetNumTics());
    EXPECT_EQ(10, slider.GetTic(1));
    slider.ClearTics();
    // The two end ticks cannot be cleared, and neither has a pixel for GetTicPos to return.
    EXPECT_EQ(2u, slider.GetNumTics());
    EXPECT_EQ(-1, slider.GetTicPos(0));
}

TEST_F(CSliderCtrlTest, TheProgramsMovesStayInTheRangeAndTellNobody)
{
    slider.SetPos(50);
    EXPECT_EQ(20, slider.GetPos());
    // Narrowing the range pulls the position in as well, from 20 to the new maximum of 10.
    slider.SetRange(5, 10);
    EXPECT_EQ(10, slider.GetPos());
    EXPECT_EQ(1, slider.GetPageSize());
    EXPECT_THAT(dialog.Trace(IDC_WEIGHT), IsEmpty());
}

TEST_F(CSliderCtrlTest, EachKeySendsItsCodeWithTheNewPositionInPlaceAndEndTrackOnRelease)
{
    slider.SetPos(10);
    slider.SetFocus();
    // The cases run in order on one slider, each starting where the one before ended: 10, 11, 10,
    // 14, 10, 20, 0. A page is 4 here. The last case shows that a key pressed at the end of the
    // range still sends its code although nothing moves.
    struct KeyCase
    {
        int key;
        const char* code;
        int position;
    };
    constexpr KeyCase kKeys[] = {
        {VK_RIGHT, "WM_HSCROLL TB_LINEDOWN", 11}, {VK_LEFT, "WM_HSCROLL TB_LINEUP", 10},
        {VK_NEXT, "WM_HSCROLL TB_PAGEDOWN", 14},  {VK_PRIOR, "WM_HSCROLL TB_PAGEUP", 10},
        {VK_END, "WM_HSCROLL TB_BOTTOM", 20},     {VK_HOME, "WM_HSCROLL TB_TOP", 0},
        {VK_LEFT, "WM_HSCROLL TB_LINEUP", 0},
    };
    for (const KeyCase& c : kKeys) {
        SCOPED_TRACE(c.code);
        dialog.ClearLog();
        View().PressKey(c.key);
        EXPECT_EQ(c.position, slider.GetPos());
        EXPECT_THAT(dialog.Trace(IDC_WEIGHT), ElementsAre(c.code, "WM_HSCROLL TB_ENDTRACK"));
    }
}

TEST_F(CSliderCtrlTest, DraggingTheThumbTracksItThenSetsItThenEndsAndAClickBesideItPages)
{
    View().DragSlider(IDC_WEIGHT, 15);
    EXPECT_EQ(15, slider.GetPos());
    EXPECT_THAT(dialog.Trace(IDC_WEIGHT),
                ElementsAre("WM_HSCROLL TB_THUMBTRACK 15", "WM_HSCROLL TB_THUMBPOSITION 15", "WM_HSCROLL TB_ENDTRACK"));
    dialog.ClearLog();
    RECT channel{};
    slider.GetChannelRect(&channel);
    // The middle lies near position 10 and the thumb at 15, so the click pages down by 4 to 11
    // instead of jumping to the spot clicked.
    View().Click(IDC_WEIGHT); // the middle, left of the thumb
    EXPECT_EQ(11, slider.GetPos());
    EXPECT_THAT(dialog.Trace(IDC_WEIGHT), ElementsAre("WM_HSCROLL TB_PAGEUP", "WM_HSCROLL TB_ENDTRACK"));
}

TEST_F(CSliderCtrlTest, AVerticalTrackbarReportsThroughVerticalScrolling)
{
    CSliderCtrl upright;
    ASSERT_TRUE(upright.Create(WS_VISIBLE | TBS_VERT, RECT{400, 200, 430, 360}, &dialog, 3004));
    // Keys go to the window with the focus, so the new trackbar must take it first.
    upright.SetFocus();
    View().PressKey(VK_DOWN);
    EXPECT_EQ(1, upright.GetPos());
    EXPECT_THAT(dialog.Trace(3004), ElementsAre("WM_VSCROLL TB_LINEDOWN", "WM_VSCROLL TB_ENDTRACK"));
}

TEST_F(CSliderCtrlTest, CustomDrawAsksBeforeEachPartAndAPartTheParentDrawsIsNotDrawnAgain)
{
    std::vector<std::string> asked;
    dialog.onNotify = [&asked](NMHDR& header) -> std::optional<LRESULT> {
        if (header.code != NM_CUSTOMDRAW) return std::nullopt;
        const auto& draw = reinterpret_cast<const NMCUSTOMDRAW&>(header);
        // Answering the first stage with CDRF_NOTIFYITEMDRAW is what makes the control ask about
        // its parts; without it only "paint" would be recorded.
        if (draw.dwDrawStage == CDDS_PREPAINT) {
            asked.emplace_back("paint");
            return CDRF_NOTIFYITEMDRAW;
        }
        if (draw.dwDrawStage != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
        // Indexed by the part's number: ticks 1, thumb 2, channel 3. The remainder keeps any other
        // number inside the table.
        static constexpr const char* Parts[] = {"", "tics", "thumb", "channel"};
        asked.emplace_back(Parts[draw.dwItemSpec % 4]);
        // CDRF_SKIPDEFAULT says the parent has dealt with the thumb, so the control leaves it out.
        return draw.dwItemSpec == TBCD_THUMB ? CDRF_SKIPDEFAULT : CDRF_DODEFAULT;
    };
    // UpdateWindow paints at once, so the questions and the drawing record are complete before
    // they are checked.
    slider.Invalidate();
    slider.UpdateWindow();
    EXPECT_THAT(asked, ElementsAre("paint", "tics", "channel", "thumb"));
    const Headless::DrawingRecord& drawn = Headless::RecordOf(slider.GetSafeHwnd());
    // With the thumb skipped, one edge is left among the operations recorded for the control's
    // window.
    const auto edges = std::count_if(drawn.begin(), drawn.end(),
                                     [](const Headless::DrawOp& op) { return op.kind == Headless::DrawOpKind::Edge; });
    EXPECT_EQ(1, edges);
}

} // namespace
