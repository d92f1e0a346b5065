// The object file ".exp": every exportable object of the sample project comes back equal, a file of another class
// or of another kind is refused before anything is created for it, and damaged or hostile values are refused
// cleanly, without a crash, a leak or an allocation the file's size does not justify.

#include "framework/ObjectFile.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CSpeedProfile.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/MemoryFile.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "platform/pellix/CVantelArchive.h"
#include "tests/support/ArchiveBuffer.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

using KivoraTest::ArchiveBuffer;
using KivoraTest::SampleProject;
using Bytes = std::vector<unsigned char>;

// The caller owns the new object. The class given must create a CDatabaseObject: for anything else
// the cast yields null, and the tests dereference the result unchecked.
std::unique_ptr<CDatabaseObject> Create(const CSmartTimeClass& smartClass)
{
    return std::unique_ptr<CDatabaseObject>(dynamic_cast<CDatabaseObject*>(smartClass.CreateObject()));
}

// The file is written under the object's own runtime class, so the name it carries comes from the
// object and not from the caller. A failed write is only recorded, and the bytes written so far
// are still returned.
Bytes Export(CGenericObject& object)
{
    MemoryFile file;
    EXPECT_TRUE(ObjectFile::Write(file, *object.GetSmartTimeClass(), object));
    return file.Bytes();
}

// Checks the class and reads the values in one call. The tests pass a newly made object, so
// whatever it holds afterwards came from the file.
ObjectFileResult Import(const Bytes& bytes, const CSmartTimeClass& expected, CGenericObject& into)
{
    MemoryFile file(bytes.data(), bytes.size());
    return ObjectFile::Read(file, expected, into);
}

// An object file of the given layout, written value by value.
Bytes Handmade(const std::function<void(CVantelArchive&)>& write, const CString& extension = ObjectFile::Extension)
{
    // The extension goes into the stored bytes: with ".prj" in place of the default, the same
    // values are refused as another kind of file.
    ArchiveBuffer buffer;
    buffer.Store(write, extension);
    return buffer.GetBytes();
}

class SampleObjects : public testing::Test
{
protected:
    SampleObjects() { SampleProject::Fill(m_database); }

    CGenericObject& Object(const CSmartTimeClass& smartClass, const char* name)
    {
        // The lookup goes through the pool of exactly this class and is dereferenced unchecked, so
        // the name has to belong to a sample object of that class.
        return *m_database.GetPool(&smartClass)->Find(CString(name));
    }

    CProjectDatabase m_database;
};

TEST_F(SampleObjects, EveryExportableObjectComesBackEqual)
{
    // Collects the classes that made the round trip. Without it a class that has no sample object
    // would pass unnoticed, since the first loop would have nothing to try.
    std::set<const CSmartTimeClass*> covered;
    for (INT_PTR i = 0; i < m_database.GetClassCount(); ++i)
        for (CGenericObject* object : m_database.GetClassAt(i)->GetObjects()) {
            SCOPED_TRACE(object->GetDescription().GetString());
            // The cast relies on the pools of the project database holding CDatabaseObjects.
            if (!static_cast<CDatabaseObject*>(object)->IsExportable()) continue;
            const CSmartTimeClass& smartClass = *object->GetSmartTimeClass();
            const std::unique_ptr<CDatabaseObject> imported = Create(smartClass);
            // A failed import ends the test here, as comparing a half-read object would tell
            // nothing.
            ASSERT_EQ(ObjectFileResult::Ok, Import(Export(*object), smartClass, *imported));
            EXPECT_TRUE(imported->IsEqualTo(*object));
            covered.insert(&smartClass);
        }
    for (INT_PTR i = 0; i < m_database.GetClassCount(); ++i) {
        const CSmartTimeClass* smartClass = m_database.GetClassAt(i)->GetSmartTimeClass();
        // A new object is asked whether its class is exportable, because the pool may hold no
        // sample to ask.
        if (Create(*smartClass)->IsExportable()) {
            EXPECT_EQ(1u, covered.count(smartClass))
                << "the sample project has no " << smartClass->GetClassName().GetString();
        }
    }
}

TEST_F(SampleObjects, TheFileNamesTheClassNotItsDisplayName)
{
    const Bytes bytes = Export(Object(Delay_Point::classDelay_Point, SampleProject::TicketBarriers));
    ArchiveBuffer file(bytes);
    CString className;
    file.Load([&](CVantelArchive& archive) { archive >> className; });
    EXPECT_EQ(CString("Delay_Point"), className);
}

struct RefusedClassCase
{
    const char* label;
    Bytes bytes;
};

TEST_F(SampleObjects, AFileWithoutAnObjectOfTheClassIsRefusedBeforeItsValues)
{
    CGenericObject& exit = Object(Exit::classExit, SampleProject::NorthExit);
    const Bytes exported = Export(exit);
    // The lower-case name and the ".prj" file are followed by the real values of the exit, so
    // nothing but the name or the kind can be the reason for the refusal.
    const RefusedClassCase cases[] = {
        {"empty", {}},
        {"another class", Export(Object(Delay_Point::classDelay_Point, SampleProject::TicketBarriers))},
        {"the class name in another case", Handmade([&](CVantelArchive& archive) {
             archive << CString("exit");
             exit.SmartBase(archive);
         })},
        {"another kind of file", Handmade(
                                     [&](CVantelArchive& archive) {
                                         archive << CString("Exit");
                                         exit.SmartBase(archive);
                                     },
                                     ".prj")},
        {"a class name longer than the file", Bytes(exported.begin(), exported.begin() + 17)},
        {"no header", Bytes(exported.begin() + 4, exported.end())},
    };
    for (const RefusedClassCase& c : cases) {
        SCOPED_TRACE(c.label);
        MemoryFile file(c.bytes.data(), c.bytes.size());
        ObjectFile objectFile(file);
        EXPECT_EQ(ObjectFileResult::WrongClass, objectFile.ReadClass(Exit::classExit));
        Exit untouched;
        // ReadValues depends on a ReadClass that answered Ok. After a refusal it throws instead of
        // reading from wherever the file stands.
        EXPECT_THROW(objectFile.ReadValues(untouched), std::logic_error) << "no values follow a refused class";
    }
}

TEST_F(SampleObjects, TruncationAtEveryOffsetIsRefused)
{
    CGenericObject& commuter = Object(Entity_Type::classEntity_Type, SampleProject::Commuter);
    const Bytes whole = Export(commuter);
    // The header and the class name, as the file begins.
    const std::size_t classEnd =
        Handmade([](CVantelArchive& archive) { archive << Entity_Type::classEntity_Type.GetClassName(); }).size();
    // Runs from the empty file to one byte short of the whole, so the complete file is never tried
    // here.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        // A new object for each length, so that values read from a shorter file can't carry over.
        Entity_Type imported;
        // Below classEnd the class name is incomplete and the class is refused. From classEnd on,
        // where the name is whole but no value follows yet, the class is accepted and the values
        // fail.
        EXPECT_EQ(size < classEnd ? ObjectFileResult::WrongClass : ObjectFileResult::Unreadable,
                  Import(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)),
                         Entity_Type::classEntity_Type, imported));
    }
}

TEST_F(SampleObjects, BytesAfterTheValuesAreRefused)
{
    Bytes bytes = Export(Object(Exit::classExit, SampleProject::SouthExit));
    // The values before this byte are complete and valid, so the refusal can only come from the
    // reader checking that it reached the end of the file.
    bytes.push_back(0);
    Exit imported;
    EXPECT_EQ(ObjectFileResult::Unreadable, Import(bytes, Exit::classExit, imported));
}

// The values of an object up to its first histogram as the class writes them, then that histogram with a count of
// 2^62 bins.
void WriteUpToHugeHistogram(CVantelArchive& archive, CGenericObject& object)
{
    for (const ObjectField& field : object.GetFields()) {
        const bool stop = std::visit(
            [&](auto* value) {
                using Value = std::remove_pointer_t<decltype(value)>;
                // Picks the histograms at compile time by their having an axis, so a field of any
                // other type never has to compile the branch below.
                if constexpr (requires { value->GetAxis(); }) {
                    archive << static_cast<std::uint64_t>(value->GetNbins()) << value->GetAxis().GetMin()
                            << value->GetAxis().GetMax() << value->GetEntries();
                    // With elements of 4 bytes, 2^62 of them take 2^64 bytes, which wraps to 0 in
                    // 64 bits. A size check on the product would let this count through.
                    archive.WriteCount(std::size_t{1} << 62);
                    return true;
                } else {
                    // Other fields are written as they are and yield false, so the walk goes on to
                    // the next field.
                    archive.Transfer(*value);
                    return std::is_same_v<Value, void>;
                }
            },
            field.value);
        if (stop) return;
    }
    // Reached only when no field has an axis. The case would otherwise pass without having tested
    // a count.
    FAIL() << "no histogram";
}

struct HugeLengthCase
{
    const char* label;
    const CSmartTimeClass* smartClass;
    // Written after the class name, in place of the values.
    std::function<void(CVantelArchive&)> values;
};

TEST(ObjectFileHostileValues, HugeLengthsAndCountsAreRefusedWithoutAllocating)
{
    // A stored string length grows in steps: a byte of 0xFF announces a WORD, a WORD of 0xFFFF a
    // DWORD, and a DWORD of 0xFFFFFFFF a 64-bit length. The first case stops at the DWORD, the
    // second goes on to the last step, and both supply a single character of text.
    const HugeLengthCase cases[] = {
        {"a name of 2^31 - 1 bytes", &Exit::classExit,
         [](CVantelArchive& archive) { archive << BYTE{0xFF} << WORD{0xFFFF} << DWORD{0x7FFFFFFF} << 'x'; }},
        {"a name of 2^64 - 1 bytes", &Exit::classExit,
         [](CVantelArchive& archive) {
             // All bits set is 2^64 - 1, so adding even one for a terminating null would wrap to
             // 0.
             archive << BYTE{0xFF} << WORD{0xFFFF} << DWORD{0xFFFFFFFF} << ~ULONGLONG{0} << 'x';
         }},
        {"a profile of 2^62 bins", &CSpeedProfile::classCSpeedProfile,
         [](CVantelArchive& archive) {
             CSpeedProfile profile;
             WriteUpToHugeHistogram(archive, profile);
         }},
    };
    for (const HugeLengthCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The class name is genuine, so the import gets past the class check and has to fail on
        // the values: Unreadable, not WrongClass.
        const Bytes bytes = Handmade([&](CVantelArchive& archive) {
            archive << c.smartClass->GetClassName();
            c.values(archive);
        });
        const std::unique_ptr<CDatabaseObject> imported = Create(*c.smartClass);
        EXPECT_EQ(ObjectFileResult::Unreadable, Import(bytes, *c.smartClass, *imported));
    }
}

// A file on a disk that is full.
class FullFile : public MemoryFile
{
public:
    // Each write throws, as a file does when the disk has no room.
    void Write(const void*, UINT) override { AfxThrowFileException(CFileException::diskFull); }
};

TEST_F(SampleObjects, AFileThatCannotBeWrittenIsReported)
{
    FullFile file;
    CGenericObject& exit = Object(Exit::classExit, SampleProject::NorthExit);
    // The exception has to be caught inside Write and turned into false. One that escaped would
    // fail the test.
    EXPECT_FALSE(ObjectFile::Write(file, Exit::classExit, exit));
}

} // namespace
