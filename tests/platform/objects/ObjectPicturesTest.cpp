// The object pictures as the library finds them: through the resource chain, cut into an image list, drawn
// transparent, one picture of its own for every logical id a model class answers.

#include "resources/tables/ObjectPictures.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/mfc/AfxFindResourceHandle.h"
#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CImageList.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "resources/ResourceTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

using Resources::Images::IDB_LIST_PICTURES;
using Resources::Images::IDB_OBJECT_PICTURES;
using Resources::Images::PictureCount;
using Resources::Images::PictureSize;

// Resource names made from numbers carry 16 bits, at most 65535. Passed that way, 66310 would
// arrive as 774 and ask for a different resource.
constexpr UINT OwnDialog = 66310;
// A pixel that still has this colour after drawing counts as transparent. It must not be white, or
// white left over from a picture could not be told from the canvas.
constexpr COLORREF Canvas = RGB(0, 128, 128);
constexpr Resources::DialogTemplate kDialogs[] = {{OwnDialog, "Own", 0, 0, {0, 0, 10, 10}, {8, "MS Shell Dlg"}, {}}};
const Resources::ResourceTable kTable{"object picture tests", kDialogs, {}, {}, nullptr};
// Registers the table during static initialisation, before any test runs. It stands after kTable
// because objects in one source file are initialised in order of definition.
const Resources::ResourceRegistrar kRegistrar(kTable);

TEST(ObjectPicturesTest, TheResourceChainFindsTheStripsAndNothingForAnAbsentId)
{
    const HINSTANCE pictures = AfxFindResourceHandle(MAKEINTRESOURCE(IDB_OBJECT_PICTURES), RT_BITMAP);
    EXPECT_NE(nullptr, pictures);
    // Both strips must come from the same module, not merely both be found.
    EXPECT_EQ(pictures, AfxFindResourceHandle(MAKEINTRESOURCE(IDB_LIST_PICTURES), RT_BITMAP));
    // This program's own table lies in another module than the library's (its id is above what a resource name
    // holds, so it is asked for by number).
    const HINSTANCE own = Resources::FindModule(Resources::ResourceKind::Dialog, OwnDialog);
    EXPECT_NE(nullptr, own);
    EXPECT_NE(pictures, own);

    // The second and fourth rows keep an id that is found as a bitmap and change only the kind, so
    // a search that ignores the kind would fail on them.
    const struct
    {
        const char* name;
        LPCTSTR resource;
        LPCTSTR type;
    } absent[] = {
        {"no bitmap of that id", MAKEINTRESOURCE(4155), RT_BITMAP},
        {"a bitmap id asked as a dialog", MAKEINTRESOURCE(IDB_OBJECT_PICTURES), RT_DIALOG},
        {"a name that is no id", "BITMAP4154", RT_BITMAP},
        {"a kind the chain does not hold", MAKEINTRESOURCE(IDB_OBJECT_PICTURES), MAKEINTRESOURCE(14)},
    };
    for (const auto& c : absent) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nullptr, AfxFindResourceHandle(c.resource, c.type));
    }
}

// Each picture of the list drawn on its own canvas, pixel by pixel.
std::vector<std::vector<COLORREF>> DrawnPictures(UINT bitmapId)
{
    // The checks in this function are EXPECT rather than ASSERT, because a GoogleTest ASSERT
    // returns without a value and cannot be used where a result is due.
    CBitmap strip;
    EXPECT_TRUE(strip.LoadBitmap(bitmapId));
    BITMAP description{};
    strip.GetBitmap(&description);
    EXPECT_EQ(PictureSize * PictureCount, description.bmWidth);
    EXPECT_EQ(PictureSize, description.bmHeight);

    // As the trees build theirs: 16 by 16, colour with mask, one image per 16 pixels, white transparent.
    CImageList images;
    EXPECT_TRUE(images.Create(PictureSize, PictureSize, ILC_COLOR24 | ILC_MASK, description.bmWidth / PictureSize, 0));
    // Add answers the index of the first image it made, which is 0 in an empty list. The colour
    // given here is the one that the mask turns transparent.
    EXPECT_EQ(0, images.Add(&strip, RGB(255, 255, 255)));
    EXPECT_EQ(PictureCount, images.GetImageCount());

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(&dc, PictureSize, PictureSize);
    // The earlier bitmap is kept so that it can be put back at the end. The canvas is destroyed
    // before the device context, and a bitmap should not be deleted while it is still selected.
    CBitmap* previous = dc.SelectObject(&canvas);
    std::vector<std::vector<COLORREF>> pictures;
    for (int picture = 0; picture < PictureCount; ++picture) {
        // The canvas is filled again for each picture; otherwise the previous one would show
        // through the transparent places.
        dc.FillSolidRect(0, 0, PictureSize, PictureSize, Canvas);
        images.Draw(&dc, picture, {0, 0}, ILD_TRANSPARENT);
        // Pixels are stored row by row from the top, so the first is the upper left corner.
        std::vector<COLORREF>& pixels = pictures.emplace_back();
        for (int y = 0; y < PictureSize; ++y)
            for (int x = 0; x < PictureSize; ++x)
                pixels.push_back(dc.GetPixel(x, y));
    }
    dc.SelectObject(previous);
    return pictures;
}

TEST(ObjectPicturesTest, EveryPictureIsItsOwnDrawnTransparentAndNoneIsBlank)
{
    for (const UINT bitmapId : {IDB_OBJECT_PICTURES, IDB_LIST_PICTURES}) {
        SCOPED_TRACE(bitmapId);
        const std::vector<std::vector<COLORREF>> pictures = DrawnPictures(bitmapId);
        // Stops on a wrong count, because the loop below indexes the pictures up to PictureCount.
        ASSERT_EQ(static_cast<std::size_t>(PictureCount), pictures.size());
        // The set drops equal pictures, so its size matches only when no two are alike in every
        // pixel.
        std::set<std::vector<COLORREF>> distinct(pictures.begin(), pictures.end());
        EXPECT_EQ(pictures.size(), distinct.size());
        for (int picture = 0; picture < PictureCount; ++picture) {
            SCOPED_TRACE(picture);
            const std::vector<COLORREF>& pixels = pictures[static_cast<std::size_t>(picture)];
            EXPECT_EQ(Canvas, pixels.front()) << "the white corner shows the canvas";
            // A picture whose pixels all have the canvas colour has drawn nothing.
            EXPECT_NE(std::count(pixels.begin(), pixels.end(), Canvas), static_cast<std::ptrdiff_t>(pixels.size()));
            // White inside a picture must be transparent too, not just at its corner.
            EXPECT_EQ(0, std::count(pixels.begin(), pixels.end(), RGB(255, 255, 255)));
        }
    }
}

// Makes one object of each model class and checks that its id can serve as an index into the
// strip, from 0 to PictureCount - 1.
TEST(ObjectPicturesTest, EveryModelClassAnswersALogicalIdWithinTheStrip)
{
    int classes = 0;
    for (const CSmartTimeClass* smartClass : CSmartTimeClass::GetAllClasses()) {
        if (!smartClass->CanCreateObject() || !smartClass->IsDerivedFrom(&CDatabaseObject::classCDatabaseObject))
            continue;
        SCOPED_TRACE(static_cast<LPCTSTR>(smartClass->GetClassName()));
        const std::unique_ptr<CGenericObject> object(dynamic_cast<CGenericObject*>(smartClass->CreateObject()));
        ASSERT_NE(nullptr, object);
        EXPECT_GE(object->GetLogicalId(), 0);
        EXPECT_LT(object->GetLogicalId(), PictureCount);
        ++classes;
    }
    // Without this the test would pass on an empty registry, having checked nothing.
    EXPECT_GT(classes, 0);
}

} // namespace
