// Arbitrary command lines through kivora-host's interpreter over the sample project, dialogs and all: words,
// quoting, the commands' arguments, and typing into the editors' fields (so the number fields' and the data
// exchange's reading of numbers too). Lines that would read or write files (save, load, snapshot, file) are dropped:
// the fuzzer must not touch the disk. Any outcome but a crash, a sanitizer report or an exception leaving the
// interpreter is fine.

#include "host/CommandInterpreter.h"
#include "host/EditorRegistry.h"
#include "host/HostDocument.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>

namespace {

// The line without the commands that name files.
std::string WithoutFileCommands(const std::string& script)
{
    static const std::set<std::string> touchingFiles{"save", "load", "snapshot", "file"};
    std::istringstream lines(script);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        const auto first = line.find_first_not_of(" \t\r\"\\");
        const auto end = line.find_first_of(" \t\r\"\\", first == std::string::npos ? 0 : first);
        const std::string word = first == std::string::npos ? "" : line.substr(first, end - first);
        if (touchingFiles.count(word) == 0) kept += line + '\n';
    }
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool registered = (KivoraHost::RegisterEditors(), true);
    (void)registered;
    KivoraHost::HostDocument document;
    std::ostringstream out;
    std::ostringstream errors;
    KivoraHost::CommandInterpreter interpreter(document, out);
    std::istringstream script(WithoutFileCommands(std::string(reinterpret_cast<const char*>(data), size)));
    interpreter.RunScript(script, "fuzz", errors);
    return 0;
}
