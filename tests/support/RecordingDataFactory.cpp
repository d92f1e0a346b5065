/*
 * Writes operations asked of the host into m_calls as text and has ProjectDataFactory carry them
 * out. Record builds a line by picking a Describe overload for the type of each argument.
 * AddObject, RemoveObject and BeginModifyObject then ask Fails, which compares that newest line
 * with the text set by FailNext, so Record has to come first. A failure is raised before the base
 * class is called, which leaves the project as it was.
 */
#include "tests/support/RecordingDataFactory.h"

#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CDemandData.h"
#include "platform/kivora/CModelDatabase.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/ImportedDemandLine.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "tests/support/SampleProject.h"

#include <stdexcept>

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
    // The ampersand tells a pointer to a value from a plain one: a pointer to false gives
    // "&false", and false itself gives "false".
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
    // The address is left out because it can differ from run to run, and a test could not compare
    // it.
    return pointer == nullptr ? "null" : "pointer";
}

// Imported lines by their populations: "[120, 80]".
std::string Describe(const std::vector<VantelDataImport::ImportedDemandLine>& lines)
{
    std::string text = "[";
    // The text starts as the bracket alone, so a size above 1 means a line is already in it and a
    // comma is due.
    for (const VantelDataImport::ImportedDemandLine& line : lines)
        text += (text.size() > 1 ? ", " : "") + std::to_string(line.population);
    return text + "]";
}

// Only what the library hands over: the host fills the vector.
std::string Describe(const std::vector<CDemandData>& demandData)
{
    return demandData.empty() ? "[]" : std::to_string(demandData.size()) + " lines";
}

std::unique_ptr<CProjectDatabase> SampleDatabase()
{
    // Filling goes straight to the database and not through the factory, so the calls of a new
    // factory start empty.
    auto database = std::make_unique<CModelDatabase>();
    SampleProject::Fill(*database);
    return database;
}

} // namespace

RecordingDataFactory::RecordingDataFactory() : RecordingDataFactory(SampleDatabase()) {}

RecordingDataFactory::RecordingDataFactory(std::unique_ptr<CProjectDatabase> database)
    : ProjectDataFactory(std::move(database))
{
}

RecordingDataFactory::~RecordingDataFactory() = default;

// The fold runs from left to right, and the separator is empty for the first argument alone. An
// object named North Exit with false, a null text and true gives ("North Exit", false, null, true)
// after the operation's name.
template <class... Arguments> void RecordingDataFactory::Record(const char* operation, const Arguments&... arguments)
{
    std::string text = std::string(operation) + "(";
    const char* separator = "";
    ((text += separator, text += Describe(arguments), separator = ", "), ...);
    m_calls.push_back(text + ")");
}

std::vector<std::string> RecordingDataFactory::CallsWithout(const std::string& operation) const
{
    std::vector<std::string> calls;
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
    // The added bracket keeps an operation whose name merely begins with the same letters.
    for (const std::string& call : m_calls)
        if (call.rfind(operation + "(", 0) != 0) calls.push_back(call);
    return calls;
}

// Needs the call to be recorded already, as it reads the last line. An empty text means no failure
// is planned and is tested first, since any line starts with it. A call that does not match leaves
// the failure waiting; a match clears it before throwing, so it strikes once.
bool RecordingDataFactory::Fails(bool throws)
{
    if (m_failNext.empty() || m_calls.back().rfind(m_failNext, 0) != 0) return false;
    m_failNext.clear();
    if (throws) throw std::runtime_error("the host failed " + m_calls.back());
    return true;
}

CProjectDatabase* RecordingDataFactory::GetProjectDatabase() const
{
    // Database() goes through the document and still reaches the project while this answers null.
    return m_databaseHidden ? nullptr : ProjectDataFactory::GetProjectDatabase();
}

void RecordingDataFactory::UpdateObject(CGenericObject* object, bool continueStep, LPCTSTR description)
{
    Record("UpdateObject", object, continueStep, description);
    ProjectDataFactory::UpdateObject(object, continueStep, description);
}

CGenericObject* RecordingDataFactory::CreateObject(const CSmartTimeClass* smartClass, bool forEditing,
                                                   const CString& name, LPVOID reserved)
{
    CGenericObject* created = ProjectDataFactory::CreateObject(smartClass, forEditing, name, reserved);
    // Recorded after the work so that the result can be appended, as in " -> null" for a refused
    // class. An exception from the base class therefore leaves no line.
    Record("CreateObject", smartClass, forEditing, name, reserved);
    m_calls.back() += " -> " + Describe(created);
    return created;
}

bool RecordingDataFactory::AddObject(CGenericObject* object, bool continueStep, LPCTSTR description, bool undoable,
                                     bool notifyViews)
{
    Record("AddObject", object, continueStep, description, undoable, notifyViews);
    // The base class is not reached, so the object stays with the caller.
    if (Fails(false)) return false;
    return ProjectDataFactory::AddObject(object, continueStep, description, undoable, notifyViews);
}

void RecordingDataFactory::RemoveObject(CDatabaseObject* object, bool continueStep, LPCTSTR description, bool undoable)
{
    Record("RemoveObject", object, continueStep, description, undoable);
    Fails();
    ProjectDataFactory::RemoveObject(object, continueStep, description, undoable);
}

void RecordingDataFactory::BeginModifyObject(CDatabaseObject* object, bool continueStep, LPCTSTR description,
                                             bool undoable)
{
    Record("BeginModifyObject", object, continueStep, description, undoable);
    Fails();
    ProjectDataFactory::BeginModifyObject(object, continueStep, description, undoable);
}

void RecordingDataFactory::EndModifyObject(CDatabaseObject* object)
{
    Record("EndModifyObject", object);
    ProjectDataFactory::EndModifyObject(object);
}

UINT RecordingDataFactory::QueryDeleteObject(CGenericObject* object, bool interactive, bool* answered)
{
    // Written before the base class answers, so the line shows the value the caller passed in.
    Record("QueryDeleteObject", object, interactive, static_cast<const bool*>(answered));
    return ProjectDataFactory::QueryDeleteObject(object, interactive, answered);
}

void RecordingDataFactory::GetReferencingObjects(CDatabaseObject* object, CGenericObjectArray& objects)
{
    Record("GetReferencingObjects", object);
    ProjectDataFactory::GetReferencingObjects(object, objects);
}

void RecordingDataFactory::ConvertImportedDemandLines(
    const CString& originName, const CSmartTimeClass* smartClass,
    const std::vector<VantelDataImport::ImportedDemandLine>& importedLines, std::vector<CDemandData>& demandData)
{
    Record("ConvertImportedDemandLines", originName, smartClass, importedLines, demandData);
    ProjectDataFactory::ConvertImportedDemandLines(originName, smartClass, importedLines, demandData);
}

void RecordingDataFactory::ImportedNameChanged(CGenericObject* finalDestination, const CString& name, bool taken)
{
    Record("ImportedNameChanged", finalDestination, name, taken);
    ProjectDataFactory::ImportedNameChanged(finalDestination, name, taken);
}

bool RecordingDataFactory::ReportInvalidName(CGenericObject* object, UINT nameCheckFlags, LPCTSTR context, CWnd* parent)
{
    Record("ReportInvalidName", object, nameCheckFlags, context, static_cast<const CWnd*>(parent));
    return true;
}

} // namespace KivoraTest
