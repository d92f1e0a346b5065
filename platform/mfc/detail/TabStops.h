#pragma once
// Where text goes after a tab: the first stop beyond the position, and past the last stop (or with none) the next
// multiple of the interval. Positions and stops in pixels from the left of the text.

#include "platform/win/WinTypes.h"

#include <vector>

namespace Mfc::detail {

class TabStops
{
public:
    static LONG Next(LONG x, const std::vector<LONG>& stops, LONG interval);
};

} // namespace Mfc::detail
