#pragma once
// The GDI objects behind the handles: pens, brushes, fonts, bitmaps, regions and the palette, with the stock ones
// that live for the whole process.

#include "platform/win/detail/RectRegion.h"
#include "platform/win/detail/Surface.h"

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <variant>

namespace Headless::detail {

struct PenObject
{
    LOGPEN pen;
};

struct BrushObject
{
    LOGBRUSH brush;
};

struct FontObject
{
    LOGFONT font;
};

struct BitmapObject
{
    BitmapSurface surface;
};

struct RegionObject
{
    RectRegion region;
};

struct PaletteObject
{
};

using GdiObject = std::variant<PenObject, BrushObject, FontObject, BitmapObject, RegionObject, PaletteObject>;

class GdiObjectTable
{
public:
    static GdiObjectTable& Instance();

    HGDIOBJ Add(GdiObject object);
    // An object that, like the stock ones, lives as long as the process.
    HGDIOBJ AddStock(GdiObject object);
    // Null for an index that names no stock object.
    HGDIOBJ Stock(int index) const;
    // The 1 x 1 bitmap every memory context starts with.
    HBITMAP DefaultBitmap() const { return m_defaultBitmap; }
    bool IsStock(HGDIOBJ handle) const;
    GdiObject* Find(HGDIOBJ handle);
    template <class Object> Object* Find(HGDIOBJ handle)
    {
        GdiObject* object = Find(handle);
        return object ? std::get_if<Object>(object) : nullptr;
    }
    void Remove(HGDIOBJ handle);
    // The objects made and not yet deleted, the stock ones left out.
    std::size_t LiveCount() const { return m_objects.size() - m_permanent.size(); }

private:
    GdiObjectTable();

    std::unordered_map<HGDIOBJ, GdiObject> m_objects;
    std::map<int, HGDIOBJ> m_stock;
    std::set<HGDIOBJ> m_permanent; // every stock object
    HBITMAP m_defaultBitmap = nullptr;
    std::uintptr_t m_nextHandle = 0x1000;
};

} // namespace Headless::detail
