/*
 * Turns text into placed lines using nothing but character counts and one fixed advance per
 * character. LayOutText removes prefixes, splits the text at line breaks, expands tabs, breaks
 * words, shortens lines with an ellipsis and aligns them, in that order, so each step counts only
 * characters that will be shown. Limits are in whole characters, not pixels, and come from the
 * advance that FontMetrics::Of works out.
 */
#include "platform/win/detail/TextModel.h"

#include "platform/win/WinUserDraw.h"

#include <algorithm>

namespace Headless::detail {

namespace {

constexpr int DefaultEm = 11;
constexpr int TabColumns = 8;
constexpr std::string_view Ellipsis = "...";

// Rounds up for values that are not negative: CeilDiv(12, 6) is 2 and CeilDiv(13, 6) is 3.
int CeilDiv(int value, int divisor)
{
    return (value + divisor - 1) / divisor;
}

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The bytes of the first `count` characters.
std::string_view FirstCharacters(std::string_view text, int count)
{
    std::size_t end = 0;
    for (int seen = 0; end < text.size(); ++end) {
        // Stops at the first byte of the character after the last one wanted, so a multi-byte
        // character is never cut. The count must not be negative, as it would never match and the
        // whole text would come back.
        if (StartsCharacter(text[end]) && seen++ == count) break;
    }
    return text.substr(0, end);
}

std::string RemovePrefixes(std::string_view text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            // A doubled ampersand shows as one and a single one vanishes, even at the end: "Save
            // && E&xit" becomes "Save & Exit".
            if (i + 1 < text.size() && text[i + 1] == '&') shown += text[++i];
            continue;
        }
        shown += text[i];
    }
    return shown;
}

std::string ExpandTabs(std::string_view line)
{
    std::string expanded;
    int column = 0;
    for (char byte : line) {
        if (byte == '\t') {
            // A tab gives at least one space: from column 3 it adds five to reach 8, and from
            // column 8 it adds eight to reach 16.
            do {
                expanded += ' ';
            } while (++column % TabColumns != 0);
            continue;
        }
        expanded += byte;
        if (StartsCharacter(byte)) ++column;
    }
    return expanded;
}

std::vector<std::string> SplitParagraphs(std::string_view text, bool singleLine)
{
    std::vector<std::string> paragraphs;
    // Line breaks stay in the text here as ordinary characters.
    if (singleLine) {
        paragraphs.emplace_back(text);
        return paragraphs;
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        paragraphs.emplace_back(text.substr(start, i - start));
        // CR LF is one break; without this skip it would add an empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A break at the very end starts no further line.
    if (start < text.size() || paragraphs.empty()) paragraphs.emplace_back(text.substr(start));
    return paragraphs;
}

// Greedy breaking before the word that would cross the limit; the spaces at a break belong to neither line.
void BreakWords(std::string_view paragraph, int limitChars, std::vector<std::string>& lines)
{
    std::string line;
    std::string_view spaces;
    bool lineHasWord = false;
    for (std::size_t i = 0; i < paragraph.size();) {
        const bool space = paragraph[i] == ' ';
        std::size_t end = i;
        while (end < paragraph.size() && (paragraph[end] == ' ') == space)
            ++end;
        const std::string_view token = paragraph.substr(i, end - i);
        i = end;
        if (space && lineHasWord) {
            // Held back until the next word shows whether they fall inside the line or at a break.
            // Spaces before the first word are kept as indentation.
            spaces = token;
        } else if (space) {
            line += token;
        } else if (lineHasWord && CharacterCount(line) + CharacterCount(spaces) + CharacterCount(token) > limitChars) {
            // With a limit of 8, "one two three" gives "one two" (7), then "three", since 7 + 1 +
            // 5 is 13. A word longer than the limit is not split; it overflows on its own line.
            lines.push_back(std::move(line));
            line = token;
        } else {
            line.append(spaces).append(token);
            lineHasWord = true;
        }
        if (!space) spaces = {};
    }
    // Spaces still held at the end are dropped, and an empty paragraph yields one empty line.
    lines.push_back(std::move(line));
}

// With a limit of 8, "Hello world" becomes "Hello...". Below three characters only that many dots
// remain.
std::string EndEllipsis(std::string_view line, int limitChars)
{
    if (CharacterCount(line) <= limitChars) return std::string(line);
    if (limitChars < CharacterCount(Ellipsis)) return std::string(FirstCharacters(Ellipsis, limitChars));
    return std::string(FirstCharacters(line, limitChars - CharacterCount(Ellipsis))) + std::string(Ellipsis);
}

// Keeps the last separator and what follows it, and cuts the text before it. With a limit of 15,
// "C:\folder\file.txt" has a tail of 9, leaving 15 - 3 - 9 = 3 characters for the head:
// "C:\...\file.txt".
std::string PathEllipsis(std::string_view line, int limitChars)
{
    const std::size_t separator = line.find_last_of("\\/");
    if (CharacterCount(line) <= limitChars || separator == std::string_view::npos) return EndEllipsis(line, limitChars);
    const std::string_view tail = line.substr(separator);
    const int headChars = limitChars - CharacterCount(Ellipsis) - CharacterCount(tail);
    // The tail does not fit either, so its end is cut too: a limit of 10 gives "...\fil...".
    if (headChars < 0) return EndEllipsis(std::string(Ellipsis) + std::string(tail), limitChars);
    return std::string(FirstCharacters(line, headChars)) + std::string(Ellipsis) + std::string(tail);
}

} // namespace

// A negative height is the em itself, while a positive one is a cell height from which the leading
// is taken. Both -12 and 14 give em 12, height 14, descent 2, ascent 12 and advance 7.
FontMetrics FontMetrics::Of(const LOGFONT& font)
{
    FontMetrics metrics;
    if (font.lfHeight < 0)
        metrics.em = -font.lfHeight;
    else if (font.lfHeight > 0)
        metrics.em = font.lfHeight - CeilDiv(font.lfHeight, 7);
    else
        metrics.em = DefaultEm;
    metrics.height = metrics.em + CeilDiv(metrics.em, 6);
    metrics.descent = std::max(1, metrics.height / 6);
    metrics.ascent = metrics.height - metrics.descent;
    // Kept at 1 or more because LayOutText divides by it.
    metrics.advance = font.lfWidth > 0 ? font.lfWidth : std::max(1, MulDiv(metrics.em, 6, 11));
    return metrics;
}

TEXTMETRIC FontMetrics::ToTextMetric(const LOGFONT& font) const
{
    TEXTMETRIC metric{};
    metric.tmHeight = height;
    metric.tmAscent = ascent;
    metric.tmDescent = descent;
    metric.tmInternalLeading = height - em;
    metric.tmAveCharWidth = advance;
    metric.tmMaxCharWidth = advance;
    metric.tmWeight = font.lfWeight == FW_DONTCARE ? FW_NORMAL : font.lfWeight;
    metric.tmDigitizedAspectX = 96;
    metric.tmDigitizedAspectY = 96;
    metric.tmFirstChar = ' ';
    metric.tmLastChar = '~';
    metric.tmDefaultChar = '?';
    metric.tmBreakChar = ' ';
    metric.tmItalic = font.lfItalic;
    metric.tmUnderlined = font.lfUnderline;
    metric.tmStruckOut = font.lfStrikeOut;
    metric.tmPitchAndFamily = font.lfPitchAndFamily;
    metric.tmCharSet = font.lfCharSet;
    return metric;
}

int FontMetrics::Width(std::string_view text) const
{
    return CharacterCount(text) * advance;
}

int CharacterCount(std::string_view text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

TextLayout LayOutText(std::string_view text, const RECT& rect, UINT format, const FontMetrics& metrics)
{
    const bool singleLine = (format & DT_SINGLELINE) != 0;
    const int width = rect.right - rect.left;
    // Only whole cells count: a width of 50 with an advance of 7 holds 7 characters. A reversed
    // rectangle holds none.
    const int limitChars = std::max(0, width) / metrics.advance;
    const std::string shown = (format & DT_NOPREFIX) ? std::string(text) : RemovePrefixes(text);

    std::vector<std::string> lines;
    // Splitting would turn empty text into one empty line; skipping it gives no lines and a height
    // of 0.
    if (!text.empty()) {
        for (std::string& paragraph : SplitParagraphs(shown, singleLine)) {
            if (format & DT_EXPANDTABS) paragraph = ExpandTabs(paragraph);
            // DT_SINGLELINE overrides DT_WORDBREAK.
            if ((format & DT_WORDBREAK) && !singleLine)
                BreakWords(paragraph, limitChars, lines);
            else
                lines.push_back(paragraph);
        }
    }

    TextLayout layout;
    int top = rect.top;
    if (singleLine && (format & DT_VCENTER))
        top = rect.top + (rect.bottom - rect.top - metrics.height) / 2;
    else if (singleLine && (format & DT_BOTTOM))
        top = rect.bottom - metrics.height;
    int widest = 0;
    for (std::string& line : lines) {
        // Applied to each line after breaking, and the path form wins when both flags are set.
        if (format & DT_PATH_ELLIPSIS)
            line = PathEllipsis(line, limitChars);
        else if (format & DT_END_ELLIPSIS)
            line = EndEllipsis(line, limitChars);
        TextLine placed{line, {rect.left, top}, metrics.Width(line)};
        if (format & DT_CENTER)
            placed.origin.x = rect.left + (width - placed.width) / 2;
        else if (format & DT_RIGHT)
            placed.origin.x = rect.right - placed.width;
        widest = std::max(widest, placed.width);
        top += metrics.height;
        layout.lines.push_back(std::move(placed));
    }
    layout.height = static_cast<int>(layout.lines.size()) * metrics.height;
    // Measured from the rectangle's top left corner whatever the alignment, so for centred or
    // right-aligned text it gives the size, not the place of the lines.
    layout.bounds = {rect.left, rect.top, rect.left + widest, rect.top + layout.height};
    return layout;
}

} // namespace Headless::detail
