// Replacing a file as every save does: the old file stays whole until the new one is complete, nothing is left
// beside it by a write that fails or a process that dies, and the file keeps its mode, its owner and its links.

#include "platform/mfc/ReplacingFile.h"

#include "platform/mfc/CException.h"
#include "platform/win/FileReplacement.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using KivoraTest::TemporaryFolder;
using Bytes = std::vector<unsigned char>;
using Names = std::vector<std::string>;

// The two contents differ in length as well as in bytes, so a partial overwrite or a leftover tail
// matches neither.
const Bytes kOld{'o', 'l', 'd'};
const Bytes kNew{'n', 'e', 'w', '!'};

// Close is what puts the new content in place. A failure leaves as a thrown CFileException
// pointer, which the caller must delete.
void WriteThrough(const std::string& path, const Bytes& bytes)
{
    ReplacingFile file(path.c_str());
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.Close();
}

// The exit status of a child that ran body; -signal when a signal ended it.
template <class Body> int InChild(Body body)
{
    const pid_t child = ::fork();
    // _exit skips destructors and exit handlers, so the child does not remove the temporary folder
    // that the parent still uses.
    if (child == 0) ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    // The sign keeps the two endings apart: exit code 7 gives 7, and death by SIGKILL gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

class ReplacingFileTest : public testing::Test
{
protected:
    void SetUp() override { TemporaryFolder::WriteBytes(path, kOld); }

    TemporaryFolder folder;
    // Initialised from folder, so it must stay declared after it.
    const std::string path = folder.File("station.kvproject");
};

TEST_F(ReplacingFileTest, NewContentTakesThePlaceOnlyOnClose)
{
    {
        ReplacingFile file(path.c_str());
        file.Write(kNew.data(), static_cast<UINT>(kNew.size()));
        EXPECT_EQ(kOld, TemporaryFolder::ReadBytes(path)) << "before Close";
        file.Close();
    }
    EXPECT_EQ(kNew, TemporaryFolder::ReadBytes(path));
    // The folder listing shows that no temporary file stayed beside the target.
    EXPECT_EQ(Names{"station.kvproject"}, folder.Entries());
}

TEST_F(ReplacingFileTest, AbandonedOrFailedWriteLeavesTheOldFileAndNothingBesideIt)
{
    {
        // The inner scope runs the destructor without a Close, which must drop the new content.
        ReplacingFile file(path.c_str());
        file.Write(kNew.data(), static_cast<UINT>(kNew.size()));
    }
    EXPECT_EQ(kOld, TemporaryFolder::ReadBytes(path)) << "destroyed without Close";

    EXPECT_EQ(0, InChild([&] {
                  // The child ends through _exit with the replacement still open, so its
                  // destructor never runs and cannot do the tidying up. The return after it just
                  // gives the lambda its int result.
                  Headless::FileReplacement replacement(path);
                  (void)!::write(replacement.Descriptor(), kNew.data(), kNew.size());
                  ::_exit(0);
                  return 1;
              }));
    EXPECT_EQ(kOld, TemporaryFolder::ReadBytes(path)) << "the process ended before the commit";
    EXPECT_EQ(Names{"station.kvproject"}, folder.Entries());
}

TEST_F(ReplacingFileTest, FileSizeLimitIsARefusalNotTheEndOfTheProcess)
{
    // Done in a child because a lowered hard limit cannot be raised again without privilege, and
    // because the signal might end the process.
    const int status = InChild([&] {
        // An earlier save, then other code putting the default back: the next save must still be refused only.
        WriteThrough(path, kOld);
        // The default action of SIGXFSZ ends the process. Restoring it after a first save shows
        // that protection set up once per process would not be enough.
        std::signal(SIGXFSZ, SIG_DFL);
        // Soft and hard limit of 16 bytes, which the 4096-byte save below must exceed.
        rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            WriteThrough(path, Bytes(4096, 'x'));
        } catch (CFileException* failure) {
            const bool tooLarge = failure->m_lOsError == EFBIG;
            failure->Delete();
            // 7 stands for the expected EFBIG, 2 for another cause, and 1 further down for a save
            // that raised nothing.
            return tooLarge ? 7 : 2;
        }
        return 1;
    });
    EXPECT_EQ(7, status) << "EFBIG reported (a negative status is the signal that ended the process)";
    EXPECT_EQ(kOld, TemporaryFolder::ReadBytes(path));
    EXPECT_EQ(Names{"station.kvproject"}, folder.Entries());
}

TEST_F(ReplacingFileTest, ReplacedFileKeepsItsModeAndOwner)
{
    ASSERT_EQ(0, ::chmod(path.c_str(), 0600));
    // Giving a file to another user needs root, so the owner is checked only in a privileged run.
    const bool privileged = ::geteuid() == 0;
    if (privileged) {
        ASSERT_EQ(0, ::chown(path.c_str(), 4321, 8765));
    }
    WriteThrough(path, kNew);
    struct stat status
    {
    };
    ASSERT_EQ(0, ::stat(path.c_str(), &status));
    // The mask drops the file-type bits of st_mode and leaves the permission bits.
    EXPECT_EQ(0600u, status.st_mode & 07777);
    if (privileged) {
        EXPECT_EQ(4321u, status.st_uid);
        EXPECT_EQ(8765u, status.st_gid);
    }
}

TEST_F(ReplacingFileTest, SymbolicLinkIsWrittenThroughToItsFile)
{
    std::filesystem::create_directory(folder.File("projects"));
    const std::string real = folder.File("projects/real.kvproject");
    TemporaryFolder::WriteBytes(real, kOld);
    std::filesystem::create_symlink("projects/real.kvproject", folder.File("link.kvproject"));
    // This makes a chain of two links: an absolute one to link.kvproject, which in turn holds a
    // path relative to its own folder. A save must follow both to reach the real file.
    std::filesystem::create_symlink(folder.File("link.kvproject"), folder.File("second.kvproject"));

    WriteThrough(folder.File("second.kvproject"), kNew);
    // Renaming a new file over the given path would have turned the link into a regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("second.kvproject")));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.kvproject")));
    EXPECT_EQ(kNew, TemporaryFolder::ReadBytes(real));
}

TEST_F(ReplacingFileTest, LongestNameTheFolderTakesCanBeReplaced)
{
    // The name already has the greatest length allowed, so a temporary name formed by adding to it
    // would be refused by the file system.
    const std::string longest = folder.File(std::string(NAME_MAX, 'p'));
    TemporaryFolder::WriteBytes(longest, kOld);
    WriteThrough(longest, kNew);
    EXPECT_EQ(kNew, TemporaryFolder::ReadBytes(longest));
}

TEST_F(ReplacingFileTest, PlaceNoFileCanGoIsRefusedWithItsCause)
{
    struct Case
    {
        const char* label;
        std::string path;
        int error;
    };
    std::filesystem::create_directory(folder.File("taken"));
    const Case cases[] = {{"a folder", folder.File("taken"), EISDIR},
                          {"a missing folder", folder.File("missing/station.kvproject"), ENOENT},
                          {"an empty name", "", ENOENT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ReplacingFile file;
        CFileException error;
        // With an error object passed in, Open answers false and fills in the cause instead of
        // throwing.
        EXPECT_FALSE(file.Open(c.path.c_str(), CFile::modeCreate | CFile::modeWrite, &error));
        EXPECT_EQ(c.error, error.m_lOsError);
    }
    // The refused opens left nothing behind and did not create the missing folder.
    EXPECT_EQ((Names{"station.kvproject", "taken"}), folder.Entries());
}

} // namespace
