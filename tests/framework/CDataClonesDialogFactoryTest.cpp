// The document a conversion dialog gets: every operation reaches the editor's document unchanged, and a class's
// objects are listed from the working copies first, so the dialog sees what the editor has not committed yet.

#include "framework/CDataClonesDialogFactory.h"

#include "framework/CKivUICloneObjectRecord.h"
#include "platform/kivora/CDemandData.h"
#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/CLayoutDataProvider.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Exit.h"
#include "platform/kivora/ImportedDemandLine.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using KivoraTest::RecordingDataFactory;
using KivoraTest::SampleProject;
using testing::ElementsAre;

// A document whose every query answers something a default or a made-up answer would not.
class DistinctDocument : public RecordingDataFactory
{
public:
    DistinctDocument()
    {
        // Start and duration differ, so an answer that mixes up the two shows in the comparison.
        Database().SetModelStartTime(3600);
        Database().SetModelRunDuration(5400);
        SetReadOnly(true);
    }

    bool IsAdvancedFilterMethodHidden() const override { return true; }
    boost::shared_ptr<CLayoutDataProvider> GetLayoutDataProvider() override { return m_layouts; }
    std::vector<Conversion> GetConversionsFrom() const override
    {
        return {{&Exit::classExit, {{&Delay_Point::classDelay_Point, nullptr}}, 4136, "From an exit"}};
    }
    std::vector<Conversion> GetConversionsTo() const override
    {
        // Two entries share command id 4137 and the second has no class, so the comparison covers
        // the order of entries and a null class as well as the plain fields.
        return {{&Delay_Point::classDelay_Point, {}, 4137, "To a delay point"}, {nullptr, {}, 4137, "Second"}};
    }

private:
    // Created once and kept, so repeated queries give the same address; a new provider per call
    // would make the comparison by address fail.
    boost::shared_ptr<CLayoutDataProvider> m_layouts = boost::make_shared<CLayoutDataProvider>();
};

// Overload resolution prefers const void* to bool for an object pointer, so pointers become their
// addresses here and do not collapse to "true". A match therefore means the very same object.
std::string Text(const void* pointer)
{
    return std::to_string(reinterpret_cast<std::uintptr_t>(pointer));
}

std::string Text(bool value)
{
    return value ? "true" : "false";
}

// Of the dialogs just their number enters the text. The semicolon keeps neighbouring entries
// apart.
std::string Text(const std::vector<CKivUIDataFactory::Conversion>& conversions)
{
    std::string text;
    for (const CKivUIDataFactory::Conversion& conversion : conversions)
        text += Text(conversion.otherClass) + ' ' + std::to_string(conversion.dialogs.size()) + ' ' +
                std::to_string(conversion.commandId) + ' ' + conversion.menuText.GetString() + ';';
    return text;
}

// One question put to both the document and the decorator through their common interface; turning
// the answer into text lets queries of different types share a table.
struct QueryCase
{
    const char* label;
    std::function<std::string(CKivUIDataFactory&)> ask;
};

const QueryCase kQueries[] = {
    {"start", [](CKivUIDataFactory& d) { return std::to_string(d.GetStartSeconds()); }},
    {"duration", [](CKivUIDataFactory& d) { return std::to_string(d.GetDurationSeconds()); }},
    {"end", [](CKivUIDataFactory& d) { return std::to_string(d.GetEndSeconds()); }},
    {"project database", [](CKivUIDataFactory& d) { return Text(d.GetProjectDatabase()); }},
    {"attribute provider", [](CKivUIDataFactory& d) { return Text(d.GetAttributeProvider()); }},
    {"advanced filter hidden", [](CKivUIDataFactory& d) { return Text(d.IsAdvancedFilterMethodHidden()); }},
    {"layout provider", [](CKivUIDataFactory& d) { return Text(d.GetLayoutDataProvider().get()); }},
    {"read-only", [](CKivUIDataFactory& d) { return Text(d.IsReadOnly()); }},
    {"conversions from", [](CKivUIDataFactory& d) { return Text(d.GetConversionsFrom()); }},
    {"conversions to", [](CKivUIDataFactory& d) { return Text(d.GetConversionsTo()); }},
    {"may create",
     [](CKivUIDataFactory& d) {
         return Text(d.CanCreateObjectOfType(&Exit::classExit)) +
                Text(d.CanCreateObjectOfType(&CDestinationNode::classCDestinationNode));
     }},
    {"may copy",
     [](CKivUIDataFactory& d) {
         return Text(d.CanCopyObjectOfType(&Delay_Point::classDelay_Point)) +
                Text(d.CanCopyObjectOfType(&CDatabaseObject::classCDatabaseObject));
     }},
};

// Document and decorator are asked in turn about the same document object, which is what makes
// comparing addresses meaningful. The list of records stays empty, so it can supply no answer of
// its own.
TEST(CDataClonesDialogFactoryTest, QueriesAnswerWhatTheDocumentAnswers)
{
    DistinctDocument document;
    std::vector<CKivUICloneObjectRecord> records;
    CDataClonesDialogFactory decorated(&document, &records);
    for (const QueryCase& c : kQueries) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.ask(document), c.ask(decorated));
    }
}

// An operation on the sample project's objects, answering its result as text.
struct OperationCase
{
    const char* label;
    // The first argument receives the operation and the second is the project in which to find its
    // objects. They are the same object in the direct run; in the decorated run lookups bypass the
    // decorator and reach the document behind it.
    std::function<std::string(CKivUIDataFactory&, RecordingDataFactory&)> run;
};

// Looks the exit up afresh on each call, which lets the remove case see null once the exit is
// gone.
Exit* NorthExit(RecordingDataFactory& project)
{
    return project.Find<Exit>(SampleProject::NorthExit);
}

// Operations without a result answer an empty text and are judged by the recorded calls alone.
// Results avoid addresses, because the direct and the decorated run use separate projects whose
// objects live at different places.
const OperationCase kOperations[] = {
    {"update",
     [](CKivUIDataFactory& d, RecordingDataFactory& p) {
         d.UpdateObject(NorthExit(p), false, "stairs");
         return std::string();
     }},
    {"create",
     [](CKivUIDataFactory& d, RecordingDataFactory&) {
         // This object is not added to the document, so the unique_ptr deletes it; the add case
         // below passes its object to AddObject and does not delete it.
         const std::unique_ptr<CGenericObject> created(d.CreateObject(&Exit::classExit, true, "East Exit", nullptr));
         return std::string(created->GetDescription().GetString());
     }},
    {"create refused",
     [](CKivUIDataFactory& d, RecordingDataFactory&) {
         return Text(d.CreateObject(&CDestinationNode::classCDestinationNode, false, "", nullptr) == nullptr);
     }},
    {"add",
     [](CKivUIDataFactory& d, RecordingDataFactory&) {
         CGenericObject* created = d.CreateObject(&Exit::classExit, false, "East Exit", nullptr);
         return Text(d.AddObject(created, false, "new exit", false, true));
     }},
    {"remove",
     [](CKivUIDataFactory& d, RecordingDataFactory& p) {
         d.RemoveObject(NorthExit(p), false, "gone", false);
         return Text(NorthExit(p) == nullptr);
     }},
    {"modify",
     [](CKivUIDataFactory& d, RecordingDataFactory& p) {
         d.BeginModifyObject(NorthExit(p), true, nullptr, false);
         d.EndModifyObject(NorthExit(p));
         return std::string();
     }},
    {"query delete",
     [](CKivUIDataFactory& d, RecordingDataFactory& p) {
         NorthExit(p)->SetReadOnly(true);
         bool answered = false;
         return std::to_string(d.QueryDeleteObject(NorthExit(p), false, &answered));
     }},
    {"imported demand",
     [](CKivUIDataFactory& d, RecordingDataFactory&) {
         std::vector<CDemandData> demand;
         d.ConvertImportedDemandLines("Platform 1", &Exit::classExit, {{120}, {80}}, demand);
         // Joining the populations in output order makes a missing, extra or swapped entry visible
         // in the text.
         std::string populations;
         for (const CDemandData& line : demand)
             populations += std::to_string(line.GetInitialPopulation()) + ' ';
         return populations;
     }},
    {"imported name",
     [](CKivUIDataFactory& d, RecordingDataFactory& p) {
         d.ImportedNameChanged(NorthExit(p), "Service 1", false);
         return std::string();
     }},
    {"invalid name",
     [](CKivUIDataFactory& d, RecordingDataFactory& p) {
         return Text(d.ReportInvalidName(NorthExit(p), 6, "from this dialog", nullptr));
     }},
};

// Runs an operation directly on one document and then through the decorator on a second, equal
// one. The logs of calls must match as well as the results, which catches an argument dropped or
// changed on the way.
TEST(CDataClonesDialogFactoryTest, OperationsReachTheDocumentWithTheSameArguments)
{
    for (const OperationCase& c : kOperations) {
        SCOPED_TRACE(c.label);
        RecordingDataFactory direct;
        const std::string directResult = c.run(direct, direct);

        RecordingDataFactory document;
        std::vector<CKivUICloneObjectRecord> records;
        CDataClonesDialogFactory decorated(&document, &records);
        EXPECT_EQ(directResult, c.run(decorated, document));
        EXPECT_EQ(direct.Calls(), document.Calls());
    }
}

// m_copies owns the working copies, while the records hold plain pointers to them and the factory
// under test points at the document and the records. Records added after the factory is
// constructed are therefore seen by it.
class CDataClonesDialogFactoryListing : public testing::Test
{
protected:
    // A working copy of the named original of the class, or a new object of that name when there is no original.
    CKivUICloneObjectRecord& Record(const CSmartTimeClass& smartClass, const char* name, bool deleted = false)
    {
        CGenericObject* original = Original(smartClass, name);
        if (original != nullptr) {
            m_copies.emplace_back(original->Clone());
        } else {
            // The class must create a CGenericObject, since the cast result is used at once to set
            // the name.
            m_copies.emplace_back(dynamic_cast<CGenericObject*>(smartClass.CreateObject()));
            m_copies.back()->SetDescription(name);
        }
        // The returned reference lasts until the next call, as growing the vector may move the
        // records. Tests keep the workingCopy pointer instead, which stays valid because the copy
        // itself is on the heap.
        CKivUICloneObjectRecord& record = m_records.emplace_back();
        record.workingCopy = m_copies.back().get();
        record.original = original;
        record.existing = original != nullptr;
        record.deleted = deleted;
        return record;
    }
    CGenericObject* Original(const CSmartTimeClass& smartClass, const char* name)
    {
        // A name the pool does not have gives null, which Record takes to mean a new object; the
        // class itself must have a pool.
        return m_document.Database().GetPool(&smartClass)->Find(CString(name));
    }
    std::vector<const CGenericObject*> Listed(const CSmartTimeClass& smartClass)
    {
        CGenericObjectArray* listed = m_factory.GetObjectsOfClass(&smartClass);
        EXPECT_EQ(CString("UnNamed Generic Object Array"), listed->GetDescription());
        return {listed->begin(), listed->end()};
    }

    RecordingDataFactory m_document;
    std::vector<std::unique_ptr<CGenericObject>> m_copies;
    std::vector<CKivUICloneObjectRecord> m_records;
    CDataClonesDialogFactory m_factory{&m_document, &m_records};
};

TEST_F(CDataClonesDialogFactoryListing, WorkingCopiesComeFirstThenTheCommittedObjectsTheyDoNotReplace)
{
    // The deleted flag does not keep this copy out of the listing: it is still expected first.
    const CGenericObject* south = Record(Exit::classExit, SampleProject::SouthExit, true).workingCopy;
    const CGenericObject* barriers = Record(Delay_Point::classDelay_Point, SampleProject::TicketBarriers).workingCopy;
    const CGenericObject* west = Record(Exit::classExit, "West Exit").workingCopy;
    const CGenericObject* north = Record(Exit::classExit, SampleProject::NorthExit).workingCopy;
    // A committed copy leaves its record without one.
    Record(Exit::classExit, "East Exit").workingCopy = nullptr;

    // Working copies follow the order of the records, and the barriers are left out as another
    // class. North and South appear once, as copies; Taxi Rank has no record and so comes last as
    // the committed object; the record without a copy adds nothing.
    EXPECT_THAT(Listed(Exit::classExit),
                ElementsAre(south, west, north, Original(Exit::classExit, SampleProject::TaxiRankExit)));
    EXPECT_THAT(Listed(Delay_Point::classDelay_Point),
                ElementsAre(barriers, Original(Delay_Point::classDelay_Point, SampleProject::InformationDesk)))
        << "each listing starts afresh";
    EXPECT_TRUE(m_document.Calls().empty());
}

TEST_F(CDataClonesDialogFactoryListing, ABaseClassListsNoObjectOfItsDerivedClasses)
{
    Record(Exit::classExit, SampleProject::NorthExit);
    Record(Delay_Point::classDelay_Point, "Kiosk");
    // Both records belong to derived classes, so an empty result shows that the class is matched
    // exactly rather than by inheritance.
    EXPECT_TRUE(Listed(CDestinationNode::classCDestinationNode).empty());
}

} // namespace
