#pragma once
// A host's document without the host: it owns a project database and carries out for real what a data factory is
// asked to do with it (create, add, remove and overwrite objects), refusing what a read-only model or a protected
// object forbids. The recording test factory and a host's own factory are built over it.

#include "platform/mfc/CString.h"

#include <memory>

class CDatabaseObject;
class CGenericObject;
class CProjectDatabase;
class CSmartTimeClass;

namespace KivoraTest {

class ProjectDocument
{
public:
    // Starts with an empty project.
    ProjectDocument();
    explicit ProjectDocument(std::unique_ptr<CProjectDatabase> database);
    ~ProjectDocument();
    ProjectDocument(const ProjectDocument&) = delete;
    ProjectDocument& operator=(const ProjectDocument&) = delete;

    // Never null.
    CProjectDatabase* GetProjectDatabase() const { return m_database.get(); }

    // While read-only, adding, removing and overwriting objects are refused.
    bool IsReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // The project holds the class and can make objects of it.
    bool CanCreate(const CSmartTimeClass* smartClass) const;
    // A new object of the class, owned by the caller and not yet in the project, named as wanted (the class's
    // display name when empty) and numbered when the project has the name already; null when CanCreate is false.
    // Entity delays, which other objects list, are made too.
    // Allowed while read-only: working copies are made this way.
    CGenericObject* CreateObject(const CSmartTimeClass* smartClass, const CString& name) const;
    // Takes ownership. Refused while read-only (std::logic_error) and for an object the project cannot hold
    // (std::invalid_argument); the caller keeps the object then.
    void AddObject(CGenericObject* object);
    // Takes the object out of the project and destroys it. Refused while read-only or for a protected object
    // (std::logic_error), and for an object the project does not hold (std::invalid_argument).
    void RemoveObject(CDatabaseObject* object);
    // Bracket an overwrite of one object's values, refused as RemoveObject and while another overwrite is open; the
    // end must name the object announced.
    void BeginModifyObject(CDatabaseObject* object);
    void EndModifyObject(CDatabaseObject* object);
    // The object whose overwrite is announced and not yet ended, or null.
    const CDatabaseObject* GetModifying() const { return m_modifying; }

private:
    void CheckChangeable(const CDatabaseObject* object, const char* function) const;

    std::unique_ptr<CProjectDatabase> m_database;
    bool m_readOnly = false;
    const CDatabaseObject* m_modifying = nullptr;
};

} // namespace KivoraTest
