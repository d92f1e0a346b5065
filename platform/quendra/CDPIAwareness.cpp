/*
 * Scales 96 dpi sizes by the current dpi over 96; only the horizontal dpi can be overridden.
 */
#include "platform/quendra/CDPIAwareness.h"

#include "platform/win/WinGdi.h"
#include "platform/win/WinWindowDC.h"

namespace {

constexpr int DesignDpi = 96;
int g_xDpi = 0;

int ScreenCaps(int index)
{
    const HDC screen = GetDC(nullptr);
    const int value = GetDeviceCaps(screen, index);
    ReleaseDC(nullptr, screen);
    return value;
}

} // namespace

int CDPIAwareness::GetXDpi()
{
    // Without a positive override the screen is asked again on each call.
    return g_xDpi > 0 ? g_xDpi : ScreenCaps(LOGPIXELSX);
}

void CDPIAwareness::SetXDpi(int dpi)
{
    g_xDpi = dpi;
}

int CDPIAwareness::GetYDpi()
{
    return ScreenCaps(LOGPIXELSY);
}

int CDPIAwareness::ScaleX(int x)
{
    // MulDiv rounds to the nearest: 7 at 120 dpi is 8.75, so 9.
    return MulDiv(x, GetXDpi(), DesignDpi);
}

int CDPIAwareness::ScaleY(int y)
{
    return MulDiv(y, GetYDpi(), DesignDpi);
}
