#pragma once
// The generic-object archive over a framework CArchive: a header naming the file's extension and version, then
// values, strings and whole objects with their class. Loading trusts nothing: lengths and counts must fit in what is
// left of the file (the framework archive checks), objects nest only so deep, and anything malformed raises
// CArchiveException (data missing: endOfFile; wrong header or structure: badIndex; unknown or unexpected class:
// badClass; newer version: badSchema).

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CString.h"
#include "platform/utility/fixed_point_fwd.h"
#include "platform/win/GUID.h"
#include "platform/win/WinTypes.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

class CGenericObject;
class CSmartTimeClass;
class CompoundValue;
class ObjectReference;

namespace Vantel::Math {
template <typename T> class Histogram1D;
} // namespace Vantel::Math

class CVantelArchive
{
public:
    static constexpr UINT defaultMajorVersion = 1;
    static constexpr UINT defaultMinorVersion = 0;
    // Deepest nesting of objects inside objects (arrays of arrays).
    static constexpr int MaxObjectDepth = 64;

    // Storing writes the header at once, loading reads and checks it (when withHeader). The extension is compared
    // ignoring case unless anyExtension; a file of a newer major version is refused unless newerMajorVersion.
    CVantelArchive(CArchive& archive, const CString& extension, bool anyExtension, bool newerMajorVersion,
                   bool withHeader, UINT majorVersion, UINT minorVersion);
    CVantelArchive(const CVantelArchive&) = delete;
    CVantelArchive& operator=(const CVantelArchive&) = delete;

    bool IsStoring() const { return m_archive.IsStoring() != FALSE; }
    bool IsLoading() const { return !IsStoring(); }
    // The framework archive underneath, for readers that take values straight from its buffer.
    CArchive& GetArchive() { return m_archive; }
    // The extension and version of the file: as given when storing, as read when loading with a header.
    const CString& GetExtension() const { return m_extension; }
    UINT GetMajorVersion() const { return m_majorVersion; }
    UINT GetMinorVersion() const { return m_minorVersion; }

    CVantelArchive& operator<<(const CString& text);
    // Without it a string literal would be written as a bool.
    CVantelArchive& operator<<(LPCTSTR text) { return *this << CString(text); }
    CVantelArchive& operator>>(CString& text)
    {
        m_archive >> text;
        return *this;
    }
    // Numbers keep their size on the file; bool is one byte.
    template <typename T>
    requires std::is_arithmetic_v<T> CVantelArchive& operator<<(T value)
    {
        m_archive << value;
        return *this;
    }
    template <typename T>
    requires std::is_arithmetic_v<T> CVantelArchive& operator>>(T& value)
    {
        m_archive >> value;
        return *this;
    }

    CVantelArchive& operator<<(const GUID& guid);
    // Every object and reference of a file has one, so the common case, all sixteen bytes buffered, is taken here.
    CVantelArchive& operator>>(GUID& guid)
    {
        if (m_archive.BufferedSize() >= sizeof(GUID)) {
            GuidFrom(m_archive.BufferedData(), guid);
            m_archive.MarkRead(sizeof(GUID));
            return *this;
        }
        return ReadGuid(guid);
    }
    // The identity stored in the sixteen bytes: the three numbers little-endian, then the eight bytes.
    static void GuidFrom(const BYTE* bytes, GUID& guid)
    {
        if constexpr (std::endian::native == std::endian::little) {
            static_assert(sizeof(GUID) == 16 && std::is_trivially_copyable_v<GUID>);
            std::memcpy(&guid, bytes, sizeof(GUID));
        } else {
            guid.Data1 = static_cast<DWORD>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | DWORD{bytes[3]} << 24);
            guid.Data2 = static_cast<WORD>(bytes[4] | bytes[5] << 8);
            guid.Data3 = static_cast<WORD>(bytes[6] | bytes[7] << 8);
            std::memcpy(guid.Data4, bytes + 8, sizeof guid.Data4);
        }
    }
    // The stored count of 10^-N units.
    CVantelArchive& operator<<(const Vantel::Utility::FixedPoint2& value);
    CVantelArchive& operator>>(Vantel::Utility::FixedPoint2& value);
    CVantelArchive& operator<<(const Vantel::Utility::FixedPoint3& value);
    CVantelArchive& operator>>(Vantel::Utility::FixedPoint3& value);
    // The axis, the entry count and every bin, underflow and overflow included. A histogram whose bins do not match
    // its axis is refused (badIndex).
    CVantelArchive& operator<<(const Vantel::Math::Histogram1D<Vantel::Utility::FixedPoint2>& histogram);
    CVantelArchive& operator>>(Vantel::Math::Histogram1D<Vantel::Utility::FixedPoint2>& histogram);
    CVantelArchive& operator<<(const Vantel::Math::Histogram1D<Vantel::Utility::FixedPoint3>& histogram);
    CVantelArchive& operator>>(Vantel::Math::Histogram1D<Vantel::Utility::FixedPoint3>& histogram);
    // The target's identity; a reference read back awaits resolution.
    CVantelArchive& operator<<(const ObjectReference& reference);
    CVantelArchive& operator>>(ObjectReference& reference);

    // Writes or reads one value, whichever way the archive goes; what SmartBase is made of.
    template <class T> void Transfer(T& value)
    {
        if (IsStoring())
            *this << value;
        else
            *this >> value;
    }
    // A value of varying parts transfers itself.
    void Transfer(CompoundValue& value);

    // A count of elements that follow, each at least one byte long.
    void WriteCount(std::size_t count);
    std::size_t ReadCount() { return m_archive.ReadCount(); }

    // The object's class key and schema, then its SmartBase; a null object is stored as such.
    void WriteObject(const CGenericObject* object);
    // A new object, owned by the caller, of the given class or one derived from it; null when a null was stored.
    CGenericObject* ReadObject(const CSmartTimeClass* smartClass);

private:
    void WriteHeader();
    CVantelArchive& ReadGuid(GUID& guid);
    // Whether the next text, already buffered, is this key; then it is read.
    bool TakeKey(const CString& key);
    void ReadHeader(bool anyExtension, bool newerMajorVersion);

    CArchive& m_archive;
    CString m_extension;
    UINT m_majorVersion;
    UINT m_minorVersion;
    int m_depth = 0;
};
