#pragma once
// The registered window classes, for the window manager's own use.

#include "platform/win/WinWindowClass.h"

#include <string>

namespace Headless::detail {

struct ClassRecord
{
    std::string name;
    WNDCLASS wc;
};

// nullptr when no class of that name (ignoring case) is registered.
const ClassRecord* FindClass(LPCTSTR className);

} // namespace Headless::detail
