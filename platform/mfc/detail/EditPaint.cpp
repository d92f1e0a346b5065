#include "platform/mfc/detail/EditPaint.h"

#include "platform/mfc/WinControls.h"
#include "platform/mfc/detail/ControlPainter.h"
#include "platform/mfc/detail/TabStops.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"
#include "platform/win/WinWindow.h"

#include <algorithm>
#include <string>

namespace Mfc::detail {

namespace {

constexpr LONG Margin = 2;

std::size_t CharacterCount(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

UINT TextFormat(DWORD style)
{
    UINT format = DT_NOPREFIX | ((style & ES_RIGHT) ? DT_RIGHT : (style & ES_CENTER) ? DT_CENTER : DT_LEFT);
    if (!(style & ES_MULTILINE)) return format | DT_SINGLELINE | DT_VCENTER;
    return format | DT_EXPANDTABS | ((style & ES_AUTOHSCROLL) ? 0 : DT_WORDBREAK);
}

// A line with tabs, in pieces from stop to stop (drawn unless only measured); answers where it ends. Stops are in
// dialog units of the control's font, as on Windows: a quarter of its average character width each; none gives one
// every 32 units, one a stop every that many.
LONG Tabbed(const ControlPainter& painter, const std::string& text, const RECT& rect, UINT format,
            const std::vector<int>& tabStops, bool draw)
{
    TEXTMETRIC metrics{};
    GetTextMetrics(painter.Dc(), &metrics);
    const auto pixels = [&](int units) { return static_cast<LONG>(units) * metrics.tmAveCharWidth / 4; };
    std::vector<LONG> stops;
    if (tabStops.size() > 1)
        for (const int stop : tabStops)
            stops.push_back(pixels(stop));
    const LONG interval = pixels(tabStops.size() == 1 ? tabStops.front() : 32);
    LONG x = 0;
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t tab = std::min(text.find('\t', from), text.size());
        const std::string piece = text.substr(from, tab - from);
        const RECT place = {rect.left + x, rect.top, rect.right, rect.bottom};
        if (!piece.empty()) {
            if (draw) painter.DrawText(piece, place, (format & ~(DT_RIGHT | DT_CENTER | DT_EXPANDTABS)) | DT_LEFT);
            x += painter.Measure(piece, place, format | DT_SINGLELINE).cx;
        }
        if (tab == text.size()) break;
        x = TabStops::Next(x, stops, interval);
        from = tab + 1;
    }
    return rect.left + x;
}

// The caret's rectangle: one pixel wide after the text before it, on its line. In a multi-line edit the line is the
// one the text before the caret ends on, and the caret stands after that text's last paragraph.
RECT CaretRect(const ControlPainter& painter, const std::string& text, std::size_t caret, const RECT& area, DWORD style,
               const std::vector<int>& tabStops)
{
    const std::string before = text.substr(0, std::min(caret, text.size()));
    const LONG line = painter.LineHeight();
    const UINT format = TextFormat(style);
    if (style & ES_MULTILINE) {
        const LONG lines = before.empty() ? 1 : std::max<LONG>(1, painter.Measure(before, area, format).cy / line);
        const std::size_t paragraph = before.find_last_of('\n');
        const std::string last = paragraph == std::string::npos ? before : before.substr(paragraph + 1);
        const LONG x =
            std::min(area.right - 1, area.left + painter.Measure(last, area, DT_SINGLELINE | DT_NOPREFIX).cx);
        const LONG top = area.top + (lines - 1) * line;
        return {x, top, x + 1, top + line};
    }
    const bool tabbed = text.find('\t') != std::string::npos;
    const auto width = [&](const std::string& piece) {
        return tabbed ? Tabbed(painter, piece, area, format, tabStops, false) - area.left
                      : painter.Measure(piece, area, format).cx;
    };
    LONG start = area.left;
    if (!tabbed && (format & (DT_RIGHT | DT_CENTER))) {
        const LONG whole = width(text);
        start = (format & DT_RIGHT) ? area.right - whole : area.left + (area.right - area.left - whole) / 2;
    }
    const LONG x = std::clamp<LONG>(start + width(before), area.left - 1, area.right);
    const LONG top = (area.top + area.bottom - line) / 2;
    return {x, top, x + 1, top + line};
}

} // namespace

void EditPaint::Paint(HWND window, char passwordChar, const std::vector<int>& tabStops, const std::size_t* caret)
{
    const auto style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    // As in Windows, a read-only or disabled edit asks for the colours of a static.
    const bool writable = IsWindowEnabled(window) && !(style & ES_READONLY);
    const ControlPainter painter(window, writable ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
                                 writable ? COLOR_WINDOW : COLOR_BTNFACE);
    const RECT client = painter.Client();
    painter.FillBackground(client);
    std::string text = painter.Text();
    std::size_t shownCaret = caret != nullptr ? *caret : 0;
    if (style & ES_PASSWORD) {
        shownCaret = CharacterCount(text.substr(0, std::min(shownCaret, text.size())));
        text.assign(CharacterCount(text), passwordChar);
    }
    const LONG top = (style & ES_MULTILINE) ? client.top + 1 : client.top;
    const RECT area = {client.left + Margin, top, client.right - Margin, client.bottom};
    if (!(style & ES_MULTILINE) && text.find('\t') != std::string::npos)
        Tabbed(painter, text, area, TextFormat(style), tabStops, true);
    else
        painter.DrawText(text, area, TextFormat(style));
    if (caret != nullptr) {
        const RECT line = CaretRect(painter, text, shownCaret, area, style, tabStops);
        FillRect(painter.Dc(), &line, GetSysColorBrush(COLOR_WINDOWTEXT));
    }
}

} // namespace Mfc::detail
