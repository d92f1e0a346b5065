/*
 * Stores same-sized pictures behind HIMAGELIST handles in one static table and paints them through
 * GDI. ImageList_Add and ImageList_AddMasked differ only in how they decide which pixels are
 * transparent; both hand the result to AddImages, which cuts the strip and appends the pieces.
 * ImageList_Draw takes one image out again and paints it from a temporary bitmap. Images are
 * addressed by position, so removing one renumbers those behind it.
 */
#include "platform/win/WinImageList.h"

#include "platform/win/DrawingRecord.h"
#include "platform/win/WinGdi.h"
#include "platform/win/detail/HandleTable.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace {

// The images lie one after another in two buffers (dialogs cut strips of 150 pictures, an allocation each was most
// of the cost): image i's pixels from i * cx * cy on, rows top-down.
struct ImageList
{
    // Both sizes are positive, as ImageList_Create ensures; Count and AddImages divide by them.
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
    std::vector<std::uint32_t> pixels;     // 0x00RRGGBB
    std::vector<std::uint8_t> transparent; // 1 per masked pixel; empty when the list has no mask

    std::size_t ImageSize() const { return static_cast<std::size_t>(cx) * static_cast<std::size_t>(cy); }
    // The count is derived from the buffer, not stored: 768 pixels of 16 x 16 images are 3 images.
    // Pixels must therefore be added and removed in whole images.
    int Count() const { return static_cast<int>(pixels.size() / ImageSize()); }
    bool Masked() const { return (flags & ILC_MASK) != 0; }
    // Keeps both buffers the same length when there is a mask. Added images are black and opaque,
    // and shrinking drops images from the end.
    void Resize(std::size_t count)
    {
        pixels.resize(count * ImageSize(), 0);
        if (Masked()) transparent.resize(count * ImageSize(), 0);
    }
};

// The table is built on first use, so it is ready however early a list is created.
Headless::detail::HandleTable<HIMAGELIST, ImageList>& Table()
{
    static Headless::detail::HandleTable<HIMAGELIST, ImageList> table;
    return table;
}

ImageList* Find(HIMAGELIST list)
{
    return Table().Find(list);
}

// On success description holds the bitmap's size, which callers need as the row length of the
// returned pixels. A null handle, a failed query or an incomplete copy gives nullopt.
std::optional<std::vector<std::uint32_t>> PixelsOf(HBITMAP bitmap, BITMAP& description)
{
    if (bitmap == nullptr || GetObject(bitmap, sizeof description, &description) != sizeof description)
        return std::nullopt;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(description.bmWidth) * description.bmHeight);
    const auto bytes = static_cast<LONG>(pixels.size() * sizeof(std::uint32_t));
    if (GetBitmapBits(bitmap, bytes, pixels.data()) != bytes) return std::nullopt;
    return pixels;
}

// Cuts the bitmap's pixels into images of the list's size; transparent holds a byte a bitmap pixel (1 where masked)
// and is only read when the list has a mask. A row at a time: dialogs showing pictures cut strips of thousands.
int AddImages(HIMAGELIST handle, const std::optional<std::vector<std::uint32_t>>& pixels, const BITMAP& description,
              const std::vector<std::uint8_t>& transparent)
{
    ImageList* list = Find(handle);
    // Failed reads from PixelsOf end here as -1, so callers need not test for them. A bitmap
    // taller than the list's images is accepted and its lower rows are ignored.
    if (list == nullptr || !pixels || description.bmHeight < list->cy) return -1;
    // A strip 70 wide cut into images 16 wide gives 4 and drops the last 6 columns.
    const int count = description.bmWidth / list->cx;
    if (count == 0) return -1;
    // Must be read before Resize, which changes what Count answers.
    const int first = list->Count();
    const std::size_t size = list->ImageSize();
    list->Resize(static_cast<std::size_t>(first) + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::size_t image = (static_cast<std::size_t>(first) + static_cast<std::size_t>(i)) * size;
        for (int y = 0; y < list->cy; ++y) {
            // With a strip 64 wide and images of 16 x 16, row 3 of piece 2 starts at 3 * 64 + 2 *
            // 16 = 224. If the list held 5 images, it goes to (5 + 2) * 256 + 3 * 16 = 1840.
            const std::size_t from =
                static_cast<std::size_t>(y) * description.bmWidth + static_cast<std::size_t>(i) * list->cx;
            const std::size_t to = image + static_cast<std::size_t>(y) * list->cx;
            std::copy_n(pixels->begin() + static_cast<std::ptrdiff_t>(from), list->cx,
                        list->pixels.begin() + static_cast<std::ptrdiff_t>(to));
            if (list->Masked())
                std::copy_n(transparent.begin() + static_cast<std::ptrdiff_t>(from), list->cx,
                            list->transparent.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
    return first;
}

// A pixel has red in its high byte while a COLORREF has it in the low one: 0xFF8000 becomes
// 0x0080FF.
COLORREF ColourOf(std::uint32_t pixel)
{
    return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8), static_cast<BYTE>(pixel));
}

// A colour none of the image's visible pixels has, for the transparent ones to be left out by.
std::uint32_t KeyFor(std::span<const std::uint32_t> pixels, std::span<const std::uint8_t> transparent)
{
    // Starts at magenta; if that is taken, the next key is 0x000200. The step is odd, so the
    // sequence passes through all 24-bit values before repeating, and the search ends unless the
    // visible pixels use every one of them. Both spans must have the same length.
    for (std::uint32_t key = 0xFF00FF;; key = (key + 0x010101) & 0xFFFFFF) {
        bool used = false;
        for (std::size_t i = 0; i < pixels.size() && !used; ++i)
            used = !transparent[i] && pixels[i] == key;
        if (!used) return key;
    }
}

} // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int)
{
    if (cx <= 0 || cy <= 0) return nullptr;
    auto list = std::make_unique<ImageList>();
    list->cx = cx;
    list->cy = cy;
    list->flags = flags;
    return Table().Add(std::move(list));
}

BOOL ImageList_Destroy(HIMAGELIST list)
{
    return Table().Erase(list);
}

int ImageList_GetImageCount(HIMAGELIST list)
{
    const ImageList* found = Find(list);
    return found != nullptr ? found->Count() : -1;
}

BOOL ImageList_SetImageCount(HIMAGELIST list, UINT count)
{
    ImageList* found = Find(list);
    if (found == nullptr) return FALSE;
    // Shrinking discards the highest indexes, so the remaining images keep theirs.
    found->Resize(count);
    return TRUE;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy)
{
    const ImageList* found = Find(list);
    if (found == nullptr) return FALSE;
    // Either pointer may be null when the caller wants just one dimension.
    if (cx != nullptr) *cx = found->cx;
    if (cy != nullptr) *cy = found->cy;
    return TRUE;
}

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask)
{
    BITMAP maskDescription{};
    const auto maskPixels = mask != nullptr ? PixelsOf(mask, maskDescription) : std::nullopt;
    // An unreadable mask fails the whole call instead of adding the images as opaque.
    if (mask != nullptr && !maskPixels) return -1;
    BITMAP description{};
    const auto pixels = PixelsOf(image, description);
    std::vector<std::uint8_t> transparent;
    if (pixels) {
        // White mask pixels are the transparent ones; beyond the mask nothing is.
        transparent.assign(pixels->size(), 0);
        // Only the area both bitmaps share is examined; without a mask it is empty and the loops
        // do not run.
        const int width = maskPixels ? std::min(description.bmWidth, maskDescription.bmWidth) : 0;
        const int height = maskPixels ? std::min(description.bmHeight, maskDescription.bmHeight) : 0;
        // Each buffer is indexed by its own bitmap's width. With an image 64 wide and a mask 32
        // wide, x 5 in row 2 is entry 133 of the image and 69 of the mask. The mask pixel's top
        // byte is ignored.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                transparent[static_cast<std::size_t>(y) * description.bmWidth + x] =
                    ((*maskPixels)[static_cast<std::size_t>(y) * maskDescription.bmWidth + x] & 0xFFFFFF) == 0xFFFFFF;
    }
    return AddImages(list, pixels, description, transparent);
}

int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask)
{
    // Converted once to the form the pixels are stored in, as the red and blue bytes of a COLORREF
    // lie the other way round.
    const std::uint32_t key = Headless::PixelOf(mask);
    BITMAP description{};
    const auto pixels = PixelsOf(image, description);
    std::vector<std::uint8_t> transparent;
    if (pixels) {
        transparent.resize(pixels->size());
        std::transform(pixels->begin(), pixels->end(), transparent.begin(),
                       [key](std::uint32_t pixel) { return static_cast<std::uint8_t>(pixel == key); });
    }
    return AddImages(list, pixels, description, transparent);
}

BOOL ImageList_Remove(HIMAGELIST list, int index)
{
    ImageList* found = Find(list);
    if (found == nullptr || index >= found->Count() || index < -1) return FALSE;
    // Size and flags survive, so the emptied list can be filled again.
    if (index == -1) {
        found->pixels.clear();
        found->transparent.clear();
        return TRUE;
    }
    // For 16 x 16 images, index 2 covers pixels 512 up to 768. The mask must lose the same range,
    // or later images would be drawn with the wrong transparency.
    const auto from = static_cast<std::ptrdiff_t>(static_cast<std::size_t>(index) * found->ImageSize());
    const auto to = from + static_cast<std::ptrdiff_t>(found->ImageSize());
    found->pixels.erase(found->pixels.begin() + from, found->pixels.begin() + to);
    if (found->Masked()) found->transparent.erase(found->transparent.begin() + from, found->transparent.begin() + to);
    return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style)
{
    const ImageList* found = Find(list);
    if (found == nullptr || index < 0 || index >= found->Count()) return FALSE;
    const std::size_t size = found->ImageSize();
    const auto first = static_cast<std::ptrdiff_t>(static_cast<std::size_t>(index) * size);
    // A copy, because the transparent pixels are overwritten below and the list must keep its own.
    std::vector<std::uint32_t> pixels(found->pixels.begin() + first,
                                      found->pixels.begin() + first + static_cast<std::ptrdiff_t>(size));
    const std::span<const std::uint8_t> transparent =
        found->Masked()
            ? std::span<const std::uint8_t>(found->transparent).subspan(static_cast<std::size_t>(first), size)
            : std::span<const std::uint8_t>();
    // A list without a mask has an empty span, so nothing is found. ILD_IMAGE, or an image with no
    // transparent pixel, takes the plain BitBlt and skips the key search.
    const bool masked =
        !(style & ILD_IMAGE) && std::find(transparent.begin(), transparent.end(), 1) != transparent.end();
    std::uint32_t key = 0;
    if (masked) {
        key = KeyFor(pixels, transparent);
        // The hidden pixels take a colour no visible one has, so TransparentBlt leaves out exactly
        // those.
        for (std::size_t i = 0; i < pixels.size(); ++i)
            if (transparent[i]) pixels[i] = key;
    }
    const HBITMAP bitmap = CreateBitmap(found->cx, found->cy, 1, 32, pixels.data());
    const HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ previous = SelectObject(source, bitmap);
    const BOOL drawn =
        masked ? TransparentBlt(dc, x, y, found->cx, found->cy, source, 0, 0, found->cx, found->cy, ColourOf(key))
               : BitBlt(dc, x, y, found->cx, found->cy, source, 0, 0, SRCCOPY);
    // The bitmap has to be deselected before DeleteObject, since GDI does not delete one that is
    // still selected into a context.
    SelectObject(source, previous);
    DeleteDC(source);
    DeleteObject(bitmap);
    return drawn;
}

namespace Headless {

std::size_t LiveImageLists()
{
    return Table().Size();
}

} // namespace Headless
