// kivora-host: the demo host. It owns a project (the built-in sample project, or one loaded from a file) and runs
// commands typed at a prompt, read from a script, or from the bundled demo.

#include "host/CommandInterpreter.h"
#include "host/DemoScript.h"
#include "host/EditorRegistry.h"
#include "host/HostDocument.h"
#include "host/ValueText.h"
#include "platform/hosted/HostedControlsInstallation.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* UsageText = "usage: kivora-host [--script FILE | --demo [FOLDER] | --help]\n";
constexpr int UsageError = 2;

// The demo saves and loads a project and takes a picture of a sheet; it does so in a fresh folder that it removes
// afterwards, so running it leaves nothing behind, or in the folder it is given (made if missing), where it leaves
// what it wrote.
int RunDemo(KivoraHost::CommandInterpreter& interpreter, const char* keepIn)
{
    std::string folder = keepIn != nullptr ? std::string(keepIn)
                                           : (std::filesystem::temp_directory_path() / "kivora-demo-XXXXXX").string();
    std::error_code made;
    if (keepIn != nullptr) std::filesystem::create_directories(folder, made);
    if (made || (keepIn == nullptr && ::mkdtemp(folder.data()) == nullptr) || ::chdir(folder.c_str()) != 0) {
        std::cerr << "kivora-host: cannot make a folder for the demo: "
                  << (made ? made.message() : std::string(std::strerror(errno))) << '\n';
        return EXIT_FAILURE;
    }
    std::istringstream script(KivoraHost::DemoScript::Text);
    const int result = interpreter.RunScript(script, "demo", std::cerr);
    std::error_code ignored;
    if (keepIn == nullptr) std::filesystem::remove_all(folder, ignored);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string option = argc > 1 ? argv[1] : "";
    const bool known = argc == 1 || (argc == 2 && (option == "--demo" || option == "--help")) ||
                       (argc == 3 && (option == "--script" || option == "--demo"));
    if (!known) {
        std::cerr << UsageText;
        return UsageError;
    }

    KivoraHost::RegisterEditors();
    // The charts and grids the editors host are installed for the whole run, as the suite installs them.
    const HostedControlsInstallation hostedControls;
    KivoraHost::HostDocument document;
    // Every line reaches the terminal or pipe as it is printed, so a run that fails or is killed leaves all it said.
    std::cout << std::unitbuf;
    KivoraHost::CommandInterpreter interpreter(document, std::cout);
    if (option == "--script") {
        std::ifstream script(argv[2]);
        if (!script) {
            std::cerr << "kivora-host: cannot open " << KivoraHost::ValueText::InMessage(argv[2], '\'', 4096) << ": "
                      << std::strerror(errno) << '\n';
            return EXIT_FAILURE;
        }
        // A folder opens like a file but reads as nothing: a script that ran no line is not a success.
        std::error_code ignored;
        if (std::filesystem::is_directory(argv[2], ignored)) {
            std::cerr << "kivora-host: cannot read " << KivoraHost::ValueText::InMessage(argv[2], '\'', 4096) << ": "
                      << std::strerror(EISDIR) << '\n';
            return EXIT_FAILURE;
        }
        return interpreter.RunScript(script, argv[2], std::cerr);
    }
    if (option == "--demo") return RunDemo(interpreter, argc == 3 ? argv[2] : nullptr);
    if (option == "--help") {
        std::cout << UsageText;
        interpreter.Execute("help");
        return EXIT_SUCCESS;
    }
    interpreter.RunInteractive(std::cin, std::cerr, ::isatty(STDIN_FILENO) != 0);
    return EXIT_SUCCESS;
}
