/*
 * Stores and loads generic objects and a few value types in binary form on top of a CArchive. The
 * constructor handles the optional header, so it comes before any object. An object is written as
 * its class key, its schema and whatever its SmartBase transfers; SmartBase may call back for
 * nested objects, and m_depth counts that nesting in both directions. Each reader must take the
 * fields in the order its writer put them, and input that does not fit ends in an archive
 * exception.
 */
#include "platform/pellix/CVantelArchive.h"

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/pellix/CGenericObject.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "platform/pellix/CompoundValue.h"
#include "platform/pellix/ObjectReference.h"
#include "platform/utility/Histogram1D.h"
#include "platform/utility/fixed_point.h"

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace {

constexpr char Magic[4] = {'V', 'N', 'T', 'L'};

// Keeps the nesting depth of objects being written or read, so a cycle or a deeply nested file stops cleanly.
class DepthGuard
{
public:
    DepthGuard(int& depth, int maxDepth) : m_depth(depth)
    {
        // Checked before the count is raised, because a constructor that throws gets no destructor
        // call to lower it again. With a limit of 3, depths 0, 1 and 2 may enter and a fourth
        // level is refused.
        if (m_depth >= maxDepth) AfxThrowArchiveException(CArchiveException::badIndex);
        ++m_depth;
    }
    // Also runs when an exception passes through, so the count is right for the next object.
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& m_depth;
};

template <class Number> void WriteFixedPoint(CVantelArchive& archive, const Number& value)
{
    archive << value.raw();
}

template <class Number> void ReadFixedPoint(CVantelArchive& archive, Number& value)
{
    // The raw number is stored, so nothing is rounded, but the width of format_type is part of the
    // file format.
    typename Number::format_type raw{};
    archive >> raw;
    value = Number::from_raw(raw);
}

template <class T> void WriteHistogram(CVantelArchive& archive, const Vantel::Math::Histogram1D<T>& histogram)
{
    // The bin count is widened to 64 bits so that the layout does not depend on the size of
    // std::size_t.
    archive << static_cast<std::uint64_t>(histogram.GetNbins()) << histogram.GetAxis().GetMin()
            << histogram.GetAxis().GetMax() << histogram.GetEntries();
    archive.WriteCount(histogram.GetCounts().size());
    for (const T& content : histogram.GetCounts())
        archive << content;
}

template <class T> void ReadHistogram(CVantelArchive& archive, Vantel::Math::Histogram1D<T>& histogram)
{
    using Histogram = Vantel::Math::Histogram1D<T>;
    std::uint64_t bins = 0;
    T lower{};
    T upper{};
    T entries{};
    archive >> bins >> lower >> upper >> entries;
    // Contents number two more than the bins: 10 bins need a count of 12. The test for at least 2
    // matters because a count of 1 minus 2 would wrap around to a huge number that a damaged bin
    // count could match.
    const std::size_t count = archive.ReadCount();
    // Checked before anything is allocated for the bins: a histogram holds no bins at all only on the default axis.
    const bool fits = count == 0 ? Vantel::Math::Axis<T>(bins, lower, upper) == Vantel::Math::Axis<T>()
                                 : count >= 2 && bins == count - 2;
    if (!fits) AfxThrowArchiveException(CArchiveException::badIndex);
    // Filled apart from the caller's histogram, which therefore stays unchanged if the file ends
    // among the contents.
    Histogram read = count == 0 ? Histogram() : Histogram(bins, lower, upper);
    for (std::size_t bin = 0; bin < count; ++bin) {
        T content{};
        archive >> content;
        read.SetBinContent(bin, content);
    }
    // Set after the bins, so the stored number stands whatever filling them does to it.
    read.SetEntries(entries);
    histogram = read;
}

} // namespace

CVantelArchive::CVantelArchive(CArchive& archive, const CString& extension, bool anyExtension, bool newerMajorVersion,
                               bool withHeader, UINT majorVersion, UINT minorVersion)
    : m_archive(archive), m_extension(extension), m_majorVersion(majorVersion), m_minorVersion(minorVersion)
{
    // Without a header the extension and versions remain those the caller passed.
    if (!withHeader) return;
    if (IsStoring())
        WriteHeader();
    else
        ReadHeader(anyExtension, newerMajorVersion);
}

void CVantelArchive::WriteHeader()
{
    m_archive.Write(Magic, sizeof Magic);
    m_archive << m_extension << static_cast<DWORD>(m_majorVersion) << static_cast<DWORD>(m_minorVersion);
}

void CVantelArchive::ReadHeader(bool anyExtension, bool newerMajorVersion)
{
    char magic[sizeof Magic];
    if (m_archive.Read(magic, sizeof magic) != sizeof magic) AfxThrowArchiveException(CArchiveException::endOfFile);
    if (std::memcmp(magic, Magic, sizeof Magic) != 0) AfxThrowArchiveException(CArchiveException::badIndex);
    CString extension;
    DWORD major = 0;
    DWORD minor = 0;
    m_archive >> extension >> major >> minor;
    if (!anyExtension && extension.CompareNoCase(m_extension) != 0)
        AfxThrowArchiveException(CArchiveException::badIndex);
    // Only the major version can refuse a file: for a caller at 3.0, a file of 3.7 or 2.9 is read,
    // while 4.0 needs newerMajorVersion.
    if (!newerMajorVersion && major > m_majorVersion) AfxThrowArchiveException(CArchiveException::badSchema);
    // Once all checks have passed, the members describe the file being read and no longer the
    // caller's expectations.
    m_extension = extension;
    m_majorVersion = major;
    m_minorVersion = minor;
}

CVantelArchive& CVantelArchive::operator<<(const CString& text)
{
    m_archive << text;
    return *this;
}

void CVantelArchive::Transfer(CompoundValue& value)
{
    value.Transfer(*this);
}

void CVantelArchive::WriteCount(std::size_t count)
{
    m_archive.WriteCount(count);
}

void CVantelArchive::WriteObject(const CGenericObject* object)
{
    const DepthGuard guard(m_depth, MaxObjectDepth);
    if (object == nullptr) {
        // An empty key stands for null. No schema follows it, and ReadObject likewise returns
        // straight after the key.
        m_archive << CString();
        return;
    }
    const CSmartTimeClass* smartClass = object->GetSmartTimeClass();
    // The key is that of the object's actual class, so a derived object comes back as what it was
    // even when its base class is asked for.
    m_archive << smartClass->GetKey() << static_cast<DWORD>(smartClass->GetSchema());
    // SmartBase serves both directions; storing only reads the object.
    const_cast<CGenericObject*>(object)->SmartBase(*this);
}

CGenericObject* CVantelArchive::ReadObject(const CSmartTimeClass* smartClass)
{
    if (smartClass == nullptr) throw std::invalid_argument("CVantelArchive::ReadObject: null class");
    const DepthGuard guard(m_depth, MaxObjectDepth);
    const CSmartTimeClass* stored = smartClass;
    // Most objects are of the very class asked for: its key, already buffered, is compared where it lies, byte for
    // byte (any other key is read and searched for).
    if (!TakeKey(smartClass->GetKey())) {
        CString key;
        m_archive >> key;
        if (key.IsEmpty()) return nullptr;
        const CString& expected = smartClass->GetKey();
        // TakeKey also declines when the key runs past the buffered bytes or is too long for a
        // one-byte length, so the expected key can still turn up here and needs no search.
        stored = std::string_view(key.GetString(), static_cast<std::size_t>(key.GetLength())) ==
                         std::string_view(expected.GetString(), static_cast<std::size_t>(expected.GetLength()))
                     ? smartClass
                     : CSmartTimeClass::FromKey(key);
    }
    DWORD schema = 0;
    m_archive >> schema;
    // An unknown key leaves stored null; a known class must be the one asked for or derived from
    // it, since the caller will use the object as such.
    if (stored == nullptr || !stored->IsDerivedFrom(smartClass)) AfxThrowArchiveException(CArchiveException::badClass);
    // Older schemas are let through; a newer one may hold data this class cannot read.
    if (schema > stored->GetSchema()) AfxThrowArchiveException(CArchiveException::badSchema);
    // Holds the object while SmartBase runs, so a failed load deletes the half-read object. It is
    // released to the caller only after success.
    std::unique_ptr<CGenericBaseClass> created(stored->CreateObject());
    // An abstract class's record makes nothing.
    CGenericObject* object = created != nullptr ? created->AsGenericObject() : nullptr;
    if (object == nullptr) AfxThrowArchiveException(CArchiveException::badClass);
    object->SmartBase(*this);
    created.release();
    return object;
}

CVantelArchive& CVantelArchive::operator<<(const GUID& guid)
{
    // Sixteen bytes in all: 4, 2 and 2 for the numbers, then 8 as they lie.
    m_archive << guid.Data1 << guid.Data2 << guid.Data3;
    m_archive.Write(guid.Data4, sizeof guid.Data4);
    return *this;
}

bool CVantelArchive::TakeKey(const CString& key)
{
    const auto length = static_cast<std::size_t>(key.GetLength());
    const BYTE* at = m_archive.BufferedData();
    // A short string is stored as one length byte and its text: a key of 5 characters needs 6
    // buffered bytes, the first being 5. The size is tested before at[0] is read. On false nothing
    // is consumed, so the caller can read the key the ordinary way.
    if (length == 0 || length >= 0xFF || m_archive.BufferedSize() <= length || at[0] != length ||
        std::memcmp(at + 1, key.GetString(), length) != 0)
        return false;
    m_archive.MarkRead(length + 1);
    return true;
}

CVantelArchive& CVantelArchive::ReadGuid(GUID& guid)
{
    // Byte by byte through the archive, which refills its buffer or refuses a file that ends too soon.
    BYTE bytes[sizeof(GUID)];
    for (BYTE& byte : bytes)
        m_archive >> byte;
    // The bytes are complete before guid is touched, so a file that ends early leaves it
    // unchanged.
    GuidFrom(bytes, guid);
    return *this;
}

CVantelArchive& CVantelArchive::operator<<(const ObjectReference& reference)
{
    // Only the identity is stored; the object referred to does not follow in the file.
    return *this << reference.GetIdentity();
}

CVantelArchive& CVantelArchive::operator>>(ObjectReference& reference)
{
    GUID identity{};
    *this >> identity;
    reference.SetPending(identity);
    return *this;
}

// No mark of the number type is written, so a value must be read back as the type it was stored
// with.
CVantelArchive& CVantelArchive::operator<<(const Vantel::Utility::FixedPoint2& value)
{
    WriteFixedPoint(*this, value);
    return *this;
}

CVantelArchive& CVantelArchive::operator>>(Vantel::Utility::FixedPoint2& value)
{
    ReadFixedPoint(*this, value);
    return *this;
}

CVantelArchive& CVantelArchive::operator<<(const Vantel::Utility::FixedPoint3& value)
{
    WriteFixedPoint(*this, value);
    return *this;
}

CVantelArchive& CVantelArchive::operator>>(Vantel::Utility::FixedPoint3& value)
{
    ReadFixedPoint(*this, value);
    return *this;
}

// The histogram templates are local to this file, so each number type needs its own pair of
// operators here.
CVantelArchive& CVantelArchive::operator<<(const Vantel::Math::Histogram1D<Vantel::Utility::FixedPoint2>& histogram)
{
    WriteHistogram(*this, histogram);
    return *this;
}

CVantelArchive& CVantelArchive::operator>>(Vantel::Math::Histogram1D<Vantel::Utility::FixedPoint2>& histogram)
{
    ReadHistogram(*this, histogram);
    return *this;
}

CVantelArchive& CVantelArchive::operator<<(const Vantel::Math::Histogram1D<Vantel::Utility::FixedPoint3>& histogram)
{
    WriteHistogram(*this, histogram);
    return *this;
}

// Histograms of both number types share one layout without a type mark, so the caller must pass
// the type that was stored.
CVantelArchive& CVantelArchive::operator>>(Vantel::Math::Histogram1D<Vantel::Utility::FixedPoint3>& histogram)
{
    ReadHistogram(*this, histogram);
    return *this;
}
