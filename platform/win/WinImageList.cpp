#include "platform/win/WinImageList.h"

#include "platform/win/DrawingRecord.h"
#include "platform/win/WinGdi.h"
#include "platform/win/detail/HandleTable.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

struct Image
{
    std::vector<std::uint32_t> pixels;     // 0x00RRGGBB, rows top-down
    std::vector<std::uint8_t> transparent; // 1 per masked pixel; empty when the image has no mask
};

struct ImageList
{
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
    std::vector<Image> images;
};

Headless::detail::HandleTable<HIMAGELIST, ImageList>& Table()
{
    static Headless::detail::HandleTable<HIMAGELIST, ImageList> table;
    return table;
}

ImageList* Find(HIMAGELIST list)
{
    return Table().Find(list);
}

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
    if (list == nullptr || !pixels || description.bmHeight < list->cy) return -1;
    const int count = description.bmWidth / list->cx;
    if (count == 0) return -1;
    const bool masked = (list->flags & ILC_MASK) != 0;
    const int first = static_cast<int>(list->images.size());
    const std::size_t size = static_cast<std::size_t>(list->cx) * list->cy;
    list->images.reserve(list->images.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Image image;
        image.pixels.resize(size);
        if (masked) image.transparent.resize(size);
        for (int y = 0; y < list->cy; ++y) {
            const std::size_t from =
                static_cast<std::size_t>(y) * description.bmWidth + static_cast<std::size_t>(i) * list->cx;
            const std::size_t to = static_cast<std::size_t>(y) * list->cx;
            std::copy_n(pixels->begin() + static_cast<std::ptrdiff_t>(from), list->cx,
                        image.pixels.begin() + static_cast<std::ptrdiff_t>(to));
            if (masked)
                std::copy_n(transparent.begin() + static_cast<std::ptrdiff_t>(from), list->cx,
                            image.transparent.begin() + static_cast<std::ptrdiff_t>(to));
        }
        list->images.push_back(std::move(image));
    }
    return first;
}

COLORREF ColourOf(std::uint32_t pixel)
{
    return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8), static_cast<BYTE>(pixel));
}

// A colour none of the image's visible pixels has, for the transparent ones to be left out by.
std::uint32_t KeyFor(const Image& image)
{
    for (std::uint32_t key = 0xFF00FF;; key = (key + 0x010101) & 0xFFFFFF) {
        bool used = false;
        for (std::size_t i = 0; i < image.pixels.size() && !used; ++i)
            used = !image.transparent[i] && image.pixels[i] == key;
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
    return found != nullptr ? static_cast<int>(found->images.size()) : -1;
}

BOOL ImageList_SetImageCount(HIMAGELIST list, UINT count)
{
    ImageList* found = Find(list);
    if (found == nullptr) return FALSE;
    const std::size_t size = static_cast<std::size_t>(found->cx) * found->cy;
    Image blank{std::vector<std::uint32_t>(size, 0),
                (found->flags & ILC_MASK) ? std::vector<std::uint8_t>(size, 0) : std::vector<std::uint8_t>()};
    found->images.resize(count, blank);
    return TRUE;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy)
{
    const ImageList* found = Find(list);
    if (found == nullptr) return FALSE;
    if (cx != nullptr) *cx = found->cx;
    if (cy != nullptr) *cy = found->cy;
    return TRUE;
}

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask)
{
    BITMAP maskDescription{};
    const auto maskPixels = mask != nullptr ? PixelsOf(mask, maskDescription) : std::nullopt;
    if (mask != nullptr && !maskPixels) return -1;
    BITMAP description{};
    const auto pixels = PixelsOf(image, description);
    std::vector<std::uint8_t> transparent;
    if (pixels) {
        // White mask pixels are the transparent ones; beyond the mask nothing is.
        transparent.assign(pixels->size(), 0);
        const int width = maskPixels ? std::min(description.bmWidth, maskDescription.bmWidth) : 0;
        const int height = maskPixels ? std::min(description.bmHeight, maskDescription.bmHeight) : 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                transparent[static_cast<std::size_t>(y) * description.bmWidth + x] =
                    ((*maskPixels)[static_cast<std::size_t>(y) * maskDescription.bmWidth + x] & 0xFFFFFF) == 0xFFFFFF;
    }
    return AddImages(list, pixels, description, transparent);
}

int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask)
{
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
    if (found == nullptr || index >= static_cast<int>(found->images.size()) || index < -1) return FALSE;
    if (index == -1)
        found->images.clear();
    else
        found->images.erase(found->images.begin() + index);
    return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style)
{
    const ImageList* found = Find(list);
    if (found == nullptr || index < 0 || index >= static_cast<int>(found->images.size())) return FALSE;
    Image image = found->images[static_cast<std::size_t>(index)];
    const bool masked = !(style & ILD_IMAGE) &&
                        std::find(image.transparent.begin(), image.transparent.end(), 1) != image.transparent.end();
    std::uint32_t key = 0;
    if (masked) {
        key = KeyFor(image);
        for (std::size_t i = 0; i < image.pixels.size(); ++i)
            if (image.transparent[i]) image.pixels[i] = key;
    }
    const HBITMAP bitmap = CreateBitmap(found->cx, found->cy, 1, 32, image.pixels.data());
    const HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ previous = SelectObject(source, bitmap);
    const BOOL drawn =
        masked ? TransparentBlt(dc, x, y, found->cx, found->cy, source, 0, 0, found->cx, found->cy, ColourOf(key))
               : BitBlt(dc, x, y, found->cx, found->cy, source, 0, 0, SRCCOPY);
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
