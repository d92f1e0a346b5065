#include "controls/RegisterHostWindowClass.h"

#include "platform/mfc/AfxGetModuleState.h"
#include "platform/mfc/CException.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinWindowClass.h"

void RegisterHostWindowClass(LPCTSTR className)
{
    const HINSTANCE instance = AfxGetModuleState()->m_hCurrentInstanceHandle;
    WNDCLASS windowClass{};
    if (GetClassInfo(instance, className, &windowClass)) return;
    windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = &DefWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = className;
    if (RegisterClass(&windowClass) == 0) AfxThrowResourceException();
}
