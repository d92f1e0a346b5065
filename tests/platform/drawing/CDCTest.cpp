/*
 * Checks the device context wrapper by drawing into memory bitmaps and reading back two kinds of
 * evidence: single pixels, and the record of drawing operations kept with each bitmap. A helper
 * class owns the context and its bitmap for most tests. Since GDI objects must not be destroyed
 * while selected, the tests put the former pen, font or bitmap back when they are done. The bitmap
 * test draws nothing itself and reads its pixels from a small resource table registered at
 * start-up.
 */
#include "platform/mfc/CDC.h"

#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CBrush.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/CPen.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CRgn.h"
#include "platform/mfc/CString.h"
#include "platform/win/DrawingRecord.h"
#include "resources/ResourceTable.h"

#include "tests/platform/drawing/DrawingExpectations.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Headless::DrawOp;
using Headless::DrawOpKind;

constexpr UINT StripId = 60001;
// Stored row by row from the top, so the upper row is Red, White and the lower row Grey, Black.
constexpr COLORREF StripPixels[] = {Red, White, Grey, Black};
constexpr Resources::Bitmap TestBitmaps[] = {{StripId, 2, 2, 1, White, StripPixels, nullptr}};
constexpr Resources::ResourceTable TestResources = {"drawing tests", {}, {}, TestBitmaps, nullptr};
// Registers the table during static initialisation, so LoadBitmap can find the strip when the
// tests run.
const Resources::ResourceRegistrar registrar(TestResources);

// An off-screen image the way controls keep one: a memory context compatible with a reference, with its own bitmap.
class OffscreenImage
{
public:
    OffscreenImage(CDC* reference, int width, int height)
    {
        m_dc.CreateCompatibleDC(reference);
        m_dc.RealizePalette();
        // Without a reference the bitmap is made compatible with the new context itself, which is
        // why the context has to be created first.
        m_bitmap.CreateCompatibleBitmap(reference ? reference : &m_dc, width, height);
        m_previous = m_dc.SelectObject(&m_bitmap);
    }
    // Members are destroyed in reverse order, the bitmap before the context. Selecting the former
    // bitmap here frees m_bitmap from the context before it is deleted.
    ~OffscreenImage() { m_dc.SelectObject(m_previous); }

    CDC& Dc() { return m_dc; }
    // The record belongs to the bitmap and not to the context, so it describes what was drawn on
    // this surface.
    const Headless::DrawingRecord& Record() const { return Headless::RecordOf(m_bitmap); }

private:
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_previous = nullptr;
};

TEST(CDCTest, SelectingGivesBackTheObjectThatWasSelected)
{
    OffscreenImage image(nullptr, 4, 4);
    CPen pen(PS_SOLID, 1, Red);
    CPen* stock = image.Dc().SelectObject(&pen);
    ASSERT_NE(nullptr, stock);
    EXPECT_EQ(GetStockObject(BLACK_PEN), stock->GetSafeHandle()) << "a context starts with the black pen";
    EXPECT_EQ(stock, CPen::FromHandle(static_cast<HPEN>(GetStockObject(BLACK_PEN)))) << "one wrapper per handle";
    // This also releases the pen from the context, which matters because the pen is declared after
    // the image and is destroyed before it.
    EXPECT_EQ(&pen, image.Dc().SelectObject(stock)) << "the pen's own object comes back";
    EXPECT_EQ(stock, image.Dc().GetCurrentPen());

    CFont font;
    ASSERT_TRUE(font.CreatePointFont(80, "MS Sans Serif"));
    CFont* previous = image.Dc().SelectObject(&font);
    EXPECT_EQ(&font, image.Dc().GetCurrentFont());
    image.Dc().SelectObject(previous);
    CGdiObject* stockBrush = image.Dc().SelectStockObject(BLACK_BRUSH);
    // Selecting the black brush returns the one it replaced, which shows that a context starts
    // with the white brush.
    EXPECT_EQ(GetStockObject(WHITE_BRUSH), stockBrush->GetSafeHandle());
}

TEST(CDCTest, PointFontsAndTextExtentsFollowTheTextModel)
{
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(80, "MS Sans Serif"));
    LOGFONT description{};
    ASSERT_EQ(static_cast<int>(sizeof description), font.GetLogFont(&description));
    // The size is given in tenths of a point: 80 is 8 points, and 8 * 96 / 72 is 10.67, rounded to
    // 11. The minus sign marks a character height, as opposed to a cell height.
    EXPECT_EQ(-11, description.lfHeight) << "8 points at 96 dots per inch";
    EXPECT_STREQ("MS Sans Serif", description.lfFaceName);

    OffscreenImage image(nullptr, 1, 1);
    image.Dc().SelectObject(&font);
    // The widths come to 6 for each character: 6 characters give 36, and the 8 of "100.000%" give
    // 48. That agrees with the average width checked below.
    EXPECT_EQ(CSize(36, 13), image.Dc().GetTextExtent(CString("Choice")));
    EXPECT_EQ(CSize(48, 13), image.Dc().GetTextExtent("100.000%", 8));
    TEXTMETRIC metrics{};
    ASSERT_TRUE(image.Dc().GetTextMetrics(&metrics));
    EXPECT_EQ(6, metrics.tmAveCharWidth);
    image.Dc().SelectStockObject(SYSTEM_FONT);
}

TEST(CDCTest, SolidFillsAndThreeDimensionalFrames)
{
    OffscreenImage image(nullptr, 12, 12);
    CDC& dc = image.Dc();
    dc.FillSolidRect(0, 0, 12, 12, Grey);
    EXPECT_EQ(Grey, dc.GetBkColor()) << "a solid fill leaves its colour as the background colour";
    // The right and bottom edges are exclusive, so the frame's last column is x 9 and its last row
    // is y 7. White goes to the top and left, Black to the right and bottom.
    dc.Draw3dRect(CRect(2, 2, 10, 8), White, Black);
    struct PixelCase
    {
        const char* name;
        int x;
        int y;
        COLORREF colour;
    };
    // The two corners where the colours meet, (9, 2) and (2, 7), belong to Black. The point (10,
    // 8) lies just past the exclusive edges and keeps the background.
    constexpr PixelCase cases[] = {
        {"top left corner", 2, 2, White},
        {"top edge", 8, 2, White},
        {"top right corner", 9, 2, Black},
        {"left edge", 2, 6, White},
        {"bottom left corner", 2, 7, Black},
        {"bottom right corner", 9, 7, Black},
        {"inside", 5, 5, Grey},
        {"outside", 10, 8, Grey},
    };
    for (const PixelCase& c : cases)
        EXPECT_EQ(c.colour, dc.GetPixel(c.x, c.y)) << c.name;
    const Headless::DrawingRecord& record = image.Record();
    ASSERT_EQ(5u, record.size()) << "the background and four one-pixel lines";
    EXPECT_TRUE(
        std::all_of(record.begin(), record.end(), [](const DrawOp& op) { return op.kind == DrawOpKind::Fill; }));
}

TEST(CDCTest, AnOffscreenImageCopiedIntoAnotherContextCarriesItsDrawing)
{
    OffscreenImage target(nullptr, 40, 30);
    OffscreenImage image(&target.Dc(), 20, 10);
    CDC& dc = image.Dc();
    dc.FillSolidRect(CRect(0, 0, 20, 10), Black);
    CPen green(PS_SOLID, 1, RGB(0, 128, 0));
    CPen* previous = dc.SelectObject(&green);
    // LineTo leaves out its end point, so the line covers x 0 to 19, exactly the width of the
    // image.
    dc.MoveTo(0, 5);
    dc.LineTo(20, 5);
    dc.SelectObject(previous);

    // The copy shifts the image by (10, 10): its line at y 5 lands at y 15. The pixel (29, 14)
    // comes from (19, 4), in the last column and one row above the line, so it is still Black.
    ASSERT_TRUE(target.Dc().BitBlt(10, 10, 20, 10, &dc, 0, 0, SRCCOPY));
    EXPECT_EQ(RGB(0, 128, 0), target.Dc().GetPixel(10, 15));
    EXPECT_EQ(Black, target.Dc().GetPixel(29, 14));
    const DrawOp& blt = target.Record().back();
    ASSERT_EQ(DrawOpKind::Blt, blt.kind);
    EXPECT_EQ(CRect(10, 10, 30, 20), blt.rect);
    // The copy carries the record of its source, here the fill and the line, so a test can see
    // what was drawn off screen and not only that a copy took place.
    ASSERT_TRUE(blt.sourceRecord);
    ASSERT_EQ(2u, blt.sourceRecord->size());
    const DrawOp& line = blt.sourceRecord->back();
    EXPECT_EQ(DrawOpKind::Line, line.kind);
    EXPECT_EQ(RGB(0, 128, 0), line.pen.lopnColor);
    // The record keeps the end point as it was passed, although no pixel is drawn there.
    EXPECT_EQ(CPoint(20, 5), CPoint(line.points.back()));
}

TEST(CDCTest, ClippingThroughARegion)
{
    OffscreenImage image(nullptr, 10, 10);
    CRgn region;
    ASSERT_TRUE(region.CreateRectRgn(0, 0, 5, 10));
    EXPECT_EQ(SIMPLEREGION, image.Dc().SelectClipRgn(&region));
    CBrush red(Red);
    // The fill asks for the whole image, and only the clip region limits it: x 4 is the last
    // column inside, while x 5 keeps the black of the new bitmap.
    image.Dc().FillRect(CRect(0, 0, 10, 10), &red);
    EXPECT_EQ(Red, image.Dc().GetPixel(4, 4));
    EXPECT_EQ(Black, image.Dc().GetPixel(5, 4));
    CRect box;
    EXPECT_EQ(SIMPLEREGION, image.Dc().GetClipBox(box));
    EXPECT_EQ(CRect(0, 0, 5, 10), box);
}

TEST(CDCTest, BitmapsLoadFromTheResourceTables)
{
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(StripId));
    BITMAP description{};
    ASSERT_TRUE(strip.GetBitmap(&description));
    EXPECT_EQ(2, description.bmWidth);
    EXPECT_EQ(2, description.bmHeight);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* previous = dc.SelectObject(&strip);
    EXPECT_EQ(Red, dc.GetPixel(0, 0));
    // Pixel (0, 1) is the third entry of the table, at index 1 * 2 + 0, which confirms that the
    // rows run from the top down.
    EXPECT_EQ(Grey, dc.GetPixel(0, 1));
    dc.SelectObject(previous);
    CBitmap missing;
    // The next id is not in the table, and loading it reports failure by returning false.
    EXPECT_FALSE(missing.LoadBitmap(StripId + 1));
}

} // namespace
