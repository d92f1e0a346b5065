#pragma once
// A shared library's entry point, called as the loader calls it on Windows. The library defines one ModuleEntry, a
// static object beside its entry point: it calls the entry point with DLL_PROCESS_ATTACH while the library is being
// loaded (so it has run before anything outside can call in) and with DLL_PROCESS_DETACH while it is being unloaded,
// or at process exit. The window classes registered under the module's handle are unregistered as it unloads.
//
//   BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
//   const Headless::ModuleEntry kEntry(&DllMain);

#include "platform/win/WinTypes.h"

constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;

using DllEntryPoint = BOOL (*)(HINSTANCE instance, DWORD reason, LPVOID reserved);

namespace Headless {

class ModuleEntry
{
public:
    // The module is the shared library (or program) that holds the entry point; its handle is the address it is
    // loaded at. FALSE from DLL_PROCESS_ATTACH fails the load: std::runtime_error, which ends a process that loads
    // the library as it starts.
    explicit ModuleEntry(DllEntryPoint entryPoint);
    ~ModuleEntry();
    ModuleEntry(const ModuleEntry&) = delete;
    ModuleEntry& operator=(const ModuleEntry&) = delete;

    HINSTANCE Instance() const;

private:
    DllEntryPoint m_entryPoint;
    HINSTANCE m_instance;
};

} // namespace Headless
