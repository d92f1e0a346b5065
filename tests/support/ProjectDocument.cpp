/*
 * Keeps a project database and lets callers create, add, remove and overwrite its objects,
 * throwing before anything changes when an operation is refused. A new object belongs to the
 * caller until AddObject passes it to the database, where it stays until RemoveObject takes it out
 * and deletes it. RemoveObject and BeginModifyObject share the checks of CheckChangeable. An
 * overwrite is open from BeginModifyObject to EndModifyObject with the same object, and
 * m_modifying holds that object meanwhile.
 */
#include "tests/support/ProjectDocument.h"

#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CEntityDelay.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/pellix/CSmartTimeClass.h"

#include <stdexcept>
#include <string>

namespace KivoraTest {

namespace {

// Accepts null because the messages below are also built for the null pointer that caused them.
std::string NameOf(const CGenericObject* object)
{
    return object == nullptr ? std::string("null") : std::string(object->GetDescription().GetString());
}

} // namespace

ProjectDocument::ProjectDocument() : ProjectDocument(std::make_unique<CProjectDatabase>()) {}

ProjectDocument::ProjectDocument(std::unique_ptr<CProjectDatabase> database) : m_database(std::move(database))
{
    if (m_database == nullptr) throw std::invalid_argument("ProjectDocument: null project database");
}

ProjectDocument::~ProjectDocument() = default;

bool ProjectDocument::CanCreate(const CSmartTimeClass* smartClass) const
{
    return smartClass != nullptr && smartClass->CanCreateObject() && m_database->GetClass(smartClass) != nullptr;
}

CGenericObject* ProjectDocument::CreateObject(const CSmartTimeClass* smartClass, const CString& name) const
{
    // An entity delay lives inside the object that lists it, never in the project, and needs no project name.
    if (smartClass != nullptr && smartClass->IsDerivedFrom(&CEntityDelay::classCEntityDelay) &&
        smartClass->CanCreateObject()) {
        // The delay takes the name as given, with no numbering; an empty name leaves the
        // description it was created with.
        auto* part = static_cast<CEntityDelay*>(smartClass->CreateObject());
        if (!name.IsEmpty()) part->SetDescription(name);
        return part;
    }
    if (!CanCreate(smartClass)) return nullptr;
    // Held here until it is cast and named, so a failed cast or an exception destroys it instead
    // of leaking it.
    std::unique_ptr<CGenericBaseClass> created(smartClass->CreateObject());
    auto* object = dynamic_cast<CDatabaseObject*>(created.get());
    if (object == nullptr) return nullptr;
    object->SetDescription(m_database->CreateName(smartClass, name, nullptr, true));
    created.release();
    return object;
}

void ProjectDocument::AddObject(CGenericObject* object)
{
    if (m_readOnly) throw std::logic_error("ProjectDocument::AddObject: the project is read-only");
    auto* databaseObject = dynamic_cast<CDatabaseObject*>(object);
    if (databaseObject == nullptr)
        throw std::invalid_argument("ProjectDocument::AddObject: not a database object: " + NameOf(object));
    m_database->AddObject(databaseObject);
}

void ProjectDocument::RemoveObject(CDatabaseObject* object)
{
    CheckChangeable(object, "ProjectDocument::RemoveObject");
    if (object == m_modifying)
        throw std::logic_error("ProjectDocument::RemoveObject: the object is being overwritten: " + NameOf(object));
    m_database->RemoveObject(object);
    delete object;
}

void ProjectDocument::BeginModifyObject(CDatabaseObject* object)
{
    CheckChangeable(object, "ProjectDocument::BeginModifyObject");
    if (m_modifying != nullptr)
        throw std::logic_error("ProjectDocument::BeginModifyObject: " + NameOf(m_modifying) +
                               " is still being overwritten");
    m_modifying = object;
}

void ProjectDocument::EndModifyObject(CDatabaseObject* object)
{
    // The null test matters while no overwrite is open: m_modifying is null then, and a null
    // object would otherwise match it.
    if (object == nullptr || object != m_modifying)
        throw std::logic_error("ProjectDocument::EndModifyObject: not the object announced: " + NameOf(object));
    m_modifying = nullptr;
}

void ProjectDocument::CheckChangeable(const CDatabaseObject* object, const char* function) const
{
    if (m_readOnly) throw std::logic_error(std::string(function) + ": the project is read-only");
    // Comparing the pointer found by GUID with the object itself also refuses a different object
    // that carries the GUID of one in the project.
    if (object == nullptr ||
        m_database->FindDatabaseObject(&CDatabaseObject::classCDatabaseObject, object->GetGUID()) != object)
        throw std::invalid_argument(std::string(function) + ": not an object of the project: " + NameOf(object));
    if (object->IsImmutable()) throw std::logic_error(std::string(function) + ": protected object: " + NameOf(object));
}

} // namespace KivoraTest
