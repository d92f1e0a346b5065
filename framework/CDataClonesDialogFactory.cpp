/*
 * Stands in front of the document and passes each call on with its arguments and result unchanged;
 * only the listing of objects by class is put together here. Creating, adding, modifying and
 * removing objects through the factory therefore acts on the document at once and leaves the
 * records as they are. GetObjectsOfClass reads the records anew on every call, so a change to a
 * working copy shows in the next listing without any refresh.
 */
#include "framework/CDataClonesDialogFactory.h"

#include "platform/kivora/CDemandData.h"
#include "platform/kivora/CLayoutDataProvider.h"
#include "platform/kivora/ImportedDemandLine.h"
#include "platform/pellix/CGenericObject.h"

#include <stdexcept>

// The listing array starts empty and is filled only by GetObjectsOfClass.
CDataClonesDialogFactory::CDataClonesDialogFactory(CKivUIDataFactory* document,
                                                   std::vector<CKivUICloneObjectRecord>* records)
    : m_document(document), m_records(records), m_listed(CGenericObjectArray::DefaultName)
{
    // The methods dereference both pointers without a check of their own, so a null has to be
    // stopped here.
    if (document == nullptr || records == nullptr)
        throw std::invalid_argument("CDataClonesDialogFactory: null document or records");
}

// The array GetObjectsOfClass handed out is a member and goes with the factory, so no caller may
// keep that pointer any longer.
CDataClonesDialogFactory::~CDataClonesDialogFactory() = default;

std::int32_t CDataClonesDialogFactory::GetStartSeconds() const
{
    return m_document->GetStartSeconds();
}

std::int32_t CDataClonesDialogFactory::GetDurationSeconds() const
{
    return m_document->GetDurationSeconds();
}

std::int32_t CDataClonesDialogFactory::GetEndSeconds() const
{
    return m_document->GetEndSeconds();
}

CProjectDatabase* CDataClonesDialogFactory::GetProjectDatabase() const
{
    return m_document->GetProjectDatabase();
}

// Only the document hears of the update; a record whose working copy is this object is not
// adjusted.
void CDataClonesDialogFactory::UpdateObject(CGenericObject* object, bool continueStep, LPCTSTR description)
{
    m_document->UpdateObject(object, continueStep, description);
}

CGenericObject* CDataClonesDialogFactory::CreateObject(const CSmartTimeClass* smartClass, bool forEditing,
                                                       const CString& name, LPVOID reserved)
{
    return m_document->CreateObject(smartClass, forEditing, name, reserved);
}

// The result is the document's own answer. The new object gets no record, so later listings find
// it among the document's objects.
bool CDataClonesDialogFactory::AddObject(CGenericObject* object, bool continueStep, LPCTSTR description, bool undoable,
                                         bool notifyViews)
{
    return m_document->AddObject(object, continueStep, description, undoable, notifyViews);
}

void CDataClonesDialogFactory::RemoveObject(CDatabaseObject* object, bool continueStep, LPCTSTR description,
                                            bool undoable)
{
    m_document->RemoveObject(object, continueStep, description, undoable);
}

void CDataClonesDialogFactory::BeginModifyObject(CDatabaseObject* object, bool continueStep, LPCTSTR description,
                                                 bool undoable)
{
    m_document->BeginModifyObject(object, continueStep, description, undoable);
}

void CDataClonesDialogFactory::EndModifyObject(CDatabaseObject* object)
{
    m_document->EndModifyObject(object);
}

UINT CDataClonesDialogFactory::QueryDeleteObject(CGenericObject* object, bool interactive, bool* answered)
{
    return m_document->QueryDeleteObject(object, interactive, answered);
}

// The records are not consulted, so what the array receives depends on the document alone.
void CDataClonesDialogFactory::GetReferencingObjects(CDatabaseObject* object, CGenericObjectArray& objects)
{
    m_document->GetReferencingObjects(object, objects);
}

CVornResEntityDataManagerBase* CDataClonesDialogFactory::GetAttributeProvider()
{
    return m_document->GetAttributeProvider();
}

void CDataClonesDialogFactory::ConvertImportedDemandLines(
    const CString& originName, const CSmartTimeClass* smartClass,
    const std::vector<VantelDataImport::ImportedDemandLine>& importedLines, std::vector<CDemandData>& demandData)
{
    m_document->ConvertImportedDemandLines(originName, smartClass, importedLines, demandData);
}

void CDataClonesDialogFactory::ImportedNameChanged(CGenericObject* finalDestination, const CString& name, bool taken)
{
    m_document->ImportedNameChanged(finalDestination, name, taken);
}

bool CDataClonesDialogFactory::IsAdvancedFilterMethodHidden() const
{
    return m_document->IsAdvancedFilterMethodHidden();
}

boost::shared_ptr<CLayoutDataProvider> CDataClonesDialogFactory::GetLayoutDataProvider()
{
    return m_document->GetLayoutDataProvider();
}

bool CDataClonesDialogFactory::CanCreateObjectOfType(const CSmartTimeClass* smartClass) const
{
    return m_document->CanCreateObjectOfType(smartClass);
}

bool CDataClonesDialogFactory::CanCopyObjectOfType(const CSmartTimeClass* smartClass) const
{
    return m_document->CanCopyObjectOfType(smartClass);
}

bool CDataClonesDialogFactory::ReportInvalidName(CGenericObject* object, UINT nameCheckFlags, LPCTSTR context,
                                                 CWnd* parent)
{
    return m_document->ReportInvalidName(object, nameCheckFlags, context, parent);
}

bool CDataClonesDialogFactory::IsReadOnly() const
{
    return m_document->IsReadOnly();
}

std::vector<CKivUIDataFactory::Conversion> CDataClonesDialogFactory::GetConversionsFrom() const
{
    return m_document->GetConversionsFrom();
}

std::vector<CKivUIDataFactory::Conversion> CDataClonesDialogFactory::GetConversionsTo() const
{
    return m_document->GetConversionsTo();
}

// Rebuilds the one member array and returns its address, so a call overwrites the list an earlier
// call returned, even one for another class; a caller that needs two classes at once has to copy
// the first list. The array stays the factory's and must not be deleted.
CGenericObjectArray* CDataClonesDialogFactory::GetObjectsOfClass(const CSmartTimeClass* smartClass)
{
    // Working copies go in first because the name lookup below then lets them hide the document's
    // objects. With working copies A and B and document objects A and C, the list becomes copy A,
    // copy B, document C. The match is by name and not by pointer, as a copy and its original are
    // different objects.
    m_listed.RemoveAll();
    for (const CKivUICloneObjectRecord& record : *m_records)
        if (record.workingCopy != nullptr && record.workingCopy->IsSmartClass(smartClass))
            m_listed.Add(record.workingCopy);
    // The document's listing may hold derived classes too.
    if (const CGenericObjectArray* committed = m_document->GetObjectsOfClass(smartClass))
        for (CGenericObject* object : *committed)
            if (object->IsSmartClass(smartClass) && m_listed.Find(object->GetDescription()) == nullptr)
                m_listed.Add(object);
    // Not null even when nothing matched: the caller then gets an empty array.
    return &m_listed;
}
