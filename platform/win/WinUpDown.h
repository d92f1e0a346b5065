#pragma once
// Up-down controls ("msctls_updown32"): a pair of arrow buttons stepping a position within a range, optionally
// shown in and beside a buddy window; their styles, messages, records and notification, numbered as Windows
// numbers them.

#include "platform/win/WinCommonControls.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinNotifications.h"

#define UPDOWN_CLASS "msctls_updown32"

constexpr DWORD UDS_WRAP = 0x0001;
// The buddy's text shows the position, and is read back before each step.
constexpr DWORD UDS_SETBUDDYINT = 0x0002;
// Sits inside the right (left) edge of the buddy, which gives up the room.
constexpr DWORD UDS_ALIGNRIGHT = 0x0004;
constexpr DWORD UDS_ALIGNLEFT = 0x0008;
// The buddy is the window before it in z-order (the control before it in the dialog template).
constexpr DWORD UDS_AUTOBUDDY = 0x0010;
// The up and down arrow keys in the buddy step the control.
constexpr DWORD UDS_ARROWKEYS = 0x0020;
constexpr DWORD UDS_HORZ = 0x0040;
constexpr DWORD UDS_NOTHOUSANDS = 0x0080;
constexpr DWORD UDS_HOTTRACK = 0x0100;

// UDM_SETRANGE packs MAKELONG(upper, lower) in lParam; the up arrow moves toward the upper limit, even when that is
// the smaller number (the default range is 100 down to 0).
constexpr UINT UDM_SETRANGE = WM_USER + 101;
constexpr UINT UDM_GETRANGE = WM_USER + 102;
constexpr UINT UDM_SETPOS = WM_USER + 103;
// The position in the low word; the high word is nonzero when the buddy's text is no number.
constexpr UINT UDM_GETPOS = WM_USER + 104;
constexpr UINT UDM_SETBUDDY = WM_USER + 105;
constexpr UINT UDM_GETBUDDY = WM_USER + 106;
// wParam entries of lParam's UDACCEL array.
constexpr UINT UDM_SETACCEL = WM_USER + 107;
constexpr UINT UDM_GETACCEL = WM_USER + 108;
// 10 or 16.
constexpr UINT UDM_SETBASE = WM_USER + 109;
constexpr UINT UDM_GETBASE = WM_USER + 110;
// wParam lower, lParam upper.
constexpr UINT UDM_SETRANGE32 = WM_USER + 111;
// wParam and lParam point at the lower and upper limit.
constexpr UINT UDM_GETRANGE32 = WM_USER + 112;
constexpr UINT UDM_SETPOS32 = WM_USER + 113;
// lParam, when not null, points at a BOOL set when the buddy's text is no number.
constexpr UINT UDM_GETPOS32 = WM_USER + 114;

constexpr int UD_MAXVAL = 0x7FFF;
constexpr int UD_MINVAL = -UD_MAXVAL;

// While an arrow is held, after nSec seconds each step is nInc.
struct UDACCEL
{
    UINT nSec;
    UINT nInc;
};
using LPUDACCEL = UDACCEL*;

// Before each step; a nonzero answer keeps the position. The change then reaches the parent as WM_VSCROLL (WM_HSCROLL
// with UDS_HORZ) with SB_THUMBPOSITION and the new position, and SB_ENDSCROLL when the arrow is let go.
constexpr UINT UDN_DELTAPOS = UDN_FIRST - 1;

struct NMUPDOWN
{
    NMHDR hdr;
    int iPos;
    int iDelta;
};
using LPNMUPDOWN = NMUPDOWN*;
