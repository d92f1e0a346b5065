/*
 * Keeps a process-wide table from manifest name to an owned context and a count of installations,
 * guarded by one mutex. AddManifest creates the context on the first installation, RemoveManifest
 * destroys it on the last, and GetContext lends out a pointer without counting it.
 */
#include "platform/utility/CActivationContextManager.h"

#include <map>
#include <memory>
#include <mutex>

namespace Vantel::Utility {

namespace {

struct Installed
{
    std::unique_ptr<CActivationContext> context;
    int installations = 0;
};

struct ContextTable
{
    std::mutex mutex;
    std::map<std::string, Installed> byName;
};

ContextTable& Table()
{
    static ContextTable table;
    return table;
}

} // namespace

CActivationContext* CActivationContextManager::GetContext(const char* manifestName)
{
    // Must come before the lookup, which builds a std::string from the pointer.
    if (manifestName == nullptr) return nullptr;
    ContextTable& table = Table();
    const std::lock_guard lock(table.mutex);
    const auto found = table.byName.find(manifestName);
    return found != table.byName.end() ? found->second.context.get() : nullptr;
}

bool CActivationContextManager::AddManifest(const std::string& manifestName)
{
    ContextTable& table = Table();
    const std::lock_guard lock(table.mutex);
    Installed& entry = table.byName[manifestName];
    // A new entry starts at 0, so only the first installation goes on to create the context.
    if (entry.installations++ > 0) return false;
    entry.context = std::make_unique<CActivationContext>(manifestName);
    return true;
}

bool CActivationContextManager::RemoveManifest(const std::string& manifestName)
{
    ContextTable& table = Table();
    const std::lock_guard lock(table.mutex);
    const auto found = table.byName.find(manifestName);
    if (found == table.byName.end()) return false;
    // Erasing runs the context's destructor, which locks the active stack while the table is still
    // locked; code holding the stack's lock must not call in here.
    if (--found->second.installations == 0) table.byName.erase(found);
    return true;
}

} // namespace Vantel::Utility
