#pragma once
// Which of a grid cell's triangles can contain a point, where most of them meet at one corner: the triangles of
// that corner are kept once for the partition in the order of the angle their edges leave it at, and a point is
// placed among those edges by their sides, which leaves the few whose wedge reaches it. The strips of their far
// edges, where a short edge's tolerance reaches far, and the cell's other triangles are tried by box, from the
// slice of the cell the point lies in.

#include "geometry/TriangleCellIndex.h"
#include "geometry/TriangleCorners.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Geo::detail {

// The triangles with one corner, as wedges around it: wedges that do not overlap, sorted counter-clockwise, all
// within a quarter turn, so that seen from any point in front of the corner their edges turn one way. A triangle
// that would break that, or is small against the tolerance, is left out.
class CornerFan
{
public:
    static constexpr double MaxTolerance = TriangleCellIndex::MaxTolerance;
    static constexpr uint32_t Outside = UINT32_MAX;

    struct Wedge
    {
        CPoint2D from; // the clockwise edge's far end
        CPoint2D to;   // the counter-clockwise edge's far end
        double fromLength;
        double toLength;
        // The shortest edge of the wedges from this one to the last, and from the first to this one.
        double shortestOnward;
        double shortestBefore;
        uint32_t triangle;
    };

    // Of the count triangles, those with a corner at exactly this point.
    CornerFan(const TriangleCorners* corners, size_t count, const CPoint2D& corner);

    const CPoint2D& GetCorner() const { return m_corner; }
    const std::vector<Wedge>& GetWedges() const { return m_wedges; }
    // The wedge of a triangle, or Outside.
    uint32_t PositionOf(uint32_t triangle) const
    {
        return triangle < m_positions.size() ? m_positions[triangle] : Outside;
    }
    // The largest distance along an axis from the corner to a far end.
    double GetExtent() const { return m_extent; }

    // Whether p lies in front of the corner, within a quarter turn of the fan's middle, and farther from it than
    // radius.
    bool InFront(const CPoint2D& p, double radius) const
    {
        const double x = p.x - m_corner.x;
        const double y = p.y - m_corner.y;
        return x * m_axis.x + y * m_axis.y > 0.0 && x * x + y * y > radius * radius;
    }
    // The first wedge from low on, and before high, whose clockwise edge lies counter-clockwise of p; high if none.
    size_t Place(const CPoint2D& p, size_t low, size_t high) const;
    // The wedges, at most max of them, whose triangle can contain p at the tolerance through the sides of its edges
    // out of the corner, or lying on one of them, with cross products off by up to rounding; false when p lies
    // behind the corner, too near it, or too many wedges reach it. The search for p's place starts between the
    // wedges low and high; only its cost depends on them.
    bool Find(const CPoint2D& p, double tolerance, double rounding, uint32_t* found, size_t max, size_t& count,
              size_t low = 0, size_t high = SIZE_MAX) const;

private:
    // Whether every edge out of the corner of the wedges before end lies counter-clockwise of p, every one from
    // first on clockwise of it, with cross products beyond bound; end, and the count from first on, in whole
    // blocks.
    bool ClearBefore(size_t end, const CPoint2D& p, double bound) const;
    bool ClearFrom(size_t first, const CPoint2D& p, double bound) const;
    // As Place, by the clockwise edges rounded to floats: near p's place, off by a wedge or so where their angles
    // are that close to p's.
    size_t PlaceNearly(const CPoint2D& p, size_t low, size_t high) const;

    CPoint2D m_corner;
    CPoint2D m_axis; // halfway between the first and last edges
    double m_extent = 0.0;
    std::vector<Wedge> m_wedges;
    std::vector<uint32_t> m_positions; // per triangle of the partition
    // Boxes of the far ends of runs of whole blocks of wedges, as in a Fenwick tree: entry i of the first holds
    // the i & -i blocks before block i, of the second the i & -i blocks from the last block i back.
    static constexpr size_t Block = 4;
    std::vector<TriangleCorners::Box> m_runsBefore;
    std::vector<TriangleCorners::Box> m_runsFrom;
    // The clockwise edges as floats, a tenth of the wedges' size, so that a search for a place reads few lines.
    struct Edge
    {
        float x, y;
    };
    std::vector<Edge> m_fromEdges;
};

class alignas(64) TriangleFanIndex
{
public:
    static constexpr double MaxTolerance = CornerFan::MaxTolerance;

    // The corner most of the cell's triangles share, and how many share it.
    static CPoint2D SharedCorner(const TriangleCorners* corners, const uint32_t* first, const uint32_t* last,
                                 size_t& shared);

    // The cell's triangles ascending and its box (a little wider than the cell, for rounding), the fan of the
    // corner they share, the partition's corners and reach boxes.
    TriangleFanIndex(std::shared_ptr<const CornerFan> fan, const TriangleCorners* corners,
                     const TriangleCorners::Box* reach, const uint32_t* first, const uint32_t* last,
                     const TriangleCorners::Box& cell);
    // An index of no cell, which finds nothing.
    TriangleFanIndex() = default;
    // A copy reads its own strips.
    TriangleFanIndex(const TriangleFanIndex& other);
    TriangleFanIndex& operator=(const TriangleFanIndex& other);
    TriangleFanIndex(TriangleFanIndex&&) noexcept = default;
    TriangleFanIndex& operator=(TriangleFanIndex&&) noexcept = default;

    // As TriangleCellIndex::Find, for tolerances up to MaxTolerance, every candidate among the stacked ones:
    // false when every triangle of the cell is to be tried. The partition's corners, as given to the constructor,
    // let a triangle before every one of the fan answer alone when it holds the point at the ladder's first step.
    bool Find(const CPoint2D& p, double tolerance, const TriangleCorners* corners,
              TriangleCellIndex::Candidates& found) const;

    // The cell's triangles not in the fan, tried by their reach boxes.
    size_t GetOtherCount() const { return m_otherCount; }
    const CornerFan* GetFan() const { return m_fanAt; }

private:
    // A factor up for bounds that must not fall short by rounding.
    static constexpr double Grown = 1 + 1e-9;
    // Where the far edge of a wedge's triangle, or a disk about its far corners, can hold a point: the edge's box
    // grown by grow + perTolerance * tolerance on each axis; for another triangle, its reach box.
    struct Strip
    {
        TriangleCorners::Box box;
        double growX, perToleranceX, growY, perToleranceY;
        uint32_t triangle;
        double WidenX(double tolerance) const { return growX + perToleranceX * tolerance; }
        double WidenY(double tolerance) const { return growY + perToleranceY * tolerance; }
        bool Holds(const CPoint2D& p, double tolerance) const
        {
            const double x = WidenX(tolerance);
            const double y = WidenY(tolerance);
            return !(p.x < box.left - x || p.x > box.right + x || p.y < box.bottom - y || p.y > box.top + y);
        }
    };
    // A strip as floats: its box widened as at tolerance 0 and its widening per tolerance, both rounded outwards by
    // more than the exact test's rounding. A point this holds, the strip may hold; one it misses, the strip misses
    // at that tolerance. Its triangle is then a candidate, as none misses the strip it holds by rounding alone.
    struct Coarse
    {
        float left, right, bottom, top;
        float perToleranceX, perToleranceY;
        uint32_t triangle;
    };
    // A coarse strip as a query reads it: the box as left, -right, bottom, -top, so that every bound is a lower
    // one, its triangle, and the widenings per tolerance as the upper halves of floats, rounded up. Two triangles
    // with the same record, the halves of a quadrilateral say, share it: also is the second, or triangle again.
    struct Listed
    {
        float box[4];
        uint32_t triangle, also;
        uint16_t widenX, widenY;
        // The bits a query's tests read: records with the same bits hold the same points.
        std::array<uint32_t, 5> Bits() const
        {
            return {std::bit_cast<uint32_t>(box[0]), std::bit_cast<uint32_t>(box[1]), std::bit_cast<uint32_t>(box[2]),
                    std::bit_cast<uint32_t>(box[3]), uint32_t{widenX} << 16 | widenY};
        }
    };
    // At tolerance 0, with the point rounded to floats: rounding is monotone and keeps a float, so a coordinate
    // at or beyond a float bound stays so, and the test misses only points the box misses.
    static bool HoldsAtZero(const float* box, const float* point)
    {
#if defined(__SSE2__)
        return _mm_movemask_ps(_mm_cmple_ps(_mm_loadu_ps(box), _mm_loadu_ps(point))) == 0xF;
#else
        return box[0] <= point[0] && box[1] <= point[1] && box[2] <= point[2] && box[3] <= point[3];
#endif
    }
    // Above 0, as doubles, in the arithmetic CoarseOf allows for, with widenings no smaller; -right - x is
    // exactly -(right + x).
    static bool Holds(const Listed& strip, const CPoint2D& p, double tolerance)
    {
        const double x = static_cast<double>(FloatOfUpperHalf(strip.widenX)) * tolerance;
        const double y = static_cast<double>(FloatOfUpperHalf(strip.widenY)) * tolerance;
        const float* box = strip.box;
        return !(p.x < static_cast<double>(box[0]) - x || -p.x < static_cast<double>(box[1]) - x ||
                 p.y < static_cast<double>(box[2]) - y || -p.y < static_cast<double>(box[3]) - y);
    }
    static float FloatOfUpperHalf(uint16_t half)
    {
        return std::bit_cast<float>(uint32_t{half} << 16);
    }
    static Coarse CoarseOf(const Strip& strip);
    static Strip StripOf(const TriangleCorners& t, const CPoint2D& corner, uint32_t triangle, double rounding);
    // The wedges of the cell's triangles in the fan, at these places, and the strips of those that reach the cell.
    void AddMembers(const std::vector<uint32_t>& positions, const TriangleCorners* corners, std::vector<Strip>& boxed);

    // A query reads the first line always, the second unless the point lies outside the cell, the third and
    // fourth when it looks among the fan's wedges; the rest only to build or copy the index, or for a cell whose
    // fan triangles do not follow each other.
    static constexpr size_t Slices = 16;
    static constexpr size_t MaxCovering = 2;
    const CornerFan* m_fanAt = nullptr;
    TriangleCorners::Box m_cell{0.0, -1.0, 0.0, -1.0};
    // The strips and the others' boxes by slice of the cell across x or, swapped, across y: a slice's number is
    // the offset into the cell times the inverse of its width.
    double m_sliceInverse = 0.0;
    const Listed* m_stripsAt = nullptr;
    // The lowest-numbered of the cell's triangles in the fan.
    uint32_t m_lowest = 0;
    bool m_swap = false;
    bool m_placeSwap = false;
    bool m_hasMembers = false;
    uint8_t m_coveringCount = 0;

    // The same across the other axis, for the fan's search when its slices run that way.
    double m_acrossInverse = 0.0;
    // Triangles whose strip or box covers the cell, ascending.
    uint32_t m_covering[MaxCovering] = {};
    uint16_t m_sliceStart[Slices + 1] = {};
    // Along the slices, the strips hold no point below the first or above the second at any tolerance up to
    // MaxTolerance.
    float m_stripsAlong[2] = {0.0f, -1.0f};

    // In front of the corner and beyond this box of those triangles, grown by the tolerance and by the rounding
    // over their shortest edge, none holds a point but by a disk about a far corner (the strips hold those).
    alignas(64) TriangleCorners::Box m_reachBox{0.0, -1.0, 0.0, -1.0};
    double m_reachGrow = 0.0;
    double m_rounding = 0.0;
    // Which wedges from m_first to m_last hold the cell's triangles: all of them when m_members is empty, else a
    // bit each. A fan's triangles in one cell mostly follow each other, so most cells need no bits.
    uint32_t m_first = 0;
    uint32_t m_last = 0;
    // Whether the triangles at m_first and m_last number down, as a cue to the order of the wedges' ones.
    bool m_membersDescend = false;
    // Grown per tolerance on both axes.
    double ReachWiden(double tolerance) const { return m_reachGrow + Grown * tolerance; }
    // By slice of the cell across x or, swapped, across y: the wedges between which its points have their place,
    // from m_placeBase on; all of them where width is 0.
    uint32_t m_placeBase = 0;
    struct Place
    {
        uint16_t low, width;
    };
    alignas(64) Place m_places[Slices] = {};

    std::shared_ptr<const CornerFan> m_fan;
    std::vector<Listed> m_strips;
    std::vector<uint64_t> m_members;
    size_t m_otherCount = 0;
    bool IsMember(uint32_t position) const
    {
        const uint32_t at = position - m_first;
        if (position < m_first || position > m_last) return false;
        return m_members.empty() || (m_members[at / 64] >> (at % 64) & 1u) != 0;
    }
};

} // namespace Geo::detail
