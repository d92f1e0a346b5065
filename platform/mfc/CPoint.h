/*
 * Adds arithmetic to POINT without adding data, so a CPoint keeps the layout of a POINT. The
 * compound operators change the point in place through Offset and return it; the binary ones leave
 * both operands alone and build a new value.
 */
#pragma once
// A position in pixels or dialog units with its arithmetic: point + size moves, point - point is a size.

#include "platform/mfc/CSize.h"
#include "platform/win/WinTypes.h"

class CPoint : public POINT
{
public:
    constexpr CPoint() : POINT{0, 0} {}
    constexpr CPoint(int x_, int y_) : POINT{x_, y_} {}
    constexpr CPoint(POINT point) : POINT(point) {}
    // Explicit, so a SIZE does not become a position unasked and the SIZE and POINT overloads
    // below stay apart.
    constexpr explicit CPoint(SIZE size) : POINT{size.cx, size.cy} {}
    // From a packed message parameter: signed 16-bit x in the low word, y in the high word.
    constexpr explicit CPoint(LPARAM packed)
        : POINT{static_cast<SHORT>(LOWORD(static_cast<std::uintmax_t>(packed))),
                static_cast<SHORT>(HIWORD(static_cast<std::uintmax_t>(packed)))}
    {
    }

    void SetPoint(int x_, int y_)
    {
        x = x_;
        y = y_;
    }
    void Offset(int dx, int dy)
    {
        x += dx;
        y += dy;
    }
    void Offset(POINT delta) { Offset(delta.x, delta.y); }
    void Offset(SIZE delta) { Offset(delta.cx, delta.cy); }

    constexpr bool operator==(POINT other) const { return x == other.x && y == other.y; }
    constexpr bool operator!=(POINT other) const { return !(*this == other); }
    CPoint& operator+=(SIZE delta)
    {
        Offset(delta);
        return *this;
    }
    // Subtracts by offsetting with the negated parts: (10, 10) -= {3, 4} runs Offset(-3, -4) and
    // leaves (7, 6).
    CPoint& operator-=(SIZE delta)
    {
        Offset(-delta.cx, -delta.cy);
        return *this;
    }
    CPoint& operator+=(POINT delta)
    {
        Offset(delta);
        return *this;
    }
    CPoint& operator-=(POINT delta)
    {
        Offset(-delta.x, -delta.y);
        return *this;
    }
    constexpr CPoint operator+(SIZE delta) const { return CPoint(x + delta.cx, y + delta.cy); }
    constexpr CPoint operator-(SIZE delta) const { return CPoint(x - delta.cx, y - delta.cy); }
    constexpr CPoint operator+(POINT delta) const { return CPoint(x + delta.x, y + delta.y); }
    // (10, 8) - (4, 3) gives the size (6, 5); adding that size to (4, 3) leads back to (10, 8).
    constexpr CSize operator-(POINT other) const { return CSize(x - other.x, y - other.y); }
    constexpr CPoint operator-() const { return CPoint(-x, -y); }
};
