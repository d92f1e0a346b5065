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
    return static_cast<double>(boost::numeric_cast<float>(value));
}

// Raises the same conversion errors as the rounding, but keeps the value exact.
double WithinSingleRange(double value)
{
    static_cast<void>(boost::numeric_cast<float>(value));
    return value;
}

// Closed copies of the boundary and then each hole, every coordinate passed through `convert`.
std::vector<CPolyLine2D> ClosedCopies(const CPolyLine2D& outerBoundary, const std::vector<CPolyLine2D>& holes,
                                      double (*convert)(double))
{
    std::vector<CPolyLine2D> copies;
    copies.reserve(holes.size() + 1);
    const auto copy = [&](const CPolyLine2D& polyline) {
        std::vector<CPoint2D> points = polyline.GetPoints();
        for (CPoint2D& p : points)
            p = {convert(p.x), convert(p.y)};
        copies.emplace_back(std::move(points), true);
    };
    copy(outerBoundary);
    for (const CPolyLine2D& hole : holes)
        copy(hole);
    return copies;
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
    // The coordinates must fit single precision, as the stored model geometry does, but the partition keeps them
    // exact: rounded, surveyed coordinates near 5e6 m move by up to 0.25 m and points near an edge are misplaced.
    GeoTesselator tesselator(TesselatorTolerance);
    std::shared_ptr<CPartition2D> partition =
        tesselator.PerformPartition(ClosedCopies(m_outerBoundary, m_holes, WithinSingleRange));

    const size_t n = partition->GetPoints().size();
    std::vector<bool> concave(n, false);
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
        for (size_t k = 0; k < points.size(); ++k, ++i)
            if (!hole.IsReflexVertex(k)) {
                concave[i] = true;
                angles[i] = static_cast<float>(NormaliseAngle(
                    Bisector(points[(k + 1) % points.size()], points[k], points[k == 0 ? points.size() - 1 : k - 1])));
            }
    }
    partition->SetConcaveCorners(std::move(concave), std::move(angles));
    m_partition = std::move(partition);
}

void AccessibleSpaceArea::MakeRoundedPolylines(std::vector<CPolyLine2D>& polylines) const
{
    std::vector<CPolyLine2D> rounded = ClosedCopies(m_outerBoundary, m_holes, RoundToSingle);
    polylines.swap(rounded);
}

} // namespace Geo
