#include "platform/quendra/CDPIAwareness.h"

#include "platform/win/WinGdi.h"
#include "platform/win/WinWindowDC.h"

namespace {

constexpr int DesignDpi = 96;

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
    return ScreenCaps(LOGPIXELSX);
}

int CDPIAwareness::GetYDpi()
{
    return ScreenCaps(LOGPIXELSY);
}

int CDPIAwareness::ScaleX(int x)
{
    return MulDiv(x, GetXDpi(), DesignDpi);
}

int CDPIAwareness::ScaleY(int y)
{
    return MulDiv(y, GetYDpi(), DesignDpi);
}
