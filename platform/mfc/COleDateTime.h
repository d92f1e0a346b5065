#pragma once
// A date and time as a day count from 30 December 1899 00:00 (the fraction is the time of day, counted forward
// from midnight even for days before the epoch), with a valid/invalid/null status; and a span between two of them.

#include "platform/mfc/CString.h"
#include "platform/win/WinTypes.h"

#include <ctime>

using DATE = double;

class COleDateTimeSpan
{
public:
    enum DateTimeSpanStatus
    {
        valid = 0,
        invalid = 1,
        null = 2
    };

    COleDateTimeSpan();
    COleDateTimeSpan(double days);
    COleDateTimeSpan(LONG days, int hours, int minutes, int seconds);

    DateTimeSpanStatus GetStatus() const;
    void SetStatus(DateTimeSpanStatus status);
    void SetDateTimeSpan(LONG days, int hours, int minutes, int seconds);

    // The parts of the span rounded to the second; each has the sign of the span.
    LONG GetDays() const;
    LONG GetHours() const;
    LONG GetMinutes() const;
    LONG GetSeconds() const;
    double GetTotalDays() const;
    double GetTotalHours() const;
    double GetTotalMinutes() const;
    double GetTotalSeconds() const;
    operator double() const;

    COleDateTimeSpan operator+(const COleDateTimeSpan& other) const;
    COleDateTimeSpan operator-(const COleDateTimeSpan& other) const;
    COleDateTimeSpan operator-() const;
    COleDateTimeSpan& operator+=(const COleDateTimeSpan& other);
    COleDateTimeSpan& operator-=(const COleDateTimeSpan& other);
    bool operator==(const COleDateTimeSpan& other) const;
    bool operator!=(const COleDateTimeSpan& other) const;
    bool operator<(const COleDateTimeSpan& other) const;
    bool operator>(const COleDateTimeSpan& other) const;
    bool operator<=(const COleDateTimeSpan& other) const;
    bool operator>=(const COleDateTimeSpan& other) const;

    double m_span;
    DateTimeSpanStatus m_status;
};

class COleDateTime
{
public:
    enum DateTimeStatus
    {
        valid = 0,
        invalid = 1,
        null = 2
    };

    // 30 December 1899 00:00, valid.
    COleDateTime();
    // Invalid when outside the years 100 to 9999.
    COleDateTime(DATE date);
    // Invalid unless every part is in range and the day exists in its month.
    COleDateTime(int year, int month, int day, int hour, int minute, int second);
    // In local time.
    explicit COleDateTime(std::time_t time);
    COleDateTime(const SYSTEMTIME& time);

    // The wall clock, in local time.
    static COleDateTime GetCurrentTime();

    DateTimeStatus GetStatus() const;
    void SetStatus(DateTimeStatus status);
    // Each answers 0 and makes the value valid, or answers 1 and makes it invalid.
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int SetDate(int year, int month, int day);
    // The time of day on 30 December 1899.
    int SetTime(int hour, int minute, int second);

    // Parts rounded to the second; -1 unless valid. Day of week 1 = Sunday.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;
    int GetDayOfYear() const;
    bool GetAsSystemTime(SYSTEMTIME& time) const;
    operator DATE() const;

    // strftime-style, with "%#x" the long date ("Monday, December 21, 2026"); "Invalid DateTime" when invalid
    // and empty when null.
    CString Format(LPCTSTR format) const;

    // Arithmetic and comparison run on the timeline, so they are right for days before 1899 too. Two valid values
    // closer than half a second are equal.
    COleDateTime operator+(const COleDateTimeSpan& span) const;
    COleDateTime operator-(const COleDateTimeSpan& span) const;
    COleDateTime& operator+=(const COleDateTimeSpan& span);
    COleDateTime& operator-=(const COleDateTimeSpan& span);
    COleDateTimeSpan operator-(const COleDateTime& other) const;
    bool operator==(const COleDateTime& other) const;
    bool operator!=(const COleDateTime& other) const;
    bool operator<(const COleDateTime& other) const;
    bool operator>(const COleDateTime& other) const;
    bool operator<=(const COleDateTime& other) const;
    bool operator>=(const COleDateTime& other) const;

    DATE m_dt;
    DateTimeStatus m_status;
};
