#include "platform/mfc/MemoryFile.h"

#include "platform/mfc/CException.h"

#include <algorithm>
#include <cstring>
#include <utility>

MemoryFile::MemoryFile() = default;

MemoryFile::MemoryFile(const void* data, std::size_t size)
    : m_bytes(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + size)
{
}

MemoryFile::MemoryFile(std::vector<BYTE>&& bytes) : m_bytes(std::move(bytes)) {}

MemoryFile::~MemoryFile() = default;

const std::vector<BYTE>& MemoryFile::Bytes() const
{
    return m_bytes;
}

BOOL MemoryFile::Open(LPCTSTR, UINT, CFileException*)
{
    AfxThrowNotSupportedException();
}

UINT MemoryFile::Read(void* buffer, UINT count)
{
    const std::size_t available = m_position < m_bytes.size() ? m_bytes.size() - m_position : 0;
    const std::size_t n = std::min<std::size_t>(count, available);
    if (n > 0) std::memcpy(buffer, m_bytes.data() + m_position, n);
    m_position += n;
    return static_cast<UINT>(n);
}

void MemoryFile::Write(const void* buffer, UINT count)
{
    if (m_bytes.size() < m_position + count) m_bytes.resize(m_position + count);
    if (count > 0) std::memcpy(m_bytes.data() + m_position, buffer, count);
    m_position += count;
}

ULONGLONG MemoryFile::Seek(LONGLONG offset, UINT from)
{
    const auto base = static_cast<LONGLONG>(from == current ? m_position : (from == end ? m_bytes.size() : 0));
    if (offset < -base || offset > static_cast<LONGLONG>(UINT32_MAX)) ThrowCause(CFileException::badSeek);
    m_position = static_cast<std::size_t>(base + offset);
    return m_position;
}

ULONGLONG MemoryFile::GetLength() const
{
    return m_bytes.size();
}

void MemoryFile::SetLength(ULONGLONG length)
{
    if (length > UINT32_MAX) ThrowCause(CFileException::diskFull);
    m_bytes.resize(static_cast<std::size_t>(length));
}

ULONGLONG MemoryFile::GetPosition() const
{
    return m_position;
}

void MemoryFile::Flush() {}

void MemoryFile::Close() {}

void MemoryFile::Abort() {}
