/*
 * Keeps one process-wide list of font descriptions, where a font's number is its index. Entries
 * are only appended, so a number once given out keeps its meaning. GDI fonts are not cached:
 * drawing and measuring each build one from a copied description.
 */
#include "platform/hosted/HostedFontTable.h"

#include "platform/hosted/IChartOperations.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <vector>

namespace HostedFontTable {

namespace {

struct FontSpec
{
    std::string face;
    float size;
    LONG style;
};

struct Table
{
    std::mutex mutex;
    // Entry 0 exists from the start, so SpecOf has a fallback.
    std::vector<FontSpec> fonts{FontSpec{"Microsoft Sans Serif", 8.25f, FontStyleRegular}};
};

Table& Fonts()
{
    static Table table;
    return table;
}

// Returns a copy, because another thread's Create may move the vector's elements once the lock is
// released. An unknown number gives font 0.
FontSpec SpecOf(LONG font)
{
    Table& table = Fonts();
    const std::lock_guard lock(table.mutex);
    const auto index = static_cast<std::size_t>(font);
    return font >= 0 && index < table.fonts.size() ? table.fonts[index] : table.fonts[0];
}

} // namespace

LONG Create(const std::string& face, float size, LONG style)
{
    // Written as !(size > 0) so that NaN is refused as well.
    if (face.empty() || !(size > 0)) return -1;
    Table& table = Fonts();
    const std::lock_guard lock(table.mutex);
    table.fonts.push_back(FontSpec{face, size, style});
    return static_cast<LONG>(table.fonts.size() - 1);
}

bool Exists(LONG font)
{
    Table& table = Fonts();
    const std::lock_guard lock(table.mutex);
    return font >= 0 && static_cast<std::size_t>(font) < table.fonts.size();
}

HFONT CreateGdiFont(LONG font)
{
    // A negative height asks GDI for character height rather than cell height: 8.25 points gives
    // 8.25 * 96 / 72 = 11, passed as -11.
    const FontSpec described = SpecOf(font);
    // Points at 96 pixels per inch.
    const int height = -static_cast<int>(std::lround(described.size * 96.0 / 72.0));
    return CreateFont(height, 0, 0, 0, described.style == FontStyleBold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                      DEFAULT_CHARSET, 0, 0, 0, 0, described.face.c_str());
}

LONG MeasureText(const std::string& text, LONG font)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const HFONT gdiFont = CreateGdiFont(font);
    const HGDIOBJ old = SelectObject(dc, gdiFont);
    SIZE size{};
    GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
    // The old font goes back first, since a font must not be deleted while a device context has it
    // selected.
    SelectObject(dc, old);
    DeleteObject(gdiFont);
    DeleteDC(dc);
    return size.cx;
}

std::string Describe(LONG font)
{
    const FontSpec described = SpecOf(font);
    char size[32];
    std::snprintf(size, sizeof size, "%g", described.size);
    return described.face + " " + size + (described.style == FontStyleBold ? " bold" : "");
}

} // namespace HostedFontTable
