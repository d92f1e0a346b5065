#pragma once
// The settings of a whole project besides its objects: the model's run window, display switch, database version and
// multipath navigation parameters that the project database keeps, and the read-only switch that the document keeps.
// The project file stores them and the change report compares them through one list, so the two never disagree about
// what a setting is.

#include "platform/kivora/ModelDefinitionValue.h"
#include "platform/pellix/ObjectFieldList.h"

#include <cstdint>
#include <vector>

class CProjectDatabase;

namespace KivoraHost {

struct ProjectSettings
{
    std::int32_t modelStartTime = 0;
    std::int32_t modelRunDuration = 0;
    bool conditionalAnalysesHidden = false;
    std::uint32_t databaseVersion = 0;
    bool readOnly = false;
    bool advancedMultipath = false;
    ModelDefinitionValue multipathDefinition;

    static ProjectSettings Of(const CProjectDatabase& database, bool readOnly);
    // Sets the database's share; the read-only switch is the document's to take.
    void ApplyTo(CProjectDatabase& database) const;
    // Each setting with its name, in the order the project file stores them: a new one is a new file version.
    std::vector<ObjectFieldList::Entry> GetFields();
};

} // namespace KivoraHost
