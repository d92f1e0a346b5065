#pragma once
// The text model behind every text measure and text drawing: fixed cells per character from the font's height, so
// layouts are the same on every machine (the rules are written out at GetTextMetrics and DrawText).

#include "platform/win/WinGdi.h"

#include <string>
#include <string_view>
#include <vector>

namespace Headless::detail {

struct FontMetrics
{
    int em = 0;
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int advance = 0;

    static FontMetrics Of(const LOGFONT& font);
    TEXTMETRIC ToTextMetric(const LOGFONT& font) const;
    int Width(std::string_view text) const;
};

// Code points of UTF-8 text; a stray continuation byte counts as one.
int CharacterCount(std::string_view text);

struct TextLine
{
    std::string text; // as shown: prefixes removed, tabs expanded, ellipsis applied
    POINT origin{};   // top left
    int width = 0;
};

struct TextLayout
{
    std::vector<TextLine> lines;
    RECT bounds{}; // what DT_CALCRECT answers
    int height = 0;
};

TextLayout LayOutText(std::string_view text, const RECT& rect, UINT format, const FontMetrics& metrics);

} // namespace Headless::detail
