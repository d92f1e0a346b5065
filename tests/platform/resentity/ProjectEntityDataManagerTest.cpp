// The result-entity data read from a project: the entity types and the target, origin and final-destination tables
// that filter pages offer, by the kinds of the project's classes, and the data factory that answers it over its
// project.

#include "platform/resentity/ProjectEntityDataManager.h"

#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/CModelObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CTrainService.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using KivoraTest::Build;
using KivoraTest::RecordingDataFactory;
using KivoraTest::SampleProject;
using testing::ElementsAre;
using testing::IsEmpty;
using Vantel::Model::CSpatialObjectsReferenceTable;
using Vantel::Model::CSpatialObjectsReferenceTableItem;
using Codes = ProjectEntityDataManager::ObjectTypeCodes;

// "reference: code name", then the target flag and the exclusion when set.
std::vector<std::string> Listed(const CSpatialObjectsReferenceTable& table)
{
    // Formats the entries in the table's own order, so the ElementsAre checks below also fix the
    // order of the references. Reference 4 with code 4, the name Ticket Barriers and the target
    // flag becomes "4: 4 Ticket Barriers, target".
    std::vector<std::string> items;
    for (const auto& [reference, item] : table)
        items.push_back(std::to_string(static_cast<unsigned>(reference)) + ": " +
                        std::to_string(item.GetObjectTypeCode()) + ' ' + item.GetName() +
                        ((item.GetFlags() & CSpatialObjectsReferenceTableItem::TargetFlag) != 0 ? ", target" : "") +
                        (item.IsExcluded() ? ", excluded" : ""));
    return items;
}

std::unique_ptr<CProjectDatabase> Sample()
{
    // Each call fills a new database and hands it to the caller, so a test may change its project
    // without touching another test's.
    auto database = std::make_unique<CProjectDatabase>();
    SampleProject::Fill(*database);
    return database;
}

TEST(ProjectEntityDataManager, ListsTheSampleProjectsEntityTypesAndSpatialObjects)
{
    // Declared before the manager, which is built on a reference to it and reads it again on
    // Refresh, so the project has to outlive it.
    const std::unique_ptr<CProjectDatabase> project = Sample();
    const ProjectEntityDataManager manager(*project);

    EXPECT_THAT(manager.GetEntityTypes(), ElementsAre("Commuter", "Tourist", "Wheelchair User"));
    // A stair's ends are the targets of its kind and belong to the stair, not the project, so stairs are not
    // listed yet.
    EXPECT_THAT(
        Listed(manager.GetTargetTable()),
        ElementsAre(
            "1: 1 North Exit, target", "2: 1 South Exit, target", "3: 1 Taxi Rank Exit, target",
            "4: 4 Ticket Barriers, target", "5: 4 Information Desk, target", "13: 5 Ticket Queue A, target",
            "14: 5 Ticket Queue B, target", "15: 5 Ticket Queue C, target", "16: 23 Ticket Queues, target",
            "17: 23 Spare Queues, target", "18: 6 Concourse Focal Point, target", "19: 6 Platform Focal Point, target",
            "20: 8 Platform 1 Waiting Area, target", "21: 8 Lounge, target", "22: 8 Bus Bay Waiting, target",
            "23: 8 Gallery Waiting, target", "24: 8 Coach Station, target", "25: 9 Concourse Level Exit, target",
            "26: 9 Platform Level Exit, target", "27: 17 Concourse Escalator, target",
            "28: 17 Platform Escalator, target", "29: 24 Street Exits, target", "30: 24 Concourse Area, target",
            "31: 24 Platform Area, target", "32: 66 08.05 Southbound, target", "33: 66 07.42 Northbound, target",
            "34: 57 Entry Gate IN, target", "35: 57 Exit Gate OUT, target", "36: 57 Staff Gate IN, target",
            "37: 57 Staff Gate OUT, target", "38: 25 Ticket Hall Transit, target", "39: 25 Subway Transit, target",
            "40: 25 Ramp Transit, target", "41: 25 Rotunda Transit, target"));
    // References are shared by the tables and not restarted for each, hence the gaps: Street Exits
    // is 29 in all three. The code may still differ by table: reference 32 has code 66 as a target
    // and 65 as an origin. The target flag shows up in the target table alone.
    EXPECT_THAT(Listed(manager.GetOriginTable()),
                ElementsAre("6: 2 Street Entrance", "7: 2 Platform 1 Arrivals", "8: 2 Taxi Rank Arrivals",
                            "9: 3 Concourse Crowd", "10: 3 Lounge Crowd", "11: 7 Platform Evacuation",
                            "12: 7 Lounge Evacuation", "29: 24 Street Exits", "30: 24 Concourse Area",
                            "31: 24 Platform Area", "32: 65 08.05 Southbound", "33: 65 07.42 Northbound"));
    // Holds the kinds with a final-destination code, here 1, 8, 24 and 66. Ticket Barriers, with
    // code 4, is a target but is missing here.
    EXPECT_THAT(Listed(manager.GetFinalDestinationTable()),
                ElementsAre("1: 1 North Exit", "2: 1 South Exit", "3: 1 Taxi Rank Exit",
                            "20: 8 Platform 1 Waiting Area", "21: 8 Lounge", "22: 8 Bus Bay Waiting",
                            "23: 8 Gallery Waiting", "24: 8 Coach Station", "29: 24 Street Exits",
                            "30: 24 Concourse Area", "31: 24 Platform Area", "32: 66 08.05 Southbound",
                            "33: 66 07.42 Northbound"));
    EXPECT_TRUE(manager.GetEntityAttributeDefinition().GetAttribute(0x200000)) << "the standard attributes";
}

// Class records of kinds a project may hold, named as other modules name theirs.
const CSmartTimeClass SpecialExit(&Exit::classExit, "TestSpecialExit", "Special Exit", "Special Exits", "Exit", false,
                                  nullptr, 1, "TestSpecialExit");
// Only the display name can match: "Focal Node" without its blank is "FocalNode", while the class
// name has an underscore and the key a prefix and suffix. The expected target code, 6, is the one
// the sample's focal points have.
const CSmartTimeClass FocalNodeByDisplayName(&CModelObject::classCModelObject, "TestFocal_Node", "Focal Node",
                                             "Focal Nodes", "CModelObject", false, nullptr, 1, "TestFocalNodeKey");
// Its display name says nothing of waiting, so the lower-case key has to give the match. It gets 8
// as target and final destination, like the sample's waiting areas.
const CSmartTimeClass WaitingZoneByKey(&CModelObject::classCModelObject, "TestCWaitingZone", "Holding Area",
                                       "Holding Areas", "CModelObject", false, nullptr, 1, "waitingzone");
// Derives from Exit but is displayed as "Group". If the base were asked first the answer would be
// 1, -1, 1 instead of 24 in all three.
const CSmartTimeClass GroupBelowExit(&Exit::classExit, "TestExitGroup", "Group", "Groups", "Exit", false, nullptr, 1,
                                     "TestExitGroup");
// Neither its own names nor its base CModelObject give a kind, so the search has to end without
// one.
const CSmartTimeClass Barrier(&CModelObject::classCModelObject, "TestBarrier", "Barrier", "Barriers", "CModelObject",
                              false, nullptr, 1, "TestBarrier");

// One row: a class record and the codes expected for it.
struct KindCase
{
    const char* label;
    // Points to a static class record; the row owns nothing.
    const CSmartTimeClass* smartClass;
    // Given in the order target, origin, final destination. -1 means the kind is not in that
    // table: an exit is {1, -1, 1}, and no exit appears among the sample's origins.
    Codes codes;
};

// Rows with {} expect the codes of an ObjectTypeCodes nobody has set, which is the answer for a
// class without a kind.
const KindCase Kinds[] = {
    {"exit by its key", &Exit::classExit, {1, -1, 1}},
    {"delay point by its key", &Delay_Point::classDelay_Point, {4, -1, -1}},
    {"train service in all three tables", &CTrainService::classCTrainService, {66, 65, 66}},
    {"derived from an exit", &SpecialExit, {1, -1, 1}},
    {"by the display name without blanks", &FocalNodeByDisplayName, {6, -1, -1}},
    {"by the key ignoring case", &WaitingZoneByKey, {8, -1, 8}},
    {"its own kind before its base's", &GroupBelowExit, {24, 24, 24}},
    {"a model object of no kind", &Barrier, {}},
    {"a base of spatial kinds", &CDestinationNode::classCDestinationNode, {}},
    {"no model object", &Entity_Type::classEntity_Type, {}},
};

TEST(ProjectEntityDataManager, KnowsTheKindOfAClassFromItsRecordOrItsBase)
{
    for (const KindCase& c : Kinds) {
        // Names the row in a failure message; since the checks are EXPECTs, the remaining rows
        // still run.
        SCOPED_TRACE(c.label);
        // Called on the class itself: the kind follows from the record alone, so no project or
        // manager is needed.
        const Codes codes = ProjectEntityDataManager::GetObjectTypeCodes(*c.smartClass);
        EXPECT_EQ(c.codes.target, codes.target);
        EXPECT_EQ(c.codes.origin, codes.origin);
        EXPECT_EQ(c.codes.finalDestination, codes.finalDestination);
    }
}

TEST(ProjectEntityDataManager, ReadsTheProjectAgainOnlyWhenRefreshed)
{
    CProjectDatabase project;
    // The pointer is kept so that this same exit can be removed from the project later.
    Exit* first = Build<Exit>("First Exit").AddTo(project);
    Build<Delay_Point>("Desk").AddTo(project);
    // Reads the project on construction, so the exit and the desk are in its tables without a
    // Refresh.
    ProjectEntityDataManager manager(project);
    EXPECT_THAT(manager.GetEntityTypes(), IsEmpty());
    // Empty although the project has two objects, as neither an exit nor a delay point has an
    // origin code.
    EXPECT_THAT(manager.GetOriginTable(), IsEmpty());

    Build<Exit>("Second Exit").AddTo(project);
    Build<Entity_Type>("Visitor").AddTo(project);
    // The exit and the entity type added after construction must not show yet.
    EXPECT_THAT(Listed(manager.GetTargetTable()), ElementsAre("1: 1 First Exit, target", "2: 4 Desk, target"));

    manager.Refresh();
    EXPECT_THAT(manager.GetEntityTypes(), ElementsAre("Visitor"));
    // References are numbered afresh by Refresh: the new exit is listed with the other one, before
    // the delay point, and Desk moves from 2 to 3. A reference kept from before a Refresh may
    // therefore mean another object.
    EXPECT_THAT(Listed(manager.GetTargetTable()),
                ElementsAre("1: 1 First Exit, target", "2: 1 Second Exit, target", "3: 4 Desk, target"));

    // Removing does not delete the exit, so the unique_ptr below takes it over. The ASSERT has to
    // come first, or an exit still in the project would get a second owner.
    ASSERT_TRUE(project.RemoveObject(first));
    const std::unique_ptr<Exit> removed(first);
    manager.Refresh();
    // The numbers close up again: Second Exit goes from 2 to 1 and Desk from 3 to 2.
    EXPECT_THAT(Listed(manager.GetTargetTable()), ElementsAre("1: 1 Second Exit, target", "2: 4 Desk, target"));
    EXPECT_THAT(Listed(manager.GetFinalDestinationTable()), ElementsAre("1: 1 Second Exit"));
}

TEST(ProjectDataFactory, AnswersADataManagerOverItsProjectAsItIsNow)
{
    RecordingDataFactory factory(Sample());
    CVornResEntityDataManagerBase* manager = factory.GetAttributeProvider();
    ASSERT_NE(nullptr, manager);
    ASSERT_EQ(3u, manager->GetEntityTypes().size());

    // release() gives the new object up, so the test no longer owns it once the factory has it.
    factory.AddObject(Build<Entity_Type>("Visitor").Build().release(), false, nullptr, true, true);
    // The same manager comes back, yet it lists Visitor without the test calling Refresh.
    EXPECT_EQ(manager, factory.GetAttributeProvider());
    EXPECT_THAT(manager->GetEntityTypes(), ElementsAre("Commuter", "Tourist", "Wheelchair User", "Visitor"));

    // After the project is replaced the manager is asked for again; the test does not rely on the
    // earlier pointer.
    factory.ReplaceProject(std::make_unique<CProjectDatabase>());
    manager = factory.GetAttributeProvider();
    EXPECT_THAT(manager->GetEntityTypes(), IsEmpty());
    EXPECT_THAT(manager->GetTargetTable(), IsEmpty());
    // The attributes are there even for an empty project, so they do not come from its contents.
    EXPECT_EQ(11u, manager->GetEntityAttributeDefinition().GetAttributes().size());
}

} // namespace
