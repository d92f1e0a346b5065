#pragma once
// The host's document: the project database it edits, its read-only switch, and the operations through which the
// library's editors create, add, remove and overwrite model objects, named and shaped as the library's data factory
// asks of a host. It also saves and loads the whole project and reports what changed since it was loaded.

#include "platform/mfc/CString.h"
#include "tests/support/ProjectDocument.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CDatabaseObject;
class CGenericObject;
class CProjectDatabase;
class CSmartTimeClass;

namespace KivoraHost {

class ProjectChanges;
struct ProjectSettings;

class HostDocument
{
public:
    // Starts with the built-in sample project.
    HostDocument();
    ~HostDocument();
    HostDocument(const HostDocument&) = delete;
    HostDocument& operator=(const HostDocument&) = delete;

    // Never null.
    CProjectDatabase* GetProjectDatabase() const { return m_project->GetProjectDatabase(); }
    // The model's run window in whole seconds.
    std::int32_t GetStartSeconds() const;
    std::int32_t GetDurationSeconds() const;
    std::int32_t GetEndSeconds() const;

    // The object operations, carried out as every document of the project database does.
    bool IsReadOnly() const { return m_project->IsReadOnly(); }
    void SetReadOnly(bool readOnly) { m_project->SetReadOnly(readOnly); }
    CGenericObject* CreateObject(const CSmartTimeClass* smartClass, const CString& name) const
    {
        return m_project->CreateObject(smartClass, name);
    }
    void AddObject(CGenericObject* object) { m_project->AddObject(object); }
    void RemoveObject(CDatabaseObject* object) { m_project->RemoveObject(object); }
    void BeginModifyObject(CDatabaseObject* object) { m_project->BeginModifyObject(object); }
    void EndModifyObject(CDatabaseObject* object) { m_project->EndModifyObject(object); }

    // The whole project to the file; the old file is replaced only by a complete new one. HostError on failure.
    void Save(const std::string& path) const;
    // Replaces the project by the one in the file, which becomes the base of the change report. A file that is not
    // a project raises HostError and changes nothing.
    void Load(const std::string& path);
    // What changed since the project was loaded (the sample project counts as loaded at the start), one line each.
    std::vector<std::string> DescribeChanges() const;

private:
    ProjectSettings GetSettings() const;
    void Replace(std::unique_ptr<CProjectDatabase> database, bool readOnly);

    std::unique_ptr<KivoraTest::ProjectDocument> m_project;
    std::unique_ptr<ProjectChanges> m_changes;
};

} // namespace KivoraHost
