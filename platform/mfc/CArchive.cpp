/*
 * Moves bytes between a CFile and one buffer, and builds numbers, counts, strings and object
 * graphs on top of that. Storing gathers bytes until the buffer is full or flushed; loading
 * refills it when it runs dry. Lengths read from the file are tested against what is left of it
 * before memory is sized by them. Objects and classes share one numbering that is not itself
 * stored: the loader rebuilds it by adding entries in the order the writer did, so a change to
 * either side's order must be matched on the other.
 */
#include "platform/mfc/CArchive.h"

#include "platform/mfc/CException.h"
#include "platform/mfc/CFile.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <unordered_map>

namespace {

// Object tags: 0 is null; an index below BigTag names an object read before, or with ClassFlag a class; BigTag is
// followed by a 32-bit index (class flag in its top bit); NewClassTag is followed by schema, name length and name.
constexpr WORD NullTag = 0;
constexpr WORD ClassFlag = 0x8000;
constexpr WORD BigTag = 0x7FFF;
constexpr WORD NewClassTag = 0xFFFF;
constexpr DWORD BigClassFlag = 0x80000000;

// The floor for the caller's buffer size; zero or a negative size gets it too, so the buffer is
// never empty.
constexpr std::size_t MinimumBuffer = 128;
// Objects read inside objects recurse; a damaged file must not nest them deep enough to exhaust the stack.
constexpr int MaximumNesting = 1000;

} // namespace

// Storing: each object and class written gets the next index (1, 2, ...). Loading: the same numbering rebuilt,
// index 0 standing for null.
struct CArchive::ObjectMaps
{
    // One slot of the shared numbering: a class has a null object, an object has a null
    // runtimeClass, and an object whose loading failed has both null.
    struct Loaded
    {
        CObject* object;
        CRuntimeClass* runtimeClass;
    };

    // Keyed by address, so what has been written must stay alive until storing ends; a new object
    // at a freed address would be written as a reference to the old one.
    std::unordered_map<const void*, DWORD> stored;
    DWORD nextIndex = 1;
    std::vector<Loaded> loaded{Loaded{nullptr, nullptr}};
    int nesting = 0;
};

CArchive::CArchive(CFile* file, UINT mode, int bufferSize)
    : m_pFile(file), m_nMode(mode),
      m_buffer(std::max<std::size_t>(MinimumBuffer, bufferSize > 0 ? static_cast<std::size_t>(bufferSize) : 0)),
      m_maps(std::make_unique<ObjectMaps>())
{
    if (!file) AfxThrowInvalidArgException();
}

CArchive::~CArchive()
{
    // A caller that must learn of a failed write calls Close first, which lets the exception
    // through; after that m_pFile is null and nothing is left to do here.
    if (m_pFile && IsStoring() && !(m_nMode & bNoFlushOnDelete)) {
        try {
            FlushBuffer();
        } catch (CException* e) {
            e->Delete();
        }
    }
}

BOOL CArchive::IsBufferEmpty() const
{
    return IsLoading() ? m_position == m_filled : m_position == 0;
}

CFile* CArchive::GetFile() const
{
    return m_pFile;
}

void CArchive::Throw(int cause) const
{
    AfxThrowArchiveException(cause, m_pFile ? m_pFile->GetFilePath().GetString() : nullptr);
}

void CArchive::CheckOpen() const
{
    if (!m_pFile) Throw(CArchiveException::genericException);
}

void CArchive::CheckLoading() const
{
    CheckOpen();
    if (IsStoring()) Throw(CArchiveException::writeOnly);
}

void CArchive::CheckStoring() const
{
    CheckOpen();
    if (IsLoading()) Throw(CArchiveException::readOnly);
}

UINT CArchive::Read(void* buffer, UINT count)
{
    CheckLoading();
    auto* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        // The direct read is taken only once the buffer is drained, which keeps the bytes in
        // order: with 10 buffered and 5000 wanted from a 4096-byte buffer, 10 are copied and 4990
        // read straight from the file.
        if (m_position == m_filled) {
            // Large reads bypass the buffer.
            if (count - done >= m_buffer.size()) return done + m_pFile->Read(out + done, count - done);
            m_position = 0;
            m_filled = m_pFile->Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
            if (m_filled == 0) break;
        }
        const std::size_t n = std::min<std::size_t>(count - done, m_filled - m_position);
        std::memcpy(out + done, m_buffer.data() + m_position, n);
        m_position += n;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CArchive::ReadExactly(void* buffer, std::size_t count)
{
    // The first test keeps the cast to UINT from shortening a larger count.
    if (count > UINT_MAX || Read(buffer, static_cast<UINT>(count)) != count) Throw(CArchiveException::endOfFile);
}

void CArchive::Write(const void* buffer, UINT count)
{
    CheckStoring();
    if (count == 0) return;
    const auto* in = static_cast<const BYTE*>(buffer);
    // A piece that does not fit sends the waiting bytes out first, so the file keeps the order of
    // the calls. One as large as the whole buffer is then written without being copied.
    if (m_position + count > m_buffer.size()) {
        FlushBuffer();
        if (count >= m_buffer.size()) {
            m_pFile->Write(in, count);
            return;
        }
    }
    std::memcpy(m_buffer.data() + m_position, in, count);
    m_position += count;
}

void CArchive::FlushBuffer()
{
    if (m_position > 0) {
        const auto pending = static_cast<UINT>(m_position);
        // Reset before the write, so if the file throws, the destructor does not send the same
        // bytes again.
        m_position = 0;
        m_pFile->Write(m_buffer.data(), pending);
    }
}

void CArchive::Flush()
{
    CheckOpen();
    if (IsStoring()) {
        FlushBuffer();
        m_pFile->Flush();
    } else if (m_position < m_filled) {
        // The file stands past the unread bytes, so it goes back by their number: with 4096 filled
        // and 100 taken it moves by -3996.
        m_pFile->Seek(-static_cast<LONGLONG>(m_filled - m_position), CFile::current);
        m_position = m_filled = 0;
    }
}

void CArchive::Close()
{
    // If this throws, the archive stays attached to the file.
    Flush();
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    m_pFile = nullptr;
    m_position = m_filled = 0;
}

ULONGLONG CArchive::Remaining() const
{
    const ULONGLONG length = m_pFile->GetLength();
    const ULONGLONG position = m_pFile->GetPosition();
    // A file position beyond the end counts as nothing left instead of wrapping round to a huge
    // number.
    return (m_filled - m_position) + (length > position ? length - position : 0);
}

void CArchive::Require(ULONGLONG count) const
{
    // What the buffer holds is there without asking the file.
    if (count > m_filled - m_position && count > Remaining()) Throw(CArchiveException::endOfFile);
}

void CArchive::WriteLittleEndian(const BYTE* bytes, std::size_t size)
{
    if constexpr (std::endian::native == std::endian::little) {
        Write(bytes, static_cast<UINT>(size));
    } else {
        // Limits size to 16 bytes.
        BYTE reversed[16];
        std::reverse_copy(bytes, bytes + size, reversed);
        Write(reversed, static_cast<UINT>(size));
    }
}

void CArchive::ReadUnbuffered(BYTE* bytes, std::size_t size)
{
    CheckLoading();
    ReadExactly(bytes, size);
}

// Each wider form is announced by all ones in the one before, so that value cannot stand for a
// count itself: 65534 takes 2 bytes, 65535 takes 2 + 4, and 0xFFFFFFFF or more takes 2 + 4 + 8.
void CArchive::WriteCount(DWORD_PTR count)
{
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
        return;
    }
    *this << static_cast<WORD>(0xFFFF);
    if (count < 0xFFFFFFFF) {
        *this << static_cast<DWORD>(count);
        return;
    }
    *this << static_cast<DWORD>(0xFFFFFFFF) << static_cast<ULONGLONG>(count);
}

DWORD_PTR CArchive::ReadAnyCount()
{
    WORD small = 0;
    *this >> small;
    ULONGLONG count = small;
    if (small == 0xFFFF) {
        DWORD medium = 0;
        *this >> medium;
        count = medium;
        if (medium == 0xFFFFFFFF) *this >> count;
    }
    Require(count);
    return static_cast<DWORD_PTR>(count);
}

CArchive& CArchive::operator<<(const CString& text)
{
    const auto length = static_cast<ULONGLONG>(text.GetLength());
    // A length of 254 fits the single byte, and 255 becomes 0xFF and a WORD. The WORD form ends at
    // 0xFFFD because ReadText gives 0xFFFE another meaning, so 65534 already takes the DWORD form.
    if (length < 0xFF) {
        *this << static_cast<BYTE>(length);
    } else if (length < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(length);
    } else if (length < 0xFFFFFFFF) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(length);
    } else {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(0xFFFFFFFF) << length;
    }
    Write(text.GetString(), static_cast<UINT>(length));
    return *this;
}

CArchive& CArchive::ReadText(CString& text)
{
    BYTE small = 0;
    *this >> small;
    ULONGLONG length = small;
    if (small == 0xFF) {
        WORD medium = 0;
        *this >> medium;
        // 0xFFFE marks a string of 16-bit characters, which this multi-byte build never writes.
        if (medium == 0xFFFE) Throw(CArchiveException::badIndex);
        length = medium;
        if (medium == 0xFFFF) {
            DWORD large = 0;
            *this >> large;
            length = large;
            if (large == 0xFFFFFFFF) *this >> length;
        }
    }
    // CString lengths are int, so a larger one is refused before the casts below can change it.
    if (length > static_cast<ULONGLONG>(INT_MAX)) Throw(CArchiveException::badIndex);
    const auto size = static_cast<std::size_t>(length);
    // A longer text already buffered is copied out at once, without sizing the text first.
    if (BufferedSize() >= size) {
        text.SetString(reinterpret_cast<LPCTSTR>(m_buffer.data() + m_position), static_cast<int>(length));
        m_position += size;
        return *this;
    }
    // Comes before the text is sized, so a damaged length cannot ask for up to 2 GB.
    Require(length);
    // Read in place; a file that fails after all leaves the text empty.
    if (Read(text.GetBufferSetLength(static_cast<int>(length)), static_cast<UINT>(size)) != size) {
        text.Empty();
        Throw(CArchiveException::endOfFile);
    }
    text.ReleaseBuffer(static_cast<int>(length));
    return *this;
}

void CArchive::WriteIndex(DWORD index, bool isClass)
{
    // Object 5 is written as 0x0005 and class 5 as 0x8005, while index 0x7FFF needs BigTag and a
    // DWORD. Short class tags end at 0xFFFE and so never collide with NewClassTag.
    if (index < BigTag) {
        *this << static_cast<WORD>(isClass ? (index | ClassFlag) : index);
    } else {
        *this << BigTag << (isClass ? (index | BigClassFlag) : index);
    }
}

void CArchive::WriteClass(const CRuntimeClass* runtimeClass)
{
    if (const auto found = m_maps->stored.find(runtimeClass); found != m_maps->stored.end()) {
        WriteIndex(found->second, true);
        return;
    }
    // Checked before the tag goes out, so a refused class leaves no partial header.
    if (runtimeClass->m_wSchema == NonSerialSchema) AfxThrowNotSupportedException();
    const auto nameLength = std::strlen(runtimeClass->m_lpszClassName);
    *this << NewClassTag << static_cast<WORD>(runtimeClass->m_wSchema) << static_cast<WORD>(nameLength);
    Write(runtimeClass->m_lpszClassName, static_cast<UINT>(nameLength));
    m_maps->stored.emplace(runtimeClass, m_maps->nextIndex++);
}

void CArchive::WriteObject(const CObject* object)
{
    CheckStoring();
    if (!object) {
        *this << NullTag;
        return;
    }
    if (const auto found = m_maps->stored.find(object); found != m_maps->stored.end()) {
        WriteIndex(found->second, false);
        return;
    }
    WriteClass(object->GetRuntimeClass());
    // Numbered before Serialize, so a member that points back here is written as a reference
    // instead of recursing without end. The first object stored gives its class index 1 and takes
    // 2 itself.
    m_maps->stored.emplace(object, m_maps->nextIndex++);
    // Serialize is not const, but storing only reads the object.
    const_cast<CObject*>(object)->Serialize(*this);
}

CRuntimeClass* CArchive::ReadNewClass()
{
    WORD schema = 0;
    WORD nameLength = 0;
    *this >> schema >> nameLength;
    Require(nameLength);
    std::string name(nameLength, '\0');
    ReadExactly(name.data(), nameLength);
    CRuntimeClass* runtimeClass = CRuntimeClass::FromName(name.c_str());
    // A name with a zero byte inside would find a different class.
    if (!runtimeClass || name.size() != std::strlen(name.c_str())) Throw(CArchiveException::badClass);
    if (runtimeClass->m_wSchema != schema) Throw(CArchiveException::badSchema);
    // Takes its number before the object that follows, as in WriteClass.
    m_maps->loaded.push_back({nullptr, runtimeClass});
    return runtimeClass;
}

CObject* CArchive::ReadObject(const CRuntimeClass* expectedClass)
{
    CheckLoading();
    WORD tag = 0;
    *this >> tag;
    if (tag == NullTag) return nullptr;

    CRuntimeClass* runtimeClass = nullptr;
    if (tag == NewClassTag) {
        runtimeClass = ReadNewClass();
    } else {
        // Tag 0x8001 announces a new object of class 1, while 0x0002 answers the object at index 2
        // again.
        DWORD index = tag & ~ClassFlag;
        bool isClass = (tag & ClassFlag) != 0;
        if (tag == BigTag) {
            DWORD big = 0;
            *this >> big;
            isClass = (big & BigClassFlag) != 0;
            index = big & ~BigClassFlag;
        }
        if (index == 0 || index >= m_maps->loaded.size()) Throw(CArchiveException::badIndex);
        const ObjectMaps::Loaded entry = m_maps->loaded[index];
        if (!isClass) {
            // The index names a class, or an object whose loading failed.
            if (!entry.object) Throw(CArchiveException::badIndex);
            if (expectedClass && !entry.object->IsKindOf(expectedClass)) Throw(CArchiveException::badClass);
            return entry.object;
        }
        if (!entry.runtimeClass) Throw(CArchiveException::badIndex);
        runtimeClass = entry.runtimeClass;
    }

    // Tested before creation, so no object of an unwanted class is constructed.
    if ((expectedClass && !runtimeClass->IsDerivedFrom(expectedClass)) || !runtimeClass->m_pfnCreateObject)
        Throw(CArchiveException::badClass);
    if (m_maps->nesting >= MaximumNesting) Throw(CArchiveException::badIndex);
    // Owned here until the end, so an exception from Serialize destroys the half-read object.
    std::unique_ptr<CObject> object(runtimeClass->CreateObject());
    // Listed before its fields are read, so the object's own members may refer back to it.
    const std::size_t index = m_maps->loaded.size();
    m_maps->loaded.push_back({object.get(), nullptr});
    ++m_maps->nesting;
    try {
        object->Serialize(*this);
    } catch (...) {
        --m_maps->nesting;
        // Nothing read later may answer the destroyed object.
        m_maps->loaded[index].object = nullptr;
        throw;
    }
    --m_maps->nesting;
    // The caller now owns the object, but the table keeps its plain pointer for later references,
    // so it must not be deleted while loading goes on.
    return object.release();
}

CArchive& CArchive::operator<<(const CObject* object)
{
    WriteObject(object);
    return *this;
}

CArchive& CArchive::operator>>(CObject*& object)
{
    // Any class is accepted here; a caller that needs a certain one uses ReadObject with
    // expectedClass.
    object = ReadObject(nullptr);
    return *this;
}
