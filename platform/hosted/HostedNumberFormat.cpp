/*
 * Turns numbers into text by a short format code and reads such text back. Format settles
 * non-finite values and the shortest form first, then prints fixed decimals and, for N, passes the
 * result through Grouped. Parse drops the commas again, so grouped text reads back as a number.
 */
#include "platform/hosted/HostedNumberFormat.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace HostedNumberFormat {

namespace {

// to_chars writes no terminating null, so the string ends at result.ptr.
std::string Shortest(double value)
{
    char text[32];
    const auto result = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, result.ptr);
}

std::string Grouped(const std::string& fixed)
{
    const std::size_t start = fixed[0] == '-' ? 1 : 0;
    const std::size_t point = fixed.find('.');
    const std::size_t integerEnd = point == std::string::npos ? fixed.size() : point;
    std::string grouped = fixed.substr(0, start);
    for (std::size_t i = start; i < integerEnd; ++i) {
        grouped.push_back(fixed[i]);
        // Digits still to come before the point; a comma follows when they make whole groups of
        // three. In "-1234567.50" six remain after the 1 and three after the 4, giving
        // "-1,234,567.50".
        const std::size_t left = integerEnd - i - 1;
        if (left > 0 && left % 3 == 0) grouped.push_back(',');
    }
    return grouped + fixed.substr(integerEnd);
}

} // namespace

std::optional<std::string> Format(double value, std::string_view format)
{
    // Comes before the format is looked at, so even an unknown format yields text here.
    if (!std::isfinite(value))
        return std::isnan(value) ? std::string("NaN") : std::string(value > 0 ? "Infinity" : "-Infinity");
    if (format.empty() || format == "G" || format == "g") return Shortest(value);
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    if (kind != 'F' && kind != 'N') return std::nullopt;
    int decimals = 2;
    if (format.size() > 1) {
        decimals = 0;
        for (const char digit : format.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(digit))) return std::nullopt;
            decimals = decimals * 10 + (digit - '0');
            // Checked after each digit, so a long digit string cannot overflow the int: "F16"
            // reaches 1, then 16, and is refused.
            if (decimals > 15) return std::nullopt;
        }
    }
    // The largest double has 309 integer digits; with sign, point and 15 decimals that is 326
    // characters.
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string fixed = text;
    // A value that rounds to zero shows without a sign.
    if (fixed[0] == '-' && fixed.find_first_not_of("-0.") == std::string::npos) fixed.erase(0, 1);
    return kind == 'N' ? Grouped(fixed) : fixed;
}

std::optional<double> Parse(std::string_view text)
{
    std::string plain;
    // Commas go wherever they stand, so "1,2,3" reads as 123.
    for (const char c : text)
        if (c != ',') plain.push_back(c);
    const std::size_t first = plain.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const char* begin = plain.c_str() + first;
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin) return std::nullopt;
    while (*end == ' ')
        ++end;
    // Refuses trailing text such as "12 kg", and values like "1e999" that overflow to infinity.
    if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace HostedNumberFormat
