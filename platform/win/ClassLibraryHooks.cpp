#include "platform/win/ClassLibraryHooks.h"

namespace Headless {
namespace {

// Constant-initialised, so a library may install its hooks from its own static initialisation.
constinit ClassLibraryHooks g_hooks{};

} // namespace

void SetClassLibraryHooks(const ClassLibraryHooks& hooks)
{
    g_hooks = hooks;
}

namespace detail {
const ClassLibraryHooks& CurrentClassLibraryHooks()
{
    return g_hooks;
}
} // namespace detail

} // namespace Headless
