/*
 * A SIZE with constructors, comparison and member-by-member arithmetic; it adds no fields, so it
 * can be passed wherever a SIZE is taken.
 */
#pragma once
// An extent in pixels or dialog units with its arithmetic.

#include "platform/win/WinTypes.h"

class CSize : public SIZE
{
public:
    constexpr CSize() : SIZE{0, 0} {}
    constexpr CSize(int cx_, int cy_) : SIZE{cx_, cy_} {}
    constexpr CSize(SIZE size) : SIZE(size) {}
    // Explicit, so a position does not turn into an extent unnoticed.
    constexpr explicit CSize(POINT point) : SIZE{point.x, point.y} {}

    void SetSize(int cx_, int cy_)
    {
        cx = cx_;
        cy = cy_;
    }

    constexpr bool operator==(SIZE other) const { return cx == other.cx && cy == other.cy; }
    constexpr bool operator!=(SIZE other) const { return !(*this == other); }
    CSize& operator+=(SIZE other)
    {
        cx += other.cx;
        cy += other.cy;
        return *this;
    }
    CSize& operator-=(SIZE other)
    {
        cx -= other.cx;
        cy -= other.cy;
        return *this;
    }
    constexpr CSize operator+(SIZE other) const { return CSize(cx + other.cx, cy + other.cy); }
    // Nothing is clamped, so members may go negative: (3, 4) minus (5, 1) is (-2, 3).
    constexpr CSize operator-(SIZE other) const { return CSize(cx - other.cx, cy - other.cy); }
    constexpr CSize operator-() const { return CSize(-cx, -cy); }
};
