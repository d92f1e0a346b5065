#pragma once
// The class library's state of the module that is running: its instance handle is the host application's, since
// the library is an extension module of its host, so window classes registered under it belong to the host.

#include "platform/win/WinTypes.h"

struct AFX_MODULE_STATE
{
    HINSTANCE m_hCurrentInstanceHandle;
};

AFX_MODULE_STATE* AfxGetModuleState();
