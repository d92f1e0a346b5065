#include "geometry/CPartition2D.h"

#include "geometry/GeometryError.h"
#include "geometry/GridIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>

namespace Geo {

namespace {

constexpr double Epsilon = 1e-10;
constexpr double MaxCellsPerAxis = 300.0;
constexpr double LocateLadder[] = {0.0, 1e-10, 1e-5, 0.01, 0.1};
constexpr double Infinity = std::numeric_limits<double>::infinity();

double Cross(const CPoint2D& origin, const CPoint2D& a, const CPoint2D& b)
{
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

double SquaredDistance(const CPoint2D& a, const CPoint2D& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return dx * dx + dy * dy;
}

CPoint2D Offset(const CPoint2D& origin, double distance, double angle)
{
    const CPoint2D step(distance, angle, true);
    return {origin.x + step.x, origin.y + step.y};
}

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
    const CPoint2D& a = GetCorner(0);
    const CPoint2D& b = GetCorner(1);
    const CPoint2D& c = GetCorner(2);
    const double e1 = Cross(a, b, p);
    const double e2 = Cross(b, c, p);
    const double e3 = Cross(c, a, p);
    if (std::fabs(e1) <= t || std::fabs(e2) <= t || std::fabs(e3) <= t) {
        // Degenerate relative to the triangle's size, so that small triangles are not all taken for lines.
        const double longest = std::max({SquaredDistance(a, b), SquaredDistance(b, c), SquaredDistance(c, a)});
        const double flat = Epsilon * std::min(1.0, longest);
        const double area2 = Cross(a, b, c);
        if (area2 >= -flat && area2 < flat) return false;
        if (IsWithinDistance(p, a, t) || IsWithinDistance(p, b, t) || IsWithinDistance(p, c, t)) return true;
        if (p.x < std::min({a.x, b.x, c.x}) || p.x > std::max({a.x, b.x, c.x}) || p.y < std::min({a.y, b.y, c.y}) ||
            p.y > std::max({a.y, b.y, c.y}))
            return false;
    }
    if ((e1 >= -t && e2 >= -t && e3 >= -t) || (e1 <= t && e2 <= t && e3 <= t)) return true;
    return IsPointOnSegment(a, b, p, true, t) || IsPointOnSegment(b, c, p, true, t) ||
           IsPointOnSegment(c, a, p, true, t);
}

CPoint2D CPartition2D::CTriangle2D::GetRandomPosition(double u, double v) const
{
    // The base is the first edge over which the opposite corner's foot falls.
    static constexpr size_t Bases[3][3] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}};
    const CPoint2D* c = nullptr;
    const CPoint2D* e = nullptr;
    const CPoint2D* d = nullptr;
    double f = 0.0;
    for (const auto& base : Bases) {
        const CPoint2D& bc = GetCorner(base[0]);
        const CPoint2D& be = GetCorner(base[1]);
        const CPoint2D& bd = GetCorner(base[2]);
        const double baseSquared = SquaredDistance(bc, be);
        if (baseSquared <= Epsilon) {
            if (SquaredDistance(bc, bd) <= Epsilon) return bc;
            return Offset(bc, u * std::sqrt(SquaredDistance(bc, bd)), DirectionAngle(bc, bd));
        }
        const double foot = (bd.x - bc.x) * (be.x - bc.x) + (bd.y - bc.y) * (be.y - bc.y);
        if (foot > Epsilon && foot <= baseSquared) {
            c = &bc;
            e = &be;
            d = &bd;
            f = foot;
            break;
        }
    }
    if (!c)
        throw detail::GeometryError("CPartition2D::CTriangle2D::GetRandomPosition",
                                    "Invalid triangle in GetRandomPosition");

    const double length = std::sqrt(SquaredDistance(*c, *e));
    const double area = Cross(*c, *e, *d) / 2;
    const double footDistance = f / length;
    const double areaToFoot = area * f / (length * length);
    const double wanted = area * u;
    if (area <= Epsilon) return *c;
    double x, y;
    if (footDistance <= Epsilon || areaToFoot <= Epsilon || wanted - areaToFoot > Epsilon) {
        if (area - wanted <= Epsilon) return *e;
        const double s = (length - footDistance) * std::sqrt((area - wanted) / (area - areaToFoot));
        x = length - s;
        y = v * 2 * (area - wanted) / s;
    } else {
        if (wanted <= Epsilon) return *c;
        x = footDistance * std::sqrt(wanted / areaToFoot);
        y = v * 2 * wanted / x;
    }
    const double phi = std::atan(y / x);
    const double r = y > 0.0 ? y / std::sin(phi) : x;
    return Offset(*c, r, phi + DirectionAngle(*c, *e));
}

CPartition2D::CPartition2D(std::vector<CPoint2D> points, const std::vector<size_t>& indexes, bool counterClockwise,
                           double mergeTolerance)
{
    Build(std::move(points), indexes, counterClockwise, mergeTolerance);
}

CPartition2D::CPartition2D(const CPartition2D& other)
    : m_cellOffsets(other.m_cellOffsets), m_cellTriangles(other.m_cellTriangles), m_gridScale(other.m_gridScale),
      m_originX(other.m_originX), m_originY(other.m_originY), m_columns(other.m_columns), m_rows(other.m_rows),
      m_extremes(other.m_extremes), m_adjacency(other.m_adjacency), m_totalArea(other.m_totalArea),
      m_boundaryEdges(other.m_boundaryEdges), m_boundaryEdgeTriangles(other.m_boundaryEdgeTriangles),
      m_points(other.m_points), m_triangles(other.m_triangles), m_concaveCorners(other.m_concaveCorners),
      m_bisectorAngles(other.m_bisectorAngles)
{
    AdoptTriangles();
}

CPartition2D::~CPartition2D() = default;

void CPartition2D::Set(std::vector<CPoint2D> points, const std::vector<size_t>& indexes, bool counterClockwise,
                       double mergeTolerance)
{
    CPartition2D fresh;
    fresh.Build(std::move(points), indexes, counterClockwise, mergeTolerance);
    m_cellOffsets = std::move(fresh.m_cellOffsets);
    m_cellTriangles = std::move(fresh.m_cellTriangles);
    m_gridScale = fresh.m_gridScale;
    m_originX = fresh.m_originX;
    m_originY = fresh.m_originY;
    m_columns = fresh.m_columns;
    m_rows = fresh.m_rows;
    m_extremes = fresh.m_extremes;
    m_adjacency = std::move(fresh.m_adjacency);
    m_totalArea = fresh.m_totalArea;
    m_boundaryEdges = std::move(fresh.m_boundaryEdges);
    m_boundaryEdgeTriangles = std::move(fresh.m_boundaryEdgeTriangles);
    m_points = std::move(fresh.m_points);
    m_triangles = std::move(fresh.m_triangles);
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
    }
    BuildAdjacency();
    BuildGrid();
}

void CPartition2D::AdoptTriangles()
{
    for (CTriangle2D& t : m_triangles)
        t.m_owner = this;
}

// Neighbours are linked pair by pair, point by point, later triangles after earlier ones, the last link winning
// where more than two triangles share an edge. Only pairs that share an edge link anything, so the pairs are found
// through the edges instead of through every pair of triangles at a point, which a fan would make quadratic.
void CPartition2D::BuildAdjacency()
{
    const size_t n = m_triangles.size();
    m_adjacency.assign(n, Neighbours{None, None, None});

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

    for (size_t t = 0; t < n; ++t)
        for (size_t j = 0; j < 3; ++j)
            if (m_adjacency[t][j] == None) {
                m_boundaryEdges.emplace_back(m_triangles[t].m_indexes[j], m_triangles[t].m_indexes[(j + 1) % 3]);
                m_boundaryEdgeTriangles.push_back(t);
            }
}

// Cells of scale by scale model units from the floor of the box's corner; large boxes get coarser cells so that no
// axis has more than about 300. Every cell lists, ascending, the triangles whose closed area meets it.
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

    std::vector<size_t> counts(m_columns * m_rows + 1, 0);
    for (const CTriangle2D& t : m_triangles)
        ForEachCell(t, [&](size_t cell) { ++counts[cell + 1]; });
    for (size_t k = 1; k < counts.size(); ++k)
        counts[k] += counts[k - 1];
    m_cellOffsets = counts;
    m_cellTriangles.resize(counts.back());
    for (size_t i = 0; i < m_triangles.size(); ++i)
        ForEachCell(m_triangles[i], [&](size_t cell) { m_cellTriangles[counts[cell]++] = static_cast<uint32_t>(i); });
}

size_t CPartition2D::Column(double x) const
{
    return detail::ClampedCellIndex(std::floor((x - m_originX) / m_gridScale), m_columns);
}

size_t CPartition2D::Row(double y) const
{
    return detail::ClampedCellIndex(std::floor((y - m_originY) / m_gridScale), m_rows);
}

// Row by row, the triangle's part within the band (clipped at the band's edges) gives the columns. The outer rows
// and columns reach to infinity, as lookups outside the grid are clamped into it; a small margin absorbs rounding.
template <class Visit> void CPartition2D::ForEachCell(const CTriangle2D& triangle, Visit&& visit) const
{
    const CPoint2D corners[3] = {triangle.GetCorner(0), triangle.GetCorner(1), triangle.GetCorner(2)};
    const double low = std::min({corners[0].y, corners[1].y, corners[2].y});
    const double high = std::max({corners[0].y, corners[1].y, corners[2].y});
    const double margin =
        1e-12 * (m_gridScale + std::fabs(m_originX) + std::fabs(m_originY) + std::fabs(low) + std::fabs(high));
    const size_t firstRow = Row(low - margin);
    const size_t lastRow = Row(high + margin);
    for (size_t r = firstRow; r <= lastRow; ++r) {
        const double bandLow = r == 0 ? -Infinity : m_originY + static_cast<double>(r) * m_gridScale - margin;
        const double bandHigh =
            r + 1 == m_rows ? Infinity : m_originY + static_cast<double>(r + 1) * m_gridScale + margin;
        double left = Infinity;
        double right = -Infinity;
        for (size_t k = 0; k < 3; ++k) {
            const CPoint2D& p = corners[k];
            const CPoint2D& q = corners[(k + 1) % 3];
            if (p.y >= bandLow && p.y <= bandHigh) {
                left = std::min(left, p.x);
                right = std::max(right, p.x);
            }
            for (const double edgeY : {bandLow, bandHigh}) {
                if (std::isinf(edgeY) || p.y == q.y || (p.y - edgeY) * (q.y - edgeY) > 0.0) continue;
                const double x = p.x + (edgeY - p.y) * (q.x - p.x) / (q.y - p.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (left > right) continue;
        const double slack = 1e-12 * (m_gridScale + std::fabs(left) + std::fabs(right));
        const size_t lastColumn = Column(right + slack);
        for (size_t c = Column(left - slack); c <= lastColumn; ++c)
            visit(r * m_columns + c);
    }
}

size_t CPartition2D::Locate(const CPoint2D& p, double tolerance) const
{
    if (!IsFinite(p) || m_triangles.empty()) return None;
    const size_t cell = Row(p.y) * m_columns + Column(p.x);
    const auto first = m_cellTriangles.begin() + static_cast<std::ptrdiff_t>(m_cellOffsets[cell]);
    const auto last = m_cellTriangles.begin() + static_cast<std::ptrdiff_t>(m_cellOffsets[cell + 1]);
    auto find = [&](double t) -> size_t {
        for (auto it = first; it != last; ++it)
            if (m_triangles[*it].Contains(p, t)) return *it;
        return None;
    };
    for (const double step : LocateLadder) {
        if (!(step < tolerance)) break;
        if (const size_t hit = find(step); hit != None) return hit;
    }
    return find(tolerance);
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
    const size_t cell = row * m_columns + column;
    return {m_cellTriangles.begin() + static_cast<std::ptrdiff_t>(m_cellOffsets[cell]),
            m_cellTriangles.begin() + static_cast<std::ptrdiff_t>(m_cellOffsets[cell + 1])};
}

void CPartition2D::SetConcaveCorners(std::vector<bool> flags, std::vector<float> bisectorAngles)
{
    m_concaveCorners = std::move(flags);
    m_bisectorAngles = std::move(bisectorAngles);
}

} // namespace Geo
