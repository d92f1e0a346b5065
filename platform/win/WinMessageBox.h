#pragma once
// Message boxes and beeps. There is no screen: each goes to the installed message-box service (MessageBoxService.h),
// which records it and gives the answer.

#include "platform/win/WinTypes.h"

// A null caption reads "Error", as on Windows.
int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);
BOOL MessageBeep(UINT type);
