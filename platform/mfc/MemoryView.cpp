/*
 * Serves file reads from a borrowed block of memory, described by a pointer, a size and a
 * position. Read and Seek move the position, which a derived class shares and may advance in its
 * own writes.
 */
#include "platform/mfc/MemoryView.h"

#include "platform/mfc/CException.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

MemoryView::MemoryView(const void* data, std::size_t size)
{
    Rebind(data, size);
}

void MemoryView::Rebind(const void* data, std::size_t size)
{
    m_data = static_cast<const BYTE*>(data);
    m_size = size;
}

BOOL MemoryView::Open(LPCTSTR, UINT, CFileException*)
{
    AfxThrowNotSupportedException();
}

UINT MemoryView::Read(void* buffer, UINT count)
{
    // A position past the end counts as nothing available, avoiding unsigned wrap-around. At
    // position 8 of 10, asking for 5 bytes returns 2.
    const std::size_t available = m_position < m_size ? m_size - m_position : 0;
    const std::size_t n = std::min<std::size_t>(count, available);
    if (n > 0) std::memcpy(buffer, m_data + m_position, n);
    m_position += n;
    return static_cast<UINT>(n);
}

void MemoryView::Write(const void*, UINT)
{
    ThrowCause(CFileException::accessDenied);
}

ULONGLONG MemoryView::Seek(LONGLONG offset, UINT from)
{
    const auto base = static_cast<LONGLONG>(from == current ? m_position : (from == end ? m_size : 0));
    // Tested before the position changes, so a refused seek leaves it in place. With 10 bytes, -4
    // from the end lands on 6 and -11 raises; landing past the end is allowed.
    if (offset < -base || offset > static_cast<LONGLONG>(UINT32_MAX)) ThrowCause(CFileException::badSeek);
    m_position = static_cast<std::size_t>(base + offset);
    return m_position;
}

ULONGLONG MemoryView::GetLength() const
{
    return m_size;
}

void MemoryView::SetLength(ULONGLONG)
{
    ThrowCause(CFileException::accessDenied);
}

ULONGLONG MemoryView::GetPosition() const
{
    return m_position;
}

void MemoryView::Flush() {}

// Releases nothing, so the bytes stay readable afterwards.
void MemoryView::Close() {}

void MemoryView::Abort() {}
