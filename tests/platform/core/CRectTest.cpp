/*
 * Checks the rectangle arithmetic with small numbers that can be followed by hand. Right and
 * bottom edges lie outside the rectangle, and the expected intersections, unions and point tests
 * rest on that.
 */
#include "platform/mfc/CRect.h"

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of CRect,
// outside the anonymous one.
void PrintTo(const CRect& r, std::ostream* out)
{
    *out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

struct TwoRectCase
{
    const char* label;
    CRect a;
    CRect b;
    BOOL intersects;
    CRect intersection;
    CRect unionRect;
};

// A rectangle without width or height is empty, and so is an inverted one such as {1, 1, 0, 0}.
const TwoRectCase kPairs[] = {
    {"overlapping", {0, 0, 10, 10}, {5, 5, 20, 15}, TRUE, {5, 5, 10, 10}, {0, 0, 20, 15}},
    {"touching edges share nothing", {0, 0, 10, 10}, {10, 0, 20, 10}, FALSE, {}, {0, 0, 20, 10}},
    {"contained", {0, 0, 10, 10}, {2, 3, 4, 5}, TRUE, {2, 3, 4, 5}, {0, 0, 10, 10}},
    {"empty one is ignored by the union", {0, 0, 10, 10}, {50, 50, 50, 60}, FALSE, {}, {0, 0, 10, 10}},
    {"both empty", {5, 5, 5, 5}, {1, 1, 0, 0}, FALSE, {}, {}},
};

TEST(CRectTest, IntersectionAndUnion)
{
    for (const auto& c : kPairs) {
        SCOPED_TRACE(c.label);
        // Starts non-empty, so a failed intersection must clear it to pass.
        CRect intersection(1, 2, 3, 4);
        EXPECT_EQ(c.intersects, intersection.IntersectRect(c.a, c.b));
        EXPECT_EQ(c.intersection, intersection);
        CRect unionRect;
        unionRect.UnionRect(c.a, c.b);
        EXPECT_EQ(c.unionRect, unionRect);
    }
}

TEST(CRectTest, EdgesAreHalfOpen)
{
    const CRect r(10, 20, 30, 40);
    EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(r.PtInRect(CPoint(30, 20)));
    EXPECT_FALSE(r.PtInRect(CPoint(10, 40)));
    EXPECT_EQ(CPoint(20, 30), r.CenterPoint());
    EXPECT_EQ(CSize(20, 20), r.Size());
}

TEST(CRectTest, CornersAliasTheEdges)
{
    CRect r(1, 2, 3, 4);
    // The corners are references into the rectangle: writing through them moves its edges.
    r.TopLeft() = CPoint(-5, -6);
    r.BottomRight() += CSize(10, 10);
    EXPECT_EQ(CRect(-5, -6, 13, 14), r);
}

TEST(CRectTest, InflateDeflateOffsetNormalize)
{
    CRect r(10, 10, 20, 20);
    r.InflateRect(2, 3);
    EXPECT_EQ(CRect(8, 7, 22, 23), r);
    // The four arguments move left, top, right and bottom inwards: 8 + 1, 7 + 2, 22 - 3, 23 - 4.
    r.DeflateRect(1, 2, 3, 4);
    EXPECT_EQ(CRect(9, 9, 19, 19), r);
    r.OffsetRect(CPoint(-9, 1));
    EXPECT_EQ(CRect(0, 10, 10, 20), r);
    CRect flipped(10, 20, 0, 5);
    EXPECT_TRUE(flipped.IsRectEmpty());
    flipped.NormalizeRect();
    EXPECT_EQ(CRect(0, 5, 10, 20), flipped);
    EXPECT_EQ(CSize(3, -4), CPoint(5, 1) - CPoint(2, 5));
}

} // namespace
