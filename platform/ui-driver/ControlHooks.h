#pragma once
// What the driver knows of a window class beyond what every window has. Each control family adds its class to the
// table in ControlHooks.cpp: how its state reads in a window dump, and the hooks its verbs need.

#include "platform/win/WinTypes.h"

#include <string>
#include <vector>

struct ControlHooks
{
    // Appends the control's own state ("auto check box", "checked", "read-only") to states.
    void (*describe)(HWND control, std::vector<std::string>& states);
    // Lines shown under the control's own, one level in (a grid's rows); null for none.
    void (*rows)(HWND control, std::vector<std::string>& lines) = nullptr;

    // The hooks of the control's window class (names compare ignoring case); null for a class without any.
    static const ControlHooks* For(HWND control);
};
