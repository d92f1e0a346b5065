/*
 * Carries project-wide settings between the database and a plain copy that can be stored or
 * compared. Of takes the copy, ApplyTo writes it back without the read-only switch, and GetFields
 * exposes its members by name.
 */
#include "host/ProjectSettings.h"

#include "platform/kivora/CProjectDatabase.h"

namespace KivoraHost {

ProjectSettings ProjectSettings::Of(const CProjectDatabase& database, bool readOnly)
{
    ProjectSettings settings;
    settings.modelStartTime = database.GetModelStartTime();
    settings.modelRunDuration = database.GetModelRunDuration();
    settings.conditionalAnalysesHidden = database.AreConditionalAnalysesHidden();
    settings.databaseVersion = database.GetDatabaseVersion();
    settings.readOnly = readOnly;
    settings.advancedMultipath = database.GetAdvancedMultipath() != 0;
    settings.multipathDefinition.Get() = database.GetMultipathModelDefinition();
    return settings;
}

void ProjectSettings::ApplyTo(CProjectDatabase& database) const
{
    database.SetModelStartTime(modelStartTime);
    database.SetModelRunDuration(modelRunDuration);
    database.SetConditionalAnalysesHidden(conditionalAnalysesHidden);
    database.SetDatabaseVersion(databaseVersion);
    // The database holds a number, of which Of keeps just whether it is non-zero, so a stored 2
    // comes back as 1 after a round trip.
    database.SetAdvancedMultipath(advancedMultipath ? 1 : 0);
    database.SetMultipathModelDefinition(multipathDefinition.Get());
}

std::vector<ObjectFieldList::Entry> ProjectSettings::GetFields()
{
    // The entries point into this object: writing through one changes the setting itself, and the
    // list must not outlive the settings it came from.
    return {{"ModelStartTime", &modelStartTime},
            {"ModelRunDuration", &modelRunDuration},
            {"ConditionalAnalysesHidden", &conditionalAnalysesHidden},
            {"DatabaseVersion", &databaseVersion},
            {"ReadOnly", &readOnly},
            {"AdvancedMultipath", &advancedMultipath},
            {"MultipathModelDefinition", &multipathDefinition}};
}

} // namespace KivoraHost
