#pragma once
// A binary file opened by name; every failure raises CFileException carrying the cause and the file name.
// Share modes are accepted and ignored: the files the library opens are not shared between processes.

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

class CFileException;

class CFile : public CObject
{
public:
    enum OpenFlags
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000
    };
    enum SeekPosition
    {
        begin = 0,
        current = 1,
        end = 2
    };
    static constexpr int hFileNull = -1;

    CFile();
    // Throws CFileException when the file cannot be opened.
    CFile(LPCTSTR fileName, UINT openFlags);
    // Closes without raising.
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // FALSE, with the cause in *error when given, when the file cannot be opened.
    virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
    // Answers the bytes read, fewer than count only at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    // Answers the new position.
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin();
    ULONGLONG SeekToEnd();
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG length);
    virtual ULONGLONG GetPosition() const;
    virtual void Flush();
    virtual void Close();
    // Closes, ignoring any failure.
    virtual void Abort();

    // The path as given to Open; the name is its last component.
    CString GetFilePath() const;
    CString GetFileName() const;

    int m_hFile;

protected:
    [[noreturn]] void ThrowFromErrno(int error) const;
    [[noreturn]] void ThrowCause(int cause) const;

    CString m_strFileName;

    DECLARE_DYNAMIC(CFile)
};
