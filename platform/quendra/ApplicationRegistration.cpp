#include "platform/quendra/ApplicationRegistration.h"

#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinWindowClass.h"

namespace Vantel::Application {

BOOL RegisterCtrl(LPCTSTR className)
{
    if (className == nullptr || *className == '\0') return FALSE;
    WNDCLASS existing{};
    if (GetClassInfo(nullptr, className, &existing)) return TRUE;
    WNDCLASS windowClass{};
    windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = &DefWindowProc;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = className;
    return RegisterClass(&windowClass) != 0 ? TRUE : FALSE;
}

// Modules share one class world here, so the module adds nothing to the class's identity.
BOOL AttachAfxRegistration(LPCTSTR moduleName, LPCTSTR className)
{
    if (moduleName == nullptr || *moduleName == '\0') return FALSE;
    return RegisterCtrl(className);
}

} // namespace Vantel::Application
