#pragma once
// A point in time as seconds since 1970 UTC, read and built in local time; and a span of seconds.
// Built from parts it must lie from 1 January 1970 to 31 December 3000 (UTC), as the original run time allows.

#include "platform/mfc/CString.h"
#include "platform/win/WinTypes.h"

#include <ctime>

namespace ATL {

class CTimeSpan
{
public:
    CTimeSpan();
    CTimeSpan(std::time_t seconds);
    CTimeSpan(LONG days, int hours, int minutes, int seconds);

    // Parts have the sign of the span; hours 0..23, minutes and seconds 0..59 in magnitude.
    LONGLONG GetDays() const;
    LONG GetHours() const;
    LONG GetMinutes() const;
    LONG GetSeconds() const;
    LONGLONG GetTotalHours() const;
    LONGLONG GetTotalMinutes() const;
    LONGLONG GetTotalSeconds() const;
    std::time_t GetTimeSpan() const;

    CTimeSpan operator+(CTimeSpan other) const;
    CTimeSpan operator-(CTimeSpan other) const;
    CTimeSpan& operator+=(CTimeSpan other);
    CTimeSpan& operator-=(CTimeSpan other);
    auto operator<=>(const CTimeSpan&) const = default;
    bool operator==(const CTimeSpan&) const = default;

private:
    std::time_t m_timeSpan;
};

class CTime
{
public:
    CTime();
    CTime(std::time_t time);
    // Local time; dst < 0 leaves daylight saving to the run time. A part out of range, a day the month does not
    // have, or a result outside the range: CAtlException(E_INVALIDARG).
    CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);
    CTime(const SYSTEMTIME& time, int dst = -1);

    // The wall clock.
    static CTime GetCurrentTime();

    std::time_t GetTime() const;
    // Local parts; day of week 1 = Sunday. A time the run time cannot convert: CAtlException(E_INVALIDARG).
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;
    bool GetAsSystemTime(SYSTEMTIME& time) const;

    // strftime-style in local time, with the '#' flag as for COleDateTime.
    CString Format(LPCTSTR format) const;

    CTime operator+(CTimeSpan span) const;
    CTime operator-(CTimeSpan span) const;
    CTime& operator+=(CTimeSpan span);
    CTime& operator-=(CTimeSpan span);
    CTimeSpan operator-(CTime other) const;
    auto operator<=>(const CTime&) const = default;
    bool operator==(const CTime&) const = default;

private:
    std::tm Local() const;

    std::time_t m_time;
};

} // namespace ATL

using ATL::CTime;
using ATL::CTimeSpan;
