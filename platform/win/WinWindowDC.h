#pragma once
// Device contexts of windows: for painting an update (BeginPaint), for drawing at any time on the client area
// (GetDC) or the whole window (GetWindowDC). Their drawing is recorded in the window's own record, which a repaint
// of the whole client area starts afresh.

#include "platform/win/WinTypes.h"

struct PAINTSTRUCT
{
    HDC hdc;
    BOOL fErase; // the background still needs erasing: WM_ERASEBKGND did not erase it
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

// A context on the client area limited to the pending update, which BeginPaint takes away (the window is valid
// afterwards). When the update asks for erasing, WM_ERASEBKGND goes to the window with the context first.
HDC BeginPaint(HWND window, LPPAINTSTRUCT paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
// A null window gives a context on the screen.
HDC GetDC(HWND window);
HDC GetWindowDC(HWND window);
// 1 when the context was released, 0 when it is no context of that window.
int ReleaseDC(HWND window, HDC dc);
