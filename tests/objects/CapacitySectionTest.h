#pragma once
// The capacity section's and the capacity calculator's test fixture: the host's capacity sheet over delay points with
// rectangular outlines, in a project whose one accessible space covers them, metric and at 96 dots per inch unless a
// test changes that.

#include "host/HostCapacitySheet.h"
#include "platform/kivora/CDatabaseAccessibleSpaceManager.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/quendra/CDPIAwareness.h"
#include "platform/utility/CUnitConversion.h"
#include "platform/welbric/DXF_PolyLine.h"
#include "tests/support/GeoAccessibleSpace.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/ObjectSheetHarness.h"

#include <boost/pointer_cast.hpp>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace KivoraTest {

inline void SetOutline(CDestinationNode& node, std::vector<VECTOR3> outline, VECTOR3 linkToPoint)
{
    node.GetGeometry().RemoveAll();
    node.GetGeometry().AddObject(std::make_unique<DXF_PolyLine>(std::move(outline), true));
    node.SetLinkToPoints({{Vantel::Visual::e_objectElement, linkToPoint}});
}

inline std::vector<VECTOR3> Rectangle(double left, double bottom, double right, double top)
{
    return {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}};
}

class CapacitySectionTest : public ObjectSheetHarness<KivoraHost::HostCapacitySheet>
{
protected:
    CapacitySectionTest()
    {
        Spaces().RemoveAllAccessibleSpaces();
        Spaces().AddAccessibleSpace(std::make_unique<GeoAccessibleSpace>(
            GeoAccessibleSpace::Rectangle(-100, -100, 100, 100), std::vector<Geo::CPolyLine2D>{}));
    }
    ~CapacitySectionTest() override
    {
        Vantel::Utility::CUnitConversion::m_unitSystem = Vantel::Utility::CUnitConversion::e_metric;
        CDPIAwareness::SetXDpi(0);
    }

    CDatabaseAccessibleSpaceManager& Spaces() { return *Manager(); }
    boost::shared_ptr<CDatabaseAccessibleSpaceManager> Manager()
    {
        return boost::dynamic_pointer_cast<CDatabaseAccessibleSpaceManager>(
            factory.GetProjectDatabase()->GetAccessibleSpaceManager());
    }
    // A delay point with a rectangular outline from the origin and its link-to point in the middle.
    Delay_Point& Point(const char* name, double width, double depth, std::int32_t capacity = 10)
    {
        auto* point =
            Build<Delay_Point>(name).Set(&Delay_Point::m_capacity, capacity).AddTo(*factory.GetProjectDatabase());
        SetOutline(*point, Rectangle(0, 0, width, depth), {width / 2, depth / 2, 0});
        return *point;
    }
};

} // namespace KivoraTest
