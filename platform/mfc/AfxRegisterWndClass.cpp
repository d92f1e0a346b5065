/*
 * Answers window class names, registering a class the first time its name is asked for. The name
 * is the lookup key, so whatever tells two classes apart must be part of it.
 */
#include "platform/mfc/AfxRegisterWndClass.h"

#include "platform/win/WinStyles.h"
#include "platform/win/WinWindowClass.h"

#include <cstdio>

namespace {

LPCTSTR RegisteredName(LPCTSTR name, UINT style, HCURSOR cursor, HBRUSH background, HICON icon)
{
    WNDCLASS existing{};
    if (!GetClassInfo(nullptr, name, &existing)) {
        const WNDCLASS wc{style, &DefWindowProc, 0, 0, nullptr, icon, cursor, background, nullptr, name};
        RegisterClass(&wc);
        GetClassInfo(nullptr, name, &existing);
    }
    // The registry's own copy of the name lives as long as the process.
    return existing.lpszClassName;
}

} // namespace

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    // All four values go into the name, so an equal combination finds the existing class. The
    // buffer is local, which is why RegisteredName answers the registry's copy.
    char name[96];
    std::snprintf(name, sizeof name, "Afx:%x:%p:%p:%p", nClassStyle, static_cast<void*>(hCursor),
                  static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    return RegisteredName(name, nClassStyle, hCursor, hbrBackground, hIcon);
}

namespace Mfc::detail {

LPCTSTR DefaultWindowClass()
{
    // Registered once, on the first call.
    static const LPCTSTR name = RegisteredName("AfxWnd", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                               LoadCursor(nullptr, IDC_ARROW), nullptr, nullptr);
    return name;
}

} // namespace Mfc::detail
