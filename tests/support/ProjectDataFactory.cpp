/*
 * Serves editors with the data of one project, held as a document and an attribute manager built
 * on that document's database. Creating, adding, removing and modifying objects go straight to the
 * document, while the notifications UpdateObject and ImportedNameChanged do nothing. Because the
 * attribute manager and the last listed array depend on the document's database, ReplaceProject
 * changes all three together.
 */
#include "tests/support/ProjectDataFactory.h"

#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CDemandData.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/ImportedDemandLine.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/resentity/ProjectEntityDataManager.h"

namespace KivoraTest {

// Members are initialised in the order the class declares them, so m_document has to be declared
// before m_attributes, whose initialiser dereferences it.
ProjectDataFactory::ProjectDataFactory(std::unique_ptr<CProjectDatabase> database)
    : m_document(std::make_unique<ProjectDocument>(std::move(database))),
      m_attributes(std::make_unique<ProjectEntityDataManager>(*m_document->GetProjectDatabase()))
{
}

ProjectDataFactory::~ProjectDataFactory() = default;

void ProjectDataFactory::ReplaceProject(std::unique_ptr<CProjectDatabase> database)
{
    // Both replacements are complete before a member changes, so an exception while building them
    // leaves the current pair in place.
    auto document = std::make_unique<ProjectDocument>(std::move(database));
    auto attributes = std::make_unique<ProjectEntityDataManager>(*document->GetProjectDatabase());
    // The listed objects belong to the old project.
    m_listed.reset();
    // The old attribute manager goes before the old document, since it was built on that
    // document's database.
    m_attributes = std::move(attributes);
    m_document = std::move(document);
}

CProjectDatabase* ProjectDataFactory::GetProjectDatabase() const
{
    return m_document->GetProjectDatabase();
}

void ProjectDataFactory::UpdateObject(CGenericObject*, bool, LPCTSTR) {}

CGenericObject* ProjectDataFactory::CreateObject(const CSmartTimeClass* smartClass, bool, const CString& name, LPVOID)
{
    return m_document->CreateObject(smartClass, name);
}

bool ProjectDataFactory::AddObject(CGenericObject* object, bool, LPCTSTR, bool, bool)
{
    m_document->AddObject(object);
    return true;
}

void ProjectDataFactory::RemoveObject(CDatabaseObject* object, bool, LPCTSTR, bool)
{
    m_document->RemoveObject(object);
}

void ProjectDataFactory::BeginModifyObject(CDatabaseObject* object, bool, LPCTSTR, bool)
{
    m_document->BeginModifyObject(object);
}

void ProjectDataFactory::EndModifyObject(CDatabaseObject* object)
{
    m_document->EndModifyObject(object);
}

UINT ProjectDataFactory::QueryDeleteObject(CGenericObject* object, bool, bool*)
{
    // Refuses only an immutable database object. Null, or an object that is not a database object,
    // casts to null and is allowed.
    const auto* databaseObject = dynamic_cast<const CDatabaseObject*>(object);
    return databaseObject != nullptr && databaseObject->IsImmutable() ? e_deleteRefused : e_deleteAllowed;
}

void ProjectDataFactory::GetReferencingObjects(CDatabaseObject* object, CGenericObjectArray& objects)
{
    CProjectDatabase* database = GetProjectDatabase();
    // With no object or no database the caller's array stays as it was; otherwise the referring
    // objects are appended to what it holds.
    if (object == nullptr || database == nullptr) return;
    for (CDatabaseObject* referring : database->GetReferencingObjects(*object))
        objects.Add(referring);
}

CVornResEntityDataManagerBase* ProjectDataFactory::GetAttributeProvider()
{
    // Refreshed at each request, before the manager is handed out. The factory keeps ownership, so
    // the pointer is not valid after ReplaceProject.
    m_attributes->Refresh();
    return m_attributes.get();
}

void ProjectDataFactory::ConvertImportedDemandLines(
    const CString&, const CSmartTimeClass*, const std::vector<VantelDataImport::ImportedDemandLine>& importedLines,
    std::vector<CDemandData>& demandData)
{
    // Appends one entry for each imported line, made from its population alone; entries already in
    // demandData stay.
    for (const VantelDataImport::ImportedDemandLine& line : importedLines)
        demandData.emplace_back(line.population);
}

void ProjectDataFactory::ImportedNameChanged(CGenericObject*, const CString&, bool) {}

bool ProjectDataFactory::IsAdvancedFilterMethodHidden() const
{
    return false;
}

bool ProjectDataFactory::CanCreateObjectOfType(const CSmartTimeClass* smartClass) const
{
    return m_document->CanCreate(smartClass);
}

bool ProjectDataFactory::CanCopyObjectOfType(const CSmartTimeClass* smartClass) const
{
    return m_document->CanCreate(smartClass);
}

bool ProjectDataFactory::IsReadOnly() const
{
    return m_document->IsReadOnly();
}

void ProjectDataFactory::SetConversions(std::vector<Conversion> from, std::vector<Conversion> to)
{
    m_conversionsFrom = std::move(from);
    m_conversionsTo = std::move(to);
}

std::vector<CKivUIDataFactory::Conversion> ProjectDataFactory::GetConversionsFrom() const
{
    return m_conversionsFrom;
}

std::vector<CKivUIDataFactory::Conversion> ProjectDataFactory::GetConversionsTo() const
{
    return m_conversionsTo;
}

CGenericObjectArray* ProjectDataFactory::GetObjectsOfClass(const CSmartTimeClass* smartClass)
{
    // m_listed holds a single array, so each call replaces the one returned before, whatever its
    // class; a caller must finish with one list before asking for the next.
    m_listed.reset(m_document->GetProjectDatabase()->CreateArray(smartClass));
    return m_listed.get();
}

} // namespace KivoraTest
