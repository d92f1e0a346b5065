#pragma once
// What a date-and-time control tells its parent when the user changes its value.

#include "platform/win/WinNotifications.h"
#include "platform/win/WinTypes.h"

constexpr UINT DTN_FIRST = 0U - 740U;
constexpr UINT DTN_DATETIMECHANGE = DTN_FIRST - 19; // -759

constexpr DWORD GDT_ERROR = static_cast<DWORD>(-1);
constexpr DWORD GDT_VALID = 0;
constexpr DWORD GDT_NONE = 1;

struct NMDATETIMECHANGE
{
    NMHDR nmhdr;
    DWORD dwFlags;
    SYSTEMTIME st;
};
using LPNMDATETIMECHANGE = NMDATETIMECHANGE*;
