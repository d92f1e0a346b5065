#include "host/HostDocument.h"

#include "host/ProjectChanges.h"
#include "host/ProjectFile.h"
#include "host/ProjectSettings.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "tests/support/SampleProject.h"

#include <stdexcept>

namespace KivoraHost {

namespace {

std::string NameOf(const CDatabaseObject* object)
{
    return object == nullptr ? std::string("null") : std::string(object->GetDescription().GetString());
}

} // namespace

HostDocument::HostDocument()
{
    auto sample = std::make_unique<CProjectDatabase>();
    KivoraTest::SampleProject::Fill(*sample);
    Replace(std::move(sample), false);
}

HostDocument::~HostDocument() = default;

std::int32_t HostDocument::GetStartSeconds() const
{
    return m_database->GetModelStartTime();
}

std::int32_t HostDocument::GetDurationSeconds() const
{
    return m_database->GetModelRunDuration();
}

std::int32_t HostDocument::GetEndSeconds() const
{
    return GetStartSeconds() + GetDurationSeconds();
}

CGenericObject* HostDocument::CreateObject(const CSmartTimeClass* smartClass, const CString& name) const
{
    if (smartClass == nullptr || m_database->GetClass(smartClass) == nullptr || !smartClass->CanCreateObject())
        return nullptr;
    std::unique_ptr<CGenericBaseClass> created(smartClass->CreateObject());
    auto* object = dynamic_cast<CDatabaseObject*>(created.get());
    if (object == nullptr) return nullptr;
    object->SetDescription(m_database->CreateName(smartClass, name, nullptr, true));
    created.release();
    return object;
}

void HostDocument::AddObject(CGenericObject* object)
{
    if (m_readOnly) throw std::logic_error("HostDocument::AddObject: the project is read-only");
    auto* databaseObject = dynamic_cast<CDatabaseObject*>(object);
    if (databaseObject == nullptr)
        throw std::invalid_argument("HostDocument::AddObject: not a database object: " +
                                    (object == nullptr ? std::string("null") : object->GetDescription().GetString()));
    m_database->AddObject(databaseObject);
}

void HostDocument::RemoveObject(CDatabaseObject* object)
{
    CheckChangeable(object, "HostDocument::RemoveObject");
    m_database->RemoveObject(object);
    if (object == m_modifying) m_modifying = nullptr;
    delete object;
}

void HostDocument::BeginModifyObject(CDatabaseObject* object)
{
    CheckChangeable(object, "HostDocument::BeginModifyObject");
    m_modifying = object;
}

void HostDocument::EndModifyObject(CDatabaseObject* object)
{
    if (object == nullptr || object != m_modifying)
        throw std::logic_error("HostDocument::EndModifyObject: not the object announced: " + NameOf(object));
    m_modifying = nullptr;
}

void HostDocument::CheckChangeable(const CDatabaseObject* object, const char* function) const
{
    if (m_readOnly) throw std::logic_error(std::string(function) + ": the project is read-only");
    if (object == nullptr ||
        m_database->FindDatabaseObject(&CDatabaseObject::classCDatabaseObject, object->GetGUID()) != object)
        throw std::invalid_argument(std::string(function) + ": not an object of the project: " + NameOf(object));
    if (object->IsImmutable()) throw std::logic_error(std::string(function) + ": protected object: " + NameOf(object));
}

void HostDocument::Save(const std::string& path) const
{
    ProjectFile::Save(*m_database, GetSettings(), path);
}

void HostDocument::Load(const std::string& path)
{
    LoadedProject loaded = ProjectFile::Load(path);
    Replace(std::move(loaded.database), loaded.readOnly);
}

std::vector<std::string> HostDocument::DescribeChanges() const
{
    return m_changes->Describe(*m_database, GetSettings());
}

ProjectSettings HostDocument::GetSettings() const
{
    return ProjectSettings::Of(*m_database, m_readOnly);
}

void HostDocument::Replace(std::unique_ptr<CProjectDatabase> database, bool readOnly)
{
    auto changes = std::make_unique<ProjectChanges>(*database, ProjectSettings::Of(*database, readOnly));
    m_database = std::move(database);
    m_readOnly = readOnly;
    m_changes = std::move(changes);
    m_modifying = nullptr;
}

} // namespace KivoraHost
