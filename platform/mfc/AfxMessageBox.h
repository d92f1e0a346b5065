#pragma once
// The class library's message box: owned by the window the user works in, captioned with the application's title.

#include "platform/win/WinTypes.h"

// The title from the resource tables ("KivoraUI" unless a host's table sets its own).
LPCTSTR AfxGetAppName();
// Owned by the top-level window that holds the focus (none when nothing has it). The flags reach the message-box
// service as given; no icon is added to them.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
