#include "geometry/SegmentGrid.h"

#include "geometry/GridIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace Geo {

namespace {

constexpr size_t MaxCellsPerAxis = 4096;
// A segment whose reach spans more cells than this is cheaper to test against every query.
constexpr double MaxReachInCells = 8.0;

} // namespace

SegmentGrid::SegmentGrid(std::vector<Segment> segments, double tolerance)
    : m_segments(std::move(segments)), m_tolerance(tolerance)
{
    const size_t n = m_segments.size();
    m_seen.assign(n, 0);

    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    for (const Segment& s : m_segments) {
        if (!IsFinite(s.a) || !IsFinite(s.b)) continue;
        minX = std::min({minX, s.a.x, s.b.x});
        maxX = std::max({maxX, s.a.x, s.b.x});
        minY = std::min({minY, s.a.y, s.b.y});
        maxY = std::max({maxY, s.a.y, s.b.y});
    }
    const double width = maxX - minX;
    const double height = maxY - minY;
    if (std::isfinite(width) && std::isfinite(height)) {
        const double target = static_cast<double>(std::max<size_t>(n, 1));
        double cell = width > 0.0 && height > 0.0 ? std::sqrt(width) * std::sqrt(height / target)
                                                  : std::max(width, height) / target;
        cell = std::max({cell, width / MaxCellsPerAxis, height / MaxCellsPerAxis});
        m_cell = cell > 0.0 && std::isfinite(cell) ? cell : 1.0;
        m_originX = minX;
        m_originY = minY;
        m_columns = std::min(MaxCellsPerAxis, static_cast<size_t>(width / m_cell) + 1);
        m_rows = std::min(MaxCellsPerAxis, static_cast<size_t>(height / m_cell) + 1);
    } else {
        // Extents beyond the range of doubles: every segment is tested against every query.
        m_cell = std::numeric_limits<double>::infinity();
    }

    std::vector<size_t> counts(m_columns * m_rows + 1, 0);
    std::vector<bool> local(n);
    m_boxes.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Segment& s = m_segments[i];
        const double reach = Reach(s.a, s.b, m_tolerance);
        local[i] = IsLocal(s.a, s.b, reach);
        m_boxes[i] = WidenedBox(s.a, s.b, reach);
        if (local[i])
            ForEachCell(s.a, s.b, reach, [&](size_t cell) { ++counts[cell + 1]; });
        else
            m_everywhere.push_back(static_cast<uint32_t>(i));
    }
    std::partial_sum(counts.begin(), counts.end(), counts.begin());
    m_offsets = counts;
    m_entries.resize(m_offsets.back());
    for (size_t i = 0; i < n; ++i) {
        if (!local[i]) continue;
        const Segment& s = m_segments[i];
        ForEachCell(s.a, s.b, Reach(s.a, s.b, m_tolerance),
                    [&](size_t cell) { m_entries[counts[cell]++] = static_cast<uint32_t>(i); });
    }
}

void SegmentGrid::Candidates(const CPoint2D& a, const CPoint2D& b, std::vector<uint32_t>& out) const
{
    out.clear();
    const double reach = Reach(a, b, m_tolerance);
    if (!IsLocal(a, b, reach)) {
        out.resize(m_segments.size());
        std::iota(out.begin(), out.end(), 0u);
        return;
    }
    if (++m_query == 0) {
        std::fill(m_seen.begin(), m_seen.end(), 0u);
        m_query = 1;
    }
    out.insert(out.end(), m_everywhere.begin(), m_everywhere.end());
    const Box box = WidenedBox(a, b, reach);
    ForEachCell(a, b, reach, [&](size_t cell) {
        for (size_t k = m_offsets[cell]; k < m_offsets[cell + 1]; ++k) {
            const uint32_t i = m_entries[k];
            if (m_seen[i] != m_query) {
                m_seen[i] = m_query;
                if (m_boxes[i].Meets(box)) out.push_back(i);
            }
        }
    });
}

SegmentGrid::Box SegmentGrid::WidenedBox(const CPoint2D& a, const CPoint2D& b, double reach)
{
    return {std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach, std::max(a.x, b.x) + reach,
            std::max(a.y, b.y) + reach, reach};
}

SegmentGrid::Box SegmentGrid::ContactBox(const CPoint2D& a, const CPoint2D& b, double tolerance)
{
    return WidenedBox(a, b, Reach(a, b, tolerance));
}

// How far from the segment a point of another segment can lie and still make the classification report contact:
// the parameter tolerance scaled by the length, the collinearity tolerance divided by the length and by the
// extent along the axis the positions are compared on, and the coincidence tolerance. Four times that, plus a
// share of the coordinates' size, absorbs rounding.
double SegmentGrid::Reach(const CPoint2D& a, const CPoint2D& b, double tolerance)
{
    const double dx = std::fabs(b.x - a.x);
    const double dy = std::fabs(b.y - a.y);
    const double length = std::hypot(dx, dy);
    const double axis = dx > 1e-10 ? dx : dy;
    if (!(length > 0.0) || !(axis > 0.0)) return std::numeric_limits<double>::infinity();
    const double t = tolerance;
    const double reach = t * length + t / length + t / axis + 2.0 * GetCoincidenceTolerance();
    const double size = std::fabs(a.x) + std::fabs(a.y) + std::fabs(b.x) + std::fabs(b.y);
    return 4.0 * reach + 1e-9 * size;
}

bool SegmentGrid::IsLocal(const CPoint2D& a, const CPoint2D& b, double reach) const
{
    return IsFinite(a) && IsFinite(b) && std::isfinite(reach) && reach <= MaxReachInCells * m_cell;
}

size_t SegmentGrid::Column(double x) const
{
    return detail::ClampedCellIndex(std::floor((x - m_originX) / m_cell), m_columns);
}

size_t SegmentGrid::Row(double y) const
{
    return detail::ClampedCellIndex(std::floor((y - m_originY) / m_cell), m_rows);
}

// Visits every cell that a point within reach of the segment can fall into: column by column, the segment's
// part over the column (widened by the reach) gives the rows. The outer columns and rows reach to infinity.
template <class Visit>
void SegmentGrid::ForEachCell(const CPoint2D& a, const CPoint2D& b, double reach, Visit&& visit) const
{
    const double minX = std::min(a.x, b.x);
    const double maxX = std::max(a.x, b.x);
    const double minY = std::min(a.y, b.y);
    const double maxY = std::max(a.y, b.y);
    const double dx = b.x - a.x;
    const size_t first = Column(minX - reach);
    const size_t last = Column(maxX + reach);
    for (size_t c = first; c <= last; ++c) {
        const double cellLeft =
            c == 0 ? -std::numeric_limits<double>::infinity() : m_originX + static_cast<double>(c) * m_cell;
        const double cellRight = c + 1 == m_columns ? std::numeric_limits<double>::infinity()
                                                    : m_originX + static_cast<double>(c + 1) * m_cell;
        const double lo = std::max(cellLeft - reach, minX);
        const double hi = std::min(cellRight + reach, maxX);
        if (lo > hi) continue;
        double yLo = minY;
        double yHi = maxY;
        if (dx != 0.0) {
            const double tLo = std::clamp((lo - a.x) / dx, 0.0, 1.0);
            const double tHi = std::clamp((hi - a.x) / dx, 0.0, 1.0);
            const double y0 = a.y + tLo * (b.y - a.y);
            const double y1 = a.y + tHi * (b.y - a.y);
            yLo = std::max(minY, std::min(y0, y1));
            yHi = std::min(maxY, std::max(y0, y1));
        }
        const size_t rowFirst = Row(yLo - reach);
        const size_t rowLast = Row(yHi + reach);
        for (size_t r = rowFirst; r <= rowLast; ++r)
            visit(r * m_columns + c);
    }
}

} // namespace Geo
