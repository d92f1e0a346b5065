#pragma once
// Extended combo boxes ("ComboBoxEx32"): a combo box whose items carry images from an image list. The CB_ messages
// of WinComboListMessages.h reach its inner combo box; these are its own, numbered as Windows numbers them.

#include "platform/win/WinCommonControls.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinNotifications.h"

#define WC_COMBOBOXEX "ComboBoxEx32"

// Messages (the multi-byte forms). CBEM_INSERTITEM answers the new index, -1 on failure; iItem -1 appends.
constexpr UINT CBEM_INSERTITEM = WM_USER + 1;
constexpr UINT CBEM_SETIMAGELIST = WM_USER + 2;
constexpr UINT CBEM_GETIMAGELIST = WM_USER + 3;
// iItem -1 is the item in the selection field.
constexpr UINT CBEM_GETITEM = WM_USER + 4;
constexpr UINT CBEM_SETITEM = WM_USER + 5;
constexpr UINT CBEM_DELETEITEM = 0x0144; // CB_DELETESTRING
constexpr UINT CBEM_GETCOMBOCONTROL = WM_USER + 6;
constexpr UINT CBEM_GETEDITCONTROL = WM_USER + 7;
// wParam the bits to change (0: all), lParam their new values; answers the former style.
constexpr UINT CBEM_SETEXTENDEDSTYLE = WM_USER + 14;
constexpr UINT CBEM_GETEXTENDEDSTYLE = WM_USER + 9;
constexpr UINT CBEM_HASEDITCHANGED = WM_USER + 10;

constexpr UINT CBEIF_TEXT = 0x0001;
constexpr UINT CBEIF_IMAGE = 0x0002;
constexpr UINT CBEIF_SELECTEDIMAGE = 0x0004;
constexpr UINT CBEIF_OVERLAY = 0x0008;
constexpr UINT CBEIF_INDENT = 0x0010;
constexpr UINT CBEIF_LPARAM = 0x0020;

constexpr DWORD CBES_EX_NOEDITIMAGE = 0x0001;
constexpr DWORD CBES_EX_NOEDITIMAGEINDENT = 0x0002;
constexpr DWORD CBES_EX_PATHWORDBREAKPROC = 0x0004;
constexpr DWORD CBES_EX_NOSIZELIMIT = 0x0008;
constexpr DWORD CBES_EX_CASESENSITIVE = 0x0010;

struct COMBOBOXEXITEM
{
    UINT mask;
    INT_PTR iItem;
    LPTSTR pszText;
    int cchTextMax;
    int iImage;
    int iSelectedImage;
    int iOverlay;
    int iIndent;
    LPARAM lParam;
};
using PCOMBOBOXEXITEM = COMBOBOXEXITEM*;
using PCCOMBOBOXEXITEM = const COMBOBOXEXITEM*;

// After an item went in, and before one goes.
constexpr UINT CBEN_INSERTITEM = CBEN_FIRST - 1;
constexpr UINT CBEN_DELETEITEM = CBEN_FIRST - 2;

struct NMCOMBOBOXEX
{
    NMHDR hdr;
    COMBOBOXEXITEM ceItem;
};
using PNMCOMBOBOXEX = NMCOMBOBOXEX*;
