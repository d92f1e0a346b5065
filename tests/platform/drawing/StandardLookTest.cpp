// The plain look of 3-D edges and frame controls, and fills with system colours.

#include "platform/win/DrawingRecord.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"

#include "tests/platform/drawing/DrawingExpectations.h"
#include "tests/platform/drawing/MemoryCanvas.h"

#include <gtest/gtest.h>

namespace {

using Headless::DrawOpKind;

// Draws edges, frame controls and fills onto small in-memory canvases through the Windows drawing
// calls, then reads single pixels back and compares them with what GetSysColor returns. The first
// three tests walk a table of cases with a new canvas for every case, so neither pixels nor
// recorded operations carry over. Besides the pixels, the edge and button tests check the canvas's
// record, where one call must leave one operation. The counting helper serves the arrow test,
// which compares how wide the two ends of an arrow are.
int CountOf(const MemoryCanvas& canvas, const RECT& area, COLORREF colour)
{
    int count = 0;
    // Right and bottom are exclusive, as in the drawing calls: {5, 4, 12, 7} covers 7 columns by 3
    // rows, 21 pixels. An empty area counts 0.
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            count += canvas.At(x, y) == colour;
    }
    return count;
}

TEST(StandardLookTest, EdgesDrawOnePixelBordersInTheThreeDimensionalColours)
{
    struct EdgeCase
    {
        const char* name;
        UINT edge;
        UINT flags;
        // What BF_ADJUST leaves of the 20 by 20 rectangle: two border pixels off each side give
        // {2, 2, 18, 18}, while one outer border on the top and left alone gives {1, 1, 20, 20}.
        RECT adjusted;
        // Colour indexes at the outer top left, the outer bottom right and the inner top left; where no border
        // is drawn, the middle's.
        int colours[3];
    };
    // BF_ADJUST makes DrawEdge write the remaining rectangle back, and BF_MIDDLE makes it fill the
    // inside, which the sample at (10, 10) relies on.
    constexpr UINT adjust = BF_ADJUST | BF_MIDDLE;
    constexpr EdgeCase cases[] = {
        {"raised",
         EDGE_RAISED,
         BF_RECT | adjust,
         {2, 2, 18, 18},
         {COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT}},
        {"sunken",
         EDGE_SUNKEN,
         BF_RECT | adjust,
         {2, 2, 18, 18},
         {COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW}},
        {"flat",
         EDGE_SUNKEN,
         BF_RECT | BF_FLAT | adjust,
         {2, 2, 18, 18},
         {COLOR_BTNSHADOW, COLOR_BTNSHADOW, COLOR_BTNFACE}},
        {"top and left",
         BDR_SUNKENOUTER,
         BF_TOPLEFT | adjust,
         {1, 1, 20, 20},
         {COLOR_BTNSHADOW, COLOR_BTNFACE, COLOR_BTNFACE}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryCanvas canvas(20, 20);
        RECT rect = {0, 0, 20, 20};
        ASSERT_TRUE(DrawEdge(canvas.Dc(), &rect, c.edge, c.flags));
        EXPECT_TRUE(rect == c.adjusted);
        // The samples sit halfway along a side, away from the corners where two border colours
        // meet. Column 19 is the outer right border and column 1 the inner left one.
        EXPECT_EQ(GetSysColor(c.colours[0]), canvas.At(0, 10));
        EXPECT_EQ(GetSysColor(c.colours[0]), canvas.At(10, 0));
        EXPECT_EQ(GetSysColor(c.colours[1]), canvas.At(19, 10));
        EXPECT_EQ(GetSysColor(c.colours[2]), canvas.At(1, 10));
        // A flat edge fills its middle with the window colour, so in that case the inner border,
        // in the button face colour, differs from the middle.
        const int middle = (c.flags & BF_FLAT) ? COLOR_WINDOW : COLOR_BTNFACE;
        EXPECT_EQ(GetSysColor(middle), canvas.At(10, 10)) << "the middle is filled";
        // An assertion that ends the test, because front() below needs a record that is not empty.
        ASSERT_EQ(1u, canvas.Record().size()) << "one operation, painted as its parts";
        EXPECT_EQ(DrawOpKind::Edge, canvas.Record().front().kind);
        EXPECT_EQ(c.edge, canvas.Record().front().type);
    }
}

TEST(StandardLookTest, ButtonsShowTheirState)
{
    struct ButtonCase
    {
        const char* name;
        UINT state;
        // An empty box shows the window colour here and a pressed one the button face. Grey stands
        // for both a disabled mark and the indeterminate state.
        COLORREF mark; // what shows where a mark would be
    };
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const ButtonCase cases[] = {
        {"unchecked box", DFCS_BUTTONCHECK, window},
        {"checked box", DFCS_BUTTONCHECK | DFCS_CHECKED, text},
        {"checked disabled box", DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE, grey},
        {"indeterminate box", DFCS_BUTTON3STATE | DFCS_CHECKED, grey},
        {"pressed box", DFCS_BUTTONCHECK | DFCS_PUSHED, face},
        {"unchecked radio button", DFCS_BUTTONRADIO, window},
        {"checked radio button", DFCS_BUTTONRADIO | DFCS_CHECKED, text},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryCanvas canvas(13, 13);
        RECT box = {0, 0, 13, 13};
        ASSERT_TRUE(DrawFrameControl(canvas.Dc(), &box, DFC_BUTTON, c.state));
        EXPECT_EQ(c.mark, canvas.At(5, 8)) << "a pixel of the mark";
        EXPECT_EQ(DrawOpKind::FrameControl, canvas.Record().front().kind);
        EXPECT_EQ(c.state, canvas.Record().front().state);
    }
    MemoryCanvas canvas(60, 20);
    RECT button = {0, 0, 60, 20};
    ASSERT_TRUE(DrawFrameControl(canvas.Dc(), &button, DFC_BUTTON, DFCS_BUTTONPUSH));
    EXPECT_EQ(face, canvas.At(30, 10));
    // The right edge is exclusive, so column 59 is the last one of a 60-pixel button.
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), canvas.At(59, 10)) << "a raised edge";
    EXPECT_FALSE(DrawFrameControl(canvas.Dc(), &button, DFC_CAPTION, 0)) << "captions are not drawn";
    // Still the one operation of the push button: the refused caption call must not leave a
    // record.
    EXPECT_EQ(1u, canvas.Record().size());
}

TEST(StandardLookTest, ScrollArrowsPointTheirWay)
{
    struct ArrowCase
    {
        const char* name;
        UINT state;
        // Both areas hold 21 pixels, 7 by 3 or 3 by 7, so comparing their counts compares the
        // arrow's width at its two ends.
        RECT pointEnd; // the tip's side of the button's middle
        RECT baseEnd;  // the opposite side
    };
    const ArrowCase cases[] = {
        {"up", DFCS_SCROLLUP, {5, 4, 12, 7}, {5, 9, 12, 12}},
        {"down", DFCS_SCROLLDOWN, {5, 9, 12, 12}, {5, 4, 12, 7}},
        {"left", DFCS_SCROLLLEFT, {4, 5, 7, 12}, {9, 5, 12, 12}},
        {"right", DFCS_SCROLLRIGHT, {9, 5, 12, 12}, {4, 5, 7, 12}},
    };
    const COLORREF arrow = GetSysColor(COLOR_BTNTEXT);
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryCanvas canvas(17, 17);
        RECT button = {0, 0, 17, 17};
        ASSERT_TRUE(DrawFrameControl(canvas.Dc(), &button, DFC_SCROLL, c.state));
        EXPECT_EQ(arrow, canvas.At(8, 8)) << "the arrow sits in the middle";
        // The strict comparison also fails when no arrow is drawn in either area, since 0 is not
        // less than 0.
        EXPECT_LT(CountOf(canvas, c.pointEnd, arrow), CountOf(canvas, c.baseEnd, arrow)) << "narrow at the tip";
        EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), canvas.At(16, 8)) << "a raised button";
    }
    MemoryCanvas disabled(17, 17);
    RECT button = {0, 0, 17, 17};
    DrawFrameControl(disabled.Dc(), &button, DFC_SCROLL, DFCS_SCROLLDOWN | DFCS_INACTIVE | DFCS_PUSHED);
    // The loop samples the centre at (8, 8); here the sample moves one pixel right and down, along
    // with the pressed arrow.
    EXPECT_EQ(GetSysColor(COLOR_GRAYTEXT), disabled.At(9, 9)) << "greyed, and shifted while pressed";
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), disabled.At(16, 8)) << "a pressed button is flat";
}

TEST(StandardLookTest, SystemColourBrushesFillWithTheSystemColour)
{
    MemoryCanvas canvas(4, 2);
    const RECT left = {0, 0, 2, 2};
    const RECT right = {2, 0, 4, 2};
    // A colour index plus one, cast to a brush handle, names a system colour without creating a
    // brush. The added one keeps index 0 from looking like a null handle.
    EXPECT_TRUE(FillRect(canvas.Dc(), &left, reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_BTNFACE + 1))));
    const HBRUSH highlight = GetSysColorBrush(COLOR_HIGHLIGHT);
    EXPECT_EQ(highlight, GetSysColorBrush(COLOR_HIGHLIGHT)) << "one brush per colour";
    EXPECT_TRUE(FillRect(canvas.Dc(), &right, highlight));
    // The two fills meet at column 2, which belongs to the right one only, so columns 1 and 3 are
    // the last of each half.
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), canvas.At(1, 1));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), canvas.At(3, 1));
    // System colour brushes are shared, so deleting one reports success but must leave it usable
    // for other holders of the handle.
    EXPECT_TRUE(DeleteObject(highlight));
    LOGBRUSH description{};
    EXPECT_EQ(static_cast<int>(sizeof description), GetObject(highlight, sizeof description, &description))
        << "deleting it changes nothing";
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), description.lbColor);
}

} // namespace
