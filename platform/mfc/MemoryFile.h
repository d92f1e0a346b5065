#pragma once
// A CFile over bytes in memory, for archives that never touch the disk: tests, fuzzing, copies of objects.

#include "platform/mfc/CFile.h"

#include <cstddef>
#include <vector>

class MemoryFile : public CFile
{
public:
    MemoryFile();
    // Starts with a copy of the bytes, positioned at the start.
    MemoryFile(const void* data, std::size_t size);
    // Takes the bytes over instead of copying them, positioned at the start.
    explicit MemoryFile(std::vector<BYTE>&& bytes);
    ~MemoryFile() override;

    const std::vector<BYTE>& Bytes() const;

    // A memory file has no name to open: CNotSupportedException.
    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG length) override;
    ULONGLONG GetPosition() const override;
    void Flush() override;
    void Close() override;
    void Abort() override;

private:
    std::vector<BYTE> m_bytes;
    std::size_t m_position = 0;
};
