#pragma once
// What the common controls (list view, tree view, up-down, trackbar, extended combo box) share: the ranges their
// WM_NOTIFY codes are numbered in, the callback markers of their item records, and the state bits that pick an
// item's state image and overlay.

#include "platform/win/WinTypes.h"

// Each control's notification codes count down from its own base.
constexpr UINT LVN_FIRST = 0U - 100U;
constexpr UINT TVN_FIRST = 0U - 400U;
constexpr UINT UDN_FIRST = 0U - 721U;
constexpr UINT CBEN_FIRST = 0U - 800U;

// The parent supplies the text or the image when the control asks for it.
#define LPSTR_TEXTCALLBACK (reinterpret_cast<LPTSTR>(static_cast<INT_PTR>(-1)))
constexpr int I_IMAGECALLBACK = -1;
constexpr int I_IMAGENONE = -2;

// Item state bits 12 to 15 hold the one-based index of the state image (check boxes use 1 for unchecked, 2 for
// checked), bits 8 to 11 that of the overlay image.
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT index)
{
    return index << 12;
}
constexpr UINT INDEXTOOVERLAYMASK(UINT index)
{
    return index << 8;
}
