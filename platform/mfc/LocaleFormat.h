#pragma once
// The one place where text depends on locale or time zone: printf conversions of numbers (always the C locale, so a
// host's setlocale cannot change a decimal point) and, for the date types, names, date and time patterns and the
// local-time conversions.

#include <string>

namespace Mfc::detail {

class LocaleFormat
{
public:
    // spec is one complete printf conversion ("%-8.3f", "%05lld"); the result is appended to out.
    static void AppendNumber(std::string& out, const char* spec, long long value);
    static void AppendNumber(std::string& out, const char* spec, unsigned long long value);
    static void AppendNumber(std::string& out, const char* spec, double value);
    static void AppendText(std::string& out, const char* spec, const char* value);
};

} // namespace Mfc::detail
