/*
 * Represents points in time as seconds since 1970 UTC and spans as signed seconds, so arithmetic
 * on them is plain integer work. Local time enters only at the edges: calendar parts are checked
 * and converted when a time is built from them, and a stored time is broken into local parts again
 * each time a part is asked for. Values given directly as seconds are not checked when stored; one
 * that cannot be converted shows up when its parts are read.
 */
#include "platform/mfc/CTime.h"

#include "platform/mfc/CAtlException.h"
#include "platform/mfc/Calendar.h"
#include "platform/mfc/LocaleFormat.h"

namespace ATL {

namespace {

using Mfc::detail::LocaleFormat;

// 31 December 3000 23:59:59 UTC.
constexpr std::time_t LatestTime = 32535215999;

// Checks the parts, converts them as local time and then checks the result. Years before 1970 pass
// the first check, but a result below zero is still refused.
std::time_t FromLocalParts(int year, int month, int day, int hour, int minute, int second, int dst)
{
    // The month test must come before DaysInMonth, which is then called only with a month from 1
    // to 12. 29 February 2023 fails here instead of turning into 1 March.
    const bool partsValid = year >= 1900 && year <= 3000 && month >= 1 && month <= 12 && day >= 1 &&
                            day <= Mfc::detail::Calendar::DaysInMonth(year, month) && hour >= 0 && hour <= 23 &&
                            minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
    if (!partsValid) AtlThrow(E_INVALIDARG);
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // In std::tm a negative flag leaves it open whether daylight saving applies, 0 means standard
    // time and a positive value daylight time.
    parts.tm_isdst = dst < 0 ? -1 : (dst > 0 ? 1 : 0);
    std::time_t time = 0;
    if (!LocaleFormat::MakeLocalTime(parts, time) || time < 0 || time > LatestTime) AtlThrow(E_INVALIDARG);
    return time;
}

} // namespace

CTimeSpan::CTimeSpan() : m_timeSpan(0) {}

CTimeSpan::CTimeSpan(std::time_t seconds) : m_timeSpan(seconds) {}

// Each part is widened before it is multiplied; 30000 days are 2592000000 seconds, too many for 32
// bits. Parts need not be in range: 1 day and -1 hours give 82800 seconds, or 23 hours.
CTimeSpan::CTimeSpan(LONG days, int hours, int minutes, int seconds)
    : m_timeSpan(static_cast<std::time_t>(days) * 86400 + static_cast<std::time_t>(hours) * 3600 +
                 static_cast<std::time_t>(minutes) * 60 + seconds)
{
}

LONGLONG CTimeSpan::GetDays() const
{
    return m_timeSpan / 86400;
}

// The hours left after whole days: 90061 seconds are 25 whole hours, so this gives 1 with GetDays
// also 1. Division truncates toward zero, so in a negative span no part is positive.
LONG CTimeSpan::GetHours() const
{
    return static_cast<LONG>(m_timeSpan / 3600 % 24);
}

LONG CTimeSpan::GetMinutes() const
{
    return static_cast<LONG>(m_timeSpan / 60 % 60);
}

LONG CTimeSpan::GetSeconds() const
{
    return static_cast<LONG>(m_timeSpan % 60);
}

// Whole hours including the days, with the rest dropped: 25 for 90061 seconds.
LONGLONG CTimeSpan::GetTotalHours() const
{
    return m_timeSpan / 3600;
}

LONGLONG CTimeSpan::GetTotalMinutes() const
{
    return m_timeSpan / 60;
}

LONGLONG CTimeSpan::GetTotalSeconds() const
{
    return m_timeSpan;
}

std::time_t CTimeSpan::GetTimeSpan() const
{
    return m_timeSpan;
}

CTimeSpan CTimeSpan::operator+(CTimeSpan other) const
{
    return CTimeSpan(m_timeSpan + other.m_timeSpan);
}

CTimeSpan CTimeSpan::operator-(CTimeSpan other) const
{
    return CTimeSpan(m_timeSpan - other.m_timeSpan);
}

CTimeSpan& CTimeSpan::operator+=(CTimeSpan other)
{
    m_timeSpan += other.m_timeSpan;
    return *this;
}

CTimeSpan& CTimeSpan::operator-=(CTimeSpan other)
{
    m_timeSpan -= other.m_timeSpan;
    return *this;
}

CTime::CTime() : m_time(0) {}

CTime::CTime(std::time_t time) : m_time(time) {}

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst)
    : m_time(FromLocalParts(year, month, day, hour, minute, second, dst))
{
}

// The weekday and milliseconds of the structure are ignored; the other fields pass the same checks
// as separate parts.
CTime::CTime(const SYSTEMTIME& time, int dst)
    : CTime(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond, dst)
{
}

CTime CTime::GetCurrentTime()
{
    return CTime(LocaleFormat::Now());
}

std::time_t CTime::GetTime() const
{
    return m_time;
}

// Shared by the part getters and Format; each call converts afresh and raises an exception if the
// time has no local form.
std::tm CTime::Local() const
{
    std::tm parts{};
    if (!LocaleFormat::LocalTime(m_time, parts)) AtlThrow(E_INVALIDARG);
    return parts;
}

int CTime::GetYear() const
{
    // std::tm counts years from 1900 and, for GetMonth, months from 0.
    return Local().tm_year + 1900;
}

int CTime::GetMonth() const
{
    return Local().tm_mon + 1;
}

int CTime::GetDay() const
{
    return Local().tm_mday;
}

int CTime::GetHour() const
{
    return Local().tm_hour;
}

int CTime::GetMinute() const
{
    return Local().tm_min;
}

int CTime::GetSecond() const
{
    return Local().tm_sec;
}

// Sunday is 1 and Saturday 7, one more than in std::tm.
int CTime::GetDayOfWeek() const
{
    return Local().tm_wday + 1;
}

// Reports failure by its result instead of an exception, leaving time untouched. The year must fit
// the unsigned 16-bit field.
bool CTime::GetAsSystemTime(SYSTEMTIME& time) const
{
    std::tm parts{};
    if (!LocaleFormat::LocalTime(m_time, parts) || parts.tm_year + 1900 > 0xFFFF || parts.tm_year < -1900) return false;
    // The values follow the field order of SYSTEMTIME, with the weekday between month and day. It
    // counts from Sunday as 0, like std::tm, so nothing is added. Milliseconds are 0 because times
    // hold whole seconds.
    time = {static_cast<WORD>(parts.tm_year + 1900), static_cast<WORD>(parts.tm_mon + 1),
            static_cast<WORD>(parts.tm_wday),        static_cast<WORD>(parts.tm_mday),
            static_cast<WORD>(parts.tm_hour),        static_cast<WORD>(parts.tm_min),
            static_cast<WORD>(parts.tm_sec),         0};
    return true;
}

CString CTime::Format(LPCTSTR format) const
{
    return CString(LocaleFormat::FormatDateTime(format, Local()));
}

// Adds elapsed seconds, not calendar days: one day is 86400 seconds, so the local hour can shift
// across a daylight saving change.
CTime CTime::operator+(CTimeSpan span) const
{
    return CTime(m_time + span.GetTimeSpan());
}

CTime CTime::operator-(CTimeSpan span) const
{
    return CTime(m_time - span.GetTimeSpan());
}

CTime& CTime::operator+=(CTimeSpan span)
{
    m_time += span.GetTimeSpan();
    return *this;
}

CTime& CTime::operator-=(CTimeSpan span)
{
    m_time -= span.GetTimeSpan();
    return *this;
}

// Negative when other is the later time.
CTimeSpan CTime::operator-(CTime other) const
{
    return CTimeSpan(m_time - other.m_time);
}

} // namespace ATL
