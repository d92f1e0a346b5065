#include "platform/quendra/ApplicationRegistration.h"

#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinWindowClass.h"

#include <dlfcn.h>

namespace Vantel::Application {

namespace {

// The module holding the code at the address: a caller's return address names the module that called.
HINSTANCE ModuleAt(const void* address)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0) return nullptr;
    return static_cast<HINSTANCE>(info.dli_fbase);
}

BOOL RegisterUnder(HINSTANCE instance, LPCTSTR className)
{
    if (className == nullptr || *className == '\0') return FALSE;
    WNDCLASS existing{};
    if (GetClassInfo(instance, className, &existing)) return TRUE;
    WNDCLASS windowClass{};
    windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = &DefWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = className;
    return RegisterClass(&windowClass) != 0 ? TRUE : FALSE;
}

} // namespace

// Never inlined, so the return address lies in the calling module, this library's own callers included.
__attribute__((noinline)) BOOL RegisterCtrl(LPCTSTR className)
{
    return RegisterUnder(ModuleAt(__builtin_extract_return_addr(__builtin_return_address(0))), className);
}

// Modules share one class world here, so the module's name adds nothing to the class's identity; the class goes
// under the handle of the module that announces it.
__attribute__((noinline)) BOOL AttachAfxRegistration(LPCTSTR moduleName, LPCTSTR className)
{
    if (moduleName == nullptr || *moduleName == '\0') return FALSE;
    return RegisterUnder(ModuleAt(__builtin_extract_return_addr(__builtin_return_address(0))), className);
}

} // namespace Vantel::Application
