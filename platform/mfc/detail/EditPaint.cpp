#include "platform/mfc/detail/EditPaint.h"

#include "platform/mfc/WinControls.h"
#include "platform/mfc/detail/ControlPainter.h"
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

} // namespace

void EditPaint::Paint(HWND window, char passwordChar)
{
    const auto style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    // As in Windows, a read-only or disabled edit asks for the colours of a static.
    const bool writable = IsWindowEnabled(window) && !(style & ES_READONLY);
    const ControlPainter painter(window, writable ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
                                 writable ? COLOR_WINDOW : COLOR_BTNFACE);
    const RECT client = painter.Client();
    painter.FillBackground(client);
    std::string text = painter.Text();
    if (style & ES_PASSWORD) text.assign(CharacterCount(text), passwordChar);
    const LONG top = (style & ES_MULTILINE) ? client.top + 1 : client.top;
    painter.DrawText(text, {client.left + Margin, top, client.right - Margin, client.bottom}, TextFormat(style));
}

} // namespace Mfc::detail
