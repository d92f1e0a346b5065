// Reads arbitrary text as a value of a unit, metric and imperial (feet and inches included), and prints values the
// bytes make, as the unit-aware fields do. Any answer is fine but a crash or undefined behaviour; a value read must
// print, and what prints must read back.

#include "platform/utility/CUnitConversion.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Vantel::Utility::CUnitConversion;

constexpr const char* Units[] = {"feet", "Metres", "metres / second", "Persons / Sq. Metre", "Sq. Metres", ""};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    const std::uint8_t choice = data[0];
    CUnitConversion::m_unitSystem = (choice & 1) ? CUnitConversion::e_imperial : CUnitConversion::e_metric;
    const char* unit = Units[(choice >> 1) % (sizeof Units / sizeof *Units)];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    double value = 0;
    if (CUnitConversion::GetValueFromFormattedValueString(unit, text.c_str(), value)) {
        const CString printed = CUnitConversion::GetFormattedValueString(unit, value);
        double back = 0;
        if (std::isfinite(value) && !CUnitConversion::GetValueFromFormattedValueString(unit, printed, back))
            std::abort();
    }
    if (size >= 1 + sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data + 1, sizeof raw);
        if (CUnitConversion::GetFormattedValueString(unit, raw).IsEmpty()) std::abort();
    }
    return 0;
}
