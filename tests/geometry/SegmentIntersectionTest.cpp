/*
 * Two segment tests are checked against tables of hand-picked cases, and the grid is then checked
 * against one of them. ClassifySegments serves as the reference: whatever it reports in contact
 * with a query must be among the grid's candidates, which may hold more but no index twice.
 * LatticeSegments supplies both the stored segments and the queries, and a last test bounds how
 * many needless candidates a short query may bring.
 */
#include "geometry/SegmentIntersection.h"
#include "geometry/SegmentGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using Geo::CPoint2D;
using Geo::SegmentContact;

// The first segment runs from a0 to a1, the second from b0 to b1. Which is which matters for some
// rows, so swapping the pairs may change the expected answer.
struct ContactCase
{
    const char* label;
    CPoint2D a0, a1, b0, b1;
    SegmentContact expected;
};

// In the two nearly collinear rows A is 10 long, so heights of 0.5e-11 and 0.9e-11 give cross
// products of 5e-11 and 9e-11, under the tolerance of 1e-10, while 1.4e-11 gives 1.4e-10, over it.
const ContactCase kContacts[] = {
    {"proper crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, SegmentContact::Crossing},
    {"end on the other's inside", {0, 0}, {2, 0}, {1, 0}, {1, 1}, SegmentContact::Touching},
    {"ends meet at an angle", {0, 0}, {1, 0}, {1, 0}, {1, 1}, SegmentContact::Touching},
    {"lines cross beyond an end", {0, 0}, {1, 0}, {2, -1}, {2, 1}, SegmentContact::None},
    {"parallel apart", {0, 0}, {1, 0}, {0, 1}, {1, 1}, SegmentContact::None},
    {"collinear apart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, SegmentContact::None},
    {"collinear continuing", {0, 0}, {1, 0}, {1, 0}, {2, 0}, SegmentContact::Touching},
    {"collinear partial overlap", {0, 0}, {2, 0}, {1, 0}, {3, 0}, SegmentContact::Overlap},
    {"second inside first", {0, 0}, {3, 0}, {1, 0}, {2, 0}, SegmentContact::Overlap},
    {"first inside second", {1, 0}, {2, 0}, {0, 0}, {3, 0}, SegmentContact::Overlap},
    {"same segment", {0, 0}, {1, 1}, {0, 0}, {1, 1}, SegmentContact::Overlap},
    {"same segment reversed", {0, 0}, {1, 1}, {1, 1}, {0, 0}, SegmentContact::Overlap},
    {"vertical partial overlap", {0, 0}, {0, 2}, {0, 1}, {0, 3}, SegmentContact::Overlap},
    // Only a second end strictly inside, with the first ends shared, is taken for a touch.
    {"collinear part sharing the first end", {0, 0}, {2, 0}, {0, 0}, {1, 0}, SegmentContact::Touching},
    // Parallel within the tolerance with the first end on A's line: the second end must be on it too.
    {"nearly collinear inside", {0, 0}, {10, 0}, {2, 0.5e-11}, {8, 0.9e-11}, SegmentContact::Overlap},
    {"second end off the line", {0, 0}, {10, 0}, {2, 0.5e-11}, {8, 1.4e-11}, SegmentContact::None},
    {"not a number", {0, 0}, {NAN, 1}, {0, 1}, {1, 0}, SegmentContact::None},
};

TEST(SegmentIntersectionTest, ClassifiesContacts)
{
    for (const auto& c : kContacts) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.expected, Geo::ClassifySegments(c.a0, c.a1, c.b0, c.b1, 1e-10));
    }
}

// SegmentsCross takes no tolerance and is looser than ClassifySegments: the same collinear
// segments lying apart are None in the table above but count as crossing here.
TEST(SegmentIntersectionTest, SegmentsCrossUnlessStrictlyOnOneSide)
{
    struct Case
    {
        const char* label;
        CPoint2D p1, p2, q1, q2;
        bool expected;
    };
    const Case cases[] = {
        {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
        {"touching at an end", {0, 0}, {2, 0}, {1, 0}, {1, 1}, true},
        {"apart", {0, 0}, {1, 0}, {2, -1}, {2, 1}, false},
        {"parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1}, false},
        // Collinear segments are never strictly on one side, so they count as crossing even when apart.
        {"collinear apart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.expected, Geo::SegmentsCross(c.p1, c.p2, c.q1, c.q2));
    }
}

// Segments on a coarse lattice meet, touch and overlap often; some are tiny, vertical, doubled or not finite.
std::vector<Geo::SegmentGrid::Segment> LatticeSegments(std::mt19937& random, size_t n, double scale)
{
    // Both bounds are included, so there are 17 x 17 = 289 lattice points, few enough for 400
    // segments to share many of them.
    std::uniform_int_distribution<int> lattice(0, 16);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Geo::SegmentGrid::Segment> segments;
    auto onLattice = [&] { return CPoint2D(scale * lattice(random) / 16.0, scale * lattice(random) / 16.0); };
    while (segments.size() < n) {
        const CPoint2D a = onLattice();
        // Each pass adds exactly one segment, so the current size both ends the loop and cycles
        // through the six kinds.
        switch (segments.size() % 6) {
        case 0:
            segments.push_back({a, onLattice()});
            break;
        case 1:
            segments.push_back({a, {a.x + scale * 1e-9 * unit(random), a.y + scale * 1e-9 * unit(random)}});
            break;
        case 2:
            segments.push_back({a, {a.x, scale * unit(random)}});
            break;
        case 3:
            segments.push_back({{scale * unit(random), scale * unit(random)}, {scale * unit(random), a.y}});
            break;
        case 4:
            // Doubles an earlier segment: at size 4 it copies segment 2, at size 10 segment 5. The
            // size is at least 4 here, so the index is valid.
            segments.push_back(segments[segments.size() / 2]);
            break;
        default:
            // Sizes 5, 65, 125 and so on get an end that is not a number; the other sizes that
            // come here get a segment of zero length.
            segments.push_back(segments.size() % 60 == 5 ? Geo::SegmentGrid::Segment{a, {NAN, 0}}
                                                         : Geo::SegmentGrid::Segment{a, a});
            break;
        }
    }
    return segments;
}

TEST(SegmentGridTest, CandidatesIncludeEverySegmentInContact)
{
    std::mt19937 random(7);
    for (const double scale : {1e-6, 1.0, 1e6}) {
        SCOPED_TRACE(scale);
        const auto segments = LatticeSegments(random, 400, scale);
        const auto queries = LatticeSegments(random, 200, scale);
        const Geo::SegmentGrid grid(segments, 1e-10);
        std::vector<uint32_t> candidates;
        size_t contacts = 0;
        for (const auto& q : queries) {
            // The vector is reused without being cleared, so Candidates has to replace its
            // contents; indices left over from an earlier query could show up as duplicates below.
            grid.Candidates(q.a, q.b, candidates);
            // Sorting serves both the duplicate check, which compares neighbours only, and the
            // binary search further down.
            std::sort(candidates.begin(), candidates.end());
            ASSERT_EQ(candidates.end(), std::adjacent_find(candidates.begin(), candidates.end()));
            for (uint32_t j = 0; j < segments.size(); ++j) {
                const auto& s = segments[j];
                // Contact in either argument order counts, so the grid must serve callers that
                // pass the query first as well as second.
                const bool inContact = Geo::ClassifySegments(q.a, q.b, s.a, s.b, 1e-10) != SegmentContact::None ||
                                       Geo::ClassifySegments(s.a, s.b, q.a, q.b, 1e-10) != SegmentContact::None;
                if (!inContact) continue;
                ++contacts;
                EXPECT_TRUE(std::binary_search(candidates.begin(), candidates.end(), j))
                    << "segment " << j << " missing for query (" << q.a.x << ", " << q.a.y << ")-(" << q.b.x << ", "
                    << q.b.y << ")";
            }
        }
        // Keeps the test from passing on nothing: of the 400 x 200 = 80000 pairs at each scale,
        // more than 1000 must really be in contact.
        EXPECT_GT(contacts, 1000u);
    }
}

// A grid that returned every segment would pass the test above; this one rules that out. Of the
// 10000 diagonals only the one from (10, 10) to (10.5, 10.5) has a bounding box that meets the
// query's, and the limit of 20 leaves room for neighbours sharing its cells.
TEST(SegmentGridTest, DistantSegmentsAreNotCandidates)
{
    std::vector<Geo::SegmentGrid::Segment> segments;
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j < 100; ++j)
            segments.push_back({{double(i), double(j)}, {i + 0.5, j + 0.5}});
    const Geo::SegmentGrid grid(segments, 1e-10);
    std::vector<uint32_t> candidates;
    grid.Candidates({10.1, 10.2}, {10.3, 10.4}, candidates);
    EXPECT_LT(candidates.size(), 20u);
}

} // namespace
