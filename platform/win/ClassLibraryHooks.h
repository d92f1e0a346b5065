#pragma once
// Where a class library built on these windows (our MFC layer) ties its objects to them: told of every window as it
// is created and after it is gone, and asked first about each message the pump takes, the parts a creation hook and
// the message loop's pre-translation play on the desktop.

#include "platform/win/WinTypes.h"

struct MSG;

namespace Headless {

struct ClassLibraryHooks
{
    // Right after the handle exists and before WM_NCCREATE, so the library can give the window its own procedure.
    void (*windowCreated)(HWND window) = nullptr;
    // After WM_NCDESTROY, when the handle is already dead.
    void (*windowDestroyed)(HWND window) = nullptr;
    // TRUE when the library handled the message and the pump must not dispatch it.
    BOOL (*preTranslate)(MSG* message) = nullptr;
};

void SetClassLibraryHooks(const ClassLibraryHooks& hooks);

namespace detail {
const ClassLibraryHooks& CurrentClassLibraryHooks();
} // namespace detail

} // namespace Headless
