// The time edit as a user types and steps in it, inside a time control on a dialog, in a zone with daylight saving:
// what the line shows, the value kept, the beeps, and the change notifications the dialog receives.

#include "controls/CTimeCtrlEditCtrl.h"

#include "controls/CTimeCtrl.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "tests/controls/TimeCtrlTestDialogs.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace TimeCtrlTest;

// Each test drives the edit as a user would: a fixture builds an owner dialog holding a time
// control, a helper places the caret, and DialogView sends characters or keys. The outcome is then
// read back from four sides: the line of text, the stored CTime, the beeps the driver counted and
// the notifications the dialog recorded. Tables of cases run against one shared control, so loops
// that count notifications clear the list first, and what a case needs is set before the caret is
// placed. The tab stop test stands apart, with a recording subclass of the edit placed directly on
// a dialog.
constexpr UINT TimeId = 1001;
constexpr const char* RangeFormat = "[HH0:mm0:ss0 --- HH1:mm1:ss1]";

class CTimeCtrlEditCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dialog comes first because it is the parent of the time control. A failed assertion
        // in SetUp also keeps the test body from running, so no test works on a window that was
        // not made.
        ASSERT_TRUE(owner.Create(HostTemplate));
        ASSERT_TRUE(time.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, RECT{10, 10, 200, 30}, &owner, TimeId));
    }

    CTimeCtrlEditCtrl& Edit() { return time.GetEditCtrl(); }

    // Focus in the edit with the caret at the position.
    void CaretAt(int position)
    {
        // The selection is set after the focus, so whatever taking the focus does to the caret,
        // the test starts at the given position.
        Edit().SetFocus();
        Edit().SetSel(position, position);
    }

    std::pair<int, int> Selection() const
    {
        int start = 0;
        int end = 0;
        // The cast takes off the const that this method puts on the control, so that its edit can
        // be reached; the selection is only read. Equal start and end mean a plain caret with
        // nothing selected.
        const_cast<CTimeCtrl&>(time).GetEditCtrl().GetSel(start, end);
        return {start, end};
    }

    // Members are destroyed in reverse order: the control before its owner dialog, both before the
    // driver, and the zone last. Keep this order when adding members.
    PinnedZone zone{ZoneWithDaylightSaving};
    UiDriver ui;
    OwnerDialog owner;
    CTimeCtrl time;
};

TEST_F(CTimeCtrlEditCtrlTest, TypingChangesOnlyWhatTheFieldsPatternAccepts)
{
    struct TypingCase
    {
        const char* name;
        const char* format;
        int hour, minute, second;
        int caret;
        const char* typed;
        const char* line;
        // Counted as a difference, since the driver is shared by all the cases and its list of
        // beeps keeps growing.
        std::size_t beeps;
        // The value indexes the dialog was told of, in order: {0} is one notification for the
        // first value, {} is none.
        std::vector<std::uint64_t> changed;
        // Start and end after typing. {3, 5} is a selected field, {3, 3} a caret.
        std::pair<int, int> selection;
    };
    // In the first case '2' replaces the tens of 10 and gives 20, which is notified. The '5' would
    // then make 25, beyond 23, so it beeps, leaves 20 in place and selects the hours, 0 to 2. In
    // the 12-hour cases 21:15 reads 09:15 PM: '1' on the second digit gives 01 PM, while '1' on
    // the first would give 19 and is refused. In the range format the second value's minutes start
    // at position 17, so the '1' there gives 08:10 and reports index 1.
    const TypingCase cases[] = {
        {"2 then 5 over the hour 10: 20 is taken, 25 refused",
         "HH:mm:ss",
         10,
         20,
         30,
         0,
         "25",
         "20:20:30",
         1,
         {0},
         {0, 2}},
        {"a digit on the colon moves the caret and changes nothing",
         "HH:mm:ss",
         10,
         20,
         30,
         2,
         "5",
         "10:20:30",
         0,
         {},
         {3, 3}},
        {"the second digit of a field selects the next field",
         "HH:mm:ss",
         10,
         20,
         30,
         1,
         "5",
         "15:20:30",
         0,
         {0},
         {3, 5}},
        {"the last digit of the line leaves the caret", "HH:mm:ss", 10, 20, 30, 7, "9", "10:20:39", 0, {0}, {7, 7}},
        {"a minute of 60 is refused", "HH:mm:ss", 10, 20, 30, 3, "6", "10:20:30", 1, {}, {3, 5}},
        {"a letter in a digit field is refused", "HH:mm:ss", 10, 20, 30, 0, "A", "10:20:30", 1, {}, {0, 2}},
        {"the full stop is ignored", "HH:mm:ss", 10, 20, 30, 0, ".", "10:20:30", 0, {}, {0, 0}},
        {"after the last field nothing is typed", "HH:mm:ss", 10, 20, 30, 8, "1", "10:20:30", 0, {}, {8, 8}},
        {"P over AM moves to the afternoon", "hh:mm TT", 9, 15, 0, 6, "P", "09:15 PM", 0, {0}, {7, 7}},
        {"lower-case a over PM moves to the morning", "hh:mm TT", 21, 15, 0, 6, "a", "09:15 AM", 0, {0}, {7, 7}},
        {"a 12-hour field keeps the afternoon", "hh:mm TT", 21, 15, 0, 1, "1", "01:15 PM", 0, {0}, {3, 5}},
        {"a 12-hour field refuses 19", "hh:mm TT", 21, 15, 0, 0, "1", "09:15 PM", 1, {}, {0, 2}},
        {"the second value of a range tells its own index",
         RangeFormat,
         8,
         0,
         0,
         17,
         "1",
         "[08:00:00 --- 08:10:00]",
         0,
         {1},
         {18, 18}},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the format and the times are set, so the cases that expect {} also show
        // that setting them from code notifies nobody.
        owner.m_notifications.clear();
        time.PutFormat(c.format);
        // The format decides how many values there are, so it has to be applied before this loop
        // asks for the count.
        for (std::size_t i = 0; i < Edit().GetTimeCount(); ++i)
            time.SetTime(i, CTime(2024, 5, 6, c.hour, c.minute, c.second));
        CaretAt(c.caret);
        const std::size_t beepsBefore = ui.Beeps().size();
        DialogView(owner).Type(c.typed);
        EXPECT_EQ(c.line, time.GetWindowText());
        EXPECT_EQ(c.beeps, ui.Beeps().size() - beepsBefore);
        EXPECT_EQ(c.changed, owner.ChangedIndexes());
        EXPECT_EQ(c.selection, Selection());
    }
}

TEST_F(CTimeCtrlEditCtrlTest, TwelveHourFieldsShowTwelveHourValues)
{
    struct ShownCase
    {
        int hour;
        const char* line;
    };
    // Midnight and noon both read 12 and differ only in the AM or PM; 23 becomes 23 - 12 = 11 PM.
    const ShownCase cases[] = {{0, "12:05 AM"}, {9, "09:05 AM"}, {12, "12:05 PM"}, {23, "11:05 PM"}};
    time.PutFormat("hh:mm TT");
    for (const ShownCase& c : cases) {
        time.SetTime(0, CTime(2024, 5, 6, c.hour, 5, 0));
        EXPECT_EQ(c.line, time.GetWindowText()) << c.hour;
    }
}

TEST_F(CTimeCtrlEditCtrlTest, ArrowKeysStepTheFieldAtTheCaretWithinTheAllowedInterval)
{
    struct StepCase
    {
        const char* name;
        const char* format;
        CTime start;
        int caret;
        int key;
        // Limits the value to 6 May 2024, from 00:00:00 to 23:59:59, both of which are start times
        // or reachable by steps.
        bool limitToThatDay;
        const char* line;
        // Compared with its date, because the line shows no day: 00:30:00 alone would not tell 7
        // May from 6 May.
        CTime after;
        std::size_t notifications;
    };
    // A step carries into the larger units: 10:59 plus a minute is 11:00, and 23:30 plus an hour
    // is 00:30 on the next day. AM/PM is different: up and down both turn 09:15 into 21:15 of the
    // same day, so down does not go back twelve hours to 5 May. A caret at 2 is on the first
    // colon, and the minutes behind it are what steps.
    const StepCase cases[] = {
        {"up past midnight is the next day", "HH:mm:ss", CTime(2024, 5, 6, 23, 30, 0), 0, VK_UP, false, "00:30:00",
         CTime(2024, 5, 7, 0, 30, 0), 1},
        {"up past midnight is refused when the day is the limit", "HH:mm:ss", CTime(2024, 5, 6, 23, 30, 0), 0, VK_UP,
         true, "23:30:00", CTime(2024, 5, 6, 23, 30, 0), 0},
        {"down below midnight is the day before", "HH:mm:ss", CTime(2024, 5, 6, 0, 0, 0), 6, VK_DOWN, false, "23:59:59",
         CTime(2024, 5, 5, 23, 59, 59), 1},
        {"down below midnight is refused at the limit", "HH:mm:ss", CTime(2024, 5, 6, 0, 0, 0), 6, VK_DOWN, true,
         "00:00:00", CTime(2024, 5, 6, 0, 0, 0), 0},
        {"up on AM/PM at 09:15 is 21:15", "HH:mm TT", CTime(2024, 5, 6, 9, 15, 0), 6, VK_UP, false, "21:15 PM",
         CTime(2024, 5, 6, 21, 15, 0), 1},
        {"down on AM/PM at 09:15 is 21:15 too", "HH:mm TT", CTime(2024, 5, 6, 9, 15, 0), 6, VK_DOWN, false, "21:15 PM",
         CTime(2024, 5, 6, 21, 15, 0), 1},
        {"a caret on a literal steps the next field", "HH:mm:ss", CTime(2024, 5, 6, 10, 59, 0), 2, VK_UP, false,
         "11:00:00", CTime(2024, 5, 6, 11, 0, 0), 1},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        owner.m_notifications.clear();
        time.PutFormat(c.format);
        time.SetTime(0, c.start);
        if (c.limitToThatDay) time.SetTimeRange(0, CTime(2024, 5, 6, 0, 0, 0), CTime(2024, 5, 6, 23, 59, 59));
        CaretAt(c.caret);
        DialogView(owner).PressKey(c.key);
        EXPECT_EQ(c.line, time.GetWindowText());
        EXPECT_EQ(c.after, time.GetTime(0));
        // Fatal on a mismatch, so that front() below is not called on an empty list.
        ASSERT_EQ(c.notifications, owner.m_notifications.size());
        if (c.notifications == 1) {
            const Notification& n = owner.m_notifications.front();
            EXPECT_EQ(time.GetSafeHwnd(), n.from);
            EXPECT_EQ(TimeId, n.id);
            EXPECT_EQ(c.after.GetHour(), n.st.wHour);
            EXPECT_EQ(c.after.GetDay(), n.st.wDay);
        }
        // Puts a wide interval back, or the one-day limit would carry over and refuse the next
        // case that has to cross midnight.
        time.SetTimeRange(0, CTime(1980, 1, 1, 0, 0, 0), CTime(2999, 1, 1, 0, 0, 0));
    }
}

TEST_F(CTimeCtrlEditCtrlTest, ArrowKeysChangeNothingWhenOffOrReadOnly)
{
    time.SetTime(0, CTime(2024, 5, 6, 10, 0, 0));
    Edit().PutArrowKeysEnabled(false);
    CaretAt(0);
    DialogView(owner).PressKey(VK_UP);
    // The keys are switched on again before the edit becomes read-only, so the second press is
    // stopped by the read-only state alone.
    Edit().PutArrowKeysEnabled(true);
    Edit().SetReadOnly(TRUE);
    CaretAt(0);
    DialogView(owner).PressKey(VK_DOWN);
    EXPECT_EQ("10:00:00", time.GetWindowText());
    // Had both keys worked, up to 11:00 and down to 10:00 would cancel out in the line; the empty
    // list rules that out.
    EXPECT_TRUE(owner.m_notifications.empty());
}

TEST_F(CTimeCtrlEditCtrlTest, LeftAndRightMoveBetweenFields)
{
    struct MoveCase
    {
        const char* name;
        int caret;
        int key;
        std::pair<int, int> selection;
    };
    // Positions in "10:20:30" are hours 0 to 2, minutes 3 to 5 and seconds 6 to 8, with ends
    // exclusive. The two ends of the line differ: right in the last field selects that field,
    // while left in the first leaves the caret at 1 with nothing selected.
    const MoveCase cases[] = {
        {"right from the hours", 0, VK_RIGHT, {3, 5}},
        {"right from the last field stays there", 7, VK_RIGHT, {6, 8}},
        {"left from the seconds", 6, VK_LEFT, {3, 5}},
        {"backspace is left", 4, VK_BACK, {0, 2}},
        {"left from the first field stays", 1, VK_LEFT, {1, 1}},
        {"right from a literal goes past the next field", 5, VK_RIGHT, {6, 8}},
    };
    time.SetTime(0, CTime(2024, 5, 6, 10, 20, 30));
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        CaretAt(c.caret);
        DialogView(owner).PressKey(c.key);
        EXPECT_EQ(c.selection, Selection());
        EXPECT_EQ("10:20:30", time.GetWindowText());
    }
}

TEST_F(CTimeCtrlEditCtrlTest, FormatsLayOutTheLine)
{
    struct FormatCase
    {
        const char* format;
        const char* line;
    };
    // A single letter still shows two digits, as "H.m.s" does. Text without field letters stands
    // as it is, and fields may name their values in any order, here value 2 before the one without
    // a number.
    const FormatCase cases[] = {
        {"HH:mm:ss", "07:08:09"}, {RangeFormat, "[07:08:09 --- 07:08:09]"}, {"HHmm", "0708"}, {"H.m.s", "07.08.09"},
        {"none", "none"},         {"HH2:mm2 HH:mm", "07:08 07:08"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.format);
        time.PutFormat(c.format);
        for (std::size_t i = 0; i < Edit().GetTimeCount(); ++i)
            time.SetTime(i, CTime(2024, 5, 6, 7, 8, 9));
        EXPECT_EQ(c.line, time.GetWindowText());
        EXPECT_EQ(c.format, time.GetFormat());
    }
}

TEST_F(CTimeCtrlEditCtrlTest, AValueAFormatSkipsHoldsTheStartTime)
{
    // Only values 0 and 2 have fields. The count is the highest index plus one, so value 1 exists
    // too and can be read although no field shows it.
    time.PutFormat("HH:mm HH2:mm2");
    ASSERT_EQ(3U, Edit().GetTimeCount());
    EXPECT_EQ(CTime(2000, 1, 1, 0, 0, 0), time.GetTime(1));
}

TEST_F(CTimeCtrlEditCtrlTest, RefusedFormatsKeepTheFormerOne)
{
    struct RefusedCase
    {
        const char* format;
        const char* message;
    };
    // 4000000000 does not fit a signed 32-bit integer, so it checks that a long index is refused
    // and does not wrap into the accepted range. 100 is the first index above the limit.
    const RefusedCase cases[] = {
        {"HH4000000000", "CTimeCtrlEditCtrl::SetFormat: \"HH4000000000\" names a value index above 99"},
        {"HH100", "CTimeCtrlEditCtrl::SetFormat: \"HH100\" names a value index above 99"},
        {"HH_mm", "CTimeCtrlEditCtrl::SetFormat: \"HH_mm\" holds an underscore, which cannot be a literal"},
    };
    time.SetTime(0, CTime(2024, 5, 6, 7, 8, 9));
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.format);
        try {
            time.PutFormat(c.format);
            // Reached only if nothing was thrown. It is not fatal, so the checks below still tell
            // what the accepted format did.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(c.message, error.what());
        }
        // No format was put successfully before, so this is the one the control starts with.
        EXPECT_EQ("HH:mm:ss", time.GetFormat());
        EXPECT_EQ(1U, Edit().GetTimeCount());
        EXPECT_EQ("07:08:09", time.GetWindowText());
    }
    // 99 is the highest index accepted, and it makes the values 0 to 99, a hundred in all.
    EXPECT_NO_THROW(time.PutFormat("HH99"));
    EXPECT_EQ(100U, Edit().GetTimeCount());
}

TEST_F(CTimeCtrlEditCtrlTest, TimeRanges)
{
    try {
        // The lower bound lies after the upper one, which is reported by an exception and not by
        // swapping the two.
        time.SetTimeRange(0, CTime(2024, 5, 6, 12, 0, 0), CTime(2024, 5, 6, 11, 0, 0));
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ("boost::interval: empty interval created", error.what());
    }
    // An interval for a value the format does not name yet is kept for it, without making the value.
    time.SetTimeRange(1, CTime(2024, 5, 6, 8, 0, 0), CTime(2024, 5, 6, 9, 0, 0));
    EXPECT_EQ(1U, Edit().GetTimeCount());
    time.PutFormat(RangeFormat);
    time.SetTime(1, CTime(2024, 5, 6, 8, 30, 0));
    // Position 14 is the tens digit of the second value's hours. '1' over 08:30 would give 18:30,
    // a valid hour but outside 08:00 to 09:00, so it beeps and 08:30 stays. This shows that the
    // interval set before the format named the value is in force.
    CaretAt(14);
    DialogView(owner).Type("1");
    EXPECT_EQ(1U, ui.Beeps().size());
    EXPECT_EQ(CTime(2024, 5, 6, 8, 30, 0), time.GetTime(1));
    // The range format has the values 0 and 1, so 2 is the first index out of range for reading
    // and for setting.
    EXPECT_THROW(time.GetTime(2), std::out_of_range);
    EXPECT_THROW(time.SetTime(2, CTime(2024, 5, 6, 8, 30, 0)), std::out_of_range);
}

TEST_F(CTimeCtrlEditCtrlTest, StepsOverTheDaylightSavingChangesKeepTheLineAndTellTheLocalTime)
{
    struct ShiftCase
    {
        const char* name;
        CTime start;
        int key;
        const char* line;
    };
    // Spring forward at 02:00 on 31 March 2024, fall back at 03:00 on 27 October 2024.
    const ShiftCase cases[] = {
        {"into the spring gap", CTime(2024, 3, 31, 1, 30, 0), VK_UP, "02:30:00"},
        {"into the autumn overlap", CTime(2024, 10, 27, 1, 30, 0), VK_UP, "02:30:00"},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        owner.m_notifications.clear();
        time.SetTime(0, c.start);
        CaretAt(0);
        DialogView(owner).PressKey(c.key);
        EXPECT_EQ(c.line, time.GetWindowText());
        ASSERT_EQ(1U, owner.m_notifications.size());
        SYSTEMTIME told{};
        // The expected hour is taken from the stored value and not from the line: 02:30 does not
        // exist on 31 March, so the hour told to the dialog need not be the one shown.
        ASSERT_TRUE(time.GetTime(0).GetAsSystemTime(told));
        EXPECT_EQ(told.wHour, owner.m_notifications.front().st.wHour);
    }
}

TEST_F(CTimeCtrlEditCtrlTest, CharactersBeforeTheLineIsDrawnChangeNothing)
{
    // Neither a format nor a time is set here, so the line is still empty and has no field that
    // could take the digits.
    CTimeCtrl fresh;
    ASSERT_TRUE(fresh.Create(WS_CHILD | WS_VISIBLE, RECT{10, 40, 200, 60}, &owner, TimeId + 1));
    fresh.GetEditCtrl().SetFocus();
    DialogView(owner).Type("12");
    EXPECT_EQ("", fresh.GetWindowText());
    EXPECT_TRUE(owner.m_notifications.empty());
}

TEST_F(CTimeCtrlEditCtrlTest, TheIndexFollowsTheChangeAtTheNextEightByteBoundary)
{
    // Adding 7 and dividing by 8 rounds the size up to a multiple of eight: 44 gives 51 / 8 = 6,
    // thus 48, while 32 stays 32.
    EXPECT_EQ((sizeof(NMDATETIMECHANGE) + 7) / 8 * 8, offsetof(TimeCtrlDateTimeChange, valueIndex));
    // The unsigned subtraction wraps round to 4294966537, the form that the negative code -759
    // takes as a UINT.
    EXPECT_EQ(0U - 759U, DTN_DATETIMECHANGE);
}

// Writes down the tab stops the edit is given.
class StopsRecordingEdit : public CTimeCtrlEditCtrl
{
public:
    // Holds the stops of the latest message only, since each one replaces the former list.
    std::vector<int> m_stops;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == EM_SETTABSTOPS) {
            // The message carries the number of stops in wParam and a pointer to them in lParam.
            // They are copied at once because the array belongs to the sender.
            const auto* stops = reinterpret_cast<const int*>(lParam);
            m_stops.assign(stops, stops + wParam);
        }
        return CTimeCtrlEditCtrl::WindowProc(message, wParam, lParam);
    }
};

TEST(CTimeCtrlEditCtrlTabStopsTest, TheStopsFollowTheEditsOwnFont)
{
    struct FontCase
    {
        const char* name;
        // In tenths of a point, as CreatePointFont takes it: 80 is 8 points.
        int pointSize; // 0: the edit keeps no font
        std::vector<int> stops;
    };
    // Stops at the fields of "HH:mm:ss": positions 0, 3 and 6 times the font's average character width, over the 200
    // pixels of 100 dialog units in the system's base units. The system font is 7 pixels wide on average, a dialog's
    // 8-point font 6 and a 20-point one 15.
    const FontCase cases[] = {{"no font of its own", 0, {0, 10, 21}},
                              {"a dialog's 8 points", 80, {0, 9, 18}},
                              {"20 points", 200, {0, 22, 45}}};
    UiDriver ui;
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.name);
        OwnerDialog owner;
        ASSERT_TRUE(owner.Create(HostTemplate));
        // Declared before the edit so that it is destroyed after it; the window refers to the font
        // and does not copy it.
        CFont font;
        StopsRecordingEdit edit;
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, RECT{10, 10, 200, 30}, &owner, TimeId));
        if (c.pointSize != 0) {
            ASSERT_TRUE(font.CreatePointFont(c.pointSize, "MS Shell Dlg"));
            edit.SetFont(&font, FALSE);
        }
        // Drops any stops sent while the edit was created or given its font, so only those of the
        // explicit update are compared.
        edit.m_stops.clear();
        edit.UpdateTabStops();
        EXPECT_EQ(c.stops, edit.m_stops);
    }
}

} // namespace
