#include "platform/win/ModuleEntry.h"

#include "platform/win/detail/WindowClassTable.h"

#include <dlfcn.h>
#include <stdexcept>

namespace Headless {

namespace {

HINSTANCE ModuleHolding(DllEntryPoint entryPoint)
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(entryPoint), &info) == 0 || info.dli_fbase == nullptr)
        throw std::invalid_argument("ModuleEntry: the entry point lies in no loaded module");
    return static_cast<HINSTANCE>(info.dli_fbase);
}

} // namespace

ModuleEntry::ModuleEntry(DllEntryPoint entryPoint) : m_entryPoint(entryPoint), m_instance(ModuleHolding(entryPoint))
{
    if (!m_entryPoint(m_instance, DLL_PROCESS_ATTACH, nullptr))
        throw std::runtime_error("ModuleEntry: the module's entry point refused to attach");
}

// What the module registered under its own handle goes with it, so a later load can register it again.
ModuleEntry::~ModuleEntry()
{
    m_entryPoint(m_instance, DLL_PROCESS_DETACH, nullptr);
    detail::UnregisterClassesOf(m_instance);
}

HINSTANCE ModuleEntry::Instance() const
{
    return m_instance;
}

} // namespace Headless
