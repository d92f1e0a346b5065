#pragma once
// Where along one axis of a grid cell a triangle's reach box lies, in steps of 1/256 of the cell, packed into 16
// bits, so that a search over a cell's triangles rejects most of them by reading one compact array: the codes of a
// cell of 32 triangles fill one cache line. Each cell codes the axis along which its triangles' spans are shorter
// (the slivers of a sweep cut across one axis of a cell, not both). A code is only ever too wide: a point that,
// widened by the tolerance, meets a triangle's reach box always passes the box's code.

#include "geometry/TriangleCorners.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Geo::detail {

class CellBoxCode
{
public:
    static constexpr double Steps = 256.0;
    static constexpr uint32_t Group = 16;

    // For cells scale model units wide at coordinates up to magnitude; where rounding could shift a coordinate by a
    // sizeable part of a step, every code lets every point pass.
    CellBoxCode(double scale, double magnitude);
    CellBoxCode() = default;

    // The span from low to high along an axis of the cell whose lower end on that axis is cellLow.
    uint16_t Encode(double low, double high, double cellLow) const;
    // The coordinate v widened by wide either side, on the same axis of the same cell.
    uint16_t Point(double v, double wide, double cellLow) const
    {
        // The point's upper step meets the code's lower end and the other way round.
        const double k = m_stepsPerUnit;
        return Pack(Upper((v + wide - cellLow) * k), Lower((v - wide - cellLow) * k));
    }

    // The low byte of a code is its lower step and its high byte the top step less its upper one; a point word
    // holds its upper step, then the top less its lower step. The point can lie in the span exactly when neither
    // byte of the code exceeds the point's.
    static bool Passes(uint16_t point, uint16_t code)
    {
        return (code & 0xFFu) <= (point & 0xFFu) && (code >> 8) <= (point >> 8);
    }
    // Which of the Group codes from codes on pass, a bit each in their order; all of them are read.
    static uint32_t PassingOfGroup(uint16_t point, const uint16_t* codes)
    {
#if defined(__SSE2__)
        // A byte of the code above the point's leaves a remainder in the saturated subtraction. Two loads of eight
        // codes, their passing words packed to one byte each for a single mask.
        const __m128i points = _mm_set1_epi16(static_cast<short>(point));
        auto passing = [&](const uint16_t* eight) {
            const __m128i over = _mm_subs_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(eight)), points);
            return _mm_cmpeq_epi16(over, _mm_setzero_si128());
        };
        return static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(passing(codes), passing(codes + 8))));
#else
        uint32_t passing = 0;
        for (uint32_t k = 0; k < Group; ++k)
            passing |= static_cast<uint32_t>(Passes(point, codes[k])) << k;
        return passing;
#endif
    }
    // How many steps a code's span covers: what a cell's choice of axis minimises.
    static uint32_t Width(uint16_t code)
    {
        return Top + 1 - (code & 0xFFu) - (code >> 8);
    }
    // How many steps two codes share.
    static uint32_t Overlap(uint16_t a, uint16_t b)
    {
        const uint32_t lower = std::max(a & 0xFFu, b & 0xFFu);
        const uint32_t belowTop = std::max<uint32_t>(a >> 8, b >> 8);
        return lower + belowTop > Top ? 0 : Top + 1 - lower - belowTop;
    }
    // The widths of count codes together: Steps times how many of them a point anywhere along the cell passes, on
    // average.
    static uint64_t TotalWidth(const uint16_t* codes, uint32_t count)
    {
        uint64_t width = 0;
        for (uint32_t k = 0; k < count; ++k)
            width += Width(codes[k]);
        return width;
    }

private:
    static constexpr uint32_t Top = 255;

    // A step counted from the cell's lower end, clamped into the cell: below the top, dropping the fraction is the
    // floor. Not a number clamps to the side where it rejects nothing: the top for an upper end, the bottom for a
    // lower one.
    static uint32_t Upper(double step)
    {
        const double below = step < Top ? step : Top;
        return static_cast<uint32_t>(static_cast<int32_t>(below > 0.0 ? below : 0.0));
    }
    static uint32_t Lower(double step)
    {
        const double above = step > 0.0 ? step : 0.0;
        return static_cast<uint32_t>(static_cast<int32_t>(above < Top ? above : Top));
    }
    static uint16_t Pack(uint32_t low, uint32_t high)
    {
        return static_cast<uint16_t>(low | (Top - high) << 8);
    }

    // Zero when codes cannot be trusted.
    double m_stepsPerUnit = 0.0;
};

} // namespace Geo::detail
