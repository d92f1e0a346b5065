// Arbitrary bytes as a project file, then as an object file, and the editors opened on what loads: the first byte
// says which, the rest is the file. A project that loads is opened in the data-clones editor of every class with an
// editor. An object file is imported through the data-clones editor of each such class whose name it holds (an
// object file names its class, and another class's editor refuses it at once); a file naming none goes to one
// class, chosen by the first byte's other bits. Opening every editor for every input made a run take seconds, so a
// project opens a quarter of the classes, the first byte's other bits choosing which quarter. Any refusal is fine;
// a crash, a sanitizer report or an exception leaving the host is not.

#include "host/CommandInterpreter.h"
#include "host/EditorRegistry.h"
#include "host/HostDocument.h"
#include "platform/kivora/CKivUIPropertyDefinitions.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/DatabaseClass.h"
#include "platform/pellix/CSmartTimeClass.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One private folder for the process's file, removed at exit.
class FuzzFolder
{
public:
    FuzzFolder() : m_path((std::filesystem::temp_directory_path() / "kivora-fuzz-XXXXXX").string())
    {
        if (::mkdtemp(m_path.data()) == nullptr) std::abort();
    }
    ~FuzzFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

std::string Quoted(const CString& text)
{
    return '"' + std::string(text.GetString()) + '"';
}

// The classes an input is edited in: a quarter of them for a project; for an object file, those whose names it
// holds, or else the one the first byte picks.
std::vector<const CSmartTimeClass*> ClassesToOpen(const CProjectDatabase& project, const std::uint8_t* data,
                                                  std::size_t size, bool asProject)
{
    std::vector<const CSmartTimeClass*> edited;
    for (INT_PTR i = 0; i < project.GetClassCount(); ++i) {
        const CSmartTimeClass* smartClass = project.GetClassAt(i)->GetSmartTimeClass();
        if (CKivUIPropertyDefinitions::GetInstance()->GetDefinition(smartClass) != nullptr)
            edited.push_back(smartClass);
    }
    if (edited.empty()) return edited;
    if (asProject) {
        constexpr std::size_t Shares = 4;
        std::vector<const CSmartTimeClass*> share;
        for (std::size_t i = (data[0] >> 1) % Shares; i < edited.size(); i += Shares)
            share.push_back(edited[i]);
        return share;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<const CSmartTimeClass*> named;
    for (const CSmartTimeClass* smartClass : edited)
        if (bytes.find(smartClass->GetClassName().GetString()) != std::string_view::npos) named.push_back(smartClass);
    if (named.empty()) named.push_back(edited[(data[0] >> 1) % edited.size()]);
    return named;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool registered = (KivoraHost::RegisterEditors(), true);
    (void)registered;
    if (size < 1) return 0;
    const bool asProject = (data[0] & 1) != 0;
    static const FuzzFolder folder;
    const std::string path = folder.Path() + (asProject ? "/fuzz.kvproject" : "/fuzz.exp");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));

    KivoraHost::HostDocument document;
    std::string script = asProject ? "load " + path + "\n" : "";
    for (const CSmartTimeClass* smartClass : ClassesToOpen(*document.GetProjectDatabase(), data, size, asProject)) {
        script += "clones " + Quoted(smartClass->GetDisplayName()) + "\n";
        if (!asProject) script += "click Import...\nfile " + path + "\nok\n";
        script += "cancel\n";
    }
    std::ostringstream out;
    std::ostringstream errors;
    KivoraHost::CommandInterpreter interpreter(document, out);
    std::istringstream input(script);
    interpreter.RunScript(input, "fuzz", errors);
    return 0;
}
