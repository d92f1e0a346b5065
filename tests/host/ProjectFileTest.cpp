// A whole project on disk: saved and loaded it comes back equal object for object, with its settings and protection;
// a file that is not a complete project of a version the host reads is refused with one line and the open project
// stays as it was; a save that fails leaves the old file as it was and nothing beside it.

#include "host/ProjectFile.h"
#include "host/HostDocument.h"
#include "host/HostError.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CDemandProfile.h"
#include "platform/kivora/CFinalDestinations.h"
#include "platform/kivora/CKivGate.h"
#include "platform/kivora/CModelQueue.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CSizeProfileEntity.h"
#include "platform/kivora/CSpeedProfile.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Entrance.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/MemoryFile.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/pellix/CVantelArchive.h"
#include "platform/pellix/ObjectReference.h"
#include "platform/utility/CModelDefinition.h"
#include "tests/support/ArchiveBuffer.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/SampleProject.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using KivoraHost::HostDocument;
using KivoraHost::HostError;
using KivoraHost::ProjectFile;
using KivoraTest::ArchiveBuffer;
using KivoraTest::Build;
using KivoraTest::FileSizeLimit;
using KivoraTest::SampleProject;
using KivoraTest::TemporaryFolder;
using Bytes = std::vector<unsigned char>;
using Lines = std::vector<std::string>;

// The message of the HostError the action raised, or "" when it raised none.
std::string Refusal(const std::function<void()>& action)
{
    // Only a HostError counts as a refusal; another exception passes through and fails the test. A
    // caller expecting a message also notices an action that went through, because "" does not
    // match it.
    try {
        action();
    } catch (const HostError& error) {
        return error.what();
    }
    return "";
}

// A project file of the given major version whose body the test writes; the settings come first, as the defaults.
// A project file made by hand: the header, the body, and from the checked versions on the body's CRC-32, so a
// refusal of what the body holds is not a refusal of its checksum.
Bytes ProjectBytes(UINT majorVersion, const std::function<void(CVantelArchive&)>& body)
{
    // Nothing is written into this archive, so its bytes are just what constructing it with the
    // fifth argument true stores. The body's archive below passes false there and adds no second
    // header.
    ArchiveBuffer header;
    header.StoreArchive([&](CArchive& archive) {
        CVantelArchive vantel(archive, ProjectFile::Extension, false, false, true, majorVersion,
                              ProjectFile::MinorVersion);
    });
    // The body gets a buffer of its own because the checksum covers the body alone and not the
    // header.
    ArchiveBuffer content;
    content.StoreArchive([&](CArchive& archive) {
        CVantelArchive vantel(archive, ProjectFile::Extension, false, false, false, majorVersion,
                              ProjectFile::MinorVersion);
        body(vantel);
    });
    Bytes bytes = header.GetBytes();
    const Bytes& bodyBytes = content.GetBytes();
    bytes.insert(bytes.end(), bodyBytes.begin(), bodyBytes.end());
    if (majorVersion >= ProjectFile::FirstCheckedVersion) {
        const uLong crc = ::crc32(::crc32(0L, Z_NULL, 0), bodyBytes.data(), static_cast<uInt>(bodyBytes.size()));
        // The checksum goes out lowest byte first: 0x11223344 is stored as 44 33 22 11. Files of
        // versions before the first checked one end with the body.
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<BYTE>(crc >> (8 * i)));
    }
    return bytes;
}

void WriteSettings(CVantelArchive& archive)
{
    // Values are stored without names, so their order and types are the format. A setting added to
    // the project file has to be added here at the same place, or the files made by hand stop
    // matching what the reader takes.
    archive << std::int32_t{0} << std::int32_t{3600} << false << CProjectDatabase::CurrentDatabaseVersion << false;
    // Simple multipath zones; a navigation-parameter set of two empty texts and no parameters.
    archive << false << CString() << CString();
    archive.WriteCount(0);
}

// One class's part of a file made by hand, with at most one object. The object is borrowed and
// must live until ProjectWith has returned.
struct Section
{
    CString className;
    // Null: a section without objects.
    const CGenericObject* object;
    // A new identity by default, so sections do not collide by accident. A test that wants two
    // objects with one identity passes the same value twice.
    GUID identity = CreateGuid();
};

// A project file of this version with the default settings and these class sections.
Bytes ProjectWith(const std::vector<Section>& sections)
{
    return ProjectBytes(ProjectFile::MajorVersion, [&](CVantelArchive& archive) {
        WriteSettings(archive);
        archive.WriteCount(sections.size());
        for (const Section& section : sections) {
            archive << section.className;
            archive.WriteCount(section.object == nullptr ? 0 : 1);
            // A section without objects ends with its count of 0; the flags and the identity
            // belong to an object and would be misread as the start of the next section.
            if (section.object == nullptr) continue;
            archive.WriteObject(section.object);
            archive << false << false << section.identity;
        }
    });
}

class ProjectFileTest : public ::testing::Test
{
protected:
    // Copies the pointers, not the objects: the result is usable only while the document lives.
    std::vector<const CGenericObject*> ObjectsOf(const HostDocument& document, INT_PTR classIndex) const
    {
        const CGenericObjectArray& objects = document.GetProjectDatabase()->GetClassAt(classIndex)->GetObjects();
        return std::vector<const CGenericObject*>(objects.begin(), objects.end());
    }

    TemporaryFolder folder;
    // Initialised from the folder, so it must stay declared after it.
    const std::string path = folder.File("station.kvproject");
    HostDocument document;
};

TEST_F(ProjectFileTest, RoutingsLoadBackLinkingTheLoadedObjects)
{
    document.Save(path);
    HostDocument loaded;
    loaded.Load(path);
    const CProjectDatabase& database = *loaded.GetProjectDatabase();
    int references = 0;
    // Walks every reference of every loaded object, whatever its class, so a new kind of reference
    // field is covered without a change here.
    for (INT_PTR i = 0; i < database.GetClassCount(); ++i)
        for (CGenericObject* object : database.GetClassAt(i)->GetObjects())
            object->GetFields().ForEachReference([&](const ObjectReference& reference) {
                if (reference.IsEmpty()) return;
                ++references;
                // Compares addresses. The target has to be the very object this database finds
                // under the class and identity; an equal copy, or the object of the document that
                // was saved, would not do.
                EXPECT_EQ(reference.GetTarget(),
                          database.FindDatabaseObject(&reference.GetTargetClass(), reference.GetIdentity()))
                    << object->GetDescription().GetString();
            });
    // Keeps the loop above from passing because it visited nothing.
    EXPECT_GT(references, 40) << "links, demand lines, members and profiles";

    // Gives the general object type, so the class passed in must be the one the caller casts to;
    // the static_casts below check nothing.
    const auto named = [&](const CSmartTimeClass& smartClass, const char* name) {
        return database.GetPool(&smartClass)->Find(CString(name));
    };
    auto* stair = static_cast<CNewStairObject*>(named(CNewStairObject::classCNewStairObject, SampleProject::MainStair));
    auto* barriers = static_cast<Delay_Point*>(named(Delay_Point::classDelay_Point, SampleProject::TicketBarriers));
    const CVantelUlvoLinkArray& links = barriers->GetLinking(true)->GetLinks();
    // The size is asserted because the links are then read by position.
    ASSERT_EQ(2, links.GetSize());
    // The link leads to the stair's proxy for going down rather than to the stair, and it must be
    // the proxy of the loaded stair.
    EXPECT_EQ(stair->GetProxyDown(), links.GetAt(0).Link()) << "into the loaded stair, going down";
    EXPECT_EQ(80.0f, links.GetAt(0).GetPercentage());
    const CVantelUlvoLinkArray& down = stair->GetSecondaryRouting()->GetLinks();
    ASSERT_EQ(2, down.GetSize());
    EXPECT_EQ(named(CModelQueue::classCModelQueue, SampleProject::TicketQueueA), down.GetAt(0).Link());
    EXPECT_EQ(CLinking::e_linkEntityChoice, stair->GetSecondaryRouting()->GetRouteMode());

    const auto* street = static_cast<Entrance*>(named(Entrance::classEntrance, SampleProject::StreetEntrance));
    ASSERT_EQ(2u, street->GetDemandLines().size());
    // A line on the profile basis is checked through its demand profile and entity type; the line
    // on the population basis further down is checked through its supply type instead.
    const IDemandData& commuters = *street->GetDemandLines()[0];
    EXPECT_EQ(IDemandData::e_profileBasis, commuters.GetDemandBasis());
    EXPECT_EQ(named(CDemandProfile::classCDemandProfile, SampleProject::MorningArrivals), commuters.GetDemandProfile());
    EXPECT_EQ(named(Entity_Type::classEntity_Type, SampleProject::Commuter), commuters.GetEntityObject());
    const auto* arrivals = static_cast<Entrance*>(named(Entrance::classEntrance, SampleProject::PlatformArrivals));
    const IDemandData& mix = *arrivals->GetDemandLines().at(0);
    EXPECT_EQ(IDemandData::e_populationBasis, mix.GetDemandBasis());
    EXPECT_EQ(named(CSupplyType::classCSupplyType, SampleProject::CommuterMix), mix.GetSupplyType());
    EXPECT_EQ(named(Exit::classExit, SampleProject::TaxiRankExit),
              mix.GetFinalDestinations()->GetLinks().GetAt(0).Link());
}

// A gate lists its sides and each side refers back to its gate: both find the loaded objects.
TEST_F(ProjectFileTest, GatesLoadBackWithEverySideFoundFromItsGate)
{
    document.Save(path);
    HostDocument loaded;
    loaded.Load(path);
    const CProjectDatabase& database = *loaded.GetProjectDatabase();
    const auto gate = [&](const char* name) {
        return static_cast<CKivGate*>(database.GetPool(&CKivGate::classCKivGate)->Find(CString(name)));
    };
    const CGenericObjectArray& sides = *database.GetPool(&CKivSingleGate::classCKivSingleGate);
    struct GateCase
    {
        const char* gate;
        const char* in;
        const char* out;
    };
    // A null name means the gate must have no side in that direction: the entry gate has only its
    // in side, the exit gate only its out side, the staff gate both.
    const GateCase cases[] = {{SampleProject::EntryGate, SampleProject::EntryGateIn, nullptr},
                              {SampleProject::ExitGate, nullptr, SampleProject::ExitGateOut},
                              {SampleProject::StaffGate, SampleProject::StaffGateIn, SampleProject::StaffGateOut}};
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.gate);
        CKivGate* loadedGate = gate(c.gate);
        ASSERT_NE(nullptr, loadedGate);
        for (const auto& [direction, name] :
             {std::pair{Vantel::Model::e_gateIn, c.in}, std::pair{Vantel::Model::e_gateOut, c.out}}) {
            // Asked for both directions on each gate, so a side that turned up where none belongs
            // is noticed as well.
            CKivSingleGate* side = loadedGate->GetSingleGate(direction);
            if (name == nullptr) {
                EXPECT_EQ(nullptr, side);
                continue;
            }
            ASSERT_NE(nullptr, side);
            EXPECT_EQ(CString(name), side->GetDescription());
            // The name alone would also match a copy made for the gate. Same address in the pool,
            // and a way back to the same gate, close the circle.
            EXPECT_EQ(sides.Find(CString(name)), side) << "the project's own side";
            EXPECT_EQ(loadedGate, side->GetGate());
        }
    }
}

TEST_F(ProjectFileTest, SavedProjectLoadsBackEqualWithItsSettingsAndProtection)
{
    CProjectDatabase& database = *document.GetProjectDatabase();
    // The settings get values that differ from the usual ones, so a setting lost on the way would
    // not come back right by chance. The negative start time also needs a signed value in the
    // file.
    database.SetModelStartTime(-1);
    database.SetModelRunDuration(600);
    database.SetConditionalAnalysesHidden(true);
    database.SetDatabaseVersion(1);
    database.SetAdvancedMultipath(1);
    // The sample's navigation parameters, with a value of every digit.
    Vantel::Utility::CModelDefinition navigation = database.GetMultipathModelDefinition();
    // Ten decimals are more than a float can hold, so the comparison after loading fails if the
    // value is narrowed on its way.
    navigation.SetParameter("path_noise", 0.1234567891);
    database.SetMultipathModelDefinition(navigation);
    // The name holds two bytes above ASCII, quotes and a backslash, the key a tab, and the colour
    // has all its bits set: values that a text conversion or a signed type could spoil.
    Build<Entity_Type>("Caf\xC3\xA9 \"Nord\" \\ #001")
        .Set(&Entity_Type::SetDistributionKey, CString("key\twith tab"))
        .Set(&Entity_Type::m_colour, 0xFFFFFFFFu)
        .AddTo(database);
    // NaN is not equal to itself under ==, so the comparison below passes only if IsEqualTo takes
    // two NaN values as equal.
    Build<Exit>("Odd Exit")
        .Set(&Exit::SetMaxFlowPerMinute, std::numeric_limits<double>::quiet_NaN())
        .Set(&Exit::SetReadOnly, true)
        .AddTo(database);
    // One exit is read-only and this one system-immutable, so two flags swapped while reading
    // would show.
    Build<Exit>("Built-in Exit").Set(&Exit::SetSystemImmutable, true).AddTo(database);
    // The project's own protection, apart from that of its objects. It must come back after
    // loading, and it does not keep the project from being saved.
    document.SetReadOnly(true);
    document.Save(path);

    HostDocument loaded;
    loaded.Load(path);
    // A file already in memory is read where it is: the same project.
    const Bytes bytes = TemporaryFolder::ReadBytes(path);
    // The bytes are read in place, so they have to outlive this file object.
    MemoryFile memory(bytes.data(), bytes.size());
    const KivoraHost::LoadedProject fromMemory = ProjectFile::Read(memory, path);
    EXPECT_EQ(-1, loaded.GetStartSeconds());
    EXPECT_EQ(600, loaded.GetDurationSeconds());
    EXPECT_TRUE(loaded.GetProjectDatabase()->AreConditionalAnalysesHidden());
    EXPECT_TRUE(loaded.IsReadOnly());
    EXPECT_EQ(1, loaded.GetProjectDatabase()->GetAdvancedMultipath());
    EXPECT_EQ(navigation, loaded.GetProjectDatabase()->GetMultipathModelDefinition());
    // Asserted because the loop uses one index for all the databases and would otherwise reach
    // past the end of the shorter one.
    ASSERT_EQ(database.GetClassCount(), loaded.GetProjectDatabase()->GetClassCount());
    for (INT_PTR i = 0; i < database.GetClassCount(); ++i) {
        const auto saved = ObjectsOf(document, i);
        const CGenericObjectArray& inMemory = fromMemory.database->GetClassAt(i)->GetObjects();
        // Runs the same checks on both ways of reading, from the disk and from memory.
        for (const auto& read :
             {ObjectsOf(loaded, i), std::vector<const CGenericObject*>(inMemory.begin(), inMemory.end())}) {
            ASSERT_EQ(saved.size(), read.size());
            // Objects are paired by position, so their order within a class must survive as well
            // as their values.
            for (std::size_t j = 0; j < saved.size(); ++j) {
                SCOPED_TRACE(saved[j]->GetDescription().GetString());
                EXPECT_TRUE(read[j]->IsEqualTo(*saved[j]));
                const auto& before = static_cast<const CDatabaseObject&>(*saved[j]);
                const auto& after = static_cast<const CDatabaseObject&>(*read[j]);
                // Protection and identity are compared on their own, so the test does not depend
                // on IsEqualTo taking them into account.
                EXPECT_EQ(before.IsReadOnly(), after.IsReadOnly());
                EXPECT_EQ(before.IsSystemImmutable(), after.IsSystemImmutable());
                EXPECT_EQ(before.GetGUID(), after.GetGUID());
            }
        }
    }
    EXPECT_EQ(1u, loaded.GetProjectDatabase()->GetDatabaseVersion());
    const auto* commuter = static_cast<const Entity_Type*>(
        loaded.GetProjectDatabase()->GetPool(&Entity_Type::classEntity_Type)->Find(CString(SampleProject::Commuter)));
    const CGenericObject* males = loaded.GetProjectDatabase()
                                      ->GetPool(&CSizeProfileEntity::classCSizeProfileEntity)
                                      ->Find(SampleProject::AdultMales);
    ASSERT_NE(nullptr, males);
    // An address again: the profile has to be the one in the loaded project, not an equal one.
    EXPECT_EQ(males, commuter->GetEntitySizeProfileMales()) << "references lead to the loaded objects";
    EXPECT_EQ(Lines{}, loaded.DescribeChanges()) << "a loaded project is the base of the report";
}

// The function receives the bytes of a properly saved project and returns those to try. The
// refusal is the message without the quoted path in front, which the test adds.
struct RefusedCase
{
    const char* label;
    std::function<Bytes(const Bytes& good)> bytes;
    const char* refusal;
};

// Each file is made inside a function that runs with the test, so this global table does not use
// the class objects while other globals may still be under construction. The files with a
// hand-written body carry a correct checksum, so each is refused for the fault in its label.
const RefusedCase kRefused[] = {
    {"empty file", [](const Bytes&) { return Bytes{}; }, "is not a project file"},
    {"text file", [](const Bytes&) { return Bytes{'c', 'l', 'a', 's', 's', 'e', 's', '\n'}; }, "is not a project file"},
    {"object file of another kind",
     [](const Bytes&) {
         // Begins as a proper archive too, but as Store writes one for single objects, so the
         // start of the file has to be told apart from a project's.
         ArchiveBuffer objectFile;
         objectFile.Store([](CVantelArchive& archive) { WriteSettings(archive); });
         return objectFile.GetBytes();
     },
     "is not a project file"},
    {"newer major version", [](const Bytes&) { return ProjectBytes(ProjectFile::MajorVersion + 1, WriteSettings); },
     "was saved by a newer version of the host"},
    {"class the host does not know",
     [](const Bytes&) {
         // The line feed in the name must come out as \x0a, which keeps the refusal on one line.
         return ProjectWith({{"Escalator\nType", nullptr}});
     },
     "holds objects of an unknown class \"Escalator\\x0aType\""},
    {"object under another class",
     [](const Bytes&) {
         // The object itself is sound; it just stands in the section of the Exit class.
         const auto commuter = Build<Entity_Type>(SampleProject::Commuter).Build();
         return ProjectWith({{Exit::classExit.GetClassName(), commuter.get()}});
     },
     "holds an object of an unknown or unexpected class"},
    {"reference to an object the file lacks",
     [](const Bytes&) {
         // Never written to the file, so the identity that the commuter stores for its profile
         // matches nothing there. Declared before the commuter so that it outlives the reference
         // to it.
         CSpeedProfile elsewhere;
         const auto commuter = Build<Entity_Type>(SampleProject::Commuter)
                                   .Set(&Entity_Type::m_flatGroundSpeedProfile, &elsewhere)
                                   .Build();
         return ProjectWith({{Entity_Type::classEntity_Type.GetClassName(), commuter.get()}});
     },
     "was not written by this version of the host and cannot be read"},
    {"two objects with one identity",
     [](const Bytes&) {
         const auto commuter = Build<Entity_Type>(SampleProject::Commuter).Build();
         const auto exit = Build<Exit>(SampleProject::NorthExit).Build();
         // The identity given for the exit is the commuter's. They are of different classes, so
         // identities must be unique across the whole file and not just within a class.
         return ProjectWith({{Entity_Type::classEntity_Type.GetClassName(), commuter.get(), commuter->GetGUID()},
                             {Exit::classExit.GetClassName(), exit.get(), commuter->GetGUID()}});
     },
     "was not written by this version of the host and cannot be read"},
    {"class listed twice",
     [](const Bytes&) {
         // Both sections are empty, which leaves the repeated name as the only thing to refuse.
         return ProjectWith({{Exit::classExit.GetClassName(), nullptr}, {Exit::classExit.GetClassName(), nullptr}});
     },
     "was not written by this version of the host and cannot be read"},
    // As a file of an earlier version whose objects held fewer values: the checksum holds, the objects do not read.
    {"objects of another layout",
     [](const Bytes&) {
         const auto exit = Build<Exit>(SampleProject::NorthExit).Build();
         return ProjectBytes(ProjectFile::MajorVersion, [&](CVantelArchive& archive) {
             WriteSettings(archive);
             archive.WriteCount(1);
             archive << Exit::classExit.GetClassName();
             archive.WriteCount(1);
             // The two flags and the identity that should follow the object are left out, so the
             // body ends too early although its checksum is right. That is why the refusal speaks
             // of the version and not of damage.
             archive.WriteObject(exit.get());
         });
     },
     "was not written by this version of the host and cannot be read"},
    {"bytes after the project",
     [](const Bytes& good) {
         // A complete project stands before the extra byte, so the reader has to insist on the
         // file ending where the project does.
         Bytes longer = good;
         longer.push_back(0);
         return longer;
     },
     "is damaged or truncated"},
};

// The open project carries changes of its own, so a refused load that replaced any of it would show.
class RefusedLoadTest : public ProjectFileTest
{
protected:
    void SetUp() override
    {
        // Saved before the changes, so the good bytes do not contain them. Loading makes the
        // loaded project the base of the report, so a load that went through would empty the list
        // of changes kept here.
        document.Save(path);
        good = TemporaryFolder::ReadBytes(path);
        document.SetReadOnly(true);
        document.GetProjectDatabase()->SetModelRunDuration(60);
        before = document.DescribeChanges();
    }

    void ExpectRefused(const std::string& file, const std::string& refusal)
    {
        // Should the load succeed, the refusal is "" and this comparison already fails.
        EXPECT_EQ(refusal, Refusal([&] { document.Load(file); }));
        EXPECT_EQ(before, document.DescribeChanges()) << "the open project is unchanged";
    }

    // The bytes as a file on the disk and as a file already in memory, which is read where it is.
    void ExpectRefused(const Bytes& bytes, const std::string& refusal)
    {
        // Overwrites the project saved by SetUp; tests that need it again start from the bytes
        // kept in memory.
        TemporaryFolder::WriteBytes(path, bytes);
        ExpectRefused(path, refusal);
        MemoryFile memory(bytes.data(), bytes.size());
        // The path is passed along with the memory file so that the message, which names it, can
        // be expected to be the same as from the disk.
        EXPECT_EQ(refusal, Refusal([&] { static_cast<void>(ProjectFile::Read(memory, path)); })) << "read from memory";
    }

    Bytes good;
    Lines before;
};

TEST_F(RefusedLoadTest, FileThatIsNotACompleteProjectIsRefused)
{
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.label);
        ExpectRefused(c.bytes(good), "'" + path + "' " + c.refusal);
    }
}

TEST_F(RefusedLoadTest, EveryTruncationIsRefused)
{
    // An unchecked version's empty file is the header alone.
    const std::size_t headerSize = ProjectBytes(ProjectFile::FirstCheckedVersion - 1, [](CVantelArchive&) {}).size();
    // Stops one short of the full size, as the whole file does load. Each length is written,
    // loaded and read from memory, so the time taken grows with the square of the project's size.
    for (std::size_t size = 0; size < good.size(); ++size) {
        SCOPED_TRACE(size);
        // Below the header's size the file cannot even be recognised. At exactly that size the
        // header is whole and the body missing, which counts as truncated.
        ExpectRefused(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)),
                      "'" + path + (size < headerSize ? "' is not a project file" : "' is damaged or truncated"));
    }
}

TEST_F(RefusedLoadTest, EveryFlippedBitAfterTheHeaderIsRefused)
{
    // Measured with an unchecked version, because a checked one would add four checksum bytes even
    // to an empty body and the loop would skip the first four bytes of the real one.
    const std::size_t headerSize = ProjectBytes(ProjectFile::FirstCheckedVersion - 1, [](CVantelArchive&) {}).size();
    // Starts after the header because a change there may rightly give another refusal, such as
    // that of a newer version.
    for (std::size_t at = headerSize; at < good.size(); ++at) {
        SCOPED_TRACE(at);
        Bytes damaged = good;
        // One bit in each byte, its place moving along with the position: bit 0 at 8, bit 1 at 9,
        // bit 7 at 15. CRC-32 detects any single flipped bit, and the stored checksum's own bytes
        // are tried as well.
        damaged[at] ^= static_cast<BYTE>(1u << (at % 8));
        ExpectRefused(damaged, "'" + path + "' is damaged or truncated");
    }
}

TEST_F(RefusedLoadTest, ProjectOfTheVersionBeforeChecksumsStillLoads)
{
    const auto commuter = Build<Entity_Type>(SampleProject::Commuter).Build();
    // Written by hand, since Save writes the current version. With a version below the first
    // checked one ProjectBytes adds no checksum, and the reader must not ask for one.
    TemporaryFolder::WriteBytes(path, ProjectBytes(ProjectFile::FirstCheckedVersion - 1, [&](CVantelArchive& archive) {
                                    WriteSettings(archive);
                                    archive.WriteCount(1);
                                    archive << Entity_Type::classEntity_Type.GetClassName();
                                    archive.WriteCount(1);
                                    archive.WriteObject(commuter.get());
                                    archive << false << false << commuter->GetGUID();
                                }));
    document.Load(path);
    // Exactly one entity type shows that the file replaced the sample project's and was not added
    // to them.
    ASSERT_EQ(1, document.GetProjectDatabase()->GetPool(&Entity_Type::classEntity_Type)->GetSize());
    EXPECT_TRUE(
        commuter->IsEqualTo(*document.GetProjectDatabase()->GetPool(&Entity_Type::classEntity_Type)->ElementAt(0)));
}

TEST_F(RefusedLoadTest, FileThatCannotBeReadIsRefused)
{
    const std::string missing = folder.File("missing.kvproject");
    // The document is given these paths directly, without bytes written first: one names nothing,
    // the other a folder, which opens but cannot be read.
    ExpectRefused(missing, "cannot open '" + missing + "': No such file or directory");
    ExpectRefused(folder.File(""), "cannot read '" + folder.File("") + "': Is a directory");
}

TEST_F(ProjectFileTest, FailedSaveLeavesTheOldFileAndNothingBesideIt)
{
    document.Save(path);
    const Bytes old = TemporaryFolder::ReadBytes(path);
    // Makes the next save differ from the old file; otherwise equal bytes below would not show
    // that the failed save left it alone.
    document.RemoveObject(
        static_cast<CDatabaseObject*>(
            document.GetProjectDatabase()->GetPool(&Exit::classExit)->Find(CString(SampleProject::NorthExit))),
        false, nullptr, true);
    {
        // The limit of 16 bytes is far below a project's size, so writing fails partway. It lasts
        // for this block only, because the save further down has to succeed.
        const FileSizeLimit limit(16);
        EXPECT_EQ("cannot save '" + path + "': File too large", Refusal([&] { document.Save(path); }));
    }
    EXPECT_EQ(old, TemporaryFolder::ReadBytes(path));
    // The exact list of the folder's entries, so a temporary file left by the failed save would
    // show.
    EXPECT_EQ(Lines{"station.kvproject"}, folder.Entries());

    document.Save(path);
    HostDocument loaded;
    loaded.Load(path);
    // Asked of the document that was saved, not of the loaded one: saving does not start the
    // report of changes anew, so the removal is still listed.
    EXPECT_EQ(Lines{"removed Exit \"North Exit\""}, document.DescribeChanges());
    EXPECT_EQ(nullptr, loaded.GetProjectDatabase()->GetPool(&Exit::classExit)->Find(CString(SampleProject::NorthExit)))
        << "a save that works replaces the old file";
}

TEST_F(ProjectFileTest, SaveWhereNoFileCanGoIsRefused)
{
    const std::string taken = folder.File("taken");
    // A folder already has the name to be saved under, so the save can neither write to it nor put
    // a file in its place.
    std::filesystem::create_directory(taken);
    EXPECT_EQ("cannot save '" + taken + "': Is a directory", Refusal([&] { document.Save(taken); }));
    const std::string nowhere = folder.File("missing/station.kvproject");
    EXPECT_EQ("cannot save '" + nowhere + "': No such file or directory", Refusal([&] { document.Save(nowhere); }));
    // The folder's own path, with no file name at its end, is refused with a message of the host's
    // and not of the system's.
    EXPECT_EQ("cannot save '" + folder.File("") + "': not a file name",
              Refusal([&] { document.Save(folder.File("")); }));
    EXPECT_EQ(Lines{"taken"}, folder.Entries()) << "no temporary file is left behind";
    // Looks inside the folder as well, where a save that took it for a place to write to would
    // have left something.
    EXPECT_TRUE(std::filesystem::is_empty(taken));
}

} // namespace
