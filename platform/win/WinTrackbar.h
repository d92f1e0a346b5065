#pragma once
// Trackbars ("msctls_trackbar32"): a thumb on a channel with tick marks, moved by mouse and keys within a range;
// their styles, messages and the scroll codes they send their parent, numbered as Windows numbers them. Painting
// goes through the custom-draw cycle of WinCustomDraw.h, parts TBCD_TICS, TBCD_CHANNEL and TBCD_THUMB.

#include "platform/win/WinMessages.h"

#define TRACKBAR_CLASS "msctls_trackbar32"

constexpr DWORD TBS_AUTOTICKS = 0x0001;
constexpr DWORD TBS_VERT = 0x0002;
constexpr DWORD TBS_HORZ = 0x0000;
constexpr DWORD TBS_TOP = 0x0004;
constexpr DWORD TBS_BOTTOM = 0x0000;
constexpr DWORD TBS_LEFT = 0x0004;
constexpr DWORD TBS_RIGHT = 0x0000;
constexpr DWORD TBS_BOTH = 0x0008;
constexpr DWORD TBS_NOTICKS = 0x0010;
constexpr DWORD TBS_ENABLESELRANGE = 0x0020;
constexpr DWORD TBS_FIXEDLENGTH = 0x0040;
constexpr DWORD TBS_NOTHUMB = 0x0080;
constexpr DWORD TBS_TOOLTIPS = 0x0100;
constexpr DWORD TBS_REVERSED = 0x0200;
constexpr DWORD TBS_DOWNISLEFT = 0x0400;

// The setters take a redraw flag in wParam; TBM_SETRANGE packs MAKELONG(minimum, maximum) in lParam.
constexpr UINT TBM_GETPOS = WM_USER;
constexpr UINT TBM_GETRANGEMIN = WM_USER + 1;
constexpr UINT TBM_GETRANGEMAX = WM_USER + 2;
// The position of the interior tick wParam; -1 when there is none.
constexpr UINT TBM_GETTIC = WM_USER + 3;
constexpr UINT TBM_SETTIC = WM_USER + 4;
constexpr UINT TBM_SETPOS = WM_USER + 5;
constexpr UINT TBM_SETRANGE = WM_USER + 6;
constexpr UINT TBM_SETRANGEMIN = WM_USER + 7;
constexpr UINT TBM_SETRANGEMAX = WM_USER + 8;
constexpr UINT TBM_CLEARTICS = WM_USER + 9;
// The client coordinate of the interior tick wParam along the channel; -1 when there is none.
constexpr UINT TBM_GETTICPOS = WM_USER + 15;
// The interior ticks and the two at the ends; 0 with TBS_NOTICKS.
constexpr UINT TBM_GETNUMTICS = WM_USER + 16;
// With TBS_AUTOTICKS, a tick every wParam positions from the minimum.
constexpr UINT TBM_SETTICFREQ = WM_USER + 20;
constexpr UINT TBM_SETPAGESIZE = WM_USER + 21;
constexpr UINT TBM_GETPAGESIZE = WM_USER + 22;
constexpr UINT TBM_SETLINESIZE = WM_USER + 23;
constexpr UINT TBM_GETLINESIZE = WM_USER + 24;
constexpr UINT TBM_GETTHUMBRECT = WM_USER + 25;
constexpr UINT TBM_GETCHANNELRECT = WM_USER + 26;

// The low word of wParam of the WM_HSCROLL (WM_VSCROLL with TBS_VERT) a trackbar sends; the high word carries the
// position for TB_THUMBPOSITION and TB_THUMBTRACK, lParam the trackbar.
constexpr UINT TB_LINEUP = 0;
constexpr UINT TB_LINEDOWN = 1;
constexpr UINT TB_PAGEUP = 2;
constexpr UINT TB_PAGEDOWN = 3;
constexpr UINT TB_THUMBPOSITION = 4;
constexpr UINT TB_THUMBTRACK = 5;
constexpr UINT TB_TOP = 6;
constexpr UINT TB_BOTTOM = 7;
constexpr UINT TB_ENDTRACK = 8;
