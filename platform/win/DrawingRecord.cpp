/*
 * Reads back what was drawn: one pixel of a picture, or the record kept by the surface behind a
 * bitmap or window handle.
 */
#include "platform/win/DrawingRecord.h"

#include "platform/win/detail/GdiObjectTable.h"
#include "platform/win/detail/WindowSurface.h"

#include <sstream>
#include <stdexcept>

namespace Headless {

COLORREF Picture::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
    const std::uint32_t pixel = pixels[static_cast<std::size_t>(y) * width + x];
    // COLORREF keeps red in its low byte, so the stored 0x00RRGGBB is taken apart and rebuilt:
    // 0x00FF8000 gives RGB(255, 128, 0), which is 0x000080FF.
    return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8), static_cast<BYTE>(pixel));
}

const DrawingRecord& RecordOf(HBITMAP bitmap)
{
    Headless::detail::BitmapObject* found =
        Headless::detail::GdiObjectTable::Instance().Find<Headless::detail::BitmapObject>(bitmap);
    if (!found) {
        std::ostringstream message;
        message << "Headless::RecordOf: " << static_cast<const void*>(bitmap) << " is no bitmap";
        throw std::invalid_argument(message.str());
    }
    return found->surface.Recorded();
}

const DrawingRecord& RecordOf(HWND window)
{
    return detail::WindowSurface::Of(window).Recorded();
}

} // namespace Headless
