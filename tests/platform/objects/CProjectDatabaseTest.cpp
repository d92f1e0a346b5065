// The project database as editors and hosts rely on it: classes in their fixed order, live pools, lookups by
// identifier, arrays handed to the caller, ownership, and names no object of a class uses yet.

#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CAvailabilityProfile.h"
#include "platform/kivora/CDataProfile.h"
#include "platform/kivora/CDelayProfile.h"
#include "platform/kivora/CDemandProfile.h"
#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/CEvacuationObject.h"
#include "platform/kivora/CEventProfile.h"
#include "platform/kivora/CEventTimer.h"
#include "platform/kivora/CExitProfile.h"
#include "platform/kivora/CGateModeProfile.h"
#include "platform/kivora/CGroup.h"
#include "platform/kivora/CKivGate.h"
#include "platform/kivora/CKivGraphFx.h"
#include "platform/kivora/CKivMesoscopicTransitZone.h"
#include "platform/kivora/CKivNamedCondition.h"
#include "platform/kivora/CKivNamedFilter.h"
#include "platform/kivora/CKivTimeAnalysis.h"
#include "platform/kivora/CModelCAD.h"
#include "platform/kivora/CModelPopulatedZone.h"
#include "platform/kivora/CModelQueue.h"
#include "platform/kivora/CMultipathZone.h"
#include "platform/kivora/CNewEscalatorObject.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CPassengerDistributionProfile.h"
#include "platform/kivora/CQueueGroup.h"
#include "platform/kivora/CRouteGuide.h"
#include "platform/kivora/CSizeProfileEntity.h"
#include "platform/kivora/CSizeProfileLuggage.h"
#include "platform/kivora/CSpeedProfile.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/CTrainService.h"
#include "platform/kivora/CWaitingZone.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Direction_Modifier.h"
#include "platform/kivora/Drift_Zone.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Entrance.h"
#include "platform/kivora/Exit.h"
#include "platform/kivora/FocalDriftZone.h"
#include "platform/kivora/Focal_Node.h"
#include "platform/kivora/LevelEntrance.h"
#include "platform/kivora/LevelExit.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/pellix/CVantelArchive.h"
#include "tests/support/ArchiveBuffer.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using KivoraTest::ArchiveBuffer;
using KivoraTest::Build;
using KivoraTest::SampleProject;

// Covers the project database from its class list and pools through lookups, adding and removing
// objects, resolving references read from an archive, and choosing unused names. Most tests use a
// project that the fixture fills anew, and those needing exact contents build their own. Adding
// hands an object to the database and removing gives it back, so the tests move ownership with
// unique_ptr around those calls. Objects read back from a buffer follow a fixed path: read, add,
// then resolve, since their references stay pending until the project can look them up.
class CProjectDatabaseTest : public testing::Test
{
protected:
    void SetUp() override { SampleProject::Fill(m_database); }

    // Gives null both when the class has no pool and when no object has the name. The cast to
    // CDatabaseObject holds because the pools contain objects of the project's model classes.
    CDatabaseObject* Named(const CSmartTimeClass* smartClass, const char* name) const
    {
        CGenericObjectArray* pool = m_database.GetPool(smartClass);
        return pool != nullptr ? static_cast<CDatabaseObject*>(pool->Find(CString(name))) : nullptr;
    }

    CProjectDatabase m_database;
};

TEST_F(CProjectDatabaseTest, ListsModelClassesInFixedOrder)
{
    // The order matters beyond this list, because arrays gathered over several classes follow it.
    // A class added to the project has to be entered here at its position.
    const std::vector<const CSmartTimeClass*> expected = {
        &Entity_Type::classEntity_Type,
        &CSizeProfileEntity::classCSizeProfileEntity,
        &CSizeProfileLuggage::classCSizeProfileLuggage,
        &CSpeedProfile::classCSpeedProfile,
        &CPassengerDistributionProfile::classCPassengerDistributionProfile,
        &CSupplyType::classCSupplyType,
        &Exit::classExit,
        &Delay_Point::classDelay_Point,
        &Entrance::classEntrance,
        &CModelPopulatedZone::classCModelPopulatedZone,
        &CEvacuationObject::classCEvacuationObject,
        &CModelQueue::classCModelQueue,
        &CQueueGroup::classCQueueGroup,
        &Focal_Node::classFocal_Node,
        &CWaitingZone::classCWaitingZone,
        &LevelExit::classLevelExit,
        &LevelEntrance::classLevelEntrance,
        &Direction_Modifier::classDirection_Modifier,
        &CNewStairObject::classCNewStairObject,
        &CNewEscalatorObject::classCNewEscalatorObject,
        &Vantel::UI::Kivora::CGroup::classCGroup,
        &CGateModeProfile::classCGateModeProfile,
        &CExitProfile::classCExitProfile,
        &CKivNamedCondition::classCKivNamedCondition,
        &CAvailabilityProfile::classCAvailabilityProfile,
        &CDemandProfile::classCDemandProfile,
        &CKivNamedFilter::classCKivNamedFilter,
        &CKivTimeAnalysis::classCKivTimeAnalysis,
        &CTrainService::classCTrainService,
        &CKivGraphFx::classCKivGraphFx,
        &CKivGate::classCKivGate,
        &CKivSingleGate::classCKivSingleGate,
        &CEventProfile::classCEventProfile,
        &CEventTimer::classCEventTimer,
        &CDelayProfile::classCDelayProfile,
        &Drift_Zone::classDrift_Zone,
        &CKivMesoscopicTransitZone::classCKivMesoscopicTransitZone,
        &FocalDriftZone::classFocalDriftZone,
        &CMultipathZone::classCMultipathZone,
        &CRouteGuide::classCRouteGuide,
        &CModelCAD::classCModelCAD};
    // A fatal check, because the loop indexes the expected list by the database's own count and
    // would run past its end if the database had more classes.
    ASSERT_EQ(static_cast<INT_PTR>(expected.size()), m_database.GetClassCount());
    for (INT_PTR i = 0; i < m_database.GetClassCount(); ++i) {
        EXPECT_EQ(expected[static_cast<std::size_t>(i)], m_database.GetClassAt(i)->GetSmartTimeClass());
        // Looks the same entry up by its class, so that access by position and by class must lead
        // to one and the same object.
        EXPECT_EQ(m_database.GetClassAt(i), m_database.GetClass(expected[static_cast<std::size_t>(i)]));
    }
    // The display name has a space where the class name has an underscore. It is also what
    // CreateName falls back on when no name is wanted.
    EXPECT_EQ(CString("Delay Point"), m_database.GetClass(&Delay_Point::classDelay_Point)->GetDisplayName());
    EXPECT_EQ(nullptr, m_database.GetClass(&CDataProfile::classCDataProfile)) << "a base class holds no objects";
}

TEST_F(CProjectDatabaseTest, SampleProjectHoldsObjectsOfEveryModelClass)
{
    for (INT_PTR i = 0; i < m_database.GetClassCount(); ++i) {
        const DatabaseClass* databaseClass = m_database.GetClassAt(i);
        SCOPED_TRACE(databaseClass->GetDisplayName().GetString());
        const CGenericObjectArray* pool = m_database.GetPool(databaseClass->GetSmartTimeClass());
        ASSERT_NE(nullptr, pool);
        // At least two objects per class let other tests tell one object from its neighbour. A
        // class left out of the sample would already fail at the null pool above.
        EXPECT_GE(pool->GetSize(), 2);
    }
    EXPECT_EQ(SampleProject::StartSeconds, m_database.GetModelStartTime());
    EXPECT_EQ(SampleProject::DurationSeconds, m_database.GetModelRunDuration());
}

TEST_F(CProjectDatabaseTest, PoolIsLiveAndNullWhileTheClassHasNoObjects)
{
    CProjectDatabase empty;
    EXPECT_EQ(nullptr, empty.GetPool(&Exit::classExit));
    Exit* exit = Build<Exit>("Only Exit").AddTo(empty);
    // Fetched after the first exit is added, since an empty class gives null and not an empty
    // array. The same pointer is then used through the second addition and the removal.
    CGenericObjectArray* pool = empty.GetPool(&Exit::classExit);
    ASSERT_NE(nullptr, pool);
    Build<Exit>("Second Exit").AddTo(empty);
    EXPECT_EQ(2, pool->GetSize()) << "the pool is the live array, not a snapshot";

    ASSERT_TRUE(empty.RemoveObject(exit));
    // Removal does not delete the exit, so the test takes it over here. It stays alive to the end
    // of the test, which lets the next two calls still pass its pointer. The second removal
    // reports false and does not throw.
    const std::unique_ptr<Exit> removed(exit);
    EXPECT_EQ(-1, pool->Find(exit));
    EXPECT_FALSE(empty.RemoveObject(exit));
}

TEST_F(CProjectDatabaseTest, FindsObjectByIdentifierAmongClassAndDerivedClasses)
{
    CDatabaseObject* desk = Named(&Delay_Point::classDelay_Point, SampleProject::InformationDesk);
    ASSERT_NE(nullptr, desk);
    const GUID identity = desk->GetGUID();
    EXPECT_EQ(desk, m_database.FindDatabaseObject(&Delay_Point::classDelay_Point, identity));
    // One identifier is found through the object's own class, a base class and the base of all
    // project objects, while a sibling class gives null. A lookup thus searches the named class
    // and those derived from it.
    EXPECT_EQ(desk, m_database.FindDatabaseObject(&CDestinationNode::classCDestinationNode, identity));
    EXPECT_EQ(desk, m_database.FindDatabaseObject(&CDatabaseObject::classCDatabaseObject, identity));
    EXPECT_EQ(nullptr, m_database.FindDatabaseObject(&Exit::classExit, identity));
    EXPECT_EQ(nullptr, m_database.FindDatabaseObject(&Delay_Point::classDelay_Point, CreateGuid()));
}

TEST_F(CProjectDatabaseTest, CreateArrayGivesTheCallerItsOwnArrayOfClassAndDerivedClasses)
{
    // The array is allocated for the caller, who has to free it, hence the unique_ptr. The objects
    // in it still belong to the database.
    const std::unique_ptr<CGenericObjectArray> nodes(m_database.CreateArray(&CDestinationNode::classCDestinationNode));
    const CGenericObjectArray& exits = *m_database.GetPool(&Exit::classExit);
    const CGenericObjectArray& delays = *m_database.GetPool(&Delay_Point::classDelay_Point);
    // The total adds up as 3 exits + 3 queues + 4 gate sides + 5 waiting zones + 4 times 2 others
    // + 5 stairs + 4 transit zones = 32. Adding a destination object to the sample project changes
    // it.
    ASSERT_EQ(32, nodes->GetSize()) << "three exits, three queues, four gate sides, five waiting zones, two each of "
                                       "delay points, focal nodes, level exits and escalators, five stairs, four "
                                       "transit zones";
    EXPECT_EQ(exits.ElementAt(0), nodes->ElementAt(0)) << "classes in the project's order";
    // Delay points come directly after exits in the class order, so the first of them sits at the
    // index equal to the number of exits.
    EXPECT_EQ(delays.ElementAt(0), nodes->ElementAt(exits.GetSize()));

    const INT_PTR exitCount = exits.GetSize();
    nodes->RemoveAll();
    EXPECT_EQ(exitCount, exits.GetSize()) << "emptying the caller's array leaves the pools alone";
}

TEST_F(CProjectDatabaseTest, RefusedObjectsLeaveTheProjectUnchanged)
{
    Exit* held = static_cast<Exit*>(Named(&Exit::classExit, SampleProject::NorthExit));
    // Lives on the stack, which works because the refused call must not take ownership. An
    // accepted object would be freed by the database.
    CDatabaseObject plain;
    const INT_PTR exitCount = m_database.GetPool(&Exit::classExit)->GetSize();

    EXPECT_THROW(m_database.AddObject(nullptr), std::invalid_argument);
    EXPECT_THROW(m_database.AddObject(&plain), std::invalid_argument) << "not a model class of the project";
    EXPECT_THROW(m_database.AddObject(held), std::invalid_argument) << "already held";
    EXPECT_EQ(exitCount, m_database.GetPool(&Exit::classExit)->GetSize());
}

TEST_F(CProjectDatabaseTest, RemovingAnObjectClearsTheReferencesToItButNoOthers)
{
    auto& slow = *static_cast<CSpeedProfile*>(Named(&CSpeedProfile::classCSpeedProfile, SampleProject::SlowWalkers));
    auto& tourist = *static_cast<Entity_Type*>(Named(&Entity_Type::classEntity_Type, SampleProject::Tourist));
    auto& commuter = *static_cast<Entity_Type*>(Named(&Entity_Type::classEntity_Type, SampleProject::Commuter));
    ASSERT_EQ(&slow, tourist.m_flatGroundSpeedProfile.Get());
    // The sample already has the tourist refer to this profile. Adding a second reference from
    // another object, through a different field, shows that removal reaches all of them and not
    // just the first.
    commuter.m_escalatorsUpSpeedProfile = &slow;
    // Remembered as the reference that must survive, since it points to an object that stays in
    // the project.
    CSizeProfileEntity* males = commuter.GetEntitySizeProfileMales();

    ASSERT_TRUE(m_database.RemoveObject(&slow));
    // The profile is freed when this goes out of scope, while both entity types live on in the
    // fixture's database. Their references have to be cleared by the removal, or they would point
    // to freed memory.
    const std::unique_ptr<CSpeedProfile> removed(&slow);
    EXPECT_TRUE(tourist.m_flatGroundSpeedProfile.IsEmpty());
    EXPECT_EQ(nullptr, commuter.m_escalatorsUpSpeedProfile.Get());
    EXPECT_EQ(males, commuter.GetEntitySizeProfileMales());
}

// The values of the sample's commuter read into a new entity type, as a reader of a file gets them.
std::unique_ptr<Entity_Type> ReadBack(Entity_Type& original)
{
    ArchiveBuffer file;
    // SmartBase serves both directions: the archive's mode decides whether it writes the object's
    // values or fills them in. The new object is not part of a project, so the references it reads
    // cannot point to anything yet.
    file.Store([&](CVantelArchive& archive) { original.SmartBase(archive); });
    auto read = std::make_unique<Entity_Type>();
    file.Load([&](CVantelArchive& archive) { read->SmartBase(archive); });
    return read;
}

TEST_F(CProjectDatabaseTest, ReferencesReadFromAFileResolveToTheObjectsOfTheProject)
{
    auto& commuter = *static_cast<Entity_Type*>(Named(&Entity_Type::classEntity_Type, SampleProject::Commuter));
    std::unique_ptr<Entity_Type> read = ReadBack(commuter);
    EXPECT_EQ(nullptr, read->GetEntitySizeProfileMales()) << "pending until the project resolves it";
    // Equality compares references by the identity they hold, so a pending reference equals a
    // resolved one to the same object even though its Get function still gives null.
    EXPECT_TRUE(read->IsEqualTo(commuter)) << "the identity is the value";
    // The pointer is released only after the add has succeeded. If AddObject throws, the
    // unique_ptr still frees the object, and after the release the database alone owns it.
    m_database.AddObject(read.get());
    Entity_Type* held = read.release();

    EXPECT_TRUE(m_database.ResolveReferences());
    EXPECT_EQ(commuter.GetEntitySizeProfileMales(), held->GetEntitySizeProfileMales());
    EXPECT_EQ(commuter.GetLuggageSizeProfile(), held->GetLuggageSizeProfile());
}

// A stair's end among a group's link sources is kept as its stair and the end, so it is found again after a file.
TEST_F(CProjectDatabaseTest, AGroupsStairEndSourcesResolveToTheEndsOfTheProjectsStair)
{
    using Vantel::UI::Kivora::CGroup;
    auto& group = *static_cast<CGroup*>(Named(&CGroup::classCGroup, SampleProject::PlatformGroup));
    auto& stair =
        *static_cast<CNewStairObject*>(Named(&CNewStairObject::classCNewStairObject, SampleProject::MainStair));
    CModelObject* focus = group.GetLinksFromSources().front();
    // The sources are given as down end, plain object, up end, an order that the getter does not
    // keep. Reading them gives the plain object first and then the stair's ends, up before down.
    group.SetLinksFromSources({stair.GetProxyDown(), focus, stair.GetProxyUp()});
    ArchiveBuffer file;
    file.Store([&](CVantelArchive& archive) { group.SmartBase(archive); });
    auto read = std::make_unique<CGroup>();
    file.Load([&](CVantelArchive& archive) { read->SmartBase(archive); });
    EXPECT_TRUE(read->IsEqualTo(group));
    m_database.AddObject(read.get());
    CGroup* held = read.release();

    EXPECT_TRUE(m_database.ResolveReferences());
    EXPECT_EQ((std::vector<CModelObject*>{focus, stair.GetProxyUp(), stair.GetProxyDown()}),
              held->GetLinksFromSources());
    // An end the stair no longer has is no source.
    stair.SetStairDirection(CNewStairObject::e_stairUp);
    // The group was not touched in between, so its ends are looked up in the stair at each call.
    // The down source drops out as soon as the stair only goes up.
    EXPECT_EQ((std::vector<CModelObject*>{focus, stair.GetProxyUp()}), held->GetLinksFromSources());
}

TEST_F(CProjectDatabaseTest, AvailabilityReadFromAFileResolvesItsProfileAndNamedCondition)
{
    // This exit is used because its availability refers to two project objects, a profile and a
    // named condition, next to plain values such as the 300 for the minimum period.
    auto& south = *static_cast<Exit*>(Named(&Exit::classExit, SampleProject::SouthExit));
    ArchiveBuffer file;
    file.Store([&](CVantelArchive& archive) { south.SmartBase(archive); });
    auto read = std::make_unique<Exit>();
    file.Load([&](CVantelArchive& archive) { read->SmartBase(archive); });
    EXPECT_TRUE(read->IsEqualTo(south));
    m_database.AddObject(read.get());
    Exit* held = read.release();

    EXPECT_TRUE(m_database.ResolveReferences());
    const CAvailabilityManager& availability = *held->GetAvailabilityManager();
    EXPECT_EQ(Named(&CAvailabilityProfile::classCAvailabilityProfile, SampleProject::PeakHoursOnly),
              availability.m_availabilityProfile.Get());
    EXPECT_EQ(CAvailabilityManager::e_combineOr, availability.GetCombineWithConditionalLogicMethod());
    EXPECT_EQ(300, availability.GetMinimumActivityPeriod());
    EXPECT_EQ(Named(&CKivNamedCondition::classCKivNamedCondition, SampleProject::ConcourseCrowded),
              availability.GetCondition().m_namedCondition.Get());
    // The text contains the named condition's contents, so it can only be right once the reference
    // inside the condition has been resolved.
    EXPECT_EQ(CString("[Concourse Count::Count Inside > 200]"), availability.GetCondition().GetConditionString(true));
}

TEST_F(CProjectDatabaseTest, ReferenceToAnObjectTheProjectLacksOrOfAnotherClassStaysPending)
{
    auto& commuter = *static_cast<Entity_Type*>(Named(&Entity_Type::classEntity_Type, SampleProject::Commuter));
    CDatabaseObject* exit = Named(&Exit::classExit, SampleProject::NorthExit);
    struct Case
    {
        const char* label;
        GUID identity;
    };
    for (const Case& c : {Case{"unknown", CreateGuid()}, Case{"an exit", exit->GetGUID()}}) {
        SCOPED_TRACE(c.label);
        // Each case gets a project of its own, because an unresolved reference left by the first
        // case would make the second one fail to resolve as well.
        CProjectDatabase database;
        SampleProject::Fill(database);
        std::unique_ptr<Entity_Type> read = ReadBack(commuter);
        // Overwrites one reference of an otherwise normal entity type. ResolveReferences reports
        // the failure by returning false and keeps the identity pending, so it is neither dropped
        // nor bound to an object of the wrong class.
        read->m_stairsUpSpeedProfile.SetPending(c.identity);
        database.AddObject(read.get());
        Entity_Type* held = read.release();

        EXPECT_FALSE(database.ResolveReferences());
        EXPECT_TRUE(held->m_stairsUpSpeedProfile.IsPending());
    }
}

TEST_F(CProjectDatabaseTest, ConditionalAnalysesAreShownUntilTheProjectHidesThem)
{
    EXPECT_FALSE(m_database.AreConditionalAnalysesHidden());
    m_database.SetConditionalAnalysesHidden(true);
    EXPECT_TRUE(m_database.AreConditionalAnalysesHidden());
}

TEST_F(CProjectDatabaseTest, ListingOfAllObjectsHoldsEachObjectOnceAndNoStairEnds)
{
    // The listing is a new array that the caller must delete, as the end of the test does. The
    // objects in it stay with the database.
    CGenericObjectArray* all = m_database.GetAllObjects();
    INT_PTR expected = 0;
    for (INT_PTR i = 0; i < m_database.GetClassCount(); ++i)
        expected += m_database.GetClassAt(i)->GetObjects().GetSize();
    // The sum of the class lists is the expected size, so an object listed twice, or a stair end
    // listed beside its stair, would make the two differ.
    EXPECT_EQ(expected, all->GetSize());
    auto& stair =
        *static_cast<CNewStairObject*>(Named(&CNewStairObject::classCNewStairObject, SampleProject::MainStair));
    EXPECT_NE(-1, all->Find(&stair));
    EXPECT_EQ(-1, all->Find(stair.GetProxyUp()));
    delete all;
}

// One row of the name test: the exits already in the project, the name asked for, whether case is
// ignored when comparing, and the name that must come out.
struct NameCase
{
    const char* label;
    std::vector<const char*> exits;
    const char* wanted;
    bool ignoreCase;
    const char* expected;
};

// A number suffix is a space, "#" and at least three digits. It is cut off before a new number is
// sought, so a taken "Gate #002" continues from "Gate", while "Gate #12" is kept whole and becomes
// "Gate #12 #001". The new number follows the highest one in use and leaves gaps alone: with 001,
// 002 and 007 taken the result is 008, not 003. In the last row, 999999999 would be followed by
// 1000000000, which is taken, so the result is 1000000001.
const NameCase kNames[] = {
    {"free", {"North Exit"}, "Gate", true, "Gate"},
    {"taken", {"Gate"}, "Gate", true, "Gate #001"},
    {"taken with numbered copies", {"Gate", "Gate #001", "Gate #002", "Gate #007"}, "Gate", true, "Gate #008"},
    {"numbered copy taken", {"Gate", "Gate #001", "Gate #002", "Gate #007"}, "Gate #002", true, "Gate #008"},
    {"numbered name free", {"Gate"}, "Gate #005", true, "Gate #005"},
    {"two digits are part of the name", {"Gate #12"}, "Gate #12", true, "Gate #12 #001"},
    {"clash ignoring case", {"GATE"}, "gate", true, "gate #001"},
    {"case counts when asked", {"GATE"}, "gate", false, "gate"},
    {"numbered copies in other case", {"Gate", "GATE #004"}, "Gate", true, "Gate #005"},
    {"empty takes the display name", {}, "", true, "Exit"},
    {"empty with display name taken", {"Exit"}, "", true, "Exit #001"},
    {"huge number is not parsed", {"Gate", "Gate #99999999999999999999"}, "Gate", true, "Gate #001"},
    {"next number taken by a long one",
     {"Gate", "Gate #999999999", "Gate #1000000000"},
     "Gate",
     true,
     "Gate #1000000001"},
};

class CreateNameTest : public testing::TestWithParam<NameCase>
{
};

// The delay point carrying the expected name would push the result on to a further number if names
// were compared across classes.
TEST_P(CreateNameTest, GivesANameNoObjectOfTheClassUses)
{
    const NameCase& c = GetParam();
    CProjectDatabase database;
    for (const char* name : c.exits)
        Build<Exit>(name).AddTo(database);
    // Names of other classes never count.
    Build<Delay_Point>(c.expected).AddTo(database);

    // The null argument means that no existing object is being renamed, so all exits in the
    // project count as taken names.
    const CString name = database.CreateName(&Exit::classExit, c.wanted, nullptr, c.ignoreCase);

    EXPECT_EQ(CString(c.expected), name);
    // Checks the promise itself, apart from the expected text, using the row's own comparison.
    // "gate" beside "GATE" passes only because that row compares with case.
    for (const char* used : c.exits)
        EXPECT_NE(0, c.ignoreCase ? name.CompareNoCase(used) : name.Compare(used)) << used;
}

INSTANTIATE_TEST_SUITE_P(Names, CreateNameTest, testing::ValuesIn(kNames),
                         [](const testing::TestParamInfo<NameCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter's name, so "numbered name free" becomes
                             // "numbered_name_free". Two labels that differ only in replaced
                             // characters would clash. The cast to unsigned char is needed because
                             // isalnum is undefined for negative values.
                             std::string name = info.param.label;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(CreateName, ObjectBeingRenamedDoesNotCountAgainstItsOwnName)
{
    CProjectDatabase database;
    Exit* gate = Build<Exit>("Gate").AddTo(database);
    // The object passed as third argument is left out of the comparison, so a gate keeps "Gate"
    // when renamed to its own name. The next call passes null, finds the same exit in the way and
    // has to number the name.
    EXPECT_EQ(CString("Gate"), database.CreateName(&Exit::classExit, "Gate", gate, true));
    EXPECT_EQ(CString("Gate #001"), database.CreateName(&Exit::classExit, "Gate", nullptr, true));
}

} // namespace
