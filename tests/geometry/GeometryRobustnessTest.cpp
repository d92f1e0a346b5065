// Inputs a model can hand the geometry by mistake: coordinates that are not numbers or infinite, too few points,
// boxes far beyond any model. Every operation must end with a result or the library's exception, without
// undefined behaviour, and leave the process-wide values and a polyline it failed on as they were.
#include "framework/StandardException.h"
#include "geometry/AccessibleSpaceArea.h"
#include "geometry/CPartition2D.h"
#include "geometry/CPolyLine2D.h"

#include "PolygonGenerators.h"

#include <boost/numeric/conversion/converter_policies.hpp>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using Geo::CPoint2D;
using Geo::CPolyLine2D;
using GeoTest::Outline;

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct Input
{
    const char* label;
    Outline points;
};

// Several rows aim at a particular breakdown of the arithmetic. The sides of the huge box are
// 2e300, so their product overflows to infinity; in the box beyond the doubles the width itself,
// 3e308, already does. Near 1e15 neighbouring doubles are 0.125 apart, so a square of side 1e-3
// collapses to one point.
const Input kInputs[] = {
    {"no points", {}},
    {"one point", {{1, 1}}},
    {"two points", {{0, 0}, {1, 0}}},
    {"counter-clockwise triangle", {{0, 0}, {1, 0}, {0, 1}}},
    {"clockwise triangle", {{0, 0}, {0, 1}, {1, 0}}},
    {"collinear triangle", {{0, 0}, {1, 1}, {2, 2}}},
    {"three times the same point", {{1, 1}, {1, 1}, {1, 1}}},
    {"not a number", {{0, 0}, {1, 0}, {Nan, 0.5}, {1, 1}, {0, 1}}},
    {"only not a number", {{Nan, Nan}, {Nan, Nan}, {Nan, Nan}}},
    {"infinite", {{0, 0}, {Inf, 0}, {Inf, Inf}, {0, 1}}},
    {"negative infinity", {{-Inf, 0}, {1, 0}, {0, 1}}},
    {"huge box", {{-1e300, -1e300}, {1e300, -1e300}, {1e300, 1e300}, {-1e300, 1e300}}},
    {"box beyond the doubles", {{-1.5e308, 0}, {1.5e308, 0}, {0, 1e308}}},
    {"tiny square far away", GeoTest::Square(1e15, 1e15, 1e-3)},
    {"huge and tiny together", {{0, 0}, {1e-300, 0}, {1e300, 1e300}, {0, 1e-300}}},
};

// Compares bit patterns because == would call an untouched NaN different from itself, and would
// miss a zero whose sign had changed.
bool SameBits(const Outline& a, const Outline& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::bit_cast<uint64_t>(a[i].x) != std::bit_cast<uint64_t>(b[i].x) ||
            std::bit_cast<uint64_t>(a[i].y) != std::bit_cast<uint64_t>(b[i].y))
            return false;
    return true;
}

// run gets the polyline by reference and may change it; what it throws is left for the test to
// catch.
struct Operation
{
    const char* label;
    std::function<void(CPolyLine2D&)> run;
    // Whether a failure must leave the polyline's points as they were.
    bool keepsPointsOnFailure;
};

// Validate is the one operation here whose failure may leave the points changed.
const Operation kOperations[] = {
    {"segment count", [](CPolyLine2D& p) { p.GetSegmentCount(); }, true},
    {"simplicity", [](CPolyLine2D& p) { p.IsSimple(); }, true},
    {"validate", [](CPolyLine2D& p) { p.Validate(); }, false},
    {"partition", [](CPolyLine2D& p) { p.Partition(); }, true},
    {"tessellator", [](CPolyLine2D& p) { p.GLPartition(); }, true},
    {"ear clipping", [](CPolyLine2D& p) { p.EarClipPartition(); }, true},
    {"reorder", [](CPolyLine2D& p) { p.Reorder(p.GetPointCount() / 2); }, true},
    {"erase", [](CPolyLine2D& p) { p.Erase(0, std::min<size_t>(1, p.GetPointCount())); }, true},
    {"random position",
     [](CPolyLine2D& p) {
         // GetPosition is asked for triangle 0, so there must be one: degenerate input can be
         // partitioned successfully and still give no triangles.
         if (p.Partition() && p.GetPartition() && p.GetPartition()->GetTriangleCount() > 0) {
             const CPoint2D q = p.GetPosition(0, 0.3, 0.6);
             p.GetPartition()->Locate(q, 0.1);
         }
     },
     true},
    {"circle centres",
     [](CPolyLine2D& p) {
         // Both patterns share one vector, so the second call meets whatever the first left in it.
         std::vector<CPoint2D> centres;
         p.GenerateCircleCentres(0.5, CPolyLine2D::e_hexagonal, centres);
         p.GenerateCircleCentres(0.5, CPolyLine2D::e_square, centres);
     },
     true},
    {"accessible space",
     [](CPolyLine2D& p) {
         Geo::AccessibleSpaceArea area(p, {CPolyLine2D(GeoTest::Square(0.1, 0.1, 0.1), true)});
         area.ContainsPoint(0.5, 0.5);
     },
     true},
    {"partition from a fan",
     [](CPolyLine2D& p) {
         std::vector<size_t> indexes;
         // Fans out from point 0: five points give (0, 1, 2), (0, 2, 3) and (0, 3, 4). Writing i +
         // 1 < count, not i < count - 1, matters for an empty polyline, where the unsigned
         // subtraction would wrap round. Fewer than three points leave the index list empty, and
         // the partition is still built from it.
         for (size_t i = 1; i + 1 < p.GetPointCount(); ++i)
             indexes.insert(indexes.end(), {0, i, i + 1});
         const Geo::CPartition2D partition(p.GetPoints(), indexes, true, 1e-3);
         partition.Locate({0.5, 0.5}, 0.01);
     },
     true},
};

TEST(GeometryRobustnessTest, EveryOperationEndsCleanly)
{
    for (const Input& input : kInputs)
        for (const bool closed : {true, false})
            for (const Operation& operation : kOperations) {
                SCOPED_TRACE(std::string(input.label) + (closed ? ", closed: " : ", open: ") + operation.label);
                // Each operation gets a fresh polyline, so changes made by one cannot reach the
                // next.
                CPolyLine2D polyline(input.points, closed);
                bool failed = false;
                try {
                    operation.run(polyline);
                } catch (const Vantel::Exception::StandardException&) {
                    failed = true;
                } catch (const boost::numeric::bad_numeric_cast&) {
                    // A failed numeric conversion counts as a clean end too. Any other exception
                    // type passes both handlers and fails the test.
                    failed = true;
                }
                // Checked after success and failure alike: these values are process-wide, so one
                // left altered would change the outcome of later operations.
                EXPECT_EQ(Geo::DefaultCoincidenceTolerance, Geo::GetCoincidenceTolerance());
                EXPECT_FALSE(CPolyLine2D::IsReversalPending());
                // After a success the points may differ rightfully, since reorder and erase exist
                // to change them.
                if (failed && operation.keepsPointsOnFailure) {
                    EXPECT_TRUE(SameBits(input.points, polyline.GetPoints()));
                }
            }
}

TEST(GeometryRobustnessTest, FewPointsPartitionIntoNothingOrOneTriangle)
{
    struct Case
    {
        const char* label;
        Outline points;
        size_t triangles;
    };
    const Case cases[] = {{"none", {}, 0},
                          {"one", {{0, 0}}, 0},
                          {"two", {{0, 0}, {1, 0}}, 0},
                          {"three", {{0, 0}, {1, 0}, {0, 1}}, 1},
                          {"three clockwise", {{0, 0}, {0, 1}, {1, 0}}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CPolyLine2D polyline(c.points, true);
        // Too few points count as success: the call returns true and the partition exists with
        // zero triangles, so it is not null as it is for a failure to build one.
        ASSERT_TRUE(polyline.Partition());
        ASSERT_NE(nullptr, polyline.GetPartition());
        EXPECT_EQ(c.triangles, polyline.GetPartition()->GetTriangleCount());
    }
}

} // namespace
