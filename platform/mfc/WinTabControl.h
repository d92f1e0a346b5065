#pragma once
// The Win32 vocabulary of the tab control: its window class, item record, messages and notifications, numbered as
// Windows numbers them.

#include "platform/win/WinNotifications.h"
#include "platform/win/WinTypes.h"

constexpr LPCTSTR WC_TABCONTROL = "SysTabControl32";

// Which fields of a TCITEM count.
constexpr UINT TCIF_TEXT = 0x0001;
constexpr UINT TCIF_IMAGE = 0x0002;
constexpr UINT TCIF_PARAM = 0x0008;
constexpr UINT TCIF_STATE = 0x0010;

constexpr DWORD TCIS_BUTTONPRESSED = 0x0001;
constexpr DWORD TCIS_HIGHLIGHTED = 0x0002;

struct TCITEM
{
    UINT mask;
    DWORD dwState;
    DWORD dwStateMask;
    LPTSTR pszText; // reading: a buffer of cchTextMax bytes that receives the text
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};
using LPTCITEM = TCITEM*;

constexpr UINT TCHT_NOWHERE = 0x0001;
constexpr UINT TCHT_ONITEMICON = 0x0002;
constexpr UINT TCHT_ONITEMLABEL = 0x0004;
constexpr UINT TCHT_ONITEM = TCHT_ONITEMICON | TCHT_ONITEMLABEL;

struct TCHITTESTINFO
{
    POINT pt; // client coordinates
    UINT flags;
};
using LPTCHITTESTINFO = TCHITTESTINFO*;

// Items are numbered from 0; -1 answers "none". TCM_SETCURSEL selects quietly, as a program does; TCM_SETCURFOCUS
// selects as the user does, with TCN_SELCHANGING (which the parent may refuse) and TCN_SELCHANGE.
constexpr UINT TCM_FIRST = 0x1300;
constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
constexpr UINT TCM_GETITEM = TCM_FIRST + 5;
constexpr UINT TCM_SETITEM = TCM_FIRST + 6;
// Text is narrow (TCHAR is char), so the ANSI form is the one message.
constexpr UINT TCM_SETITEMA = TCM_SETITEM;
constexpr UINT TCM_INSERTITEM = TCM_FIRST + 7;
constexpr UINT TCM_DELETEITEM = TCM_FIRST + 8;
constexpr UINT TCM_DELETEALLITEMS = TCM_FIRST + 9;
constexpr UINT TCM_GETITEMRECT = TCM_FIRST + 10;
constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;
constexpr UINT TCM_HITTEST = TCM_FIRST + 13;
// wParam FALSE: from a window rectangle to the display area inside it; TRUE: the other way round.
constexpr UINT TCM_ADJUSTRECT = TCM_FIRST + 40;
constexpr UINT TCM_GETCURFOCUS = TCM_FIRST + 47;
constexpr UINT TCM_SETCURFOCUS = TCM_FIRST + 48;

// WM_NOTIFY codes. A nonzero answer to TCN_SELCHANGING keeps the current tab.
constexpr UINT TCN_FIRST = 0U - 550U;
constexpr UINT TCN_SELCHANGE = TCN_FIRST - 1;
constexpr UINT TCN_SELCHANGING = TCN_FIRST - 2;
