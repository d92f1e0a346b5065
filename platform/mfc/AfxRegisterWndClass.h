#pragma once
// Window classes the class library registers for its windows: one per combination of class style, cursor,
// background and icon, all with the default window procedure.

#include "platform/win/WinTypes.h"

// The class's name, valid for the whole process; the same name for the same combination.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                            HICON hIcon = nullptr);

namespace Mfc::detail {
// "AfxWnd": what CWnd::Create makes windows of when it is given no class name.
LPCTSTR DefaultWindowClass();
} // namespace Mfc::detail
