#include "platform/win/FileReplacement.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Headless {

namespace {

// Links are followed at most this deep, as the kernel does.
constexpr int MaxLinkDepth = 40;

[[noreturn]] void Fail(int error, const std::string& what)
{
    throw std::system_error(error, std::generic_category(), what);
}

// Beyond the file-size limit the kernel ends a writing process with SIGXFSZ unless it is ignored; ignored, the
// write fails with EFBIG and the save is refused like any other. Set for every replacement, not once, since other
// code may have put the default back since the last one.
void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

std::string FollowLinks(const std::string& path)
{
    std::filesystem::path target(path);
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) return target.string();
        const std::filesystem::path link = std::filesystem::read_symlink(target, error);
        if (error) Fail(error.value(), "cannot follow " + target.string());
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    Fail(ELOOP, "cannot follow " + path);
}

// Short and fixed for each target, so it fits wherever the target's name does, and a leftover of a save that was
// killed while moving the content into place is found and removed by the next save of the same file.
std::string StagingNameFor(const std::string& name)
{
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    char staging[24];
    std::snprintf(staging, sizeof staging, ".kv%08x.tmp", static_cast<unsigned>(hash));
    return staging;
}

bool UnnamedFilesUnsupported(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

} // namespace

FileReplacement::FileReplacement(const std::string& path)
{
    IgnoreFileSizeSignal();
    m_target = FollowLinks(path);
    const std::filesystem::path target(m_target);
    m_name = target.filename().string();
    if (m_name.empty() || m_name == "." || m_name == "..") Fail(EISDIR, "cannot write " + path);
    m_folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    struct stat status
    {
    };
    if (::stat(m_target.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) Fail(EISDIR, "cannot write " + path);
    m_stagingName = StagingNameFor(m_name);

    m_folderFd = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folderFd < 0) Fail(errno, "cannot write into " + m_folder);
    m_fd = ::openat(m_folderFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    m_unnamed = m_fd >= 0;
    if (!m_unnamed && UnnamedFilesUnsupported(errno)) {
        ::unlinkat(m_folderFd, m_stagingName.c_str(), 0);
        m_fd = ::openat(m_folderFd, m_stagingName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    }
    if (m_fd < 0) {
        const int error = errno;
        ::close(m_folderFd);
        m_folderFd = -1;
        Fail(error, "cannot write into " + m_folder);
    }
}

FileReplacement::~FileReplacement()
{
    Discard();
}

void FileReplacement::Commit()
{
    if (m_fd < 0) Fail(EBADF, "cannot write " + m_target);
    const auto failWith = [this](int error) {
        Discard();
        Fail(error, "cannot write " + m_target);
    };
    if (::fsync(m_fd) != 0) failWith(errno);
    struct stat old
    {
    };
    if (::fstatat(m_folderFd, m_name.c_str(), &old, 0) == 0 && S_ISREG(old.st_mode)) {
        if (::fchmod(m_fd, old.st_mode & 07777) != 0) failWith(errno);
        // Only a privileged process may give a file away; others keep the owner they write as.
        if (::fchown(m_fd, old.st_uid, old.st_gid) != 0 && errno != EPERM) failWith(errno);
    }
    if (m_unnamed) {
        ::unlinkat(m_folderFd, m_stagingName.c_str(), 0);
        const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
        if (::linkat(AT_FDCWD, self.c_str(), m_folderFd, m_stagingName.c_str(), AT_SYMLINK_FOLLOW) != 0 &&
            ::linkat(m_fd, "", m_folderFd, m_stagingName.c_str(), AT_EMPTY_PATH) != 0)
            failWith(errno);
        m_unnamed = false;
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) failWith(errno);
    if (::renameat(m_folderFd, m_stagingName.c_str(), m_folderFd, m_name.c_str()) != 0) failWith(errno);
    // The new name must reach the disk too; some file systems cannot sync a folder, which costs nothing to skip.
    if (::fsync(m_folderFd) != 0 && errno != EINVAL && errno != EROFS) {
        const int error = errno;
        ::close(m_folderFd);
        m_folderFd = -1;
        Fail(error, "cannot write " + m_target);
    }
    ::close(m_folderFd);
    m_folderFd = -1;
}

void FileReplacement::Discard() noexcept
{
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (m_folderFd >= 0) {
        if (!m_unnamed) ::unlinkat(m_folderFd, m_stagingName.c_str(), 0);
        ::close(m_folderFd);
        m_folderFd = -1;
    }
}

} // namespace Headless
