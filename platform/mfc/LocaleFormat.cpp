/*
 * Turns numbers, text and broken-down times into strings that do not depend on the host's locale,
 * and maps Windows-style locale names to installed ones. Printf conversions meet in one template
 * that switches the calling thread to the C locale while it formats. Date formats are walked
 * character by character; a composite conversion such as %c feeds a fixed pattern back into the
 * same walk, and its numbers end in the printf template. The time zone name alone comes from
 * strftime, after a round trip through the local-time conversions.
 */
#include "platform/mfc/LocaleFormat.h"

#include "platform/mfc/CException.h"
#include "platform/mfc/NamedLocale.h"

#include <clocale>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <stdexcept>
#include <string_view>

namespace Mfc::detail {

namespace {

locale_t CLocale()
{
    // Created on first use and kept for the whole run, because threads may have it selected at any
    // moment.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

// Switches this thread to the C locale for the conversion and back afterwards.
class CLocaleScope
{
public:
    // uselocale returns the handle it replaces, so one call both installs the C locale and saves
    // what the destructor must restore. Only the calling thread is affected, unlike with
    // setlocale.
    CLocaleScope() : m_previous(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(m_previous); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_previous;
};

// T must be exactly the type the directive reads, since the value travels through printf's
// variable arguments unchecked.
template <typename T> void Append(std::string& out, const char* directive, T value)
{
    // Covers both snprintf calls below, so that the second produces the same length as the first
    // measured.
    const CLocaleScope scope;
    char small[64];
    const int length = std::snprintf(small, sizeof small, directive, value);
    // A failed conversion leaves out as it was.
    if (length < 0) return;
    // The length excludes the terminator, so 63 characters still fit in the buffer, while 64 take
    // the longer path.
    if (static_cast<std::size_t>(length) < sizeof small) {
        out.append(small, static_cast<std::size_t>(length));
        return;
    }
    const std::size_t start = out.size();
    // snprintf also writes a terminator, so room for it is added and then cut off again: 70
    // characters grow the string by 71, and the last resize leaves 70.
    out.resize(start + static_cast<std::size_t>(length) + 1);
    std::snprintf(out.data() + start, static_cast<std::size_t>(length) + 1, directive, value);
    out.resize(start + static_cast<std::size_t>(length));
}

constexpr const char* DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};

// The C locale's patterns on Windows.
constexpr const char* ShortDate = "%m/%d/%y";
constexpr const char* LongDate = "%A, %B %d, %Y";
constexpr const char* Time = "%H:%M:%S";

// Declared ahead because AppendConversion and this function call each other.
void AppendFormatted(std::string& out, const char* format, const std::tm& t);

void AppendNumber(std::string& out, int value, int digits, bool dropZeros)
{
    // With digits 2 the directive becomes "%02lld", so 5 gives "05", or "5" when zeros are
    // dropped. The temporary string lives until the call returns, which keeps its c_str() valid.
    LocaleFormat::AppendNumber(out, dropZeros ? "%lld" : ("%0" + std::to_string(digits) + "lld").c_str(),
                               static_cast<long long>(value));
}

const char* Name(const char* const* names, int count, int index)
{
    // The index comes straight from the caller's tm, so a weekday of 7 or a month of 12 raises
    // instead of reading past the table.
    if (index < 0 || index >= count) AfxThrowInvalidArgException();
    return names[index];
}

void AppendZone(std::string& out, const std::tm& t)
{
    // Works on a copy: the first conversion finds the moment, the second refills the fields for
    // it, including the daylight saving state that decides which zone name %Z prints. If either
    // fails, nothing is appended.
    std::tm local = t;
    std::time_t time;
    if (!LocaleFormat::MakeLocalTime(local, time) || !LocaleFormat::LocalTime(time, local)) return;
    char zone[64];
    const CLocaleScope scope;
    out.append(zone, std::strftime(zone, sizeof zone, "%Z", &local));
}

void AppendConversion(std::string& out, char conversion, bool alternate, const std::tm& t)
{
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
    switch (conversion) {
    case 'a':
        // Three characters are taken without a length check; the shortest name in either table,
        // "May", has exactly three.
        out.append(Name(DayNames, 7, t.tm_wday), 3);
        break;
    case 'A':
        out += Name(DayNames, 7, t.tm_wday);
        break;
    case 'b':
        out.append(Name(MonthNames, 12, t.tm_mon), 3);
        break;
    case 'B':
        out += Name(MonthNames, 12, t.tm_mon);
        break;
    case 'c':
        // For 5 March 2024, 14:07:09 this gives "03/05/24 14:07:09", or with '#' "Tuesday, March
        // 05, 2024, 14:07:09". The patterns hold no composite conversions, so the recursion ends
        // after one level.
        AppendFormatted(out, alternate ? LongDate : ShortDate, t);
        out += alternate ? ", " : " ";
        AppendFormatted(out, Time, t);
        break;
    case 'd':
        AppendNumber(out, t.tm_mday, 2, alternate);
        break;
    case 'H':
        AppendNumber(out, t.tm_hour, 2, alternate);
        break;
    case 'I':
        AppendNumber(out, hour12, 2, alternate);
        break;
    case 'j':
        AppendNumber(out, t.tm_yday + 1, 3, alternate);
        break;
    case 'm':
        AppendNumber(out, t.tm_mon + 1, 2, alternate);
        break;
    case 'M':
        AppendNumber(out, t.tm_min, 2, alternate);
        break;
    case 'p':
        out += t.tm_hour < 12 ? "AM" : "PM";
        break;
    case 'S':
        AppendNumber(out, t.tm_sec, 2, alternate);
        break;
    case 'U':
        // Weeks start on Sunday, and days before the first Sunday are week 0. If 1 January is a
        // Wednesday, (0 + 7 - 3) / 7 is 0; Sunday the 5th gives (4 + 7 - 0) / 7, which is 1.
        AppendNumber(out, (t.tm_yday + 7 - t.tm_wday) / 7, 2, alternate);
        break;
    case 'w':
        AppendNumber(out, t.tm_wday, 1, alternate);
        break;
    case 'W':
        // The same count with weeks starting on Monday: (tm_wday + 6) % 7 turns Monday into 0 and
        // Sunday into 6. A Sunday 1 January gives (0 + 7 - 6) / 7, which is 0, and the next day
        // gives 1.
        AppendNumber(out, (t.tm_yday + 7 - (t.tm_wday + 6) % 7) / 7, 2, alternate);
        break;
    case 'x':
        AppendFormatted(out, alternate ? LongDate : ShortDate, t);
        break;
    case 'X':
        AppendFormatted(out, Time, t);
        break;
    case 'y':
        // tm_year counts from 1900, so 124 means 2024 and prints "24".
        AppendNumber(out, (t.tm_year + 1900) % 100, 2, alternate);
        break;
    case 'Y':
        AppendNumber(out, t.tm_year + 1900, 4, alternate);
        break;
    case 'z':
    case 'Z':
        AppendZone(out, t);
        break;
    case '%':
        out.push_back('%');
        break;
    default:
        AfxThrowInvalidArgException();
    }
}

void AppendFormatted(std::string& out, const char* format, const std::tm& t)
{
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out.push_back(*p);
            continue;
        }
        const bool alternate = p[1] == '#';
        if (alternate) ++p;
        // Checked before stepping on, so a format ending in "%" or "%#" raises instead of running
        // past the terminator.
        if (p[1] == '\0') AfxThrowInvalidArgException();
        AppendConversion(out, *++p, alternate, t);
    }
}

} // namespace

void LocaleFormat::AppendNumber(std::string& out, const char* directive, long long value)
{
    Append(out, directive, value);
}

void LocaleFormat::AppendNumber(std::string& out, const char* directive, unsigned long long value)
{
    Append(out, directive, value);
}

void LocaleFormat::AppendNumber(std::string& out, const char* directive, double value)
{
    Append(out, directive, value);
}

void LocaleFormat::AppendText(std::string& out, const char* directive, const char* value)
{
    Append(out, directive, value);
}

std::string LocaleFormat::FormatDateTime(const char* format, const std::tm& parts)
{
    // Errors surface as exceptions before the local string is returned, so a caller never receives
    // partly formatted text.
    if (!format) AfxThrowInvalidArgException();
    std::string out;
    AppendFormatted(out, format, parts);
    return out;
}

bool LocaleFormat::LocalTime(std::time_t time, std::tm& parts)
{
    // The _r form writes into the caller's tm rather than a buffer shared by the whole process.
    return localtime_r(&time, &parts) != nullptr;
}

// parts is taken by value because mktime rewrites the fields it normalises; the caller's tm stays
// unchanged.
bool LocaleFormat::MakeLocalTime(std::tm parts, std::time_t& time)
{
    // Out-of-range fields are normalised, as a clock time skipped by daylight saving moves on by the shift.
    time = std::mktime(&parts);
    return time != static_cast<std::time_t>(-1);
}

std::time_t LocaleFormat::Now()
{
    return std::time(nullptr);
}

} // namespace Mfc::detail

namespace {

// The views point at string literals, so codes handed out by CodeOf stay valid for the whole run.
struct NameCode
{
    std::string_view name;
    std::string_view code;
};

// The English names Windows gives the languages and countries of the locales users run, with their ISO codes.
constexpr NameCode Languages[] = {
    {"Chinese", "zh"},    {"Czech", "cs"},    {"Danish", "da"},  {"Dutch", "nl"},     {"English", "en"},
    {"Finnish", "fi"},    {"French", "fr"},   {"German", "de"},  {"Greek", "el"},     {"Hungarian", "hu"},
    {"Italian", "it"},    {"Japanese", "ja"}, {"Korean", "ko"},  {"Norwegian", "nb"}, {"Polish", "pl"},
    {"Portuguese", "pt"}, {"Russian", "ru"},  {"Spanish", "es"}, {"Swedish", "sv"},   {"Turkish", "tr"},
};
constexpr NameCode Countries[] = {
    {"Australia", "AU"},      {"Austria", "AT"},       {"Belgium", "BE"},        {"Brazil", "BR"},
    {"Canada", "CA"},         {"China", "CN"},         {"Czech Republic", "CZ"}, {"Denmark", "DK"},
    {"Finland", "FI"},        {"France", "FR"},        {"Germany", "DE"},        {"Greece", "GR"},
    {"Hong Kong", "HK"},      {"Hungary", "HU"},       {"India", "IN"},          {"Ireland", "IE"},
    {"Italy", "IT"},          {"Japan", "JP"},         {"Korea", "KR"},          {"Mexico", "MX"},
    {"Netherlands", "NL"},    {"New Zealand", "NZ"},   {"Norway", "NO"},         {"Poland", "PL"},
    {"Portugal", "PT"},       {"Russia", "RU"},        {"Singapore", "SG"},      {"South Africa", "ZA"},
    {"Spain", "ES"},          {"Sweden", "SE"},        {"Switzerland", "CH"},    {"Turkey", "TR"},
    {"United Kingdom", "GB"}, {"United States", "US"},
};

// Matches the whole name, case included. No entry has an empty code, so an empty result means the
// name is unknown.
template <std::size_t N> std::string_view CodeOf(const NameCode (&table)[N], std::string_view name)
{
    for (const NameCode& entry : table)
        if (entry.name == name) return entry.code;
    return {};
}

} // namespace

// Splits at the first underscore: "English_United States" becomes "en" and "US", then
// "en_US.UTF-8" is tried before "en_US". A missing underscore or an unknown half leads to the
// final throw.
std::locale NamedLocale(const std::string& name)
{
    const std::size_t separator = name.find('_');
    if (separator != std::string::npos) {
        const std::string_view language = CodeOf(Languages, std::string_view(name).substr(0, separator));
        const std::string_view country = CodeOf(Countries, std::string_view(name).substr(separator + 1));
        if (!language.empty() && !country.empty()) {
            const std::string installed = std::string(language) + "_" + std::string(country);
            for (const std::string& candidate : {installed + ".UTF-8", installed}) {
                try {
                    // std::locale throws runtime_error for a name the system lacks; catching it
                    // lets the next candidate have its turn.
                    return std::locale(candidate);
                } catch (const std::runtime_error&) {
                }
            }
        }
    }
    throw std::runtime_error("NamedLocale: \"" + name + "\" names no installed locale");
}
