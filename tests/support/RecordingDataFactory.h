#pragma once
// The data factory of the tests: a document over its own project (the sample project unless given one) that carries
// every operation out for real and writes each down with its arguments, continue-step flags included, so a test can
// assert exactly what the library asked of the host, and that Cancel asked nothing.
//
//     RecordingDataFactory factory;
//     ... run an editor ...
//     EXPECT_THAT(factory.Calls(), ElementsAre("BeginModifyObject(\"North Exit\", false, null, true)",
//                                              "EndModifyObject(\"North Exit\")"));

#include "platform/kivora/CProjectDatabase.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "tests/support/ProjectDataFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace KivoraTest {

class RecordingDataFactory : public ProjectDataFactory
{
public:
    // Over a fresh sample project.
    RecordingDataFactory();
    explicit RecordingDataFactory(std::unique_ptr<CProjectDatabase> database);
    ~RecordingDataFactory() override;

    CProjectDatabase& Database() { return *Document().GetProjectDatabase(); }
    // The object of exactly the class T with the name, or null.
    template <class T> T* Find(const char* name)
    {
        CGenericObjectArray* pool = Database().GetPool(T::GetThisSmartTimeClass());
        return pool == nullptr ? nullptr : static_cast<T*>(pool->Find(CString(name)));
    }
    // Makes GetProjectDatabase answer null, as a host without a project does.
    void HideProjectDatabase() { m_databaseHidden = true; }

    // Every operation asked of the host so far, in order, as text: the operation, then its arguments with objects
    // by their names at the time of the call, texts quoted and null pointers as null. Queries are not written down,
    // but for GetReferencingObjects.
    const std::vector<std::string>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    // The calls but those of one operation, as "CreateObject" for the working copies an editor makes.
    std::vector<std::string> CallsWithout(const std::string& operation) const;
    // The next call written down as starting with the text fails, as a host's can: AddObject answers false and
    // keeps nothing, the other operations throw std::runtime_error. The call is still written down.
    void FailNext(std::string call) { m_failNext = std::move(call); }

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
    // Written down, as the one query an editor asks before it removes an object others may refer to.
    void GetReferencingObjects(CDatabaseObject* object, CGenericObjectArray& objects) override;
    void ConvertImportedDemandLines(const CString& originName, const CSmartTimeClass* smartClass,
                                    const std::vector<VantelDataImport::ImportedDemandLine>& importedLines,
                                    std::vector<CDemandData>& demandData) override;
    void ImportedNameChanged(CGenericObject* finalDestination, const CString& name, bool taken) override;
    // Keeps the name refused, showing nothing.
    bool ReportInvalidName(CGenericObject* object, UINT nameCheckFlags, LPCTSTR context, CWnd* parent) override;

private:
    template <class... Arguments> void Record(const char* operation, const Arguments&... arguments);

    // Throws, or answers true for AddObject, when the call just written down is the one to fail.
    bool Fails(bool throws = true);

    bool m_databaseHidden = false;
    std::string m_failNext;
    std::vector<std::string> m_calls;
};

} // namespace KivoraTest
