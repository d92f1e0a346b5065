#pragma once
// A data factory that carries every operation out for real over a project document: what the tests' recording
// factory and the demo host share. How a rejected name reaches the user is each one's own.

#include "framework/CKivUIDataFactory.h"
#include "tests/support/ProjectDocument.h"

#include <memory>

class CGenericObjectArray;
class ProjectEntityDataManager;

namespace KivoraTest {

class ProjectDataFactory : public CKivUIDataFactory
{
public:
    explicit ProjectDataFactory(std::unique_ptr<CProjectDatabase> database);
    ~ProjectDataFactory() override;

    ProjectDocument& Document() { return *m_document; }
    const ProjectDocument& Document() const { return *m_document; }
    void SetReadOnly(bool readOnly) { m_document->SetReadOnly(readOnly); }
    // The project goes, and the new one starts writable.
    void ReplaceProject(std::unique_ptr<CProjectDatabase> database);

    CProjectDatabase* GetProjectDatabase() const override;
    // The project keeps no undo steps, so there is nothing to prepare.
    void UpdateObject(CGenericObject* object, bool continueStep, LPCTSTR description) override;
    CGenericObject* CreateObject(const CSmartTimeClass* smartClass, bool forEditing, const CString& name,
                                 LPVOID reserved) override;
    bool AddObject(CGenericObject* object, bool continueStep, LPCTSTR description, bool undoable,
                   bool notifyViews) override;
    void RemoveObject(CDatabaseObject* object, bool continueStep, LPCTSTR description, bool undoable) override;
    void BeginModifyObject(CDatabaseObject* object, bool continueStep, LPCTSTR description, bool undoable) override;
    void EndModifyObject(CDatabaseObject* object) override;
    // Refuses (2) a protected object, allows (0) any other.
    UINT QueryDeleteObject(CGenericObject* object, bool interactive, bool* answered) override;
    // Through the references the project resolves (CProjectDatabase::GetReferencingObjects).
    void GetReferencingObjects(CDatabaseObject* object, CGenericObjectArray& objects) override;
    // A data manager over the project, read again at every call so it lists the project as it is now.
    CVornResEntityDataManagerBase* GetAttributeProvider() override;
    // One line of the imported population each, whatever the class.
    void ConvertImportedDemandLines(const CString& originName, const CSmartTimeClass* smartClass,
                                    const std::vector<VantelDataImport::ImportedDemandLine>& importedLines,
                                    std::vector<CDemandData>& demandData) override;
    // The project imports no data, so no name of it is in use.
    void ImportedNameChanged(CGenericObject* finalDestination, const CString& name, bool taken) override;
    bool IsAdvancedFilterMethodHidden() const override;
    bool CanCreateObjectOfType(const CSmartTimeClass* smartClass) const override;
    bool CanCopyObjectOfType(const CSmartTimeClass* smartClass) const override;
    bool IsReadOnly() const override;
    // None unless a test offers some.
    void SetConversions(std::vector<Conversion> from, std::vector<Conversion> to);
    std::vector<Conversion> GetConversionsFrom() const override;
    std::vector<Conversion> GetConversionsTo() const override;
    // The objects of the class and of the classes derived from it.
    CGenericObjectArray* GetObjectsOfClass(const CSmartTimeClass* smartClass) override;

private:
    std::unique_ptr<ProjectDocument> m_document;
    std::unique_ptr<ProjectEntityDataManager> m_attributes;
    std::unique_ptr<CGenericObjectArray> m_listed;
    std::vector<Conversion> m_conversionsFrom;
    std::vector<Conversion> m_conversionsTo;
};

} // namespace KivoraTest
