#pragma once
// A set of disjoint rectangles: what a region and a clipping area are.

#include "platform/win/WinTypes.h"

#include <vector>

namespace Headless::detail {

class RectRegion
{
public:
    RectRegion() = default;
    explicit RectRegion(const RECT& rect);

    const std::vector<RECT>& Rects() const { return m_rects; }
    bool IsEmpty() const { return m_rects.empty(); }
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int Complexity() const;
    RECT Box() const;
    bool Contains(int x, int y) const;
    bool Intersects(const RECT& rect) const;
    void Offset(int dx, int dy);

    RectRegion Intersect(const RectRegion& other) const;
    RectRegion Union(const RectRegion& other) const;
    RectRegion Subtract(const RectRegion& other) const;
    RectRegion Xor(const RectRegion& other) const;

private:
    void Add(const RECT& rect);

    std::vector<RECT> m_rects;
};

} // namespace Headless::detail
