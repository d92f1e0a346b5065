#pragma once
// Walkable space as the model keeps it, an outer boundary with holes; answers whether a point lies in it through a
// partition made on first use, which also records the concave corners of the walkable region.

#include "geometry/CPolyLine2D.h"

#include <memory>
#include <vector>

namespace Geo {

class CPartition2D;

class AccessibleSpaceArea
{
public:
    // The boundary and the holes are closed polylines; with all of them counter-clockwise the recorded corners are
    // exactly the concave corners of the walkable region.
    AccessibleSpaceArea(CPolyLine2D outerBoundary, std::vector<CPolyLine2D> holes);

    // Partitions on first use; later changes of the polylines are not seen.
    bool ContainsPoint(double x, double y);
    // The partition's points are the boundary's points then each hole's, in order, at full precision. Leaves the
    // area without a partition when it throws.
    void BuildPartition();
    // Replaces the list with closed copies of the boundary and the holes whose coordinates are rounded to single
    // precision; a coordinate beyond its range raises the numeric-conversion overflow and leaves the list alone.
    void MakeRoundedPolylines(std::vector<CPolyLine2D>& polylines) const;

    const CPolyLine2D& GetOuterBoundary() const { return m_outerBoundary; }
    const std::vector<CPolyLine2D>& GetHoles() const { return m_holes; }
    const std::shared_ptr<CPartition2D>& GetPartition() const { return m_partition; }

private:
    CPolyLine2D m_outerBoundary;
    std::vector<CPolyLine2D> m_holes;
    std::shared_ptr<CPartition2D> m_partition;
};

} // namespace Geo
