/*
 * Triangulates an outer boundary together with its holes and answers point queries from the
 * triangles. The first query builds the partition and later ones reuse it. Concavity flags and
 * bisector angles are matched to the partition's points by position alone, so contour order ties
 * the two halves of the build together. The rounded copies are made separately and never feed the
 * partition.
 */
#include "geometry/AccessibleSpaceArea.h"

#include "geometry/Bisector.h"
#include "geometry/CPartition2D.h"
#include "geometry/GeoTesselator.h"

#include <boost/numeric/conversion/cast.hpp>

#include <limits>
#include <utility>

namespace Geo {

namespace {

constexpr double TesselatorTolerance = 1e-5;

double RoundToSingle(double value)
{
    // The cast throws when the value is beyond float's range. Near 1e6 floats are 0.0625 apart, so
    // 1000000.1 becomes 1000000.125.
    return static_cast<double>(boost::numeric_cast<float>(value));
}

CPolyLine2D Rounded(const CPolyLine2D& polyline)
{
    std::vector<CPoint2D> points = polyline.GetPoints();
    for (CPoint2D& p : points)
        p = {RoundToSingle(p.x), RoundToSingle(p.y)};
    return CPolyLine2D(std::move(points), true);
}

} // namespace

AccessibleSpaceArea::AccessibleSpaceArea(CPolyLine2D outerBoundary, std::vector<CPolyLine2D> holes)
    : m_outerBoundary(std::move(outerBoundary)), m_holes(std::move(holes))
{
}

bool AccessibleSpaceArea::ContainsPoint(double x, double y)
{
    if (!m_partition) BuildPartition();
    return m_partition->Locate({x, y}, 0.0) != CPartition2D::None;
}

void AccessibleSpaceArea::BuildPartition()
{
    // The boundary and the holes as they are: rounded to single precision, surveyed coordinates of some 1e6 m would
    // move the walls by up to a quarter of a metre.
    std::vector<CPolyLine2D> contours;
    // The order set here numbers the points: with a boundary of 4 and holes of 3 and 5 points, the
    // holes start at 4 and 7.
    contours.reserve(m_holes.size() + 1);
    contours.emplace_back(m_outerBoundary.GetPoints(), true);
    for (const CPolyLine2D& hole : m_holes)
        contours.emplace_back(hole.GetPoints(), true);
    GeoTesselator tesselator(TesselatorTolerance);
    std::shared_ptr<CPartition2D> partition = tesselator.PerformPartition(contours);

    const size_t n = partition->GetPoints().size();
    std::vector<bool> concave(n, false);
    // Infinity stays as the angle of each corner that is not concave.
    std::vector<float> angles(n, std::numeric_limits<float>::infinity());
    const std::vector<CPoint2D>& outer = m_outerBoundary.GetPoints();
    for (size_t j = 0; j < outer.size(); ++j)
        if (m_outerBoundary.IsReflexVertex(j)) {
            concave[j] = true;
            angles[j] = static_cast<float>(
                Bisector(outer[j == 0 ? outer.size() - 1 : j - 1], outer[j], outer[(j + 1) % outer.size()]));
        }
    // A hole's corner is concave for the walkable region where the hole itself turns counter-clockwise.
    size_t i = outer.size();
    for (const CPolyLine2D& hole : m_holes) {
        const std::vector<CPoint2D>& points = hole.GetPoints();
        // The running index advances for every corner, flagged or not; otherwise later angles
        // would land on the wrong points.
        for (size_t k = 0; k < points.size(); ++k, ++i)
            if (!hole.IsReflexVertex(k)) {
                concave[i] = true;
                angles[i] = static_cast<float>(NormaliseAngle(
                    Bisector(points[(k + 1) % points.size()], points[k], points[k == 0 ? points.size() - 1 : k - 1])));
            }
    }
    partition->SetConcaveCorners(std::move(concave), std::move(angles));
    // Assigned last, so a throw in any earlier step leaves the member as it was.
    m_partition = std::move(partition);
}

void AccessibleSpaceArea::MakeRoundedPolylines(std::vector<CPolyLine2D>& polylines) const
{
    std::vector<CPolyLine2D> rounded;
    rounded.reserve(m_holes.size() + 1);
    rounded.push_back(Rounded(m_outerBoundary));
    for (const CPolyLine2D& hole : m_holes)
        rounded.push_back(Rounded(hole));
    polylines.swap(rounded);
}

} // namespace Geo
