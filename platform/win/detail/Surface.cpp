/*
 * Keeps a bitmap's pixels in step with the list of operations that made them, and copies
 * rectangles out of a surface's picture. Drawing on a bitmap paints at once and then records. The
 * record is emptied first when the new operation hides everything before it, so it stays short
 * without losing anything visible.
 */
#include "platform/win/detail/Surface.h"

#include "platform/win/detail/Rasteriser.h"

#include <algorithm>

namespace Headless::detail {

namespace {

bool Covers(const RECT& outer, int width, int height)
{
    return outer.left <= 0 && outer.top <= 0 && outer.right >= width && outer.bottom >= height;
}

} // namespace

Picture Surface::Read(const RECT& rect)
{
    const Picture& picture = Painted();
    Picture part;
    part.width = std::max<LONG>(0, rect.right - rect.left);
    part.height = std::max<LONG>(0, rect.bottom - rect.top);
    part.pixels.assign(static_cast<std::size_t>(part.width) * part.height, 0);
    // The columns of each row that lie on the picture, copied as one run.
    const LONG left = std::max<LONG>(rect.left, 0);
    const LONG right = std::min<LONG>(rect.right, picture.width);
    // Also true for a rectangle wholly beside the picture; the copy below would otherwise get a
    // reversed range.
    if (left >= right) return part;
    for (int y = 0; y < part.height; ++y) {
        const int sourceY = rect.top + y;
        if (sourceY < 0 || sourceY >= picture.height) continue;
        const auto from = picture.pixels.begin() + static_cast<std::ptrdiff_t>(sourceY) * picture.width;
        // With rect.left = -2 and rect.right = 3, columns 0 to 2 land at offset 2 of the row,
        // after two black pixels.
        std::copy(from + left, from + right,
                  part.pixels.begin() + static_cast<std::ptrdiff_t>(y) * part.width + (left - rect.left));
    }
    return part;
}

BitmapSurface::BitmapSurface(int width, int height)
{
    m_image.width = width;
    m_image.height = height;
    m_image.pixels.assign(static_cast<std::size_t>(width) * height, 0);
}

void BitmapSurface::Draw(DrawOp op)
{
    // Painted first, because the next line moves the operation away.
    Rasterise(m_image, op, {0, 0}, {0, 0, m_image.width, m_image.height});
    Record(std::move(op));
}

void BitmapSurface::Record(DrawOp op)
{
    if (PaintsOver(op, m_image.width, m_image.height)) m_record.clear();
    m_record.push_back(std::move(op));
}

bool PaintsOver(const DrawOp& op, int width, int height)
{
    const RECT rect = {op.rect.left + op.origin.x, op.rect.top + op.origin.y, op.rect.right + op.origin.x,
                       op.rect.bottom + op.origin.y};
    // A clip may leave some pixels showing, even when the rectangle covers the surface.
    if (op.clip || !Covers(rect, width, height)) return false;
    switch (op.kind) {
    case DrawOpKind::Fill:
        return op.brush.lbStyle == BS_SOLID;
    case DrawOpKind::Blt:
        // These four raster operations ignore what the destination held, and a transparent colour
        // would let it show through.
        return op.transparent == CLR_INVALID &&
               (op.rop == SRCCOPY || op.rop == NOTSRCCOPY || op.rop == BLACKNESS || op.rop == WHITENESS);
    default:
        return false;
    }
}

} // namespace Headless::detail
