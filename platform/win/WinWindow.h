#pragma once
// Windows as the window manager keeps them: creation and destruction, the tree of parents, owners and children in
// z-order, control ids, text, styles, and the enabled, visible, focus and capture states, each change sending the
// messages Windows sends.

#include "platform/win/WinTypes.h"

// Sends WM_NCCREATE, WM_CREATE, then WM_SIZE and WM_MOVE. A child window (WS_CHILD) needs a live parent and takes
// its control id from menu; it joins the bottom of its siblings, so creation order is tab order. For any other
// window parent is the owner. A top-level window created with WS_VISIBLE is shown (WM_SHOWWINDOW) once created.
// nullptr when the class is unknown, the parent is not a window, or WM_NCCREATE answers FALSE or WM_CREATE -1.
HWND CreateWindowEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
// In Windows' order: owned windows first; the window hidden (a visible child gets WM_SHOWWINDOW); focus and capture
// taken away; WM_DESTROY to the window, then to its children, parents before children; WM_NCDESTROY children first,
// the window last. Timers and posted messages of the destroyed windows go with them.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);

// A child window's parent, or a top-level window's owner.
HWND GetParent(HWND window);
BOOL IsChild(HWND parent, HWND window);

constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;
// Siblings in z-order (GW_HWNDNEXT goes down), the owner, or the topmost child.
HWND GetWindow(HWND window, UINT command);

// The first direct child with that control id.
HWND GetDlgItem(HWND parent, int id);
int GetDlgCtrlID(HWND window);

// Through WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH, so a class can keep its own text.
BOOL SetWindowText(HWND window, LPCTSTR text);
int GetWindowText(HWND window, LPTSTR text, int maxCount);
int GetWindowTextLength(HWND window);

constexpr int GWLP_WNDPROC = -4;
constexpr int GWLP_HWNDPARENT = -8;
constexpr int GWLP_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWLP_USERDATA = -21;
// The previous value; 0 for an unknown index. GWLP_HWNDPARENT can only be read.
LONG_PTR GetWindowLongPtr(HWND window, int index);
LONG_PTR SetWindowLongPtr(HWND window, int index, LONG_PTR value);
LONG GetWindowLong(HWND window, int index);
LONG SetWindowLong(HWND window, int index, LONG value);

// Sends WM_ENABLE when the state changes; disabling sends WM_CANCELMODE first and takes the focus from the window.
// Answers nonzero when the window was disabled before.
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = SW_SHOWNORMAL;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;
// Every command other than SW_HIDE shows. Sends WM_SHOWWINDOW before the state changes, and only when it changes;
// hiding the focus window gives the focus to its parent. Answers nonzero when the window was visible before.
BOOL ShowWindow(HWND window, int command);
// The window and all its ancestors have WS_VISIBLE.
BOOL IsWindowVisible(HWND window);

// The focus moves first; then WM_KILLFOCUS goes to the old window (so GetFocus there names the new one) and
// WM_SETFOCUS to the new one, unless a handler moved the focus on. A window that is disabled, or inside a disabled
// parent, cannot take it (the answer is then nullptr). Answers the previous focus window.
HWND SetFocus(HWND window);
HWND GetFocus();

// ReleaseCapture, and a capture taken by another window, send WM_CAPTURECHANGED to the window losing it.
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();
