/*
 * Owns the GDI objects in one map and gives out counted-up numbers as their handles. The
 * constructor creates the stock objects through AddStock, which also marks them permanent, and
 * Find leads from a handle back to the object. Remove erases whatever it is given, so questions to
 * IsStock or DeviceContextTable::Selects belong before it.
 */
#include "platform/win/detail/GdiObjectTable.h"

#include <cstring>

namespace Headless::detail {

namespace {

LOGFONT StockFont(LONG height, LONG weight, BYTE pitchAndFamily, const char* face)
{
    LOGFONT font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfCharSet = ANSI_CHARSET;
    font.lfPitchAndFamily = pitchAndFamily;
    // The struct starts zeroed and the last character is never written, so a long name is cut but
    // still terminated.
    std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return font;
}

} // namespace

GdiObjectTable& GdiObjectTable::Instance()
{
    // Never destroyed, so wrappers with static storage can still delete their objects at exit.
    static GdiObjectTable* table = new GdiObjectTable;
    return *table;
}

GdiObjectTable::GdiObjectTable()
{
    const auto brush = [](COLORREF colour) { return BrushObject{{BS_SOLID, colour, 0}}; };
    // A LOGPEN's width is a point of which just x counts.
    const auto pen = [](int style, COLORREF colour) { return PenObject{{static_cast<UINT>(style), {1, 0}, colour}}; };
    m_stock[WHITE_BRUSH] = AddStock(brush(RGB(255, 255, 255)));
    m_stock[LTGRAY_BRUSH] = AddStock(brush(RGB(192, 192, 192)));
    m_stock[GRAY_BRUSH] = AddStock(brush(RGB(128, 128, 128)));
    m_stock[DKGRAY_BRUSH] = AddStock(brush(RGB(64, 64, 64)));
    m_stock[BLACK_BRUSH] = AddStock(brush(RGB(0, 0, 0)));
    m_stock[NULL_BRUSH] = AddStock(BrushObject{{BS_NULL, 0, 0}});
    m_stock[WHITE_PEN] = AddStock(pen(PS_SOLID, RGB(255, 255, 255)));
    m_stock[BLACK_PEN] = AddStock(pen(PS_SOLID, RGB(0, 0, 0)));
    m_stock[NULL_PEN] = AddStock(pen(PS_NULL, 0));
    // One object under three indexes. LiveCount subtracts permanent handles, not indexes, so the
    // sharing does not upset it.
    const HGDIOBJ fixedFont = AddStock(FontObject{StockFont(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier")});
    m_stock[OEM_FIXED_FONT] = fixedFont;
    m_stock[ANSI_FIXED_FONT] = fixedFont;
    m_stock[SYSTEM_FIXED_FONT] = fixedFont;
    m_stock[ANSI_VAR_FONT] = AddStock(FontObject{StockFont(12, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif")});
    m_stock[SYSTEM_FONT] = AddStock(FontObject{StockFont(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System")});
    m_stock[DEVICE_DEFAULT_FONT] = m_stock[SYSTEM_FONT];
    // A negative height asks for a character height of 11, while the positive ones above are cell
    // heights.
    m_stock[DEFAULT_GUI_FONT] =
        AddStock(FontObject{StockFont(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Shell Dlg")});
    m_stock[DEFAULT_PALETTE] = AddStock(PaletteObject{});
    // Permanent but without a stock index, so Stock does not find it.
    m_defaultBitmap = static_cast<HBITMAP>(AddStock(BitmapObject{BitmapSurface(1, 1)}));
}

HGDIOBJ GdiObjectTable::Add(GdiObject object)
{
    const HGDIOBJ handle = reinterpret_cast<HGDIOBJ>(m_nextHandle);
    // Numbers are not reused, so the handle of a removed object finds nothing instead of a newer
    // object.
    m_nextHandle += 0x10;
    m_objects.emplace(handle, std::move(object));
    return handle;
}

HGDIOBJ GdiObjectTable::Stock(int index) const
{
    const auto found = m_stock.find(index);
    return found == m_stock.end() ? nullptr : found->second;
}

HGDIOBJ GdiObjectTable::AddStock(GdiObject object)
{
    const HGDIOBJ handle = Add(std::move(object));
    m_permanent.insert(handle);
    return handle;
}

bool GdiObjectTable::IsStock(HGDIOBJ handle) const
{
    return m_permanent.contains(handle);
}

GdiObject* GdiObjectTable::Find(HGDIOBJ handle)
{
    const auto found = m_objects.find(handle);
    // The pointer stays valid while other objects are added, because an unordered_map does not
    // move its elements; it ends when this object is removed.
    return found == m_objects.end() ? nullptr : &found->second;
}

void GdiObjectTable::Remove(HGDIOBJ handle)
{
    m_objects.erase(handle);
}

} // namespace Headless::detail
