#pragma once
// A triangle's three corners held by value, so that point tests over many triangles read one compact array.

#include "geometry/CPoint2D.h"
#include "geometry/PointArithmetic.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Geo::detail {

struct TriangleCorners
{
    CPoint2D a;
    CPoint2D b;
    CPoint2D c;

    // The cross products of the edges a-b, b-c and c-a with the point, the same whatever the tolerance.
    struct Sides
    {
        double e1, e2, e3;
        // Whether the point lies within the tolerance of an edge line.
        bool Near(double tolerance) const
        {
            return std::fabs(e1) <= tolerance || std::fabs(e2) <= tolerance || std::fabs(e3) <= tolerance;
        }
        // On the inner side of all three edges, within the tolerance, for either winding; holds at every larger
        // tolerance too.
        bool Inside(double tolerance) const
        {
            return (e1 >= -tolerance && e2 >= -tolerance && e3 >= -tolerance) ||
                   (e1 <= tolerance && e2 <= tolerance && e3 <= tolerance);
        }
    };
    Sides SidesOf(const CPoint2D& p) const
    {
#if defined(__SSE2__)
        // Cross's very operations, a point's two coordinates at a time and the first two edges' products side by
        // side: the same rounded values in about half the instructions.
        static_assert(sizeof(CPoint2D) == 2 * sizeof(double), "a point is its x then its y");
        const __m128d pa = _mm_loadu_pd(&a.x);
        const __m128d pb = _mm_loadu_pd(&b.x);
        const __m128d pc = _mm_loadu_pd(&c.x);
        const __m128d pp = _mm_loadu_pd(&p.x);
        const __m128d ab = _mm_sub_pd(pb, pa);
        const __m128d bc = _mm_sub_pd(pc, pb);
        const __m128d ca = _mm_sub_pd(pa, pc);
        const __m128d ap = _mm_sub_pd(pp, pa);
        const __m128d bp = _mm_sub_pd(pp, pb);
        const __m128d cp = _mm_sub_pd(pp, pc);
        // e1 and e2 as ab.x ap.y - ab.y ap.x and bc.x bp.y - bc.y bp.x.
        const __m128d e12 = _mm_sub_pd(_mm_mul_pd(_mm_unpacklo_pd(ab, bc), _mm_unpackhi_pd(ap, bp)),
                                       _mm_mul_pd(_mm_unpackhi_pd(ab, bc), _mm_unpacklo_pd(ap, bp)));
        // ca.x cp.y and ca.y cp.x side by side, then their difference.
        const __m128d e3 = _mm_mul_pd(ca, _mm_shuffle_pd(cp, cp, 1));
        return {_mm_cvtsd_f64(e12), _mm_cvtsd_f64(_mm_unpackhi_pd(e12, e12)),
                _mm_cvtsd_f64(_mm_sub_sd(e3, _mm_unpackhi_pd(e3, e3)))};
#else
        return {Cross(a, b, p), Cross(b, c, p), Cross(c, a, p)};
#endif
    }

    // Either winding. Near an edge line (a cross product within the tolerance) a flat triangle contains nothing,
    // a point within the tolerance of a corner is contained and one outside the box is not; otherwise a point is
    // contained when it lies on the inner side of all three edges or on one of them.
    bool Contains(const CPoint2D& p, double tolerance) const { return Contains(SidesOf(p), p, tolerance); }
    // The same from the point's sides, so that several tolerances share one computation of them.
    bool Contains(const Sides& sides, const CPoint2D& p, double tolerance) const
    {
        // Away from every edge line only the sides decide: the on-edge tests of the rest compute the same cross
        // products and cannot hold for any of them.
        const bool inside = sides.Inside(tolerance);
        if (!sides.Near(tolerance)) return inside;
        return ContainsNearEdge(p, tolerance, inside);
    }

    struct Box
    {
        double left, right, bottom, top;
    };
    // Beyond this box, widened by the tolerance, Contains does not hold. It is the triangle's box with a margin for
    // rounding; a triangle nearly flat for its size, whose sides rounding alone may decide, reaches everywhere.
    Box Reach() const;
    // Whether Contains(p, t) is sure to fail for every point of the area and every t up to the tolerance (which is 0
    // or more), below 0 and not a number included, its reach box given. False when that cannot be shown.
    bool MissesUpTo(const Box& area, const Box& reach, double tolerance) const;

    // Areas in columns and rows: area (x, y) spans left[x] to right[x] along x and bottom[y] to top[y] along y.
    static constexpr size_t GridSides = 4;
    struct AreaGrid
    {
        double left[GridSides], right[GridSides], bottom[GridSides], top[GridSides];
    };
    // Bit y GridSides + x set where MissesUpTo(area (x, y), reach, tolerance) is false: the same decision for every
    // area, with each edge's cross product worked out once per column's and row's bounds rather than at each area's
    // four corners.
    uint16_t HeldAreas(const AreaGrid& grid, const Box& reach, double tolerance) const;

private:
    bool ContainsNearEdge(const CPoint2D& p, double tolerance, bool inside) const;
};

} // namespace Geo::detail
