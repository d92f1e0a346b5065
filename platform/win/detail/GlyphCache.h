#pragma once
// The ink of one character in one cell of the text model, for pictures: drawn by a fixed bitmap font made for that
// cell where there is one, else by a monospaced outline font with grey-scale anti-aliasing, and cut to the cell.

#include <cstdint>
#include <vector>

namespace Headless::detail {

struct FontMetrics;

// Coverage from 0 (none) to 255 (full ink) for each pixel of the cell, rows top-down; exactly the cell's size
// (advance by height), so no glyph's ink leaves its cell.
struct GlyphCell
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;

    std::uint8_t At(int x, int y) const { return coverage[static_cast<std::size_t>(y) * width + x]; }
};

class GlyphCache
{
public:
    // The cell of the character in that font, made once and kept for the life of the process. The fonts are read
    // from their files, never looked up, so every machine draws the same pixels; std::runtime_error when a font file
    // cannot be read.
    static const GlyphCell& Of(char32_t character, const FontMetrics& metrics, bool bold, bool italic);
};

} // namespace Headless::detail
