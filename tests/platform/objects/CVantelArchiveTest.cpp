// The generic-object archive as object files and readers rely on it: values come back bit for bit, the header
// refuses files of another kind or a newer version, and a damaged or hostile file fails with an archive exception
// (never a crash, an unbounded allocation or a runaway recursion).

#include "platform/pellix/CVantelArchive.h"
#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/utility/Histogram1D.h"
#include "platform/utility/fixed_point.h"
#include "tests/support/ArchiveBuffer.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

namespace {

using KivoraTest::ArchiveBuffer;
using KivoraTest::Build;
using KivoraTest::SampleProject;

// Stands for "no archive exception" wherever a test otherwise expects one of the CArchiveException
// causes.
constexpr int Loaded = -1;

// Compares doubles by representation, because -0.0 == 0.0 is true and would hide a lost sign.
// Copying with memcpy avoids reading the double through a pointer of another type.
std::uint64_t Bits(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Loading the buffer as an object file and reading one object of the class; the object read is discarded.
int ReadObjectFailure(const ArchiveBuffer& file, const CSmartTimeClass* smartClass)
{
    // ReadObject gives the object to its caller, hence the delete. A null result is fine there,
    // and if the read throws, the delete isn't reached.
    return ArchiveBuffer::ArchiveFailure(
        [&] { file.Load([&](CVantelArchive& archive) { delete archive.ReadObject(smartClass); }); });
}

TEST(CVantelArchive, ValuesComeBackBitForBit)
{
    const CString text("Café \"Nord\" #001");
    ArchiveBuffer file;
    file.Store([&](CVantelArchive& archive) {
        // The values are read back below in this same order and into matching types.
        archive << true << std::numeric_limits<std::int32_t>::min() << std::numeric_limits<std::uint32_t>::max() << -0.0
                << std::numeric_limits<float>::quiet_NaN() << text << "literal" << CString();
    });
    // Each variable starts with a value other than the one expected, so a read that leaves it
    // untouched fails the test.
    bool flag = false;
    std::int32_t low = 0;
    std::uint32_t high = 0;
    double zero = 1.0;
    float nan = 0.0f;
    CString readText, literal, empty("not empty");
    file.Load([&](CVantelArchive& archive) {
        archive >> flag >> low >> high >> zero >> nan >> readText >> literal >> empty;
    });
    EXPECT_TRUE(flag);
    EXPECT_EQ(std::numeric_limits<std::int32_t>::min(), low);
    EXPECT_EQ(std::numeric_limits<std::uint32_t>::max(), high);
    EXPECT_EQ(Bits(-0.0), Bits(zero));
    // NaN is unequal even to itself, so an equality check would fail on a correct read.
    EXPECT_TRUE(std::isnan(nan));
    EXPECT_EQ(text, readText);
    // A char pointer converts to bool more readily than to a class such as CString, so without an
    // overload of its own the literal would be stored as true.
    EXPECT_EQ(CString("literal"), literal) << "a string literal is a string, not a bool";
    EXPECT_TRUE(empty.IsEmpty());
}

// One header written and then opened: the stored fields go to the writing archive, the expected
// extension and the two permissions to the reading one.
struct HeaderCase
{
    const char* label;
    const char* storedExtension;
    UINT storedMajor;
    const char* expectedExtension;
    bool anyExtension;
    bool newerMajorVersion;
    // Loaded, or the exception cause the reader must report.
    int failure;
};

// Extension and version are judged separately: a foreign extension gives badIndex unless any is
// allowed, a major version one above the default gives badSchema unless newer ones are allowed. An
// older version needs no permission.
const HeaderCase kHeaders[] = {
    {"same kind and version", ".exp", CVantelArchive::defaultMajorVersion, ".exp", false, false, Loaded},
    {"extension in other case", ".EXP", CVantelArchive::defaultMajorVersion, ".exp", false, false, Loaded},
    {"other extension", ".csv", CVantelArchive::defaultMajorVersion, ".exp", false, false, CArchiveException::badIndex},
    {"other extension allowed", ".csv", CVantelArchive::defaultMajorVersion, ".exp", true, false, Loaded},
    {"older major version", ".exp", CVantelArchive::defaultMajorVersion - 1, ".exp", false, false, Loaded},
    {"newer major version", ".exp", CVantelArchive::defaultMajorVersion + 1, ".exp", false, false,
     CArchiveException::badSchema},
    {"newer major version allowed", ".exp", CVantelArchive::defaultMajorVersion + 1, ".exp", false, true, Loaded},
};

TEST(CVantelArchive, HeaderRefusesFilesOfAnotherKindOrANewerVersion)
{
    for (const HeaderCase& c : kHeaders) {
        SCOPED_TRACE(c.label);
        ArchiveBuffer file;
        // Works on the bare CArchive because constructing the CVantelArchive is itself what writes
        // or checks the header. No content has to follow it.
        file.StoreArchive([&](CArchive& archive) {
            CVantelArchive vantel(archive, c.storedExtension, false, false, true, c.storedMajor, 7);
        });
        // If the constructor throws, these stay 0, which is why they are compared for loaded files
        // alone.
        UINT major = 0, minor = 0;
        const int failure = ArchiveBuffer::ArchiveFailure([&] {
            file.LoadArchive([&](CArchive& archive) {
                // The versions passed here are the reader's own. After loading, the getters report
                // what the file holds, so the minor version becomes 7 although 0 is passed.
                const CVantelArchive vantel(archive, c.expectedExtension, c.anyExtension, c.newerMajorVersion, true,
                                            CVantelArchive::defaultMajorVersion, 0);
                major = vantel.GetMajorVersion();
                minor = vantel.GetMinorVersion();
            });
        });
        EXPECT_EQ(c.failure, failure);
        if (failure == Loaded) {
            EXPECT_EQ(c.storedMajor, major) << "the file's version, for readers of older files";
            EXPECT_EQ(7u, minor);
        }
    }
}

TEST(CVantelArchive, FileWithoutTheHeaderIsRefused)
{
    ArchiveBuffer file;
    // Bytes that don't match the header must be reported as the wrong kind of file, not as one
    // that ended early.
    file.StoreArchive([](CArchive& archive) { archive.Write("EXPO", 4); });
    EXPECT_EQ(CArchiveException::badIndex, ArchiveBuffer::ArchiveFailure([&] { file.Load([](CVantelArchive&) {}); }));
}

TEST(CVantelArchive, ObjectOfAnotherClassOrNewerSchemaIsRefused)
{
    ArchiveBuffer exit;
    exit.Store([](CVantelArchive& archive) { archive.WriteObject(Build<Exit>("North Exit").Build().get()); });
    // The same bytes are loaded twice with different expected classes. Exit derives from
    // CDestinationNode and is accepted; Delay_Point is unrelated and gives badClass.
    EXPECT_EQ(Loaded, ReadObjectFailure(exit, &CDestinationNode::classCDestinationNode)) << "a derived class is one";
    EXPECT_EQ(CArchiveException::badClass, ReadObjectFailure(exit, &Delay_Point::classDelay_Point));

    ArchiveBuffer unknown;
    // An object begins with its class key and schema number, so these two values imitate the start
    // of an object whose key has no record.
    unknown.Store([](CVantelArchive& archive) { archive << "NoSuchClass" << 1u; });
    EXPECT_EQ(CArchiveException::badClass, ReadObjectFailure(unknown, &CGenericObject::classCGenericObject));

    ArchiveBuffer newer;
    // The key is valid and only the schema number is too high, so the refusal comes from the
    // version check and not from the class lookup.
    newer.Store([](CVantelArchive& archive) { archive << Exit::classExit.GetKey() << 2u; });
    EXPECT_EQ(CArchiveException::badSchema, ReadObjectFailure(newer, &Exit::classExit));
}

TEST(CVantelArchive, EveryTruncationOfAFileFailsAsEndOfFile)
{
    // Every class of the sample project, each pool as an array nested in one top array.
    CProjectDatabase database;
    SampleProject::Fill(database);
    CGenericObjectArray top("top");
    // The top array refers to the pools inside the database, so the database has to outlive it.
    for (INT_PTR i = 0; i < database.GetClassCount(); ++i)
        top.Add(&database.GetClassAt(i)->GetObjects());
    ArchiveBuffer whole;
    whole.Store([&](CVantelArchive& archive) { archive.WriteObject(&top); });

    // Runs from an empty file to one byte short of the whole, so the cut falls inside the header,
    // keys, counts and values in turn.
    for (std::size_t size = 0; size < whole.GetBytes().size(); ++size) {
        SCOPED_TRACE(size);
        std::vector<unsigned char> bytes(whole.GetBytes().begin(), whole.GetBytes().begin() + size);
        const ArchiveBuffer cut(std::move(bytes));
        // A header cut short has to count as end of file too, unlike the wrong header bytes of the
        // earlier test, which give badIndex.
        EXPECT_EQ(CArchiveException::endOfFile, ReadObjectFailure(cut, &CGenericObjectArray::classCGenericObjectArray));
    }
}

TEST(CVantelArchive, CountBeyondTheDataFailsBeforeAnyElementIsRead)
{
    ArchiveBuffer manyElements;
    manyElements.Store([](CVantelArchive& archive) {
        // Writes an array by hand: class key, schema, name, then the element count. The count
        // claims over four billion elements and nothing follows it, so the reader must compare it
        // with the remaining data before reserving space.
        archive << CGenericObjectArray::classCGenericObjectArray.GetKey() << 1u << "array";
        archive.WriteCount(0xFFFFFFF0u);
    });
    EXPECT_EQ(CArchiveException::endOfFile,
              ReadObjectFailure(manyElements, &CGenericObjectArray::classCGenericObjectArray));
}

TEST(CVantelArchive, HistogramWhoseBinsDoNotFitItsAxisIsRefused)
{
    using Vantel::Utility::FixedPoint2;
    // The values of one forged histogram: its bin count, the upper end of its axis, and how many
    // contents are really written.
    struct Case
    {
        const char* label;
        std::uint64_t bins;
        double upper;
        std::size_t contents;
    };
    // A histogram needs two contents more than it has bins, so 3 bins call for 5 and 4 are
    // refused. With 2 to the power of 62 bins the mismatch must be found without allocating them.
    // An empty content list is refused here because 4 bins, or an upper end of 2, depart from the
    // default axis.
    const Case cases[] = {{"one content too few", 3, 1.0, 4},
                          {"a bin count no memory holds", std::uint64_t{1} << 62, 1.0, 2},
                          {"no contents on a custom axis", 4, 1.0, 0},
                          {"no contents on another range", 1, 2.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ArchiveBuffer file;
        file.Store([&](CVantelArchive& archive) {
            archive << c.bins << FixedPoint2(0) << FixedPoint2(c.upper) << FixedPoint2(0);
            archive.WriteCount(c.contents);
            for (std::size_t i = 0; i < c.contents; ++i)
                archive << FixedPoint2(1);
        });
        Vantel::Math::Histogram1D<FixedPoint2> read;
        // The file itself is complete, so the fault is reported as badIndex and not as end of
        // file.
        EXPECT_EQ(CArchiveException::badIndex,
                  ArchiveBuffer::ArchiveFailure([&] { file.Load([&](CVantelArchive& archive) { archive >> read; }); }));
    }
}

TEST(CVantelArchive, NestingBeyondTheLimitIsRefusedBothWays)
{
    ArchiveBuffer deep;
    deep.Store([](CVantelArchive& archive) {
        // The loop includes the limit itself and so writes one array more than MaxObjectDepth,
        // each announcing one element that is the next array.
        for (int level = 0; level <= CVantelArchive::MaxObjectDepth; ++level) {
            archive << CGenericObjectArray::classCGenericObjectArray.GetKey() << 1u << "level";
            archive.WriteCount(1);
        }
        // The innermost array gets a null element, which leaves the file well formed. Depth is
        // then the sole reason to refuse it.
        archive.WriteObject(nullptr);
    });
    EXPECT_EQ(CArchiveException::badIndex, ReadObjectFailure(deep, &CGenericObjectArray::classCGenericObjectArray));

    CGenericObjectArray loop("loop");
    // An array that contains itself would be written without end. The depth limit has to stop it
    // while storing, before any file exists to be read.
    loop.Add(&loop);
    ArchiveBuffer file;
    EXPECT_EQ(CArchiveException::badIndex, ArchiveBuffer::ArchiveFailure([&] {
                  file.Store([&](CVantelArchive& archive) { archive.WriteObject(&loop); });
              }));
}

TEST(CVantelArchive, NullObjectReadsBackAsNull)
{
    ArchiveBuffer file;
    file.Store([](CVantelArchive& archive) { archive.WriteObject(nullptr); });
    CGenericObject sentinel;
    // Starts non-null so that the null checked below must come from ReadObject.
    CGenericObject* object = &sentinel;
    file.Load([&](CVantelArchive& archive) { object = archive.ReadObject(&Exit::classExit); });
    EXPECT_EQ(nullptr, object);
}

} // namespace
