#include "host/ProjectSettings.h"

#include "platform/kivora/CProjectDatabase.h"

namespace KivoraHost {

ProjectSettings ProjectSettings::Of(const CProjectDatabase& database, bool readOnly)
{
    return {database.GetModelStartTime(), database.GetModelRunDuration(), database.AreConditionalAnalysesHidden(),
            database.GetDatabaseVersion(), readOnly};
}

void ProjectSettings::ApplyTo(CProjectDatabase& database) const
{
    database.SetModelStartTime(modelStartTime);
    database.SetModelRunDuration(modelRunDuration);
    database.SetConditionalAnalysesHidden(conditionalAnalysesHidden);
    database.SetDatabaseVersion(databaseVersion);
}

std::vector<ObjectFieldList::Entry> ProjectSettings::GetFields()
{
    return {{"ModelStartTime", &modelStartTime},
            {"ModelRunDuration", &modelRunDuration},
            {"ConditionalAnalysesHidden", &conditionalAnalysesHidden},
            {"DatabaseVersion", &databaseVersion},
            {"ReadOnly", &readOnly}};
}

} // namespace KivoraHost
