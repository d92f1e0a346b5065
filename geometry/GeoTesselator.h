#pragma once
// Triangulates an outline, or an outline with holes, with the platform's GLU polygon tessellator.

#include "geometry/CPoint2D.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Geo {

class CPartition2D;
class CPolyLine2D;

class GeoTesselator
{
public:
    // The tolerance within which the tessellator may merge vertices.
    explicit GeoTesselator(double mergeTolerance);
    virtual ~GeoTesselator();
    GeoTesselator(const GeoTesselator&) = delete;
    GeoTesselator& operator=(const GeoTesselator&) = delete;

    // Null for a polyline that is not closed.
    std::unique_ptr<CPartition2D> PerformPartition(const CPolyLine2D& polyline);
    // One polygon: the first polyline is the outline, the others are holes (odd winding). Point k of the partition
    // is input point k, counting through the polylines in order; points the tessellator adds follow.
    std::unique_ptr<CPartition2D> PerformPartition(const std::vector<CPolyLine2D>& polylines);

private:
    struct Callbacks;

    std::unique_ptr<CPartition2D> Tessellate(const std::vector<const CPolyLine2D*>& contours);

    std::vector<size_t> m_corners;
    std::vector<CPoint2D> m_vertices;
    // The coordinates of the input points handed to GLU, which must stay where they are while it runs.
    std::vector<std::array<double, 3>> m_records;
    double m_mergeTolerance;
    // What went wrong inside a callback, reported once the tessellator has returned.
    std::string m_failure;
};

} // namespace Geo
