/*
 * Tracks which contexts are active in one process-wide stack of plain pointers, whose last entry
 * is the current context. Every access takes the stack's mutex, and the stack owns none of the
 * contexts.
 */
#include "platform/utility/CActivationContext.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Vantel::Utility {

namespace {

struct ActiveStack
{
    std::mutex mutex;
    std::vector<const CActivationContext*> contexts;
};

ActiveStack& Active()
{
    static ActiveStack stack;
    return stack;
}

} // namespace

CActivationContext::CActivationContext(std::string manifestName) : m_manifestName(std::move(manifestName)) {}

CActivationContext::~CActivationContext()
{
    ActiveStack& stack = Active();
    const std::lock_guard lock(stack.mutex);
    // Removes every entry of this context, as it may have been activated more than once; one left
    // behind would be a dangling pointer.
    std::erase(stack.contexts, this);
}

bool CActivationContext::Activate()
{
    ActiveStack& stack = Active();
    const std::lock_guard lock(stack.mutex);
    // Repeated activation adds another entry, so each needs its own Deactivate.
    stack.contexts.push_back(this);
    return true;
}

bool CActivationContext::Deactivate()
{
    ActiveStack& stack = Active();
    const std::lock_guard lock(stack.mutex);
    // With A and then B active, A is refused until B has gone.
    if (stack.contexts.empty() || stack.contexts.back() != this) return false;
    stack.contexts.pop_back();
    return true;
}

bool CActivationContext::IsActive() const
{
    ActiveStack& stack = Active();
    const std::lock_guard lock(stack.mutex);
    return std::find(stack.contexts.begin(), stack.contexts.end(), this) != stack.contexts.end();
}

std::string CActivationContext::GetActiveManifestName()
{
    ActiveStack& stack = Active();
    const std::lock_guard lock(stack.mutex);
    // The name is copied while the lock is held, so the result outlives the context.
    return stack.contexts.empty() ? std::string() : stack.contexts.back()->GetManifestName();
}

} // namespace Vantel::Utility
