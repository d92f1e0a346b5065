// What the change log tells its date-branched tree of each object: an entry's day, its time of day, and whether it
// shows as one item.

#include "project/CChangeLogItemDateExtractor.h"
#include "project/CChangeLogItemTimeExtractor.h"
#include "project/CChangeLogSingleOperationDeterminator.h"

#include "platform/quendra/CChangeLogItem.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Compares dates as text down to the second, so a failure prints a readable date and fractions of
// a second play no part.
std::string Text(const COleDateTime& value)
{
    return value.Format("%Y-%m-%d %H:%M:%S").GetString();
}

// The status has to be set explicitly, because a default-constructed COleDateTime counts as valid.
COleDateTime Invalid()
{
    COleDateTime value;
    value.SetStatus(COleDateTime::invalid);
    return value;
}

struct StampCase
{
    const char* name;
    COleDateTime stamp;
    const char* day;
    const char* time;
};

const StampCase kStamps[] = {
    {"AfternoonEntry", COleDateTime(2026, 12, 21, 14, 5, 9), "2026-12-21 00:00:00", "1970-01-01 14:05:09"},
    {"AtMidnight", COleDateTime(2024, 2, 29, 0, 0, 0), "2024-02-29 00:00:00", "1970-01-01 00:00:00"},
    // Both parts come from the stamp rounded to the second, so day and time never disagree.
    {"HalfASecondBeforeMidnight", COleDateTime(COleDateTime(2026, 12, 31, 23, 59, 59).m_dt + 0.6 / 86400.0),
     "2027-01-01 00:00:00", "1970-01-01 00:00:00"},
    {"BeforeTheDayCountBegins", COleDateTime(1850, 6, 1, 6, 30, 0), "1850-06-01 00:00:00", "1970-01-01 06:30:00"},
};

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const StampCase& c, std::ostream* out)
{
    *out << c.name;
}

class EntryStampTest : public testing::TestWithParam<StampCase>
{
};

TEST_P(EntryStampTest, DayAndTimeOfAnEntry)
{
    const CChangeLogItem entry("Gate moved", GetParam().stamp);
    const COleDateTime day = CChangeLogItemDateExtractor().ExtractDateTime(&entry);
    const COleDateTime time = CChangeLogItemTimeExtractor().ExtractDateTime(&entry);
    // Asserted first, since the text of a value without a valid status would say nothing about the
    // day or time.
    ASSERT_EQ(COleDateTime::valid, day.GetStatus());
    ASSERT_EQ(COleDateTime::valid, time.GetStatus());
    EXPECT_EQ(GetParam().day, Text(day));
    EXPECT_EQ(GetParam().time, Text(time));
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Stamps, EntryStampTest, testing::ValuesIn(kStamps),
                         [](const testing::TestParamInfo<StampCase>& info) { return info.param.name; });

TEST(ChangeLogExtractorsTest, AnEntryWithoutAValidStampAndAnyOtherObjectGiveAnInvalidValue)
{
    // Null is a status of its own, distinct from invalid; the extractors answer with invalid for
    // both.
    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    const CChangeLogItem invalidEntry("Invalid stamp", Invalid());
    const CChangeLogItem nullEntry("Null stamp", null);
    const CGenericObject other("Gate 1");
    const CChangeLogItemDateExtractor dates;
    const CChangeLogItemTimeExtractor times;
    for (const CGenericObject* object :
         std::vector<const CGenericObject*>{&invalidEntry, &nullEntry, &other, nullptr}) {
        SCOPED_TRACE(object != nullptr ? object->GetDescription().GetString() : "null");
        EXPECT_EQ(COleDateTime::invalid, dates.ExtractDateTime(object).GetStatus());
        EXPECT_EQ(COleDateTime::invalid, times.ExtractDateTime(object).GetStatus());
    }
}

// An object that is no log entry, a null pointer and an entry without sub-records all count as
// single. One sub-record changes nothing; the second one turns the answer to false.
TEST(ChangeLogSingleOperationDeterminatorTest, OnlyAnEntryOfTwoRecordsOrMoreIsMultiple)
{
    const CChangeLogSingleOperationDeterminator determinator;
    CChangeLogItem entry("Compound", COleDateTime(2026, 1, 2, 3, 4, 5));
    const CGenericObject other("Gate 1");
    EXPECT_TRUE(determinator.IsSingle(&other));
    EXPECT_TRUE(determinator.IsSingle(nullptr));
    EXPECT_TRUE(determinator.IsSingle(&entry));
    entry.AddSubRecord("Gate 1 added", 20);
    EXPECT_TRUE(determinator.IsSingle(&entry));
    entry.AddSubRecord("Gate 2 added", 20);
    EXPECT_FALSE(determinator.IsSingle(&entry));
}

} // namespace
