// The factory every editor test relies on: it must really change the project, refuse what a host refuses, and write
// down each call exactly as the library made it.

#include "tests/support/RecordingDataFactory.h"

#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Exit.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using KivoraTest::RecordingDataFactory;
using KivoraTest::SampleProject;
using testing::ElementsAre;
using testing::IsEmpty;

// GoogleTest builds a new fixture object for each test, so each one starts from its own factory
// and no edit leaks into the next. Lookups through these helpers leave no entry in Calls(), which
// lets the tests compare the complete list.
class RecordingDataFactoryTest : public testing::Test
{
protected:
    Exit* FindExit(const char* name) { return factory.Find<Exit>(name); }
    CGenericObjectArray& Exits() { return *factory.Database().GetPool(&Exit::classExit); }
    // Names come out in pool order, so the ElementsAre checks below also pin down where an object
    // sits in the project.
    std::vector<std::string> ExitNames()
    {
        std::vector<std::string> names;
        for (const CGenericObject* exit : Exits())
            names.emplace_back(exit->GetDescription().GetString());
        return names;
    }

    RecordingDataFactory factory;
};

TEST_F(RecordingDataFactoryTest, ACommitChangesTheProjectAndIsWrittenDownInOrder)
{
    // The name asked for is already taken by an exit of the sample project, which is why the new
    // object comes back as "North Exit #001".
    CGenericObject* created = factory.CreateObject(&Exit::classExit, true, CString(SampleProject::NorthExit), nullptr);
    ASSERT_NE(nullptr, created);
    EXPECT_EQ(CString("North Exit #001"), created->GetDescription()) << "a new object gets a name of its own";
    EXPECT_EQ(nullptr, FindExit("North Exit #001")) << "created objects are not in the project yet";

    EXPECT_TRUE(factory.AddObject(created, false, nullptr, true, true));
    // The pointer is kept across the rename, because a lookup by the old name would no longer find
    // this exit.
    Exit* north = FindExit(SampleProject::NorthExit);
    factory.BeginModifyObject(north, true, "Rename", true);
    north->SetDescription("Main Exit");
    factory.EndModifyObject(north);
    factory.RemoveObject(FindExit(SampleProject::SouthExit), true, nullptr, true);

    // The renamed exit keeps its place, the removed one leaves no gap and the added one goes to
    // the end.
    EXPECT_THAT(ExitNames(), ElementsAre("Main Exit", "Taxi Rank Exit", "North Exit #001"));
    // Names are written down as they stand at the moment of the call: the same exit is "North
    // Exit" when the change begins and "Main Exit" when it ends.
    EXPECT_THAT(factory.Calls(),
                ElementsAre("CreateObject(Exit, true, \"North Exit\", null) -> \"North Exit #001\"",
                            "AddObject(\"North Exit #001\", false, null, true, true)",
                            "BeginModifyObject(\"North Exit\", true, \"Rename\", true)",
                            "EndModifyObject(\"Main Exit\")", "RemoveObject(\"South Exit\", true, null, true)"));
}

TEST_F(RecordingDataFactoryTest, AReadOnlyProjectRefusesEveryChangeButStillRecordsTheAttempt)
{
    factory.SetReadOnly(true);
    ASSERT_TRUE(factory.IsReadOnly());
    // A refused AddObject leaves the copy with the caller, so the unique_ptr has to free it. In
    // the commit test above, the pointer is handed over to the project instead.
    std::unique_ptr<CGenericObject> copy(factory.CreateObject(&Exit::classExit, true, CString(), nullptr));
    ASSERT_NE(nullptr, copy) << "working copies are made while read-only too";
    Exit* north = FindExit(SampleProject::NorthExit);

    EXPECT_THROW(factory.AddObject(copy.get(), false, nullptr, true, true), std::logic_error);
    EXPECT_THROW(factory.RemoveObject(north, true, nullptr, true), std::logic_error);
    EXPECT_THROW(factory.BeginModifyObject(north, true, nullptr, true), std::logic_error);

    EXPECT_THAT(ExitNames(), ElementsAre("North Exit", "South Exit", "Taxi Rank Exit"));
    // One CreateObject and three refused changes make four; neither SetReadOnly nor the lookup
    // counts.
    EXPECT_EQ(4u, factory.Calls().size());
}

TEST_F(RecordingDataFactoryTest, AProtectedObjectCanBeNeitherDeletedNorOverwritten)
{
    Exit* north = FindExit(SampleProject::NorthExit);
    north->SetSystemImmutable(true);
    // Needs a defined value before the first query, since the record shows what the pointer refers
    // to, here as "&false".
    bool answered = false;

    EXPECT_EQ(2u, factory.QueryDeleteObject(north, true, &answered));
    EXPECT_EQ(0u, factory.QueryDeleteObject(FindExit(SampleProject::SouthExit), true, &answered));
    EXPECT_THROW(factory.RemoveObject(north, false, nullptr, true), std::logic_error);
    EXPECT_THROW(factory.BeginModifyObject(north, false, nullptr, true), std::logic_error);
    // A refusal must come before anything is changed, so the very same object is still found under
    // its name.
    EXPECT_EQ(north, FindExit(SampleProject::NorthExit));
    EXPECT_EQ("QueryDeleteObject(\"North Exit\", true, &false)", factory.Calls().front());
}

TEST_F(RecordingDataFactoryTest, AnOverwriteIsBracketedForOneObjectAtATime)
{
    Exit* north = FindExit(SampleProject::NorthExit);
    Exit* south = FindExit(SampleProject::SouthExit);
    factory.BeginModifyObject(north, false, nullptr, true);

    // While north is open, beginning another object, ending another object and removing north
    // itself are all refused.
    EXPECT_THROW(factory.BeginModifyObject(south, true, nullptr, true), std::logic_error);
    EXPECT_THROW(factory.EndModifyObject(south), std::logic_error);
    EXPECT_THROW(factory.RemoveObject(north, true, nullptr, true), std::logic_error);
    // The three refusals must not have closed or replaced the open change, otherwise this matching
    // end would throw as well.
    factory.EndModifyObject(north);
    EXPECT_EQ(nullptr, factory.Document().GetModifying());
}

TEST_F(RecordingDataFactoryTest, ObjectsTheProjectCannotHoldAreRefused)
{
    // Both refused objects live on the stack, so the factory must neither keep nor delete them.
    // The expected std::invalid_argument derives from std::logic_error, which makes these checks
    // narrower than those for std::logic_error in the other tests.
    Exit stray;
    EXPECT_THROW(factory.RemoveObject(&stray, false, nullptr, true), std::invalid_argument);
    CGenericObject plain;
    EXPECT_THROW(factory.AddObject(&plain, false, nullptr, true, true), std::invalid_argument);

    EXPECT_TRUE(factory.CanCreateObjectOfType(&Exit::classExit));
    EXPECT_FALSE(factory.CanCreateObjectOfType(&CDestinationNode::classCDestinationNode)) << "an abstract class";
    EXPECT_FALSE(factory.CanCopyObjectOfType(&CGenericObject::classCGenericObject)) << "not a model class";
    // Asking for an abstract class gives null rather than an exception, so callers have to test
    // the result.
    EXPECT_EQ(nullptr, factory.CreateObject(&CDestinationNode::classCDestinationNode, false, CString(), nullptr));
}

TEST_F(RecordingDataFactoryTest, ListingAClassTakesInItsDerivedClasses)
{
    CGenericObjectArray* nodes = factory.GetObjectsOfClass(&CDestinationNode::classCDestinationNode);
    ASSERT_NE(nullptr, nodes);
    // The sum is 3 + 3 + 4 + 5 + 2 * 4 + 5 + 4 = 32; adding or removing a node in the sample
    // project changes it.
    EXPECT_EQ(32, nodes->GetSize()) << "three exits, three queues, four gate sides, five waiting zones, two each of "
                                       "delay points, focal nodes, level exits and escalators, five stairs, four "
                                       "transit zones";
    EXPECT_TRUE(nodes->ContainsType(&Delay_Point::classDelay_Point));
    EXPECT_THAT(factory.Calls(), IsEmpty()) << "queries are not written down";
}

} // namespace
