/*
 * Checks the string class: formatting, comparison, searching and slicing, editing in place, tokens
 * and direct access to the buffer. Slices clamp positions that lie outside the text, while
 * single-character access and unfit format arguments raise an exception, and the tests keep these
 * two manners apart.
 */
#include "platform/mfc/CString.h"

#include "tests/platform/core/CaughtException.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <functional>

namespace {

struct FormatCase
{
    const char* label;
    CString text;
    const char* expected;
};

// Arguments go on with their types intact, so string objects can be passed for %s and a mismatch
// can be noticed.
CString Formatted(LPCTSTR format, const auto&... args)
{
    CString s;
    s.Format(format, args...);
    return s;
}

TEST(CStringTest, FormatPatternsTheLibraryUses)
{
    const CString name("Gate");
    const LONG negative = -5;
    // The lengths follow 32-bit Windows habits: %ld and %u take 32 bits, so -1 prints as
    // 4294967295, and %I64d takes 64.
    const FormatCase cases[] = {
        {"string object", Formatted("Copy of %s", name), "Copy of Gate"},
        {"integer", Formatted("%d", 42), "42"},
        {"zero padded", Formatted(" #%03d", 7), " #007"},
        {"three decimals", Formatted("%.3f", 2.0 / 3.0), "0.667"},
        {"percent after number", Formatted("%.03f%%", 12.5), "12.500%"},
        {"width and precision", Formatted("%2.1f", 3.14159), "3.1"},
        {"one digit", Formatted("%1d", 123), "123"},
        {"no decimals", Formatted("%2.0f", 7.4), " 7"},
        {"padded then string", Formatted("%3d%s", 5, "s"), "  5s"},
        {"literal percent", Formatted("100%%"), "100%"},
        {"long double spelling", Formatted("%.3lf", 1.25), "1.250"},
        {"32-bit long", Formatted("%ld", negative), "-5"},
        {"64-bit", Formatted("%I64d", 1234567890123LL), "1234567890123"},
        {"unsigned of negative is 32-bit", Formatted("%u", -1), "4294967295"},
        {"hex", Formatted("%04X", 0xBEEF), "BEEF"},
        {"star width", Formatted("[%*d]", 4, 9), "[   9]"},
        {"left aligned text", Formatted("[%-5s]", "ab"), "[ab   ]"},
        {"character", Formatted("%c%c", 'O', 'K'), "OK"},
        {"null text", Formatted("%s", static_cast<const char*>(nullptr)), "(null)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_STREQ(c.expected, c.text);
    }
}

TEST(CStringTest, AppendFormatKeepsTheStart)
{
    CString s("Record ");
    s.AppendFormat("%d of %d", 3, 7);
    EXPECT_STREQ("Record 3 of 7", s);
}

TEST(CStringTest, FormatRefusesArgumentsThatDoNotFit)
{
    // In order: too few arguments, a number for text, a fraction for an integer, %n, and a lone
    // percent at the end.
    const std::function<void()> calls[] = {
        [] { Formatted("%d %d", 1); }, [] { Formatted("%s", 5); },       [] { Formatted("%d", 1.5); },
        [] { Formatted("%n", 0); },    [] { Formatted("ends with %"); },
        // Widths and precisions no text needs once made the formatter allocate gigabytes.
        [] { Formatted("%01547680910X", 1); }, [] { Formatted("%.99999999f", 1.0); },
        [] { Formatted("%*d", 100000000, 1); },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Caught<CInvalidArgException>(calls[i]));
    }
}

TEST(CStringTest, FormatIgnoresTheProcessLocale)
{
    const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // Without the locale the decimal comma could not appear, and the test would prove nothing.
    if (!german) GTEST_SKIP() << "no German locale installed";
    const CString s = Formatted("%.2f", 1.5);
    // Restored before the check, so later tests run in the C locale whatever the outcome.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_STREQ("1.50", s);
}

struct CompareCase
{
    const char* a;
    const char* b;
    int noCase;
    int withCase;
};

// Results are exactly -1, 0 or 1. Digits compare as characters: "Queue 2" comes after "Queue 10"
// because '2' is greater than '1'.
constexpr CompareCase kCompares[] = {
    {"Gate #001", "GATE #001", 0, 1}, {"abc", "ABD", -1, 1},
    {"Zone", "zone", 0, -1},          {"", "a", -1, -1},
    {"Queue 2", "Queue 10", 1, 1},    {"\xC3\x9Cnit", "\xC3\xBCnit", -1, -1}, // only ASCII letters fold
};

TEST(CStringTest, CompareWithAndWithoutCase)
{
    for (const auto& c : kCompares) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(c.noCase, CString(c.a).CompareNoCase(c.b));
        EXPECT_EQ(c.withCase, CString(c.a).Compare(c.b));
    }
}

// A name generator splits "Gate #007" at the last '#', trims, and counts on from the number.
TEST(CStringTest, SplittingANumberedName)
{
    CString name("  Gate #007 ");
    name.Trim();
    const int hash = name.ReverseFind('#');
    ASSERT_EQ(5, hash);
    // Left(5) of "Gate #007" is "Gate " with its blank, hence the second trim.
    CString stem = name.Left(hash);
    stem.TrimRight();
    EXPECT_STREQ("Gate", stem);
    EXPECT_STREQ("007", name.Mid(hash + 1));
    EXPECT_EQ(-1, CString("Gate").ReverseFind('#'));
    EXPECT_EQ(5, name.Find('#'));
    // The search starts just behind the only '#', at 5, and finds nothing.
    EXPECT_EQ(-1, name.Find('#', 6));
    EXPECT_EQ(2, CString("a##b").Find("#b"));
}

TEST(CStringTest, SlicesClampToTheString)
{
    const CString s("abcdef");
    EXPECT_STREQ("", s.Left(-3));
    EXPECT_STREQ("abcdef", s.Left(50));
    EXPECT_STREQ("", s.Mid(10));
    // The start moves up to 0 while the count stays 2, giving "ab".
    EXPECT_STREQ("ab", s.Mid(-2, 2));
    EXPECT_STREQ("def", s.Right(3));
    EXPECT_STREQ("abcdef", s.Right(99));
}

TEST(CStringTest, TrimWithCharactersAndSets)
{
    EXPECT_STREQ("a b", CString(" \t a b \r\n").Trim());
    EXPECT_STREQ("mid", CString("xxmidxx").Trim('x'));
    // The argument is a set, not a prefix: "-+" goes although the set is written "+-".
    EXPECT_STREQ("mid--", CString("-+mid--").TrimLeft("+-"));
    EXPECT_STREQ("-+mid", CString("-+mid--").TrimRight('-'));
}

TEST(CStringTest, EditingAnswersCountsAndLengths)
{
    CString script("line1\r\nline2\r\n");
    EXPECT_EQ(2, script.Replace("\r\n", "\n"));
    EXPECT_STREQ("line1\nline2\n", script);
    // An empty search text matches nothing, so the call neither loops nor changes the text.
    EXPECT_EQ(0, script.Replace("", "x"));
    EXPECT_EQ(2, script.Remove('\n'));
    // Insert and Delete answer the new length, Replace and Remove the number of changes. The 10
    // characters left become 11 here, and deleting from 5 to the end leaves 5.
    EXPECT_EQ(11, script.Insert(5, ' '));
    EXPECT_STREQ("line1 line2", script);
    EXPECT_EQ(5, script.Delete(5, 100));
    EXPECT_STREQ("LINE1", script.MakeUpper());
    EXPECT_STREQ("line1", script.MakeLower());
}

TEST(CStringTest, TokenizeSkipsEmptyTokens)
{
    const CString s(";a;;bc;");
    // Each call moves the position on, so the calls must share it. It becomes -1 when no token is
    // left.
    int position = 0;
    EXPECT_STREQ("a", s.Tokenize(";", position));
    EXPECT_STREQ("bc", s.Tokenize(";", position));
    EXPECT_STREQ("", s.Tokenize(";", position));
    EXPECT_EQ(-1, position);
    EXPECT_STREQ("ab", CString("ab12").SpanIncluding("abc"));
    EXPECT_STREQ("ab", CString("ab12").SpanExcluding("0123456789"));
}

TEST(CStringTest, WritableBuffer)
{
    CString caption;
    std::strcpy(caption.GetBuffer(32), "Gate Properties");
    // Without an argument the length is measured up to the terminator that strcpy wrote.
    caption.ReleaseBuffer();
    EXPECT_EQ(15, caption.GetLength());
    EXPECT_STREQ("Gate Properties", caption);
    std::memcpy(caption.GetBufferSetLength(3), "xyz", 3);
    // memcpy wrote no terminator, so the length is given, and 2 also cuts off the 'z'.
    caption.ReleaseBuffer(2);
    EXPECT_STREQ("xy", caption);
}

TEST(CStringTest, IndexOutsideTheStringIsRefused)
{
    CString s("ab");
    EXPECT_EQ('b', s.GetAt(1));
    // The index equal to the length is refused too, though a C string has its terminator there.
    EXPECT_TRUE(Caught<CInvalidArgException>([&] { s.GetAt(2); }));
    EXPECT_TRUE(Caught<CInvalidArgException>([&] { s.SetAt(-1, 'x'); }));
}

} // namespace
