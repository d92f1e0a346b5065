/*
 * Implements a byte string on top of one std::string, together with the printf-style formatter
 * that fills it. Null text is mostly taken as empty, and positions in the cutting and editing
 * calls are clamped, while indexed access and formatting raise an exception on bad input.
 * Formatting runs a parser over the format, which pulls typed arguments in order and hands each
 * rebuilt directive to LocaleFormat; the finished text reaches the string only after the whole
 * format has succeeded. Comparisons and span scans work on the C string, so they stop at the first
 * zero byte, whereas length, searching and trimming use the full stored size.
 */
#include "platform/mfc/CString.h"

#include "platform/mfc/CException.h"
#include "platform/mfc/LocaleFormat.h"
#include "resources/ResourceTable.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using Mfc::detail::FormatArg;
using Mfc::detail::LocaleFormat;

constexpr const char* Whitespace = " \t\n\v\f\r";

// The zero test comes first because strchr also matches the terminator of the set, so a zero byte
// would otherwise count as a member. A null set has no members.
bool IsIn(char ch, LPCTSTR set)
{
    return ch != '\0' && set && std::strchr(set, ch) != nullptr;
}

// Bytes of multi-byte UTF-8 characters lie outside 'A' to 'Z' and come back unchanged, whatever
// the signedness of char.
char AsciiLower(char ch)
{
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

char AsciiUpper(char ch)
{
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

// Reduces a difference to -1, 0 or 1; strcmp promises only the sign of its result, not its size.
int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// Reads the printf-style format one conversion at a time and takes each argument as the conversion asks.
class PrintfFormatter
{
public:
    // Keeps pointers into the argument list and a reference to the output, so both must outlive
    // the formatter. The callers here use it as a temporary within one statement.
    PrintfFormatter(std::string& out, std::initializer_list<FormatArg> args)
        : m_out(out), m_next(args.begin()), m_end(args.end())
    {
    }

    // Copies plain bytes and hands over at each '%', resuming where Conversion says the directive
    // ended. Arguments left over at the end are ignored, as in printf. On an exception, out keeps
    // the part already written.
    void Run(LPCTSTR format)
    {
        if (!format) AfxThrowInvalidArgException();
        for (const char* p = format; *p;) {
            if (*p != '%') {
                m_out.push_back(*p++);
                continue;
            }
            p = Conversion(p + 1);
        }
    }

private:
    // Integer width a length modifier selects, as on Windows: no modifier and 'l' are 32 bits.
    enum class Width
    {
        Bits8,
        Bits16,
        Bits32,
        Bits64
    };

    // Starts just after the '%' and returns the position after the conversion letter. It rebuilds
    // the directive from flags, width and precision, but keeps the length modifier apart as a
    // Width. Integers are cut to that width first and then always printed as long long: "%hhd"
    // with 300 becomes "%lld" with 44.
    const char* Conversion(const char* p)
    {
        std::string directive = "%";
        // The test of *p is needed because strchr would match the terminator and run past the end
        // of the format.
        while (*p && std::strchr("-+ #0", *p))
            directive.push_back(*p++);
        // A '*' takes its argument here, before the value to be printed, so the argument order is
        // width, precision, value.
        p = Number(p, directive);
        if (*p == '.') {
            directive.push_back(*p++);
            p = Number(p, directive);
        }
        // The two-letter modifiers are tested before their one-letter forms; otherwise "hh" would
        // be read as 'h' followed by an unknown conversion.
        Width width = Width::Bits32;
        if (p[0] == 'h' && p[1] == 'h') {
            width = Width::Bits8;
            p += 2;
        } else if (p[0] == 'h') {
            width = Width::Bits16;
            ++p;
        } else if (p[0] == 'l' && p[1] == 'l') {
            width = Width::Bits64;
            p += 2;
        } else if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
            width = Width::Bits64;
            p += 3;
        } else if (p[0] == 'I' && p[1] == '3' && p[2] == '2') {
            // "I32" is the default width, so only the pointer moves.
            p += 3;
        } else if (*p == 'I' || *p == 'z' || *p == 'j' || *p == 't') {
            width = Width::Bits64;
            ++p;
        } else if (*p == 'l' || *p == 'L' || *p == 'w') {
            // These modifiers change nothing: "%ld" stays 32 bits, and in "%lf" the 'l' is
            // dropped, giving "%f".
            ++p;
        }
        const char conversion = *p;
        // A format that ends inside a directive, such as "50%", is an error rather than a literal
        // percent sign.
        if (conversion == '\0') AfxThrowInvalidArgException();
        switch (conversion) {
        case '%':
            // Takes no argument, and any flags or width read before it are dropped.
            m_out.push_back('%');
            break;
        case 'd':
        case 'i':
            // Without a 64-bit modifier the upper half is lost: 4294967297 under "%d" prints 1.
            LocaleFormat::AppendNumber(m_out, (directive + "lld").c_str(), Truncated(Integer(Take()), width));
            break;
        case 'u':
        case 'o':
        case 'x':
        case 'X':
            // A negative argument shows its bit pattern at the chosen width: -1 under "%x" gives
            // ffffffff, under "%hx" ffff.
            LocaleFormat::AppendNumber(m_out, (directive + "ll" + conversion).c_str(),
                                       TruncatedUnsigned(Integer(Take()), width));
            break;
        case 'c':
        case 'C':
            LocaleFormat::AppendNumber(m_out, (directive + "c").c_str(), Truncated(Integer(Take()), Width::Bits8));
            break;
        case 'e':
        case 'E':
        case 'f':
        case 'F':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            // Width plays no part here, since each accepted argument becomes a double.
            LocaleFormat::AppendNumber(m_out, (directive + conversion).c_str(), Floating(Take()));
            break;
        case 's':
        case 'S': {
            const FormatArg& arg = Take();
            if (arg.kind != FormatArg::Kind::Text) AfxThrowInvalidArgException();
            // A null text pointer prints as "(null)", still subject to the directive's width and
            // precision.
            LocaleFormat::AppendText(m_out, (directive + "s").c_str(), arg.s ? arg.s : "(null)");
            break;
        }
        case 'p': {
            const FormatArg& arg = Take();
            if (arg.kind != FormatArg::Kind::Pointer && arg.kind != FormatArg::Kind::Text)
                AfxThrowInvalidArgException();
            // Windows prints a pointer as all its hex digits, upper case.
            LocaleFormat::AppendNumber(m_out, "%016llX",
                                       static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(arg.p)));
            break;
        }
        default:
            // Includes %n: writing through an argument is never wanted.
            AfxThrowInvalidArgException();
        }
        return p + 1;
    }

    // Digits, or '*' taking an int argument, copied into directive.
    // A width or precision no text needs would make the formatter allocate without bound ("%01547680910X").
    static constexpr long long MaxFieldWidth = 65536;

    // Returns the position after the number. With no digits it adds nothing and returns p
    // unchanged, so "%d" has no width and "%.f" keeps a bare dot, which printf reads as precision
    // 0.
    const char* Number(const char* p, std::string& directive)
    {
        if (*p == '*') {
            // A negative width is written with its minus sign, which printf reads as the
            // left-align flag: '*' with -8 turns "%*d" into "%-8lld".
            const long long value = Truncated(Integer(Take()), Width::Bits32);
            if (value > MaxFieldWidth || value < -MaxFieldWidth) AfxThrowInvalidArgException();
            directive += std::to_string(value);
            return p + 1;
        }
        long long value = 0;
        while (*p >= '0' && *p <= '9') {
            value = value * 10 + (*p - '0');
            // Checked after each digit, so value stops growing long before it could overflow,
            // however many digits follow.
            if (value > MaxFieldWidth) AfxThrowInvalidArgException();
            directive.push_back(*p++);
        }
        return p;
    }

    // Arguments are used strictly once and in order; running out raises an exception instead of
    // reading past the list.
    const FormatArg& Take()
    {
        if (m_next == m_end) AfxThrowInvalidArgException();
        return *m_next++;
    }

    // A floating argument is refused, not rounded: "%d" with 2.5 raises an exception. An unsigned
    // value passes through with its bits intact, and the truncation that follows gives it its
    // final meaning.
    static long long Integer(const FormatArg& arg)
    {
        switch (arg.kind) {
        case FormatArg::Kind::Signed:
            return arg.i;
        case FormatArg::Kind::Unsigned:
            return static_cast<long long>(arg.u);
        case FormatArg::Kind::Floating:
        case FormatArg::Kind::Text:
        case FormatArg::Kind::Pointer:
            break;
        }
        AfxThrowInvalidArgException();
    }

    // Unlike Integer, this accepts the other number kinds, so "%.1f" with the integer 3 prints
    // 3.0.
    static double Floating(const FormatArg& arg)
    {
        switch (arg.kind) {
        case FormatArg::Kind::Floating:
            return arg.d;
        case FormatArg::Kind::Signed:
            return static_cast<double>(arg.i);
        case FormatArg::Kind::Unsigned:
            return static_cast<double>(arg.u);
        case FormatArg::Kind::Text:
        case FormatArg::Kind::Pointer:
            break;
        }
        AfxThrowInvalidArgException();
    }

    // Keeps the low bits and extends the sign: 200 at 8 bits becomes -56.
    static long long Truncated(long long value, Width width)
    {
        switch (width) {
        case Width::Bits8:
            return static_cast<signed char>(value);
        case Width::Bits16:
            return static_cast<short>(value);
        case Width::Bits32:
            return static_cast<std::int32_t>(value);
        case Width::Bits64:
            break;
        }
        return value;
    }

    // Masks instead of casting to a signed type, so the upper bits are zero: -1 at 16 bits becomes
    // 65535.
    static unsigned long long TruncatedUnsigned(long long value, Width width)
    {
        const auto bits = static_cast<unsigned long long>(value);
        switch (width) {
        case Width::Bits8:
            return bits & 0xFFu;
        case Width::Bits16:
            return bits & 0xFFFFu;
        case Width::Bits32:
            return bits & 0xFFFFFFFFu;
        case Width::Bits64:
            break;
        }
        return bits;
    }

    std::string& m_out;
    const FormatArg* m_next;
    const FormatArg* m_end;
};

} // namespace

// The null test is needed because building a std::string from a null pointer is undefined.
CString::CString(LPCTSTR text) : m_text(text ? text : "") {}

// Copies exactly length bytes, including zero bytes, so text must hold that many. Null is accepted
// only with length 0.
CString::CString(LPCTSTR text, int length)
{
    if (length < 0 || (!text && length > 0)) AfxThrowInvalidArgException();
    if (text) m_text.assign(text, static_cast<std::size_t>(length));
}

// A negative repeat gives an empty string; cast directly to size_t it would ask for an enormous
// one.
CString::CString(TCHAR ch, int repeat) : m_text(static_cast<std::size_t>(std::max(repeat, 0)), ch) {}

CString::CString(const std::string& text) : m_text(text) {}

// Follows the same rules as the constructor with a length, and replaces the old content.
void CString::SetString(LPCTSTR text, int length)
{
    if (length < 0 || (!text && length > 0)) AfxThrowInvalidArgException();
    m_text.assign(text ? text : "", static_cast<std::size_t>(length));
}

CString& CString::operator=(LPCTSTR text)
{
    m_text = text ? text : "";
    return *this;
}

CString& CString::operator=(TCHAR ch)
{
    m_text.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const CString& text)
{
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(LPCTSTR text)
{
    Append(text);
    return *this;
}

CString& CString::operator+=(TCHAR ch)
{
    m_text.push_back(ch);
    return *this;
}

void CString::Append(LPCTSTR text)
{
    if (text) m_text += text;
}

// More lenient than SetString: a null text or a length of zero or less adds nothing. strnlen stops
// at a zero byte, so length is an upper limit and text may be shorter.
void CString::Append(LPCTSTR text, int length)
{
    if (text && length > 0) m_text.append(text, strnlen(text, static_cast<std::size_t>(length)));
}

void CString::AppendChar(TCHAR ch)
{
    m_text.push_back(ch);
}

void CString::Empty()
{
    m_text.clear();
}

// The one range check behind GetAt, SetAt and operator[]. The length itself is out of range, so
// the terminator can be neither read nor overwritten through them.
std::string::size_type CString::CheckedIndex(int index) const
{
    if (index < 0 || index >= GetLength()) AfxThrowInvalidArgException();
    return static_cast<std::string::size_type>(index);
}

TCHAR CString::GetAt(int index) const
{
    return m_text[CheckedIndex(index)];
}

void CString::SetAt(int index, TCHAR ch)
{
    m_text[CheckedIndex(index)] = ch;
}

TCHAR CString::operator[](int index) const
{
    return GetAt(index);
}

// Orders by unsigned byte value, which for UTF-8 is also code point order. Null compares equal to
// an empty string.
int CString::Compare(LPCTSTR other) const
{
    return Sign(std::strcmp(m_text.c_str(), other ? other : ""));
}

// Walks both strings until the folded bytes differ or both end. A shorter string ends in zero and
// so sorts first: "AB" against "abc" compares 0 with 'c' and gives -1.
int CString::CompareNoCase(LPCTSTR other) const
{
    const char* a = m_text.c_str();
    const char* b = other ? other : "";
    for (;; ++a, ++b) {
        // The unsigned casts place bytes from 0x80 up after ASCII, the order strcmp uses in
        // Compare.
        const auto ca = static_cast<unsigned char>(AsciiLower(*a));
        const auto cb = static_cast<unsigned char>(AsciiLower(*b));
        if (ca != cb || ca == 0) return Sign(static_cast<int>(ca) - static_cast<int>(cb));
    }
}

int CString::Find(TCHAR ch, int start) const
{
    if (start < 0 || start >= GetLength()) return -1;
    const auto at = m_text.find(ch, static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

// Here start may equal the length, unlike in the search for a character, because an empty sub
// matches there: looking for "" from 3 in "abc" gives 3.
int CString::Find(LPCTSTR sub, int start) const
{
    if (!sub || start < 0 || start > GetLength()) return -1;
    const auto at = m_text.find(sub, static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(TCHAR ch) const
{
    const auto at = m_text.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(LPCTSTR charSet) const
{
    if (!charSet) return -1;
    const auto at = m_text.find_first_of(charSet);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

// All the cutting methods end up here. In "abcdef", Mid(4, 10) clamps count to 2 and gives "ef"; a
// negative first becomes 0 without shortening count.
CString CString::Mid(int first, int count) const
{
    const int length = GetLength();
    first = std::clamp(first, 0, length);
    // Relies on first being clamped already; otherwise length - first could be negative and the
    // clamp would have crossed bounds.
    count = std::clamp(count, 0, length - first);
    return CString(m_text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Right(int count) const
{
    const int length = GetLength();
    // Clamping before the subtraction keeps the start position from going negative.
    count = std::clamp(count, 0, length);
    return Mid(length - count, count);
}

CString CString::SpanIncluding(LPCTSTR charSet) const
{
    // With no set nothing can be included, so the result is empty; SpanExcluding likewise returns
    // the whole string for null.
    if (!charSet) return CString();
    return Left(static_cast<int>(std::strspn(m_text.c_str(), charSet)));
}

CString CString::SpanExcluding(LPCTSTR charSet) const
{
    if (!charSet) return *this;
    return Left(static_cast<int>(std::strcspn(m_text.c_str(), charSet)));
}

// Call it repeatedly with the same start variable, first set to 0. On "a,,b" with "," it returns
// "a" and sets start to 2, then "b" with start 4, then an empty string with start -1. A token that
// is found is never empty, so an empty result means the end.
CString CString::Tokenize(LPCTSTR delimiters, int& start) const
{
    if (start >= 0 && start < GetLength()) {
        const char* set = delimiters ? delimiters : "";
        const auto first = m_text.find_first_not_of(set, static_cast<std::size_t>(start));
        if (first != std::string::npos) {
            auto end = m_text.find_first_of(set, first);
            if (end == std::string::npos) end = m_text.size();
            // Steps over the one delimiter that ended the token, but not beyond the end when the
            // last token has none.
            start = static_cast<int>(std::min(end + 1, m_text.size()));
            return CString(m_text.substr(first, end - first));
        }
    }
    start = -1;
    return CString();
}

// Cutting the right end first leaves fewer bytes for TrimLeft to move.
CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::Trim(TCHAR target)
{
    return TrimRight(target).TrimLeft(target);
}

CString& CString::Trim(LPCTSTR targets)
{
    return TrimRight(targets).TrimLeft(targets);
}

CString& CString::TrimLeft()
{
    return TrimLeft(Whitespace);
}

// Wraps the character as a one-character set. A zero byte gives an empty set, so nothing is
// trimmed.
CString& CString::TrimLeft(TCHAR target)
{
    const char targets[] = {target, '\0'};
    return TrimLeft(targets);
}

// Counts the leading bytes found in the set, then erases them in one step. A null set trims
// nothing.
CString& CString::TrimLeft(LPCTSTR targets)
{
    std::size_t first = 0;
    while (first < m_text.size() && IsIn(m_text[first], targets))
        ++first;
    m_text.erase(0, first);
    return *this;
}

CString& CString::TrimRight()
{
    return TrimRight(Whitespace);
}

CString& CString::TrimRight(TCHAR target)
{
    const char targets[] = {target, '\0'};
    return TrimRight(targets);
}

CString& CString::TrimRight(LPCTSTR targets)
{
    std::size_t end = m_text.size();
    while (end > 0 && IsIn(m_text[end - 1], targets))
        --end;
    m_text.resize(end);
    return *this;
}

int CString::Replace(TCHAR oldChar, TCHAR newChar)
{
    int count = 0;
    for (char& ch : m_text)
        if (ch == oldChar) {
            ch = newChar;
            ++count;
        }
    return count;
}

// Builds the result beside the original and swaps it in at the end. The search resumes after each
// match in the old text, so inserted text is never searched again: replacing "aa" with "a" in
// "aaa" gives "aa" and a count of 1.
int CString::Replace(LPCTSTR oldText, LPCTSTR newText)
{
    // An empty search text would match at every position without moving forward, so it is refused.
    if (!oldText || !*oldText) return 0;
    const std::string from(oldText);
    const std::string to(newText ? newText : "");
    std::string result;
    int count = 0;
    std::size_t pos = 0;
    for (auto at = m_text.find(from); at != std::string::npos; at = m_text.find(from, pos)) {
        result.append(m_text, pos, at - pos);
        result += to;
        pos = at + from.size();
        ++count;
    }
    result.append(m_text, pos, std::string::npos);
    m_text.swap(result);
    return count;
}

// std::remove only moves the kept bytes forward; the erase drops the tail, and the change in size
// is the count.
int CString::Remove(TCHAR ch)
{
    const auto before = m_text.size();
    m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
    return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, TCHAR ch)
{
    const char text[] = {ch, '\0'};
    return Insert(index, text);
}

// An index outside the string means its nearest end, so a large index appends. Null text leaves
// the string alone but still answers its length.
int CString::Insert(int index, LPCTSTR text)
{
    index = std::clamp(index, 0, GetLength());
    if (text) m_text.insert(static_cast<std::size_t>(index), text);
    return GetLength();
}

// Clamped in the same order as Mid: Delete(3, 10) on "abcde" removes "de" and answers 3.
int CString::Delete(int index, int count)
{
    const int length = GetLength();
    index = std::clamp(index, 0, length);
    count = std::clamp(count, 0, length - index);
    m_text.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    return GetLength();
}

CString& CString::MakeLower()
{
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), AsciiLower);
    return *this;
}

CString& CString::MakeUpper()
{
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), AsciiUpper);
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

LPTSTR CString::GetBuffer()
{
    return m_text.data();
}

// Growing pads with zero bytes and changes GetLength at once, so ReleaseBuffer must follow. With
// "abc", GetBuffer(10) makes the length 10; after "hello" is written there, ReleaseBuffer() brings
// it to 5. The pointer holds only until the string is next resized or reassigned.
LPTSTR CString::GetBuffer(int minLength)
{
    if (minLength > GetLength()) m_text.resize(static_cast<std::size_t>(minLength));
    return m_text.data();
}

// Unlike GetBuffer, this also shortens, and the length is already final if all the bytes are
// filled. A negative length counts as 0.
LPTSTR CString::GetBufferSetLength(int length)
{
    m_text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return m_text.data();
}

// Can only shorten: a newLength beyond the current size is cut to it.
void CString::ReleaseBuffer(int newLength)
{
    // The string's own terminator stays behind the buffer, so the scan for a zero byte cannot run past it.
    const std::size_t length = newLength < 0 ? strnlen(m_text.data(), m_text.size())
                                             : std::min(static_cast<std::size_t>(newLength), m_text.size());
    m_text.resize(length);
}

BOOL CString::LoadString(UINT id)
{
    const char* text = Resources::FindString(id);
    if (!text) return FALSE;
    m_text = text;
    return TRUE;
}

// Formats into a separate string first, so an exception leaves the old content in place and an
// argument may point at this string's own text, as in s.Format("%s!", s).
void CString::FormatArgs(LPCTSTR format, std::initializer_list<FormatArg> args)
{
    std::string text;
    PrintfFormatter(text, args).Run(format);
    m_text.swap(text);
}

// Uses a separate string for the same reasons, so a failed format appends nothing at all.
void CString::AppendFormatArgs(LPCTSTR format, std::initializer_list<FormatArg> args)
{
    std::string text;
    PrintfFormatter(text, args).Run(format);
    m_text += text;
}

CString operator+(const CString& left, const CString& right)
{
    CString result(left);
    result += right;
    return result;
}

CString operator+(const CString& left, LPCTSTR right)
{
    CString result(left);
    result += right;
    return result;
}

CString operator+(LPCTSTR left, const CString& right)
{
    CString result(left);
    result += right;
    return result;
}

CString operator+(const CString& left, TCHAR right)
{
    CString result(left);
    result += right;
    return result;
}

// The character constructor is explicit, so this direct initialization is what turns left into a
// one-character string.
CString operator+(TCHAR left, const CString& right)
{
    CString result(left);
    result += right;
    return result;
}

// The right side converts to a C string for Compare, so bytes after an embedded zero do not count.
bool operator==(const CString& left, const CString& right)
{
    return left.Compare(right) == 0;
}

bool operator==(const CString& left, LPCTSTR right)
{
    return left.Compare(right) == 0;
}

// Compare yields -1, 0 or 1, and comparing that with 0 turns it into the ordering type.
std::strong_ordering operator<=>(const CString& left, const CString& right)
{
    return left.Compare(right) <=> 0;
}

std::strong_ordering operator<=>(const CString& left, LPCTSTR right)
{
    return left.Compare(right) <=> 0;
}
