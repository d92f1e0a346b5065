#include "platform/win/detail/GlyphCache.h"

#include "platform/win/detail/TextModel.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <tuple>

namespace Headless::detail {

namespace {

// The build names the folders the fonts' packages install into.
constexpr const char* BitmapFontDirectory = KIVORA_BITMAP_FONT_DIR "/";
constexpr const char* OutlineFontDirectory = KIVORA_OUTLINE_FONT_DIR "/";
constexpr const char* OutlineFontFiles[] = {"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf",
                                            "DejaVuSansMono-Oblique.ttf", "DejaVuSansMono-BoldOblique.ttf"};

// The fixed bitmap fonts, each made for one cell size, and the styles each comes in (B bold, O oblique).
struct Strike
{
    int width;
    int height;
    const char* styles;
};
constexpr Strike Strikes[] = {{5, 7, ""},    {5, 8, ""},    {6, 9, ""},   {6, 10, ""},   {6, 12, ""},
                              {6, 13, "BO"}, {7, 13, "BO"}, {7, 14, "B"}, {8, 13, "BO"}, {8, 16, ""},
                              {9, 15, "B"},  {9, 18, "B"},  {10, 20, ""}, {12, 24, ""}};
// A strike serves a cell at most this many rows taller than itself; a larger cell looks better in the outline font.
constexpr int MostSpareRows = 3;

FT_Library Library()
{
    static FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) throw std::runtime_error("Pictures: FreeType cannot start");
        return created;
    }();
    return library;
}

// Faces are opened once and kept for the life of the process.
FT_Face FaceOf(const std::string& path)
{
    static std::map<std::string, FT_Face> faces;
    if (const auto found = faces.find(path); found != faces.end()) return found->second;
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), path.c_str(), 0, &face) != 0)
        throw std::runtime_error("Pictures: cannot read the font " + path);
    return faces.emplace(path, face).first->second;
}

// The tallest strike of the cell's width that fits the cell, or null.
const Strike* StrikeFor(const FontMetrics& metrics)
{
    const Strike* best = nullptr;
    for (const Strike& strike : Strikes) {
        if (strike.width != metrics.advance || strike.height > metrics.height ||
            strike.height < metrics.height - MostSpareRows)
            continue;
        if (best == nullptr || strike.height > best->height) best = &strike;
    }
    return best;
}

std::string StrikeFile(const Strike& strike, char style)
{
    std::string name = std::to_string(strike.width) + "x" + std::to_string(strike.height);
    if (style != 0) name += style;
    return BitmapFontDirectory + name + ".pcf.gz";
}

// Copies the glyph's bitmap into the cell with its origin at (left, baseline), cutting what falls outside.
void Place(const FT_Bitmap& bitmap, int left, int top, GlyphCell& cell)
{
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const int y = top + static_cast<int>(row);
        if (y < 0 || y >= cell.height) continue;
        const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        for (unsigned column = 0; column < bitmap.width; ++column) {
            const int x = left + static_cast<int>(column);
            if (x < 0 || x >= cell.width) continue;
            const std::uint8_t value = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                           ? ((line[column / 8] & (0x80 >> (column % 8))) != 0 ? 255 : 0)
                                           : line[column];
            std::uint8_t& pixel = cell.coverage[static_cast<std::size_t>(y) * cell.width + x];
            pixel = std::max(pixel, value);
        }
    }
}

// Bold from a regular glyph: each stroke a pixel wider to the right, except where that would close the one-pixel gap
// before the next stroke, so narrow letters (m, w) keep their strokes apart.
void Embolden(GlyphCell& cell)
{
    for (int y = 0; y < cell.height; ++y) {
        const auto row = cell.coverage.begin() + static_cast<std::ptrdiff_t>(y) * cell.width;
        const std::vector<std::uint8_t> regular(row, row + cell.width);
        for (int x = 1; x < cell.width; ++x) {
            if (regular[x] == 0 && regular[x - 1] != 0 && (x + 1 == cell.width || regular[x + 1] == 0))
                row[x] = regular[x - 1];
        }
    }
}

int RowRuns(const GlyphCell& cell, int y)
{
    int runs = 0;
    for (int x = 0; x < cell.width; ++x)
        runs += cell.At(x, y) != 0 && (x == 0 || cell.At(x - 1, y) == 0) ? 1 : 0;
    return runs;
}

// A bold glyph whose strokes ran together where the regular one keeps them apart (a bold m as a block).
bool StrokesMerged(const GlyphCell& bold, const GlyphCell& regular)
{
    for (int y = 0; y < bold.height; ++y)
        if (RowRuns(bold, y) < RowRuns(regular, y)) return true;
    return false;
}

// These fonts draw every glyph as a bitmap of the whole cell, so a full-height glyph's top is the font's ascent (their
// faces report none).
int StrikeAscent(FT_Face face, const Strike& strike)
{
    const FT_UInt index = FT_Get_Char_Index(face, U'M');
    if (index != 0 && FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0 &&
        static_cast<int>(face->glyph->bitmap.rows) == strike.height)
        return face->glyph->bitmap_top;
    return strike.height - std::max(1, strike.height / 6);
}

// The glyph of one style of the strike (0 regular, B bold, O oblique) into the cell; false when it has none.
bool PlaceFromStrike(const Strike& strike, char style, char32_t character, const FontMetrics& metrics, GlyphCell& cell)
{
    const FT_Face face = FaceOf(StrikeFile(strike, style));
    const FT_UInt index = FT_Get_Char_Index(face, character);
    const int ascent = StrikeAscent(face, strike);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) return false;
    if (face->glyph->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0)
        return false;
    // The strike's baseline goes on the cell's, moved up where its descent would leave the cell.
    const int top = std::max(0, std::min(metrics.ascent - ascent, metrics.height - strike.height));
    Place(face->glyph->bitmap, face->glyph->bitmap_left, top + ascent - face->glyph->bitmap_top, cell);
    return true;
}

// False when the strike has no glyph for the character. Bold takes the strike's bold glyph unless its strokes ran
// together, else widens the regular one.
bool DrawFromStrike(const Strike& strike, char32_t character, const FontMetrics& metrics, bool bold, bool italic,
                    GlyphCell& cell)
{
    const std::string styles = strike.styles;
    const char plain = italic && styles.find('O') != std::string::npos ? 'O' : 0;
    if (!PlaceFromStrike(strike, plain, character, metrics, cell)) return false;
    if (!bold) return true;
    GlyphCell heavy{cell.width, cell.height, std::vector<std::uint8_t>(cell.coverage.size())};
    if (styles.find('B') != std::string::npos && PlaceFromStrike(strike, 'B', character, metrics, heavy) &&
        !StrokesMerged(heavy, cell)) {
        cell = std::move(heavy);
        return true;
    }
    Embolden(cell);
    return true;
}

void DrawFromOutline(char32_t character, const FontMetrics& metrics, bool bold, bool italic, GlyphCell& cell)
{
    const FT_Face face =
        FaceOf(std::string(OutlineFontDirectory) + OutlineFontFiles[(bold ? 1 : 0) | (italic ? 2 : 0)]);
    // Narrowed to the cell's advance: the model's cells are narrower than the font's.
    const double unitAdvance = static_cast<double>(face->max_advance_width) / face->units_per_EM;
    const auto width = static_cast<FT_F26Dot6>(std::lround(metrics.advance / unitAdvance * 64));
    if (FT_Set_Char_Size(face, width, static_cast<FT_F26Dot6>(metrics.em) * 64, 72, 72) != 0) return;
    FT_UInt index = FT_Get_Char_Index(face, character);
    if (index == 0) index = FT_Get_Char_Index(face, U'?');
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return;
    // Descenders reach the cell's bottom; the ascent above them is what is left.
    const double descender = -static_cast<double>(face->descender) / face->units_per_EM;
    const int baseline = metrics.height - static_cast<int>(std::ceil(descender * metrics.em));
    Place(face->glyph->bitmap, face->glyph->bitmap_left, baseline - face->glyph->bitmap_top, cell);
}

} // namespace

const GlyphCell& GlyphCache::Of(char32_t character, const FontMetrics& metrics, bool bold, bool italic)
{
    using Key = std::tuple<char32_t, int, int, int, int, bool, bool>;
    static std::mutex guard;
    static std::map<Key, GlyphCell> cells;
    const std::lock_guard lock(guard);
    const Key key{character, metrics.em, metrics.advance, metrics.height, metrics.ascent, bold, italic};
    if (const auto found = cells.find(key); found != cells.end()) return found->second;
    GlyphCell cell{metrics.advance, metrics.height,
                   std::vector<std::uint8_t>(static_cast<std::size_t>(metrics.advance) * metrics.height)};
    // Spaces and control characters leave their cells blank.
    if (character > U' ' && character != 0x7F) {
        const Strike* strike = StrikeFor(metrics);
        if (strike == nullptr || !DrawFromStrike(*strike, character, metrics, bold, italic, cell))
            DrawFromOutline(character, metrics, bold, italic, cell);
    }
    return cells.emplace(key, std::move(cell)).first->second;
}

} // namespace Headless::detail
