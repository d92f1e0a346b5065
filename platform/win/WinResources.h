#pragma once
// Resources named by number: an id passed where a resource name is expected, and the kinds of resource that the
// class library's resource chain looks up.

#include "platform/win/WinTypes.h"

// An id in the low word of a pointer-sized name, as the resource functions take it.
inline LPTSTR MAKEINTRESOURCE(WORD id)
{
    return reinterpret_cast<LPTSTR>(static_cast<ULONG_PTR>(id));
}

inline bool IS_INTRESOURCE(LPCTSTR name)
{
    return (reinterpret_cast<ULONG_PTR>(name) >> 16) == 0;
}

inline const LPCTSTR RT_BITMAP = MAKEINTRESOURCE(2);
inline const LPCTSTR RT_DIALOG = MAKEINTRESOURCE(5);
inline const LPCTSTR RT_STRING = MAKEINTRESOURCE(6);
