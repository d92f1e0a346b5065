#pragma once
// A rectangle with Windows' conventions: right and bottom are exclusive, and a rectangle whose width or height is
// not positive is empty.

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CSize.h"
#include "platform/win/WinTypes.h"

class CRect : public RECT
{
public:
    constexpr CRect() : RECT{0, 0, 0, 0} {}
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& rect) : RECT(rect) {}
    explicit CRect(LPCRECT rect) : RECT(*rect) {}
    constexpr CRect(POINT topLeft, SIZE size) : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
    constexpr CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return CSize(Width(), Height()); }
    // The corners alias the rectangle's own fields, so writing through them moves the edges.
    CPoint& TopLeft() { return *reinterpret_cast<CPoint*>(&left); }
    CPoint& BottomRight() { return *reinterpret_cast<CPoint*>(&right); }
    const CPoint& TopLeft() const { return *reinterpret_cast<const CPoint*>(&left); }
    const CPoint& BottomRight() const { return *reinterpret_cast<const CPoint*>(&right); }
    constexpr CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

    constexpr BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    constexpr BOOL PtInRect(POINT point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    constexpr BOOL EqualRect(LPCRECT rect) const
    {
        return left == rect->left && top == rect->top && right == rect->right && bottom == rect->bottom;
    }

    void SetRect(int l, int t, int r, int b);
    void SetRectEmpty();
    void CopyRect(LPCRECT rect);
    void InflateRect(int dx, int dy);
    void InflateRect(SIZE size);
    void InflateRect(LPCRECT rect);
    void InflateRect(int l, int t, int r, int b);
    void DeflateRect(int dx, int dy);
    void DeflateRect(SIZE size);
    void DeflateRect(LPCRECT rect);
    void DeflateRect(int l, int t, int r, int b);
    void OffsetRect(int dx, int dy);
    void OffsetRect(POINT delta);
    void OffsetRect(SIZE delta);
    void MoveToX(int x);
    void MoveToY(int y);
    void MoveToXY(int x, int y);
    void MoveToXY(POINT point);
    // Swaps edges so that left <= right and top <= bottom.
    void NormalizeRect();
    // Both answer FALSE, and leave this rectangle empty, when the result is empty; empty inputs are ignored by
    // the union.
    BOOL IntersectRect(LPCRECT a, LPCRECT b);
    BOOL UnionRect(LPCRECT a, LPCRECT b);

    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    bool operator==(const RECT& other) const { return EqualRect(&other); }
    bool operator==(const CRect& other) const { return EqualRect(&other); }
    bool operator!=(const RECT& other) const { return !EqualRect(&other); }
    CRect& operator+=(POINT delta);
    CRect& operator+=(SIZE delta);
    CRect& operator-=(POINT delta);
    CRect& operator-=(SIZE delta);
    CRect& operator&=(const RECT& other);
    CRect& operator|=(const RECT& other);
    CRect operator+(POINT delta) const;
    CRect operator+(SIZE delta) const;
    CRect operator-(POINT delta) const;
    CRect operator-(SIZE delta) const;
    CRect operator&(const RECT& other) const;
    CRect operator|(const RECT& other) const;
};
