#pragma once
// The process's activation contexts by manifest name. The table holds only the names installed into it (the hosted
// controls' installation puts "MSChartCtrl.app.manifest" there); a name is never looked up in a folder, so no
// manifest or code can be picked up from the working directory or a folder a user writes to.

#include "platform/utility/CActivationContext.h"

namespace Vantel::Utility {

class CActivationContextManager
{
public:
    // The context of the manifest, or nullptr when none of that name is installed (names compare exactly). The
    // context lives until its manifest is removed.
    static CActivationContext* GetContext(const char* manifestName);

    // Installs the name; false when it was there already (the installations are counted, so nested ones pair up).
    static bool AddManifest(const std::string& manifestName);
    // Takes one installation away; the context goes with the last one. False for a name not installed.
    static bool RemoveManifest(const std::string& manifestName);
};

} // namespace Vantel::Utility
