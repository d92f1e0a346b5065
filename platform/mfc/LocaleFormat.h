#pragma once
// The one place where text depends on locale or time zone: printf conversions of numbers (always the C locale, so a
// host's setlocale cannot change a decimal point) and, for the date types, names, date and time patterns and the
// local-time conversions.

#include <ctime>
#include <string>

namespace Mfc::detail {

class LocaleFormat
{
public:
    // directive is one complete printf conversion ("%-8.3f", "%05lld"); the result is appended to out.
    static void AppendNumber(std::string& out, const char* directive, long long value);
    static void AppendNumber(std::string& out, const char* directive, unsigned long long value);
    static void AppendNumber(std::string& out, const char* directive, double value);
    static void AppendText(std::string& out, const char* directive, const char* value);

    // strftime-style text of the parts (tm_wday and tm_yday filled in), with the Windows '#' flag: "%#x" is the long
    // date, "%#c" the long date and time, and on numbers '#' drops leading zeros. An unknown conversion raises
    // CInvalidArgException.
    static std::string FormatDateTime(const char* format, const std::tm& parts);

    // Local time of the zone in TZ. Both fail for a time the C library cannot convert; MakeLocalTime normalises
    // out-of-range fields and leaves daylight saving to the run time when tm_isdst is negative.
    static bool LocalTime(std::time_t time, std::tm& parts);
    static bool MakeLocalTime(std::tm parts, std::time_t& time);
    static std::time_t Now();
};

} // namespace Mfc::detail
