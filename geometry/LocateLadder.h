#pragma once
// The tolerances a point location tries in turn: the fixed steps below the requested tolerance, then the tolerance
// itself. The answer is the first triangle, in the cell's order, containing the point at the lowest step at which
// any triangle does.

#include "geometry/TriangleCorners.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace Geo::detail {

class LocateLadder
{
public:
    static constexpr double Steps[] = {0.0, 1e-10, 1e-5, 0.01, 0.1};

    // Only the count is worked out: the steps are the fixed ones but the last, so a tolerance of 0, whose ladder is
    // that one step, costs a query no more than a comparison.
    explicit LocateLadder(double tolerance) : m_tolerance(tolerance)
    {
        while (m_count < std::size(Steps) && Steps[m_count] < tolerance)
            ++m_count;
        ++m_count;
    }

    // Ascending from 0, the last the requested tolerance; the tolerance alone when it is 0 or less, or not a number.
    size_t Count() const { return m_count; }
    double Step(size_t k) const { return k + 1 < m_count ? Steps[k] : m_tolerance; }
    double Largest() const { return m_tolerance; }

    // The first triangle, in the order forEach offers them (ascending), containing p at the lowest step at which
    // any does; None when none does. forEach(tolerance, visit) calls visit with each candidate able to hold p at
    // that tolerance, in order, until visit answers true.
    //
    // One pass works out each candidate's sides once. A candidate holding p at the first step, 0, ends the search,
    // as no earlier one does. A candidate with no cross product within the largest step of 0 holds p at no step
    // unless at the first: at each step Contains is then the inner-side test alone, and with all three cross
    // products beyond every step that test holds only when they share a sign, as at 0. The candidates near an edge
    // line are kept with their sides and tried step by step once the pass is over: the answer is the lowest step
    // and, at that step, the lowest triangle, exactly the first hit of trying every candidate in order at each step
    // in turn.
    static constexpr size_t None = SIZE_MAX;
    template <class ForEach>
    [[gnu::always_inline]] size_t Search(const TriangleCorners* corners, const CPoint2D& p, const ForEach& forEach) const
    {
        const double first = Step(0);
        if (m_count == 1) return First(corners, p, first, forEach);
        size_t found = None;
        struct Kept
        {
            TriangleCorners::Sides sides;
            uint32_t triangle;
        };
        constexpr size_t MaxKept = 64;
        Kept kept[MaxKept];
        size_t keptCount = 0;
        bool allKept = true;
        const double largest = Largest();
        size_t level = m_count;
        forEach(largest, [&](uint32_t i) {
            const TriangleCorners::Sides sides = corners[i].SidesOf(p);
            // Away from every edge line at the largest step, so at the first too, where the sides alone then decide:
            // one test of the edges for most candidates rather than two.
            const bool near = sides.Near(largest);
            if (near ? corners[i].Contains(sides, p, first) : sides.Inside(first)) {
                found = i;
                level = 0;
                return true;
            }
            if (near) {
                if (keptCount < MaxKept)
                    kept[keptCount++] = {sides, i};
                else
                    allKept = false;
            }
            return false;
        });
        if (level == 0) return found;
        if (!allKept) {
            for (size_t k = 1; k < m_count; ++k)
                if (const size_t at = First(corners, p, Step(k), forEach); at != None) return at;
            return None;
        }
        // In order, so that a later candidate wins only at a lower step.
        for (size_t n = 0; n < keptCount && level > 1; ++n)
            for (size_t k = 1; k < level; ++k)
                if (corners[kept[n].triangle].Contains(kept[n].sides, p, Step(k))) {
                    found = kept[n].triangle;
                    level = k;
                    break;
                }
        return found;
    }

    // The first candidate in order holding p at the tolerance: the whole search when the ladder is that one step,
    // which a caller that knows it can run without setting up the ladder.
    template <class ForEach>
    static size_t First(const TriangleCorners* corners, const CPoint2D& p, double tolerance, const ForEach& forEach)
    {
        size_t found = None;
        forEach(tolerance, [&](uint32_t i) {
            if (!corners[i].Contains(p, tolerance)) return false;
            found = i;
            return true;
        });
        return found;
    }

private:
    double m_tolerance;
    size_t m_count = 0;
};

} // namespace Geo::detail
