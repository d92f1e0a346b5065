/*
 * Rectangle arithmetic that funnels into a few methods: the inflate and deflate overloads end in
 * the four-edge InflateRect, the moves end in the two-int OffsetRect, and the operators call the
 * named methods. Compound operators change this rectangle, while binary ones work on a copy and
 * leave both operands alone. Inflating and deflating may leave edges crossed; NormalizeRect is the
 * one that puts them back in order.
 */
#include "platform/mfc/CRect.h"

#include <algorithm>
#include <utility>

void CRect::SetRect(int l, int t, int r, int b)
{
    left = l;
    top = t;
    right = r;
    bottom = b;
}

void CRect::SetRectEmpty()
{
    SetRect(0, 0, 0, 0);
}

void CRect::CopyRect(LPCRECT rect)
{
    *static_cast<RECT*>(this) = *rect;
}

void CRect::InflateRect(int dx, int dy)
{
    InflateRect(dx, dy, dx, dy);
}

void CRect::InflateRect(SIZE size)
{
    InflateRect(size.cx, size.cy);
}

void CRect::InflateRect(LPCRECT rect)
{
    InflateRect(rect->left, rect->top, rect->right, rect->bottom);
}

// Each argument is a distance outward, so {10, 10, 20, 20} with 1, 2, 3, 4 becomes {9, 8, 23, 24}.
// Negative distances pull the edges in without a limit: -6 on both sides of that width gives left
// 16 and right 14, which counts as empty.
void CRect::InflateRect(int l, int t, int r, int b)
{
    left -= l;
    top -= t;
    right += r;
    bottom += b;
}

void CRect::DeflateRect(int dx, int dy)
{
    InflateRect(-dx, -dy);
}

void CRect::DeflateRect(SIZE size)
{
    InflateRect(-size.cx, -size.cy);
}

void CRect::DeflateRect(LPCRECT rect)
{
    InflateRect(-rect->left, -rect->top, -rect->right, -rect->bottom);
}

void CRect::DeflateRect(int l, int t, int r, int b)
{
    InflateRect(-l, -t, -r, -b);
}

void CRect::OffsetRect(int dx, int dy)
{
    SetRect(left + dx, top + dy, right + dx, bottom + dy);
}

void CRect::OffsetRect(POINT delta)
{
    OffsetRect(delta.x, delta.y);
}

void CRect::OffsetRect(SIZE delta)
{
    OffsetRect(delta.cx, delta.cy);
}

// Shifts both vertical edges by the same distance, so the width stays: edges 10 and 30 moved to 25
// become 25 and 45.
void CRect::MoveToX(int x)
{
    OffsetRect(x - left, 0);
}

void CRect::MoveToY(int y)
{
    OffsetRect(0, y - top);
}

void CRect::MoveToXY(int x, int y)
{
    OffsetRect(x - left, y - top);
}

void CRect::MoveToXY(POINT point)
{
    MoveToXY(point.x, point.y);
}

void CRect::NormalizeRect()
{
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
}

BOOL CRect::IntersectRect(LPCRECT a, LPCRECT b)
{
    // Built apart from this rectangle, because operator&= passes this as a and both inputs are
    // still read below.
    const CRect result(std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                       std::min(a->bottom, b->bottom));
    // Rectangles that only touch do not intersect: a right edge of 10 against a left edge of 10
    // leaves a width of 0.
    if (CRect(*a).IsRectEmpty() || CRect(*b).IsRectEmpty() || result.IsRectEmpty()) {
        SetRectEmpty();
        return FALSE;
    }
    *this = result;
    return TRUE;
}

BOOL CRect::UnionRect(LPCRECT a, LPCRECT b)
{
    const bool aEmpty = CRect(*a).IsRectEmpty();
    const bool bEmpty = CRect(*b).IsRectEmpty();
    if (aEmpty && bEmpty) {
        SetRectEmpty();
        return FALSE;
    }
    // An empty input adds nothing, even its position, so the answer is the other rectangle
    // unchanged.
    if (aEmpty || bEmpty) {
        *this = aEmpty ? *b : *a;
        return TRUE;
    }
    // The bounding box, gap included: {0, 0, 10, 10} and {20, 5, 30, 15} give {0, 0, 30, 15}. All
    // four values are computed before SetRect stores one, so a may be this rectangle.
    SetRect(std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
            std::max(a->bottom, b->bottom));
    return TRUE;
}

CRect& CRect::operator+=(POINT delta)
{
    OffsetRect(delta);
    return *this;
}

CRect& CRect::operator+=(SIZE delta)
{
    OffsetRect(delta);
    return *this;
}

CRect& CRect::operator-=(POINT delta)
{
    OffsetRect(-delta.x, -delta.y);
    return *this;
}

CRect& CRect::operator-=(SIZE delta)
{
    OffsetRect(-delta.cx, -delta.cy);
    return *this;
}

CRect& CRect::operator&=(const RECT& other)
{
    IntersectRect(this, &other);
    return *this;
}

CRect& CRect::operator|=(const RECT& other)
{
    UnionRect(this, &other);
    return *this;
}

CRect CRect::operator+(POINT delta) const
{
    return CRect(*this) += delta;
}

CRect CRect::operator+(SIZE delta) const
{
    return CRect(*this) += delta;
}

CRect CRect::operator-(POINT delta) const
{
    return CRect(*this) -= delta;
}

CRect CRect::operator-(SIZE delta) const
{
    return CRect(*this) -= delta;
}

CRect CRect::operator&(const RECT& other) const
{
    return CRect(*this) &= other;
}

CRect CRect::operator|(const RECT& other) const
{
    return CRect(*this) |= other;
}
