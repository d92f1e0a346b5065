#include "geometry/CPartition2D.h"

#include "geometry/GeometryError.h"
#include "geometry/GridIndex.h"
#include "geometry/LocateLadder.h"
#include "geometry/PointArithmetic.h"
#include "geometry/TriangleCellIndex.h"
#include "geometry/TriangleGridRuns.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>

namespace Geo {

namespace {

using detail::Cross;
using detail::SquaredDistance;

constexpr double Epsilon = 1e-10;
constexpr double MaxCellsPerAxis = 300.0;
// Partitions up to this many triangles keep each triangle's draw.
constexpr size_t MaxKeptDraws = size_t{1} << 15;
// A corner shared by this share of a cell's triangles at least is worth a fan.
constexpr double FannedShare = 0.75;
// A cell whose codes let fewer triangles through than this, on average, is searched by them rather than a slab
// index: its block is shared and small, an index is the cell's own and larger than the codes it saves reading.
constexpr double MaxPassingWithoutIndex = 8.0;
// A cell keeps its parts' masks when they let through at most this share of what its codes let through, on average.
constexpr double MaxMaskedShare = 0.5;

void MergePoints(std::vector<CPoint2D>& points, double tolerance)
{
    const CoincidenceToleranceScope scope(tolerance);
    std::set<CPoint2D, CPoint2D::OpLessTolerant> kept(CPoint2D::OpLessTolerant{tolerance});
    for (CPoint2D& p : points) {
        // A point that is not a number is equivalent to everything under the tolerant order.
        if (!IsFinite(p)) continue;
        const auto [at, inserted] = kept.insert(p);
        if (!inserted) p = *at;
    }
}

std::string DescribeBox(const PointExtremes& e)
{
    std::ostringstream text;
    text.precision(17);
    text << "(" << e.left << ", " << e.top << ", " << e.right << ", " << e.bottom << ")";
    return text.str();
}

} // namespace

CPartition2D::CTriangle2D::CTriangle2D(const CPartition2D* owner, size_t i0, size_t i1, size_t i2)
    : m_owner(owner), m_indexes{i0, i1, i2}
{
}

const CPoint2D& CPartition2D::CTriangle2D::GetCorner(size_t corner) const
{
    return m_owner->m_points[m_indexes[corner]];
}

std::pair<CPoint2D, CPoint2D> CPartition2D::CTriangle2D::operator()(size_t i, size_t j) const
{
    if (i > 2 || j > 2)
        throw detail::GeometryError("CPartition2D::CTriangle2D", "Operator() called with invalid indicies.");
    return {GetCorner(i), GetCorner(j)};
}

int CPartition2D::CTriangle2D::SharedEdge(const CTriangle2D& other) const
{
    const auto& o = other.m_indexes;
    auto isCorner = [&](size_t index) { return index == o[0] || index == o[1] || index == o[2]; };
    for (int j = 0; j < 3; ++j)
        if (isCorner(m_indexes[j]) && isCorner(m_indexes[(j + 1) % 3])) return j;
    return -1;
}

bool CPartition2D::CTriangle2D::Contains(const CPoint2D& p, double t) const
{
    return detail::TriangleCorners{GetCorner(0), GetCorner(1), GetCorner(2)}.Contains(p, t);
}

CPoint2D CPartition2D::CTriangle2D::GetRandomPosition(double u, double v) const
{
    // A copy held apart from its partition works its draw out each time, as do the triangles of a partition too
    // large for its draws to stay in a cache: reading a draw from memory costs more than the arithmetic it saves.
    const std::vector<CTriangle2D>& triangles = m_owner->m_triangles;
    const auto at = reinterpret_cast<uintptr_t>(this) - reinterpret_cast<uintptr_t>(triangles.data());
    if (at < triangles.size() * sizeof(CTriangle2D) && triangles.size() <= MaxKeptDraws)
        return m_owner->Draw(at / sizeof(CTriangle2D)).At(u, v);
    return detail::TriangleDraw::Of(GetCorner(0), GetCorner(1), GetCorner(2)).At(u, v);
}

const detail::TriangleDraw& CPartition2D::Draw(size_t triangle) const
{
    if (m_draws.size() != m_corners.size()) m_draws.assign(m_corners.size(), {});
    detail::TriangleDraw& draw = m_draws[triangle];
    if (!draw.IsMade()) {
        const detail::TriangleCorners& t = m_corners[triangle];
        draw = detail::TriangleDraw::Of(t.a, t.b, t.c);
    }
    return draw;
}

CPartition2D::CPartition2D(std::vector<CPoint2D> points, const std::vector<size_t>& indexes, bool counterClockwise,
                           double mergeTolerance)
{
    Build(std::move(points), indexes, counterClockwise, mergeTolerance);
}

CPartition2D::CPartition2D(const CPartition2D& other)
    : m_gridRows(other.m_gridRows), m_cellBlocks(other.m_cellBlocks), m_bandOffsets(other.m_bandOffsets),
      m_bandTriangles(other.m_bandTriangles), m_fans(other.m_fans), m_gridScale(other.m_gridScale),
      m_originX(other.m_originX), m_originY(other.m_originY), m_partsPerUnit(other.m_partsPerUnit),
      m_columns(other.m_columns), m_rows(other.m_rows), m_boxCode(other.m_boxCode), m_extremes(other.m_extremes),
      m_adjacencyBuilt(other.m_adjacencyBuilt), m_adjacency(other.m_adjacency), m_totalArea(other.m_totalArea),
      m_boundaryEdges(other.m_boundaryEdges), m_boundaryEdgeTriangles(other.m_boundaryEdgeTriangles),
      m_points(other.m_points), m_triangles(other.m_triangles), m_corners(other.m_corners), m_reach(other.m_reach),
      m_draws(other.m_draws), m_concaveCorners(other.m_concaveCorners), m_bisectorAngles(other.m_bisectorAngles)
{
    AdoptTriangles();
}

CPartition2D::~CPartition2D() = default;

void CPartition2D::Set(std::vector<CPoint2D> points, const std::vector<size_t>& indexes, bool counterClockwise,
                       double mergeTolerance)
{
    CPartition2D fresh;
    fresh.Build(std::move(points), indexes, counterClockwise, mergeTolerance);
    m_gridRows = std::move(fresh.m_gridRows);
    m_cellBlocks = std::move(fresh.m_cellBlocks);
    m_bandOffsets = std::move(fresh.m_bandOffsets);
    m_bandTriangles = std::move(fresh.m_bandTriangles);
    m_fans = std::move(fresh.m_fans);
    m_gridScale = fresh.m_gridScale;
    m_originX = fresh.m_originX;
    m_originY = fresh.m_originY;
    m_partsPerUnit = fresh.m_partsPerUnit;
    m_columns = fresh.m_columns;
    m_rows = fresh.m_rows;
    m_boxCode = fresh.m_boxCode;
    m_extremes = fresh.m_extremes;
    m_adjacencyBuilt = fresh.m_adjacencyBuilt;
    m_adjacency = std::move(fresh.m_adjacency);
    m_totalArea = fresh.m_totalArea;
    m_boundaryEdges = std::move(fresh.m_boundaryEdges);
    m_boundaryEdgeTriangles = std::move(fresh.m_boundaryEdgeTriangles);
    m_points = std::move(fresh.m_points);
    m_triangles = std::move(fresh.m_triangles);
    m_corners = std::move(fresh.m_corners);
    m_reach = std::move(fresh.m_reach);
    m_draws.clear();
    m_concaveCorners.clear();
    m_bisectorAngles.clear();
    AdoptTriangles();
}

void CPartition2D::Build(std::vector<CPoint2D> points, const std::vector<size_t>& indexes, bool counterClockwise,
                         double mergeTolerance)
{
    if (indexes.size() % 3 != 0)
        throw detail::GeometryError("CPartition2D::Set", "Unable to specify triangles from specified points.");
    for (const size_t index : indexes)
        if (index >= points.size())
            throw detail::GeometryError("CPartition2D::Set", "Triangle corner " + std::to_string(index) +
                                                                 " is not one of the " + std::to_string(points.size()) +
                                                                 " points.");
    m_points = std::move(points);
    m_extremes = PointExtremes::Of(m_points);
    if (mergeTolerance > 0.0) MergePoints(m_points, mergeTolerance);

    m_triangles.reserve(indexes.size() / 3);
    m_corners.reserve(indexes.size() / 3);
    for (size_t k = 0; k < indexes.size(); k += 3) {
        size_t i0 = indexes[k], i1 = indexes[k + 1], i2 = indexes[k + 2];
        const CPoint2D& p0 = m_points[i0];
        if (counterClockwise) {
            const CPoint2D& p1 = m_points[i1];
            const CPoint2D& p2 = m_points[i2];
            const CPoint2D centroid((p0.x + p1.x + p2.x) / 3, (p0.y + p1.y + p2.y) / 3);
            if ((centroid.x - p0.x) * (p1.y - p0.y) - (p1.x - p0.x) * (centroid.y - p0.y) > Epsilon) std::swap(i1, i2);
        }
        const CPoint2D& p1 = m_points[i1];
        const CPoint2D& p2 = m_points[i2];
        if (PointsCoincide(p0, p1) || PointsCoincide(p1, p2) || PointsCoincide(p2, p0)) continue;
        const double area = std::fabs(Cross(p0, p1, p2)) / 2;
        if (std::isnan(area)) throw detail::GeometryError("CPartition2D::Set", "Invalid Triangle Partition.");
        m_totalArea += area;
        m_triangles.emplace_back(this, i0, i1, i2);
        m_corners.push_back({p0, p1, p2});
    }
    BuildGrid();
}

void CPartition2D::AdoptTriangles()
{
    for (CTriangle2D& t : m_triangles)
        t.m_owner = this;
}

// Neighbours are linked pair by pair, point by point, later triangles after earlier ones, the last link winning
// where more than two triangles share an edge. When every edge has at most two triangles and no two triangles share
// more than one edge, no link can overwrite another, so one pass over the edges gives the same neighbours.
void CPartition2D::BuildAdjacency() const
{
    if (m_adjacencyBuilt) return;
    const size_t n = m_triangles.size();
    m_adjacency.assign(n, Neighbours{None, None, None});
    if (!LinkSimpleEdges()) {
        m_adjacency.assign(n, Neighbours{None, None, None});
        LinkEdgesInPointOrder();
    }
    size_t boundary = 0;
    for (const Neighbours& neighbours : m_adjacency)
        boundary += static_cast<size_t>(std::count(neighbours.begin(), neighbours.end(), None));
    m_boundaryEdges.reserve(boundary);
    m_boundaryEdgeTriangles.reserve(boundary);
    for (size_t t = 0; t < n; ++t)
        for (size_t j = 0; j < 3; ++j)
            if (m_adjacency[t][j] == None) {
                m_boundaryEdges.emplace_back(m_triangles[t].m_indexes[j], m_triangles[t].m_indexes[(j + 1) % 3]);
                m_boundaryEdgeTriangles.push_back(t);
            }
    m_adjacencyBuilt = true;
}

const std::vector<CPartition2D::Neighbours>& CPartition2D::GetAdjacency() const
{
    BuildAdjacency();
    return m_adjacency;
}

const std::vector<CPartition2D::Edge>& CPartition2D::GetBoundaryEdges() const
{
    BuildAdjacency();
    return m_boundaryEdges;
}

const std::vector<size_t>& CPartition2D::GetBoundaryEdgeTriangles() const
{
    BuildAdjacency();
    return m_boundaryEdgeTriangles;
}

// Edges in an open-addressing table keyed by their two point indexes; false when an edge has more than two
// triangles or two triangles share more than one edge.
bool CPartition2D::LinkSimpleEdges() const
{
    const size_t n = m_triangles.size();
    if (m_points.size() > UINT32_MAX || n > UINT32_MAX) return false;
    constexpr uint32_t Empty = UINT32_MAX;
    struct Slot
    {
        uint64_t key;
        uint32_t first;
        uint32_t second;
    };
    size_t capacity = 16;
    while (capacity < 6 * n)
        capacity *= 2;
    std::vector<Slot> slots(capacity, Slot{0, Empty, Empty});
    const size_t mask = capacity - 1;
    for (size_t t = 0; t < n; ++t)
        for (size_t j = 0; j < 3; ++j) {
            const size_t a = m_triangles[t].m_indexes[j];
            const size_t b = m_triangles[t].m_indexes[(j + 1) % 3];
            const uint64_t key = (static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
            size_t at = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & mask;
            while (slots[at].first != Empty && slots[at].key != key)
                at = (at + 1) & mask;
            Slot& slot = slots[at];
            if (slot.first == Empty) {
                slot = {key, static_cast<uint32_t>(t), Empty};
            } else if (slot.second == Empty) {
                slot.second = static_cast<uint32_t>(t);
                const int jp = m_triangles[slot.first].SharedEdge(m_triangles[t]);
                const int jq = m_triangles[t].SharedEdge(m_triangles[slot.first]);
                const size_t low = std::min(a, b);
                const size_t high = std::max(a, b);
                auto edgeIs = [&](size_t tri, int k) {
                    const size_t u = m_triangles[tri].m_indexes[static_cast<size_t>(k)];
                    const size_t v = m_triangles[tri].m_indexes[(static_cast<size_t>(k) + 1) % 3];
                    return std::min(u, v) == low && std::max(u, v) == high;
                };
                if (!edgeIs(slot.first, jp) || !edgeIs(t, jq)) return false;
                m_adjacency[slot.first][static_cast<size_t>(jp)] = t;
                m_adjacency[t][static_cast<size_t>(jq)] = slot.first;
            } else {
                return false;
            }
        }
    return true;
}

void CPartition2D::LinkEdgesInPointOrder() const
{
    const size_t n = m_triangles.size();
    struct EdgeUse
    {
        size_t low, high, triangle;
        bool operator<(const EdgeUse& o) const
        {
            return std::tie(low, high, triangle) < std::tie(o.low, o.high, o.triangle);
        }
    };
    std::vector<EdgeUse> uses;
    uses.reserve(3 * n);
    for (size_t t = 0; t < n; ++t)
        for (size_t j = 0; j < 3; ++j) {
            const size_t a = m_triangles[t].m_indexes[j];
            const size_t b = m_triangles[t].m_indexes[(j + 1) % 3];
            uses.push_back({std::min(a, b), std::max(a, b), t});
        }
    std::sort(uses.begin(), uses.end());

    std::vector<std::tuple<size_t, size_t, size_t>> links;
    for (size_t first = 0; first < uses.size();) {
        size_t last = first + 1;
        while (last < uses.size() && uses[last].low == uses[first].low && uses[last].high == uses[first].high)
            ++last;
        for (size_t p = first; p < last; ++p)
            for (size_t q = p + 1; q < last; ++q) {
                links.emplace_back(uses[first].low, uses[p].triangle, uses[q].triangle);
                links.emplace_back(uses[first].high, uses[p].triangle, uses[q].triangle);
            }
        first = last;
    }
    std::sort(links.begin(), links.end());
    links.erase(std::unique(links.begin(), links.end()), links.end());
    for (const auto& [point, p, q] : links) {
        const int j = m_triangles[p].SharedEdge(m_triangles[q]);
        m_adjacency[p][j] = q;
        m_adjacency[q][m_triangles[q].SharedEdge(m_triangles[p])] = p;
    }
}

// Cells of scale by scale model units from the floor of the box's corner; large boxes get coarser cells so that no
// axis has more than about 300.
void CPartition2D::BuildGrid()
{
    m_gridScale = 1.0;
    m_columns = 1;
    m_rows = 1;
    m_originX = 0.0;
    m_originY = 0.0;
    if (!m_triangles.empty()) {
        const double width = std::floor(std::fabs(m_extremes.right - m_extremes.left)) + 2;
        const double height = std::floor(std::fabs(m_extremes.top - m_extremes.bottom)) + 2;
        if (!m_extremes.IsFinite() || !std::isfinite(width) || !std::isfinite(height))
            throw detail::GeometryError("CPartition2D::Set", "Points cannot be located in the box " +
                                                                 DescribeBox(m_extremes) +
                                                                 "; coordinates must be finite.");
        double columns = width;
        double rows = height;
        const double larger = std::max(columns, rows);
        if (larger > MaxCellsPerAxis) {
            m_gridScale = std::floor(larger / MaxCellsPerAxis) + 1;
            rows = std::floor(rows / m_gridScale) + 1;
            columns = std::floor(columns / m_gridScale) + 1;
        }
        m_columns = static_cast<size_t>(columns);
        m_rows = static_cast<size_t>(rows);
        m_originX = std::floor(m_extremes.left);
        m_originY = std::floor(m_extremes.bottom);
    }
    const double magnitude = std::max({std::fabs(m_extremes.left), std::fabs(m_extremes.right),
                                       std::fabs(m_extremes.top), std::fabs(m_extremes.bottom)}) +
                             2 * m_gridScale;
    m_boxCode = detail::CellBoxCode(m_gridScale, magnitude);
    m_partsPerUnit = detail::GridCellBlocks::Sides / m_gridScale;

    // Rows, and the bands that say which triangles can have cells in a row, are made on the first query: a small
    // polygon with a wide box would otherwise pay for hundreds of empty rows.
    m_gridRows.clear();
    m_cellBlocks = detail::GridCellBlocks();
    m_bandOffsets.clear();
    m_bandTriangles.clear();
    m_fans.clear();
    m_reach.clear();
}

void CPartition2D::BuildBands() const
{
    m_cellBlocks = detail::GridCellBlocks(m_columns, m_corners.size());
    const size_t bands = (m_rows + RowsPerBand - 1) / RowsPerBand;
    // A band may list a triangle that has no cells in it; rows are filled from the exact ranges.
    auto bandsOf = [&](const detail::TriangleCorners& t) {
        const double low = (std::min({t.a.y, t.b.y, t.c.y}) - m_originY) / m_gridScale;
        const double high = (std::max({t.a.y, t.b.y, t.c.y}) - m_originY) / m_gridScale;
        const auto last = static_cast<double>(m_rows - 1);
        const auto first = static_cast<size_t>(std::clamp(low - 1, 0.0, last));
        return std::pair(first / RowsPerBand, static_cast<size_t>(std::clamp(high + 1, 0.0, last)) / RowsPerBand);
    };
    // Each band's end first; filled from the last triangle back, every end moves to its band's start and every
    // band lists its triangles ascending.
    m_bandOffsets.assign(bands + 1, 0);
    for (const detail::TriangleCorners& t : m_corners) {
        const auto [first, last] = bandsOf(t);
        for (size_t b = first; b <= last; ++b)
            ++m_bandOffsets[b];
    }
    for (size_t b = 1; b < bands; ++b)
        m_bandOffsets[b] += m_bandOffsets[b - 1];
    m_bandOffsets[bands] = bands > 0 ? m_bandOffsets[bands - 1] : 0;
    m_bandTriangles.resize(m_bandOffsets[bands]);
    for (size_t i = m_corners.size(); i-- > 0;) {
        const auto [first, last] = bandsOf(m_corners[i]);
        for (size_t b = first; b <= last; ++b)
            m_bandTriangles[--m_bandOffsets[b]] = static_cast<uint32_t>(i);
    }
    m_reach.clear();
    m_reach.reserve(m_corners.size());
    for (const detail::TriangleCorners& t : m_corners)
        m_reach.push_back(t.Reach());
}

detail::GridFrame CPartition2D::Frame() const
{
    return {m_originX, m_originY, m_gridScale, m_columns, m_rows};
}

const CPartition2D::GridRow& CPartition2D::Row(size_t row) const
{
    if (m_bandOffsets.empty()) BuildBands();
    if (m_gridRows.empty()) m_gridRows.assign(m_rows, GridRow{});
    GridRow& built = m_gridRows[row];
    if (!built.cells.empty()) return built;
    const detail::GridFrame frame = Frame();
    const auto r = static_cast<int64_t>(row);
    struct Entry
    {
        uint32_t triangle;
        detail::TriangleGridRuns::Run run;
    };
    std::vector<Entry> entries;
    const size_t band = row / RowsPerBand;
    for (uint32_t k = m_bandOffsets[band]; k < m_bandOffsets[band + 1]; ++k) {
        const uint32_t i = m_bandTriangles[k];
        const detail::TriangleGridRuns::Range range = detail::TriangleGridRuns::RangeOf(frame, m_corners[i]);
        if (r < range.firstRow || r > range.lastRow) continue;
        const detail::TriangleGridRuns::Run run = detail::TriangleGridRuns::RunInRow(frame, m_corners[i], range, r);
        if (run.first <= run.last) entries.push_back({i, run});
    }
    std::vector<uint32_t> offsets(m_columns + 1, 0);
    for (const Entry& e : entries) {
        offsets[static_cast<size_t>(e.run.first)] += 1;
        offsets[static_cast<size_t>(e.run.last) + 1] -= 1;
    }
    // From the changes along the row to counts, and from counts to the cells' starts.
    uint32_t count = 0;
    uint32_t start = 0;
    for (size_t c = 0; c < m_columns; ++c) {
        count += offsets[c];
        offsets[c] = start;
        start += count;
    }
    offsets[m_columns] = start;
    if (start >= detail::GridCellBlocks::Ref::AlongY)
        throw std::length_error("CPartition2D: a grid row holds too many entries");
    // Each entry coded along x in its block and along y aside; each cell then keeps the axis along which its
    // codes are narrower.
    const size_t Words = m_cellBlocks.WordsPerEntry();
    std::vector<uint16_t> cells(Words * static_cast<size_t>(start));
    std::vector<uint16_t> alongY(start);
    std::vector<uint32_t> cursor(offsets.begin(), offsets.end() - 1);
    const double bottom = CellBottom(row);
    for (const Entry& e : entries) {
        const detail::TriangleCorners::Box& reach = m_reach[e.triangle];
        const uint16_t y = m_boxCode.Encode(reach.bottom, reach.top, bottom);
        for (auto c = static_cast<size_t>(e.run.first); c <= static_cast<size_t>(e.run.last); ++c) {
            const uint32_t first = offsets[c];
            const uint32_t entry = cursor[c]++ - first;
            uint16_t* block = cells.data() + Words * size_t{first};
            block[entry] = m_boxCode.Encode(reach.left, reach.right, CellLeft(c));
            m_cellBlocks.SetTriangle(block, offsets[c + 1] - first, entry, e.triangle);
            alongY[first + entry] = y;
        }
    }
    // Measured over the cell's part inside the partition's box, where points inside triangles lie: a cell on the
    // box's edge would otherwise take the axis its triangles barely enter and pass all of them for points on the edge.
    const uint16_t boxAlongY = m_boxCode.Encode(m_extremes.bottom, m_extremes.top, bottom);
    // Set on the row once complete: a row's cells are there only when all of them are.
    std::vector<detail::GridCellBlocks::Ref> refs(m_columns);
    for (size_t c = 0; c < m_columns; ++c) {
        const uint32_t first = offsets[c];
        const uint32_t listed = offsets[c + 1] - first;
        uint16_t* block = cells.data() + Words * size_t{first};
        const uint16_t boxAlongX = m_boxCode.Encode(m_extremes.left, m_extremes.right, CellLeft(c));
        uint64_t widthAlongX = 0;
        uint64_t widthAlongY = 0;
        for (uint32_t entry = 0; entry < listed; ++entry) {
            widthAlongX += detail::CellBoxCode::Overlap(block[entry], boxAlongX);
            widthAlongY += detail::CellBoxCode::Overlap(alongY[first + entry], boxAlongY);
        }
        const bool isAlongY = widthAlongY * detail::CellBoxCode::Overlap(boxAlongX, boxAlongX) <
                              widthAlongX * detail::CellBoxCode::Overlap(boxAlongY, boxAlongY);
        if (isAlongY) std::copy(alongY.begin() + first, alongY.begin() + first + listed, block);
        const bool masked = MaskParts(row, c, block, listed);
        refs[c] =
            m_cellBlocks.Keep(block, listed, isAlongY, masked, c, c > 0 ? refs[c - 1] : detail::GridCellBlocks::Ref{});
    }
    built.cells = std::move(refs);
    return built;
}

// A cell is split into parts, and its block keeps, in place of the codes, which parts each triangle can hold a point
// of at any step of the ladder up to MaskedTolerance, where that lets fewer triangles through: where the triangles are
// slivers across the cell, whose boxes cover it and whose codes pass most of them, a part's point meets only the few
// that cross the part. Cells on the grid's border take points from beyond it and keep codes.
bool CPartition2D::MaskParts(size_t row, size_t column, uint16_t* block, uint32_t count) const
{
    using Blocks = detail::GridCellBlocks;
    if (count == 0 || count >= Blocks::Ref::MinCrowded || row == 0 || column == 0 || row + 1 >= m_rows ||
        column + 1 >= m_columns)
        return false;
    std::array<uint16_t, Blocks::Ref::MinCrowded> masks{};
    const double left = CellLeft(column);
    const double bottom = CellBottom(row);
    // Wide enough for the rounding of the cell a point is put in, and of the part within it (PartOf).
    const double slack = 1e-9 * (m_gridScale + std::max(std::fabs(left), std::fabs(bottom)));
    const double side = m_gridScale / Blocks::Sides;
    // Worth it where a part's point meets clearly fewer triangles through the masks than through the codes: given
    // up as soon as the masks let more through.
    const double most = MaxMaskedShare * Blocks::Parts *
                        static_cast<double>(detail::CellBoxCode::TotalWidth(block, count)) / detail::CellBoxCode::Steps;
    static_assert(detail::TriangleCorners::GridSides == Blocks::Sides);
    detail::TriangleCorners::AreaGrid parts{};
    for (uint32_t x = 0; x < Blocks::Sides; ++x) {
        parts.left[x] = left + x * side - slack;
        parts.right[x] = left + (x + 1) * side + slack;
        parts.bottom[x] = bottom + x * side - slack;
        parts.top[x] = bottom + (x + 1) * side + slack;
    }
    // The count kept only grows, so the masks are given up at whichever entry takes it past the most.
    uint64_t kept = 0;
    for (uint32_t entry = 0; entry < count; ++entry) {
        const uint32_t i = m_cellBlocks.Triangle(block, count, entry);
        masks[entry] = m_corners[i].HeldAreas(parts, m_reach[i], MaskedTolerance);
        kept += static_cast<uint64_t>(std::popcount(masks[entry]));
        if (static_cast<double>(kept) > most) return false;
    }
    std::copy(masks.begin(), masks.begin() + count, block);
    return true;
}

std::shared_ptr<const detail::CornerFan> CPartition2D::FanAround(const CPoint2D& corner) const
{
    for (const auto& fan : m_fans)
        if (fan->GetCorner() == corner) return fan;
    m_fans.push_back(std::make_shared<const detail::CornerFan>(m_corners.data(), m_corners.size(), corner));
    return m_fans.back();
}

bool CPartition2D::MakeCellIndex(size_t row, size_t column) const
{
    GridRow& cells = m_gridRows[row];
    if (cells.indexes.empty()) {
        cells.indexes.resize(m_columns);
        cells.queries.assign(m_columns, 0);
    }
    uint8_t& queries = cells.queries[column];
    if (queries == Indexed || queries == Fanned) return true;
    if (queries >= QueriesBeforeIndex || ++queries < QueriesBeforeIndex) return false;
    const double left = CellLeft(column);
    const double bottom = CellBottom(row);
    // Wide enough for the rounding of the cell a point is put in.
    const double slack = 1e-9 * (m_gridScale + std::max(std::fabs(left), std::fabs(bottom)));
    const detail::TriangleCorners::Box box{left - slack, left + m_gridScale + slack, bottom - slack,
                                           bottom + m_gridScale + slack};
    const std::vector<uint32_t> list = CellList(cells, column);
    const auto count = static_cast<uint32_t>(list.size());
    size_t shared = 0;
    const CPoint2D corner =
        detail::TriangleFanIndex::SharedCorner(m_corners.data(), list.data(), list.data() + list.size(), shared);
    if (static_cast<double>(shared) >= FannedShare * count) {
        detail::TriangleFanIndex fan(FanAround(corner), m_corners.data(), m_reach.data(), list.data(),
                                     list.data() + list.size(), box);
        if (fan.GetOtherCount() <= count / 4) {
            if (cells.fans.empty()) cells.fans.resize(m_columns);
            cells.fans[column] = std::move(fan);
            queries = Fanned;
            return true;
        }
    }
    const detail::GridCellBlocks::Ref& ref = cells.cells[column];
    if (static_cast<double>(detail::CellBoxCode::TotalWidth(m_cellBlocks.Codes(ref), m_cellBlocks.Count(ref))) <=
        MaxPassingWithoutIndex * detail::CellBoxCode::Steps)
        return false;
    detail::TriangleCellIndex& index = cells.indexes[column];
    index = detail::TriangleCellIndex(m_corners.data(), m_reach.data(), list.data(), list.data() + list.size(), box);
    // An index that leaves many of the cell's triangles to be tried in order costs more than the plain search.
    if (index.TriedInOrder() > count / 4.0) {
        index = {};
        return false;
    }
    queries = Indexed;
    return true;
}

const CPartition2D::CTriangle2D& CPartition2D::GetTriangle(size_t i) const
{
    if (i >= m_triangles.size())
        throw detail::GeometryError("CPartition2D::GetTriangle", "Triangle " + std::to_string(i) + " is beyond the " +
                                                                     std::to_string(m_triangles.size()) +
                                                                     " triangles.");
    return m_triangles[i];
}

std::vector<size_t> CPartition2D::GetCellTriangles(size_t row, size_t column) const
{
    if (row >= m_rows || column >= m_columns)
        throw std::out_of_range("CPartition2D::GetCellTriangles: no cell at row " + std::to_string(row) + ", column " +
                                std::to_string(column));
    const std::vector<uint32_t> list = CellList(Row(row), column);
    return {list.begin(), list.end()};
}

std::vector<uint32_t> CPartition2D::CellList(const GridRow& row, size_t column) const
{
    const uint32_t count = m_cellBlocks.Count(row.cells[column]);
    std::vector<uint32_t> list(count);
    for (uint32_t entry = 0; entry < count; ++entry)
        list[entry] = m_cellBlocks.Triangle(m_cellBlocks.Codes(row.cells[column]), count, entry);
    return list;
}

void CPartition2D::SetConcaveCorners(std::vector<bool> flags, std::vector<float> bisectorAngles)
{
    m_concaveCorners = std::move(flags);
    m_bisectorAngles = std::move(bisectorAngles);
}

} // namespace Geo
