#pragma once
// The host's document: the project database it edits, its read-only switch, and the operations through which the
// library's editors create, add, remove and overwrite model objects, named and shaped as the library's data factory
// asks of a host. It also saves and loads the whole project and reports what changed since it was loaded.

#include "platform/mfc/CString.h"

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
    CProjectDatabase* GetProjectDatabase() const { return m_database.get(); }
    // The model's run window in whole seconds.
    std::int32_t GetStartSeconds() const;
    std::int32_t GetDurationSeconds() const;
    std::int32_t GetEndSeconds() const;

    // While read-only the model may not change: adding, removing and overwriting objects are refused.
    bool IsReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // A new object of a model class, owned by the caller and not yet in the project, named as wanted (the class's
    // display name when empty), numbered when the project has the name already; null for a class the project does
    // not hold or cannot create. Working copies are made this way too, so it is allowed while read-only.
    CGenericObject* CreateObject(const CSmartTimeClass* smartClass, const CString& name) const;
    // Takes ownership. Refused while read-only (std::logic_error) and for an object the project cannot hold
    // (std::invalid_argument); the caller keeps the object then.
    void AddObject(CGenericObject* object);
    // Takes the object out of the project and destroys it. Refused while read-only or for a protected object
    // (std::logic_error), and for an object the project does not hold (std::invalid_argument).
    void RemoveObject(CDatabaseObject* object);
    // Bracket an overwrite of the object's values, refused as RemoveObject; the end must name the announced object.
    void BeginModifyObject(CDatabaseObject* object);
    void EndModifyObject(CDatabaseObject* object);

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
    void CheckChangeable(const CDatabaseObject* object, const char* function) const;

    std::unique_ptr<CProjectDatabase> m_database;
    bool m_readOnly = false;
    std::unique_ptr<ProjectChanges> m_changes;
    const CDatabaseObject* m_modifying = nullptr;
};

} // namespace KivoraHost
