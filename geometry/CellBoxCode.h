#pragma once
// Where in a grid cell a triangle's reach box lies, in steps of 1/128 of the cell on each axis, packed into one word,
// so that a search over a cell's triangles rejects most of them by reading one compact array. A code is only ever
// too wide: a point whose box, widened by the tolerance, meets a triangle's reach box always passes its code.

#include "geometry/CPoint2D.h"
#include "geometry/TriangleCorners.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Geo::detail {

class CellBoxCode
{
public:
    static constexpr double Steps = 128.0;

    // For cells scale model units wide at coordinates up to magnitude; where rounding could shift a coordinate by a
    // sizeable part of a step, every code lets every point pass.
    CellBoxCode(double scale, double magnitude);
    CellBoxCode() = default;

    // The reach box relative to the cell whose lower left corner is given.
    uint32_t Encode(const TriangleCorners::Box& reach, double cellLeft, double cellBottom) const;
    // The point widened by wide, relative to the same corner.
    uint32_t Point(const CPoint2D& p, double wide, double cellLeft, double cellBottom) const
    {
        // The point's upper steps meet the code's lower ends and the other way round.
        const double k = m_stepsPerUnit;
        return Pack(Upper((p.x + wide - cellLeft) * k), Upper((p.y + wide - cellBottom) * k),
                    Lower((p.x - wide - cellLeft) * k), Lower((p.y - wide - cellBottom) * k)) |
               0x80808080u;
    }

    // Each byte of the point word holds its step with the top bit set, and no byte of a code is above 127, so the
    // subtraction keeps a byte's top bit exactly when the point's step is not below the code's.
    static bool Passes(uint32_t point, uint32_t code) { return ((point - code) & 0x80808080u) == 0x80808080u; }
    // Which of the four codes from codes on pass, a bit each in their order; all four are read.
    static uint32_t PassingOfFour(uint32_t point, const uint32_t* codes)
    {
#if defined(__SSE2__)
        const __m128i top = _mm_set1_epi32(static_cast<int>(0x80808080u));
        const __m128i difference = _mm_sub_epi32(_mm_set1_epi32(static_cast<int>(point)),
                                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(codes)));
        const __m128i passing = _mm_cmpeq_epi32(_mm_and_si128(difference, top), top);
        return static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(passing)));
#else
        return static_cast<uint32_t>(Passes(point, codes[0])) | static_cast<uint32_t>(Passes(point, codes[1])) << 1 |
               static_cast<uint32_t>(Passes(point, codes[2])) << 2 |
               static_cast<uint32_t>(Passes(point, codes[3])) << 3;
#endif
    }

private:
    static constexpr uint32_t Top = 127;

    // A step counted from the cell's corner, clamped into the cell: below the top, dropping the fraction is the
    // floor. Not a number clamps to the side where it rejects nothing: the top for an upper end, the bottom for a
    // lower one.
    static uint32_t Upper(double step)
    {
        return step <= Top ? (step >= 0.0 ? static_cast<uint32_t>(step) : 0) : Top;
    }
    static uint32_t Lower(double step)
    {
        return step >= 0.0 ? (step <= Top ? static_cast<uint32_t>(step) : Top) : 0;
    }
    static uint32_t Pack(uint32_t left, uint32_t bottom, uint32_t right, uint32_t top)
    {
        return left | bottom << 8 | (Top - right) << 16 | (Top - top) << 24;
    }

    // Zero when codes cannot be trusted.
    double m_stepsPerUnit = 0.0;
};

} // namespace Geo::detail
