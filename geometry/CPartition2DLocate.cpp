#include "geometry/CPartition2D.h"

#include "geometry/GridIndex.h"
#include "geometry/LocateLadder.h"
#include "geometry/TriangleCellIndex.h"

#include <algorithm>
#include <cmath>

// Point location, in a unit of its own: its two bodies, for one step and for the ladder, are each inlined whole.

namespace Geo {

inline uint32_t CPartition2D::PartOf(const CPoint2D& p, size_t row, size_t column) const
{
    constexpr double Last = detail::GridCellBlocks::Sides - 1;
    const auto x = static_cast<uint32_t>(std::clamp((p.x - CellLeft(column)) * m_partsPerUnit, 0.0, Last));
    const auto y = static_cast<uint32_t>(std::clamp((p.y - CellBottom(row)) * m_partsPerUnit, 0.0, Last));
    return y * detail::GridCellBlocks::Sides + x;
}

// At unit cells the clamp needs no floor first: it takes every offset below 1 to cell 0 and the rest by truncation,
// which for them is the floor, or to the last cell, an integer, exactly when the floor would reach it.
inline std::pair<size_t, size_t> CPartition2D::CellOf(const CPoint2D& p) const
{
    const double x = p.x - m_originX;
    const double y = p.y - m_originY;
    if (m_gridScale == 1.0) return {detail::ClampedCellIndex(y, m_rows), detail::ClampedCellIndex(x, m_columns)};
    return {detail::ClampedCellIndex(std::floor(std::floor(y) / m_gridScale), m_rows),
            detail::ClampedCellIndex(std::floor(std::floor(x) / m_gridScale), m_columns)};
}

inline bool CPartition2D::CellCandidates(size_t row, size_t column, const CPoint2D& p, double tolerance,
                                         detail::TriangleCellIndex::Candidates& found) const
{
    // The cell's mark says whether it is crowded: an indexed cell's query does not read its block.
    const GridRow& cells = m_gridRows[row];
    if (!cells.cells[column].IsCrowded()) return false;
    // A cell whose index is made, or was found not worth making, needs no call to look.
    const uint8_t queries = cells.queries.empty() ? 0 : cells.queries[column];
    if (queries == Fanned) return cells.fans[column].Find(p, tolerance, m_corners.data(), found);
    if (queries == QueriesBeforeIndex) return false;
    if (queries != Indexed && !MakeCellIndex(row, column)) return false;
    if (cells.queries[column] == Fanned) return cells.fans[column].Find(p, tolerance, m_corners.data(), found);
    return cells.indexes[column].Find(p, found);
}

template <bool OneStep>
size_t CPartition2D::LocateIn(const CPoint2D& p, double tolerance) const
{
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return None;
    const std::pair<size_t, size_t> at = CellOf(p);
    const size_t rowIndex = at.first;
    const size_t column = at.second;
    // A partition without triangles fills no row.
    const GridRow* queried = m_gridRows.empty() ? nullptr : &m_gridRows[rowIndex];
    if (queried == nullptr || queried->cells.empty()) [[unlikely]] {
        if (m_triangles.empty()) return None;
        queried = &Row(rowIndex);
    }
    const GridRow& row = *queried;
    const detail::TriangleCorners* corners = m_corners.data();
    const detail::LocateLadder ladder(OneStep ? 0.0 : tolerance);
    // Inlined at each use, so that the scan and its visits are one body with the query's set-up.
    auto search = [&](const auto& forEach) __attribute__((always_inline)) {
        if constexpr (OneStep)
            return detail::LocateLadder::First(corners, p, tolerance, forEach);
        else
            return ladder.Search(corners, p, forEach);
    };
    const detail::GridCellBlocks::Ref& ref = row.cells[column];
    // Widened by the largest step, so that a code passes every triangle that can hold the point at any step.
    // At one step the tolerance is 0 or less: the width is 0, at most its sign differing, which no clamp sees.
    const double wide = OneStep ? 0.0 : std::max(tolerance, 0.0);
    auto pointOf = [&] {
        return ref.IsAlongY() ? m_boxCode.Point(p.y, wide, CellBottom(rowIndex))
                              : m_boxCode.Point(p.x, wide, CellLeft(column));
    };
    // A masked cell's words are not codes: a point word that passes every code tries all its triangles.
    uint16_t point = UINT16_MAX;
    // One test lets a cell neither crowded nor masked by.
    if (!ref.IsCrowdedOrMasked()) {
        point = pointOf();
    } else if (ref.IsCrowded()) {
        detail::TriangleCellIndex::Candidates candidates;
        if ((OneStep || tolerance <= detail::TriangleCellIndex::MaxTolerance) &&
            CellCandidates(rowIndex, column, p, tolerance, candidates)) {
            const detail::TriangleCorners::Box* reach = m_reach.data();
            auto reaches = [&](uint32_t i, double wide) {
                const detail::TriangleCorners::Box& box = reach[i];
                return !(p.x < box.left - wide || p.x > box.right + wide || p.y < box.bottom - wide ||
                         p.y > box.top + wide);
            };
            // Both candidate lists ascending: their merge is the cell's order.
            return search([&](double t, const auto& visit) {
                const double wide = std::max(t, 0.0);
                const uint32_t* s = candidates.stacked;
                const uint32_t* const stackedEnd = s + candidates.stackedCount;
                const uint32_t* g = candidates.general;
                while (s != stackedEnd || g != candidates.generalEnd) {
                    if (g == candidates.generalEnd || (s != stackedEnd && *s < *g)) {
                        if (visit(*s)) return;
                        ++s;
                    } else {
                        if (reaches(*g, wide) && visit(*g)) return;
                        ++g;
                    }
                }
            });
        }
        point = pointOf();
    } else {
        // The triangles that can hold a point of p's part at a step up to the masks' tolerance, in the cell's order:
        // a ladder that goes no higher searches them alone. A longer one takes the first of them that holds p at its
        // first step, 0, as no other can hold it there; when none does, it tries every step over all the cell's
        // triangles.
        const uint16_t* cell = m_cellBlocks.Codes(ref);
        const uint32_t count = m_cellBlocks.Count(ref);
        const uint32_t part = PartOf(p, rowIndex, column);
        auto masked = [&](double, const auto& visit) {
            m_cellBlocks.VisitPassing(
                cell, count,
                [part](const uint16_t* masks) { return detail::GridCellBlocks::PassingOfGroup(part, masks); }, visit);
        };
        if (OneStep || !(tolerance > MaskedTolerance)) return search(masked);
        if (const size_t found = detail::LocateLadder::First(corners, p, 0.0, masked); found != None) return found;
    }
    const uint16_t* cell = m_cellBlocks.Codes(ref);
    const uint32_t count = m_cellBlocks.Count(ref);
    return search([&](double, const auto& visit) {
        m_cellBlocks.VisitPassing(
            cell, count, [point](const uint16_t* codes) { return detail::CellBoxCode::PassingOfGroup(point, codes); },
            visit);
    });
}

template size_t CPartition2D::LocateIn<true>(const CPoint2D& p, double tolerance) const;
template size_t CPartition2D::LocateIn<false>(const CPoint2D& p, double tolerance) const;

} // namespace Geo
