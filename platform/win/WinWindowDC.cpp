/*
 * Hands out device contexts for windows, takes them back, and runs the paint cycle around them.
 * BeginPaint, GetDC and GetWindowDC add a context to the shared DeviceContextTable; ReleaseDC,
 * which EndPaint also uses, removes it, so each context obtained needs its release.
 */
#include "platform/win/WinWindowDC.h"

#include "platform/win/WinGeometry.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinPaint.h"
#include "platform/win/WinUserDraw.h"
#include "platform/win/WinWindow.h"
#include "platform/win/detail/WindowSurface.h"

#include <memory>

namespace {

using Headless::detail::DeviceContextTable;
using Headless::detail::WindowContext;

HDC AddContext(HWND window, bool clientArea, std::optional<RECT> paintArea = std::nullopt)
{
    return DeviceContextTable::Instance().Add(std::make_unique<WindowContext>(window, clientArea, paintArea));
}

bool Covers(const RECT& area, const RECT& client)
{
    return area.left <= client.left && area.top <= client.top && area.right >= client.right &&
           area.bottom >= client.bottom;
}

} // namespace

HDC BeginPaint(HWND window, LPPAINTSTRUCT paint)
{
    if (!IsWindow(window) || !paint) return nullptr;
    // A copy taken up front, so the erase handler and ValidateRect below cannot change the area
    // being reported.
    const Headless::PaintRecord pending = Headless::GetPaintRecord(window);
    RECT client{};
    GetClientRect(window, &client);
    const RECT area = pending.invalid ? pending.updateRect : RECT{};
    // Everything will be drawn again, so what was drawn before is gone.
    if (Covers(area, client)) Headless::detail::WindowSurface::Of(window).Clear();
    *paint = PAINTSTRUCT{};
    paint->hdc = AddContext(window, true, area);
    paint->rcPaint = area;
    // A handler that answers zero has not erased, so fErase becomes TRUE and leaves the background
    // to the caller.
    if (pending.erasePending)
        paint->fErase = SendMessage(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0) ? FALSE : TRUE;
    ValidateRect(window, nullptr);
    return paint->hdc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint)
{
    return paint && ReleaseDC(window, paint->hdc);
}

HDC GetDC(HWND window)
{
    if (window && !IsWindow(window)) return nullptr;
    return AddContext(window, true);
}

HDC GetWindowDC(HWND window)
{
    return IsWindow(window) ? AddContext(window, false) : nullptr;
}

int ReleaseDC(HWND window, HDC dc)
{
    // The cast turns away contexts of other kinds, and the window must be the one the context was
    // made for, null included.
    const auto* context = dynamic_cast<WindowContext*>(DeviceContextTable::Instance().Find(dc));
    if (!context || context->Window() != window) return 0;
    DeviceContextTable::Instance().Remove(dc);
    return 1;
}

namespace Headless::detail {

LRESULT DefaultPaint(HWND window, UINT message, WPARAM wParam, HBRUSH background)
{
    // Drawing nothing is still useful: BeginPaint sends a pending WM_ERASEBKGND and validates the
    // window, so the same area is not asked for again.
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    if (!background) return FALSE;
    RECT client{};
    GetClientRect(window, &client);
    FillRect(reinterpret_cast<HDC>(wParam), &client, background);
    return TRUE;
}

} // namespace Headless::detail
