/*
 * Paints a two-line text in a 400 by 200 control and reads the drawing record back to check where
 * each line landed. The text's line break must give two text operations, with equal space above
 * and below the pair.
 */
#include "platform/quendra/CMultilineCentredStatic.h"

#include "platform/ui-driver/UiDriver.h"
#include "platform/win/DrawingRecord.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinPaint.h"
#include "platform/win/WinStyles.h"
#include "tests/platform/widgets/TestWidgets.h"

#include <gtest/gtest.h>

namespace {

using namespace TestWidgets;

// Copies the text operations in the order they were recorded, so index 0 below is the line drawn
// first.
std::vector<Headless::DrawOp> TextDrawn(HWND window)
{
    std::vector<Headless::DrawOp> texts;
    for (const Headless::DrawOp& op : Headless::RecordOf(window))
        if (op.kind == Headless::DrawOpKind::Text) texts.push_back(op);
    return texts;
}

TEST(CMultilineCentredStatic, CentresEachLineAndTheBlockTopToBottom)
{
    UiDriver ui;
    HostDialog host;
    ASSERT_TRUE(host.Create(HostTemplate));
    CMultilineCentredStatic hint;
    ASSERT_TRUE(
        hint.Create("Hint: Create new Exits using the buttons on the left,\nor select one from the existing list.",
                    WS_CHILD | WS_VISIBLE, RECT{10, 10, 410, 210}, &host, 4104));
    // Painting has to happen before the record is read.
    hint.UpdateWindow();

    const std::vector<Headless::DrawOp> lines = TextDrawn(hint.GetSafeHwnd());
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("Hint: Create new Exits using the buttons on the left,", lines[0].text);
    EXPECT_EQ("or select one from the existing list.", lines[1].text);
    const LONG lineHeight = lines[1].points[0].y - lines[0].points[0].y;
    ASSERT_GT(lineHeight, 0);
    const LONG above = lines[0].points[0].y;
    // 200 is the control's height, 210 - 10. One pixel of difference is allowed because an odd
    // remainder cannot be halved.
    const LONG below = 200 - (lines[1].points[0].y + lineHeight);
    EXPECT_LE(std::abs(above - below), 1);
    // The shorter second line starts further right: each line is centred on its own.
    EXPECT_GT(lines[1].points[0].x, lines[0].points[0].x);
}

} // namespace
