// The function dialog as a user fills it in: the equation's layout for each function type, the labels the equate-as
// choice gives, the arrows of the apply direction, and the values OK collects.

#include "controls/Math_Function_Dialog.h"

#include "platform/ui-driver/UiDriver.h"
#include "platform/win/DrawingRecord.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/FunctionDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;

// The visible coefficient edits and term labels of the equation's row, left to right, as "a", "b", "c", "d" and the
// labels' texts.
std::vector<std::string> EquationRow(DialogView& d)
{
    // A null name marks a term label, whose text is read from the dialog; the edits get fixed
    // names because their contents say nothing about which coefficient they are.
    struct Piece
    {
        int id;
        const char* name;
    };
    const Piece pieces[] = {{IDC_FUNCTION_A, "a"},          {IDC_FUNCTION_B, "b"},
                            {IDC_FUNCTION_C, "c"},          {IDC_FUNCTION_D, "d"},
                            {IDC_FUNCTION_TERM_1, nullptr}, {IDC_FUNCTION_TERM_2, nullptr},
                            {IDC_FUNCTION_TERM_3, nullptr}};
    std::vector<std::pair<LONG, std::string>> shown;
    for (const Piece& p : pieces) {
        // Hidden pieces are dropped, so the row shows which controls the chosen type uses as well
        // as their order.
        if (!d.IsVisible(p.id)) continue;
        RECT rect{};
        GetWindowRect(d.Control(p.id), &rect);
        // The left edge comes first in the pair, so sorting the pairs gives the order on screen.
        // Pieces at 40, 10 and 25 come out as 10, 25, 40, and only equal edges would be ordered by
        // text.
        shown.emplace_back(rect.left, p.name != nullptr ? p.name : d.Text(p.id));
    }
    std::sort(shown.begin(), shown.end());
    // The equation label always leads the row, whatever its position, since it is not among the
    // sorted pieces.
    std::vector<std::string> row{d.Text(IDC_FUNCTION_EQUATION_LABEL)};
    for (const auto& [left, text] : shown)
        row.push_back(text);
    return row;
}

TEST(Math_Function_DialogTest, TheEquationIsLaidOutForTheChosenType)
{
    // The clicks are made in the order listed, and the other two members are what the dialog must
    // show afterwards.
    struct LayoutCase
    {
        const char* name;
        std::vector<int> clicks;
        std::vector<std::string> row;
        const char* adjustmentLabel;
    };
    // With no click, no coefficient edit is visible and only labels remain. The sine case passes
    // through cubic first, to show that a and d disappear and that b and c move when the type
    // changes. The cosine case picks the type before the equate-as choice, to show that the term
    // still changes to cos(y) afterwards.
    const LayoutCase cases[] = {
        {"first opening: no choice made", {}, {"x =", "x^3 +", "x^2 +", "x +"}, "Y Muliplier"},
        {"cubic with y =",
         {IDC_FUNCTION_EQUATE_Y, IDC_FUNCTION_CUBIC},
         {"y =", "d", "x^3 +", "a", "x^2 +", "b", "x +", "c"},
         "X Offset"},
        {"quadratic with x =",
         {IDC_FUNCTION_EQUATE_X, IDC_FUNCTION_QUADRATIC},
         {"x =", "a", "y^2 +", "b", "y +", "c"},
         "Y Offset"},
        {"cubic then sine moves b and c to the front",
         {IDC_FUNCTION_EQUATE_Y, IDC_FUNCTION_CUBIC, IDC_FUNCTION_SINUSOIDAL},
         {"y =", "b", "sin(x) +", "c"},
         "X Muliplier"},
        {"cosine with x =",
         {IDC_FUNCTION_COSINUSOIDAL, IDC_FUNCTION_EQUATE_X},
         {"x =", "b", "cos(y) +", "c"},
         "Y Muliplier"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiDriver ui;
        // The callback must be registered before DoModal, which does not return until the dialog
        // is closed; the clicks and checks therefore run inside that call.
        ui.OnDialog(Resources::Dialog::IDD_MATH_FUNCTION, [&](DialogView& d) {
            EXPECT_EQ("Mathematics Function", d.Caption());
            for (int id : c.clicks)
                d.Click(id);
            EXPECT_EQ(c.row, EquationRow(d));
            EXPECT_EQ(c.adjustmentLabel, d.Text(IDC_FUNCTION_ADJUSTMENT_LABEL));
            d.Cancel();
        });
        Math_Function_Dialog dialog;
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
    }
}

TEST(Math_Function_DialogTest, TheArrowsPointTheChosenWays)
{
    // The flags name the edge each arrow tip must touch: false means bottom for the vertical arrow
    // and right for the horizontal one.
    struct ArrowCase
    {
        const char* name;
        std::vector<int> clicks;
        bool top;
        bool left;
    };
    const ArrowCase cases[] = {
        {"first opening: down and right", {}, false, false},
        {"top and left", {IDC_FUNCTION_TOP, IDC_FUNCTION_LEFT}, true, true},
        {"top, then bottom again", {IDC_FUNCTION_TOP, IDC_FUNCTION_RIGHT, IDC_FUNCTION_BOTTOM}, false, false},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiDriver ui;
        ui.OnDialog(Resources::Dialog::IDD_MATH_FUNCTION, [&](DialogView& d) {
            for (int id : c.clicks)
                d.Click(id);
            const HWND frame = d.Control(IDC_FUNCTION_DIRECTION_PICTURE);
            RECT area{};
            GetClientRect(frame, &area);
            // The tips are expected two units inside the client area. For a client area of 0 to
            // 40, the tips lie at 2 or 38 and the centre stays at 20.
            area = {area.left + 2, area.top + 2, area.right - 2, area.bottom - 2};
            std::vector<const Headless::DrawOp*> lines;
            // Axes and arrow strokes are all recorded as lines, so other kinds of drawing are
            // skipped to make counting from the end possible.
            for (const Headless::DrawOp& op : Headless::RecordOf(frame))
                if (op.kind == Headless::DrawOpKind::Line) lines.push_back(&op);
            // Two axes and four strokes make six lines; the check also keeps the step back of four
            // below within the vector.
            ASSERT_GE(lines.size(), 6U);
            // The last drawing: the two axes, then the vertical arrow's two strokes and the horizontal one's.
            const LONG centreX = (area.left + area.right) / 2;
            const LONG centreY = (area.top + area.bottom) / 2;
            // Client coordinates grow downwards, so an arrow to the top has its tip at the smaller
            // y.
            const POINT verticalTip{centreX, c.top ? area.top : area.bottom};
            const POINT horizontalTip{c.left ? area.left : area.right, centreY};
            // Counting from the end ignores drawings made before the last click. With exactly six
            // lines, indexes 2 and 3 are the vertical arrow and 4 and 5 the horizontal one.
            const auto last = lines.end() - 4;
            for (auto stroke = last; stroke != last + 2; ++stroke) {
                // Both strokes of an arrow are expected to start at its tip, so the first point is
                // compared and the far end is left open.
                EXPECT_EQ(verticalTip.x, (*stroke)->points.front().x);
                EXPECT_EQ(verticalTip.y, (*stroke)->points.front().y);
                EXPECT_EQ(0x00FF00U, (*stroke)->pen.lopnColor);
            }
            for (auto stroke = last + 2; stroke != lines.end(); ++stroke) {
                EXPECT_EQ(horizontalTip.x, (*stroke)->points.front().x);
                EXPECT_EQ(horizontalTip.y, (*stroke)->points.front().y);
            }
            d.Cancel();
        });
        Math_Function_Dialog dialog;
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
    }
}

TEST(Math_Function_DialogTest, OkCollectsTheChoicesAndNumbers)
{
    UiDriver ui;
    ui.OnDialog(Resources::Dialog::IDD_MATH_FUNCTION, [](DialogView& d) {
        d.Click(IDC_FUNCTION_CUBIC);
        d.Click(IDC_FUNCTION_EQUATE_X);
        d.SetText(IDC_FUNCTION_A, "1.5");
        d.SetText(IDC_FUNCTION_B, "-2");
        d.SetText(IDC_FUNCTION_C, "3");
        d.SetText(IDC_FUNCTION_D, "0.25");
        d.SetText(IDC_FUNCTION_ADJUSTMENT, "4");
        d.Click(IDC_FUNCTION_BOTTOM);
        d.Click(IDC_FUNCTION_LEFT);
        d.Ok();
    });
    Math_Function_Dialog dialog;
    // An assertion rather than an expectation, because the members checked below count as
    // collected only when the dialog ended with OK.
    ASSERT_EQ(IDOK, dialog.DoModal());
    // Cubic is stored as 1 where the quadratic in the next test is 0; x = gives 1, bottom gives 1
    // and left gives 0.
    EXPECT_EQ(1, dialog.m_functionType);
    EXPECT_EQ(1, dialog.m_equateAs);
    EXPECT_EQ(1, dialog.m_verticalDirection);
    EXPECT_EQ(0, dialog.m_horizontalDirection);
    EXPECT_FLOAT_EQ(1.5F, dialog.m_a);
    EXPECT_FLOAT_EQ(-2.0F, dialog.m_b);
    EXPECT_FLOAT_EQ(3.0F, dialog.m_c);
    EXPECT_FLOAT_EQ(0.25F, dialog.m_d);
    EXPECT_FLOAT_EQ(4.0F, dialog.m_adjustment);
}

TEST(Math_Function_DialogTest, ANonNumberKeepsTheDialogOpen)
{
    UiDriver ui;
    // The first OK meets text that is no number and must leave the dialog open; the corrected text
    // then lets the second OK close it.
    ui.OnDialog(Resources::Dialog::IDD_MATH_FUNCTION, [](DialogView& d) {
        d.Click(IDC_FUNCTION_QUADRATIC);
        d.SetText(IDC_FUNCTION_ADJUSTMENT, "wide");
        d.Ok();
        EXPECT_TRUE(d.IsOpen());
        d.SetText(IDC_FUNCTION_ADJUSTMENT, "2");
        d.Ok();
    });
    // Announced before DoModal because the box comes up inside that call, during the first OK.
    ui.ExpectMessageBox("Please enter a number.");
    Math_Function_Dialog dialog;
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_FLOAT_EQ(2.0F, dialog.m_adjustment);
    // The type chosen before the failed OK must survive it.
    EXPECT_EQ(0, dialog.m_functionType);
}

} // namespace
