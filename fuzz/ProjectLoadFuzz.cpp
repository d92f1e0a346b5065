// Loads a whole project from arbitrary bytes as kivora-host loads a project file. Any outcome is fine but a crash, a
// sanitizer report, a leak or an unbounded allocation; a refusal is the host's one-line error.

#include "host/HostError.h"
#include "host/ProjectFile.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/MemoryFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MemoryFile file(data, size);
    try {
        KivoraHost::ProjectFile::Read(file, "fuzz");
    } catch (const KivoraHost::HostError&) {
    }
    return 0;
}
