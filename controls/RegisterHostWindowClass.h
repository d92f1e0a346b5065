#pragma once
// The window class of a hosted-control window, registered unless it is there already. It goes under the library's
// own module rather than the host application's instance, so it is removed when the library unloads.

#include "platform/win/WinTypes.h"

// CResourceException when the class cannot be registered.
void RegisterHostWindowClass(LPCTSTR className);
