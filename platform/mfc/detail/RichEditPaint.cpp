/*
 * Draws formatted text runs in one pass, left to right and top to bottom. Paint walks the runs,
 * has RunFonts put each run's font into the context, then cuts the run's text at paragraph ends,
 * tabs and words. The position x, y and the height of the current line carry over from run to run,
 * so one line may mix fonts. Width measures with whatever font is selected, so Select has to come
 * before it.
 */
#include "platform/mfc/detail/RichEditPaint.h"

#include "platform/mfc/WinRichEdit.h"
#include "platform/mfc/detail/ControlPainter.h"
#include "platform/mfc/detail/TabStops.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinWindow.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <string_view>
#include <tuple>

namespace Mfc::detail {

namespace {

constexpr LONG Margin = 1;
constexpr LONG DefaultTabPixels = 48; // half an inch

// The fonts of one paint, one per look.
class RunFonts
{
public:
    explicit RunFonts(HDC dc) : m_dc(dc) {}
    ~RunFonts()
    {
        // A font must not be deleted while a context holds it, so the context first gets back the
        // font it came with.
        if (m_before != nullptr) SelectObject(m_dc, m_before);
        for (const auto& [key, font] : m_fonts)
            DeleteObject(font);
    }
    RunFonts(const RunFonts&) = delete;
    RunFonts& operator=(const RunFonts&) = delete;

    // Selects the run's font into the context; answers its line height.
    LONG Select(const RichEditRun& run)
    {
        const Key key{run.face, run.height, run.effects, run.charSet};
        auto found = m_fonts.find(key);
        if (found == m_fonts.end()) {
            LOGFONT font{};
            // Twips to pixels at 96 per inch: 240 becomes 16. The minus sign asks for the height
            // of the characters rather than of the whole cell.
            font.lfHeight = -MulDiv(run.height, 96, 1440);
            font.lfWeight = (run.effects & CFE_BOLD) ? FW_BOLD : FW_NORMAL;
            font.lfItalic = (run.effects & CFE_ITALIC) ? 1 : 0;
            font.lfUnderline = (run.effects & CFE_UNDERLINE) ? 1 : 0;
            font.lfStrikeOut = (run.effects & CFE_STRIKEOUT) ? 1 : 0;
            font.lfCharSet = run.charSet;
            // The structure starts zeroed and the copy stops one short, so a face name that is cut
            // still ends in a null.
            std::strncpy(font.lfFaceName, run.face.c_str(), LF_FACESIZE - 1);
            found = m_fonts.emplace(key, CreateFontIndirect(&font)).first;
        }
        const HGDIOBJ before = SelectObject(m_dc, found->second);
        // The first selection displaces the context's own font; later ones displace fonts of this
        // map, which are not worth keeping.
        if (m_before == nullptr) m_before = before;
        TEXTMETRIC metrics{};
        GetTextMetrics(m_dc, &metrics);
        return metrics.tmHeight;
    }

private:
    using Key = std::tuple<std::string, LONG, DWORD, BYTE>;
    HDC m_dc;
    HGDIOBJ m_before = nullptr;
    std::map<Key, HFONT> m_fonts;
};

LONG Width(HDC dc, std::string_view text)
{
    SIZE size{};
    GetTextExtentPoint32(dc, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

} // namespace

void RichEditPaint::Paint(HWND window, const std::vector<RichEditRun>& runs, const std::vector<LONG>& tabStops,
                          LONG wrapAt)
{
    const bool enabled = IsWindowEnabled(window) != FALSE;
    const ControlPainter painter(window, 0, enabled ? COLOR_WINDOW : COLOR_BTNFACE);
    const RECT client = painter.Client();
    painter.FillBackground(client);
    const HDC dc = painter.Dc();
    // Declared after the painter, so it is destroyed first and can still put the old font back.
    RunFonts fonts(dc);
    const LONG left = client.left + Margin;
    // With client.left 0 and wrapAt 200, left is 1 and right is 199.
    const LONG right = wrapAt > 0 ? left + wrapAt - 2 * Margin : std::numeric_limits<LONG>::max();
    LONG x = left;
    LONG y = client.top + Margin;
    LONG lineHeight = 0;
    const auto newLine = [&](LONG height) {
        y += std::max(lineHeight, height);
        x = left;
        lineHeight = 0;
    };
    for (const RichEditRun& run : runs) {
        const LONG height = fonts.Select(run);
        SetTextColor(dc, enabled ? run.colour : GetSysColor(COLOR_GRAYTEXT));
        std::string_view rest = run.text;
        while (!rest.empty()) {
            if (rest.front() == '\r') {
                // An empty paragraph has a lineHeight of 0, so the run's height is what moves y
                // down.
                newLine(height);
                rest.remove_prefix(1);
                continue;
            }
            if (rest.front() == '\t') {
                x = left + TabStops::Next(x - left, tabStops, DefaultTabPixels);
                lineHeight = std::max(lineHeight, height);
                rest.remove_prefix(1);
                continue;
            }
            // A word with the blanks around it, up to a tab or a paragraph end.
            const auto upTo = [&](std::size_t at) { return at == std::string_view::npos ? rest.size() : at; };
            // " ab  cd" gives letters 1, blanks 3 and end 5: the first piece is " ab  ", the next
            // one "cd".
            const std::size_t letters = upTo(rest.find_first_not_of(' '));
            const std::size_t blanks = upTo(rest.find_first_of(" \t\r", letters));
            const std::size_t end =
                std::min(upTo(rest.find_first_not_of(' ', blanks)), upTo(rest.find_first_of("\t\r")));
            const std::string_view word = rest.substr(0, end);
            const LONG width = Width(dc, word);
            // Blanks at the end of a word are left out of the test, so they may run past the edge.
            // A word wider than the line is drawn from the left and runs over. The height passed
            // is 0 because lineHeight already covers what stands on the line being left.
            if (x > left && x + Width(dc, word.substr(0, word.find_last_not_of(' ') + 1)) > right) newLine(0);
            TextOut(dc, x, y, word.data(), static_cast<int>(word.size()));
            x += width;
            lineHeight = std::max(lineHeight, height);
            rest.remove_prefix(word.size());
        }
    }
}

} // namespace Mfc::detail
