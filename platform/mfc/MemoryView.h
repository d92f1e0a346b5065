#pragma once
// A CFile reading bytes in memory that it does not own, without copying them: they must outlive it and stay as they
// are. Writing is refused (CFileException::accessDenied).

#include "platform/mfc/CFile.h"

#include <cstddef>

class MemoryView : public CFile
{
public:
    // Positioned at the start.
    MemoryView(const void* data, std::size_t size);

    // The bytes read, all of them, wherever the position stands.
    const BYTE* GetData() const { return m_data; }

    // A memory view has no name to open: CNotSupportedException.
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

protected:
    MemoryView() = default;
    // The bytes read from now on; the position stays.
    void Rebind(const void* data, std::size_t size);

    std::size_t m_position = 0;

private:
    const BYTE* m_data = nullptr;
    std::size_t m_size = 0;
};
