/*
 * Holds rounded 64-bit scaling and the process-wide dialog base units, which are kept as one
 * packed atomic value.
 */
#include "platform/win/WinTypes.h"

#include <atomic>
#include <limits>

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0) return -1;
    const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    // |product| <= 2^62 and |denominator| <= 2^31, so neither the magnitudes nor the rounding sum overflow.
    const std::uint64_t magnitude = product < 0 ? 0 - static_cast<std::uint64_t>(product) : product;
    const std::uint64_t divisor = denominator < 0
                                      ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(denominator))
                                      : static_cast<std::uint64_t>(denominator);
    // Adding half the divisor to the magnitude rounds halves away from zero: -7 * 1 / 2 gives (7 +
    // 1) / 2 = 4, then -4.
    const std::uint64_t rounded = (magnitude + divisor / 2) / divisor;
    constexpr std::uint64_t maxPositive = std::numeric_limits<int>::max();
    // A negative result may reach 2^31, one more than a positive one.
    if (rounded > (negative ? maxPositive + 1 : maxPositive)) return -1;
    return negative ? static_cast<int>(-static_cast<std::int64_t>(rounded)) : static_cast<int>(rounded);
}

namespace {

// Both units share one atomic, so a reader cannot see the width of one setting with the height of
// another.
std::atomic<LONG> g_dialogBaseUnits{MAKELONG(DefaultDialogBaseUnitX, DefaultDialogBaseUnitY)};

} // namespace

LONG GetDialogBaseUnits()
{
    return g_dialogBaseUnits.load();
}

void SetDialogBaseUnits(int x, int y)
{
    g_dialogBaseUnits.store(MAKELONG(x, y));
}
