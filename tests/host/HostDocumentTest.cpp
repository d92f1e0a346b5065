// The host's document as the library's editors use it: the run window, new objects that stay out of the project
// until added, adds, removals and overwrites that really change the project, a read-only switch and protected
// objects that refuse every change, the change report that follows all of it, the box a refused name shows, and the
// sample's imported data, which a loaded project does not inherit.

#include "host/HostDocument.h"
#include "framework/CDataImportManagerAccessor.h"
#include "platform/kivora/CDataImportManager.h"
#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/CGateModeProfile.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CSpeedProfile.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/win/MessageBoxService.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/SampleProject.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using KivoraHost::HostDocument;
using KivoraTest::Build;
using KivoraTest::SampleProject;
using KivoraTest::TemporaryFolder;
using Lines = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so the document starts afresh from the sample
// project and edits in one test cannot leak into another. Tests may therefore remove or alter
// sample objects without putting them back.
class HostDocumentTest : public ::testing::Test
{
protected:
    // Picks the pool from T's class and then searches it by name. A missing pool or name throws,
    // so a mistyped name fails the test there instead of surfacing later as a null dereference.
    // The result is the object the project holds, not a copy, so edits through the reference reach
    // the project.
    template <class T> T& Find(const char* name) const
    {
        CGenericObjectArray* pool = document.GetProjectDatabase()->GetPool(T::GetThisSmartTimeClass());
        CGenericObject* object = pool == nullptr ? nullptr : pool->Find(CString(name));
        if (object == nullptr) throw std::logic_error(std::string("no such object in the test project: ") + name);
        return static_cast<T&>(*object);
    }

    HostDocument document;
};

TEST_F(HostDocumentTest, RunWindowIsTheProjects)
{
    EXPECT_EQ(SampleProject::StartSeconds, document.GetStartSeconds());
    EXPECT_EQ(SampleProject::DurationSeconds, document.GetDurationSeconds());
    EXPECT_EQ(SampleProject::StartSeconds + SampleProject::DurationSeconds, document.GetEndSeconds());
    // Written to the project database, not the document, to show that the end is worked out from
    // the project's current values: 3600 + 7200 = 10800.
    document.GetProjectDatabase()->SetModelStartTime(3600);
    document.GetProjectDatabase()->SetModelRunDuration(7200);
    EXPECT_EQ(10800, document.GetEndSeconds());
}

struct CreateCase
{
    const char* label;
    const CSmartTimeClass* smartClass;
    const char* wanted;
    // Null: no object is made.
    const char* name;
};

// Rows are independent: no object is added to the project, so a name made by one row is not taken
// for the next. In the "tourist" row the sample's "Tourist" causes the clash, yet the new name
// keeps the wanted spelling and gains only the number.
const CreateCase kCreates[] = {
    {"class name when none wanted", &Exit::classExit, "", "Exit"},
    {"free name", &Exit::classExit, "West Exit", "West Exit"},
    {"taken name numbered, as for a copy", &Exit::classExit, SampleProject::NorthExit, "North Exit #001"},
    {"taken ignoring case", &Entity_Type::classEntity_Type, "tourist", "tourist #001"},
    {"class the project does not hold", &CDatabaseObject::classCDatabaseObject, "", nullptr},
    {"class that cannot be created", &CDestinationNode::classCDestinationNode, "", nullptr},
    {"no class", nullptr, "", nullptr},
};

TEST_F(HostDocumentTest, CreateObjectNamesANewObjectAndLeavesItOutOfTheProject)
{
    for (const CreateCase& c : kCreates) {
        SCOPED_TRACE(c.label);
        // CreateObject hands ownership to the caller, so each object is deleted at the end of its
        // turn; a null result is harmless here.
        const std::unique_ptr<CGenericObject> object(document.CreateObject(c.smartClass, true, c.wanted, nullptr));
        if (c.name == nullptr) {
            EXPECT_EQ(nullptr, object);
            continue;
        }
        // An assertion that stops the test, because the lines below dereference the object.
        ASSERT_NE(nullptr, object);
        EXPECT_EQ(c.smartClass, object->GetSmartTimeClass());
        EXPECT_EQ(CString(c.name), object->GetDescription());
    }
    EXPECT_EQ(Lines{}, document.DescribeChanges()) << "made objects are the caller's until added";
}

TEST_F(HostDocumentTest, AddRemoveAndOverwriteChangeTheProjectAndTheReport)
{
    std::unique_ptr<CGenericObject> created(document.CreateObject(&Exit::classExit, true, "West Exit", nullptr));
    document.AddObject(created.get(), false, nullptr, true, true);
    // Ownership passes to the document with the add, so the pointer is let go only afterwards.
    // Releasing earlier would leak the object if the add threw; not releasing would delete it
    // twice.
    created.release();
    document.RemoveObject(&Find<Exit>(SampleProject::NorthExit), false, nullptr, true);

    Entity_Type& tourist = Find<Entity_Type>(SampleProject::Tourist);
    // The edit is prepared on a clone and copied back in one step, so the project keeps the same
    // object and pointers to it stay valid. The clone is only a carrier of values and is freed by
    // the test.
    const std::unique_ptr<Entity_Type> values(static_cast<Entity_Type*>(tourist.Clone()));
    values->SetDescription("Day Tripper");
    values->SetLuggageOption(Entity_Type::e_noLuggage);
    values->m_isPRM = true;
    // Points at the project's own profile, not a copy of it.
    values->m_flatGroundSpeedProfile = &Find<CSpeedProfile>(SampleProject::BriskWalkers);
    document.BeginModifyObject(&tourist, false, nullptr, true);
    tourist.Copy(*values);
    document.EndModifyObject(&tourist);

    // The report is not in order of action: the exit was created first and the tourist changed
    // last, yet the change leads and the creation closes. The changed object is listed under its
    // old name, with the new one shown as a Description change.
    EXPECT_EQ(
        Lines({"changed Entity Type \"Tourist\": Description \"Tourist\" -> \"Day Tripper\"; LuggageOption 1 -> 0; "
               "PRM false -> true; FlatGroundSpeedProfile \"Slow Walkers\" -> \"Brisk Walkers\"",
               "removed Exit \"North Exit\"", "created Exit \"West Exit\""}),
        document.DescribeChanges());
}

TEST_F(HostDocumentTest, ReadOnlyRefusesEveryChangeButStillMakesWorkingCopies)
{
    document.SetReadOnly(true);
    std::unique_ptr<CGenericObject> copy(
        document.CreateObject(&Exit::classExit, true, SampleProject::SouthExit, nullptr));
    ASSERT_NE(nullptr, copy) << "the editors make working copies to show objects";
    // An add is refused by returning false, whereas removing and modifying throw. Ownership stays
    // with the test after a refusal, which is why the same copy can be added further down.
    EXPECT_FALSE(document.AddObject(copy.get(), false, nullptr, true, true)) << "refused by the answer";
    Exit& exit = Find<Exit>(SampleProject::SouthExit);
    EXPECT_THROW(document.RemoveObject(&exit, false, nullptr, true), std::logic_error);
    EXPECT_THROW(document.BeginModifyObject(&exit, false, nullptr, true), std::logic_error);
    EXPECT_EQ(Lines{"setting ReadOnly false -> true"}, document.DescribeChanges()) << "and nothing else";

    document.SetReadOnly(false);
    EXPECT_TRUE(document.AddObject(copy.get(), false, nullptr, true, true));
    copy.release();
    // The report gives the net difference from the starting state: the switch went on and off
    // again, so it leaves no line. The number comes from creation, when "South Exit" was already
    // taken.
    EXPECT_EQ(Lines{"created Exit \"South Exit #001\""}, document.DescribeChanges());
}

TEST_F(HostDocumentTest, ProtectedForeignAndUnannouncedObjectsAreRefused)
{
    Exit& south = Find<Exit>(SampleProject::SouthExit);
    south.SetSystemImmutable(true);
    EXPECT_THROW(document.RemoveObject(&south, false, nullptr, true), std::logic_error);
    EXPECT_THROW(document.BeginModifyObject(&south, false, nullptr, true), std::logic_error);

    const std::unique_ptr<Exit> stranger = Build<Exit>("Stranger").Build();
    // A foreign object gives invalid_argument, a bad argument, while a protected one gives
    // logic_error as under the read-only switch.
    EXPECT_THROW(document.RemoveObject(stranger.get(), false, nullptr, true), std::invalid_argument);
    EXPECT_THROW(document.BeginModifyObject(stranger.get(), false, nullptr, true), std::invalid_argument);
    CGenericObject generic("not a model object");
    EXPECT_THROW(document.AddObject(&generic, false, nullptr, true, true), std::invalid_argument);
    EXPECT_THROW(document.AddObject(&south, false, nullptr, true, true), std::invalid_argument) << "already held";

    Exit& north = Find<Exit>(SampleProject::NorthExit);
    document.BeginModifyObject(&north, false, nullptr, true);
    // Ending a different object throws but leaves the announcement for the north exit open, so the
    // matching end below still succeeds.
    EXPECT_THROW(document.EndModifyObject(&Find<Exit>(SampleProject::TaxiRankExit)), std::logic_error);
    document.EndModifyObject(&north);
    EXPECT_THROW(document.EndModifyObject(&north), std::logic_error) << "announced once, ended once";
    // Neither the protection flag nor a begin and end with no edit between them counts as a
    // change.
    EXPECT_EQ(Lines{}, document.DescribeChanges());
}

TEST_F(HostDocumentTest, ARefusedNameIsAnErrorBoxAndStaysRefused)
{
    // Has to exist before the first report, since it collects the boxes that are checked below.
    const Headless::MessageBoxService boxes;
    Exit& north = Find<Exit>(SampleProject::NorthExit);
    EXPECT_TRUE(document.ReportInvalidName(&north, 2, "from this dialog", nullptr));
    // With no place given, the sentence closes straight after "used", without a stray space.
    EXPECT_TRUE(document.ReportInvalidName(&north, 1, nullptr, nullptr));
    ASSERT_EQ(2u, boxes.Boxes().size());
    EXPECT_EQ("This name cannot be used from this dialog.", boxes.Boxes()[0].text);
    EXPECT_EQ("This name cannot be used.", boxes.Boxes()[1].text);
    EXPECT_EQ("Error", boxes.Boxes()[0].caption);
    EXPECT_EQ(MB_OK | MB_ICONEXCLAMATION, boxes.Boxes()[0].type);
}

TEST_F(HostDocumentTest, TheSampleImportNamesItsDestinationsUntilAProjectIsLoaded)
{
    const auto importedDestinations = [](HostDocument& of) {
        std::vector<CString> names;
        // The manager is looked up by document, which lets the test compare the imports of two
        // documents side by side.
        CDataImportManagerAccessor::GetAccessor().GetManager(&of)->GetAvailableDestinationNames(names);
        return std::vector<std::string>(names.begin(), names.end());
    };
    EXPECT_EQ((Lines{SampleProject::CoachStation, "Airport Coaches"}), importedDestinations(document));

    const TemporaryFolder folder;
    const std::string path = folder.File("sample.kvproject");
    document.Save(path);
    // Held by pointer so that it can be destroyed midway, while the first document is still in
    // use.
    auto other = std::make_unique<HostDocument>();
    other->Load(path);
    EXPECT_EQ(Lines{}, importedDestinations(*other)) << "the file holds no import";
    other.reset();
    // Checked after the other document is gone: neither loading nor destroying it may disturb this
    // one's two names.
    EXPECT_EQ(2u, importedDestinations(document).size()) << "each document keeps its own import";
}

} // namespace
