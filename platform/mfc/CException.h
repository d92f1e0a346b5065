#pragma once
// The exception family of the platform. As on the original platform exceptions are thrown by pointer
// (AfxThrow... allocates them) and the catcher calls Delete().

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

class CException : public CObject
{
public:
    explicit CException(BOOL autoDelete = TRUE);
    ~CException() override;

    // Frees a thrown exception; one built on the stack (autoDelete FALSE) stays.
    void Delete();
    // Copies the message, cut to maxError - 1 bytes and terminated; FALSE when there is no message.
    virtual BOOL GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext = nullptr) const;

protected:
    // The message GetErrorMessage copies out.
    virtual CString Message() const;

private:
    BOOL m_bAutoDelete;

    DECLARE_DYNAMIC(CException)
};

class CSimpleException : public CException
{
public:
    using CException::CException;

    DECLARE_DYNAMIC(CSimpleException)
};

class CMemoryException : public CSimpleException
{
public:
    using CSimpleException::CSimpleException;

protected:
    CString Message() const override;

    DECLARE_DYNAMIC(CMemoryException)
};

class CNotSupportedException : public CSimpleException
{
public:
    using CSimpleException::CSimpleException;

protected:
    CString Message() const override;

    DECLARE_DYNAMIC(CNotSupportedException)
};

class CInvalidArgException : public CSimpleException
{
public:
    using CSimpleException::CSimpleException;

protected:
    CString Message() const override;

    DECLARE_DYNAMIC(CInvalidArgException)
};

class CResourceException : public CSimpleException
{
public:
    using CSimpleException::CSimpleException;

protected:
    CString Message() const override;

    DECLARE_DYNAMIC(CResourceException)
};

class CFileException : public CException
{
public:
    enum
    {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = nullptr);

    // The cause that fits a C library errno value.
    static int ErrnoToException(int error);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;

protected:
    CString Message() const override;

    DECLARE_DYNAMIC(CFileException)
};

class CArchiveException : public CException
{
public:
    enum
    {
        none,
        genericException,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema,
        bufferFull
    };

    explicit CArchiveException(int cause = none, LPCTSTR archiveName = nullptr);

    int m_cause;
    CString m_strFileName;

protected:
    CString Message() const override;

    DECLARE_DYNAMIC(CArchiveException)
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowInvalidArgException();
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, LPCTSTR fileName = nullptr);
[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR archiveName = nullptr);
