// The partition's grid, built by runs along the rows, against a literal cell-by-cell reading of the grid's rules:
// the same size, scale and origin, the same triangles in every cell in the same order, the same Locate answers, also
// once crowded cells are searched through their index.
#include "geometry/CPartition2D.h"
#include "geometry/CPolyLine2D.h"
#include "geometry/GeoTesselator.h"
#include "geometry/TriangleCellIndex.h"
#include "geometry/TriangleFanIndex.h"

#include "PolygonGenerators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iomanip>
#include <limits>
#include <memory>
#include <numeric>
#include <random>
#include <string>

namespace {

using Geo::CPartition2D;
using Geo::CPoint2D;
using GeoTest::Outline;

// Every cell of every triangle's row and column range visited in turn, as the rules describe it.
class LiteralGrid
{
public:
    explicit LiteralGrid(const CPartition2D& partition) : m_partition(partition)
    {
        const Geo::PointExtremes& box = partition.GetExtremes();
        double columns = std::floor(std::fabs(box.right - box.left)) + 2;
        double rows = std::floor(std::fabs(box.top - box.bottom)) + 2;
        const double n = std::max(columns, rows);
        if (n > 300) {
            m_scale = std::floor(n / 300) + 1;
            rows = std::floor(rows / m_scale) + 1;
            columns = std::floor(columns / m_scale) + 1;
        }
        m_columns = static_cast<long>(columns);
        m_rows = static_cast<long>(rows);
        m_originX = std::floor(box.left);
        m_originY = std::floor(box.bottom);
        m_cells.assign(static_cast<size_t>(m_columns * m_rows), {});
        for (size_t i = 0; i < partition.GetTriangleCount(); ++i)
            Enter(i);
    }

    double Scale() const { return m_scale; }
    double OriginX() const { return m_originX; }
    double OriginY() const { return m_originY; }
    long Columns() const { return m_columns; }
    long Rows() const { return m_rows; }
    const std::vector<size_t>& Cell(long row, long column) const
    {
        return m_cells[static_cast<size_t>(row * m_columns + column)];
    }

    size_t Locate(const CPoint2D& p, double tolerance) const
    {
        auto index = [&](double v, double origin, long count) {
            double cell = std::floor(v - origin);
            if (m_scale != 1.0) cell = std::floor(cell / m_scale);
            return static_cast<long>(std::clamp(cell, 0.0, static_cast<double>(count - 1)));
        };
        const std::vector<size_t>& cell = Cell(index(p.y, m_originY, m_rows), index(p.x, m_originX, m_columns));
        auto find = [&](double t) {
            for (const size_t i : cell)
                if (m_partition.GetTriangle(i).Contains(p, t)) return i;
            return CPartition2D::None;
        };
        for (const double step : {0.0, 1e-10, 1e-5, 0.01, 0.1}) {
            if (!(step < tolerance)) break;
            if (const size_t hit = find(step); hit != CPartition2D::None) return hit;
        }
        return find(tolerance);
    }

private:
    void Enter(size_t i)
    {
        const auto& t = m_partition.GetTriangle(i);
        CPoint2D corner[3] = {t.GetCorner(0), t.GetCorner(1), t.GetCorner(2)};
        CPoint2D sorted[3] = {corner[0], corner[1], corner[2]};
        std::sort(sorted, sorted + 3, [](const CPoint2D& a, const CPoint2D& b) { return a.y < b.y; });
        const double leastX = std::min({corner[0].x, corner[1].x, corner[2].x});
        const double greatestX = std::max({corner[0].x, corner[1].x, corner[2].x});
        const long firstRow = static_cast<long>(std::floor((std::floor(sorted[0].y) - m_originY) / m_scale));
        const long lastRow =
            std::min(m_rows - 1, static_cast<long>(std::ceil((std::floor(sorted[2].y) - m_originY) / m_scale)) + 2);
        const long firstColumn = static_cast<long>(std::floor((std::floor(leastX) - m_originX) / m_scale));
        const long lastColumn =
            std::min(m_columns - 1, static_cast<long>(std::ceil((std::floor(greatestX) - m_originX) / m_scale)) + 2);
        for (long r = firstRow; r <= lastRow; ++r) {
            bool running = false;
            for (long c = firstColumn; c <= lastColumn; ++c) {
                const double left = m_originX + static_cast<double>(c) * m_scale;
                const double bottom = m_originY + static_cast<double>(r) * m_scale;
                bool touched = false;
                for (int k = 0; k < 3; ++k)
                    touched = touched ||
                              Touches(corner[k], corner[(k + 1) % 3], left, left + m_scale, bottom, bottom + m_scale);
                if (touched) {
                    running = true;
                } else if (!running) {
                    continue;
                } else if (!t.Contains({left + 0.5, bottom + 0.5}, 0.0)) {
                    break;
                }
                m_cells[static_cast<size_t>(r * m_columns + c)].push_back(i);
            }
        }
    }

    static bool Touches(const CPoint2D& p, const CPoint2D& q, double left, double right, double bottom, double top)
    {
        const double edgeLow = std::min(p.y, q.y);
        const double edgeHigh = std::max(p.y, q.y);
        if (p.x == q.x) return p.x >= left && p.x <= right && std::min(edgeHigh, top) - std::max(edgeLow, bottom) > 0.0;
        const double slope = (q.y - p.y) / (q.x - p.x);
        const double atLeft = p.y + (left - p.x) * slope;
        const double atRight = p.y + (right - p.x) * slope;
        return std::max({std::min(atLeft, atRight), bottom, edgeLow}) <=
               std::min({std::max(atLeft, atRight), top, edgeHigh});
    }

    const CPartition2D& m_partition;
    double m_scale = 1.0;
    long m_columns = 0;
    long m_rows = 0;
    double m_originX = 0.0;
    double m_originY = 0.0;
    std::vector<std::vector<size_t>> m_cells;
};

struct Shape
{
    std::string label;
    std::unique_ptr<CPartition2D> partition;
};

std::unique_ptr<CPartition2D> Tessellated(const Outline& outline)
{
    return Geo::GeoTesselator(1e-5).PerformPartition(Geo::CPolyLine2D(outline, true));
}

std::unique_ptr<CPartition2D> Fan(const Outline& outline, const CPoint2D& centre)
{
    Outline points = outline;
    points.push_back(centre);
    std::vector<size_t> indexes;
    for (size_t i = 0; i < outline.size(); ++i)
        indexes.insert(indexes.end(), {outline.size(), i, (i + 1) % outline.size()});
    return std::make_unique<CPartition2D>(points, indexes, true, 0.0);
}

Outline Translated(Outline outline, double dx, double dy)
{
    for (CPoint2D& p : outline)
        p = {p.x + dx, p.y + dy};
    return outline;
}

Outline RoughCircle(std::mt19937& random, size_t n, double radius)
{
    std::uniform_real_distribution<double> rough(0.995, 1.0);
    Outline points = GeoTest::ConvexPolygon(n, radius);
    for (CPoint2D& p : points) {
        const double f = rough(random);
        p = {p.x * f, p.y * f};
    }
    return points;
}

// Thin triangles across the line y = 5, or x = 5 when turned: the cells either side list the same triangles, but
// with codes for where the triangles lie in each, so one cell's codes would turn the other's points away.
std::unique_ptr<CPartition2D> AcrossACellLine(bool turned)
{
    Outline points;
    std::vector<size_t> indexes;
    for (size_t i = 0; i < 6; ++i) {
        const double x = 0.3 + 1.6 * static_cast<double>(i);
        for (const CPoint2D& p : {CPoint2D(x, 4.96), CPoint2D(x + 1.1, 4.97), CPoint2D(x + 0.4, 5.04)})
            points.push_back(turned ? CPoint2D(p.y, p.x) : p);
        indexes.insert(indexes.end(), {3 * i, 3 * i + 1, 3 * i + 2});
    }
    return std::make_unique<CPartition2D>(points, indexes, true, 0.0);
}

std::vector<Shape> Shapes()
{
    std::mt19937 random(41);
    std::vector<Shape> shapes;
    // Slivers: GLU cuts convex outlines into long thin triangles.
    shapes.push_back({"convex 200-gon, radius 40", Tessellated(GeoTest::ConvexPolygon(200, 40))});
    shapes.push_back({"rough near-circle, radius 120", Tessellated(RoughCircle(random, 300, 120))});
    shapes.push_back({"fan of a convex 90-gon", Fan(GeoTest::ConvexPolygon(90, 25), {0.3, -0.2})});
    shapes.push_back({"star", Tessellated(GeoTest::StarPolygon(random, 80, 0.3, 30))});
    // Hundreds of slivers a cell, fanned from two corners.
    shapes.push_back({"comb", Tessellated(GeoTest::Comb(300, 30))});
    // Triangles small against the tolerance, all in a few cells.
    shapes.push_back({"tiny star", Tessellated(Translated(GeoTest::StarPolygon(random, 60, 0.3, 0.2), 0.5, 0.5))});
    shapes.push_back({"comb far from the origin", Tessellated(Translated(GeoTest::Comb(120, 20), 5.2e6, -3.7e5))});
    // Small polygons with a wide box, and a box wide enough for cells of several units.
    shapes.push_back(
        {"small polygon, wide box", Tessellated({{0, 0}, {250, 1}, {251, 3}, {120, 2.5}, {60, 40}, {1, 2}})});
    shapes.push_back({"coarse cells", Tessellated(GeoTest::StarPolygon(random, 60, 0.5, 2500))});
    shapes.push_back({"thin", Tessellated(GeoTest::ThinPolygon(40, 180, 0.05))});
    // Axis-parallel edges, corners on cell borders, negative and far-away coordinates.
    shapes.push_back(
        {"lattice squares",
         std::make_unique<CPartition2D>(
             Outline{{0, 0}, {3, 0}, {6, 0}, {0, 3}, {3, 3}, {6, 3}, {0, 6}, {3, 6}, {6, 6}},
             std::vector<size_t>{0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4, 3, 4, 7, 3, 7, 6, 4, 5, 8, 4, 8, 7}, true, 0.0)});
    shapes.push_back({"negative, off the cell borders",
                      Tessellated(Translated(GeoTest::StarPolygon(random, 40, 0.4, 9), -17.3, -4.6))});
    shapes.push_back(
        {"far from the origin", Tessellated(Translated(GeoTest::StarPolygon(random, 40, 0.4, 50), 5.2e6, -3.7e5))});
    // Slivers at surveyed coordinates, where the cells' codes are worked out from large numbers.
    shapes.push_back(
        {"convex far from the origin", Tessellated(Translated(GeoTest::ConvexPolygon(150, 30), -4.9e6, 5.1e6))});
    shapes.push_back({"thin triangles across a row line", AcrossACellLine(false)});
    shapes.push_back({"thin triangles across a column line", AcrossACellLine(true)});
    return shapes;
}

TEST(CPartition2DGridTest, RunsGiveTheCellByCellGrid)
{
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.label);
        ASSERT_TRUE(shape.partition);
        const CPartition2D& partition = *shape.partition;
        const LiteralGrid literal(partition);
        ASSERT_EQ(literal.Scale(), partition.GetGridScale());
        ASSERT_EQ(static_cast<size_t>(literal.Columns()), partition.GetGridColumns());
        ASSERT_EQ(static_cast<size_t>(literal.Rows()), partition.GetGridRows());
        std::vector<std::string> differing;
        for (long r = 0; r < literal.Rows(); ++r)
            for (long c = 0; c < literal.Columns(); ++c)
                if (literal.Cell(r, c) != partition.GetCellTriangles(static_cast<size_t>(r), static_cast<size_t>(c)))
                    differing.push_back(std::to_string(r) + ", " + std::to_string(c));
        EXPECT_TRUE(differing.empty()) << differing.size() << " cells differ, the first at row and column "
                                       << differing.front();
    }
}

// Points spread over the partition's box widened by the given share of its size either side.
std::vector<CPoint2D> SpreadOver(const CPartition2D& partition, double share, int count, std::mt19937& random)
{
    const Geo::PointExtremes& box = partition.GetExtremes();
    const double w = box.right - box.left;
    const double h = box.top - box.bottom;
    std::uniform_real_distribution<double> x(box.left - share * w, box.right + share * w);
    std::uniform_real_distribution<double> y(box.bottom - share * h, box.top + share * h);
    std::vector<CPoint2D> points;
    for (int k = 0; k < count; ++k)
        points.push_back({x(random), y(random)});
    return points;
}

TEST(CPartition2DGridTest, LocateAnswersAsTheCellByCellGrid)
{
    std::mt19937 random(43);
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.label);
        const CPartition2D& partition = *shape.partition;
        const LiteralGrid literal(partition);
        std::vector<CPoint2D> queries = SpreadOver(partition, 0.05, 400, random);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        // Corners and edge points, where the lower-numbered triangle and the tolerance ladder decide.
        for (size_t i = 0; i < partition.GetTriangleCount(); i += 3) {
            const auto& t = partition.GetTriangle(i);
            const CPoint2D a = t.GetCorner(0), b = t.GetCorner(1);
            const double f = unit(random);
            queries.push_back(a);
            queries.push_back({a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)});
            queries.push_back({a.x + f * (b.x - a.x) + 1e-7, a.y + f * (b.y - a.y) - 1e-7});
        }
        for (const CPoint2D& p : queries)
            for (const double tolerance : {0.0, 1e-9, 1e-3, 0.05, 0.5})
                ASSERT_EQ(literal.Locate(p, tolerance), partition.Locate(p, tolerance))
                    << p.x << ", " << p.y << " at " << tolerance;
    }
}

// Small squares of two triangles each, 256 a row: cells of hundreds of triangles whose numbers reach past 16 bits.
std::unique_ptr<CPartition2D> SquaresLattice(size_t squares)
{
    constexpr double Side = 0.05;
    Outline points;
    std::vector<size_t> indexes;
    for (size_t k = 0; k < squares; ++k) {
        const double x = Side * static_cast<double>(k % 256);
        const double y = Side * static_cast<double>(k / 256);
        const size_t first = points.size();
        points.insert(points.end(), {{x, y}, {x + Side, y}, {x + Side, y + Side}, {x, y + Side}});
        indexes.insert(indexes.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return std::make_unique<CPartition2D>(points, indexes, true, 0.0);
}

// The grid keeps triangle numbers in a word each while they all fit, in two beyond: either side of that size the
// cells list the same triangles as the literal grid and Locate answers the same.
TEST(CPartition2DGridTest, TriangleNumbersPastSixteenBitsAreKept)
{
    std::mt19937 random(53);
    for (const size_t squares : {size_t{32768}, size_t{32769}}) {
        const std::unique_ptr<CPartition2D> partition = SquaresLattice(squares);
        SCOPED_TRACE(partition->GetTriangleCount());
        const LiteralGrid literal(*partition);
        for (long r = 0; r < literal.Rows(); ++r)
            for (long c = 0; c < literal.Columns(); ++c)
                ASSERT_EQ(literal.Cell(r, c),
                          partition->GetCellTriangles(static_cast<size_t>(r), static_cast<size_t>(c)))
                    << r << ", " << c;
        // Points of the last triangles above all, on their edges and inside, and spread over the lattice.
        std::vector<CPoint2D> queries;
        for (size_t i = partition->GetTriangleCount() - 6; i < partition->GetTriangleCount(); ++i) {
            const auto& t = partition->GetTriangle(i);
            const CPoint2D a = t.GetCorner(0), b = t.GetCorner(1), c = t.GetCorner(2);
            queries.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2});
            queries.push_back({(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3});
        }
        const Geo::PointExtremes& box = partition->GetExtremes();
        std::uniform_real_distribution<double> x(box.left, box.right);
        std::uniform_real_distribution<double> y(box.bottom, box.top);
        for (int k = 0; k < 2000; ++k)
            queries.push_back({x(random), y(random)});
        for (const CPoint2D& p : queries)
            for (const double tolerance : {0.0, 0.01})
                ASSERT_EQ(literal.Locate(p, tolerance), partition->Locate(p, tolerance))
                    << p.x << ", " << p.y << " at " << tolerance;
    }
}

} // namespace

namespace {

using Geo::detail::TriangleCellIndex;
using Geo::detail::TriangleCorners;

// Points of a cell where the answers turn: anywhere, on and just off the corners and edges of its triangles, and
// at the tolerance's distance from an edge on either side.
std::vector<CPoint2D> CellQueries(const CPartition2D& partition, const std::vector<size_t>& cell, double left,
                                  double bottom, double scale, std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<CPoint2D> queries;
    for (int k = 0; k < 40; ++k)
        queries.push_back({left + scale * unit(random), bottom + scale * unit(random)});
    // At most about forty of the cell's triangles, spread over its list.
    const size_t stride = std::max<size_t>(1, cell.size() / 40);
    for (size_t n = 0; n < cell.size(); n += stride) {
        const auto& t = partition.GetTriangle(cell[n]);
        for (size_t j = 0; j < 3; ++j) {
            const CPoint2D a = t.GetCorner(j);
            const CPoint2D b = t.GetCorner((j + 1) % 3);
            const double f = unit(random);
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            const CPoint2D normal{(a.y - b.y) / length, (b.x - a.x) / length};
            const CPoint2D on{a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
            queries.push_back(a);
            queries.push_back({a.x + 0.009, a.y - 0.004});
            queries.push_back(on);
            for (const double d : {0.01 / length, 1e-5 / length, 1e-9})
                for (const double side : {-1.0, 1.0})
                    queries.push_back({on.x + side * d * normal.x, on.y + side * d * normal.y});
        }
    }
    std::vector<CPoint2D> inside;
    for (const CPoint2D& q : queries)
        if (q.x >= left && q.x < left + scale && q.y >= bottom && q.y < bottom + scale) inside.push_back(q);
    return inside;
}

// An index never leaves out a triangle of its cell that contains the point: every triangle the cell lists that
// contains it at a tolerance up to the index's is among the candidates, stacked or tried in order.
TEST(CPartition2DGridTest, CellIndexKeepsEveryTriangleThatContainsThePoint)
{
    std::mt19937 random(47);
    size_t found = 0;
    size_t asked = 0;
    size_t stacked = 0;
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.label);
        const CPartition2D& partition = *shape.partition;
        const LiteralGrid literal(partition);
        std::vector<TriangleCorners> corners;
        std::vector<TriangleCorners::Box> reach;
        for (const auto& t : partition.GetTriangles()) {
            corners.push_back({t.GetCorner(0), t.GetCorner(1), t.GetCorner(2)});
            reach.push_back(corners.back().Reach());
        }
        for (long r = 0; r < literal.Rows(); ++r)
            for (long c = 0; c < literal.Columns(); ++c) {
                const std::vector<size_t>& cell = literal.Cell(r, c);
                if (cell.size() < 8) continue;
                const std::vector<uint32_t> list(cell.begin(), cell.end());
                const double left = literal.OriginX() + static_cast<double>(c) * literal.Scale();
                const double bottom = literal.OriginY() + static_cast<double>(r) * literal.Scale();
                const double slack = 1e-9 * (literal.Scale() + std::max(std::fabs(left), std::fabs(bottom)));
                const TriangleCellIndex index(
                    corners.data(), reach.data(), list.data(), list.data() + list.size(),
                    {left - slack, left + literal.Scale() + slack, bottom - slack, bottom + literal.Scale() + slack});
                stacked += index.GetStackedCount();
                for (const CPoint2D& p : CellQueries(partition, cell, left, bottom, literal.Scale(), random)) {
                    ++asked;
                    TriangleCellIndex::Candidates candidates;
                    if (!index.Find(p, candidates)) continue;
                    ++found;
                    std::vector<size_t> offered(candidates.stacked, candidates.stacked + candidates.stackedCount);
                    offered.insert(offered.end(), candidates.general, candidates.generalEnd);
                    ASSERT_TRUE(std::is_sorted(candidates.stacked, candidates.stacked + candidates.stackedCount));
                    ASSERT_TRUE(std::is_sorted(candidates.general, candidates.generalEnd));
                    for (const double t : {0.0, 1e-10, 1e-5, 1e-3, TriangleCellIndex::MaxTolerance})
                        for (const size_t i : cell) {
                            if (!partition.GetTriangle(i).Contains(p, t)) continue;
                            ASSERT_NE(std::find(offered.begin(), offered.end(), i), offered.end())
                                << "triangle " << i << " left out at " << p.x << ", " << p.y << " at " << t
                                << " in cell " << r << ", " << c;
                        }
                }
            }
    }
    // The index must answer nearly everywhere, and stack triangles where cells are crowded with slivers.
    EXPECT_GT(found, asked * 9 / 10);
    EXPECT_GT(stacked, 0u);
}

// Queried often enough, crowded cells answer through their index: the answers stay the literal grid's.
TEST(CPartition2DGridTest, IndexedCellsAnswerAsTheCellByCellGrid)
{
    std::mt19937 random(53);
    size_t crowded = 0;
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.label);
        const CPartition2D& partition = *shape.partition;
        const LiteralGrid literal(partition);
        std::vector<CPoint2D> queries;
        for (long r = 0; r < literal.Rows(); ++r)
            for (long c = 0; c < literal.Columns(); ++c) {
                const std::vector<size_t>& cell = literal.Cell(r, c);
                if (cell.size() < 8) continue;
                crowded += cell.size() >= 100 ? 1 : 0;
                const double left = literal.OriginX() + static_cast<double>(c) * literal.Scale();
                const double bottom = literal.OriginY() + static_cast<double>(r) * literal.Scale();
                const std::vector<CPoint2D> inCell =
                    CellQueries(partition, cell, left, bottom, literal.Scale(), random);
                queries.insert(queries.end(), inCell.begin(), inCell.end());
            }
        // Twice over, so that the second round finds every crowded cell indexed.
        for (int round = 0; round < 2; ++round)
            for (const CPoint2D& p : queries)
                for (const double tolerance : {0.0, 1e-7, 0.003, 0.01, 0.05})
                    ASSERT_EQ(literal.Locate(p, tolerance), partition.Locate(p, tolerance))
                        << p.x << ", " << p.y << " at " << tolerance << " in round " << round;
        // A copy answers alike from the indexes it was given.
        const CPartition2D copy(partition);
        for (const CPoint2D& p : queries)
            ASSERT_EQ(literal.Locate(p, 0.01), copy.Locate(p, 0.01)) << p.x << ", " << p.y;
    }
    // Cells crowded enough to be indexed were among them.
    EXPECT_GT(crowded, 10u);
}

} // namespace

namespace {

using Geo::detail::CornerFan;
using Geo::detail::TriangleFanIndex;

// Fans around one corner: sliver fans of a comb and of a convex polygon cut from one of its vertices, a ring about
// an inner point (more than a quarter turn), and a hand-built fan that repeats, overlaps and turns some of its
// triangles, with flat and tiny ones among them, given clockwise as they are.
std::vector<Shape> FanShapes()
{
    std::vector<Shape> shapes;
    shapes.push_back({"comb", Tessellated(GeoTest::Comb(400, 40))});
    shapes.push_back({"comb far from the origin", Tessellated(Translated(GeoTest::Comb(300, 20), 5.2e6, -3.7e5))});
    {
        const Outline outline = GeoTest::ConvexPolygon(400, 30);
        std::vector<size_t> indexes;
        for (size_t i = 1; i + 1 < outline.size(); ++i)
            indexes.insert(indexes.end(), {0, i, i + 1});
        shapes.push_back(
            {"convex 400-gon fanned from a vertex", std::make_unique<CPartition2D>(outline, indexes, true, 0.0)});
    }
    shapes.push_back({"ring about an inner point", Fan(GeoTest::ConvexPolygon(400, 6), {0.3, -0.2})});
    {
        // Corner at the origin, far ends on an arc of a little under a quarter turn.
        Outline points = {{0.0, 0.0}};
        const size_t arc = 400;
        for (size_t i = 0; i <= arc; ++i) {
            const double angle = 0.1 + 1.4 * static_cast<double>(i) / static_cast<double>(arc);
            points.push_back({20 * std::cos(angle), 20 * std::sin(angle)});
        }
        const size_t far = points.size();
        points.push_back({10 * std::cos(0.5), 10 * std::sin(0.5)}); // on the edge out of the corner at 0.5
        points.push_back({points[150].x + 1e-3, points[150].y});    // beside an arc point: a tiny triangle
        std::vector<size_t> indexes;
        for (size_t i = 1; i < far - 1; ++i) {
            if (i % 7 == 0)
                indexes.insert(indexes.end(), {0, i + 1, i}); // clockwise
            else
                indexes.insert(indexes.end(), {0, i, i + 1});
            if (i % 50 == 0) indexes.insert(indexes.end(), {i, 0, i + 1}); // repeated
            if (i % 60 == 0) indexes.insert(indexes.end(), {0, i, i + 5}); // overlapping
            if (i % 90 == 0) indexes.insert(indexes.end(), {0, far, i});   // flat or not, near a ray
        }
        indexes.insert(indexes.end(), {0, 150, far + 1}); // tiny against the tolerance
        shapes.push_back({"hand-built fan", std::make_unique<CPartition2D>(points, indexes, false, 0.0)});
    }
    return shapes;
}

// Besides the cell's points: the shared corner itself, points along the edges out of it, near the corner and far
// from it, on them and at the tolerance's distance either side, and beyond the fan's reach.
std::vector<CPoint2D> CornerQueries(const CPartition2D& partition, const std::vector<size_t>& cell,
                                    const CPoint2D& corner, size_t samples, std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<CPoint2D> queries = {corner, {corner.x + 1e-12, corner.y}, {corner.x - 1e-3, corner.y + 2e-3}};
    const size_t stride = std::max<size_t>(1, cell.size() / samples);
    for (size_t n = 0; n < cell.size(); n += stride) {
        const auto& t = partition.GetTriangle(cell[n]);
        for (size_t j = 0; j < 3; ++j) {
            const CPoint2D far = t.GetCorner(j);
            if (far.x == corner.x && far.y == corner.y) continue;
            const double length = std::hypot(far.x - corner.x, far.y - corner.y);
            const CPoint2D normal{(corner.y - far.y) / length, (far.x - corner.x) / length};
            for (const double s : {1e-4, 1e-2, unit(random), 1.0, 1.5})
                for (const double d : {0.0, 0.01 / length, -0.01 / length, 1e-9, -1e-9, 0.02})
                    queries.push_back({corner.x + s * (far.x - corner.x) + d * normal.x,
                                       corner.y + s * (far.y - corner.y) + d * normal.y});
        }
    }
    return queries;
}

std::vector<TriangleCorners> CornersOf(const CPartition2D& partition)
{
    std::vector<TriangleCorners> corners;
    for (const auto& t : partition.GetTriangles())
        corners.push_back({t.GetCorner(0), t.GetCorner(1), t.GetCorner(2)});
    return corners;
}

// A fan index never leaves out a triangle of its cell that contains the point at a tolerance up to the one asked.
TEST(CPartition2DGridTest, FanIndexKeepsEveryTriangleThatContainsThePoint)
{
    std::mt19937 random(59);
    for (const Shape& shape : FanShapes()) {
        SCOPED_TRACE(shape.label);
        const CPartition2D& partition = *shape.partition;
        const LiteralGrid literal(partition);
        const std::vector<TriangleCorners> corners = CornersOf(partition);
        std::vector<TriangleCorners::Box> reach;
        for (const TriangleCorners& t : corners)
            reach.push_back(t.Reach());
        std::vector<std::shared_ptr<const CornerFan>> fans;
        size_t fanned = 0;
        size_t asked = 0;
        size_t found = 0;
        for (long r = 0; r < literal.Rows(); ++r)
            for (long c = 0; c < literal.Columns(); ++c) {
                const std::vector<size_t>& cell = literal.Cell(r, c);
                if (cell.size() < 16) continue;
                const std::vector<uint32_t> list(cell.begin(), cell.end());
                size_t shared = 0;
                const CPoint2D corner =
                    TriangleFanIndex::SharedCorner(corners.data(), list.data(), list.data() + list.size(), shared);
                if (shared * 2 < list.size()) continue;
                auto fan = std::find_if(fans.begin(), fans.end(), [&](const auto& f) {
                    return f->GetCorner().x == corner.x && f->GetCorner().y == corner.y;
                });
                if (fan == fans.end())
                    fan = fans.insert(fans.end(),
                                      std::make_shared<const CornerFan>(corners.data(), corners.size(), corner));
                const double left = literal.OriginX() + static_cast<double>(c) * literal.Scale();
                const double bottom = literal.OriginY() + static_cast<double>(r) * literal.Scale();
                const double slack = 1e-9 * (literal.Scale() + std::max(std::fabs(left), std::fabs(bottom)));
                const TriangleFanIndex index(
                    *fan, corners.data(), reach.data(), list.data(), list.data() + list.size(),
                    {left - slack, left + literal.Scale() + slack, bottom - slack, bottom + literal.Scale() + slack});
                ++fanned;
                std::vector<CPoint2D> queries = CellQueries(partition, cell, left, bottom, literal.Scale(), random);
                const std::vector<CPoint2D> near = CornerQueries(partition, cell, corner, 6, random);
                queries.insert(queries.end(), near.begin(), near.end());
                for (const CPoint2D& p : queries)
                    for (const double asking : {0.0, 1e-5, TriangleFanIndex::MaxTolerance}) {
                        asked += p.x >= left && p.x < left + literal.Scale() && p.y >= bottom &&
                                 p.y < bottom + literal.Scale();
                        TriangleCellIndex::Candidates candidates;
                        if (!index.Find(p, asking, corners.data(), candidates)) continue;
                        found += p.x >= left && p.x < left + literal.Scale() && p.y >= bottom &&
                                 p.y < bottom + literal.Scale();
                        ASSERT_TRUE(std::is_sorted(candidates.stacked, candidates.stacked + candidates.stackedCount));
                        ASSERT_TRUE(std::is_sorted(candidates.general, candidates.generalEnd));
                        std::vector<size_t> offered(candidates.stacked, candidates.stacked + candidates.stackedCount);
                        offered.insert(offered.end(), candidates.general, candidates.generalEnd);
                        // The first triangle of the cell holding the point at the ladder's first step, 0, ends
                        // every search, so none after it counts.
                        bool ended = false;
                        for (const double t : {0.0, 1e-10, 1e-5, TriangleFanIndex::MaxTolerance}) {
                            if (t > asking || ended) break;
                            for (const size_t i : cell) {
                                if (!partition.GetTriangle(i).Contains(p, t)) continue;
                                ASSERT_NE(std::find(offered.begin(), offered.end(), i), offered.end())
                                    << "triangle " << i << " left out at " << p.x << ", " << p.y << " at " << t
                                    << " asked " << asking << " in cell " << r << ", " << c;
                                ended = t == 0.0;
                                if (ended) break;
                            }
                        }
                    }
            }
        // Fans must answer for most points of their cells, those near the corner and beyond the cell aside.
        EXPECT_GT(fanned, 0u);
        EXPECT_GT(found, asked / 2);
    }
}

// Queried often enough, cells crowded with a fan answer through it: the answers stay the literal grid's.
TEST(CPartition2DGridTest, FannedCellsAnswerAsTheCellByCellGrid)
{
    std::mt19937 random(61);
    for (const Shape& shape : FanShapes()) {
        SCOPED_TRACE(shape.label);
        const CPartition2D& partition = *shape.partition;
        const LiteralGrid literal(partition);
        const std::vector<TriangleCorners> corners = CornersOf(partition);
        std::vector<CPoint2D> queries;
        for (long r = 0; r < literal.Rows(); ++r)
            for (long c = 0; c < literal.Columns(); ++c) {
                const std::vector<size_t>& cell = literal.Cell(r, c);
                if (cell.size() < 64) continue;
                const double left = literal.OriginX() + static_cast<double>(c) * literal.Scale();
                const double bottom = literal.OriginY() + static_cast<double>(r) * literal.Scale();
                // Each point with five tolerances: every cell asked this often is indexed by the second round.
                std::vector<CPoint2D> inCell = CellQueries(partition, cell, left, bottom, literal.Scale(), random);
                const std::vector<uint32_t> list(cell.begin(), cell.end());
                size_t shared = 0;
                const CPoint2D corner =
                    TriangleFanIndex::SharedCorner(corners.data(), list.data(), list.data() + list.size(), shared);
                const std::vector<CPoint2D> near = CornerQueries(partition, cell, corner, 4, random);
                inCell.insert(inCell.end(), near.begin(), near.end());
                queries.insert(queries.end(), inCell.begin(), inCell.end());
            }
        ASSERT_FALSE(queries.empty());
        // A copy without indexes yet, so that the indexes it makes are its own.
        auto source = std::make_unique<CPartition2D>(partition);
        // The first round makes the indexes; the unindexed answers are the other tests' concern.
        for (const CPoint2D& p : queries)
            for (const double tolerance : {0.0, 1e-7, 0.003, 0.01, 0.05})
                source->Locate(p, tolerance);
        for (const CPoint2D& p : queries)
            for (const double tolerance : {0.0, 1e-7, 0.003, 0.01})
                ASSERT_EQ(literal.Locate(p, tolerance), source->Locate(p, tolerance))
                    << p.x << ", " << p.y << " at " << tolerance;
        // A copy of it, once it is gone, answers from fan indexes of its own.
        const CPartition2D copy(*source);
        source.reset();
        for (const CPoint2D& p : queries)
            ASSERT_EQ(literal.Locate(p, 0.01), copy.Locate(p, 0.01)) << p.x << ", " << p.y;
    }
}

} // namespace

namespace {

// A triangle off the fan shares the fan's first edge along y = 0 (from x = 5 on, below it) and is numbered before
// or after the fan's triangles. On the edge both hold the point at the ladder's first step and the lower number
// wins; just beside it, the side holding the point at 0 wins over the other holding it only at the tolerance.
TEST(CPartition2DGridTest, FanCellsLetATriangleBeforeTheFanAnswerOnlyWhenItHoldsThePointAtZero)
{
    for (const bool boxFirst : {false, true}) {
        SCOPED_TRACE(boxFirst ? "the other triangle first" : "the fan first");
        // Wedges thin enough that a few hundred cross each cell along the shared edge.
        Outline points = {{0, 0}, {5, 0}, {20, -0.5}};
        const size_t arc = 3000;
        for (size_t i = 0; i <= arc; ++i) {
            const double angle = 1.4 * static_cast<double>(i) / static_cast<double>(arc);
            points.push_back(i == 0 ? CPoint2D(20, 0) : CPoint2D(20 * std::cos(angle), 20 * std::sin(angle)));
        }
        std::vector<size_t> fan;
        for (size_t i = 3; i + 1 < points.size(); ++i)
            fan.insert(fan.end(), {0, i, i + 1});
        const std::vector<size_t> other = {1, 2, 3};
        std::vector<size_t> indexes = boxFirst ? other : fan;
        indexes.insert(indexes.end(), boxFirst ? fan.begin() : other.begin(), boxFirst ? fan.end() : other.end());
        const CPartition2D partition(points, indexes, true, 0.0);
        const LiteralGrid literal(partition);
        std::vector<CPoint2D> queries;
        for (const double x : {6.0, 9.5, 12.25, 17.0, 19.75})
            for (const double y : {0.0, 1e-9, -1e-9, 0.003, -0.003})
                queries.push_back({x, y});
        for (int round = 0; round < 10; ++round)
            for (const CPoint2D& p : queries)
                partition.Locate(p, 0.01);
        for (const CPoint2D& p : queries)
            for (const double tolerance : {0.0, 1e-7, 0.01, -1e-7})
                EXPECT_EQ(literal.Locate(p, tolerance), partition.Locate(p, tolerance))
                    << p.x << ", " << p.y << " at " << tolerance;
        // The fan's first triangle is 0 or 1, the other triangle 3000 or 0.
        EXPECT_EQ(partition.Locate({12.25, 0.0}, 0.0), 0u);
        EXPECT_EQ(partition.Locate({12.25, 1e-9}, 1e-7), boxFirst ? 1u : 0u);
    }
}

// A fan cell skips its strips for a point beyond all of them along the slices; a triangle off the fan that
// bounds them there still reaches past its box by the tolerance. The fan's far ends lie on the cell's lower
// edge, the other triangle in its far corner, beyond the strips either way; flipped and turned, so both bounds
// count whichever way the cell is sliced.
TEST(CPartition2DGridTest, FanCellsKeepATriangleBeyondTheirStripsWithinTheTolerance)
{
    const std::vector<std::function<CPoint2D(double, double)>> placings = {
        [](double x, double y) { return CPoint2D(x, y); },
        [](double x, double y) { return CPoint2D(x, 3.0 - y); },
        [](double x, double y) { return CPoint2D(y, x); },
        [](double x, double y) { return CPoint2D(3.0 - y, x); },
    };
    for (size_t placing = 0; placing < placings.size(); ++placing) {
        SCOPED_TRACE(placing);
        const auto& at = placings[placing];
        std::vector<TriangleCorners> corners;
        // Wide enough to be told apart at every tolerance.
        const size_t wedges = 10;
        for (size_t i = 0; i < wedges; ++i) {
            const double x = 0.05 * static_cast<double>(i);
            corners.push_back({at(0.0, 0.0), at(x, 1.0), at(x + 0.05, 1.0)});
        }
        corners.push_back({at(0.8, 1.8), at(0.95, 1.8), at(0.95, 1.95)});
        std::vector<TriangleCorners::Box> reach;
        for (const TriangleCorners& t : corners)
            reach.push_back(t.Reach());
        std::vector<uint32_t> list(corners.size());
        std::iota(list.begin(), list.end(), 0u);
        const CPoint2D low = at(0.0, 1.0);
        const CPoint2D high = at(1.0, 2.0);
        const TriangleFanIndex index(
            std::make_shared<const CornerFan>(corners.data(), corners.size(), at(0.0, 0.0)), corners.data(),
            reach.data(), list.data(), list.data() + list.size(),
            {std::min(low.x, high.x), std::max(low.x, high.x), std::min(low.y, high.y), std::max(low.y, high.y)});
        ASSERT_NE(index.GetFan(), nullptr);
        const uint32_t other = static_cast<uint32_t>(wedges);
        size_t tried = 0;
        for (const double beyond : {0.0, 0.002, 0.005, 0.007})
            for (const double tolerance : {0.0, 0.001, 0.008, TriangleFanIndex::MaxTolerance}) {
                const CPoint2D p = at(0.95 + beyond, 1.95 + beyond);
                if (!corners[other].Contains(p, tolerance)) continue;
                TriangleCellIndex::Candidates found;
                if (!index.Find(p, tolerance, corners.data(), found)) continue;
                ++tried;
                EXPECT_NE(std::find(found.stacked, found.stacked + found.stackedCount, other),
                          found.stacked + found.stackedCount)
                    << beyond << " beyond at " << tolerance;
            }
        EXPECT_GT(tried, 4u);
    }
}

// Past long wedges that do not reach the point, a short one further on still can: its edge's tolerance reaches
// farther from it. A gap between the long wedges and the rest keeps every triangle off the point at the ladder's
// smaller steps, so the short wedge's triangle is the answer. Past one long wedge, or past a run of thin ones that
// takes the walk over a block's border with the short wedge in the blocks beyond; without the short wedge, the thin
// ones beyond that border whose edges lie within the tolerance's reach of the point hold it, the farthest of them
// first. The fan is turned by quarter turns and mirrored, which puts the short wedge before the long ones or after
// them counter-clockwise and the point on either side of the corner along both axes: the walk either way must not
// stop before a wedge that holds the point, whichever way the fan lies.
TEST(CPartition2DGridTest, FanReachesShortWedgesPastLongOnes)
{
    struct Layout
    {
        bool withShort;
        size_t thin;
    };
    for (const Layout layout : {Layout{true, 1}, Layout{true, 16}, Layout{false, 16}})
        for (int placement = 0; placement < 8; ++placement) {
            const size_t thin = layout.thin;
            SCOPED_TRACE(std::to_string(thin) + " long wedges" + (layout.withShort ? " and a short one" : "") +
                         ", placement " + std::to_string(placement));
            // Exact in floating point: signs and swaps only.
            auto at = [placement](double radius, double angle) {
                CPoint2D p(radius * std::cos(angle), radius * std::sin(angle));
                if (placement >= 4) p.y = -p.y;
                for (int turn = 0; turn < placement % 4; ++turn)
                    p = CPoint2D(-p.y, p.x);
                return p;
            };
            const double shortEnd = thin == 1 ? 0.1999 : 0.17;
            const double longStart = thin == 1 ? 0.2 : 0.171;
            Outline points = {{0, 0}, at(0.6, 0.03), at(0.6, shortEnd)};
            std::vector<size_t> indexes;
            if (layout.withShort) indexes = {0, 1, 2};
            for (size_t i = 0; i <= thin; ++i) {
                points.push_back(at(20, longStart + (0.2035 - longStart) * static_cast<double>(i) / static_cast<double>(thin)));
                if (i > 0) indexes.insert(indexes.end(), {0, points.size() - 2, points.size() - 1});
            }
            for (size_t i = 0; i <= 100; ++i) {
                points.push_back(at(20, 0.3 + 1.2 * static_cast<double>(i) / 100));
                if (i > 0) indexes.insert(indexes.end(), {0, points.size() - 2, points.size() - 1});
            }
            const CPartition2D partition(points, indexes, true, 0.0);
            const LiteralGrid literal(partition);
            const CPoint2D answered = at(0.3, 0.21);
            ASSERT_GE(literal.Cell(static_cast<long>(std::floor(answered.y - literal.OriginY())),
                                   static_cast<long>(std::floor(answered.x - literal.OriginX())))
                          .size(),
                      64u);
            std::vector<CPoint2D> queries;
            for (const double angle : {0.201, 0.205, 0.21, 0.22, 0.25})
                for (const double radius : {0.1, 0.3, 0.45})
                    queries.push_back(at(radius, angle));
            for (int round = 0; round < 10; ++round)
                for (const CPoint2D& p : queries)
                    partition.Locate(p, 0.01);
            for (const CPoint2D& p : queries)
                for (const double tolerance : {0.0, 0.003, 0.01})
                    EXPECT_EQ(literal.Locate(p, tolerance), partition.Locate(p, tolerance))
                        << p.x << ", " << p.y << " at " << tolerance;
            if (layout.withShort) {
                EXPECT_EQ(literal.Locate(answered, 0.01), 0u);
            }
        }
}

} // namespace

namespace {

// Slivers from corner to corner of the cells' parts and a triangle with a nearly vertical edge whose line, past its
// corner, holds points outside it but inside its box, in a part the triangle does not reach.
std::unique_ptr<CPartition2D> SliversAndAnEdgeNearlyVertical()
{
    Outline points = {{0, 0}, {1e-9, 1}, {-5, -5}};
    std::vector<size_t> indexes = {0, 1, 2};
    for (size_t i = 0; i < 12; ++i) {
        const double y = -4.0 + 0.37 * static_cast<double>(i);
        const size_t first = points.size();
        points.insert(points.end(), {{-4.5, y}, {3.5, y + 6.1}, {3.5, y + 6.13}});
        indexes.insert(indexes.end(), {first, first + 1, first + 2});
    }
    return std::make_unique<CPartition2D>(points, indexes, true, 0.0);
}

// Many slivers fanned from a point inside a cell: the cell lists them all, fewer than make it crowded.
std::unique_ptr<CPartition2D> FanInACell(size_t triangles)
{
    return Fan(GeoTest::ConvexPolygon(triangles, 3.2), {0.43, 0.61});
}

// Cells whose parts keep which triangles can hold their points answer as the literal grid, at tolerances of 0, up
// to the parts' and beyond, below 0 and not a number: anywhere, on and just off edges and corners, on the borders of
// the parts and past corners along edge lines.
TEST(CPartition2DGridTest, CellsSplitIntoPartsAnswerAsTheCellByCellGrid)
{
    std::mt19937 random(67);
    std::vector<Shape> shapes;
    shapes.push_back({"star of slivers", Tessellated(GeoTest::StarPolygon(random, 400, 0.6, 12))});
    shapes.push_back({"star of slivers far from the origin",
                      Tessellated(Translated(GeoTest::StarPolygon(random, 300, 0.6, 9), 5.2e6, -3.7e5))});
    shapes.push_back({"star of slivers in coarse cells", Tessellated(GeoTest::StarPolygon(random, 300, 0.6, 900))});
    shapes.push_back({"slivers and an edge nearly vertical", SliversAndAnEdgeNearlyVertical()});
    shapes.push_back({"fan of 60 slivers in a cell", FanInACell(60)});
    shapes.push_back({"fan of 20 slivers in a cell", FanInACell(20)});
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.label);
        const CPartition2D& partition = *shape.partition;
        const LiteralGrid literal(partition);
        std::vector<CPoint2D> queries = SpreadOver(partition, 0.3, 400, random);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::uniform_int_distribution<long> column(0, literal.Columns() - 1);
        std::uniform_int_distribution<long> row(0, literal.Rows() - 1);
        std::uniform_int_distribution<int> quarter(0, 4);
        // On the borders of the parts, a quarter of a cell apart along either axis, and a unit in the last place
        // either side.
        const double s = literal.Scale();
        for (int k = 0; k < 300; ++k) {
            const double bx = literal.OriginX() + s * (static_cast<double>(column(random)) + quarter(random) / 4.0);
            const double by = literal.OriginY() + s * (static_cast<double>(row(random)) + quarter(random) / 4.0);
            const double ax = literal.OriginX() + s * (static_cast<double>(column(random)) + unit(random));
            const double ay = literal.OriginY() + s * (static_cast<double>(row(random)) + unit(random));
            for (const double d : {-infinity, 0.0, infinity}) {
                queries.push_back({d == 0.0 ? bx : std::nextafter(bx, d), ay});
                queries.push_back({ax, d == 0.0 ? by : std::nextafter(by, d)});
                queries.push_back({d == 0.0 ? bx : std::nextafter(bx, d), d == 0.0 ? by : std::nextafter(by, -d)});
            }
        }
        for (size_t i = 0; i < partition.GetTriangleCount(); ++i) {
            const auto& t = partition.GetTriangle(i);
            for (size_t j = 0; j < 3; ++j) {
                const CPoint2D a = t.GetCorner(j), b = t.GetCorner((j + 1) % 3);
                const double f = unit(random);
                const double length = std::hypot(b.x - a.x, b.y - a.y);
                const CPoint2D normal{(a.y - b.y) / length, (b.x - a.x) / length};
                const CPoint2D on{a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
                queries.push_back(a);
                queries.push_back(on);
                for (const double d : {1e-9, 0.004 / length, 0.0101 / length, 0.015})
                    for (const double side : {-1.0, 1.0})
                        queries.push_back({on.x + side * d * normal.x, on.y + side * d * normal.y});
                // Past the corner along the edge line, by up to 2e-10 along x.
                for (int k = 1; k <= 8; ++k) {
                    const double s = 2.5e-11 * k / std::max(std::fabs(b.x - a.x), 1e-300);
                    queries.push_back({a.x - s * (b.x - a.x), a.y - s * (b.y - a.y)});
                }
            }
        }
        for (const CPoint2D& p : queries)
            for (const double tolerance : {0.0, 1e-10, 0.005, 0.01, 0.02, 0.3, -0.5, notANumber})
                ASSERT_EQ(literal.Locate(p, tolerance), partition.Locate(p, tolerance))
                    << std::setprecision(17) << p.x << ", " << p.y << " at " << tolerance;
    }
}

} // namespace
