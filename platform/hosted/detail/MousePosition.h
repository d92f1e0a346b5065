#pragma once
// The pointer position of a mouse message, signed as Windows packs it.

#include "platform/win/WinTypes.h"

namespace detail {

constexpr POINT MousePosition(LPARAM value)
{
    const auto bits = static_cast<std::uintmax_t>(value);
    return POINT{static_cast<SHORT>(LOWORD(bits)), static_cast<SHORT>(HIWORD(bits))};
}

} // namespace detail
