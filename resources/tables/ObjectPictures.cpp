// The object pictures, generated: picture i is a shape (square, disc, diamond, triangle or cross, by i modulo 5) in
// a colour of its own, outlined darker, over a bar that spells i in binary, so every picture differs from every
// other and none is blank.

#include "resources/tables/ObjectPictures.h"

#include "resources/ResourceTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using Resources::Images::PictureSize;

constexpr COLORREF Transparent = RGB(255, 255, 255);
constexpr COLORREF BarBackground = RGB(192, 192, 192);
constexpr int BarTop = 13;
constexpr int ShapeBottom = 11;

// Hues a golden angle apart, so neighbouring ids look unlike; no component above 220, so no colour reads as the
// transparent white.
COLORREF FillColour(int picture)
{
    const double hue = std::fmod(picture * 137.508, 360.0) / 60.0;
    const double value = 220.0;
    const double saturation = picture % 2 == 0 ? 0.75 : 0.5;
    const double chroma = value * saturation;
    const double rising = chroma * (1.0 - std::abs(std::fmod(hue, 2.0) - 1.0));
    const double low = value - chroma;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
    case 0:
        r = chroma, g = rising;
        break;
    case 1:
        r = rising, g = chroma;
        break;
    case 2:
        g = chroma, b = rising;
        break;
    case 3:
        g = rising, b = chroma;
        break;
    case 4:
        r = rising, b = chroma;
        break;
    default:
        r = chroma, b = rising;
        break;
    }
    return RGB(static_cast<BYTE>(r + low), static_cast<BYTE>(g + low), static_cast<BYTE>(b + low));
}

COLORREF OutlineColour(int picture)
{
    const COLORREF fill = FillColour(picture);
    return RGB(GetRValue(fill) / 3, GetGValue(fill) / 3, GetBValue(fill) / 3);
}

// Whether (x, y) of the picture lies in its shape, which fills columns 2 to 13 and rows 0 to 11.
bool InShape(int shape, int x, int y)
{
    if (x < 2 || x > 13 || y < 0 || y > ShapeBottom) return false;
    const double dx = x - 7.5;
    const double dy = y - 5.5;
    switch (shape) {
    case 0:
        return true;
    case 1:
        return dx * dx + dy * dy <= 36.0;
    case 2:
        return std::abs(dx) + std::abs(dy) <= 6.5;
    case 3:
        return std::abs(dx) <= y / 2.0 + 0.5;
    default:
        return std::abs(dx) <= 2.0 || std::abs(dy) <= 2.0;
    }
}

COLORREF PicturePixel(int x, int y)
{
    const int picture = x / PictureSize;
    const int px = x % PictureSize;
    if (y >= BarTop) {
        // Eight cells of two pixels, the lowest bit on the left.
        return (picture >> (px / 2)) & 1 ? OutlineColour(picture) : BarBackground;
    }
    const int shape = picture % 5;
    if (!InShape(shape, px, y)) return Transparent;
    const bool edge = !InShape(shape, px - 1, y) || !InShape(shape, px + 1, y) || !InShape(shape, px, y - 1) ||
                      !InShape(shape, px, y + 1);
    return edge ? OutlineColour(picture) : FillColour(picture);
}

constexpr int StripWidth = PictureSize * Resources::Images::PictureCount;

constexpr Resources::Bitmap kBitmaps[] = {
    {Resources::Images::IDB_OBJECT_PICTURES, StripWidth, PictureSize, PictureSize, Transparent, {}, &PicturePixel},
    {Resources::Images::IDB_LIST_PICTURES, StripWidth, PictureSize, PictureSize, Transparent, {}, &PicturePixel},
};

const Resources::ResourceTable kPictures{"object pictures", {}, {}, kBitmaps, nullptr};
const Resources::ResourceRegistrar kRegistrar(kPictures);

} // namespace
