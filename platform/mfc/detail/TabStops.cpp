/*
 * Searches the stops in order, so they must ascend for the first match to be the nearest.
 */
#include "platform/mfc/detail/TabStops.h"

#include <algorithm>

namespace Mfc::detail {

LONG TabStops::Next(LONG x, const std::vector<LONG>& stops, LONG interval)
{
    for (const LONG stop : stops)
        if (stop > x) return stop;
    // At least 1, so that the division below never divides by zero.
    const LONG step = std::max<LONG>(1, interval);
    const LONG from = std::max<LONG>(x, stops.empty() ? 0 : stops.back());
    // Without stops and with an interval of 48, x 50 gives 96, and x 96 moves on to 144.
    return (from / step + 1) * step;
}

} // namespace Mfc::detail
