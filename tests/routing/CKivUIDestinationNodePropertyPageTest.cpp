// The target parameters page as the node test sheet shows it for several nodes: the focal-point box shows what
// the nodes share, indeterminate where they differ, writes only a state the user clicked, and leaves the nodes that
// carry an entity filter out of both.

#include "routing/CKivUIDestinationNodePropertyPage.h"

#include "platform/kivora/Delay_Point.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/UiDriver.h"
#include "resources/tables/AvailabilityPages.h"
#include "tests/routing/NodeSheetTab.h"
#include "tests/support/RecordingDataFactory.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::RecordingDataFactory;

// A delay point that carries an entity filter, or not.
class Point : public Delay_Point
{
public:
    Point(bool filtered, bool useFocalPoint, int number) : m_filtered(filtered)
    {
        SetUseFocalPointNavigation(useFocalPoint);
        SetDescription(("Point " + std::to_string(number)).c_str());
    }
    bool HasFilter() const override { return m_filtered; }

private:
    bool m_filtered;
};

struct GroupCase
{
    const char* name;
    std::array<bool, 3> filtered;
    std::array<bool, 3> before;
    int shown;
    bool click;
    std::array<bool, 3> after;
};

const GroupCase kGroups[] = {
    {"differing nodes left alone",
     {false, false, false},
     {true, false, true},
     BST_INDETERMINATE,
     false,
     {true, false, true}},
    {"a click writes to the nodes without a filter",
     {true, false, false},
     {false, false, true},
     BST_INDETERMINATE,
     true,
     {false, true, true}},
    {"a filtered first node does not lead the common value",
     {true, false, false},
     {false, true, true},
     BST_CHECKED,
     false,
     {false, true, true}},
    {"a click on a shared state unticks every node without a filter",
     {false, true, false},
     {true, true, true},
     BST_CHECKED,
     true,
     {false, true, false}},
};

TEST(CKivUIDestinationNodePropertyPageTest, AGroupSharesTheFocalPointOfItsNodesWithoutAFilter)
{
    for (const GroupCase& c : kGroups) {
        SCOPED_TRACE(c.name);
        RecordingDataFactory factory;
        UiDriver ui;
        std::vector<std::unique_ptr<Point>> points;
        std::vector<CGenericObject*> nodes;
        for (std::size_t i = 0; i < c.before.size(); ++i) {
            points.push_back(std::make_unique<Point>(c.filtered[i], c.before[i], static_cast<int>(i)));
            nodes.push_back(points.back().get());
        }
        EXPECT_EQ(IDOK, KivoraTest::EditOnTab(factory, ui, nodes, "Target Parameters", [&c](DialogView& d) {
                      EXPECT_EQ(c.shown, d.CheckState(IDC_TARGET_FOCAL_POINT));
                      if (c.click) d.Click(IDC_TARGET_FOCAL_POINT);
                      d.Ok();
                  }));
        for (std::size_t i = 0; i < points.size(); ++i)
            EXPECT_EQ(c.after[i], points[i]->GetUseFocalPointNavigation()) << "node " << i;
    }
}

} // namespace
