/*
 * Shows a window whose content is drawn by a function given at construction. All these windows
 * share one class and one procedure, which finds its object through the pointer in GWLP_USERDATA.
 * The constructor creates the window hidden, stores that pointer and only then shows it, so
 * painting finds its painter.
 */
#include "platform/win/detail/PopupWindow.h"

#include "platform/win/WinGdi.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinPaint.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WinWindowClass.h"
#include "platform/win/WinWindowDC.h"
#include "platform/win/detail/WindowTable.h"

#include <algorithm>

namespace Headless::detail {

namespace {

constexpr const char* ClassName = "HeadlessPopup";

// The static's initialiser runs on the first call only, so later popups reuse the class.
void RegisterOnce(WNDPROC procedure)
{
    static const bool registered = [procedure] {
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = procedure;
        // Painters that do not fill their client area, such as the message box's, rely on this
        // background.
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = ClassName;
        return RegisterClass(&windowClass) != 0;
    }();
    (void)registered;
}

} // namespace

PopupWindow::PopupWindow(HWND owner, const RECT& rect, DWORD style, DWORD exStyle, const char* caption, Painter paint)
    : m_paint(std::move(paint))
{
    RegisterOnce(&Procedure);
    // WS_VISIBLE is taken out so that nothing shows before the pointer is stored; messages sent
    // during creation find none and get default handling. An owner that is no longer a window is
    // replaced by none.
    m_window = CreateWindowEx(exStyle, ClassName, caption, (style | WS_POPUP) & ~WS_VISIBLE, rect.left, rect.top,
                              rect.right - rect.left, rect.bottom - rect.top, IsWindow(owner) ? owner : nullptr,
                              nullptr, nullptr, nullptr);
    // The handle stays null, which the destructor's IsWindow check skips.
    if (m_window == nullptr) return;
    // The window keeps this address, so the object must stay in place while the window lives.
    SetWindowLongPtr(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Shows the window without activating it.
    ShowWindow(m_window, SW_SHOWNA);
}

PopupWindow::~PopupWindow()
{
    // The owner may have gone first, and its popups with it; handles are never reused.
    if (IsWindow(m_window)) DestroyWindow(m_window);
}

// Grows the client size by the frame, then keeps the window on the screen: 200 wide at x 900 on a
// screen of 1024 moves to 824. A window larger than the screen starts at 0, so its top left corner
// stays visible.
RECT PopupWindow::Around(SIZE client, DWORD style, DWORD exStyle, POINT topLeft)
{
    const RECT insets = NonClientInsets(style | WS_POPUP, exStyle);
    const LONG width = client.cx + insets.left + insets.right;
    const LONG height = client.cy + insets.top + insets.bottom;
    const LONG screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const LONG screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const LONG left = std::max<LONG>(0, std::min(topLeft.x, screenWidth - width));
    const LONG top = std::max<LONG>(0, std::min(topLeft.y, screenHeight - height));
    return {left, top, left + width, top + height};
}

LRESULT CALLBACK PopupWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto* popup = reinterpret_cast<const PopupWindow*>(GetWindowLongPtr(window, GWLP_USERDATA));
    if (message == WM_PAINT && popup != nullptr) {
        PAINTSTRUCT paint{};
        const HDC dc = BeginPaint(window, &paint);
        RECT client{};
        GetClientRect(window, &client);
        // The painters measure with this font and draw their plain text without selecting one.
        // Transparent mode lets text keep the face or fill beneath it.
        const HGDIOBJ font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        SetBkMode(dc, TRANSPARENT);
        popup->m_paint(dc, client);
        // The DC's own font goes back before EndPaint gives the DC up.
        SelectObject(dc, font);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace Headless::detail
