/*
 * Holds the project the host works on, at first a filled sample, and a remembered state that
 * changes are described against. Load goes through Replace, which exchanges database, read-only
 * mark, remembered state and import manager together. Settings are not stored but worked out from
 * the database and the read-only mark at each call.
 */
#include "host/HostDocument.h"

#include "framework/CDataImportManagerAccessor.h"
#include "host/ProjectChanges.h"
#include "host/ProjectFile.h"
#include "host/ProjectSettings.h"
#include "platform/kivora/CDataImportManager.h"
#include "platform/kivora/CModelDatabase.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/WinMessageBox.h"
#include "tests/support/GeoAccessibleSpace.h"
#include "tests/support/SampleProject.h"

namespace KivoraHost {

namespace {

std::unique_ptr<CProjectDatabase> SampleDatabase()
{
    // The model database, so the editors that list the model's entity types find them.
    auto sample = std::make_unique<CModelDatabase>();
    KivoraTest::SampleProject::Fill(*sample);
    KivoraTest::GeoAccessibleSpace::AddSampleSpaces(*sample);
    return sample;
}

} // namespace

HostDocument::HostDocument() : ProjectDataFactory(SampleDatabase())
{
    // Taken after the sample is filled, so its contents do not count as changes.
    m_changes = std::make_unique<ProjectChanges>(*GetProjectDatabase(), GetSettings());
    // These destinations go to the first manager only; the one Replace makes later does not get
    // them here.
    VantelDataImport::CDataImportManager& import = RenewImport();
    import.AddDestination(KivoraTest::SampleProject::CoachStation);
    import.AddDestination("Airport Coaches");
}

HostDocument::~HostDocument()
{
    // The registry knows the manager by this document's address and was handed m_importConnector,
    // so the entry must not outlive the document.
    CDataImportManagerAccessor::GetAccessor().RemoveManager(this);
}

// Leaves m_changes alone: changes are still counted from the start or the last load, not from the
// save.
void HostDocument::Save(const std::string& path) const
{
    ProjectFile::Save(*GetProjectDatabase(), GetSettings(), path);
}

void HostDocument::Load(const std::string& path)
{
    // Read completely before anything is replaced, so an exception here leaves the current project
    // in place.
    LoadedProject loaded = ProjectFile::Load(path);
    Replace(std::move(loaded.database), loaded.readOnly);
}

std::vector<std::string> HostDocument::DescribeChanges() const
{
    return m_changes->Describe(*GetProjectDatabase(), GetSettings());
}

// A separate state owned by the caller; describing against it does not move m_changes.
std::unique_ptr<ProjectChanges> HostDocument::Remember() const
{
    return std::make_unique<ProjectChanges>(*GetProjectDatabase(), GetSettings());
}

std::vector<std::string> HostDocument::DescribeChanges(const ProjectChanges& since) const
{
    return since.Describe(*GetProjectDatabase(), GetSettings());
}

bool HostDocument::AddObject(CGenericObject* object, bool continueStep, LPCTSTR description, bool undoable,
                             bool notifyViews)
{
    if (IsReadOnly()) return false;
    return ProjectDataFactory::AddObject(object, continueStep, description, undoable, notifyViews);
}

bool HostDocument::ReportInvalidName(CGenericObject*, UINT, LPCTSTR context, CWnd* parent)
{
    CString text = "This name cannot be used";
    // The context continues the sentence: "twice" gives "This name cannot be used twice."
    if (context != nullptr) text += CString(" ") + context;
    text += ".";
    ::MessageBox(parent != nullptr ? parent->GetSafeHwnd() : nullptr, text, "Error", MB_OK | MB_ICONEXCLAMATION);
    return true;
}

ProjectSettings HostDocument::GetSettings() const
{
    return ProjectSettings::Of(*GetProjectDatabase(), IsReadOnly());
}

void HostDocument::Replace(std::unique_ptr<CProjectDatabase> database, bool readOnly)
{
    // Has to come before the move, which leaves database null. The settings are taken from the
    // arguments, because GetSettings would still describe the old project.
    auto changes = std::make_unique<ProjectChanges>(*database, ProjectSettings::Of(*database, readOnly));
    ReplaceProject(std::move(database));
    SetReadOnly(readOnly);
    m_changes = std::move(changes);
    RenewImport();
}

VantelDataImport::CDataImportManager& HostDocument::RenewImport()
{
    CDataImportManagerAccessor& registry = CDataImportManagerAccessor::GetAccessor();
    // Clears the document's previous manager, so the one returned below is the new one.
    registry.RemoveManager(this);
    registry.AddNewManager(this, &m_importConnector);
    return *registry.GetManager(this);
}

} // namespace KivoraHost
