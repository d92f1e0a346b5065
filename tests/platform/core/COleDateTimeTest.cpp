/*
 * Checks the date type against fixed values: formatting, validation of the parts, the day number
 * behind a value, arithmetic and comparison. A value is a double counting days from 30 December
 * 1899, and many cases sit where that is awkward: before the epoch, just short of midnight and at
 * the ends of the supported years.
 */
#include "platform/mfc/COleDateTime.h"

#include "tests/platform/core/CaughtException.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase
{
    const char* label;
    COleDateTime value;
    const char* format;
    const char* expected;
};

TEST(COleDateTimeTest, FormatInTheCLocale)
{
    // A date with two-digit parts and an afternoon hour; newYear has one-digit parts and midnight,
    // where padding shows.
    const COleDateTime monday(2026, 12, 21, 14, 30, 5);
    const COleDateTime newYear(2000, 1, 1, 0, 0, 0);
    const FormatCase cases[] = {
        {"long date", monday, "%#x", "Monday, December 21, 2026"},
        {"long date pads the day", newYear, "%#x", "Saturday, January 01, 2000"},
        {"time", monday, "%X", "14:30:05"},
        {"midnight", newYear, "%X", "00:00:00"},
        {"short date", monday, "%x", "12/21/26"},
        {"explicit parts", monday, "%H:%M:%S", "14:30:05"},
        {"names", monday, "%a %A %b %B", "Mon Monday Dec December"},
        {"twelve-hour clock", monday, "%I %p", "02 PM"},
        {"hash drops leading zeros", newYear, "%#d/%#m %#H", "1/1 0"},
        {"day of year", monday, "%j", "355"},
        {"long date and time", monday, "%#c", "Monday, December 21, 2026, 14:30:05"},
        {"literal text and percent", monday, "at %H%% done", "at 14% done"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_STREQ(c.expected, c.value.Format(c.format));
    }
}

TEST(COleDateTimeTest, InvalidAndNullValuesFormatAsTheirStatus)
{
    // 2026 is no leap year. The constructor does not throw but records the status, and the getters
    // then answer -1.
    COleDateTime invalid(2026, 2, 29, 0, 0, 0);
    EXPECT_EQ(COleDateTime::invalid, invalid.GetStatus());
    EXPECT_STREQ("Invalid DateTime", invalid.Format("%#x"));
    EXPECT_EQ(-1, invalid.GetHour());
    EXPECT_EQ(-1, invalid.GetYear());
    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    EXPECT_STREQ("", null.Format("%X"));
}

TEST(COleDateTimeTest, BadFormatConversionIsRefused)
{
    // An unknown conversion raises instead of being copied to the output.
    EXPECT_TRUE(Caught<CInvalidArgException>([] { COleDateTime(2000, 1, 1, 0, 0, 0).Format("%Q"); }));
}

struct PartsCase
{
    const char* label;
    int year, month, day, hour, minute, second;
    bool valid;
};

// The limits are tried from both sides: years 100 and 99, and 9999 and 10000. 1900 divides by 100
// but not by 400, so it has no leap day.
constexpr PartsCase kParts[] = {
    {"ordinary", 2026, 12, 21, 14, 30, 5, true},
    {"leap day", 2024, 2, 29, 0, 0, 0, true},
    {"leap day of a common year", 2026, 2, 29, 0, 0, 0, false},
    {"century without leap day", 1900, 2, 29, 0, 0, 0, false},
    {"month 13", 2026, 13, 1, 0, 0, 0, false},
    {"day 0", 2026, 1, 0, 0, 0, 0, false},
    {"hour 24", 2026, 1, 1, 24, 0, 0, false},
    {"minute 60", 2026, 1, 1, 0, 60, 0, false},
    {"second 60", 2026, 1, 1, 0, 0, 60, false},
    {"first year", 100, 1, 1, 0, 0, 0, true},
    {"before the first year", 99, 12, 31, 0, 0, 0, false},
    {"last moment", 9999, 12, 31, 23, 59, 59, true},
    {"after the last year", 10000, 1, 1, 0, 0, 0, false},
};

TEST(COleDateTimeTest, PartsAreValidatedAndReadBack)
{
    for (const auto& c : kParts) {
        SCOPED_TRACE(c.label);
        const COleDateTime t(c.year, c.month, c.day, c.hour, c.minute, c.second);
        ASSERT_EQ(c.valid ? COleDateTime::valid : COleDateTime::invalid, t.GetStatus());
        // Parts are read back only from valid dates, as an invalid one has none to compare.
        if (!c.valid) continue;
        EXPECT_EQ(c.year, t.GetYear());
        EXPECT_EQ(c.month, t.GetMonth());
        EXPECT_EQ(c.day, t.GetDay());
        EXPECT_EQ(c.hour, t.GetHour());
        EXPECT_EQ(c.minute, t.GetMinute());
        EXPECT_EQ(c.second, t.GetSecond());
    }
}

TEST(COleDateTimeTest, DayCountsFromTheEpoch)
{
    EXPECT_EQ(36526.0, COleDateTime(2000, 1, 1, 0, 0, 0).m_dt);
    EXPECT_EQ(0.5, COleDateTime(1899, 12, 30, 12, 0, 0).m_dt);
    // Before the epoch the fraction still counts forward from midnight.
    EXPECT_EQ(-1.25, COleDateTime(1899, 12, 29, 6, 0, 0).m_dt);
    // The whole part -1 picks the 29th and the fraction 0.25 its 06:00. Taken as a plain sum of
    // days, -1.25 would be 18:00 on the 28th.
    const COleDateTime fromDays(-1.25);
    EXPECT_EQ(29, fromDays.GetDay());
    EXPECT_EQ(6, fromDays.GetHour());
    // Days of the week count from Sunday as 1, so Saturday is 7 and Monday 2.
    EXPECT_EQ(7, COleDateTime(1899, 12, 30, 0, 0, 0).GetDayOfWeek());
    EXPECT_EQ(2, COleDateTime(2026, 12, 21, 0, 0, 0).GetDayOfWeek());
    // A value a hair before midnight reads as the next day.
    const COleDateTime almost(0.9999999);
    EXPECT_EQ(31, almost.GetDay());
    EXPECT_EQ(0, almost.GetHour());
    EXPECT_EQ(COleDateTime::invalid, COleDateTime(3.0e6).GetStatus());
}

TEST(COleDateTimeTest, ArithmeticRunsOnTheTimelineAcrossTheEpoch)
{
    const COleDateTime start(1899, 12, 31, 0, 0, 0);
    // The start is day 1. Plain subtraction of 1.5 gives -0.5, which reads as noon on the 30th;
    // the right answer, noon on the 29th, is held as -1.5.
    const COleDateTime earlier = start - COleDateTimeSpan(1, 12, 0, 0);
    EXPECT_EQ(COleDateTime(1899, 12, 29, 12, 0, 0), earlier);
    // The raw values 1 and -1.5 lie 2.5 apart, so the difference too must be taken on the
    // timeline.
    EXPECT_DOUBLE_EQ(1.5, (start - earlier).GetTotalDays());
    EXPECT_EQ(start, earlier + COleDateTimeSpan(1.5));
    const COleDateTimeSpan span = COleDateTime(2000, 1, 2, 3, 4, 5) - COleDateTime(2000, 1, 1, 0, 0, 0);
    EXPECT_EQ(1, span.GetDays());
    EXPECT_EQ(3, span.GetHours());
    EXPECT_EQ(4, span.GetMinutes());
    EXPECT_EQ(5, span.GetSeconds());
    // Leaving the range marks the result invalid and does not throw.
    EXPECT_EQ(COleDateTime::invalid, (COleDateTime(9999, 12, 31, 0, 0, 0) + COleDateTimeSpan(2.0)).GetStatus());
}

TEST(COleDateTimeTest, ValuesCloserThanHalfASecondAreEqual)
{
    const COleDateTime t(2004, 6, 15, 8, 0, 0);
    // 86400 seconds make a day, so these offsets are 0.4 and 0.6 seconds, either side of the
    // tolerance.
    const COleDateTime nearly(t.m_dt + 0.4 / 86400);
    const COleDateTime later(t.m_dt + 0.6 / 86400);
    EXPECT_EQ(t, nearly);
    EXPECT_FALSE(t < nearly);
    EXPECT_NE(t, later);
    EXPECT_LT(t, later);
    // June has 30 days, so this compares a valid date with an invalid one.
    EXPECT_NE(t, COleDateTime(2004, 6, 31, 8, 0, 0));
}

} // namespace
