#pragma once
// Which of a grid cell's triangles can contain a point, at any tolerance up to MaxTolerance, without trying them
// all: the cell is cut into slabs across one axis at the corners near it, and in a slab the triangles that cross it
// from side to side, far from their corners, lie one above another, so a search by their lower edges finds the
// few whose reach holds the point. The others of the cell are tried in order, as the grid lists them.

#include "geometry/TriangleCorners.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Geo::detail {

class TriangleCellIndex
{
public:
    static constexpr double MaxTolerance = 0.01;
    static constexpr size_t MaxStacked = 32;
    static constexpr size_t Bands = 16;

    // The triangles that can contain a point: the stacked ones ascending, and the other triangles of its slab,
    // ascending, each still to be tried against its reach box.
    struct Candidates
    {
        uint32_t stacked[MaxStacked];
        size_t stackedCount = 0;
        const uint32_t* general = nullptr;
        const uint32_t* generalEnd = nullptr;
    };

    // The cell's triangles ascending, its box (a little wider than the cell, for rounding), the partition's corners
    // and reach boxes.
    TriangleCellIndex(const TriangleCorners* corners, const TriangleCorners::Box* reach, const uint32_t* first,
                      const uint32_t* last, const TriangleCorners::Box& cell);

    // False when the point lies beyond the cell's box or too many stacked triangles reach it: then every triangle
    // of the cell is to be tried.
    bool Find(const CPoint2D& p, Candidates& found) const;

    // An index of no cell, which finds nothing.
    TriangleCellIndex() = default;

    // None before the index is made.
    size_t GetSlabCount() const { return m_slabCount; }
    // The triangles tried in order for a point spread evenly over the cell.
    double TriedInOrder() const;
    size_t GetStackedCount() const { return m_stacked.size(); }
    size_t GetGeneralCount() const { return m_general.size(); }

private:
    // A triangle's lower and upper edges across its slab, rounded: at the slab's middle, less the cell's middle,
    // and their slopes.
    struct Stacked
    {
        float lowOffset;
        float lowSlope;
        float highOffset;
        float highSlope;
        uint32_t triangle;
    };
    // Slab k spans u from its start to the next one's; one past the last slab closes the ranges.
    struct Slab
    {
        double start = 0.0;
        double middle = 0.0;
        // Beyond this distance of its edges' rounded copies, no stacked triangle of the slab holds a point.
        double reach = 0.0;
        uint32_t stackedBegin = 0;
        uint32_t generalBegin = 0;
        // Per band of the cell across v, bottom first, the stacked triangles whose lower edge is below the band
        // at the slab's middle: where a search starts.
        uint32_t bandStart[Bands] = {};
    };
    // Where slabs end: either side of the corners near the cell, across x or, swapped, across y; none when there
    // would be too many. The count is of all of them.
    static std::vector<double> Borders(bool swap, const TriangleCorners* corners, const uint32_t* first,
                                       const uint32_t* last, const TriangleCorners::Box& cell, size_t& count);
    void Build(bool swap, const TriangleCorners* corners, const TriangleCorners::Box* reach, const uint32_t* first,
               const uint32_t* last, const TriangleCorners::Box& cell, std::vector<double> borders);
    void BuildSlab(const TriangleCorners* corners, const TriangleCorners::Box* reach, const uint32_t* first,
                   const uint32_t* last, double a, double b);

    // What a query reads first together, the one slab of most cells included.
    uint32_t m_slabCount = 0;
    bool m_swap = false; // slabs across y: u is y and v is x
    double m_u0 = 0.0, m_u1 = 0.0, m_v0 = 0.0, m_v1 = 0.0;
    Slab m_first;
    std::vector<Slab> m_slabs; // of several slabs, with the one closing the ranges
    std::vector<Stacked> m_stacked;
    std::vector<uint32_t> m_general;
};

} // namespace Geo::detail
