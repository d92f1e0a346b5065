/*
 * Calculates with dates held as a double that counts days from 30 December 1899, with the time of
 * day as the fraction. Below zero that fraction still runs forward within its day, so sums,
 * differences and comparisons first move the values to an ordinary number line with ToTimeline.
 * Setting from calendar parts goes through ValidParts and FromParts, and the getters take the
 * value apart again with Split. A status travels beside each number, and operations on a value
 * that is not valid carry that on instead of calculating a usable result.
 */
#include "platform/mfc/COleDateTime.h"

#include "platform/mfc/Calendar.h"
#include "platform/mfc/LocaleFormat.h"

#include <cmath>

namespace {

namespace Calendar = Mfc::detail::Calendar;
using Mfc::detail::LocaleFormat;

constexpr double SecondsPerDay = 86400.0;
// 1 January 100 and 31 December 9999 23:59:59.
constexpr double MinDate = -657434.0;
constexpr double MaxDate = 2958465.0 + 86399.0 / SecondsPerDay;
// Added to a stored day number, it gives the day count that the Calendar functions work with.
constexpr long long EpochFrom1970 = Calendar::DaysFromCivil(1899, 12, 30);

// NaN fails both comparisons and so counts as out of range.
bool InRange(double date)
{
    return date >= MinDate && date <= MaxDate;
}

// A stored value whose whole part is the day and whose fraction is the time of day, even below zero (-1.25 is
// 29 December 1899 06:00), as a point on an ordinary number line, and back.
double ToTimeline(double date)
{
    if (date >= 0) return date;
    const double day = std::trunc(date);
    // For -1.25 the day is -1 and the fraction 0.25, which gives -0.75, a quarter of a day after
    // day -1 begins.
    return day + (day - date);
}

double FromTimeline(double value)
{
    if (value >= 0) return value;
    // The way back needs floor, not trunc: -0.75 has to find day -1, and with the fraction 0.25 it
    // becomes -1.25 again.
    const double day = std::floor(value);
    return day - (value - day);
}

struct Parts
{
    Calendar::Date date;
    int hour;
    int minute;
    int second;
    // The day after any carry from rounding, so the weekday and the day of the year agree with the
    // date.
    long long dayNumber;
};

// The caller has checked the range, so the day fits and the rounding cannot leave the years 100 to 9999.
Parts Split(double date)
{
    long long day = static_cast<long long>(std::trunc(date));
    long long seconds = std::llround(std::fabs(date - static_cast<double>(day)) * SecondsPerDay);
    // Rounding may reach a full day: 1.999999 has 86399.9 seconds, which round to 86400 and become
    // day 2 at 00:00:00.
    if (seconds >= 86400) {
        ++day;
        seconds -= 86400;
    }
    const auto s = static_cast<int>(seconds);
    return {Calendar::CivilFromDays(day + EpochFrom1970), s / 3600, s / 60 % 60, s % 60, day};
}

bool ValidParts(int year, int month, int day, int hour, int minute, int second)
{
    // The month is checked before DaysInMonth is called with it.
    return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= Calendar::DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59;
}

double FromParts(int year, int month, int day, int hour, int minute, int second)
{
    const auto dayNumber = static_cast<double>(Calendar::DaysFromCivil(year, month, day) - EpochFrom1970);
    const double time = (hour * 3600 + minute * 60 + second) / SecondsPerDay;
    // Before day zero the time is subtracted, to push the fraction away from zero: 29 December
    // 1899 18:00 is day -1 with 0.75, stored as -1.75.
    return dayNumber >= 0 ? dayNumber + time : dayNumber - time;
}

// The tolerance for comparing dates, as the same moment reached by different sums may differ in
// its last bits.
constexpr double HalfSecond = 0.5 / SecondsPerDay;

} // namespace

COleDateTimeSpan::COleDateTimeSpan() : m_span(0), m_status(valid) {}

// An infinite or NaN number is kept but marked invalid.
COleDateTimeSpan::COleDateTimeSpan(double days) : m_span(days), m_status(std::isfinite(days) ? valid : invalid) {}

COleDateTimeSpan::COleDateTimeSpan(LONG days, int hours, int minutes, int seconds) : COleDateTimeSpan()
{
    SetDateTimeSpan(days, hours, minutes, seconds);
}

COleDateTimeSpan::DateTimeSpanStatus COleDateTimeSpan::GetStatus() const
{
    return m_status;
}

void COleDateTimeSpan::SetStatus(DateTimeSpanStatus status)
{
    m_status = status;
}

// The parts are not limited to their usual ranges and may be negative: 0 days and 36 hours make
// 1.5 days.
void COleDateTimeSpan::SetDateTimeSpan(LONG days, int hours, int minutes, int seconds)
{
    m_span = days + hours / 24.0 + minutes / 1440.0 + seconds / SecondsPerDay;
    m_status = valid;
}

namespace {

// Whole seconds of a span, 0 for one too large to count.
long long TotalSeconds(double days)
{
    const double seconds = days * SecondsPerDay;
    // The bound stays just below the largest long long, beyond which llround has no defined
    // result. NaN fails the comparison and gives 0 too.
    return std::fabs(seconds) < 9e18 ? std::llround(seconds) : 0;
}

} // namespace

// Division cuts towards zero, so the parts of a negative span are negative or zero: -1.5 days
// gives -1 day and -12 hours.
LONG COleDateTimeSpan::GetDays() const
{
    return static_cast<LONG>(TotalSeconds(m_span) / 86400);
}

LONG COleDateTimeSpan::GetHours() const
{
    return static_cast<LONG>(TotalSeconds(m_span) / 3600 % 24);
}

LONG COleDateTimeSpan::GetMinutes() const
{
    return static_cast<LONG>(TotalSeconds(m_span) / 60 % 60);
}

LONG COleDateTimeSpan::GetSeconds() const
{
    return static_cast<LONG>(TotalSeconds(m_span) % 60);
}

double COleDateTimeSpan::GetTotalDays() const
{
    return m_span;
}

double COleDateTimeSpan::GetTotalHours() const
{
    return m_span * 24;
}

double COleDateTimeSpan::GetTotalMinutes() const
{
    return m_span * 1440;
}

double COleDateTimeSpan::GetTotalSeconds() const
{
    return m_span * SecondsPerDay;
}

COleDateTimeSpan::operator double() const
{
    return m_span;
}

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& other) const
{
    COleDateTimeSpan result(m_span + other.m_span);
    // The constructor has judged only the sum, so an operand that was not valid must be carried
    // over here.
    if (m_status != valid || other.m_status != valid) result.m_status = invalid;
    return result;
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& other) const
{
    return *this + -other;
}

COleDateTimeSpan COleDateTimeSpan::operator-() const
{
    COleDateTimeSpan result(-m_span);
    result.m_status = m_status;
    return result;
}

COleDateTimeSpan& COleDateTimeSpan::operator+=(const COleDateTimeSpan& other)
{
    return *this = *this + other;
}

COleDateTimeSpan& COleDateTimeSpan::operator-=(const COleDateTimeSpan& other)
{
    return *this = *this - other;
}

bool COleDateTimeSpan::operator==(const COleDateTimeSpan& other) const
{
    // Spans that share a status other than valid are equal whatever their numbers. Valid ones are
    // compared exactly, without the tolerance used for dates.
    return m_status == other.m_status && (m_status != valid || m_span == other.m_span);
}

bool COleDateTimeSpan::operator!=(const COleDateTimeSpan& other) const
{
    return !(*this == other);
}

bool COleDateTimeSpan::operator<(const COleDateTimeSpan& other) const
{
    // A span that is not valid is neither less nor greater than another.
    return m_status == valid && other.m_status == valid && m_span < other.m_span;
}

bool COleDateTimeSpan::operator>(const COleDateTimeSpan& other) const
{
    return other < *this;
}

bool COleDateTimeSpan::operator<=(const COleDateTimeSpan& other) const
{
    return *this < other || *this == other;
}

bool COleDateTimeSpan::operator>=(const COleDateTimeSpan& other) const
{
    return other <= *this;
}

COleDateTime::COleDateTime() : m_dt(0), m_status(valid) {}

COleDateTime::COleDateTime(DATE date) : m_dt(date), m_status(InRange(date) ? valid : invalid) {}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) : COleDateTime()
{
    SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime::COleDateTime(std::time_t time) : COleDateTime()
{
    std::tm local{};
    // The tm structure counts years from 1900 and months from 0. A failed conversion and parts out
    // of range both end as invalid.
    if (!LocaleFormat::LocalTime(time, local) || SetDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                             local.tm_hour, local.tm_min, local.tm_sec) != 0)
        m_status = invalid;
}

COleDateTime::COleDateTime(const SYSTEMTIME& time) : COleDateTime()
{
    // The weekday and the milliseconds of the structure are not used.
    SetDateTime(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond);
}

COleDateTime COleDateTime::GetCurrentTime()
{
    return COleDateTime(LocaleFormat::Now());
}

COleDateTime::DateTimeStatus COleDateTime::GetStatus() const
{
    return m_status;
}

void COleDateTime::SetStatus(DateTimeStatus status)
{
    m_status = status;
}

// Returns 0 on success and 1 on parts out of range, which also reset the number to 0.
int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    if (!ValidParts(year, month, day, hour, minute, second)) {
        m_dt = 0;
        m_status = invalid;
        return 1;
    }
    m_dt = FromParts(year, month, day, hour, minute, second);
    m_status = valid;
    return 0;
}

int COleDateTime::SetDate(int year, int month, int day)
{
    return SetDateTime(year, month, day, 0, 0, 0);
}

int COleDateTime::SetTime(int hour, int minute, int second)
{
    // This date is day zero, so the stored number is the time alone: 06:00 is 0.25.
    return SetDateTime(1899, 12, 30, hour, minute, second);
}

int COleDateTime::GetYear() const
{
    // As in the other getters, -1 stands for a date that is not valid.
    return m_status == valid ? Split(m_dt).date.year : -1;
}

int COleDateTime::GetMonth() const
{
    return m_status == valid ? Split(m_dt).date.month : -1;
}

int COleDateTime::GetDay() const
{
    return m_status == valid ? Split(m_dt).date.day : -1;
}

int COleDateTime::GetHour() const
{
    return m_status == valid ? Split(m_dt).hour : -1;
}

int COleDateTime::GetMinute() const
{
    return m_status == valid ? Split(m_dt).minute : -1;
}

int COleDateTime::GetSecond() const
{
    return m_status == valid ? Split(m_dt).second : -1;
}

int COleDateTime::GetDayOfWeek() const
{
    // The Calendar value goes unchanged into SYSTEMTIME below, where Sunday is 0; with one added,
    // Sunday is 1 here.
    return m_status == valid ? Calendar::DayOfWeek(Split(m_dt).dayNumber + EpochFrom1970) + 1 : -1;
}

int COleDateTime::GetDayOfYear() const
{
    if (m_status != valid) return -1;
    const Parts parts = Split(m_dt);
    // The final 1 makes 1 January day 1, and so 1 February day 32.
    return static_cast<int>(parts.dayNumber + EpochFrom1970 - Calendar::DaysFromCivil(parts.date.year, 1, 1)) + 1;
}

bool COleDateTime::GetAsSystemTime(SYSTEMTIME& time) const
{
    // The caller's structure is left untouched on failure.
    if (m_status != valid) return false;
    const Parts parts = Split(m_dt);
    time = {static_cast<WORD>(parts.date.year),
            static_cast<WORD>(parts.date.month),
            static_cast<WORD>(Calendar::DayOfWeek(parts.dayNumber + EpochFrom1970)),
            static_cast<WORD>(parts.date.day),
            static_cast<WORD>(parts.hour),
            static_cast<WORD>(parts.minute),
            static_cast<WORD>(parts.second),
            0};
    return true;
}

COleDateTime::operator DATE() const
{
    return m_dt;
}

CString COleDateTime::Format(LPCTSTR format) const
{
    if (m_status == null) return CString();
    if (m_status != valid) return "Invalid DateTime";
    const Parts parts = Split(m_dt);
    std::tm t{};
    t.tm_year = parts.date.year - 1900;
    t.tm_mon = parts.date.month - 1;
    t.tm_mday = parts.date.day;
    t.tm_hour = parts.hour;
    t.tm_min = parts.minute;
    t.tm_sec = parts.second;
    // Both getters count from 1, the tm fields from 0.
    t.tm_wday = GetDayOfWeek() - 1;
    t.tm_yday = GetDayOfYear() - 1;
    // A negative value says that it is not known whether daylight saving time applies.
    t.tm_isdst = -1;
    return CString(LocaleFormat::FormatDateTime(format, t));
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const
{
    if (m_status != valid) return *this;
    // For -1.25 plus 1.5 days, -0.75 + 1.5 gives 0.75, which is 30 December 1899 18:00. The
    // constructor checks the range again, so a sum beyond the limits comes out invalid.
    COleDateTime result(FromTimeline(ToTimeline(m_dt) + span.m_span));
    if (span.m_status != COleDateTimeSpan::valid) result.m_status = invalid;
    return result;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const
{
    return *this + -span;
}

COleDateTime& COleDateTime::operator+=(const COleDateTimeSpan& span)
{
    return *this = *this + span;
}

COleDateTime& COleDateTime::operator-=(const COleDateTimeSpan& span)
{
    return *this = *this - span;
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const
{
    // Between -1.25 and 0.25 lies exactly one day, as -0.75 and 0.25 show; the stored numbers
    // differ by 1.5.
    COleDateTimeSpan span(ToTimeline(m_dt) - ToTimeline(other.m_dt));
    if (m_status != valid || other.m_status != valid) span.m_status = COleDateTimeSpan::invalid;
    return span;
}

bool COleDateTime::operator==(const COleDateTime& other) const
{
    if (m_status != valid || other.m_status != valid) return m_status == other.m_status;
    return std::fabs(ToTimeline(m_dt) - ToTimeline(other.m_dt)) < HalfSecond;
}

bool COleDateTime::operator!=(const COleDateTime& other) const
{
    return !(*this == other);
}

bool COleDateTime::operator<(const COleDateTime& other) const
{
    // The half second mirrors the one in ==, so dates closer together than that count as equal and
    // not as less.
    return m_status == valid && other.m_status == valid && ToTimeline(m_dt) <= ToTimeline(other.m_dt) - HalfSecond;
}

bool COleDateTime::operator>(const COleDateTime& other) const
{
    return other < *this;
}

bool COleDateTime::operator<=(const COleDateTime& other) const
{
    // Two dates with the same status other than valid compare equal, so <= and >= hold for them
    // although < and > do not.
    return *this < other || *this == other;
}

bool COleDateTime::operator>=(const COleDateTime& other) const
{
    return other <= *this;
}
