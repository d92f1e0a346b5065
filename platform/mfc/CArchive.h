#pragma once
// A buffered binary archive over a CFile, in the original platform's byte layout: little-endian numbers, strings
// with a growing length prefix, counts, and objects tagged with their class (name and schema) the first time the
// class appears, so loading creates each object by class name and restores shared pointers.
// Loading trusts nothing: every length and count must fit in what is left of the file, and every tag must name
// something already read, or the load raises CArchiveException.

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

class CFile;

class CArchive
{
public:
    enum Mode
    {
        store = 0,
        load = 1,
        bNoFlushOnDelete = 2
    };

    CArchive(CFile* file, UINT mode, int bufferSize = 4096);
    // A storing archive flushes what is buffered unless told not to or closed; failures are dropped here.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    BOOL IsBufferEmpty() const;
    // Flush first when using the file directly.
    CFile* GetFile() const;

    // Answers the bytes read, fewer than count only at the end of the file.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);
    // Storing: writes the buffer to the file. Loading: gives unread buffered bytes back to the file.
    void Flush();
    // Flushes and detaches from the file; later use raises CArchiveException.
    void Close();
    // Detaches without flushing.
    void Abort();

    void WriteCount(DWORD_PTR count);
    // Each counted element takes at least one byte, so a count beyond what is left of the file is damage.
    DWORD_PTR ReadCount()
    {
        // A small count of elements already buffered needs no look at the file.
        if (const std::size_t left = BufferedSize(); left >= 2) {
            const BYTE* at = BufferedData();
            const std::size_t count = at[0] | std::size_t{at[1]} << 8;
            if (count < 0xFFFF && count <= left - 2) {
                m_position += 2;
                return count;
            }
        }
        return ReadAnyCount();
    }

    // Null, an object already written (by reference), or the class tag then the object's Serialize. The class must
    // be serialisable (DECLARE_SERIAL), or CNotSupportedException.
    void WriteObject(const CObject* object);
    // The next object, created by its class name; badClass unless it is of expectedClass (when given), badSchema
    // when the stored schema differs from the class's, badIndex for objects nested more than 1000 deep. The caller
    // owns a new object; one that was read before is answered again.
    CObject* ReadObject(const CRuntimeClass* expectedClass);

    // Numbers keep their size on the file (long and int64_t are 8 bytes here); bool is one byte.
    template <typename T>
    requires std::is_arithmetic_v<T> CArchive& operator<<(T value)
    {
        BYTE bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        WriteLittleEndian(bytes, sizeof(T));
        return *this;
    }
    template <typename T>
    requires std::is_arithmetic_v<T> CArchive& operator>>(T& value)
    {
        BYTE bytes[sizeof(T)];
        ReadLittleEndian(bytes, sizeof(T));
        if constexpr (std::is_same_v<T, bool>)
            value = bytes[0] != 0;
        else
            std::memcpy(&value, bytes, sizeof(T));
        return *this;
    }
    CArchive& operator<<(const CObject* object);
    CArchive& operator>>(CObject*& object);
    CArchive& operator<<(const CString& text);
    CArchive& operator>>(CString& text)
    {
        // Most texts are short and already buffered: their one-byte length and characters are taken at once.
        if (const std::size_t taken = TakeShortText(BufferedData(), BufferedSize(), text)) {
            m_position += taken;
            return *this;
        }
        return ReadText(text);
    }
    // A short text at the front of left bytes (its one-byte length, then its characters): the bytes it took, or none
    // when it is a longer text's form or not all there.
    static std::size_t TakeShortText(const BYTE* at, std::size_t left, CString& text)
    {
        if (left == 0 || at[0] == 0xFF || std::size_t{at[0]} >= left) return 0;
        text.SetString(reinterpret_cast<LPCTSTR>(at + 1), at[0]);
        return std::size_t{at[0]} + 1;
    }

    // Loading: the bytes buffered and not yet read, for a reader that takes many small values straight from them
    // (none when storing or closed); MarkRead then says how many of them it took. A reader that wants more than are
    // buffered reads them the ordinary way, which refills the buffer.
    std::size_t BufferedSize() const { return m_pFile != nullptr && IsLoading() ? m_filled - m_position : 0; }
    const BYTE* BufferedData() const { return m_buffer.data() + m_position; }
    void MarkRead(std::size_t count) { m_position += std::min(count, BufferedSize()); }

private:
    struct ObjectMaps;

    void CheckOpen() const;
    void CheckLoading() const;
    void CheckStoring() const;
    [[noreturn]] void Throw(int cause) const;
    void WriteLittleEndian(const BYTE* bytes, std::size_t size);
    void ReadLittleEndian(BYTE* bytes, std::size_t size)
    {
        // Values are read one by one, so the common case, all bytes already buffered, is taken here.
        if (BufferedSize() >= size) {
            std::memcpy(bytes, m_buffer.data() + m_position, size);
            m_position += size;
        } else {
            ReadUnbuffered(bytes, size);
        }
        if constexpr (std::endian::native != std::endian::little) std::reverse(bytes, bytes + size);
    }
    void ReadUnbuffered(BYTE* bytes, std::size_t size);
    CArchive& ReadText(CString& text);
    DWORD_PTR ReadAnyCount();
    void ReadExactly(void* buffer, std::size_t count);
    ULONGLONG Remaining() const;
    void Require(ULONGLONG count) const;
    void FlushBuffer();
    void WriteClass(const CRuntimeClass* runtimeClass);
    CRuntimeClass* ReadNewClass();
    void WriteIndex(DWORD index, bool isClass);

    CFile* m_pFile;
    UINT m_nMode;
    std::vector<BYTE> m_buffer;
    // Loading: the unread bytes are [m_position, m_filled). Storing: [0, m_position) waits to be written.
    std::size_t m_position = 0;
    std::size_t m_filled = 0;
    std::unique_ptr<ObjectMaps> m_maps;
};
