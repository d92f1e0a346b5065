#include "geometry/EarClipper.h"

#include "geometry/CPartition2D.h"
#include "geometry/CPolyLine2D.h"
#include "geometry/CPolyLineException.h"
#include "geometry/GeoGraph.h"
#include "geometry/SegmentIntersection.h"

#include "PolygonGenerators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <string>

namespace {

using Geo::CPartition2D;
using Geo::CPoint2D;
using Geo::CPolyLine2D;
using GeoTest::Outline;

std::vector<std::vector<size_t>> Triangles(const CPartition2D& partition)
{
    std::vector<std::vector<size_t>> triangles;
    for (const auto& t : partition.GetTriangles())
        triangles.push_back({t.GetIndex(0), t.GetIndex(1), t.GetIndex(2)});
    return triangles;
}

TEST(EarClipperTest, CounterClockwiseSquare)
{
    CPolyLine2D square(GeoTest::Square(0, 0, 1), true);
    EXPECT_TRUE(square.EarClipPartition());
    EXPECT_EQ((std::vector<std::vector<size_t>>{{0, 1, 2}, {0, 2, 3}}), Triangles(*square.GetPartition()));
    EXPECT_FALSE(CPolyLine2D::IsReversalPending());
}

TEST(EarClipperTest, ClockwiseSquareIsReversedOnceAndPartitionedAgain)
{
    const Outline clockwise = GeoTest::Reversed(GeoTest::Square(0, 0, 1));
    std::vector<size_t> corners;
    EXPECT_FALSE(Geo::EarClipper(CPolyLine2D(clockwise, true)).Clip(corners));

    CPolyLine2D square(clockwise, true);
    EXPECT_TRUE(square.EarClipPartition());
    EXPECT_EQ(GeoTest::Reversed(clockwise), square.GetPoints());
    ASSERT_NE(nullptr, square.GetPartition());
    EXPECT_DOUBLE_EQ(1.0, square.GetPartition()->GetTotalArea());
    EXPECT_FALSE(CPolyLine2D::IsReversalPending());
}

TEST(EarClipperTest, SimplePolygonsGiveOneTriangleFewerThanTwoPerVertex)
{
    std::mt19937 random(43);
    for (int round = 0; round < 200; ++round) {
        const size_t n = 4 + static_cast<size_t>(round) % 60;
        const Outline outline = round % 4 == 0 ? GeoTest::ConvexPolygon(n) : GeoTest::StarPolygon(random, n, 0.2);
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<size_t> corners;
        ASSERT_TRUE(Geo::EarClipper(CPolyLine2D(outline, true)).Clip(corners));
        EXPECT_EQ(3 * (n - 2), corners.size());
        const CPartition2D partition(outline, corners, true, 0.0);
        EXPECT_EQ(n - 2, partition.GetTriangleCount());
        const double area = GeoTest::ShoelaceArea(outline);
        EXPECT_NEAR(area, partition.GetTotalArea(), 1e-9 * area);
    }
}

TEST(EarClipperTest, HoleJoinedByADoubledBridge)
{
    const Outline bridged = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {3, 3}, {3, 7}, {7, 7}, {7, 3}, {3, 3}};
    std::vector<size_t> corners;
    ASSERT_TRUE(Geo::EarClipper(CPolyLine2D(bridged, true)).Clip(corners));
    const CPartition2D partition(bridged, corners, true, 0.0);
    EXPECT_NEAR(84.0, partition.GetTotalArea(), 1e-9);
}

// The ear clipping step by step as described, every edge of the pass against every diagonal: the corners, or
// nothing where the outline has to be reversed.
class LiteralEarClipping
{
public:
    explicit LiteralEarClipping(const Outline& points) : m_points(points), m_polyline(points, true)
    {
        m_graph.AddPolyline(m_polyline);
    }

    std::optional<std::vector<size_t>> Clip() const
    {
        const size_t n = m_points.size();
        std::vector<size_t> corners;
        if (n == 3) {
            if (Area(0, 1, 2) < -Epsilon) return std::nullopt;
            return std::vector<size_t>{0, 1, 2};
        }
        std::vector<bool> active(n, true);
        size_t count = n;
        while (count >= 3) {
            std::vector<size_t> list;
            for (size_t i = 0; i < n; ++i)
                if (active[i]) list.push_back(i);
            const size_t l = list.size();
            bool clippedAny = false;
            size_t c = 0;
            while (c < l - 1) {
                const size_t m = list[c];
                size_t next = list[c + 1];
                const size_t prev = list[c == 0 ? l - 1 : c - 1];
                const double alpha = Direction(m, next);
                const double omega = Direction(m, prev);
                size_t clipped = 0;
                for (size_t k = c + 2; k <= (c == 0 ? l - 1 : l); ++k) {
                    const size_t o = list[k == l ? 0 : k];
                    if (!Valid(list, m, next, o, alpha, omega)) break;
                    if (Area(m, next, o) < -Epsilon) return std::nullopt;
                    active[next] = false;
                    --count;
                    corners.insert(corners.end(), {m, next, o});
                    next = o;
                    ++clipped;
                }
                clippedAny = clippedAny || clipped > 0;
                c += 1 + clipped;
            }
            if (!clippedAny) return std::nullopt;
        }
        return corners;
    }

private:
    static constexpr double Epsilon = 1e-10;

    double Area(size_t a, size_t b, size_t c) const
    {
        const CPoint2D &p = m_points[a], &q = m_points[b], &r = m_points[c];
        return ((q.x - p.x) * (r.y - q.y) - (q.y - p.y) * (r.x - q.x)) / 2;
    }
    double Direction(size_t from, size_t to) const { return Geo::DirectionAngle(m_points[from], m_points[to]); }

    static bool InSector(double angle, double a, double b)
    {
        const auto near = [](double x, double y) { return std::fabs(x - y) <= Epsilon; };
        if (near(angle, a) || near(angle, b) || near(angle, a + 2 * std::numbers::pi)) return false;
        return a <= b ? angle > a && angle < b : angle > a || angle < b;
    }

    bool Valid(const std::vector<size_t>& list, size_t m, size_t next, size_t o, double alpha, double omega) const
    {
        const double d = Direction(m, o);
        const bool inCorner =
            omega < alpha ? d >= alpha - Epsilon || d <= omega + Epsilon : d >= alpha - Epsilon && d <= omega + Epsilon;
        if (!inCorner) return false;
        const CPoint2D &pm = m_points[m], &po = m_points[o];
        for (size_t k = 0; k < list.size(); ++k) {
            const CPoint2D& a = m_points[list[k]];
            const CPoint2D& b = m_points[list[(k + 1) % list.size()]];
            if (Geo::PointsCoincide(a, pm) || Geo::PointsCoincide(a, po) || Geo::PointsCoincide(b, pm) ||
                Geo::PointsCoincide(b, po))
                continue;
            if (Geo::ClassifySegments(a, b, pm, po, Epsilon) != Geo::SegmentContact::None) return false;
        }
        return BridgeOutside(m, next, o) && BridgeOutside(o, m, next) && BridgeOutside(next, o, m);
    }

    // At w, the sector from the direction w->from to w->to must not hold the doubled segment that continues there.
    bool BridgeOutside(size_t w, size_t from, size_t to) const
    {
        const Geo::GeoNode* node = m_graph.FindNode(m_points[w]);
        if (node->GetEdgeCount() <= 2) return true;
        const Geo::GeoEdge* own = nullptr;
        for (const auto* edges : {&node->GetOutgoing(), &node->GetIncoming()})
            for (const Geo::GeoEdge& e : *edges)
                if (!own && e.contour == 0 && e.startIndex == static_cast<int32_t>(w)) own = &e;
        if (!own || own->followIndex < 0) return true;
        const auto f = static_cast<size_t>(own->followIndex);
        const size_t n = m_points.size();
        const size_t towards = f < w ? (f + 1) % n : (f + n - 1) % n;
        return !InSector(Direction(f, towards), Direction(w, from), Direction(w, to));
    }

    Outline m_points;
    CPolyLine2D m_polyline;
    Geo::GeoGraph m_graph;
};

TEST(EarClipperTest, EarsComeInTheOrderOfTheStepByStepClipping)
{
    std::mt19937 random(53);
    std::vector<std::pair<std::string, Outline>> outlines = {
        {"square", GeoTest::Square(0, 0, 1)},
        {"clockwise square", GeoTest::Reversed(GeoTest::Square(0, 0, 1))},
        {"convex", GeoTest::ConvexPolygon(40, 10)},
        {"thin", GeoTest::ThinPolygon(30, 100, 0.05)},
        {"collinear runs", GeoTest::WithCollinearRuns(GeoTest::StarPolygon(random, 20), 3)},
        {"bridged hole", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {3, 3}, {3, 7}, {7, 7}, {7, 3}, {3, 3}}},
        {"comb", {{0, 0}, {9, 0}, {9, 3}, {8, 3}, {8, 6}, {6, 6}, {6, 3}, {5, 3}, {5, 6}, {3, 6}, {3, 3}, {0, 3}}},
        // Shapes that take many passes, each clipping a little here and there, on rings long enough to be indexed.
        {"corridor", GeoTest::Corridor(60, 250, 2.5)},
        {"long corridor", GeoTest::Corridor(180, 280, 3)},
        {"comb of 30 rooms", GeoTest::Comb(30, 240)},
        {"spiral", GeoTest::Spiral(140, 2.5)},
        {"clockwise spiral", GeoTest::Reversed(GeoTest::Spiral(80, 2))},
        // Rings long enough to be indexed for many passes, and indexed again as they shrink.
        {"corridor of 400 points", GeoTest::Corridor(400, 280, 3)},
        {"comb of 100 rooms", GeoTest::Comb(100, 280)},
        {"spiral of 400 points", GeoTest::Spiral(400, 4)},
        // Long fans of long diagonals, and the same far from the origin, where the reach grows with the coordinates.
        {"convex of 300 points", GeoTest::ConvexPolygon(300, 50)},
        {"star of 500 points", GeoTest::StarPolygon(random, 500, 0.9, 100)},
    };
    {
        // The star's points twice round: every diagonal crosses the second turn.
        Outline twice = GeoTest::StarPolygon(random, 60, 0.5);
        const Outline again = GeoTest::Scaled(twice, 0.97);
        twice.insert(twice.end(), again.begin(), again.end());
        outlines.emplace_back("star wound twice", twice);
        Outline far = GeoTest::Corridor(200, 280, 3);
        for (CPoint2D& p : far)
            p = {p.x + 5.2e6, p.y - 3.1e6};
        outlines.emplace_back("corridor far from the origin", far);
        // The fan from the first point sweeps an arc up to (10, 10), where a corner 1e-11 beyond the diagonal
        // blocks it: within the tolerance, although on the far side of the diagonal's line. (The corner is the
        // last point but one, so that its two edges lie apart from the arc; the longer ring is indexed.)
        for (const int arc : {99, 299}) {
            Outline fan = {{0, 0}};
            for (int k = 0; k < arc; ++k) {
                const double a = (-45.0 + 90.0 * k / (arc - 1)) * std::numbers::pi / 180;
                fan.push_back({5 + 5 * std::sqrt(2.0) * std::cos(a), 5 + 5 * std::sqrt(2.0) * std::sin(a)});
            }
            fan.back() = {10, 10};
            fan.insert(fan.end(), {{5, 10}, {5, 5 + 1e-11}, {0, 10}});
            outlines.emplace_back("corner just beyond a diagonal, arc of " + std::to_string(arc), fan);
        }
        // Walls a hair off the vertical, whose directions count as vertical, and the same turned, so that the
        // corners' sides and diagonals run at every angle; reflex corners throughout.
        for (const auto& [label, off] : {std::pair{"within", 4e-11}, std::pair{"beyond", 3e-10}}) {
            Outline comb = GeoTest::Comb(12, 60);
            for (size_t k = 0; k < comb.size(); ++k)
                comb[k].x += off * (static_cast<double>(k % 3) - 1.0);
            outlines.emplace_back(std::string("comb with walls off the vertical ") + label + " the tolerance", comb);
        }
        for (const double turn : {0.5, 2.0, 3.5}) {
            Outline corridor = GeoTest::Corridor(90, 250, 2.5);
            for (CPoint2D& p : corridor)
                p = {p.x * std::cos(turn) - p.y * std::sin(turn), p.x * std::sin(turn) + p.y * std::cos(turn)};
            outlines.emplace_back("corridor turned by " + std::to_string(turn), corridor);
        }
        // A short first side 5e-11 off the vertical counts as vertical, 5e-9 radians from its true direction;
        // the first diagonal runs between the two.
        for (const auto& [side, off] : {std::pair{"right", 5e-11}, std::pair{"left", -5e-11}})
            outlines.emplace_back(std::string("short side just ") + side + " of the vertical",
                                  Outline{{0, 0}, {off, 0.01}, {500 * off, 10}, {-5, 10}, {-5, 0}});
        // A reflex corner whose second side's line passes 1e-10 and 1e-9 radians from points further on.
        for (const auto& [label, angle] :
             {std::pair{"1e-10", 1e-10}, std::pair{"1e-9", 1e-9}, std::pair{"5e-9", 5e-9}, std::pair{"1e-8", 1e-8}}) {
            Outline notch = {{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 5}};
            notch.push_back({5 - 3 * std::cos(angle), 5 + 3 * std::sin(angle)});
            notch.push_back({0, 5 + 4 * std::sin(angle)});
            notch.push_back({0, 2});
            outlines.emplace_back(std::string("reflex corner with points ") + label + " off a side", notch);
        }
    }
    {
        const auto subdivided = [](Outline ring) {
            return GeoTest::WithCollinearRuns(GeoTest::WithCollinearRuns(ring, 1), 1);
        };
        Outline bridged = subdivided({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        bridged.push_back({0, 0});
        const Outline hole = subdivided({{3, 3}, {3, 7}, {7, 7}, {7, 3}});
        bridged.insert(bridged.end(), hole.begin(), hole.end());
        bridged.push_back({3, 3});
        outlines.emplace_back("long ring with a bridged hole", bridged);
    }
    for (int k = 0; k < 30; ++k) {
        const Outline star = GeoTest::StarPolygon(random, 5 + random() % 60, 0.2);
        outlines.emplace_back("star " + std::to_string(k), k % 3 == 0 ? GeoTest::Reversed(star) : star);
    }
    // Rings of odd and even lengths around the lengths where the edges are compared in blocks, the blocks or
    // groups of blocks are told apart first, or the edges are indexed, and rings long enough for a pass to turn
    // from the index to comparing every edge.
    for (const size_t n : {16, 17, 23, 24, 25, 63, 64, 65, 66, 101, 127, 128, 129, 130, 136, 137, 193, 300, 520})
        outlines.emplace_back("star of " + std::to_string(n) + " points", GeoTest::StarPolygon(random, n, 0.3, 40));
    for (const auto& [label, points] : outlines) {
        SCOPED_TRACE(label);
        const auto expected = LiteralEarClipping(points).Clip();
        std::vector<size_t> corners;
        const bool clipped = Geo::EarClipper(CPolyLine2D(points, true)).Clip(corners);
        ASSERT_EQ(expected.has_value(), clipped);
        if (clipped) {
            EXPECT_EQ(*expected, corners);
        }
    }
}

TEST(EarClipperTest, GivingUpLeavesThePolylineAndTheFlag)
{
    const Outline points = {{0, 0}, {1, 0}, {NAN, 0.5}, {1, 1}, {0, 1}};
    CPolyLine2D polyline(points, true);
    try {
        polyline.EarClipPartition();
        ADD_FAILURE() << "no exception";
    } catch (const Geo::CPolyLineException& e) {
        EXPECT_STREQ(
            "Exception in CPolyLine2D::Reorder\n\rMessage: Partitioning to triangles failed; invalid input points",
            e.what());
    }
    EXPECT_FALSE(CPolyLine2D::IsReversalPending());
    EXPECT_EQ(CPoint2D(1, 0), polyline.GetPoint(1));
    EXPECT_EQ(nullptr, polyline.GetPartition());
}

} // namespace
