/*
 * These tests store values and objects through an archive, then check the bytes produced and what
 * a load makes of them. Most write into memory through Stored and feed the bytes, whole,
 * hand-built or cut short, to Loaded or LoadCause; one goes through files on disk. The shape
 * classes give the archive objects that can point at each other, so shared, cyclic and deeply
 * nested graphs can be tried. Shapes register themselves while alive, and the fixture frees what
 * is left after a test, so the tests neither delete shapes nor care where a failed load stopped.
 */
#include "platform/mfc/CArchive.h"

#include "platform/mfc/CFile.h"
#include "platform/mfc/MemoryFile.h"
#include "tests/platform/core/CaughtException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

// Outside the anonymous namespace: the class records are found by name, and each macro's functions are used.
// Every shape alive is listed, so a test can free what a failed load left behind.
class ArchiveShape : public CObject
{
public:
    // The other constructor delegates here and a loaded object is default constructed, so shapes
    // made either way are listed once.
    ArchiveShape() { Live().insert(this); }
    ArchiveShape(const char* name, int sides, ArchiveShape* neighbour = nullptr) : ArchiveShape()
    {
        m_name = name;
        m_sides = sides;
        m_neighbour = neighbour;
    }
    // Erasing changes the set, which is why TearDown must not walk the live set itself while
    // deleting.
    ~ArchiveShape() override { Live().erase(this); }

    // Both branches must name the fields in the same order, as the bytes carry no field names. The
    // neighbour is an object of its own, so storing or loading it can call Serialize again from
    // inside this call.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_name << m_sides << m_neighbour;
        else
            ar >> m_name >> m_sides >> m_neighbour;
    }

    static std::set<ArchiveShape*>& Live()
    {
        // A local static exists from the first call on, so it is there before the first shape
        // registers.
        static std::set<ArchiveShape*> live;
        return live;
    }

    CString m_name;
    int m_sides = 0;
    ArchiveShape* m_neighbour = nullptr; // not owned

    DECLARE_SERIAL(ArchiveShape)
};
IMPLEMENT_SERIAL(ArchiveShape, CObject, 1)

class ArchiveCircle : public ArchiveShape
{
public:
    // The base part comes first, so the radius lies after the complete record of a neighbour
    // written there for the first time.
    void Serialize(CArchive& ar) override
    {
        ArchiveShape::Serialize(ar);
        if (ar.IsStoring())
            ar << m_radius;
        else
            ar >> m_radius;
    }

    double m_radius = 0;

    DECLARE_SERIAL(ArchiveCircle)
};
// The schema differs from the base's 1, so the two classes do not share a number by accident.
IMPLEMENT_SERIAL(ArchiveCircle, ArchiveShape, 2)

class ArchivePlain : public CObject
{
    // This macro gives a class record that can be found by name, but neither creation nor
    // serialization. The tests need such a class to see it refused in both directions.
    DECLARE_DYNAMIC(ArchivePlain)
};
IMPLEMENT_DYNAMIC(ArchivePlain, CObject)

namespace {

using Bytes = std::vector<BYTE>;

class CArchiveTest : public testing::Test
{
protected:
    // Shapes do not own their neighbours, so deleting each listed one frees it exactly once,
    // cycles included.
    void TearDown() override
    {
        // A copy, since each delete erases the shape from the live set and would invalidate an
        // iterator into it.
        const std::set<ArchiveShape*> left = ArchiveShape::Live();
        for (ArchiveShape* shape : left)
            delete shape;
    }

    // Runs the writer on a fresh memory file and returns what reached it. Shapes the writer
    // creates stay alive until TearDown.
    static Bytes Stored(const std::function<void(CArchive&)>& write)
    {
        MemoryFile file;
        CArchive ar(&file, CArchive::store);
        write(ar);
        // The archive buffers its output, so it must be closed before the bytes are taken from the
        // file.
        ar.Close();
        return file.Bytes();
    }

    // Runs the reader over the bytes. An exception from the reader passes through to the caller,
    // with the archive destroyed before the file it reads from. A small bufferSize makes values
    // straddle the edge of the buffer.
    static void Loaded(const Bytes& bytes, const std::function<void(CArchive&)>& read, int bufferSize = 4096)
    {
        MemoryFile file(bytes.data(), bytes.size());
        CArchive ar(&file, CArchive::load, bufferSize);
        read(ar);
    }

    // The cause of the archive exception the load raised, or -1 when it raised none.
    static int LoadCause(const Bytes& bytes, const std::function<void(CArchive&)>& read)
    {
        // Only archive exceptions give a cause here. The -1 for a clean load lets a table hold
        // success and failure in one int.
        const auto e = Caught<CArchiveException>([&] { Loaded(bytes, read); });
        return e ? e->m_cause : -1;
    }
};

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

TEST_F(CArchiveTest, NumbersRoundTripAtTheirSize)
{
    // The values sit at the limits of their types or have high bits set, so a wrong width or a
    // lost sign shows on the way back.
    const Bytes bytes = Stored([](CArchive& ar) {
        ar << BYTE{0xAB} << WORD{0xBEEF} << -7 << UINT_MAX << LONG{INT32_MIN} << DWORD{0x80000001}
           << LONGLONG{LLONG_MIN} << ULONGLONG{ULLONG_MAX} << 1.5f << -0.1 << DBL_MAX << true << false << 'z'
           << short{-2} << std::int64_t{-3};
    });
    // One term for each value in the order written, 68 bytes in all: numbers carry no tag or
    // padding, and LONG takes 4 bytes whatever the host's long is.
    EXPECT_EQ(1u + 2 + 4 + 4 + 4 + 4 + 8 + 8 + 4 + 8 + 8 + 1 + 1 + 1 + 2 + 8, bytes.size());
    Loaded(bytes, [](CArchive& ar) {
        BYTE b;
        WORD w;
        int i;
        UINT u;
        LONG l;
        DWORD d;
        LONGLONG ll;
        ULONGLONG ull;
        float f;
        double x, big;
        bool yes, no;
        char c;
        short s;
        std::int64_t i64;
        // The order and types must match the store above exactly, since nothing in the bytes would
        // reveal a mismatch.
        ar >> b >> w >> i >> u >> l >> d >> ll >> ull >> f >> x >> big >> yes >> no >> c >> s >> i64;
        EXPECT_EQ(0xAB, b);
        EXPECT_EQ(0xBEEF, w);
        EXPECT_EQ(-7, i);
        EXPECT_EQ(UINT_MAX, u);
        EXPECT_EQ(INT32_MIN, l);
        EXPECT_EQ(0x80000001u, d);
        EXPECT_EQ(LLONG_MIN, ll);
        EXPECT_EQ(ULLONG_MAX, ull);
        EXPECT_EQ(1.5f, f);
        EXPECT_EQ(-0.1, x);
        EXPECT_EQ(DBL_MAX, big);
        EXPECT_TRUE(yes);
        EXPECT_FALSE(no);
        EXPECT_EQ('z', c);
        EXPECT_EQ(-2, s);
        EXPECT_EQ(-3, i64);
    });
}

TEST_F(CArchiveTest, ByteLayout)
{
    const auto shape = new ArchiveShape("A", 3);
    const Bytes bytes =
        Stored([&](CArchive& ar) { ar << WORD{0x1234} << DWORD{0x11223344} << CString("abc") << shape; });
    // Numbers are little-endian, so 0x1234 becomes 34 12. The string has a one-byte length before
    // its text, and the name length of the class is a WORD.
    const Bytes expected = Concat({{0x34, 0x12, 0x44, 0x33, 0x22, 0x11, 3, 'a', 'b', 'c'},
                                   // new class: tag, schema 1, name length 12, name
                                   {0xFF, 0xFF, 1, 0, 12, 0},
                                   Text("ArchiveShape"),
                                   // the object: name, sides, null neighbour
                                   {1, 'A', 3, 0, 0, 0, 0, 0}});
    EXPECT_EQ(expected, bytes);
}

// The prefix is the number of bytes the archive puts before the text.
struct LengthCase
{
    int length;
    std::size_t prefix;
};

// Both sides of each switch in format. Up to 254 the length is one byte; from 255 it is 0xFF and a
// WORD, 3 bytes; from 0xFFFE it is 0xFF, 0xFFFF and a DWORD, 7 bytes. The WORD 0xFFFE is not free
// for a length, because it marks wide characters.
constexpr LengthCase kLengths[] = {{0, 1}, {1, 1}, {254, 1}, {255, 3}, {0xFFFD, 3}, {0xFFFE, 7}, {70000, 7}};

TEST_F(CArchiveTest, StringsGrowTheirLengthPrefix)
{
    for (const auto& c : kLengths) {
        SCOPED_TRACE(c.length);
        CString text('x', c.length);
        // A different last character makes a text that is cut or shifted by one compare unequal.
        if (c.length > 0) text.SetAt(c.length - 1, 'y');
        const Bytes bytes = Stored([&](CArchive& ar) { ar << text; });
        EXPECT_EQ(c.prefix + static_cast<std::size_t>(c.length), bytes.size());
        // A text read over another keeps none of it, shorter or longer.
        for (const CString& before : {CString(), CString("old"), CString('o', 100000)}) {
            CString back = before;
            Loaded(bytes, [&](CArchive& ar) { ar >> back; });
            EXPECT_EQ(text, back);
        }
    }
}

struct CountCase
{
    DWORD_PTR count;
    std::size_t prefix;
};

// A count below 0xFFFF is a plain WORD. 0xFFFF itself is the mark for a longer count, so it
// already needs the mark and a DWORD, 2 + 4 = 6 bytes.
constexpr CountCase kCounts[] = {{0, 2}, {0xFFFE, 2}, {0xFFFF, 6}, {70000, 6}};

TEST_F(CArchiveTest, CountsRoundTrip)
{
    for (const auto& c : kCounts) {
        SCOPED_TRACE(c.count);
        // ReadCount checks the count against the bytes left in the file, so a count with nothing
        // behind it would raise endOfFile. One byte for each element is enough.
        const Bytes elements(c.count, 0);
        const Bytes bytes = Stored([&](CArchive& ar) {
            ar.WriteCount(c.count);
            ar.Write(elements.data(), static_cast<UINT>(elements.size()));
        });
        EXPECT_EQ(c.prefix + c.count, bytes.size());
        Loaded(bytes, [&](CArchive& ar) { EXPECT_EQ(c.count, ar.ReadCount()); });
    }
}

// Short texts and counts are taken straight from the buffer when they lie wholly in it: every length and position
// against the smallest buffer's edge reads the same as the ordinary way.
TEST_F(CArchiveTest, TextsAndCountsReadRightAcrossTheBufferEdge)
{
    constexpr int SmallestBuffer = 128;
    // The filler shifts everything after it: 0, 7, 14 up to 126 bytes, so the same values meet the
    // buffer edge at other offsets.
    for (int filler = 0; filler < SmallestBuffer; filler += 7) {
        const Bytes bytes = Stored([&](CArchive& ar) {
            for (int i = 0; i < filler; ++i)
                ar << BYTE{0};
            // Lengths run 0, 3, 6 up to 255, from texts well inside one buffer to texts that span
            // several. The last, 255, is also the one that needs the 3-byte length prefix.
            for (int length = 0; length < 2 * SmallestBuffer; length += 3) {
                ar << CString('t', length);
                ar.WriteCount(static_cast<DWORD_PTR>(length));
                const Bytes elements(static_cast<std::size_t>(length), 1);
                ar.Write(elements.data(), static_cast<UINT>(elements.size()));
            }
        });
        Loaded(
            bytes,
            [&](CArchive& ar) {
                SCOPED_TRACE(filler);
                for (int i = 0; i < filler; ++i) {
                    BYTE skipped = 0;
                    ar >> skipped;
                }
                for (int length = 0; length < 2 * SmallestBuffer; length += 3) {
                    CString text;
                    ar >> text;
                    EXPECT_EQ(CString('t', length), text);
                    // A wrong count would put all later reads out of step, so the assertion leaves
                    // the reader at once.
                    ASSERT_EQ(static_cast<DWORD_PTR>(length), ar.ReadCount());
                    Bytes elements(static_cast<std::size_t>(length));
                    ASSERT_EQ(static_cast<UINT>(length), ar.Read(elements.data(), static_cast<UINT>(length)));
                    EXPECT_EQ(Bytes(static_cast<std::size_t>(length), 1), elements);
                }
            },
            SmallestBuffer);
    }
    // A count of more elements than are buffered still looks at what the file holds.
    const Bytes truncated = Stored([](CArchive& ar) {
        // The count promises 10 elements and one byte follows, so ReadCount itself must raise,
        // before an element is read.
        ar.WriteCount(10);
        ar << BYTE{1};
    });
    EXPECT_EQ(CArchiveException::endOfFile, LoadCause(truncated, [](CArchive& ar) { ar.ReadCount(); }));
}

TEST_F(CArchiveTest, ObjectsComeBackByClassWithSharedPointers)
{
    auto* a = new ArchiveShape("A", 3);
    auto* b = new ArchiveCircle;
    b->m_name = "B";
    b->m_radius = 2.5;
    b->m_neighbour = a;
    auto* c = new ArchiveShape("C", 4);
    // A shape that is its own neighbour: it must be known to the archive before its fields are
    // handled, or storing and loading would never end.
    c->m_neighbour = c;
    // The second mention of a, and b's pointer to it, are written as references to the object
    // already stored.
    const Bytes bytes = Stored([&](CArchive& ar) { ar << a << b << static_cast<CObject*>(nullptr) << c << a; });
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.find("ArchiveShape"), text.rfind("ArchiveShape")) << "class written once";

    Loaded(bytes, [](CArchive& ar) {
        ArchiveShape* a2 = nullptr;
        ArchiveShape* b2 = nullptr;
        // Starts as a non-null value, so the check below proves that the load wrote the null.
        CObject* none = reinterpret_cast<CObject*>(1);
        ArchiveShape* c2 = nullptr;
        ArchiveShape* again = nullptr;
        ar >> a2 >> b2 >> none >> c2 >> again;
        ASSERT_TRUE(a2 && b2 && c2);
        EXPECT_STREQ("A", a2->m_name);
        EXPECT_EQ(3, a2->m_sides);
        // The pointer read into is of the base type, so the class must come from the stored
        // record. The cast on the next line relies on this assertion.
        ASSERT_EQ(RUNTIME_CLASS(ArchiveCircle), b2->GetRuntimeClass());
        EXPECT_EQ(2.5, static_cast<ArchiveCircle*>(b2)->m_radius);
        // Addresses are compared, not contents: an equal copy of the shape would fail.
        EXPECT_EQ(a2, b2->m_neighbour);
        EXPECT_EQ(nullptr, none);
        EXPECT_EQ(c2, c2->m_neighbour);
        EXPECT_EQ(a2, again);
    });
}

TEST_F(CArchiveTest, ObjectOfAnotherClassIsRefused)
{
    const Bytes bytes = Stored([](CArchive& ar) { ar << new ArchiveShape("A", 3); });
    // A shape is not a circle, so asking for the derived class fails. The same bytes load when a
    // base class is asked for.
    EXPECT_EQ(CArchiveException::badClass, LoadCause(bytes, [](CArchive& ar) {
                  ArchiveCircle* circle = nullptr;
                  ar >> circle;
              }));
    EXPECT_EQ(-1, LoadCause(bytes, [](CArchive& ar) { ar.ReadObject(RUNTIME_CLASS(CObject)); }));
}

struct DamageCase
{
    const char* label;
    Bytes bytes;
    int cause;
};

// A tag of 0xFFFF introduces a new class with schema and name, the high bit marks a class already
// read, and other non-zero values refer to objects already read. Classes and objects share one
// numbering, so after validShape index 1 is the class and {1, 0} is no object.
TEST_F(CArchiveTest, DamagedTagsRaiseArchiveExceptions)
{
    const Bytes validShape = Stored([](CArchive& ar) { ar << new ArchiveShape("A", 3); });
    // In the case with the zero byte the name is 13 long and its first 12 characters spell a known
    // class. A lookup that stopped at the zero would wrongly accept it.
    const DamageCase cases[] = {
        {"unknown class", Concat({{0xFF, 0xFF, 1, 0, 5, 0}, Text("Nope!")}), CArchiveException::badClass},
        {"other schema", Concat({{0xFF, 0xFF, 7, 0, 12, 0}, Text("ArchiveShape")}), CArchiveException::badSchema},
        {"class that cannot be created", Concat({{0xFF, 0xFF, 0xFF, 0xFF, 12, 0}, Text("ArchivePlain")}),
         CArchiveException::badClass},
        {"zero byte inside the name", Concat({{0xFF, 0xFF, 1, 0, 13, 0}, Text("ArchiveShape"), {0}}),
         CArchiveException::badClass},
        {"object never read", {5, 0}, CArchiveException::badIndex},
        {"class never read", {1, 0x80}, CArchiveException::badIndex},
        {"big index never read", {0xFF, 0x7F, 0, 0, 0, 0x10}, CArchiveException::badIndex},
        {"class index used as object", Concat({validShape, {1, 0}}), CArchiveException::badIndex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.cause, LoadCause(c.bytes, [](CArchive& ar) {
                      // Only an exception ends this loop, so each case must run into one. The last
                      // case first loads a good shape and fails on the second round.
                      for (;;)
                          ar.ReadObject(nullptr);
                  }));
    }
}

// The sizes in these bytes go far beyond the data behind them. A size that int can hold ends as
// endOfFile for a string, while a string length of 2^32 is refused as badIndex.
TEST_F(CArchiveTest, HugeLengthsAndCountsFailBeforeAllocating)
{
    const auto readString = [](CArchive& ar) {
        CString s;
        ar >> s;
    };
    const auto readCount = [](CArchive& ar) { ar.ReadCount(); };
    struct Case
    {
        const char* label;
        Bytes bytes;
        std::function<void(CArchive&)> read;
        int cause;
    };
    // Each escape is all ones in its width and hands over to the next wider field. The 64-bit
    // count is thus FFFF, FFFFFFFF and then eight bytes, here 2^56.
    const Case cases[] = {
        {"string of 1 GiB", {0xFF, 0xFF, 0xFF, 0, 0, 0, 0x40, 'a'}, readString, CArchiveException::endOfFile},
        {"string beyond int",
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1, 0, 0, 0},
         readString,
         CArchiveException::badIndex},
        {"string of wide characters", {0xFF, 0xFE, 0xFF, 2, 'a', 0, 'b', 0}, readString, CArchiveException::badIndex},
        {"255 bytes promised, 2 there", {0xFF, 0xFF, 0, 'a', 'b'}, readString, CArchiveException::endOfFile},
        {"count of 2^31", {0xFF, 0xFF, 0, 0, 0, 0x80, 1, 2, 3}, readCount, CArchiveException::endOfFile},
        {"64-bit count",
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 1},
         readCount,
         CArchiveException::endOfFile},
        {"class name longer than the file",
         {0xFF, 0xFF, 1, 0, 0xFF, 0xFF, 'A'},
         [](CArchive& ar) { ar.ReadObject(nullptr); },
         CArchiveException::endOfFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.cause, LoadCause(c.bytes, c.read));
    }
}

TEST_F(CArchiveTest, TruncatedAtEveryOffset)
{
    auto* first = new ArchiveShape("first", 5);
    auto* circle = new ArchiveCircle;
    // 300 characters need the 3-byte length prefix, so some of the cuts fall inside that prefix
    // too.
    circle->m_name = CString('n', 300);
    circle->m_neighbour = first;
    const Bytes full = Stored([&](CArchive& ar) {
        ar << 42 << CString("title") << 2.5;
        // The count is one less than the objects that follow, and the reader's loop includes its
        // upper bound to match: i = 0, 1, 2 reads three objects.
        ar.WriteCount(2);
        ar << first << circle << first;
    });
    const auto readAll = [](CArchive& ar) {
        int number;
        CString title;
        double value;
        ar >> number >> title >> value;
        const DWORD_PTR count = ar.ReadCount();
        for (DWORD_PTR i = 0; i <= count; ++i)
            ar.ReadObject(RUNTIME_CLASS(ArchiveShape));
    };
    // The whole must load first; otherwise a failure of the shortened ones would say nothing about
    // the cut.
    ASSERT_EQ(-1, LoadCause(full, readAll));
    // Size 0 is included and the full size is not. Wherever the cut falls, even inside a tag, a
    // count or a class name, the cause must be endOfFile and no other.
    for (std::size_t size = 0; size < full.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_EQ(CArchiveException::endOfFile, LoadCause(Bytes(full.begin(), full.begin() + size), readAll));
    }
}

TEST_F(CArchiveTest, NestingIsBoundedSoTheStackIsNot)
{
    // The last depth that loads and the first that does not. Each link is read inside its
    // predecessor's Serialize, so depth in the chain is depth on the stack.
    for (const int depth : {1000, 1001}) {
        SCOPED_TRACE(depth);
        std::vector<ArchiveShape*> chain;
        for (int i = 0; i < depth; ++i)
            chain.push_back(new ArchiveShape("link", i));
        // Stops one short of the end, so the last link keeps its null neighbour and the chain ends
        // there.
        for (int i = 0; i + 1 < depth; ++i)
            chain[i]->m_neighbour = chain[i + 1];
        // The limit shows on loading only: storing the chain of 1001 has to succeed for the test
        // to get its bytes.
        const Bytes bytes = Stored([&](CArchive& ar) { ar << chain.front(); });
        EXPECT_EQ(depth > 1000 ? CArchiveException::badIndex : -1,
                  LoadCause(bytes, [](CArchive& ar) { ar.ReadObject(nullptr); }));
    }
}

TEST_F(CArchiveTest, WrongDirectionAndClosedArchiveAreRefused)
{
    MemoryFile file;
    CArchive storing(&file, CArchive::store);
    const auto notSerial = new ArchivePlain;
    EXPECT_TRUE(Caught<CNotSupportedException>([&] { storing << notSerial; }));
    // Deleted by hand, since TearDown knows only shapes.
    delete notSerial;
    int value = 0;
    auto e = Caught<CArchiveException>([&] { storing >> value; });
    ASSERT_TRUE(e);
    EXPECT_EQ(CArchiveException::writeOnly, e->m_cause);
    storing.Close();
    // After Close the cause is genericException, although the direction would be right.
    e = Caught<CArchiveException>([&] { storing << 1; });
    ASSERT_TRUE(e);
    EXPECT_EQ(CArchiveException::genericException, e->m_cause);

    CArchive loading(&file, CArchive::load);
    e = Caught<CArchiveException>([&] { loading << 1; });
    ASSERT_TRUE(e);
    EXPECT_EQ(CArchiveException::readOnly, e->m_cause);
}

TEST_F(CArchiveTest, FilesOnDiskCarryTheirNameIntoErrors)
{
    const std::string path = testing::TempDir() + "archive_test.bin";
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        // Nothing closes these by hand: at the end of the block the archive goes first, then the
        // file, and the next block finds the complete data.
        CArchive ar(&file, CArchive::store);
        ar << CString("kept") << 7;
    }
    {
        CFile file(path.c_str(), CFile::modeRead | CFile::shareDenyWrite);
        // One length byte, four characters and a 4-byte int make 9.
        EXPECT_EQ(9u, file.GetLength());
        CArchive ar(&file, CArchive::load);
        CString text;
        int number = 0;
        ar >> text >> number;
        EXPECT_STREQ("kept", text);
        EXPECT_EQ(7, number);
        const auto e = Caught<CArchiveException>([&] { ar >> number; });
        ASSERT_TRUE(e);
        EXPECT_EQ(CArchiveException::endOfFile, e->m_cause);
        // The archive takes the name from its file, so the message can say which file was too
        // short.
        EXPECT_EQ(CString(path.c_str()), e->m_strFileName);
    }
    // Removed only after the block above has closed the file, as some systems refuse to delete an
    // open one.
    std::filesystem::remove(path);

    const std::string missing = testing::TempDir() + "no/such/file.exp";
    // The constructor reports failure by throwing, while Open further down returns FALSE and fills
    // in the exception it was given. The missing directories still count as fileNotFound.
    const auto e = Caught<CFileException>([&] { CFile file(missing.c_str(), CFile::modeRead); });
    ASSERT_TRUE(e);
    EXPECT_EQ(CFileException::fileNotFound, e->m_cause);
    EXPECT_EQ(CString(missing.c_str()), e->m_strFileName);
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(missing.c_str(), CFile::modeRead, &error));
    EXPECT_EQ(CFileException::fileNotFound, error.m_cause);
}

} // namespace
