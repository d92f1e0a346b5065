#include "tests/support/RecordingDataFactory.h"

#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "tests/support/SampleProject.h"

namespace KivoraTest {

namespace {

std::string Quoted(const char* text)
{
    return text == nullptr ? std::string("null") : "\"" + std::string(text) + "\"";
}

std::string Describe(const CGenericObject* object)
{
    return object == nullptr ? std::string("null") : Quoted(object->GetDescription().GetString());
}

std::string Describe(const CSmartTimeClass* smartClass)
{
    return smartClass == nullptr ? std::string("null") : std::string(smartClass->GetClassName().GetString());
}

std::string Describe(const CString& text)
{
    return Quoted(text.GetString());
}

std::string Describe(LPCTSTR text)
{
    return Quoted(text);
}

std::string Describe(bool value)
{
    return value ? "true" : "false";
}

std::string Describe(const bool* value)
{
    return value == nullptr ? std::string("null") : "&" + Describe(*value);
}

std::string Describe(UINT value)
{
    return std::to_string(value);
}

std::string Describe(const CWnd* window)
{
    return window == nullptr ? "null" : "window";
}

std::string Describe(LPVOID pointer)
{
    return pointer == nullptr ? "null" : "pointer";
}

std::unique_ptr<CProjectDatabase> SampleDatabase()
{
    auto database = std::make_unique<CProjectDatabase>();
    SampleProject::Fill(*database);
    return database;
}

} // namespace

RecordingDataFactory::RecordingDataFactory() : RecordingDataFactory(SampleDatabase()) {}

RecordingDataFactory::RecordingDataFactory(std::unique_ptr<CProjectDatabase> database) : m_document(std::move(database))
{
}

RecordingDataFactory::~RecordingDataFactory() = default;

template <class... Arguments> void RecordingDataFactory::Record(const char* operation, const Arguments&... arguments)
{
    std::string text = std::string(operation) + "(";
    const char* separator = "";
    ((text += separator, text += Describe(arguments), separator = ", "), ...);
    m_calls.push_back(text + ")");
}

CProjectDatabase* RecordingDataFactory::GetProjectDatabase() const
{
    return m_databaseHidden ? nullptr : m_document.GetProjectDatabase();
}

void RecordingDataFactory::UpdateObject(CGenericObject* object, bool continueStep, LPCTSTR description)
{
    Record("UpdateObject", object, continueStep, description);
}

CGenericObject* RecordingDataFactory::CreateObject(const CSmartTimeClass* smartClass, bool forEditing,
                                                   const CString& name, LPVOID reserved)
{
    CGenericObject* created = m_document.CreateObject(smartClass, name);
    Record("CreateObject", smartClass, forEditing, name, reserved);
    m_calls.back() += " -> " + Describe(created);
    return created;
}

bool RecordingDataFactory::AddObject(CGenericObject* object, bool continueStep, LPCTSTR description, bool undoable,
                                     bool notifyViews)
{
    Record("AddObject", object, continueStep, description, undoable, notifyViews);
    m_document.AddObject(object);
    return true;
}

void RecordingDataFactory::RemoveObject(CDatabaseObject* object, bool continueStep, LPCTSTR description, bool undoable)
{
    Record("RemoveObject", object, continueStep, description, undoable);
    m_document.RemoveObject(object);
}

void RecordingDataFactory::BeginModifyObject(CDatabaseObject* object, bool continueStep, LPCTSTR description,
                                             bool undoable)
{
    Record("BeginModifyObject", object, continueStep, description, undoable);
    m_document.BeginModifyObject(object);
}

void RecordingDataFactory::EndModifyObject(CDatabaseObject* object)
{
    Record("EndModifyObject", object);
    m_document.EndModifyObject(object);
}

UINT RecordingDataFactory::QueryDeleteObject(CGenericObject* object, bool interactive, bool* answered)
{
    Record("QueryDeleteObject", object, interactive, static_cast<const bool*>(answered));
    const auto* databaseObject = dynamic_cast<const CDatabaseObject*>(object);
    return databaseObject != nullptr && databaseObject->IsImmutable() ? 2 : 0;
}

CVornResEntityDataManagerBase* RecordingDataFactory::GetAttributeProvider()
{
    return &m_attributes;
}

void RecordingDataFactory::ImportedNameChanged(CGenericObject* finalDestination, const CString& name, bool taken)
{
    Record("ImportedNameChanged", finalDestination, name, taken);
}

bool RecordingDataFactory::IsAdvancedFilterMethodHidden() const
{
    return false;
}

bool RecordingDataFactory::CanCreateObjectOfType(const CSmartTimeClass* smartClass) const
{
    return m_document.CanCreate(smartClass);
}

bool RecordingDataFactory::CanCopyObjectOfType(const CSmartTimeClass* smartClass) const
{
    return m_document.CanCreate(smartClass);
}

bool RecordingDataFactory::ReportInvalidName(CGenericObject* object, UINT nameCheckFlags, LPCTSTR context, CWnd* parent)
{
    Record("ReportInvalidName", object, nameCheckFlags, context, static_cast<const CWnd*>(parent));
    return true;
}

bool RecordingDataFactory::IsReadOnly() const
{
    return m_document.IsReadOnly();
}

std::vector<CKivUIDataFactory::Conversion> RecordingDataFactory::GetConversionsFrom() const
{
    return {};
}

std::vector<CKivUIDataFactory::Conversion> RecordingDataFactory::GetConversionsTo() const
{
    return {};
}

CGenericObjectArray* RecordingDataFactory::GetObjectsOfClass(const CSmartTimeClass* smartClass)
{
    m_listed.reset(m_document.GetProjectDatabase()->CreateArray(smartClass));
    return m_listed.get();
}

} // namespace KivoraTest
