#pragma once
// Menus: popup menus built item by item and shown at a point with TrackPopupMenu. There is no screen: the installed
// popup-menu service (PopupMenuService.h) plays the user and picks a command or none.

#include "platform/win/WinTypes.h"

// Item flags: how an item is found (by command, the default, or by position), what it is, and its state.
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_DEFAULT = 0x1000;

// TrackPopupMenu flags.
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_TOPALIGN = 0x0000;
constexpr UINT TPM_VCENTERALIGN = 0x0010;
constexpr UINT TPM_BOTTOMALIGN = 0x0020;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;
constexpr UINT TPM_HORPOSANIMATION = 0x0400;
constexpr UINT TPM_HORNEGANIMATION = 0x0800;
constexpr UINT TPM_VERPOSANIMATION = 0x1000;
constexpr UINT TPM_VERNEGANIMATION = 0x2000;
constexpr UINT TPM_NOANIMATION = 0x4000;

// What a popup menu tells its owner window while it is shown.
constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr UINT WM_ENTERMENULOOP = 0x0211;
constexpr UINT WM_EXITMENULOOP = 0x0212;

HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu's popup submenus with it.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);

// With MF_POPUP, item is the submenu's handle, else the command id. InsertMenu puts the item before position (a
// position past the end appends).
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR item, LPCTSTR text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR item, LPCTSTR text);
// DeleteMenu destroys a popup submenu of the item; RemoveMenu keeps it.
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);

// MF_BYCOMMAND searches the submenus too. Each answers the former state (MF_CHECKED or MF_UNCHECKED; MF_ENABLED,
// MF_GRAYED or MF_DISABLED), or -1 when there is no such item.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
// -1 when the handle is no menu.
int GetMenuItemCount(HMENU menu);
// 0 for a separator; -1 for a popup item or a position past the end.
UINT GetMenuItemID(HMENU menu, int position);
// The item's MF_ flags (a popup item's count of items in the high byte of the low word); -1 when there is none.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// The characters copied, at most maxCount - 1 and a terminator; the length needed when text is null.
int GetMenuString(HMENU menu, UINT item, LPTSTR text, int maxCount, UINT flags);
HMENU GetSubMenu(HMENU menu, int position);

// The owner hears WM_ENTERMENULOOP, WM_INITMENUPOPUP and WM_EXITMENULOOP; then the command picked is posted to it
// as WM_COMMAND, or with TPM_RETURNCMD answered instead (0 when the menu was dismissed). Without TPM_RETURNCMD the
// answer is nonzero when a command was picked.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect);
