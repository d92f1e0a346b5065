/*
 * Gives the exception classes their message texts and the AfxThrow functions that allocate and
 * throw them. GetErrorMessage is the common way out: it asks the virtual Message for the text and
 * copies it into the caller's buffer. File and archive exceptions pick their text from a table by
 * m_cause and append the file name. A caught pointer is released through Delete, which consults
 * the flag set at construction.
 */
#include "platform/mfc/CException.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)
IMPLEMENT_DYNAMIC(CResourceException, CSimpleException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace {

// Joins a text and a name, as in "The file could not be found: a.txt"; an empty name leaves the
// text alone, without the colon.
CString WithName(LPCTSTR text, const CString& name)
{
    CString message(text);
    if (!name.IsEmpty()) message += CString(": ") + name;
    return message;
}

} // namespace

CException::CException(BOOL autoDelete) : m_bAutoDelete(autoDelete) {}

CException::~CException() = default;

void CException::Delete()
{
    // The object may be gone after this, so a caller must not touch it once Delete returns.
    if (m_bAutoDelete) delete this;
}

BOOL CException::GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext) const
{
    if (helpContext) *helpContext = 0;
    const CString message = Message();
    if (error && maxError > 0) {
        // The test for maxError > 0 comes first because 0 - 1 would wrap round to a huge unsigned
        // value. With maxError 5, "Out of memory." (14 bytes) is cut to its first 4 bytes and the
        // terminator goes to index 4.
        const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(message.GetLength()), maxError - 1);
        std::memcpy(error, message.GetString(), length);
        error[length] = '\0';
    }
    // Depends on the message alone, so the answer is TRUE for a message that was cut and also when
    // no buffer was given.
    return !message.IsEmpty();
}

// The empty default makes GetErrorMessage return FALSE for a class that does not override this,
// such as CSimpleException.
CString CException::Message() const
{
    return CString();
}

CString CMemoryException::Message() const
{
    return "Out of memory.";
}

CString CNotSupportedException::Message() const
{
    return "The operation is not supported.";
}

CString CInvalidArgException::Message() const
{
    return "An invalid argument was encountered.";
}

CString CResourceException::Message() const
{
    return "A required resource was unavailable.";
}

// The base takes its default argument, so m_bAutoDelete is TRUE: Delete must not be called on one
// built on the stack, such as the local in CFile's constructor.
CFileException::CFileException(int cause, LONG osError, LPCTSTR fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
{
}

int CFileException::ErrnoToException(int error)
{
    // Several errno values share a cause, so the mapping cannot be reversed; CFile stores the
    // errno itself in m_lOsError beside the cause.
    switch (error) {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
        return accessDenied;
    case EBADF:
        return invalidFile;
    case EBUSY:
        return sharingViolation;
    case ENOSPC:
    case EFBIG:
        return diskFull;
    case EIO:
        return hardIO;
    // EINVAL becomes badSeek whichever system call set it, so a length refused by ftruncate is
    // reported this way too.
    case ESPIPE:
    case EINVAL:
        return badSeek;
    default:
        return genericException;
    }
}

CString CFileException::Message() const
{
    // Indexed by the cause, so the order must follow the enum in the class, from none (0) to
    // endOfFile (14). A new cause needs its text at the same position.
    static constexpr const char* texts[] = {"No error occurred",
                                            "An unspecified error occurred while accessing the file",
                                            "The file could not be found",
                                            "The path is invalid",
                                            "Too many files are open",
                                            "Access to the file was denied",
                                            "An invalid file handle was used",
                                            "The current working directory cannot be removed",
                                            "There are no more directory entries",
                                            "The file pointer could not be set",
                                            "A hardware I/O error occurred",
                                            "A sharing violation occurred",
                                            "A locking violation occurred",
                                            "The disk is full",
                                            "The end of the file was reached"};
    // m_cause is a public int and may hold a number outside the enum; -1 or 15 gets the generic
    // text instead of reading outside the table.
    const bool known = m_cause >= 0 && m_cause < static_cast<int>(std::size(texts));
    return WithName(known ? texts[m_cause] : texts[genericException], m_strFileName);
}

CArchiveException::CArchiveException(int cause, LPCTSTR archiveName) : m_cause(cause), m_strFileName(archiveName) {}

CString CArchiveException::Message() const
{
    // Follows the order of CArchiveException's own enum, none (0) to bufferFull (8). Its numbers
    // differ from the file causes: endOfFile is 3 here and 14 there.
    static constexpr const char* texts[] = {"No error occurred",
                                            "An unspecified error occurred while reading the archive",
                                            "The archive was opened for loading and cannot be written",
                                            "The end of the archive was reached unexpectedly",
                                            "The archive was opened for storing and cannot be read",
                                            "The archive has an invalid format",
                                            "The archive holds an object of an unexpected class",
                                            "The archive holds an object of an unsupported version",
                                            "The archive's buffer is full"};
    const bool known = m_cause >= 0 && m_cause < static_cast<int>(std::size(texts));
    return WithName(known ? texts[m_cause] : texts[genericException], m_strFileName);
}

void AfxThrowMemoryException()
{
    // What is thrown is a pointer, so a handler must catch a pointer type such as CException*; a
    // handler for a reference to the class does not match.
    throw new CMemoryException;
}

void AfxThrowNotSupportedException()
{
    throw new CNotSupportedException;
}

void AfxThrowInvalidArgException()
{
    throw new CInvalidArgException;
}

void AfxThrowResourceException()
{
    throw new CResourceException;
}

void AfxThrowFileException(int cause, LONG osError, LPCTSTR fileName)
{
    throw new CFileException(cause, osError, fileName);
}

void AfxThrowArchiveException(int cause, LPCTSTR archiveName)
{
    throw new CArchiveException(cause, archiveName);
}
