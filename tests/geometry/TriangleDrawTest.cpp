// Random positions from a triangle's draw, worked out once, against the whole computation done afresh for every
// draw: the very same points, bit for bit, on every kind of triangle the computation tells apart.
#include "geometry/TriangleDraw.h"

#include "geometry/CPartition2D.h"

#include "ExceptionText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Geo::CPartition2D;
using Geo::CPoint2D;
using Geo::detail::TriangleDraw;

// One threshold serves squared lengths, dot products, lengths and areas alike. As a squared length
// it merges corners up to 1e-5 apart; as an area it is compared directly.
constexpr double Epsilon = 1e-10;

double SquaredDistance(const CPoint2D& a, const CPoint2D& b)
{
    return (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
}

// The steps in full: find the base, then the foot, the areas and the cut, then turn the cut onto the base. No value
// when no base is found.
std::optional<CPoint2D> WholeComputation(const CPoint2D (&corner)[3], double u, double v)
{
    // Tries the three sides in turn as base c to e, with d as the apex. The first side that fits
    // wins, so the corner order decides which base is used and therefore which point a given u and
    // v yield.
    for (size_t k = 0; k < 3; ++k) {
        const CPoint2D& c = corner[k];
        const CPoint2D& e = corner[(k + 1) % 3];
        const CPoint2D& d = corner[(k + 2) % 3];
        const double baseSquared = SquaredDistance(c, e);
        // A side this short cannot carry a cut. If d is also close to c the triangle is treated as
        // a point; otherwise it is a segment, and u alone places the point between c and d while v
        // is ignored.
        if (baseSquared <= Epsilon) {
            if (SquaredDistance(c, d) <= Epsilon) return c;
            return CPoint2D{c.x + u * (d.x - c.x), c.y + u * (d.y - c.y)};
        }
        // The dot product equals the foot's distance from c times the base length. A right angle
        // at c gives 0 and moves on to the next side; a foot exactly on e gives baseSquared and is
        // accepted. The negated test also sends NaN on to the next side.
        const double f = (d.x - c.x) * (e.x - c.x) + (d.y - c.y) * (e.y - c.y);
        if (!(f > Epsilon && f <= baseSquared)) continue;
        const double length = std::sqrt(SquaredDistance(c, e));
        // The area is signed, so a clockwise triangle comes out negative and ends at c below. For
        // (0,0), (4,0), (1,3) it is 6, the foot lies 1 from c and areaToFoot is 1.5.
        const double area = ((e.x - c.x) * (d.y - c.y) - (e.y - c.y) * (d.x - c.x)) / 2;
        const double footDistance = f / length;
        const double areaToFoot = area * f / (length * length);
        const double wanted = area * u;
        if (area <= Epsilon) return c;
        double x, y;
        // Picks the side of the foot on which the cut falls. With area 6 and areaToFoot 1.5, u =
        // 0.5 wants 3, so the cut is measured back from e: s = 3 * sqrt(3 / 4.5), about 2.449, and
        // x is about 1.551. The two foot tests also keep the other branch from dividing by a
        // vanishing value.
        if (footDistance <= Epsilon || areaToFoot <= Epsilon || wanted - areaToFoot > Epsilon) {
            // Near u = 1 nothing is left beyond the cut, and s would become a zero divisor.
            if (area - wanted <= Epsilon) return e;
            const double s = (length - footDistance) * std::sqrt((area - wanted) / (area - areaToFoot));
            x = length - s;
            y = v * 2 * (area - wanted) / s;
        } else {
            // The counterpart near u = 0, where x would be 0 and y would be 0 / 0.
            if (wanted <= Epsilon) return c;
            x = footDistance * std::sqrt(wanted / areaToFoot);
            y = v * 2 * wanted / x;
        }
        // The unit vector along the base; its left-hand perpendicular carries y. The apex lies on
        // that side because only a positive area gets this far.
        const double alongX = (e.x - c.x) / length;
        const double alongY = (e.y - c.y) / length;
        return CPoint2D{c.x + x * alongX - y * alongY, c.y + x * alongY + y * alongX};
    }
    return std::nullopt;
}

struct Triangle
{
    std::string label;
    CPoint2D corner[3];
};

std::vector<Triangle> Triangles()
{
    // Some rows reach their branch through the thresholds: in "area too small for a cut" the base
    // squared is 4e-10 and the dot product 2e-10, both large enough, but the area is 1e-11, so the
    // result is c.
    std::vector<Triangle> triangles = {
        {"acute", {{0, 0}, {4, 0}, {1, 3}}},
        {"obtuse at the first corner: a later base", {{0, 0}, {4, 0}, {-3, 1}}},
        {"right angle at the first corner", {{0, 0}, {4, 0}, {0, 3}}},
        {"foot at the base's far end", {{0, 0}, {4, 0}, {4, 3}}},
        {"foot near the base's start", {{0, 0}, {4, 0}, {1e-11, 2}}},
        {"long sliver", {{0, 0}, {1000, 0}, {500, 1e-3}}},
        {"sliver with its apex near one end", {{0, 0}, {1000, 1}, {999.9, 1.002}}},
        {"area too small for a cut", {{0, 0}, {2e-5, 0}, {1e-5, 1e-6}}},
        {"two corners in one", {{0, 0}, {1e-6, 0}, {3, 1}}},
        {"all corners in one", {{0, 0}, {1e-6, 0}, {1e-6, 1e-6}}},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}}},
        {"clockwise", {{0, 0}, {1, 3}, {4, 0}}},
        {"far from the origin", {{5.2e6, -3.1e6}, {5.2e6 + 40, -3.1e6 + 1}, {5.2e6 + 13, -3.1e6 + 7}}},
        {"far sliver", {{5.2e6, -3.1e6}, {5.2e6 + 300, -3.1e6 + 0.2}, {5.2e6 + 150, -3.1e6 + 0.1004}}},
    };
    // A fixed seed repeats the same triangles on each run, and either winding can come up.
    std::mt19937 random(52);
    std::uniform_real_distribution<double> coordinate(-50.0, 50.0);
    for (int k = 0; k < 200; ++k)
        triangles.push_back({"random " + std::to_string(k),
                             {{coordinate(random), coordinate(random)},
                              {coordinate(random), coordinate(random)},
                              {coordinate(random), coordinate(random)}}});
    return triangles;
}

std::vector<std::pair<double, double>> Draws()
{
    std::vector<std::pair<double, double>> draws;
    // Values at and just inside both ends of the range. On a triangle of area 6, u = 1e-12 still
    // counts as zero area; on one of area 1000 it passes the threshold and makes a real cut.
    const double edges[] = {0.0, 1e-12, 0.25, 0.5, 1 - 1e-12, 1.0};
    for (const double u : edges)
        for (const double v : edges)
            draws.emplace_back(u, v);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int k = 0; k < 40; ++k)
        draws.emplace_back(unit(random), unit(random));
    return draws;
}

TEST(TriangleDrawTest, GivesTheWholeComputationsPoints)
{
    const auto draws = Draws();
    for (const Triangle& t : Triangles()) {
        SCOPED_TRACE(t.label);
        // One draw answers all 76 pairs, so a call to At that disturbed the stored values would
        // show up in a later pair.
        const TriangleDraw draw = TriangleDraw::Of(t.corner[0], t.corner[1], t.corner[2]);
        ASSERT_TRUE(draw.IsMade());
        for (const auto& [u, v] : draws) {
            const std::optional<CPoint2D> expected = WholeComputation(t.corner, u, v);
            ASSERT_TRUE(expected.has_value());
            const CPoint2D p = draw.At(u, v);
            // Exact equality, not a tolerance: reordering the arithmetic on either side can change
            // the rounding and fail here.
            ASSERT_EQ(expected->x, p.x) << u << ", " << v;
            ASSERT_EQ(expected->y, p.y) << u << ", " << v;
        }
    }
}

TEST(TriangleDrawTest, NoBaseThrowsAtTheDrawAsBefore)
{
    const CPoint2D nan{std::numeric_limits<double>::quiet_NaN(), 1.0};
    const CPoint2D corner[3] = {{0, 0}, {1, 0}, nan};
    EXPECT_FALSE(WholeComputation(corner, 0.5, 0.5).has_value());
    // Making the draw succeeds even without a base; the exception waits until a point is asked
    // for. A default-constructed draw refuses with the same text.
    const TriangleDraw draw = TriangleDraw::Of(corner[0], corner[1], corner[2]);
    EXPECT_TRUE(draw.IsMade());
    const std::string refused =
        "Exception in CPartition2D::CTriangle2D::GetRandomPosition\n\rMessage: Invalid triangle in GetRandomPosition";
    EXPECT_EQ(refused, GeoTest::ExceptionText([&] { draw.At(0.5, 0.5); }));
    EXPECT_EQ(refused, GeoTest::ExceptionText([] { TriangleDraw().At(0.5, 0.5); }));
}

// The partition keeps each triangle's draw: it must follow the triangles through copies and a new Set, and a
// triangle copied out of its partition draws the same points.
TEST(TriangleDrawTest, PartitionDrawsFollowItsTriangles)
{
    // Expected points come from the corners the partition reports now, so a draw left over from
    // earlier triangles fails.
    auto expectWhole = [](const CPartition2D& partition) {
        for (size_t i = 0; i < partition.GetTriangleCount(); ++i) {
            const CPartition2D::CTriangle2D& t = partition.GetTriangle(i);
            const CPoint2D corner[3] = {t.GetCorner(0), t.GetCorner(1), t.GetCorner(2)};
            const CPartition2D::CTriangle2D apart = t;
            for (const auto& [u, v] : {std::pair{0.3, 0.6}, std::pair{0.9, 0.1}}) {
                EXPECT_EQ(*WholeComputation(corner, u, v), t.GetRandomPosition(u, v)) << i;
                EXPECT_EQ(*WholeComputation(corner, u, v), apart.GetRandomPosition(u, v)) << i;
            }
        }
    };
    CPartition2D partition({{0, 0}, {4, 0}, {4, 3}, {0, 3}}, {0, 1, 2, 0, 2, 3}, true, 0.0);
    expectWhole(partition);
    const CPartition2D copy(partition);
    expectWhole(copy);
    // Replaces the original's triangles after the copy was taken; checking both again shows that
    // neither draws from the other's.
    partition.Set({{10, 10}, {30, 12}, {11, 40}, {-5, 20}}, {0, 1, 2, 0, 2, 3}, true, 0.0);
    expectWhole(partition);
    expectWhole(copy);
}

} // namespace
