/*
 * Measures a text's width in pixels on a temporary memory context, using the font the control
 * answers to WM_GETFONT.
 */
#include "platform/mfc/detail/TextMeasure.h"

#include "platform/win/WinGdi.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinMessages.h"

namespace Mfc::detail {

int TextWidth(HWND control, const std::string& text)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const auto font = reinterpret_cast<HFONT>(SendMessage(control, WM_GETFONT, 0, 0));
    // A control without a font answers null; the context then measures with its own default font.
    const HGDIOBJ previous = font != nullptr ? SelectObject(dc, font) : nullptr;
    SIZE size{};
    GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
    if (previous != nullptr) SelectObject(dc, previous);
    DeleteDC(dc);
    return size.cx;
}

} // namespace Mfc::detail
