/*
 * Holds a window's paint session for the lifetime of one object: the constructor begins painting
 * and sets font, colours and background brush, and the destructor undoes this. The drawing methods
 * in between share that device context. DrawItem builds on DrawText, which uses Measure to place
 * blocks of several lines.
 */
#include "platform/mfc/detail/ControlPainter.h"

#include "platform/win/WinGdi.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinImageList.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WinWindowClass.h"

#include <algorithm>

namespace Mfc::detail {

// The order matters: the default colours are set first so that the parent, asked with the same
// device context, can replace them, and the grey of a disabled control comes last so that it wins
// over both.
ControlPainter::ControlPainter(HWND window, UINT colourMessage, int face) : m_window(window)
{
    BeginPaint(window, &m_paint);
    const auto font = reinterpret_cast<HFONT>(SendMessage(window, WM_GETFONT, 0, 0));
    m_previousFont = SelectObject(m_paint.hdc, font != nullptr ? font : GetStockObject(SYSTEM_FONT));
    SetBkMode(m_paint.hdc, TRANSPARENT);
    SetBkColor(m_paint.hdc, GetSysColor(face));
    SetTextColor(m_paint.hdc, GetSysColor(colourMessage == WM_CTLCOLORBTN ? COLOR_BTNTEXT : COLOR_WINDOWTEXT));
    const auto chosen = colourMessage != 0 ? reinterpret_cast<HBRUSH>(SendMessage(GetParent(window), colourMessage,
                                                                                  reinterpret_cast<WPARAM>(m_paint.hdc),
                                                                                  reinterpret_cast<LPARAM>(window)))
                                           : nullptr;
    m_background = chosen != nullptr ? chosen : GetSysColorBrush(face);
    if (!IsWindowEnabled(window)) SetTextColor(m_paint.hdc, GetSysColor(COLOR_GRAYTEXT));
}

// The earlier font goes back in before EndPaint, after which the device context may no longer be
// used.
ControlPainter::~ControlPainter()
{
    SelectObject(m_paint.hdc, m_previousFont);
    EndPaint(m_window, &m_paint);
}

HDC ControlPainter::Dc() const
{
    return m_paint.hdc;
}

RECT ControlPainter::Client() const
{
    RECT client{};
    GetClientRect(m_window, &client);
    return client;
}

std::string ControlPainter::Text() const
{
    // WM_GETTEXT counts the terminator in the buffer size but not in its answer, hence one
    // character more here and the trim afterwards.
    std::string text(static_cast<std::size_t>(DefWindowProc(m_window, WM_GETTEXTLENGTH, 0, 0)) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        DefWindowProc(m_window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

int ControlPainter::LineHeight() const
{
    TEXTMETRIC metrics{};
    GetTextMetrics(m_paint.hdc, &metrics);
    return metrics.tmHeight;
}

void ControlPainter::FillBackground(const RECT& rect) const
{
    FillRect(m_paint.hdc, &rect, m_background);
}

// DT_CALCRECT draws nothing and only adjusts the copied rectangle. The width of the given
// rectangle still matters when the format breaks words into lines.
SIZE ControlPainter::Measure(std::string_view text, const RECT& rect, UINT format) const
{
    RECT measured = rect;
    ::DrawText(m_paint.hdc, text.data(), static_cast<int>(text.size()), &measured, format | DT_CALCRECT);
    return {measured.right - measured.left, measured.bottom - measured.top};
}

void ControlPainter::DrawText(std::string_view text, const RECT& rect, UINT format) const
{
    RECT placed = rect;
    // The text model places only a single line lower in its rectangle; a block of lines is placed here.
    if (!(format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM))) {
        // A block 30 high in a rectangle 50 high leaves 20: it moves down 10 when centred and 20
        // at the bottom. A block that is too tall leaves 0 and starts at the top, so its first
        // lines stay visible.
        const LONG room = std::max<LONG>(0, rect.bottom - rect.top - Measure(text, rect, format).cy);
        placed.top += (format & DT_BOTTOM) ? room : room / 2;
    }
    ::DrawText(m_paint.hdc, text.data(), static_cast<int>(text.size()), &placed, format);
}

void ControlPainter::DrawItem(std::string_view text, const RECT& rect, UINT format, bool selected) const
{
    constexpr LONG Margin = 2;
    const RECT inside = {rect.left + Margin, rect.top, rect.right - Margin, rect.bottom};
    const UINT line = format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (!selected) {
        DrawText(text, inside, line);
        return;
    }
    const bool enabled = IsWindowEnabled(m_window) != FALSE;
    FillRect(m_paint.hdc, &rect, GetSysColorBrush(enabled ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    // The earlier colour is kept and put back so that the next unselected item is drawn in the
    // colour the parent chose. While disabled, the grey from the constructor stays.
    const COLORREF previous = enabled ? SetTextColor(m_paint.hdc, GetSysColor(COLOR_HIGHLIGHTTEXT)) : 0;
    DrawText(text, inside, line);
    if (enabled) SetTextColor(m_paint.hdc, previous);
}

void ControlPainter::DrawImage(HIMAGELIST images, int index, const RECT& rect) const
{
    int cx = 0;
    int cy = 0;
    if (images == nullptr || !ImageList_GetIconSize(images, &cx, &cy)) return;
    // A 16 wide image in a rectangle from 0 to 20 starts at 2; one larger than the rectangle
    // sticks out equally on both sides.
    ImageList_Draw(images, index, m_paint.hdc, (rect.left + rect.right - cx) / 2, (rect.top + rect.bottom - cy) / 2,
                   ILD_TRANSPARENT);
}

void ControlPainter::DrawBitmap(HANDLE image, const RECT& rect, bool centred) const
{
    BITMAP bitmap{};
    // The type is checked first because the handle may be of another kind, an icon for example.
    if (GetObjectType(image) != OBJ_BITMAP || GetObject(image, sizeof bitmap, &bitmap) == 0) return;
    const LONG x = centred ? (rect.left + rect.right - bitmap.bmWidth) / 2 : rect.left;
    const LONG y = centred ? (rect.top + rect.bottom - bitmap.bmHeight) / 2 : rect.top;
    const HDC source = CreateCompatibleDC(m_paint.hdc);
    const HGDIOBJ previous = SelectObject(source, image);
    BitBlt(m_paint.hdc, x, y, bitmap.bmWidth, bitmap.bmHeight, source, 0, 0, SRCCOPY);
    // The bitmap must be out of the memory context before that is deleted, so that its owner can
    // select or delete it again.
    SelectObject(source, previous);
    DeleteDC(source);
}

RECT ControlPainter::Inset(const RECT& rect, LONG by)
{
    return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

} // namespace Mfc::detail
