#pragma once
// Window procedures and window classes: the function a window runs for each message, and the named records
// (procedure, class styles, cursor, background) windows are created from.

#include "platform/win/WinTypes.h"

#ifndef CALLBACK
#define CALLBACK
#endif

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
using ATOM = WORD;

struct WNDCLASS
{
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCTSTR lpszMenuName;
    LPCTSTR lpszClassName;
};
using LPWNDCLASS = WNDCLASS*;

// Class names compare ignoring ASCII case, and the module handle is not part of a class's identity: there is one
// module world. 0 when the name is missing or taken, or there is no procedure.
ATOM RegisterClass(const WNDCLASS* windowClass);
// FALSE when no class of the name belongs to the module, and while windows of the class still exist.
BOOL UnregisterClass(LPCTSTR className, HINSTANCE instance);
// FALSE for an unknown class. The name in the answer points at the registry's own copy.
BOOL GetClassInfo(HINSTANCE instance, LPCTSTR className, LPWNDCLASS windowClass);
// The class name as registered, cut to fit; answers the number of bytes copied.
int GetClassName(HWND window, LPTSTR className, int maxCount);

// What a window does with a message its own procedure does not handle.
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The system cursors: a cursor is only a handle here, so a window class can name one.
#define IDC_ARROW (reinterpret_cast<LPCTSTR>(32512))
#define IDC_IBEAM (reinterpret_cast<LPCTSTR>(32513))
#define IDC_WAIT (reinterpret_cast<LPCTSTR>(32514))
// A system cursor (instance null); nullptr for any other.
HCURSOR LoadCursor(HINSTANCE instance, LPCTSTR cursorName);
