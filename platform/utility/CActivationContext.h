#pragma once
// An activation context named by its manifest: while it is active, the registration-free COM classes the manifest
// names can be created. Here a context is only its name; activating loads and resolves nothing.

#include <string>

namespace Vantel::Utility {

class CActivationContext
{
public:
    explicit CActivationContext(std::string manifestName);
    // A context that goes while active is taken off the stack of active contexts.
    ~CActivationContext();
    CActivationContext(const CActivationContext&) = delete;
    CActivationContext& operator=(const CActivationContext&) = delete;

    const std::string& GetManifestName() const { return m_manifestName; }
    // Contexts nest: the last one activated is the current one until it is deactivated.
    bool Activate();
    // False when this is not the current context (deactivating out of order is refused and changes nothing).
    bool Deactivate();
    bool IsActive() const;

    // The manifest of the current context; empty when none is active.
    static std::string GetActiveManifestName();

private:
    std::string m_manifestName;
};

} // namespace Vantel::Utility
