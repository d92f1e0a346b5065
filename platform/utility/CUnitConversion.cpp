/*
 * Converts values between metric and imperial by unit name, and writes and reads them as text. The
 * shared m_unitSystem is consulted on each call, so changing it affects later calls but not values
 * already converted. Formatting and parsing do not convert: a metric value goes through
 * ConvertToCurrentUnitSystem before it is formatted, and a parsed one through
 * ConvertFromCurrentUnitSystem afterwards.
 */
#include "platform/utility/CUnitConversion.h"

#include <cctype>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Vantel::Utility {

int CUnitConversion::m_unitSystem = CUnitConversion::e_metric;

namespace {

constexpr double FeetPerMetre = 1.0 / 0.3048;

struct Unit
{
    const char* metric;
    const char* imperial;
    // imperial value = metric value * factor
    double factor;
};

// Callers spell the same quantity several ways; each spelling keeps its own style in the shown name.
const Unit Units[] = {
    {"metres", "feet", FeetPerMetre},
    {"Metres", "Feet", FeetPerMetre},
    {"metres / second", "feet / second", FeetPerMetre},
    {"Metres per Second", "Feet per Second", FeetPerMetre},
    {"Sq. Metres", "Sq. Feet", FeetPerMetre* FeetPerMetre},
    {"Persons / Sq. Metre", "Persons / Sq. Feet", 1.0 / (FeetPerMetre * FeetPerMetre)},
    {"Persons per Sq. Metre", "Persons per Sq. Feet", 1.0 / (FeetPerMetre * FeetPerMetre)},
};

const Unit* FindUnit(const std::string& name)
{
    // Either name of a pair finds the unit, but case and spacing must match exactly. A name not in
    // the table gives null, which callers treat as nothing to convert.
    for (const auto& unit : Units)
        if (name == unit.metric || name == unit.imperial) return &unit;
    return nullptr;
}

bool IsImperial()
{
    switch (CUnitConversion::m_unitSystem) {
    case CUnitConversion::e_metric:
        return false;
    case CUnitConversion::e_imperial:
        return true;
    default:
        // Callers ask for the system even when the unit is unknown, so an unset system throws for
        // those too.
        throw std::runtime_error("Units System Not Set.");
    }
}

std::string Trimmed(const char* text)
{
    std::string s = text ? text : "";
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // A non-blank character is known to exist here, so the backward search cannot fail.
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// A whole-text decimal number in the C locale's form.
bool ParseNumber(const std::string& text, double& value)
{
    // strtod would skip leading white space by itself, so it is refused here.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    // The number must use up the whole text, so "12abc" fails, as do "inf", "nan" and values that
    // overflow. The output is written only on success.
    if (end != text.c_str() + text.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

// Feet and inches: 5' 6.5", 5', 6", or a plain number of feet.
bool ParseFeetAndInches(const std::string& text, double& feet)
{
    const auto tick = text.find('\'');
    if (tick == std::string::npos) {
        // Inches alone: 6" gives 0.5 feet.
        if (!text.empty() && text.back() == '"') {
            double inches = 0;
            if (!ParseNumber(Trimmed(text.substr(0, text.size() - 1).c_str()), inches)) return false;
            feet = inches / 12.0;
            return true;
        }
        return ParseNumber(text, feet);
    }
    double whole = 0;
    if (!ParseNumber(Trimmed(text.substr(0, tick).c_str()), whole)) return false;
    std::string rest = Trimmed(text.substr(tick + 1).c_str());
    double inches = 0;
    if (!rest.empty()) {
        // Whatever follows the feet must end in the inch mark, so 5' 6 is refused. Negative inches
        // are refused because the sign belongs to the feet; 12 or more are accepted, and 5' 18"
        // gives 6.5.
        if (rest.back() != '"' || !ParseNumber(Trimmed(rest.substr(0, rest.size() - 1).c_str()), inches) || inches < 0)
            return false;
    }
    // Inches extend the length away from zero: -5' 6" gives -5.5. The first character is checked
    // as well because -0 is not less than 0, and -0' 6" would otherwise become +0.5.
    feet = whole < 0 || text.front() == '-' ? whole - inches / 12.0 : whole + inches / 12.0;
    return true;
}

} // namespace

// In the metric system, or for an unknown unit, the name comes back as given and the value stays
// untouched. Otherwise 10 "metres" becomes about 32.81 "feet". The value is taken as metric
// whichever name of the pair is passed.
CString CUnitConversion::ConvertToCurrentUnitSystem(LPCTSTR metricUnit, double* value)
{
    const std::string name = metricUnit ? metricUnit : "";
    const Unit* unit = FindUnit(name);
    if (!IsImperial() || !unit) return CString(name);
    if (value) *value *= unit->factor;
    return CString(unit->imperial);
}

void CUnitConversion::ConvertFromCurrentUnitSystem(LPCTSTR unitName, double* value)
{
    const Unit* unit = FindUnit(unitName ? unitName : "");
    // Divides by the factor the other direction multiplies by, so a value survives the round trip
    // up to floating-point rounding.
    if (IsImperial() && unit && value) *value /= unit->factor;
}

CString CUnitConversion::GetFormattedValueString(LPCTSTR unit, double value)
{
    CString text;
    if (IsImperial() && std::string(unit ? unit : "") == "feet" && std::isfinite(value)) {
        // Inches to one decimal; a value that rounds to 12 inches carries into the feet. The feet stay a double:
        // no integer holds every value a field can have.
        const bool negative = value < 0;
        // A foot is 120 tenths of an inch. Rounding before the split lets 5.9999 feet become 720
        // tenths and show as 6' 0.0", not 5' 12.0".
        const double tenthsOfInch = std::round(std::fabs(value) * 120.0);
        const double feet = std::floor(tenthsOfInch / 120.0);
        // For very large values feet * 120 may round above the total; the lower limit keeps the
        // inches from going negative.
        const double inches = std::max(0.0, tenthsOfInch - feet * 120.0) / 10.0;
        // The minus sign is left off when the value rounds to zero, so -0.001 shows as 0' 0.0".
        text.Format("%s%.0f' %.1f\"", negative && tenthsOfInch > 0 ? "-" : "", feet, inches);
    } else {
        text.Format("%.2f", value);
    }
    return text;
}

bool CUnitConversion::GetValueFromFormattedValueString(LPCTSTR unit, LPCTSTR text, double& value)
{
    const std::string trimmed = Trimmed(text);
    double parsed = 0;
    const bool feetAndInches = IsImperial() && std::string(unit ? unit : "") == "feet";
    // Text that does not parse, including empty or null text, leaves the caller's value as it was.
    if (!(feetAndInches ? ParseFeetAndInches(trimmed, parsed) : ParseNumber(trimmed, parsed))) return false;
    value = parsed;
    return true;
}

} // namespace Vantel::Utility
