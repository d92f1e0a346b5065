/*
 * Checks how text is measured, broken into lines, shortened, aligned, clipped and coloured when it
 * goes through DrawText and TextOut. The tests draw into a memory bitmap, then compare the
 * recorded operations, the returned sizes or the pixels with expected values. The expected
 * positions rest on a fixed cell per character, 6 by 13 for the usual font, so they can be worked
 * out by counting letters. The fixture keeps that font selected, and a test that selects another
 * puts it back before deleting its own. Records build up on the shared canvas, so a table of cases
 * either looks at the last operation or paints the bitmap over between cases.
 */
#include "platform/win/DrawingRecord.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinUserDraw.h"

#include "tests/platform/drawing/DrawingExpectations.h"
#include "tests/platform/drawing/MemoryCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Headless::DrawOp;
using Headless::DrawOpKind;

// Texts drawn with the 8-point dialog font: cells of 6 by 13 pixels, ascent 11.
class DrawTextTest : public testing::Test
{
protected:
    // The members are initialised before this body, so both the context and the font exist here.
    DrawTextTest() { SelectObject(m_canvas.Dc(), m_font); }
    ~DrawTextTest() override
    {
        // A font cannot be deleted while it is selected, so a stock font takes its place first.
        SelectObject(m_canvas.Dc(), GetStockObject(SYSTEM_FONT));
        DeleteObject(m_font);
    }

    // Picks the text operations out of the canvas's record in drawing order. The pointers lead
    // into that record, so they have to be read before anything drawn later starts it again.
    std::vector<const DrawOp*> Texts() const
    {
        std::vector<const DrawOp*> texts;
        for (const DrawOp& op : m_canvas.Record()) {
            if (op.kind == DrawOpKind::Text) texts.push_back(&op);
        }
        return texts;
    }

    MemoryCanvas m_canvas{200, 100};
    // A negative height asks for the em height, 11 pixels, which gives the cell of 13.
    HFONT m_font = CreateFont(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "MS Shell Dlg");
};

TEST(TextMetricsTest, FollowTheDocumentedModel)
{
    // A negative height is the em height, a positive one the cell height, and zero leaves the
    // choice to the system. A width of zero lets the font decide its own advance.
    struct FontCase
    {
        const char* name;
        LONG height;
        LONG width;
        LONG cellHeight, ascent, descent, internalLeading, advance;
    };
    // In each row ascent and descent add up to the cell, and the internal leading is the cell less
    // the em: 19 - 16 = 3. Without a width of its own, the advance is half the cell rounded down:
    // 13 gives 6, 19 gives 9 and 2 gives 1.
    constexpr FontCase cases[] = {
        {"em height of the 8-point dialog font", -11, 0, 13, 11, 2, 2, 6},
        {"the same font by its cell height", 13, 0, 13, 11, 2, 2, 6},
        {"no height asks for the default", 0, 0, 13, 11, 2, 2, 6},
        {"a larger em", -16, 0, 19, 16, 3, 3, 9},
        {"a width of its own", -11, 9, 13, 11, 2, 2, 9},
        {"the smallest font", -1, 0, 2, 1, 1, 1, 1},
    };
    // One pixel is enough, since these calls measure and draw nothing.
    MemoryCanvas canvas(1, 1);
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Weight, slant and typeface differ from the fixture's font on purpose: the metrics are
        // expected to follow from height and width alone.
        const HFONT font = CreateFont(c.height, c.width, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS,
                                      CLIP_DEFAULT_PRECIS, PROOF_QUALITY, VARIABLE_PITCH | FF_ROMAN, "New Times Roman");
        const HGDIOBJ previous = SelectObject(canvas.Dc(), font);
        TEXTMETRIC metrics{};
        ASSERT_TRUE(GetTextMetrics(canvas.Dc(), &metrics));
        EXPECT_EQ(c.cellHeight, metrics.tmHeight);
        EXPECT_EQ(c.ascent, metrics.tmAscent);
        EXPECT_EQ(c.descent, metrics.tmDescent);
        EXPECT_EQ(c.internalLeading, metrics.tmInternalLeading);
        EXPECT_EQ(c.advance, metrics.tmAveCharWidth);
        EXPECT_EQ(FW_BOLD, metrics.tmWeight);
        SIZE extent{};
        ASSERT_TRUE(GetTextExtentPoint32(canvas.Dc(), "Name:", 5, &extent));
        EXPECT_EQ(5 * c.advance, extent.cx) << "weight and slant change no width";
        EXPECT_EQ(c.cellHeight, extent.cy);
        // The count is in bytes: five characters, two of which take two bytes each, make 7.
        ASSERT_TRUE(GetTextExtentPoint32(canvas.Dc(), "Größe", 7, &extent));
        EXPECT_EQ(5 * c.advance, extent.cx) << "each UTF-8 character is one cell";
        SelectObject(canvas.Dc(), previous);
        DeleteObject(font);
    }
}

// Runs DrawText with DT_CALCRECT and compares both the adjusted rectangle and the returned height.
TEST_F(DrawTextTest, CalcRectMeasuresWithoutDrawing)
{
    struct CalcCase
    {
        const char* name;
        const char* text;
        RECT rect;
        UINT format;
        RECT measured;
    };
    // Widths are cells times 6 and heights are lines times 13. "The quick" is 9 cells, 54 pixels;
    // with "brown" it would need 90 and not fit in 60, so it wraps into two lines, 26 high.
    // "Extraordinary" keeps its 13 cells, 78, although only 30 are offered. With tabs, "ab" is
    // followed by column 8, and "c" ends after 9 cells, at 54.
    const CalcCase cases[] = {
        {"one line takes its own width", "Choice", {10, 20, 200, 40}, DT_SINGLELINE, {10, 20, 46, 33}},
        {"words wrap before the right edge", "The quick brown fox", {0, 0, 60, 0}, DT_WORDBREAK, {0, 0, 54, 26}},
        {"a word wider than the rectangle stays whole",
         "Extraordinary wide",
         {0, 0, 30, 0},
         DT_WORDBREAK,
         {0, 0, 78, 26}},
        {"centred and right-aligned text keep the left edge",
         "The quick brown fox",
         {5, 0, 65, 0},
         DT_WORDBREAK | DT_CENTER,
         {5, 0, 59, 26}},
        {"every kind of line break", "a\nbb\r\nccc\rd", {0, 0, 100, 0}, 0, {0, 0, 18, 52}},
        {"a break at the end starts no line", "a\n", {0, 0, 100, 0}, 0, {0, 0, 6, 13}},
        {"an empty line between breaks counts", "a\n\nb", {0, 0, 100, 0}, 0, {0, 0, 6, 39}},
        {"a single line keeps its breaks as characters", "a\nb", {0, 0, 100, 0}, DT_SINGLELINE, {0, 0, 18, 13}},
        {"the end ellipsis keeps within the width",
         "Hello, world",
         {0, 0, 42, 0},
         DT_SINGLELINE | DT_END_ELLIPSIS,
         {0, 0, 42, 13}},
        {"a prefix character takes no room", "&Name", {0, 0, 100, 0}, 0, {0, 0, 24, 13}},
        {"a doubled prefix shows one", "A&&B", {0, 0, 100, 0}, 0, {0, 0, 18, 13}},
        {"no prefix processing", "&Name", {0, 0, 100, 0}, DT_NOPREFIX, {0, 0, 30, 13}},
        {"tabs reach the next eighth column", "ab\tc", {0, 0, 100, 0}, DT_EXPANDTABS, {0, 0, 54, 13}},
    };
    for (const CalcCase& c : cases) {
        SCOPED_TRACE(c.name);
        // DrawText writes its result into the rectangle, so each case works on a copy.
        RECT rect = c.rect;
        // A length of -1 means that the text ends at its null character. DT_CALCRECT is added
        // here, so the table lists just the formats being compared.
        const int height = DrawText(m_canvas.Dc(), c.text, -1, &rect, c.format | DT_CALCRECT);
        EXPECT_TRUE(rect == c.measured) << Describe(rect);
        EXPECT_EQ(c.measured.bottom - c.measured.top, height);
    }
    EXPECT_TRUE(m_canvas.Record().empty()) << "measuring draws nothing";
}

TEST_F(DrawTextTest, LinesArePlacedAndCutAsTheFormatSays)
{
    struct Line
    {
        const char* text;
        // The top left corner of the line's first cell.
        POINT origin;
    };
    struct DrawCase
    {
        const char* name;
        const char* text;
        RECT rect;
        UINT format;
        std::vector<Line> lines;
    };
    // 100 wide and 40 high, so there is room to tell the alignments apart.
    const RECT box = {10, 10, 110, 50};
    // "Gate" is 24 by 13. Centred in the box it starts at 10 + (100 - 24) / 2 = 48, right-aligned
    // at 110 - 24 = 86, vertically centred at 10 + 27 / 2 = 23 and at the bottom at 50 - 13 = 37.
    // Cut texts fill the cells there are: 60 pixels hold ten, so "Final d..." keeps seven
    // characters and three dots. The path in 96 pixels has sixteen cells, nine of them for the
    // separator and file name.
    const DrawCase cases[] = {
        {"left and top by default", "Gate", box, 0, {{"Gate", {10, 10}}}},
        {"centred", "Gate", box, DT_CENTER, {{"Gate", {48, 10}}}},
        {"right-aligned", "Gate", box, DT_RIGHT, {{"Gate", {86, 10}}}},
        {"a single line centred vertically", "Gate", box, DT_SINGLELINE | DT_VCENTER, {{"Gate", {10, 23}}}},
        {"a single line at the bottom", "Gate", box, DT_SINGLELINE | DT_BOTTOM, {{"Gate", {10, 37}}}},
        {"vertical placement needs a single line", "Gate", box, DT_VCENTER, {{"Gate", {10, 10}}}},
        {"wrapped lines stack, each centred",
         "The quick brown",
         {0, 0, 60, 40},
         DT_WORDBREAK | DT_CENTER,
         {{"The quick", {3, 0}}, {"brown", {15, 13}}}},
        {"the end is cut with an ellipsis",
         "Final destination",
         {0, 0, 60, 13},
         DT_SINGLELINE | DT_END_ELLIPSIS,
         {{"Final d...", {0, 0}}}},
        {"text that fits keeps its end", "Final", {0, 0, 60, 13}, DT_SINGLELINE | DT_END_ELLIPSIS, {{"Final", {0, 0}}}},
        {"right-aligned with an ellipsis",
         "Final destination",
         {0, 0, 66, 13},
         DT_SINGLELINE | DT_END_ELLIPSIS | DT_RIGHT,
         {{"Final de...", {0, 0}}}},
        {"the path ellipsis keeps the file name",
         "C:\\data\\projects\\plan.exp",
         {0, 0, 96, 13},
         DT_SINGLELINE | DT_PATH_ELLIPSIS,
         {{"C:\\d...\\plan.exp", {0, 0}}}},
        {"a path without separator is cut at the end",
         "Averyverylongname",
         {0, 0, 48, 13},
         DT_SINGLELINE | DT_PATH_ELLIPSIS,
         {{"Avery...", {0, 0}}}},
        {"a file name too long for the path ellipsis",
         "C:\\verylongfilename.exp",
         {0, 0, 60, 13},
         DT_SINGLELINE | DT_PATH_ELLIPSIS,
         {{"...\\ver...", {0, 0}}}},
        {"too narrow even for the dots", "Gate", {0, 0, 12, 13}, DT_SINGLELINE | DT_END_ELLIPSIS, {{"..", {0, 0}}}},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        RECT rect = c.rect;
        // The return value is the height of the lines drawn, 13 for each, here also for text
        // placed lower in the box.
        EXPECT_EQ(static_cast<int>(c.lines.size()) * 13, DrawText(m_canvas.Dc(), c.text, -1, &rect, c.format));
        EXPECT_TRUE(rect == c.rect) << "drawing leaves the rectangle";
        const std::vector<const DrawOp*> texts = Texts();
        // Stops the test on a mismatch, since the loop below uses one index for both lists.
        ASSERT_EQ(c.lines.size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(c.lines[i].text, texts[i]->text);
            EXPECT_TRUE(texts[i]->points.front() == c.lines[i].origin)
                << texts[i]->points.front().x << ", " << texts[i]->points.front().y;
            // Each line is recorded with the whole formatting rectangle, not with the part it
            // fills.
            EXPECT_TRUE(texts[i]->rect == c.rect);
            EXPECT_EQ(c.format, texts[i]->format);
        }
        // A fill over the whole bitmap starts its record again.
        const RECT all = {0, 0, 200, 100};
        // Without this the next case would find the texts of this one in Texts() as well.
        FillRect(m_canvas.Dc(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
}

TEST_F(DrawTextTest, TextIsClippedToItsRectangleUnlessAskedNot)
{
    SetTextColor(m_canvas.Dc(), RGB(255, 0, 0));
    // With no background painted, red pixels can come from the letters alone.
    SetBkMode(m_canvas.Dc(), TRANSPARENT);
    // 12 pixels wide, room for two of the four cells.
    RECT narrow = {10, 10, 22, 23};
    DrawText(m_canvas.Dc(), "Gate", -1, &narrow, DT_SINGLELINE);
    RECT unclipped = {10, 40, 22, 53};
    DrawText(m_canvas.Dc(), "Gate", -1, &unclipped, DT_SINGLELINE | DT_NOCLIP);

    const std::vector<const DrawOp*> texts = Texts();
    ASSERT_EQ(2u, texts.size());
    ASSERT_TRUE(texts[0]->clip.has_value());
    ASSERT_EQ(1u, texts[0]->clip->size());
    EXPECT_TRUE(texts[0]->clip->front() == narrow);
    // The context has no clipping of its own, so with DT_NOCLIP nothing is left to record.
    EXPECT_FALSE(texts[1]->clip.has_value());
    // Counts the red pixels of a rectangle whose right and bottom edges are left out.
    const auto redIn = [this](int left, int top, int right, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x)
                count += m_canvas.At(x, y) == RGB(255, 0, 0);
        }
        return count;
    };
    EXPECT_GT(redIn(10, 10, 22, 23), 0);
    EXPECT_EQ(0, redIn(22, 10, 40, 23)) << "the last two letters are cut off";
    // The same columns in the unclipped text, where the last two letters reach from 22 to 34.
    EXPECT_GT(redIn(22, 40, 40, 53), 0);
}

TEST_F(DrawTextTest, TextOutPlacesTheTextByItsAlignment)
{
    struct AlignCase
    {
        const char* name;
        UINT align;
        LONG escapement;
        POINT origin;
        RECT box;
    };
    // The reference point is (100, 50) throughout and "Gate" measures 24 by 13. Centred on the
    // baseline it starts at 100 - 12 = 88 and 50 - 11 = 39. An escapement of 900 is in tenths of a
    // degree: the text then runs upwards, so its box is 13 wide and 24 high, and centring moves
    // the start down by 12 to 62 instead of to the left.
    constexpr AlignCase cases[] = {
        {"top left", TA_TOP | TA_LEFT, 0, {100, 50}, {100, 50, 124, 63}},
        {"centred on the baseline", TA_CENTER | TA_BASELINE, 0, {88, 39}, {88, 39, 112, 52}},
        {"right at the bottom", TA_RIGHT | TA_BOTTOM, 0, {76, 37}, {76, 37, 100, 50}},
        {"turned a quarter, running up", TA_TOP | TA_LEFT, 900, {100, 50}, {100, 26, 113, 50}},
        {"turned and centred on the point", TA_CENTER | TA_TOP, 900, {100, 62}, {100, 38, 113, 62}},
    };
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(c.name);
        const HFONT font =
            CreateFont(-11, 0, c.escapement, c.escapement, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Segoe UI");
        SelectObject(m_canvas.Dc(), font);
        SetTextAlign(m_canvas.Dc(), c.align);
        ASSERT_TRUE(TextOut(m_canvas.Dc(), 100, 50, "Gate", 4));
        // Earlier cases stay in the record, so the last operation is the one to look at.
        const DrawOp& op = m_canvas.Record().back();
        EXPECT_EQ("Gate", op.text);
        EXPECT_TRUE(op.points.front() == c.origin) << op.points.front().x << ", " << op.points.front().y;
        EXPECT_TRUE(op.rect == c.box) << Describe(op.rect);
        EXPECT_EQ(c.escapement, op.font.lfEscapement);
        // Puts the fixture's font back so that this one can be deleted.
        SelectObject(m_canvas.Dc(), m_font);
        DeleteObject(font);
    }
}

TEST_F(DrawTextTest, TextFromTheCurrentPositionMovesIt)
{
    // With this flag TextOut starts at the current position and moves it on by the width of the
    // text: 100 + 24 = 124, then 124 + 18 = 142.
    SetTextAlign(m_canvas.Dc(), TA_UPDATECP);
    MoveToEx(m_canvas.Dc(), 100, 50, nullptr);
    TextOut(m_canvas.Dc(), 0, 0, "Gate", 4);
    TextOut(m_canvas.Dc(), 0, 0, "way", 3);
    const std::vector<const DrawOp*> texts = Texts();
    ASSERT_EQ(2u, texts.size());
    EXPECT_TRUE(texts[0]->points.front() == (POINT{100, 50})) << "the given point is not used";
    EXPECT_TRUE(texts[1]->points.front() == (POINT{124, 50})) << "the second follows the first";
    POINT position{};
    // Moving is the way to read the position here, as MoveToEx reports the one it replaces.
    MoveToEx(m_canvas.Dc(), 0, 0, &position);
    EXPECT_TRUE(position == (POINT{142, 50}));
}

TEST_F(DrawTextTest, AnOpaqueBackgroundFillsTheTextCells)
{
    SetTextColor(m_canvas.Dc(), RGB(255, 0, 0));
    SetBkColor(m_canvas.Dc(), RGB(0, 0, 255));
    // A new context starts with an opaque background, so this text needs no SetBkMode.
    TextOut(m_canvas.Dc(), 10, 10, "Gate", 4);
    SetBkMode(m_canvas.Dc(), TRANSPARENT);
    TextOut(m_canvas.Dc(), 10, 40, "Gate", 4);

    int red = 0;
    for (int y = 10; y < 23; ++y) {
        for (int x = 10; x < 34; ++x) {
            const COLORREF opaque = m_canvas.At(x, y);
            // The second text lies 30 rows lower, so y + 30 is the same place within its cells.
            const COLORREF transparent = m_canvas.At(x, y + 30);
            ASSERT_TRUE(opaque == RGB(255, 0, 0) || opaque == RGB(0, 0, 255)) << x << ", " << y;
            ASSERT_TRUE(transparent == RGB(255, 0, 0) || transparent == RGB(0, 0, 0)) << x << ", " << y;
            red += opaque == RGB(255, 0, 0);
            ASSERT_EQ(opaque == RGB(255, 0, 0), transparent == RGB(255, 0, 0)) << "the same glyphs";
        }
    }
    EXPECT_GT(red, 20) << "the glyphs show";
    // The cells end at 10 + 24 = 34 across and 10 + 13 = 23 down; both are the first pixels
    // outside.
    EXPECT_EQ(RGB(0, 0, 0), m_canvas.At(34, 10)) << "nothing beyond the cells";
    EXPECT_EQ(RGB(0, 0, 0), m_canvas.At(10, 23));
}

} // namespace
