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
// Takes away the classes registered with the module's handle, as the module unloads; a class whose windows still
// exist stays.
void UnregisterClassesOf(HINSTANCE instance);

} // namespace Headless::detail
