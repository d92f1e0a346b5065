// The two group-edit controls as a user meets them: the check box's click cycle and changed mark, and the slider that
// hides its thumb and points at every position the edited objects have until the user moves it.

#include "framework/CIndeterminateCheckbox.h"
#include "framework/CIndeterminateSliderCtrl.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CDialog.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/DrawingRecord.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "resources/ResourceTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr UINT ControlsTemplate = 67450;
constexpr const char* Caption = "Indeterminate Controls";
constexpr int IDC_BOX = 1001;
constexpr int IDC_SLIDER = 1002;

using Resources::DialogControl;
using Resources::DialogTemplate;

// BS_3STATE leaves changing the state to the program, so what a click shows comes from the check
// box class. TBS_AUTOTICKS puts a tick at each position, which GetTicPos later needs.
constexpr DialogControl kControls[] = {
    {IDC_BOX, "Button", "&Diffusing", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_3STATE, 0, {7, 7, 100, 10}},
    {IDC_SLIDER, TRACKBAR_CLASS, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | TBS_AUTOTICKS, 0, {7, 25, 150, 20}},
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {60, 60, 50, 14}},
    {IDCANCEL, "Button", "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, {115, 60, 50, 14}},
};

constexpr DialogTemplate kDialogs[] = {
    {ControlsTemplate,
     Caption,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 180, 80},
     {8, "MS Shell Dlg"},
     kControls},
};

const Resources::ResourceTable kTable{"indeterminate controls test", kDialogs, {}, {}, nullptr};
// Registers the template during static initialisation, before a test runs. kTable has to stay
// above it, because objects in one source file are constructed in the order they are defined.
const Resources::ResourceRegistrar kRegistrar(kTable);

// The box and a slider over positions 0 to 10; the test prepares both once the window exists, and counts the clicks
// the dialog itself receives.
class ControlsDialog : public CDialog
{
public:
    ControlsDialog() : CDialog(ControlsTemplate) {}

    // Runs inside OnInitDialog; an empty function is allowed and skipped.
    std::function<void(ControlsDialog&)> prepare;
    CIndeterminateCheckbox box;
    CIndeterminateSliderCtrl slider;
    int clicksSeen = 0;

protected:
    BOOL OnInitDialog() override
    {
        // The base call runs DoDataExchange, which attaches box and slider to their windows.
        // Setting the range or calling prepare before it would reach controls that have no window
        // yet.
        const BOOL result = CDialog::OnInitDialog();
        slider.SetRange(0, 10, TRUE);
        if (prepare) prepare(*this);
        return result;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_BOX, box);
        DDX_Control(pDX, IDC_SLIDER, slider);
    }
    // Counts notifications that reach the parent, showing that the box's own click handling does
    // not swallow them.
    afx_msg void OnBoxClicked() { ++clicksSeen; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ControlsDialog, CDialog)
ON_BN_CLICKED(IDC_BOX, &ControlsDialog::OnBoxClicked)
END_MESSAGE_MAP()

class IndeterminateControlsTest : public testing::Test
{
protected:
    // prepare sets up the controls while the dialog initialises and act works them while it is
    // open. The handler then cancels, so act need not close the dialog. It can hold act by
    // reference because DoModal returns before this function does.
    void Run(std::function<void(ControlsDialog&)> prepare, std::function<void(DialogView&)> act)
    {
        dialog.prepare = std::move(prepare);
        ui.OnDialog(Caption, [&act](DialogView& d) {
            act(d);
            d.Cancel();
        });
        dialog.DoModal();
    }

    UiDriver ui;
    ControlsDialog dialog;
};

// Each click from a baseline: what the box shows after it, and whether it then counts as changed.
struct ClickStep
{
    int shown;
    bool changed;
};

struct ClickCase
{
    const char* name;
    CTriBool baseline;
    std::vector<ClickStep> steps;
};

// Without this GoogleTest would print the parameter as raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os)
{
    *os << c.name;
}

class CheckboxClickTest : public IndeterminateControlsTest, public testing::WithParamInterface<ClickCase>
{
};

// Clicks never bring back the indeterminate state; the box counts as changed only away from its baseline.
TEST_P(CheckboxClickTest, ClicksCycleBetweenCheckedAndUnchecked)
{
    const ClickCase& c = GetParam();
    // Setting the value here gives the baseline, so the box counts as unchanged until the first
    // click.
    Run([&c](ControlsDialog& dlg) { dlg.box.SetValue(c.baseline); },
        [&](DialogView& d) {
            EXPECT_EQ(c.baseline.AsBST(), d.CheckState(IDC_BOX));
            EXPECT_FALSE(dialog.box.IsChanged());
            for (std::size_t i = 0; i < c.steps.size(); ++i) {
                SCOPED_TRACE(i);
                d.Click(IDC_BOX);
                EXPECT_EQ(c.steps[i].shown, d.CheckState(IDC_BOX));
                EXPECT_EQ(c.steps[i].changed, dialog.box.IsChanged());
            }
        });
    EXPECT_EQ(static_cast<int>(c.steps.size()), dialog.clicksSeen) << "the dialog receives every click too";
}

// From indeterminate, neither checked nor unchecked equals the baseline, so all three clicks leave
// it changed. From unchecked, the first click differs from the baseline and the second returns to
// it, which clears the mark.
const ClickCase kClickCases[] = {
    {"FromIndeterminate", CTriBool::e_indeterminate, {{BST_CHECKED, true}, {BST_UNCHECKED, true}, {BST_CHECKED, true}}},
    {"FromUnchecked", CTriBool::e_false, {{BST_CHECKED, true}, {BST_UNCHECKED, false}}},
    {"FromChecked", CTriBool::e_true, {{BST_UNCHECKED, true}, {BST_CHECKED, false}}},
    // A state no button shows is displayed as indeterminate and stays as it is.
    {"FromUndefined", CTriBool::e_undefined, {{BST_INDETERMINATE, false}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CheckboxClickTest, testing::ValuesIn(kClickCases),
                         [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

TEST_F(IndeterminateControlsTest, SettingAValueAfterAClickStartsANewBaseline)
{
    Run([](ControlsDialog& dlg) { dlg.box.SetValue(CTriBool::e_false); },
        [&](DialogView& d) {
            d.Click(IDC_BOX);
            ASSERT_TRUE(dialog.box.IsChanged());
            // SetValue replaces both the shown state and the baseline, so the earlier click no
            // longer counts.
            dialog.box.SetValue(CTriBool::e_indeterminate);
            EXPECT_FALSE(dialog.box.IsChanged());
            EXPECT_EQ(BST_INDETERMINATE, d.CheckState(IDC_BOX));
            // Shown without a new baseline: still not the user's change.
            dialog.box.SetCurrentValue(CTriBool::e_true);
            EXPECT_EQ(BST_CHECKED, d.CheckState(IDC_BOX));
            EXPECT_FALSE(dialog.box.IsChanged());
            // The box shows checked, so this click unchecks it; against the indeterminate baseline
            // that is a change by the user.
            d.Click(IDC_BOX);
            EXPECT_TRUE(dialog.box.IsChanged());
        });
}

TEST_F(IndeterminateControlsTest, TheBoxExchangesItsStateWithTheDialogsValue)
{
    CTriBool value = CTriBool::e_indeterminate;
    Run({}, [&](DialogView& d) {
        // FALSE carries the value into the control and TRUE further down reads it back; the click
        // between them turns indeterminate into checked, so value ends as e_true.
        CDataExchange loading(&dialog, FALSE);
        dialog.box.DoDataExchange(&loading, value);
        EXPECT_EQ(BST_INDETERMINATE, d.CheckState(IDC_BOX));
        d.Click(IDC_BOX);
        CDataExchange saving(&dialog, TRUE);
        dialog.box.DoDataExchange(&saving, value);
    });
    EXPECT_EQ(CTriBool::e_true, value);
}

// The pointers drawn on the slider: the x of each pointer's tip, checked against its shape, pen and brush.
std::vector<LONG> PointersDrawn(const CIndeterminateSliderCtrl& slider, int halfWidth, int near, int far)
{
    RECT channel{};
    slider.GetChannelRect(&channel);
    // y grows downwards, so the tip at m is the lowest point, two pixels above the channel's
    // bottom edge. With half width 4, near 3 and far 6 the outline runs from (x, m) to (x + 4, m -
    // 3), (x + 4, m - 6), (x - 4, m - 6) and (x - 4, m - 3).
    const LONG m = channel.bottom - 2;
    std::vector<LONG> tips;
    for (const Headless::DrawOp& op : Headless::RecordOf(slider.GetSafeHwnd())) {
        if (op.kind != Headless::DrawOpKind::Polygon) continue;
        EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), op.pen.lopnColor);
        EXPECT_EQ(GetSysColor(COLOR_BTNFACE), op.brush.lbColor);
        // The first point has to be the tip, since the other four are checked relative to it.
        const LONG x = op.points.at(0).x;
        std::vector<std::pair<LONG, LONG>> points;
        for (const POINT& point : op.points)
            points.emplace_back(point.x, point.y);
        EXPECT_THAT(points, testing::ElementsAre(std::pair(x, m), std::pair(x + halfWidth, m - near),
                                                 std::pair(x + halfWidth, m - far), std::pair(x - halfWidth, m - far),
                                                 std::pair(x - halfWidth, m - near)));
        tips.push_back(x);
    }
    return tips;
}

bool ThumbDrawn(const CIndeterminateSliderCtrl& slider)
{
    RECT thumb{};
    slider.GetThumbRect(&thumb);
    const Headless::DrawingRecord& drawn = Headless::RecordOf(slider.GetSafeHwnd());
    // The thumb counts as drawn when something other than a pointer polygon has exactly its
    // rectangle.
    return std::any_of(drawn.begin(), drawn.end(), [&thumb](const Headless::DrawOp& op) {
        return op.kind != Headless::DrawOpKind::Polygon && op.rect.left == thumb.left && op.rect.top == thumb.top &&
               op.rect.right == thumb.right && op.rect.bottom == thumb.bottom;
    });
}

// Invalidate just marks the window; UpdateWindow paints it at once, so the drawing record is up to
// date when the test reads it.
void Repaint(CIndeterminateSliderCtrl& slider)
{
    slider.Invalidate();
    slider.UpdateWindow();
}

// Three objects at 3, 3 and 5, on a screen of 192 by 144 dots per inch: pointers twice as wide and one and a half
// times as high as at 96.
TEST_F(IndeterminateControlsTest, ADisagreeingSliderPointsAtEachPositionUntilTheUserMovesIt)
{
    // Has to exist before Run creates the dialog, and stays in scope until the test ends.
    const Headless::ScreenDpi dpi(192, 144);
    Run(
        [](ControlsDialog& dlg) {
            dlg.slider.AddMark(3);
            dlg.slider.AddMark(5);
            // The first 3 sets the thumb, the second agrees, and 5 makes the slider indeterminate
            // without moving the thumb.
            for (const int position : {3, 3, 5})
                dlg.slider.CombineValue(position);
        },
        [&](DialogView& d) {
            CIndeterminateSliderCtrl& slider = dialog.slider;
            EXPECT_TRUE(slider.IsIndeterminate());
            EXPECT_EQ(3, slider.GetPos()) << "the first value placed the thumb";
            Repaint(slider);
            // Tick indexes leave out the first position of the range, so position p has index p -
            // 1: 3 is index 2 and 5 is index 4.
            const LONG at3 = slider.GetTicPos(2);
            const LONG at5 = slider.GetTicPos(4);
            // The tests below, without a changed screen, expect 2, 2 and 4; twice the width gives
            // 4, and one and a half times the heights gives 3 and 6.
            EXPECT_THAT(PointersDrawn(slider, 4, 3, 6), testing::ElementsAre(at3, at5));
            EXPECT_FALSE(ThumbDrawn(slider));
            EXPECT_FALSE(slider.m_userChanged);

            d.DragSlider(IDC_SLIDER, 5);
            EXPECT_TRUE(slider.m_userChanged);
            // A move by the user settles the value, but WasIndeterminate still remembers the
            // earlier disagreement.
            EXPECT_FALSE(slider.IsIndeterminate());
            EXPECT_TRUE(slider.WasIndeterminate());
            Repaint(slider);
            EXPECT_THAT(PointersDrawn(slider, 4, 3, 6), testing::ElementsAre(at3)) << "none under the thumb";
            EXPECT_TRUE(ThumbDrawn(slider));
        });
}

TEST_F(IndeterminateControlsTest, AgreeingValuesMoveTheThumbAndDrawNoPointers)
{
    Run(
        [](ControlsDialog& dlg) {
            dlg.slider.AddMark(3);
            dlg.slider.AddMark(5);
            dlg.slider.SetCommonValue(CCommonValue<int>(6));
            // A value equal to the one already set keeps the slider in agreement, so the marks at
            // 3 and 5 draw no pointers.
            dlg.slider.CombineValue(6);
        },
        [&](DialogView&) {
            EXPECT_FALSE(dialog.slider.IsIndeterminate());
            EXPECT_EQ(6, dialog.slider.GetPos());
            Repaint(dialog.slider);
            EXPECT_THAT(PointersDrawn(dialog.slider, 2, 2, 4), testing::IsEmpty());
            EXPECT_TRUE(ThumbDrawn(dialog.slider));
        });
}

TEST_F(IndeterminateControlsTest, ACommonValueThatDiffersLeavesTheThumbAndHidesIt)
{
    Run(
        [](ControlsDialog& dlg) {
            dlg.slider.AddMark(2);
            dlg.slider.AddMark(8);
            // The flag says the values differ, so the 8 is not shown: the thumb stays at 0, where
            // the range starts.
            dlg.slider.SetCommonValue(CCommonValue<int>(8, true));
            // Set already: a later value only compares.
            dlg.slider.CombineValue(0);
        },
        [&](DialogView&) {
            EXPECT_TRUE(dialog.slider.IsIndeterminate());
            EXPECT_EQ(0, dialog.slider.GetPos());
            Repaint(dialog.slider);
            // Indexes 1 and 7 are the marks at 2 and 8. The 0 combined later is where the thumb
            // already stands, yet that does not bring the thumb back.
            EXPECT_THAT(PointersDrawn(dialog.slider, 2, 2, 4),
                        testing::ElementsAre(dialog.slider.GetTicPos(1), dialog.slider.GetTicPos(7)));
            EXPECT_FALSE(ThumbDrawn(dialog.slider));
        });
}

} // namespace
