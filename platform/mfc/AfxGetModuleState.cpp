#include "platform/mfc/AfxGetModuleState.h"

#include <dlfcn.h>
#include <sys/auxv.h>

namespace {

// The program's handle is the address it is loaded at, as a module's handle is: the module holding its entry point.
HINSTANCE ProgramInstance()
{
    Dl_info info{};
    const auto entry = reinterpret_cast<const void*>(getauxval(AT_ENTRY));
    if (entry == nullptr || dladdr(entry, &info) == 0) return nullptr;
    return static_cast<HINSTANCE>(info.dli_fbase);
}

} // namespace

AFX_MODULE_STATE* AfxGetModuleState()
{
    static AFX_MODULE_STATE state{ProgramInstance()};
    return &state;
}
