#pragma once
// The document a conversion dialog of the data-clones editor works with: the editor's own document, except that the
// objects of a class are listed from the editor's working copies first, so the dialog sees uncommitted edits and new
// objects in place of their originals. It lives only while the dialog runs.

#include "framework/CKivUICloneObjectRecord.h"
#include "framework/CKivUIDataFactory.h"
#include "platform/pellix/CGenericObjectArray.h"

#include <vector>

class CDataClonesDialogFactory : public CKivUIDataFactory
{
public:
    // Neither the document nor the records are owned; both must outlive the factory.
    CDataClonesDialogFactory(CKivUIDataFactory* document, std::vector<CKivUICloneObjectRecord>* records);
    ~CDataClonesDialogFactory() override;

    std::int32_t GetStartSeconds() const override;
    std::int32_t GetDurationSeconds() const override;
    std::int32_t GetEndSeconds() const override;
    CProjectDatabase* GetProjectDatabase() const override;
    void UpdateObject(CGenericObject* object, bool continueStep, LPCTSTR description) override;
    CGenericObject* CreateObject(const CSmartTimeClass* smartClass, bool forEditing, const CString& name,
                                 LPVOID reserved) override;
    bool AddObject(CGenericObject* object, bool continueStep, LPCTSTR description, bool undoable,
                   bool notifyViews) override;
    void RemoveObject(CDatabaseObject* object, bool continueStep, LPCTSTR description, bool undoable) override;
    void BeginModifyObject(CDatabaseObject* object, bool continueStep, LPCTSTR description, bool undoable) override;
    void EndModifyObject(CDatabaseObject* object) override;
    UINT QueryDeleteObject(CGenericObject* object, bool interactive, bool* answered) override;
    void GetReferencingObjects(CDatabaseObject* object, CGenericObjectArray& objects) override;
    CVornResEntityDataManagerBase* GetAttributeProvider() override;
    void ConvertImportedDemandLines(const CString& originName, const CSmartTimeClass* smartClass,
                                    const std::vector<VantelDataImport::ImportedDemandLine>& importedLines,
                                    std::vector<CDemandData>& demandData) override;
    void ImportedNameChanged(CGenericObject* finalDestination, const CString& name, bool taken) override;
    bool IsAdvancedFilterMethodHidden() const override;
    boost::shared_ptr<CLayoutDataProvider> GetLayoutDataProvider() override;
    bool CanCreateObjectOfType(const CSmartTimeClass* smartClass) const override;
    bool CanCopyObjectOfType(const CSmartTimeClass* smartClass) const override;
    bool ReportInvalidName(CGenericObject* object, UINT nameCheckFlags, LPCTSTR context, CWnd* parent) override;
    bool IsReadOnly() const override;
    std::vector<Conversion> GetConversionsFrom() const override;
    std::vector<Conversion> GetConversionsTo() const override;
    // The working copies of exactly the class in record order, deleted ones included, then the document's objects
    // of exactly the class whose names no listed copy has.
    CGenericObjectArray* GetObjectsOfClass(const CSmartTimeClass* smartClass) override;

private:
    CKivUIDataFactory* m_document;
    std::vector<CKivUICloneObjectRecord>* m_records;
    CGenericObjectArray m_listed;
};
