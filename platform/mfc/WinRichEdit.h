#pragma once
// The Win32 vocabulary of rich-edit 2.0 controls: the window class, the character and paragraph format records, the
// event mask and the notifications, numbered as Windows numbers them. Positions are byte offsets into the (UTF-8)
// text, as in the plain edit; a paragraph ends with one "\r".

#include "platform/win/WinGdi.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinNotifications.h"
#include "platform/win/WinTypes.h"

constexpr LPCTSTR RICHEDIT_CLASS = "RichEdit20A";

struct CHARRANGE
{
    LONG cpMin;
    LONG cpMax; // -1 with cpMin 0 is the whole text
};

// Which members of a CHARFORMAT count.
constexpr DWORD CFM_BOLD = 0x00000001;
constexpr DWORD CFM_ITALIC = 0x00000002;
constexpr DWORD CFM_UNDERLINE = 0x00000004;
constexpr DWORD CFM_STRIKEOUT = 0x00000008;
constexpr DWORD CFM_PROTECTED = 0x00000010;
constexpr DWORD CFM_CHARSET = 0x08000000;
constexpr DWORD CFM_FACE = 0x20000000;
constexpr DWORD CFM_COLOR = 0x40000000;
constexpr DWORD CFM_SIZE = 0x80000000;

// Effects, under the mask bit of the same value; CFE_AUTOCOLOR under CFM_COLOR.
constexpr DWORD CFE_BOLD = 0x00000001;
constexpr DWORD CFE_ITALIC = 0x00000002;
constexpr DWORD CFE_UNDERLINE = 0x00000004;
constexpr DWORD CFE_STRIKEOUT = 0x00000008;
constexpr DWORD CFE_PROTECTED = 0x00000010;
constexpr DWORD CFE_AUTOCOLOR = 0x40000000;

struct CHARFORMAT
{
    UINT cbSize;
    DWORD dwMask;
    DWORD dwEffects;
    LONG yHeight; // twips
    LONG yOffset;
    COLORREF crTextColor;
    BYTE bCharSet;
    BYTE bPitchAndFamily;
    TCHAR szFaceName[LF_FACESIZE];
};

// Where EM_SETCHARFORMAT applies.
constexpr WPARAM SCF_DEFAULT = 0x0000;
constexpr WPARAM SCF_SELECTION = 0x0001;
constexpr WPARAM SCF_ALL = 0x0004;

constexpr int MAX_TAB_STOPS = 32;
constexpr DWORD PFM_TABSTOPS = 0x00000010;

struct PARAFORMAT
{
    UINT cbSize;
    DWORD dwMask;
    WORD wNumbering;
    WORD wEffects;
    LONG dxStartIndent;
    LONG dxRightIndent;
    LONG dxOffset;
    WORD wAlignment;
    SHORT cTabCount;
    LONG rgxTabs[MAX_TAB_STOPS]; // twips from the left edge
};

// The event mask: which notifications the parent receives. EN_SETFOCUS and EN_KILLFOCUS always come.
constexpr DWORD ENM_NONE = 0x00000000;
constexpr DWORD ENM_CHANGE = 0x00000001;
constexpr DWORD ENM_UPDATE = 0x00000002;
constexpr DWORD ENM_SELCHANGE = 0x00080000;
constexpr DWORD ENM_CORRECTTEXT = 0x00400000;

// WM_NOTIFY codes.
constexpr UINT EN_SELCHANGE = 0x0702;
constexpr UINT EN_CORRECTTEXT = 0x0705;

constexpr WORD SEL_EMPTY = 0x0000;
constexpr WORD SEL_TEXT = 0x0001;
constexpr WORD SEL_MULTICHAR = 0x0004;

struct SELCHANGE
{
    NMHDR nmhdr;
    CHARRANGE chrg;
    WORD seltyp;
};

struct ENCORRECTTEXT
{
    NMHDR nmhdr;
    CHARRANGE chrg;
    WORD seltyp;
};

constexpr UINT EM_EXGETSEL = WM_USER + 52;
constexpr UINT EM_EXLIMITTEXT = WM_USER + 53;
constexpr UINT EM_EXSETSEL = WM_USER + 55;
// wParam SCF_SELECTION for the selection's format (the masked members those the whole selection agrees on), else
// the default format.
constexpr UINT EM_GETCHARFORMAT = WM_USER + 58;
constexpr UINT EM_GETEVENTMASK = WM_USER + 59;
constexpr UINT EM_GETPARAFORMAT = WM_USER + 61;
// lParam a buffer large enough for the selection and its terminating zero; answers the length.
constexpr UINT EM_GETSELTEXT = WM_USER + 62;
constexpr UINT EM_SETCHARFORMAT = WM_USER + 68;
// Answers the mask before.
constexpr UINT EM_SETEVENTMASK = WM_USER + 69;
constexpr UINT EM_SETPARAFORMAT = WM_USER + 71;
// wParam a device (none here: the screen), lParam the line width in twips: 0 wraps at the window's width, 1 does not
// wrap.
constexpr UINT EM_SETTARGETDEVICE = WM_USER + 72;
