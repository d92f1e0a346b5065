#pragma once
// Small controls for tests of the class library's windows: a button-like window class that tells its parent of a
// click as a button does, and one journal the test windows write what happened to them to.

#include "platform/win/WinTypes.h"

#include <string>
#include <vector>

std::vector<std::string>& Journal();

// Class "TestButton": a left-button release sends the parent WM_COMMAND with BN_CLICKED; WM_KEYDOWN is journalled as
// "<text> key <code>".
HWND CreateTestButton(HWND parent, int id, const char* text);
// Posts the button-down and button-up a click makes and pumps them, as the user's input would arrive.
void Click(HWND window);
// Sends the parent a WM_NOTIFY with this control's header; answers the parent's result.
LRESULT Notify(HWND control, UINT code);
