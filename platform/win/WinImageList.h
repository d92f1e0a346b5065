#pragma once
// Image lists: a row of same-sized images that lists, trees and combo boxes show beside their items, drawn through
// the device contexts of WinGdi.h (a masked image leaves its transparent pixels out).

#include "platform/win/WinTypes.h"

#include <cstddef>

struct HIMAGELIST__;
using HIMAGELIST = HIMAGELIST__*;

// Creation flags: the colour depth (only the 32-bit pixels of our bitmaps exist, so the depths are names only) and
// whether images have a mask.
constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR = 0x0000;
constexpr UINT ILC_COLORDDB = 0x00FE;
constexpr UINT ILC_COLOR4 = 0x0004;
constexpr UINT ILC_COLOR8 = 0x0008;
constexpr UINT ILC_COLOR16 = 0x0010;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_COLOR32 = 0x0020;

// Drawing styles; the selection and focus blends draw as ILD_NORMAL.
constexpr UINT ILD_NORMAL = 0x0000;
constexpr UINT ILD_TRANSPARENT = 0x0001;
constexpr UINT ILD_MASK = 0x0010;
constexpr UINT ILD_IMAGE = 0x0020;
constexpr UINT ILD_BLEND25 = 0x0002;
constexpr UINT ILD_FOCUS = ILD_BLEND25;
constexpr UINT ILD_BLEND50 = 0x0004;
constexpr UINT ILD_SELECTED = ILD_BLEND50;

constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
constexpr COLORREF CLR_DEFAULT = 0xFF000000;

// initial and grow only reserve room; nullptr for a size that is not positive.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
// -1 for a handle that is no image list.
int ImageList_GetImageCount(HIMAGELIST list);
// Cuts images from the list or adds black ones.
BOOL ImageList_SetImageCount(HIMAGELIST list, UINT count);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
// The bitmap is cut into as many images as its width holds (a narrower rest is dropped); with ILC_MASK a mask
// bitmap marks transparent pixels white. Answers the index of the first image added, -1 on failure.
int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
// As ImageList_Add, the pixels of the mask colour being the transparent ones (only with ILC_MASK).
int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask);
// -1 removes every image.
BOOL ImageList_Remove(HIMAGELIST list, int index);
// x, y is the image's top left corner in the context's coordinates.
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);

namespace Headless {

// The image lists made and not yet destroyed: what a leak check counts.
std::size_t LiveImageLists();

} // namespace Headless
