/*
 * Does set arithmetic on areas held as lists of rectangles, with right and bottom edges excluded.
 * Two rules hold throughout: no rectangle is empty, and none overlaps another. Subtract does the
 * cutting, Union uses it to add just what is new, and Xor combines the two. Neighbouring pieces
 * are never merged, so the same area can be held in different ways depending on how it was built.
 */
#include "platform/win/detail/RectRegion.h"

#include "platform/win/WinGdi.h"

#include <algorithm>

namespace Headless::detail {

namespace {

bool IsEmptyRect(const RECT& rect)
{
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

// Rectangles that don't meet give a reversed result, which callers must catch with IsEmptyRect.
RECT Overlap(const RECT& a, const RECT& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// What is left of `from` outside `cut`: up to four pieces, bands above and below, then the sides between them.
void AddRemainder(const RECT& from, const RECT& cut, std::vector<RECT>& pieces)
{
    const RECT overlap = Overlap(from, cut);
    if (IsEmptyRect(overlap)) {
        pieces.push_back(from);
        return;
    }
    // Cutting {2,3,5,6} out of {0,0,10,10} leaves {0,0,10,3}, {0,6,10,10}, {0,3,2,6} and
    // {5,3,10,6}. The sides stop at the bands, so the pieces don't overlap.
    const RECT candidates[] = {{from.left, from.top, from.right, overlap.top},
                               {from.left, overlap.bottom, from.right, from.bottom},
                               {from.left, overlap.top, overlap.left, overlap.bottom},
                               {overlap.right, overlap.top, from.right, overlap.bottom}};
    for (const RECT& piece : candidates) {
        if (!IsEmptyRect(piece)) pieces.push_back(piece);
    }
}

} // namespace

RectRegion::RectRegion(const RECT& rect)
{
    Add(rect);
}

// Counts pieces, not shape: a plain rectangle held in two pieces is still COMPLEXREGION.
int RectRegion::Complexity() const
{
    if (m_rects.empty()) return NULLREGION;
    return m_rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// An empty region gives a rectangle of zeros.
RECT RectRegion::Box() const
{
    if (m_rects.empty()) return {};
    RECT box = m_rects.front();
    for (const RECT& rect : m_rects) {
        box = {std::min(box.left, rect.left), std::min(box.top, rect.top), std::max(box.right, rect.right),
               std::max(box.bottom, rect.bottom)};
    }
    return box;
}

bool RectRegion::Contains(int x, int y) const
{
    return std::any_of(m_rects.begin(), m_rects.end(), [x, y](const RECT& rect) {
        return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
    });
}

bool RectRegion::Intersects(const RECT& other) const
{
    return std::any_of(m_rects.begin(), m_rects.end(),
                       [&other](const RECT& rect) { return !IsEmptyRect(Overlap(rect, other)); });
}

void RectRegion::Offset(int dx, int dy)
{
    for (RECT& rect : m_rects)
        rect = {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// Both lists are free of overlaps, so the overlaps of their pairs are too, and Add can take them
// unchecked.
RectRegion RectRegion::Intersect(const RectRegion& other) const
{
    RectRegion result;
    for (const RECT& a : m_rects) {
        for (const RECT& b : other.m_rects)
            result.Add(Overlap(a, b));
    }
    return result;
}

RectRegion RectRegion::Subtract(const RectRegion& other) const
{
    std::vector<RECT> remaining = m_rects;
    // Each cut works on what the previous ones left over.
    for (const RECT& cut : other.m_rects) {
        std::vector<RECT> pieces;
        for (const RECT& rect : remaining)
            AddRemainder(rect, cut, pieces);
        remaining = std::move(pieces);
    }
    RectRegion result;
    result.m_rects = std::move(remaining);
    return result;
}

RectRegion RectRegion::Union(const RectRegion& other) const
{
    RectRegion result = *this;
    // Leaving out what is already covered keeps the list free of overlaps.
    for (const RECT& rect : other.Subtract(*this).m_rects)
        result.Add(rect);
    return result;
}

RectRegion RectRegion::Xor(const RectRegion& other) const
{
    return Subtract(other).Union(other.Subtract(*this));
}

// Drops empty rectangles, so that an empty list is what marks an empty region.
void RectRegion::Add(const RECT& rect)
{
    if (!IsEmptyRect(rect)) m_rects.push_back(rect);
}

} // namespace Headless::detail
