/*
 * Checks CTime against POSIX zone rules put into TZ: times built from local parts, formatting, a
 * clock time that daylight saving skips, and parts that must be refused. The zone is process-wide
 * state, so a test calls InZone before it makes a CTime, and TearDown puts the former value back
 * for the tests that follow. Expected times are UTC seconds shifted by the zone's offset, which
 * keeps them independent of the machine's own zone.
 */
#include "platform/mfc/CTime.h"

#include "platform/mfc/CAtlException.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

// Runs the test body in a given zone (POSIX rules, so no time-zone database is needed) and puts the old one back.
class CTimeTest : public testing::Test
{
protected:
    void InZone(const char* zone)
    {
        // The first call alone saves the old value; a test that changes zones in a loop would
        // otherwise save one of its own.
        if (!m_saved) {
            const char* old = std::getenv("TZ");
            m_saved = old ? old : "";
        }
        setenv("TZ", zone, 1);
        tzset();
    }

    void TearDown() override
    {
        if (m_saved) {
            setenv("TZ", m_saved->c_str(), 1);
            tzset();
        }
    }

private:
    std::optional<std::string> m_saved;
};

// POSIX counts offsets west of Greenwich, so -10 means ten hours ahead of UTC. Daylight saving
// runs from the first Sunday in October to the first Sunday in April at 3:00.
constexpr const char* Sydney = "AEST-10AEDT,M10.1.0,M4.1.0/3";
constexpr const char* Berlin = "CET-1CEST,M3.5.0,M10.5.0/3";

struct LocalCase
{
    const char* label;
    const char* zone;
    int year, month, day;
    // UTC seconds of that local midnight: Sydney's new year comes 11 hours before UTC's, at
    // 946645200.
    std::time_t expected;
};

// 1 January 2000 and 15 June 2004 at local midnight, in zones with daylight saving in winter and in summer.
constexpr LocalCase kLocal[] = {
    {"UTC new year", "UTC0", 2000, 1, 1, 946684800},
    {"Sydney new year in daylight saving", Sydney, 2000, 1, 1, 946684800 - 11 * 3600},
    {"Sydney June in standard time", Sydney, 2004, 6, 15, 1087257600 - 10 * 3600},
    {"Berlin new year in standard time", Berlin, 2000, 1, 1, 946684800 - 3600},
    {"Berlin June in daylight saving", Berlin, 2004, 6, 15, 1087257600 - 2 * 3600},
};

TEST_F(CTimeTest, LocalPartsFollowTheZoneAndItsDaylightSaving)
{
    for (const auto& c : kLocal) {
        SCOPED_TRACE(c.label);
        InZone(c.zone);
        // The last argument, -1, leaves it to the zone's rules whether daylight saving applies.
        const CTime t(c.year, c.month, c.day, 0, 0, 0, -1);
        EXPECT_EQ(c.expected, t.GetTime());
        EXPECT_EQ(c.day, t.GetDay());
        EXPECT_EQ(0, t.GetHour());
        const CTime later = t + CTimeSpan(30, 1, 2, 3);
        EXPECT_EQ(CTimeSpan(30, 1, 2, 3), later - t);
    }
}

TEST_F(CTimeTest, FormatUsesLocalTime)
{
    InZone(Sydney);
    const CTime t(std::time_t{946684800});
    EXPECT_STREQ("Saturday, January 01, 2000 11:00:00", t.Format("%#x %X"));
    // Days count from Sunday as 1, so Saturday is 7.
    EXPECT_EQ(7, t.GetDayOfWeek());
}

TEST_F(CTimeTest, ClockTimeSkippedByDaylightSavingMovesOn)
{
    InZone(Berlin);
    // On this day Berlin's clocks go from 2:00 straight to 3:00, so 2:30 does not exist and
    // becomes 3:30.
    const CTime t(2026, 3, 29, 2, 30, 0, -1);
    EXPECT_EQ(3, t.GetHour());
    EXPECT_EQ(30, t.GetMinute());
}

struct BadPartsCase
{
    const char* label;
    int year, month, day, hour, minute, second;
};

constexpr BadPartsCase kBadParts[] = {
    {"month 0", 2000, 0, 1, 0, 0, 0},       {"day 32", 2000, 1, 32, 0, 0, 0},
    {"30 February", 2000, 2, 30, 0, 0, 0},  {"hour 24", 2000, 1, 1, 24, 0, 0},
    {"minute 60", 2000, 1, 1, 0, 60, 0},    {"negative second", 2000, 1, 1, 0, 0, -1},
    {"before 1970", 1969, 12, 31, 0, 0, 0}, {"after 3000", 3001, 1, 1, 0, 0, 0},
};

TEST_F(CTimeTest, BadPartsRaiseInvalidArgument)
{
    InZone("UTC0");
    for (const auto& c : kBadParts) {
        SCOPED_TRACE(c.label);
        try {
            CTime(c.year, c.month, c.day, c.hour, c.minute, c.second, -1);
            ADD_FAILURE() << "no exception";
        } catch (const CAtlException& e) {
            EXPECT_EQ(E_INVALIDARG, e.m_hr);
        }
    }
}

} // namespace
