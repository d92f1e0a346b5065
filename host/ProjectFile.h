#pragma once
// A whole project on disk, in the host's own versioned format over the generic-object archive: the header, the
// project's settings, then class by class (by class name) each object with its class and values, its protection
// flags and its identity. Saving never damages the old file; loading refuses anything that is not a complete project.

#include "platform/win/WinTypes.h"

#include <memory>
#include <string>

class CFile;
class CProjectDatabase;

namespace KivoraHost {

struct ProjectSettings;

struct LoadedProject
{
    // The settings of the file already applied.
    std::unique_ptr<CProjectDatabase> database;
    bool readOnly = false;
};

class ProjectFile
{
public:
    static constexpr const char* Extension = ".kvproject";
    // A new major version is one older hosts cannot read; they refuse it.
    static constexpr UINT MajorVersion = 3;
    static constexpr UINT MinorVersion = 0;

    // Writes a new file beside the target and renames it over the target once it is complete, so a failure leaves
    // the old file as it was. HostError with one line on failure.
    static void Save(const CProjectDatabase& database, const ProjectSettings& settings, const std::string& path);
    // HostError with one line for a file that cannot be read or is not a complete project of a known version.
    static LoadedProject Load(const std::string& path);
    // The same from a file open for reading, from its start to its end; messages call it by name.
    static LoadedProject Read(CFile& file, const std::string& name);
};

} // namespace KivoraHost
