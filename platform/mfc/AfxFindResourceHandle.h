#pragma once
// The resource chain: which loaded module holds a resource, so a library loads its pictures and templates from
// wherever they were linked in.

#include "platform/win/WinResources.h"

// lpszName is a MAKEINTRESOURCE id; lpszType RT_BITMAP, RT_DIALOG or RT_STRING. Null when no module holds it, for
// a name that is no id, and for another kind of resource.
HINSTANCE AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);
