#pragma once
// Icons loaded from the resource tables, where an icon is a picture under its id. An icon handle names the resource it
// came from, so a test can tell which icon a control shows.

#include "platform/win/WinTypes.h"

// Null when no registered table has the id (the instance only says where Windows would look).
HICON LoadIcon(HINSTANCE instance, LPCTSTR name);
// False for a handle LoadIcon did not give or one already destroyed.
BOOL DestroyIcon(HICON icon);

namespace Headless {
// The resource id the icon was loaded from; 0 for a handle that is no live icon.
UINT IconResourceId(HICON icon);
} // namespace Headless
