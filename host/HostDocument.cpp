#include "host/HostDocument.h"

#include "host/ProjectChanges.h"
#include "host/ProjectFile.h"
#include "host/ProjectSettings.h"
#include "platform/kivora/CProjectDatabase.h"
#include "tests/support/SampleProject.h"

namespace KivoraHost {

HostDocument::HostDocument()
{
    auto sample = std::make_unique<CProjectDatabase>();
    KivoraTest::SampleProject::Fill(*sample);
    Replace(std::move(sample), false);
}

HostDocument::~HostDocument() = default;

std::int32_t HostDocument::GetStartSeconds() const
{
    return GetProjectDatabase()->GetModelStartTime();
}

std::int32_t HostDocument::GetDurationSeconds() const
{
    return GetProjectDatabase()->GetModelRunDuration();
}

std::int32_t HostDocument::GetEndSeconds() const
{
    return GetStartSeconds() + GetDurationSeconds();
}

void HostDocument::Save(const std::string& path) const
{
    ProjectFile::Save(*GetProjectDatabase(), GetSettings(), path);
}

void HostDocument::Load(const std::string& path)
{
    LoadedProject loaded = ProjectFile::Load(path);
    Replace(std::move(loaded.database), loaded.readOnly);
}

std::vector<std::string> HostDocument::DescribeChanges() const
{
    return m_changes->Describe(*GetProjectDatabase(), GetSettings());
}

ProjectSettings HostDocument::GetSettings() const
{
    return ProjectSettings::Of(*GetProjectDatabase(), IsReadOnly());
}

void HostDocument::Replace(std::unique_ptr<CProjectDatabase> database, bool readOnly)
{
    auto changes = std::make_unique<ProjectChanges>(*database, ProjectSettings::Of(*database, readOnly));
    auto project = std::make_unique<KivoraTest::ProjectDocument>(std::move(database));
    project->SetReadOnly(readOnly);
    m_project = std::move(project);
    m_changes = std::move(changes);
}

} // namespace KivoraHost
