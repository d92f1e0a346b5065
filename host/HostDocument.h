#pragma once
// The host's document: the library's data factory over the project it edits, carrying out the operations through
// which the library's editors create, add, remove and overwrite model objects, with its read-only switch. It also
// saves and loads the whole project and reports what changed since it was loaded. The built-in sample comes with
// the demand data imported for it, naming the destinations its imported waiting zone may take; a project loaded
// from a file brings none (the file holds no import).

#include "platform/kivora/CConditionStruct.h"
#include "platform/kivora/IDataImportDatabaseConnector.h"
#include "tests/support/ProjectDataFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace VantelDataImport {
class CDataImportManager;
}

namespace KivoraHost {

class ProjectChanges;
struct ProjectSettings;

class HostDocument : public KivoraTest::ProjectDataFactory
{
public:
    // Starts with the built-in sample project.
    HostDocument();
    ~HostDocument() override;
    HostDocument(const HostDocument&) = delete;
    HostDocument& operator=(const HostDocument&) = delete;

    // The whole project to the file; the old file is replaced only by a complete new one. HostError on failure.
    void Save(const std::string& path) const;
    // Replaces the project by the one in the file, which becomes the base of the change report. A file that is not
    // a project raises HostError and changes nothing.
    void Load(const std::string& path);
    // What changed since the project was loaded (the sample project counts as loaded at the start), one line each.
    std::vector<std::string> DescribeChanges() const;
    // The project as it is now, and what changed since such a moment, one line each.
    std::unique_ptr<ProjectChanges> Remember() const;
    std::vector<std::string> DescribeChanges(const ProjectChanges& since) const;

    // A read-only project refuses the add by the answer false, which the editors report; an object the project
    // cannot take still throws, with its cause.
    bool AddObject(CGenericObject* object, bool continueStep, LPCTSTR description, bool undoable,
                   bool notifyViews) override;
    // An error box saying the name cannot be used, and the name stays refused.
    bool ReportInvalidName(CGenericObject* object, UINT nameCheckFlags, LPCTSTR context, CWnd* parent) override;

    // The condition the host keeps for the condition dialog, outside any object; it may name a named condition of
    // a project no longer open.
    CConditionStruct& GetKeptCondition() { return m_keptCondition; }

private:
    ProjectSettings GetSettings() const;
    void Replace(std::unique_ptr<CProjectDatabase> database, bool readOnly);
    // A new, empty import for this document in the process-wide registry.
    VantelDataImport::CDataImportManager& RenewImport();

    std::unique_ptr<ProjectChanges> m_changes;
    CConditionStruct m_keptCondition;
    VantelDataImport::IDataImportDatabaseConnector m_importConnector;
};

} // namespace KivoraHost
