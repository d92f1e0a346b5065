// The ladder's search, which works out each candidate's sides once, against trying every candidate in order at each
// tolerance in turn: the same triangle for every point and tolerance, where candidates hold the point at different
// steps, tie at one, lie on or just off their edge lines, or are too many to keep.
#include "geometry/LocateLadder.h"
#include "geometry/TriangleCorners.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Geo::CPoint2D;
using Geo::detail::LocateLadder;
using Geo::detail::TriangleCorners;

size_t LiteralLadder(const std::vector<TriangleCorners>& candidates, const CPoint2D& p, double tolerance)
{
    auto find = [&](double t) {
        for (size_t i = 0; i < candidates.size(); ++i)
            if (candidates[i].Contains(p, t)) return i;
        return LocateLadder::None;
    };
    for (const double step : LocateLadder::Steps) {
        if (!(step < tolerance)) break;
        if (const size_t hit = find(step); hit != LocateLadder::None) return hit;
    }
    return find(tolerance);
}

size_t Searched(const std::vector<TriangleCorners>& candidates, const CPoint2D& p, double tolerance)
{
    return LocateLadder(tolerance).Search(candidates.data(), p, [&](double, const auto& visit) {
        for (uint32_t i = 0; i < candidates.size(); ++i)
            if (visit(i)) return;
    });
}

// A triangle with an edge through a and b, its third corner on the left at the given height, or on the right when
// the height is negative (then clockwise).
TriangleCorners Beside(const CPoint2D& a, const CPoint2D& b, double height)
{
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const CPoint2D normal{(a.y - b.y) / length, (b.x - a.x) / length};
    return {a, b, {(a.x + b.x) / 2 + height * normal.x, (a.y + b.y) / 2 + height * normal.y}};
}

// The point at the origin; each candidate has an edge passing it at a chosen offset, its cross product at the
// point being the offset times the edge's length: on either side of the tolerances' steps, exactly on, and flat
// or tiny triangles that only the near-edge rules decide.
std::vector<TriangleCorners> Candidates(std::mt19937& random, size_t count)
{
    const double offsets[] = {0.0,  5e-11, 1e-10, 2e-10, 4e-6,   1e-5,  2e-5,  0.004, 0.01,
                              0.02, 0.05,  0.1,   0.3,   -1e-10, -1e-5, -0.01, -0.1,  -0.5};
    std::uniform_int_distribution<size_t> pick(0, std::size(offsets) - 1);
    std::uniform_real_distribution<double> angle(0.0, 2 * std::acos(-1.0));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<TriangleCorners> candidates;
    for (size_t k = 0; k < count; ++k) {
        const double a = angle(random);
        const CPoint2D along{std::cos(a), std::sin(a)};
        const CPoint2D normal{-along.y, along.x};
        const double length = k % 5 == 4 ? 0.02 : 0.5 + 4 * unit(random);
        const double offset = offsets[pick(random)] / length;
        const double start = -length * unit(random);
        const CPoint2D from{start * along.x + offset * normal.x, start * along.y + offset * normal.y};
        const CPoint2D to{from.x + length * along.x, from.y + length * along.y};
        const double height = (k % 7 == 6 ? 1e-12 : unit(random) * length) * (k % 3 == 0 ? -1 : 1);
        candidates.push_back(Beside(from, to, height));
    }
    return candidates;
}

TEST(LocateLadderTest, SearchAnswersAsEveryStepInTurn)
{
    std::mt19937 random(67);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double tolerances[] = {0.0, 1e-12, 1e-10, 3e-6, 1e-5, 0.004, 0.01, 0.05, 0.1, 0.5, -1.0, nan};
    size_t answered = 0;
    size_t afterTheFirstStep = 0;
    // Few candidates, and more than the search keeps with their sides.
    for (const size_t count : {1u, 2u, 3u, 5u, 8u, 20u, 100u}) {
        for (int round = 0; round < 400; ++round) {
            const std::vector<TriangleCorners> candidates = Candidates(random, count);
            for (const double tolerance : tolerances) {
                const size_t expected = LiteralLadder(candidates, {0.0, 0.0}, tolerance);
                ASSERT_EQ(expected, Searched(candidates, {0.0, 0.0}, tolerance))
                    << count << " candidates, round " << round << ", tolerance " << tolerance;
                answered += expected != LocateLadder::None;
                afterTheFirstStep += expected != LocateLadder::None && !candidates[expected].Contains({0.0, 0.0}, 0.0);
            }
        }
    }
    // The table must reach the later steps, where the shortcuts lie.
    EXPECT_GT(afterTheFirstStep, answered / 20);
}

// Two candidates first holding the point at one step: the earlier wins; one holding it at a lower step wins over
// both however late it comes, and one holding it at the first step ends the search.
TEST(LocateLadderTest, LowestStepThenEarliestCandidate)
{
    const CPoint2D p{0.0, 0.0};
    // A counter-clockwise triangle with an edge at that angle passing the origin on its outer side, the edge's cross
    // product with the origin the given amount below 0 (the origin inside when negative).
    auto missing = [](double cross, double angle) {
        const CPoint2D along{std::cos(angle), std::sin(angle)};
        const CPoint2D normal{-along.y, along.x};
        const double d = cross / 4;
        const CPoint2D a{d * normal.x - 2 * along.x, d * normal.y - 2 * along.y};
        const CPoint2D b{d * normal.x + 2 * along.x, d * normal.y + 2 * along.y};
        return TriangleCorners{a, b, {(a.x + b.x) / 2 + normal.x, (a.y + b.y) / 2 + normal.y}};
    };
    const TriangleCorners near = missing(8e-6, 0.5);
    const TriangleCorners nearer = missing(4e-6, 1.1);
    const TriangleCorners lower = missing(6e-11, 2.0);
    const TriangleCorners inside = missing(-0.5, 0.3);
    ASSERT_FALSE(near.Contains(p, 1e-10));
    ASSERT_TRUE(near.Contains(p, 1e-5));
    ASSERT_FALSE(nearer.Contains(p, 1e-10));
    ASSERT_TRUE(nearer.Contains(p, 1e-5));
    ASSERT_FALSE(lower.Contains(p, 0.0));
    ASSERT_TRUE(lower.Contains(p, 1e-10));
    ASSERT_TRUE(inside.Contains(p, 0.0));
    const struct
    {
        std::string label;
        std::vector<TriangleCorners> candidates;
        size_t expected;
    } cases[] = {
        {"near, then nearer", {near, nearer}, 0},
        {"nearer, then near", {nearer, near}, 0},
        {"near, nearer, then lower", {near, nearer, lower}, 2},
        {"lower, then inside", {near, lower, nearer, inside}, 3},
    };
    for (const auto& c : cases)
        for (const double tolerance : {1e-5, 0.01, 1.0}) {
            EXPECT_EQ(c.expected, Searched(c.candidates, p, tolerance)) << c.label << " at " << tolerance;
            EXPECT_EQ(c.expected, LiteralLadder(c.candidates, p, tolerance)) << c.label << " at " << tolerance;
        }
}

} // namespace
