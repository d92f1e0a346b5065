/*
 * Checks drawing into memory bitmaps: which pixels shapes, copies and raster operations change,
 * what the record of a bitmap keeps of them, and how contexts treat saved states, selected objects
 * and clipping. Most tests draw through a canvas with a black bitmap, then read single pixels back
 * and look at the recorded operations. A record belongs to the bitmap and grows with each
 * operation until an unclipped fill covers the whole of it. Objects have to leave their context
 * before they are deleted, which decides the order of the clean-up. The last test combines regions
 * without any context.
 */
#include "platform/win/DrawingRecord.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinUserDraw.h"

#include "tests/platform/drawing/DrawingExpectations.h"
#include "tests/platform/drawing/MemoryCanvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using Headless::DrawOp;
using Headless::DrawOpKind;

// One pixel to look at, with a name that says in a failure which edge or area was wrong.
struct PixelCase
{
    const char* name;
    int x;
    int y;
    COLORREF colour;
};

// Carries on after a mismatch, so one run shows each wrong pixel of a shape.
void ExpectPixels(const MemoryCanvas& canvas, const std::vector<PixelCase>& cases)
{
    for (const PixelCase& c : cases)
        EXPECT_EQ(c.colour, canvas.At(c.x, c.y)) << c.name << " at " << c.x << ", " << c.y;
}

// FillRect uses the brush without selecting it, so it can be deleted straight after. The right and
// bottom edges of the rectangle are not filled.
void Fill(HDC dc, const RECT& rect, COLORREF colour)
{
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// Selects a pen and a brush for a scope.
class Tools
{
public:
    // Takes over the pen and the brush, so callers can pass newly created handles and forget them.
    // Selecting gives back the old objects, which are kept for the destructor.
    Tools(HDC dc, HPEN pen, HBRUSH brush)
        : m_dc(dc), m_pen(pen), m_brush(brush), m_oldPen(SelectObject(dc, pen)), m_oldBrush(SelectObject(dc, brush))
    {
    }
    // The old objects go back first, since a selected pen or brush is not deleted. This works
    // whatever is selected by then, so a scope may select a stock pen in between. The context must
    // still exist, so a Tools object is declared after its canvas.
    ~Tools()
    {
        SelectObject(m_dc, m_oldPen);
        SelectObject(m_dc, m_oldBrush);
        DeleteObject(m_pen);
        DeleteObject(m_brush);
    }

private:
    HDC m_dc;
    HPEN m_pen;
    HBRUSH m_brush;
    HGDIOBJ m_oldPen;
    HGDIOBJ m_oldBrush;
};

TEST(MemoryContextTest, ShapesCoverThePixelsWindowsWould)
{
    // The shapes are spread over the bitmap so that none touches a pixel checked for another.
    MemoryCanvas canvas(40, 40);
    const HDC dc = canvas.Dc();
    {
        Tools tools(dc, CreatePen(PS_SOLID, 1, White), CreateSolidBrush(Red));
        // Right and bottom are left out, so the frame covers columns 2 to 7 and rows 2 to 5.
        Rectangle(dc, 2, 2, 8, 6);
        // A box of 11 by 11 has a middle pixel, (25, 5), and its outermost pixels are at 20 and
        // 30.
        Ellipse(dc, 20, 0, 31, 11);
        const POINT triangle[] = {{2, 30}, {12, 20}, {22, 30}};
        Polygon(dc, triangle, 3);
        MoveToEx(dc, 0, 15, nullptr);
        LineTo(dc, 5, 15);
        // Without a pen the rectangle loses one more column and row: from 10, 10, 14, 13 it fills
        // columns 10 to 12 and rows 10 and 11.
        SelectObject(dc, GetStockObject(NULL_PEN));
        Rectangle(dc, 10, 10, 14, 13);
    }
    {
        // The pixels checked on this line fit dots and gaps of three pixels each: green at 2 and
        // 6, black at 3 and 11.
        Tools tools(dc, CreatePen(PS_DOT, 1, Green), CreateSolidBrush(Black));
        MoveToEx(dc, 0, 35, nullptr);
        LineTo(dc, 12, 35);
    }
    ExpectPixels(canvas, {
                             {"rectangle frame, top left", 2, 2, White},
                             {"rectangle frame, bottom right is inside", 7, 5, White},
                             {"rectangle inside", 3, 3, Red},
                             {"right of the rectangle", 8, 3, Black},
                             {"below the rectangle", 3, 6, Black},
                             {"ellipse centre", 25, 5, Red},
                             {"ellipse top", 25, 0, White},
                             {"ellipse right", 30, 5, White},
                             {"outside the ellipse's corner", 20, 0, Black},
                             {"triangle inside", 12, 27, Red},
                             {"triangle apex", 12, 20, White},
                             {"outside the triangle", 4, 21, Black},
                             {"line start", 0, 15, White},
                             {"line before its end", 4, 15, White},
                             {"a line leaves out its end point", 5, 15, Black},
                             {"without a pen the fill stops short: inside", 12, 11, Red},
                             {"without a pen the fill stops short: right", 13, 10, Black},
                             {"without a pen the fill stops short: bottom", 10, 12, Black},
                             {"dotted line, first dot", 2, 35, Green},
                             {"dotted line, first gap", 3, 35, Black},
                             {"dotted line, second dot", 6, 35, Green},
                             {"dotted line, second gap", 11, 35, Black},
                         });
}

TEST(MemoryContextTest, ShapesAreRecordedWithTheirPenAndBrush)
{
    MemoryCanvas canvas(20, 20);
    const HDC dc = canvas.Dc();
    Tools tools(dc, CreatePen(PS_SOLID, 1, Green), CreateSolidBrush(Red));
    // Left and right are given in reverse, 12 before 2, to see the record put them in order.
    Ellipse(dc, 12, 8, 2, 4);
    const POINT points[] = {{1, 1}, {5, 1}, {5, 5}};
    // The connected line is recorded as one operation with its three points, not as two segments.
    Polyline(dc, points, 3);

    const Headless::DrawingRecord& record = canvas.Record();
    ASSERT_EQ(2u, record.size());
    EXPECT_EQ(DrawOpKind::Ellipse, record[0].kind);
    EXPECT_TRUE(record[0].rect == (RECT{2, 4, 12, 8})) << "the rectangle is normalised";
    EXPECT_EQ(Green, record[0].pen.lopnColor);
    EXPECT_EQ(Red, record[0].brush.lbColor);
    EXPECT_EQ(DrawOpKind::Line, record[1].kind);
    ASSERT_EQ(3u, record[1].points.size());
    EXPECT_EQ(5, record[1].points[2].x);
    EXPECT_FALSE(record[1].clip.has_value());
}

TEST(MemoryContextTest, BitBltCopiesPixelsAndRecordsWhatItCopied)
{
    MemoryCanvas source(10, 10);
    // Covers columns and rows 2 to 5 of the source, leaving a black margin around it.
    Fill(source.Dc(), {2, 2, 6, 6}, Red);
    MemoryCanvas destination(20, 20);
    EXPECT_EQ(0u, RealizePalette(destination.Dc())) << "a true-colour device maps no palette";

    // Source (1, 1) lands on (5, 5), a shift of 4. The red pixels 2 to 5 thus arrive at 6 to 9,
    // and the black ones at 1 and 6 arrive at 5 and 10.
    ASSERT_TRUE(BitBlt(destination.Dc(), 5, 5, 6, 6, source.Dc(), 1, 1, SRCCOPY));
    ExpectPixels(destination, {
                                  {"copied from outside the fill", 5, 5, Black},
                                  {"copied from the fill's corner", 6, 6, Red},
                                  {"copied from the fill's last pixel", 9, 9, Red},
                                  {"copied from beyond the fill", 10, 10, Black},
                              });
    const DrawOp& blt = destination.Record().back();
    EXPECT_EQ(DrawOpKind::Blt, blt.kind);
    EXPECT_TRUE(blt.rect == (RECT{5, 5, 11, 11}));
    EXPECT_TRUE(blt.source == (RECT{1, 1, 7, 7}));
    EXPECT_EQ(SRCCOPY, blt.rop);
    ASSERT_TRUE(blt.image);
    EXPECT_EQ(6, blt.image->width);
    // The image holds the copied part alone, so its (1, 1) is the source's (2, 2).
    EXPECT_EQ(Red, blt.image->At(1, 1));
    // Besides the pixels, the copy carries the operations that had made up the source bitmap.
    ASSERT_TRUE(blt.sourceRecord);
    ASSERT_EQ(1u, blt.sourceRecord->size());
    EXPECT_EQ(DrawOpKind::Fill, blt.sourceRecord->front().kind);
    EXPECT_EQ(Red, blt.sourceRecord->front().brush.lbColor);

    // Painting over the source after the copy shows that both the recorded image and the
    // destination are independent of it.
    Fill(source.Dc(), {0, 0, 10, 10}, Blue);
    EXPECT_EQ(Red, blt.image->At(1, 1)) << "the copy keeps the pixels of the moment";
    EXPECT_EQ(Red, destination.At(6, 6));
}

TEST(MemoryContextTest, StretchingPicksTheNearestSourcePixel)
{
    MemoryCanvas source(2, 2);
    // Four different colours let each destination pixel tell which source pixel it came from.
    SetPixel(source.Dc(), 0, 0, Red);
    SetPixel(source.Dc(), 1, 0, Green);
    SetPixel(source.Dc(), 0, 1, Blue);
    SetPixel(source.Dc(), 1, 1, White);
    MemoryCanvas grown(4, 4);
    SetStretchBltMode(grown.Dc(), COLORONCOLOR);
    // At double size, destination columns 0 and 1 come from source column 0, and columns 2 and 3
    // from column 1; rows work the same way.
    ASSERT_TRUE(StretchBlt(grown.Dc(), 0, 0, 4, 4, source.Dc(), 0, 0, 2, 2, SRCCOPY));
    ExpectPixels(grown, {{"top left", 1, 1, Red},
                         {"top right", 2, 1, Green},
                         {"bottom left", 1, 2, Blue},
                         {"bottom right", 3, 3, White}});
    EXPECT_EQ(COLORONCOLOR, grown.Record().back().stretchMode);

    MemoryCanvas shrunk(1, 1);
    // The single pixel takes one colour from the top left quarter instead of a mixture of all
    // four.
    ASSERT_TRUE(StretchBlt(shrunk.Dc(), 0, 0, 1, 1, grown.Dc(), 0, 0, 4, 4, SRCCOPY));
    EXPECT_EQ(Red, shrunk.At(0, 0));
    EXPECT_FALSE(StretchBlt(shrunk.Dc(), 0, 0, 0, 1, grown.Dc(), 0, 0, 4, 4, SRCCOPY)) << "nothing to fill";
}

TEST(MemoryContextTest, TransparentBltLeavesTheKeyColourOut)
{
    MemoryCanvas strip(4, 1);
    Fill(strip.Dc(), {0, 0, 4, 1}, White);
    // The strip is now white, red, white, white; with white as the key, just the second pixel is
    // copied.
    SetPixel(strip.Dc(), 1, 0, Red);
    MemoryCanvas target(4, 1);
    Fill(target.Dc(), {0, 0, 4, 1}, Blue);
    ASSERT_TRUE(TransparentBlt(target.Dc(), 0, 0, 4, 1, strip.Dc(), 0, 0, 4, 1, White));
    ExpectPixels(target, {{"key colour", 0, 0, Blue}, {"picture", 1, 0, Red}, {"key colour", 3, 0, Blue}});
    EXPECT_EQ(White, target.Record().back().transparent);
}

TEST(MemoryContextTest, RasterOperationsCombineSourceAndDestination)
{
    struct RopCase
    {
        const char* name;
        DWORD rop;
        COLORREF result;
    };
    // Together the channels hold each pairing of a source bit with a destination bit, so
    // operations that differ for some pairing give different results. In red, 0xF0 with 0xFF gives
    // 0xF0 for and, 0xFF for or, and 0x0F for exclusive or.
    constexpr COLORREF destinationColour = RGB(0xF0, 0x0F, 0xFF);
    constexpr COLORREF sourceColour = RGB(0xFF, 0x00, 0x0F);
    constexpr RopCase cases[] = {
        {"copy", SRCCOPY, sourceColour},
        {"and", SRCAND, RGB(0xF0, 0x00, 0x0F)},
        {"or", SRCPAINT, RGB(0xFF, 0x0F, 0xFF)},
        {"exclusive or", SRCINVERT, RGB(0x0F, 0x0F, 0xF0)},
        {"inverted copy", NOTSRCCOPY, RGB(0x00, 0xFF, 0xF0)},
        {"black", BLACKNESS, Black},
        {"white", WHITENESS, White},
    };
    MemoryCanvas source(1, 1);
    SetPixel(source.Dc(), 0, 0, sourceColour);
    for (const RopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh target for each case, so no result builds on the one before.
        MemoryCanvas target(1, 1);
        SetPixel(target.Dc(), 0, 0, destinationColour);
        ASSERT_TRUE(BitBlt(target.Dc(), 0, 0, 1, 1, source.Dc(), 0, 0, c.rop));
        EXPECT_EQ(c.result, target.At(0, 0));
    }
    MemoryCanvas target(1, 1);
    // Whiteness sets the pixels without reading any, while the copy below depends on the missing
    // source and fails.
    EXPECT_TRUE(BitBlt(target.Dc(), 0, 0, 1, 1, nullptr, 0, 0, WHITENESS)) << "needs no source";
    EXPECT_FALSE(BitBlt(target.Dc(), 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(target.Dc(), 0, 0, 1, 1, source.Dc(), 0, 0, 0x00F00021)) << "a pattern copy is not drawn";
}

TEST(MemoryContextTest, ARecordStartsAgainWhenTheBitmapIsPaintedOver)
{
    MemoryCanvas canvas(10, 10);
    SetPixel(canvas.Dc(), 1, 1, Red);
    Fill(canvas.Dc(), {0, 0, 10, 5}, Blue);
    EXPECT_EQ(2u, canvas.Record().size()) << "a partial fill adds to the record";
    // Reaches past each edge of the bitmap; covering it is enough, an exact match is not needed.
    Fill(canvas.Dc(), {-5, -5, 20, 20}, Black);
    ASSERT_EQ(1u, canvas.Record().size());
    EXPECT_EQ(Black, canvas.Record().front().brush.lbColor);
    // The fill below covers the bitmap by its rectangle but changes 5 by 5 pixels only, so the
    // black fill must stay in the record, making two.
    IntersectClipRect(canvas.Dc(), 0, 0, 5, 5);
    Fill(canvas.Dc(), {0, 0, 10, 10}, Green);
    EXPECT_EQ(2u, canvas.Record().size()) << "a clipped fill leaves pixels as they were";
}

TEST(MemoryContextTest, BitmapBitsRoundTripAndShowInTheRecord)
{
    // Three pixels for each of two rows. At 4 bytes a pixel a row takes 12 bytes and the whole
    // bitmap 24.
    const std::vector<std::uint32_t> pixels = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF, 0x00102030, 0};
    MemoryCanvas canvas(1, 1);
    const HBITMAP bitmap = CreateBitmap(3, 2, 1, 32, pixels.data());
    BITMAP description{};
    ASSERT_EQ(static_cast<int>(sizeof description), GetObject(bitmap, sizeof description, &description));
    EXPECT_EQ(3, description.bmWidth);
    EXPECT_EQ(2, description.bmHeight);
    EXPECT_EQ(12, description.bmWidthBytes);
    EXPECT_EQ(32, description.bmBitsPixel);

    // Filled with a value that does not occur in the bitmap, so a pixel that was not read would
    // show.
    std::vector<std::uint32_t> read(6, 0xDEAD);
    EXPECT_EQ(24, GetBitmapBits(bitmap, 24, read.data()));
    EXPECT_EQ(pixels, read);
    // The canvas now reads from this bitmap, while its Record() still follows its own. The record
    // is therefore asked for by handle below.
    const HGDIOBJ previous = SelectObject(canvas.Dc(), bitmap);
    // A COLORREF keeps red in the lowest byte, the opposite of these pixels, so reading 0x00FF0000
    // as Red shows that the bytes are swapped on the way.
    EXPECT_EQ(Red, canvas.At(0, 0)) << "pixels are 0x00RRGGBB";
    EXPECT_EQ(RGB(0x10, 0x20, 0x30), canvas.At(1, 1));
    // The bitmap has columns 0 to 2, so column 3 is outside it.
    EXPECT_EQ(CLR_INVALID, canvas.At(3, 0));
    // The bits given at creation count as one copied image in the record.
    ASSERT_EQ(1u, Headless::RecordOf(bitmap).size());
    EXPECT_EQ(DrawOpKind::Blt, Headless::RecordOf(bitmap).front().kind);
    // Frees the bitmap for deletion and gives the canvas its own back.
    SelectObject(canvas.Dc(), previous);
    DeleteObject(bitmap);
    EXPECT_THROW(Headless::RecordOf(bitmap), std::invalid_argument);

    EXPECT_EQ(nullptr, CreateBitmap(2, 2, 1, 1, nullptr)) << "only 32-bit colour bitmaps exist";
}

TEST(MemoryContextTest, SavedStatesComeBack)
{
    MemoryCanvas canvas(4, 4);
    const HDC dc = canvas.Dc();
    const HPEN red = CreatePen(PS_SOLID, 1, Red);
    SelectObject(dc, red);
    SetTextColor(dc, Red);
    // Keeps the number of this level, so that the state can be named after more have been saved.
    const int first = SaveDC(dc);
    SelectObject(dc, GetStockObject(WHITE_PEN));
    SetTextColor(dc, Green);
    IntersectClipRect(dc, 0, 0, 1, 1);
    SaveDC(dc);
    SetTextColor(dc, Blue);

    // -1 means the state saved last, the one with green text and the narrow clipping.
    ASSERT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(Green, GetTextColor(dc));
    // Goes back by number to the state from before the stock pen and the clipping. That empties
    // the stack, which is why the restore further down fails.
    ASSERT_TRUE(RestoreDC(dc, first));
    EXPECT_EQ(Red, GetTextColor(dc));
    EXPECT_EQ(red, GetCurrentObject(dc, OBJ_PEN));
    RECT box{};
    EXPECT_EQ(SIMPLEREGION, GetClipBox(dc, &box));
    EXPECT_TRUE(box == (RECT{0, 0, 4, 4})) << "the clipping came back too";
    EXPECT_FALSE(RestoreDC(dc, -1)) << "nothing is saved any more";

    // Restoring selected this pen again, so it has to be replaced before it can be deleted.
    EXPECT_FALSE(DeleteObject(red)) << "a selected pen stays";
    SelectObject(dc, GetStockObject(BLACK_PEN));
    EXPECT_TRUE(DeleteObject(red));
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN))) << "stock objects may be deleted, and stay";
    // With no buffer GetObject returns the size it would need, which shows that the stock pen
    // still exists.
    EXPECT_EQ(static_cast<int>(sizeof(LOGPEN)), GetObject(GetStockObject(BLACK_PEN), 0, nullptr));
}

TEST(MemoryContextTest, ABitmapSitsInOneContextAtATime)
{
    MemoryCanvas first(2, 2);
    const HDC second = CreateCompatibleDC(first.Dc());
    // The canvas has its bitmap selected for its whole life, so another context is refused it.
    EXPECT_EQ(nullptr, SelectObject(second, first.Bitmap()));
    const HBITMAP own = CreateCompatibleBitmap(second, 3, 3);
    EXPECT_NE(nullptr, SelectObject(second, own));
    EXPECT_EQ(own, GetCurrentObject(second, OBJ_BITMAP));
    // The bitmap is still selected here on purpose; the deletion after it succeeds only if the
    // context has released it.
    DeleteDC(second);
    EXPECT_TRUE(DeleteObject(own)) << "deleting the context let the bitmap go";
}

TEST(MemoryContextTest, FontsDescribeThemselves)
{
    // Many of these values differ from the defaults, so a field that was not carried over would be
    // noticed.
    const HFONT font = CreateFont(-13, 0, 900, 900, FW_BOLD, TRUE, FALSE, FALSE, EASTEUROPE_CHARSET, OUT_TT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, VARIABLE_PITCH | FF_SWISS, "Segoe UI");
    LOGFONT description{};
    ASSERT_EQ(static_cast<int>(sizeof description), GetObject(font, sizeof description, &description));
    EXPECT_EQ(-13, description.lfHeight);
    EXPECT_EQ(900, description.lfEscapement);
    EXPECT_EQ(FW_BOLD, description.lfWeight);
    EXPECT_EQ(TRUE, description.lfItalic);
    EXPECT_EQ(EASTEUROPE_CHARSET, description.lfCharSet);
    EXPECT_STREQ("Segoe UI", description.lfFaceName);
    EXPECT_EQ(0, GetObject(font, sizeof description - 1, &description)) << "a short buffer gets nothing";
    DeleteObject(font);
}

TEST(MemoryContextTest, ClippingLimitsDrawingAndIsRecorded)
{
    MemoryCanvas canvas(20, 10);
    const HDC dc = canvas.Dc();
    EXPECT_EQ(SIMPLEREGION, IntersectClipRect(dc, 2, 2, 18, 8));
    // Cuts the middle out of the area from 2 to 18 and leaves two rectangles, columns 2 to 7 and
    // 12 to 17. The box around them stays the same, and the record lists both.
    EXPECT_EQ(COMPLEXREGION, ExcludeClipRect(dc, 8, 0, 12, 10));
    RECT box{};
    EXPECT_EQ(COMPLEXREGION, GetClipBox(dc, &box));
    EXPECT_TRUE(box == (RECT{2, 2, 18, 8}));
    Fill(dc, {0, 0, 20, 10}, Red);
    ExpectPixels(canvas, {{"inside, left part", 2, 2, Red},
                          {"inside, right part", 17, 7, Red},
                          {"the excluded hole", 9, 4, Black},
                          {"outside the clip", 1, 4, Black},
                          {"below the clip", 5, 8, Black}});
    const DrawOp& fill = canvas.Record().back();
    ASSERT_TRUE(fill.clip.has_value());
    EXPECT_EQ(2u, fill.clip->size());

    const HRGN left = CreateRectRgn(0, 0, 2, 10);
    const HRGN right = CreateRectRgn(18, 0, 20, 10);
    // The result may be one of the operands: left now holds both bands.
    EXPECT_EQ(COMPLEXREGION, CombineRgn(left, left, right, RGN_OR));
    // Replaces the former clipping instead of narrowing it, so the bands outside the old area can
    // be painted and the middle stays red. The context works with a copy of the region.
    SelectClipRgn(dc, left);
    Fill(dc, {0, 0, 20, 10}, Blue);
    ExpectPixels(canvas, {{"left band", 1, 0, Blue}, {"right band", 19, 9, Blue}, {"middle", 5, 4, Red}});
    // A null region takes the clipping away altogether.
    SelectClipRgn(dc, nullptr);
    Fill(dc, {0, 0, 20, 10}, Green);
    EXPECT_EQ(Green, canvas.At(9, 4)) << "clipping is gone";
    DeleteObject(left);
    DeleteObject(right);
}

TEST(RegionTest, CombiningGivesTheAreasOfEachMode)
{
    // A mode with the kind of region it gives and whether one sample point from each of the four
    // areas lies in it.
    struct CombineCase
    {
        const char* name;
        int mode;
        int complexity;
        bool inFirstOnly, inBoth, inSecondOnly, inNeither;
    };
    // The squares run from 0 to 10 and from 5 to 15. Their overlap is a single rectangle and so
    // simple; the union, the exclusive or and the difference are not rectangles and so complex.
    // Copy takes the first square and ignores the second.
    constexpr CombineCase cases[] = {
        {"and", RGN_AND, SIMPLEREGION, false, true, false, false},
        {"or", RGN_OR, COMPLEXREGION, true, true, true, false},
        {"exclusive or", RGN_XOR, COMPLEXREGION, true, false, true, false},
        {"difference", RGN_DIFF, COMPLEXREGION, true, false, false, false},
        {"copy", RGN_COPY, SIMPLEREGION, true, true, false, false},
    };
    const HRGN first = CreateRectRgn(0, 0, 10, 10);
    const HRGN second = CreateRectRgn(15, 15, 5, 5); // corners in either order
    for (const CombineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // CombineRgn stores into an existing region, so an empty one is created to receive the
        // result.
        const HRGN result = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(c.complexity, CombineRgn(result, first, second, c.mode));
        // The points are (2, 2) in the first square alone, (7, 7) in both, (12, 12) in the second
        // alone and (12, 2) in neither.
        EXPECT_EQ(c.inFirstOnly, PtInRegion(result, 2, 2));
        EXPECT_EQ(c.inBoth, PtInRegion(result, 7, 7));
        EXPECT_EQ(c.inSecondOnly, PtInRegion(result, 12, 12));
        EXPECT_EQ(c.inNeither, PtInRegion(result, 12, 2));
        DeleteObject(result);
    }
    const HRGN apart = CreateRectRgn(20, 20, 30, 30);
    // The regions do not meet, so the result is empty, which is a kind of its own and not an
    // error.
    EXPECT_EQ(NULLREGION, CombineRgn(apart, apart, first, RGN_AND));
    // Moves the region itself, so first runs from 5 to 15 from here on.
    EXPECT_EQ(SIMPLEREGION, OffsetRgn(first, 5, 5));
    RECT box{};
    EXPECT_EQ(SIMPLEREGION, GetRgnBox(first, &box));
    EXPECT_TRUE(box == (RECT{5, 5, 15, 15}));
    // Row and column 14 are the last ones inside the moved region, so the two share a single
    // pixel.
    const RECT touching = {14, 14, 20, 20};
    EXPECT_TRUE(RectInRegion(first, &touching));
    // Only copying can do without a second region; this mode needs both.
    EXPECT_EQ(ERROR, CombineRgn(first, first, nullptr, RGN_OR));
    DeleteObject(first);
    DeleteObject(second);
    DeleteObject(apart);
}

} // namespace
