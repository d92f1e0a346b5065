#pragma once
// The Win32 vocabulary of property sheets: the sheet's own control ids, the header and page flags, the messages
// pages and programs send a sheet, and the notifications a sheet sends its pages, numbered as Windows numbers them.

#include "platform/win/WinMessages.h"
#include "platform/win/WinNotifications.h"
#include "platform/win/WinTypes.h"

// The sheet's tab control and Apply button, under the class library's names; OK, Cancel and Help are IDOK,
// IDCANCEL and IDHELP. A page's Help reaches it as the command ID_HELP.
constexpr int AFX_IDC_TAB_CONTROL = 0x3020;
constexpr int ID_APPLY_NOW = 0x3021;
constexpr UINT ID_HELP = 0xE146;

// Header flags (PROPSHEETHEADER::dwFlags): without PSH_NOAPPLYNOW the sheet has an Apply button; with PSH_HASHELP a
// Help button, enabled on pages that have PSP_HASHELP.
constexpr DWORD PSH_DEFAULT = 0x00000000;
constexpr DWORD PSH_NOAPPLYNOW = 0x00000080;
constexpr DWORD PSH_HASHELP = 0x00000200;

struct PROPSHEETHEADER
{
    DWORD dwFlags;
    UINT nStartPage; // the page shown first
};

// Page flags (PROPSHEETPAGE::dwFlags): PSP_USETITLE takes the tab's text from pszTitle instead of the template's
// caption.
constexpr DWORD PSP_DEFAULT = 0x00000000;
constexpr DWORD PSP_USETITLE = 0x00000008;
constexpr DWORD PSP_HASHELP = 0x00000020;

struct PROPSHEETPAGE
{
    DWORD dwFlags;
    LPCTSTR pszTitle;
};

// Messages to the sheet. PSM_CHANGED and PSM_UNCHANGED carry the page's window in wParam.
constexpr UINT PSM_SETCURSEL = WM_USER + 101;
constexpr UINT PSM_CHANGED = WM_USER + 104;
constexpr UINT PSM_CANCELTOCLOSE = WM_USER + 107;
constexpr UINT PSM_UNCHANGED = WM_USER + 109;
constexpr UINT PSM_PRESSBUTTON = WM_USER + 113;
constexpr UINT PSM_GETTABCONTROL = WM_USER + 116;
constexpr UINT PSM_GETCURRENTPAGEHWND = WM_USER + 118;
constexpr UINT PSM_RECALCPAGESIZES = WM_USER + 136;

// PSM_PRESSBUTTON: wParam.
constexpr int PSBTN_OK = 3;
constexpr int PSBTN_APPLYNOW = 4;
constexpr int PSBTN_CANCEL = 5;
constexpr int PSBTN_HELP = 6;

// Notifications to a page (WM_NOTIFY with a PSHNOTIFY). The page's answer is the message's result:
// PSN_SETACTIVE 0 to accept the activation, -1 to refuse it; PSN_KILLACTIVE and PSN_QUERYCANCEL TRUE to refuse;
// PSN_APPLY a PSNRET_ value.
constexpr UINT PSN_FIRST = 0U - 200U;
constexpr UINT PSN_SETACTIVE = PSN_FIRST - 0;
constexpr UINT PSN_KILLACTIVE = PSN_FIRST - 1;
constexpr UINT PSN_APPLY = PSN_FIRST - 2;
constexpr UINT PSN_RESET = PSN_FIRST - 3;
constexpr UINT PSN_HELP = PSN_FIRST - 5;
constexpr UINT PSN_QUERYCANCEL = PSN_FIRST - 9;

constexpr LRESULT PSNRET_NOERROR = 0;
constexpr LRESULT PSNRET_INVALID = 1;
constexpr LRESULT PSNRET_INVALID_NOCHANGEPAGE = 2;

struct PSHNOTIFY
{
    NMHDR hdr;
    LPARAM lParam; // PSN_APPLY: TRUE when OK was pressed, FALSE for Apply
};
using LPPSHNOTIFY = PSHNOTIFY*;
