/*
 * Answers whether a point lies in an accessible space by passing the question to the plane
 * geometry's area, and can put one 60 by 30 space without holes into a project database.
 */
#include "tests/support/GeoAccessibleSpace.h"

#include "platform/kivora/CProjectDatabase.h"

#include <boost/pointer_cast.hpp>

#include <utility>

namespace KivoraTest {

GeoAccessibleSpace::GeoAccessibleSpace(Geo::CPolyLine2D outerBoundary, std::vector<Geo::CPolyLine2D> holes)
    : m_area(std::move(outerBoundary), std::move(holes))
{
}

bool GeoAccessibleSpace::ContainsPoint(double x, double y)
{
    return m_area.ContainsPoint(x, y);
}

Geo::CPolyLine2D GeoAccessibleSpace::Rectangle(double left, double bottom, double right, double top)
{
    return Geo::CPolyLine2D({{left, bottom}, {right, bottom}, {right, top}, {left, top}}, true);
}

void GeoAccessibleSpace::AddSampleSpaces(CProjectDatabase& database)
{
    // The cast gives null when the database has no manager or one of another kind, and then
    // nothing is added.
    auto manager = boost::dynamic_pointer_cast<CDatabaseAccessibleSpaceManager>(database.GetAccessibleSpaceManager());
    if (manager)
        manager->AddAccessibleSpace(
            std::make_unique<GeoAccessibleSpace>(Rectangle(0, 0, 60, 30), std::vector<Geo::CPolyLine2D>{}));
}

} // namespace KivoraTest
