#pragma once
// The window class of a hosted-control window, registered under the host application's instance (the library is
// an extension module of the host) unless it is there already.

#include "platform/win/WinTypes.h"

// CResourceException when the class cannot be registered.
void RegisterHostWindowClass(LPCTSTR className);
