#pragma once
// A window the window manager itself shows while a service waits for the user's answer (a message box, a popup menu),
// so pictures of the screen show it where it stands: a top-level popup owned by the window that asked, shown without
// taking the focus, painting itself through a function, and gone when the object goes.

#include "platform/win/WinWindowClass.h"

#include <functional>

namespace Headless::detail {

class PopupWindow
{
public:
    using Painter = std::function<void(HDC dc, const RECT& client)>;

    // rect: the window's in screen coordinates; style and exStyle give it its frame and caption.
    PopupWindow(HWND owner, const RECT& rect, DWORD style, DWORD exStyle, const char* caption, Painter paint);
    ~PopupWindow();
    PopupWindow(const PopupWindow&) = delete;
    PopupWindow& operator=(const PopupWindow&) = delete;

    HWND Handle() const { return m_window; }

    // The window rectangle that gives a client area of that size, at the point, moved as little as it takes to lie
    // on the screen.
    static RECT Around(SIZE client, DWORD style, DWORD exStyle, POINT topLeft);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    Painter m_paint;
    HWND m_window = nullptr;
};

} // namespace Headless::detail
