/*
 * Wraps a POSIX file descriptor, with m_hFile equal to hFileNull while no file is open. Open
 * reports failure through its result and an optional exception object, whereas the constructor and
 * the input and output methods throw. System errors pass through ThrowFromErrno, which keeps the
 * errno, and causes decided here pass through ThrowCause, which records -1 instead. There is no
 * buffer, so reads, writes and seeks act directly on the descriptor's own position.
 */
#include "platform/mfc/CFile.h"

#include "platform/mfc/CException.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

int OpenFlagsFor(UINT openFlags)
{
    int flags = O_CLOEXEC;
    // The low two bits choose the access; the unnamed value 3 opens for reading, like modeRead.
    switch (openFlags & 3) {
    case CFile::modeWrite:
        flags |= O_WRONLY;
        break;
    case CFile::modeReadWrite:
        flags |= O_RDWR;
        break;
    default:
        flags |= O_RDONLY;
        break;
    }
    // modeCreate alone empties an existing file, and modeNoTruncate keeps its content but counts
    // only together with modeCreate. For example, 0x1001 gives O_WRONLY, O_CREAT and O_TRUNC.
    if (openFlags & CFile::modeCreate) flags |= (openFlags & CFile::modeNoTruncate) ? O_CREAT : O_CREAT | O_TRUNC;
    return flags;
}

} // namespace

CFile::CFile() : m_hFile(hFileNull) {}

CFile::CFile(LPCTSTR fileName, UINT openFlags) : CFile()
{
    CFileException error;
    if (!Open(fileName, openFlags, &error)) AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile()
{
    // In a destructor the virtual call resolves to CFile::Abort, so an override in a derived class
    // does not run from here.
    Abort();
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    // An object can be reused: the file it held is closed first, even if the new open then fails.
    Abort();
    m_strFileName = fileName;
    const int fd = fileName && *fileName ? ::open(fileName, OpenFlagsFor(openFlags), 0666) : -1;
    if (fd < 0) {
        // For a null or empty name open was not called and errno would be stale, so ENOENT stands
        // in.
        const int cause = fileName && *fileName ? errno : ENOENT;
        if (error) {
            error->m_cause = CFileException::ErrnoToException(cause);
            error->m_lOsError = cause;
            error->m_strFileName = m_strFileName;
        }
        return FALSE;
    }
    m_hFile = fd;
    return TRUE;
}

void CFile::ThrowFromErrno(int error) const
{
    AfxThrowFileException(CFileException::ErrnoToException(error), error, m_strFileName);
}

void CFile::ThrowCause(int cause) const
{
    AfxThrowFileException(cause, -1, m_strFileName);
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (m_hFile == hFileNull) ThrowCause(CFileException::invalidFile);
    UINT done = 0;
    // A read may deliver less than asked, so the loop goes on: 60 bytes and then 40 satisfy a
    // count of 100, while 60 and then 0 return 60.
    while (done < count) {
        const ssize_t n = ::read(m_hFile, static_cast<char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ThrowFromErrno(errno);
        if (n == 0) break;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count)
{
    if (m_hFile == hFileNull) ThrowCause(CFileException::invalidFile);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_hFile, static_cast<const char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        // A result of 0 sets no errno and would repeat the loop without progress, so it is
        // reported as a full disk.
        if (n <= 0) ThrowFromErrno(n < 0 ? errno : ENOSPC);
        done += static_cast<UINT>(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    if (m_hFile == hFileNull) ThrowCause(CFileException::invalidFile);
    // A value other than current or end counts from the beginning.
    const int whence = from == current ? SEEK_CUR : (from == end ? SEEK_END : SEEK_SET);
    const off_t position = ::lseek(m_hFile, static_cast<off_t>(offset), whence);
    if (position < 0) ThrowCause(CFileException::badSeek);
    return static_cast<ULONGLONG>(position);
}

void CFile::SeekToBegin()
{
    Seek(0, begin);
}

ULONGLONG CFile::SeekToEnd()
{
    return Seek(0, end);
}

ULONGLONG CFile::GetLength() const
{
    if (m_hFile == hFileNull) ThrowCause(CFileException::invalidFile);
    struct stat status
    {
    };
    if (::fstat(m_hFile, &status) != 0) ThrowFromErrno(errno);
    return static_cast<ULONGLONG>(status.st_size);
}

void CFile::SetLength(ULONGLONG length)
{
    if (m_hFile == hFileNull) ThrowCause(CFileException::invalidFile);
    if (::ftruncate(m_hFile, static_cast<off_t>(length)) != 0) ThrowFromErrno(errno);
}

ULONGLONG CFile::GetPosition() const
{
    if (m_hFile == hFileNull) ThrowCause(CFileException::invalidFile);
    const off_t position = ::lseek(m_hFile, 0, SEEK_CUR);
    if (position < 0) ThrowFromErrno(errno);
    return static_cast<ULONGLONG>(position);
}

// Writes go straight to the system, so there is nothing of ours to flush; durability on disk is not asked for.
void CFile::Flush()
{
    if (m_hFile == hFileNull) ThrowCause(CFileException::invalidFile);
}

void CFile::Close()
{
    if (m_hFile == hFileNull) return;
    const int fd = m_hFile;
    // Cleared before the close, so that if it fails and throws, the destructor does not close the
    // same descriptor again.
    m_hFile = hFileNull;
    if (::close(fd) != 0) ThrowFromErrno(errno);
}

void CFile::Abort()
{
    if (m_hFile != hFileNull) ::close(m_hFile);
    m_hFile = hFileNull;
}

CString CFile::GetFilePath() const
{
    return m_strFileName;
}

CString CFile::GetFileName() const
{
    const int slash = m_strFileName.ReverseFind('/');
    // For "a/b.txt" the slash is at 1 and Mid(2) gives "b.txt"; a path without a slash is returned
    // whole.
    return slash < 0 ? m_strFileName : m_strFileName.Mid(slash + 1);
}
