/*
 * Makes bitmaps and moves their bits through the GDI functions of the same names. The creating
 * calls end in Attach, which gives the new handle to this object and supplies the BOOL answer.
 * LoadBitmap turns a resource's colours into pixel words and then goes through CreateBitmap as
 * well.
 */
#include "platform/mfc/CBitmap.h"

#include "platform/mfc/CDC.h"
#include "platform/win/DrawingRecord.h"
#include "resources/ResourceTable.h"

#include <algorithm>
#include <cstdint>
#include <vector>

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

CBitmap* CBitmap::FromHandle(HBITMAP handle)
{
    return Mfc::detail::GdiObjectMap::Instance().FromHandle<CBitmap>(handle);
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    // A null dc answers FALSE before GDI is asked for anything.
    return dc && Attach(::CreateCompatibleBitmap(dc->GetSafeHdc(), width, height));
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    const Resources::Bitmap* resource = Resources::FindBitmap(id);
    if (!resource) return FALSE;
    const std::span<const COLORREF> colours = resource->Pixels();
    // CreateBitmap reads width times height pixels from a bare pointer, so a table of another size
    // is refused: 16 by 8 needs exactly 128 colours.
    if (colours.size() != static_cast<std::size_t>(resource->width) * resource->height) return FALSE;
    std::vector<std::uint32_t> pixels(colours.size());
    std::transform(colours.begin(), colours.end(), pixels.begin(), [](COLORREF c) { return Headless::PixelOf(c); });
    // One plane of 32 bits makes each vector element one pixel, so the rows follow each other
    // without padding.
    return CreateBitmap(resource->width, resource->height, 1, 32, pixels.data());
}

int CBitmap::GetBitmap(BITMAP* description) const
{
    return GetObject(sizeof *description, description);
}

DWORD CBitmap::SetBitmapBits(DWORD size, const void* bits)
{
    return static_cast<DWORD>(::SetBitmapBits(*this, size, bits));
}

DWORD CBitmap::GetBitmapBits(DWORD size, LPVOID bits) const
{
    return static_cast<DWORD>(::GetBitmapBits(*this, static_cast<LONG>(size), bits));
}
