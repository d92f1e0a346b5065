// Files in memory: a view reads bytes it does not own and refuses every change; a memory file, which reads as a
// view of its own bytes, reads what it holds after every write or change of length that moves them.

#include "platform/mfc/MemoryView.h"

#include "platform/mfc/CArchive.h"
#include "platform/mfc/MemoryFile.h"
#include "tests/platform/core/CaughtException.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <vector>

namespace {

std::vector<BYTE> ReadAll(CFile& file)
{
    std::vector<BYTE> read(static_cast<std::size_t>(file.GetLength()) + 8);
    file.SeekToBegin();
    read.resize(file.Read(read.data(), static_cast<UINT>(read.size())));
    return read;
}

TEST(MemoryViewTest, ReadsTheBytesWhereTheyAreAndRefusesChanges)
{
    std::vector<BYTE> bytes(100);
    std::iota(bytes.begin(), bytes.end(), BYTE{0});
    MemoryView view(bytes.data(), bytes.size());
    EXPECT_EQ(bytes.data(), view.GetData());
    EXPECT_EQ(bytes, ReadAll(view));

    EXPECT_EQ(90u, view.Seek(-10, CFile::end));
    BYTE tail[20] = {};
    EXPECT_EQ(10u, view.Read(tail, sizeof tail));
    EXPECT_EQ(99, tail[9]);
    EXPECT_EQ(0u, view.Read(tail, sizeof tail)) << "nothing past the end";
    EXPECT_NE(nullptr, Caught<CFileException>([&] { view.Seek(-1, CFile::begin); }));

    for (const auto& change :
         {std::function<void()>([&] { view.Write("x", 1); }), std::function<void()>([&] { view.SetLength(10); })}) {
        const auto refused = Caught<CFileException>(change);
        ASSERT_NE(nullptr, refused);
        EXPECT_EQ(CFileException::accessDenied, refused->m_cause);
    }
    EXPECT_EQ(bytes, ReadAll(view)) << "the bytes are as they were";
}

TEST(MemoryViewTest, AMemoryFileReadsWhatItHoldsAfterItsBytesMove)
{
    MemoryFile file;
    std::vector<BYTE> expected;
    // Growing many times over moves the bytes to new storage again and again.
    for (int i = 0; i < 5000; ++i) {
        const auto byte = static_cast<BYTE>(i * 7);
        file.Write(&byte, 1);
        expected.push_back(byte);
    }
    EXPECT_EQ(expected, ReadAll(file));
    file.SetLength(100000);
    expected.resize(100000);
    EXPECT_EQ(expected, ReadAll(file));
    file.SetLength(3);
    expected.resize(3);
    EXPECT_EQ(expected, ReadAll(file));

    // Through an archive, as projects and objects are read.
    MemoryFile stored;
    {
        CArchive archive(&stored, CArchive::store);
        archive << CString("a text") << 42;
        archive.Close();
    }
    MemoryView view(stored.Bytes().data(), stored.Bytes().size());
    CArchive archive(&view, CArchive::load);
    CString text;
    int number = 0;
    archive >> text >> number;
    EXPECT_EQ(CString("a text"), text);
    EXPECT_EQ(42, number);
}

} // namespace
