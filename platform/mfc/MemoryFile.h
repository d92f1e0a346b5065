#pragma once
// A CFile over bytes in memory, for archives that never touch the disk: tests, fuzzing, copies of objects. Reads as
// a view of the bytes it owns.

#include "platform/mfc/MemoryView.h"

#include <cstddef>
#include <vector>

class MemoryFile : public MemoryView
{
public:
    MemoryFile();
    // Starts with a copy of the bytes, positioned at the start.
    MemoryFile(const void* data, std::size_t size);
    // Takes the bytes over instead of copying them, positioned at the start.
    explicit MemoryFile(std::vector<BYTE>&& bytes);
    ~MemoryFile() override;

    const std::vector<BYTE>& Bytes() const;

    void Write(const void* buffer, UINT count) override;
    void SetLength(ULONGLONG length) override;

private:
    std::vector<BYTE> m_bytes;
};
