#pragma once
// What changed in a project since a moment (its loading): the settings, and the objects created, removed or changed.
// It compares the project with a copy taken at that moment rather than trusting announcements, so the report holds
// whoever made the change.

#include "host/ProjectSettings.h"
#include "platform/win/GUID.h"

#include <memory>
#include <string>
#include <vector>

class CGenericObject;
class CProjectDatabase;
class CSmartTimeClass;

namespace KivoraHost {

class ProjectChanges
{
public:
    // Remembers the project as it is now: a copy of each object's values under the object's identifier.
    ProjectChanges(const CProjectDatabase& database, const ProjectSettings& settings);
    ~ProjectChanges();
    ProjectChanges(const ProjectChanges&) = delete;
    ProjectChanges& operator=(const ProjectChanges&) = delete;

    // One line per changed setting; then, class by class in the project's order, the objects removed or changed
    // (in the order they were held) and those created. Empty when nothing differs.
    std::vector<std::string> Describe(const CProjectDatabase& database, const ProjectSettings& settings) const;

private:
    struct Original
    {
        const CSmartTimeClass* smartClass;
        GUID guid;
        std::unique_ptr<CGenericObject> values;
    };

    std::vector<Original> m_originals;
    ProjectSettings m_settings;
};

} // namespace KivoraHost
