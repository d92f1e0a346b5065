#pragma once
// The library's string: UTF-8 bytes (TCHAR is char), indexed and measured in bytes. Case operations and trimming
// touch ASCII only, so multi-byte characters pass through unchanged.

#include "platform/mfc/FormatArg.h"
#include "platform/win/WinTypes.h"

#include <compare>
#include <initializer_list>
#include <string>

class CString
{
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(LPCTSTR text);
    CString(LPCTSTR text, int length);
    explicit CString(TCHAR ch, int repeat = 1);
    explicit CString(const std::string& text);

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(LPCTSTR text);
    CString& operator=(TCHAR ch);
    // The first length bytes of text, kept in the room the string already has where they fit.
    void SetString(LPCTSTR text, int length);

    CString& operator+=(const CString& text);
    CString& operator+=(LPCTSTR text);
    CString& operator+=(TCHAR ch);
    void Append(LPCTSTR text);
    void Append(LPCTSTR text, int length);
    void AppendChar(TCHAR ch);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    BOOL IsEmpty() const { return m_text.empty(); }
    void Empty();
    // Index outside the string: CInvalidArgException.
    TCHAR GetAt(int index) const;
    void SetAt(int index, TCHAR ch);
    TCHAR operator[](int index) const;
    LPCTSTR GetString() const { return m_text.c_str(); }
    operator LPCTSTR() const { return m_text.c_str(); }

    int Compare(LPCTSTR other) const;
    // Ignores ASCII case only.
    int CompareNoCase(LPCTSTR other) const;

    // Byte positions; -1 when not found.
    int Find(TCHAR ch, int start = 0) const;
    int Find(LPCTSTR sub, int start = 0) const;
    int ReverseFind(TCHAR ch) const;
    int FindOneOf(LPCTSTR charSet) const;

    // Counts and positions are clamped to the string, as callers rely on for short names.
    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;
    CString SpanIncluding(LPCTSTR charSet) const;
    CString SpanExcluding(LPCTSTR charSet) const;
    // The next token after start, skipping leading delimiters; when none is left, an empty string and start = -1.
    CString Tokenize(LPCTSTR delimiters, int& start) const;

    CString& Trim();
    CString& Trim(TCHAR target);
    CString& Trim(LPCTSTR targets);
    CString& TrimLeft();
    CString& TrimLeft(TCHAR target);
    CString& TrimLeft(LPCTSTR targets);
    CString& TrimRight();
    CString& TrimRight(TCHAR target);
    CString& TrimRight(LPCTSTR targets);

    // Each answers how many occurrences it changed or removed.
    int Replace(TCHAR oldChar, TCHAR newChar);
    int Replace(LPCTSTR oldText, LPCTSTR newText);
    int Remove(TCHAR ch);
    // Each answers the new length.
    int Insert(int index, TCHAR ch);
    int Insert(int index, LPCTSTR text);
    int Delete(int index, int count = 1);

    CString& MakeLower();
    CString& MakeUpper();
    CString& MakeReverse();

    // A writable buffer of at least minLength bytes plus the terminator; ReleaseBuffer(-1) takes the length up to
    // the first zero byte.
    LPTSTR GetBuffer();
    LPTSTR GetBuffer(int minLength);
    LPTSTR GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // The string-table entry with this id; FALSE, leaving the string as it was, when there is none.
    BOOL LoadString(UINT id);

    // printf-style, always in the C locale. Arguments may be numbers of any width, text (char pointers, CString)
    // or pointers; a missing or mismatched argument raises CInvalidArgException instead of reading garbage.
    template <typename... Args> void Format(LPCTSTR format, const Args&... args)
    {
        FormatArgs(format, {Mfc::detail::MakeFormatArg(args)...});
    }
    // The format is the string-table entry formatId.
    template <typename... Args> void Format(UINT formatId, const Args&... args)
    {
        CString format;
        format.LoadString(formatId);
        FormatArgs(format, {Mfc::detail::MakeFormatArg(args)...});
    }
    template <typename... Args> void AppendFormat(LPCTSTR format, const Args&... args)
    {
        AppendFormatArgs(format, {Mfc::detail::MakeFormatArg(args)...});
    }

private:
    void FormatArgs(LPCTSTR format, std::initializer_list<Mfc::detail::FormatArg> args);
    void AppendFormatArgs(LPCTSTR format, std::initializer_list<Mfc::detail::FormatArg> args);
    std::string::size_type CheckedIndex(int index) const;

    std::string m_text;
};

CString operator+(const CString& left, const CString& right);
CString operator+(const CString& left, LPCTSTR right);
CString operator+(LPCTSTR left, const CString& right);
CString operator+(const CString& left, TCHAR right);
CString operator+(TCHAR left, const CString& right);

// The other comparisons, either way round, are rewritten from these.
bool operator==(const CString& left, const CString& right);
bool operator==(const CString& left, LPCTSTR right);
std::strong_ordering operator<=>(const CString& left, const CString& right);
std::strong_ordering operator<=>(const CString& left, LPCTSTR right);
