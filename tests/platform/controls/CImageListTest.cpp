// Image lists: images cut from a bitmap, the mask colour left out when they are drawn into a context, removing
// images and setting their number, images from the resource tables, and the object each handle belongs to.

#include "platform/mfc/CImageList.h"
#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CListCtrl.h"
#include "resources/ResourceTable.h"
#include "tests/platform/controls/ControlsFixture.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Draws images from small image lists into a memory context and reads single pixels back to see
// which image was drawn and what its mask left out. The source is a strip of two pictures,
// registered as a bitmap resource so that it can be loaded by this id. The canvas is green, a
// colour the strip does not contain, so a green pixel means that nothing was drawn there. The
// later tests follow the link between a list's handle and its object, on its own and through a
// control.
constexpr UINT StripId = 65501;
constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);
constexpr COLORREF Green = RGB(0, 128, 0);

// Two 16 x 16 pictures side by side: the first red with a white left half, the second blue.
COLORREF StripPixel(int x, int)
{
    return x >= 16 ? Blue : x < 8 ? White : Red;
}

constexpr Resources::Bitmap kBitmaps[] = {{StripId, 32, 16, 16, White, {}, &StripPixel}};
const Resources::ResourceTable kTable{"image list tests", {}, {}, kBitmaps, nullptr};
// Registers the table during static initialisation, before a test can run. It must stay below
// kTable, since objects in one source file are initialised in the order they are defined.
const Resources::ResourceRegistrar kRegistrar(kTable);

// A green canvas to draw images on.
class Canvas
{
public:
    Canvas()
    {
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap.CreateCompatibleBitmap(&m_dc, 40, 20);
        // The bitmap must be selected before the fill, because a new memory context has no drawing
        // surface of this size. The one it replaces is kept for the destructor.
        m_previous = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, 40, 20, Green);
    }
    // Takes the bitmap out of the context before the members are destroyed, because a bitmap
    // should not be deleted while it is selected.
    ~Canvas() { m_dc.SelectObject(m_previous); }

    CDC& Dc() { return m_dc; }

private:
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_previous = nullptr;
};

TEST(CImageListTest, AMaskedImageLeavesItsMaskColourOutWhereItIsDrawn)
{
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(StripId));
    struct Case
    {
        const char* label;
        UINT flags;
        COLORREF left;
    };
    // The strip's left part has the mask colour: with a mask the green canvas shows through,
    // without one the white is drawn.
    constexpr Case kCases[] = {{"masked", ILC_COLOR24 | ILC_MASK, Green}, {"unmasked", ILC_COLOR24, White}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        CImageList images;
        ASSERT_TRUE(images.Create(16, 16, c.flags, 2, 0));
        // Add returns the index of the first new image. The strip is 32 wide and an image 16, so
        // one call adds two.
        EXPECT_EQ(0, images.Add(&strip, White));
        EXPECT_EQ(2, images.GetImageCount());
        Canvas canvas;
        ASSERT_TRUE(images.Draw(&canvas.Dc(), 0, POINT{10, 2}, ILD_NORMAL));
        // The image is drawn from x = 10, so 12 is its column 2 in the white part and 20 is its
        // column 10 in the red. 30 lies past its 16 columns and must stay green, or the
        // neighbouring blue picture would have come along.
        EXPECT_EQ(c.left, canvas.Dc().GetPixel(12, 5));
        EXPECT_EQ(Red, canvas.Dc().GetPixel(20, 5));
        EXPECT_EQ(Green, canvas.Dc().GetPixel(30, 5));
        EXPECT_FALSE(images.Draw(&canvas.Dc(), 2, POINT{0, 0}, ILD_NORMAL));
    }
}

TEST(CImageListTest, RemovingAnImageMovesTheLaterOnesDownWithTheirMasks)
{
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(StripId));
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 4, 0));
    EXPECT_EQ(0, images.Add(&strip, White));
    EXPECT_EQ(2, images.Add(&strip, White));
    EXPECT_EQ(4, images.GetImageCount());

    // Uses a new canvas for each call, so a pixel left from an earlier drawing cannot pass for
    // this one.
    const auto leftAndRight = [&images](int index) {
        Canvas canvas;
        EXPECT_TRUE(images.Draw(&canvas.Dc(), index, POINT{10, 2}, ILD_NORMAL));
        return std::pair(canvas.Dc().GetPixel(12, 5), canvas.Dc().GetPixel(20, 5));
    };
    // The list is red, blue, red, blue. Without the image at 1 it is red, red, blue, so the last
    // valid index is 2 and removing 3 fails.
    ASSERT_TRUE(images.Remove(1));
    EXPECT_EQ(3, images.GetImageCount());
    EXPECT_EQ(std::pair(Green, Red), leftAndRight(1)) << "the second strip's red picture, its mask kept";
    EXPECT_EQ(std::pair(Blue, Blue), leftAndRight(2));
    EXPECT_FALSE(images.Remove(3));

    ASSERT_TRUE(images.SetImageCount(5));
    // Going from three images to five adds 3 and 4. They come out black and not green, so a blank
    // image covers the canvas.
    EXPECT_EQ(std::pair(RGB(0, 0, 0), RGB(0, 0, 0)), leftAndRight(4)) << "added images are blank";
    EXPECT_EQ(std::pair(Blue, Blue), leftAndRight(2));
    ASSERT_TRUE(images.SetImageCount(2));
    EXPECT_EQ(std::pair(Green, Red), leftAndRight(1));
    EXPECT_FALSE(images.Draw(nullptr, 2, POINT{0, 0}, ILD_NORMAL));

    // An index of -1 removes all the images.
    ASSERT_TRUE(images.Remove(-1));
    EXPECT_EQ(0, images.GetImageCount());
}

TEST(CImageListTest, AListFromTheResourceTablesTakesOneImagePerWidthAndIsGoneWithItsObject)
{
    // Kept outside the block so that the handle can still be asked about after its object is gone.
    HIMAGELIST handle = nullptr;
    {
        CImageList images;
        ASSERT_TRUE(images.Create(StripId, 16, 0, White));
        handle = images.GetSafeHandle();
        EXPECT_EQ(2, images.GetImageCount());
        EXPECT_EQ(&images, CImageList::FromHandle(handle));
        int cx = 0;
        int cy = 0;
        ASSERT_TRUE(ImageList_GetIconSize(handle, &cx, &cy));
        EXPECT_EQ(16, cy);
        Canvas canvas;
        images.Draw(&canvas.Dc(), 1, POINT{0, 0}, ILD_TRANSPARENT);
        EXPECT_EQ(Blue, canvas.Dc().GetPixel(3, 3));
    }
    // The object destroyed its list when it left the block, and a handle that is no longer valid
    // gives -1 where an empty list would give 0.
    EXPECT_EQ(-1, ImageList_GetImageCount(handle));
}

TEST(CImageListTest, ControlsHandBackTheObjectOfTheImageListTheyHadBefore)
{
    UiDriver ui;
    ControlsTest::ControlsDialog dialog;
    ASSERT_TRUE(dialog.Create(ControlsTest::ControlsTemplate));
    CListCtrl report;
    ASSERT_TRUE(report.SubclassDlgItem(ControlsTest::IDC_REPORT, &dialog));
    CImageList first;
    CImageList second;
    ASSERT_TRUE(first.Create(16, 16, ILC_COLOR24, 0, 0));
    ASSERT_TRUE(second.Create(16, 16, ILC_COLOR24, 0, 0));
    // No list was set before, so there is none to hand back. The next call must return the very
    // object first, not a new wrapper around its handle.
    EXPECT_EQ(nullptr, report.SetImageList(&first, LVSIL_SMALL));
    EXPECT_EQ(&first, report.SetImageList(&second, LVSIL_SMALL));
    EXPECT_EQ(&second, report.GetImageList(LVSIL_SMALL));
    // A handle nobody's object holds gets a wrapper that does not destroy it.
    const HIMAGELIST loose = ImageList_Create(16, 16, ILC_COLOR24, 0, 0);
    CImageList* wrapper = CImageList::FromHandle(loose);
    ASSERT_NE(nullptr, wrapper);
    // The refusal leaves the list alive, as the count of 0 shows, so the code that created the
    // handle has to destroy it itself.
    EXPECT_FALSE(wrapper->DeleteImageList());
    EXPECT_EQ(0, ImageList_GetImageCount(loose));
    EXPECT_TRUE(ImageList_Destroy(loose));
}

} // namespace
