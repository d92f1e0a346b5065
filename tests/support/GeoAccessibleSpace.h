#pragma once
// An accessible space of the object database over the plane geometry's area, as a layout would make one: what the
// sample project's concourse and the tests' spaces are.

#include "geometry/AccessibleSpaceArea.h"
#include "platform/kivora/CDatabaseAccessibleSpaceManager.h"

#include <memory>
#include <vector>

class CProjectDatabase;

namespace KivoraTest {

class GeoAccessibleSpace : public CAccessibleSpace
{
public:
    GeoAccessibleSpace(Geo::CPolyLine2D outerBoundary, std::vector<Geo::CPolyLine2D> holes);

    bool ContainsPoint(double x, double y) override;

    // A closed counter-clockwise rectangle.
    static Geo::CPolyLine2D Rectangle(double left, double bottom, double right, double top);
    // The sample project's walkable space: the concourse, 60 m by 30 m from the origin, which holds the ticket
    // barriers and the platform waiting area.
    static void AddSampleSpaces(CProjectDatabase& database);

private:
    Geo::AccessibleSpaceArea m_area;
};

} // namespace KivoraTest
