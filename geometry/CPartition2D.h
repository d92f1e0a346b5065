#pragma once
// Triangles over a shared point list, with edge adjacency and a bucket grid for point location; random positions
// are drawn from its triangles.

#include "geometry/CPoint2D.h"
#include "geometry/CellBoxCode.h"
#include "geometry/GridCellBlocks.h"
#include "geometry/LocateLadder.h"
#include "geometry/PointExtremes.h"
#include "geometry/TriangleCellIndex.h"
#include "geometry/TriangleDraw.h"
#include "geometry/TriangleFanIndex.h"
#include "geometry/TriangleGridRuns.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace Geo {

class CPartition2D
{
public:
    static constexpr size_t None = SIZE_MAX;

    class CTriangle2D
    {
    public:
        CTriangle2D(const CPartition2D* owner, size_t i0, size_t i1, size_t i2);

        // The segment from corner i to corner j.
        std::pair<CPoint2D, CPoint2D> operator()(size_t i, size_t j) const;
        // Uniform u and v in [0, 1] give points uniform over a counter-clockwise triangle: u fixes the share of
        // the area before a cut across the base, v the place along the cut.
        CPoint2D GetRandomPosition(double u, double v) const;
        // Either winding; the tolerance applies to the edge cross products and to the distance from the corners.
        bool Contains(const CPoint2D& p, double tolerance) const;
        // The lowest edge j (corner j to corner j + 1) whose ends are both corners of the other; -1 when none.
        int SharedEdge(const CTriangle2D& other) const;

        size_t GetIndex(size_t corner) const { return m_indexes[corner]; }
        const CPoint2D& GetCorner(size_t corner) const;

    private:
        friend class CPartition2D;

        const CPartition2D* m_owner;
        std::array<size_t, 3> m_indexes;
    };

    // Neighbour j lies across edge j; None for a boundary edge.
    using Neighbours = std::array<size_t, 3>;
    using Edge = std::pair<size_t, size_t>;

    CPartition2D(std::vector<CPoint2D> points, const std::vector<size_t>& indexes, bool counterClockwise,
                 double mergeTolerance);
    CPartition2D(const CPartition2D& other);
    CPartition2D& operator=(const CPartition2D&) = delete;
    virtual ~CPartition2D();

    // Three indexes a triangle. With a positive merge tolerance, points that close on both axes take the
    // coordinates of the first of them; clockwise triangles are turned when asked; triangles with coincident
    // corners are dropped. Leaves the partition as it was when it throws.
    void Set(std::vector<CPoint2D> points, const std::vector<size_t>& indexes, bool counterClockwise,
             double mergeTolerance);

    // The triangle containing the point, trying the tolerances below the requested one first; None when none.
    // Inline, so that a caller goes straight to the body for its tolerance: at 0 or less the ladder is the one step,
    // whose search sets up none of the longer ladder's state.
    size_t Locate(const CPoint2D& p, double tolerance) const
    {
        return tolerance <= 0.0 ? LocateIn<true>(p, tolerance) : LocateIn<false>(p, tolerance);
    }

    const std::vector<CPoint2D>& GetPoints() const { return m_points; }
    const std::vector<CTriangle2D>& GetTriangles() const { return m_triangles; }
    size_t GetTriangleCount() const { return m_triangles.size(); }
    // Checked: a number past the triangles throws.
    const CTriangle2D& GetTriangle(size_t i) const;
    // Built on first use, as are the boundary lists.
    const std::vector<Neighbours>& GetAdjacency() const;
    // One entry per triangle edge without a neighbour, in triangle then edge order, with its triangle.
    const std::vector<Edge>& GetBoundaryEdges() const;
    const std::vector<size_t>& GetBoundaryEdgeTriangles() const;
    double GetTotalArea() const { return m_totalArea; }
    const PointExtremes& GetExtremes() const { return m_extremes; }

    // Model units per cell side: 1 unless the box would need more than about 300 cells on an axis.
    double GetGridScale() const { return m_gridScale; }
    size_t GetGridColumns() const { return m_columns; }
    size_t GetGridRows() const { return m_rows; }
    // The triangles listed in a cell, ascending; row 0 is the bottom band.
    std::vector<size_t> GetCellTriangles(size_t row, size_t column) const;

    // Per point: whether it is a concave corner of the walkable region, and the angle pointing into open space.
    void SetConcaveCorners(std::vector<bool> flags, std::vector<float> bisectorAngles);
    const std::vector<bool>& GetConcaveCornerFlags() const { return m_concaveCorners; }
    const std::vector<float>& GetBisectorAngles() const { return m_bisectorAngles; }

private:
    CPartition2D() = default;
    void Build(std::vector<CPoint2D> points, const std::vector<size_t>& indexes, bool counterClockwise,
               double mergeTolerance);
    void AdoptTriangles();
    void BuildAdjacency() const;
    bool LinkSimpleEdges() const;
    void LinkEdgesInPointOrder() const;
    void BuildGrid();
    // Rows of the grid, each filled on the first query that needs it: until then its cells are empty.
    struct GridRow
    {
        // Per column, its cell's block in the grid's blocks: its count, the entries' codes of where along the cell's
        // axis each triangle can hold a point, then the entries' triangles, ascending. A query reads the codes from
        // the block's start and the triangles only of the codes that pass, from the same or the next lines; a
        // group's width of room follows the last block.
        std::vector<detail::GridCellBlocks::Ref> cells;
        // Per column, made once a crowded cell has been queried a few times (counted up to that, then marked).
        std::vector<detail::TriangleCellIndex> indexes;
        std::vector<detail::TriangleFanIndex> fans;
        std::vector<uint8_t> queries;
    };
    static constexpr size_t RowsPerBand = 32;

    // Locate's body; OneStep when the tolerance is 0 or less, whose ladder is that one step.
    template <bool OneStep>
    [[gnu::noinline]] size_t LocateIn(const CPoint2D& p, double tolerance) const;
    // A cell not marked crowded in the grid's blocks is searched in full; a crowded one gets its index after this
    // many queries.
    static constexpr uint8_t QueriesBeforeIndex = 8;
    // In place of the count once the index is made: by slabs, or around a corner most of the cell's triangles share.
    static constexpr uint8_t Indexed = UINT8_MAX;
    static constexpr uint8_t Fanned = UINT8_MAX - 1;
    // A cell's parts' masks leave out only triangles that hold none of the part's points at any tolerance up to
    // this, the ladder's step of 0.01: over them the whole ladder runs when it goes no higher.
    static constexpr double MaskedTolerance = detail::LocateLadder::Steps[3];
    void BuildBands() const;
    detail::GridFrame Frame() const;
    const GridRow& Row(size_t row) const;
    // The candidates of a crowded cell through its index; false when every triangle of the cell is to be tried.
    bool CellCandidates(size_t row, size_t column, const CPoint2D& p, double tolerance,
                        detail::TriangleCellIndex::Candidates& found) const;
    std::vector<uint32_t> CellList(const GridRow& row, size_t column) const;
    // For a crowded cell: whether its index is made; until then counts its queries and makes the index at the count.
    bool MakeCellIndex(size_t row, size_t column) const;
    // The fan of the triangles with that corner, made once for every cell that asks.
    std::shared_ptr<const detail::CornerFan> FanAround(const CPoint2D& corner) const;
    const detail::TriangleDraw& Draw(size_t triangle) const;
    // For a cell's block of count entries: whether its parts' masks are worth keeping in place of its codes, and if
    // so the block with them.
    bool MaskParts(size_t row, size_t column, uint16_t* block, uint32_t count) const;
    // The part of a cell, of those its masks are kept for, that a point placed in the cell is taken to lie in.
    uint32_t PartOf(const CPoint2D& p, size_t row, size_t column) const;
    // The row and column of the cell a point is put in.
    std::pair<size_t, size_t> CellOf(const CPoint2D& p) const;
    // Through signed integers, whose conversion needs no test of the top bit: a grid has far fewer cells.
    double CellLeft(size_t column) const
    {
        return m_originX + static_cast<double>(static_cast<int64_t>(column)) * m_gridScale;
    }
    double CellBottom(size_t row) const
    {
        return m_originY + static_cast<double>(static_cast<int64_t>(row)) * m_gridScale;
    }

    // Not for concurrent use: queries fill the rows they need.
    mutable std::vector<GridRow> m_gridRows;
    mutable detail::GridCellBlocks m_cellBlocks;
    // Per band of RowsPerBand rows, the triangles whose rows reach into it, ascending.
    mutable std::vector<uint32_t> m_bandOffsets;
    mutable std::vector<uint32_t> m_bandTriangles;
    mutable std::vector<std::shared_ptr<const detail::CornerFan>> m_fans;
    double m_gridScale = 1.0;
    double m_originX = 0.0;
    double m_originY = 0.0;
    double m_partsPerUnit = detail::GridCellBlocks::Sides;
    size_t m_columns = 1;
    size_t m_rows = 1;
    detail::CellBoxCode m_boxCode;
    PointExtremes m_extremes;
    // Not for concurrent use either: the first caller builds them.
    mutable bool m_adjacencyBuilt = false;
    mutable std::vector<Neighbours> m_adjacency;
    double m_totalArea = 0.0;
    mutable std::vector<Edge> m_boundaryEdges;
    mutable std::vector<size_t> m_boundaryEdgeTriangles;
    std::vector<CPoint2D> m_points;
    std::vector<CTriangle2D> m_triangles;
    // The triangles' corners by value, in triangle order, for the point tests of the grid and of Locate.
    std::vector<detail::TriangleCorners> m_corners;
    // Per triangle, where its point test can hold; made with the bands.
    mutable std::vector<detail::TriangleCorners::Box> m_reach;
    // Per triangle, what its random positions need, made on its first draw.
    mutable std::vector<detail::TriangleDraw> m_draws;
    std::vector<bool> m_concaveCorners;
    std::vector<float> m_bisectorAngles;
};

} // namespace Geo
