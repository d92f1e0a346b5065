/*
 * Keeps the file's bytes in a vector and lets the base class read them through a raw pointer and
 * size. Resizing can move the vector's storage, so a size change must be followed by Rebind before
 * the next read.
 */
#include "platform/mfc/MemoryFile.h"

#include "platform/mfc/CException.h"

#include <cstdint>
#include <cstring>
#include <utility>

MemoryFile::MemoryFile() = default;

MemoryFile::MemoryFile(const void* data, std::size_t size)
    : m_bytes(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + size)
{
    Rebind(m_bytes.data(), m_bytes.size());
}

MemoryFile::MemoryFile(std::vector<BYTE>&& bytes) : m_bytes(std::move(bytes))
{
    Rebind(m_bytes.data(), m_bytes.size());
}

MemoryFile::~MemoryFile() = default;

const std::vector<BYTE>& MemoryFile::Bytes() const
{
    return m_bytes;
}

void MemoryFile::Write(const void* buffer, UINT count)
{
    if (m_bytes.size() < m_position + count) {
        // Writing past the end fills the gap with zeros: 3 bytes at position 6 of a 4-byte file
        // make it 9 long, with bytes 4 and 5 zero.
        m_bytes.resize(m_position + count);
        Rebind(m_bytes.data(), m_bytes.size());
    }
    if (count > 0) std::memcpy(m_bytes.data() + m_position, buffer, count);
    m_position += count;
}

void MemoryFile::SetLength(ULONGLONG length)
{
    if (length > UINT32_MAX) ThrowCause(CFileException::diskFull);
    // Shrinking leaves the position alone, possibly beyond the new end.
    m_bytes.resize(static_cast<std::size_t>(length));
    Rebind(m_bytes.data(), m_bytes.size());
}
