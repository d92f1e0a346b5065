/*
 * Exercises the capacity, density and calculate controls of an object's property dialog, and the
 * circle counting and outline lookup behind them. Dialog tests build objects with Point, whose two
 * sizes give the outline's area, and pass them to Edit with a lambda that works the open dialog
 * and closes it by Ok or Cancel; the object is then checked for what was saved. Other tests skip
 * the dialog and call a page directly, after handing it the object through TransObjectData. The
 * accessible spaces and the unit system are state outside the object, so tests set them before
 * opening the dialog or calling the page.
 */
#include "objects/CCapacityBySocialDistUI.h"

#include "platform/kivora/CWaitingZone.h"
#include "platform/mfc/WinControls.h"
#include "platform/mfc/WinIcons.h"
#include "resources/tables/CapacitySection.h"
#include "tests/objects/CapacitySectionTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::CapacitySectionTest;
using KivoraTest::GeoAccessibleSpace;
using KivoraTest::Rectangle;
using KivoraTest::SetOutline;
using Vantel::Utility::CUnitConversion;

// Density is the capacity divided by the 5 x 2 outline: 25 / 10 gives 2.5000. For 1000 the
// quotient is 100, so the shown density stops at 15.0000 while the capacity stays 1000; the cap on
// density does not reduce a typed count.
TEST_F(CapacitySectionTest, TypedCapacityIsHeldToItsRangeAndShowsItsDensity)
{
    struct Case
    {
        const char* name;
        const char* typed;
        const char* capacity;
        const char* density;
    };
    // Over 10 square metres; the density never passes 15 persons per square metre.
    const Case cases[] = {
        {"zero becomes one", "0", "1", "0.1000"},
        {"above the largest becomes the largest", "100000001", "100000000", "15.0000"},
        {"density capped", "1000", "1000", "15.0000"},
        {"plain", "25", "25", "2.5000"},
    };
    Delay_Point& point = Point("Gate Delay", 5, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IDCANCEL, Edit(point, [&c](DialogView& d) {
                      d.SetText(IDC_CAPACITY, c.typed);
                      EXPECT_EQ(c.capacity, d.Text(IDC_CAPACITY));
                      EXPECT_EQ(c.density, d.Text(IDC_DENSITY));
                      d.Cancel();
                  }));
    }
    // All four dialogs were cancelled, so the object still has the capacity it started with,
    // whatever was typed.
    EXPECT_EQ(10, point.m_capacity);
}

TEST_F(CapacitySectionTest, OpensInCountModeWithTheStoredCapacityAndItsDensity)
{
    // 48 persons over 6 x 4 = 24 square metres give the 2.0000 expected below.
    Delay_Point& point = Point("Gate Delay", 6, 4, 48);
    EXPECT_EQ(IDOK, Edit(point, [](DialogView& d) {
                  EXPECT_TRUE(d.IsChecked(IDC_CAPACITY_BY_COUNT));
                  EXPECT_FALSE(d.IsChecked(IDC_CAPACITY_BY_DENSITY));
                  EXPECT_TRUE(d.IsEnabled(IDC_CAPACITY));
                  EXPECT_FALSE(d.IsEnabled(IDC_DENSITY));
                  EXPECT_EQ("48", d.Text(IDC_CAPACITY));
                  EXPECT_EQ("2.0000", d.Text(IDC_DENSITY));
                  EXPECT_EQ("People / sq m.", d.Text(IDC_DENSITY_UNITS));
                  EXPECT_TRUE(d.IsEnabled(IDC_CALCULATE_CAPACITY));
                  d.SetText(IDC_CAPACITY, "30");
                  d.Ok();
              }));
    EXPECT_EQ(30, point.m_capacity);
    // Saving a typed count must not turn social distancing on as a side effect.
    EXPECT_FALSE(point.GetSocialDistancingParams().IsUsingSocialDistance());
}

// The reverse of typing a count: capacity is density times area, with the fraction dropped. A
// density within range keeps the text as typed ("2"), while one above the maximum is replaced by
// the maximum with four decimals ("15.0000").
TEST_F(CapacitySectionTest, TypedDensityGivesTheCapacityAndIsCappedAtTheMaximum)
{
    struct Case
    {
        const char* name;
        int unitSystem;
        const char* typed;
        const char* density;
        std::int32_t capacity;
    };
    // Over 10 square metres; a square foot is 0.09290304 square metres.
    const Case cases[] = {
        {"metric", CUnitConversion::e_metric, "2", "2", 20},
        {"metric above the maximum", CUnitConversion::e_metric, "20", "15.0000", 150},
        {"metric, two and a half", CUnitConversion::e_metric, "2.5", "2.5", 25},
        {"imperial, the same density to the four decimals shown", CUnitConversion::e_imperial, "0.2323", "0.2323", 25},
        {"imperial, truncated after the round trip of 2 per square metre", CUnitConversion::e_imperial, "0.1858",
         "0.1858", 19},
        // The maximum itself, not its shown rounding, gives the capacity: the same head count as metric.
        {"imperial above the maximum", CUnitConversion::e_imperial, "2", "1.3935", 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The unit system is static, not part of the object, so it is set before the dialog opens
        // and formats its values.
        CUnitConversion::m_unitSystem = c.unitSystem;
        Delay_Point& point = Point(c.name, 5, 2);
        EXPECT_EQ(IDOK, Edit(point, [&c](DialogView& d) {
                      // The density edit is disabled in count mode, so the mode has to be switched
                      // before anything is typed there.
                      d.Click(IDC_CAPACITY_BY_DENSITY);
                      EXPECT_FALSE(d.IsEnabled(IDC_CAPACITY));
                      EXPECT_TRUE(d.IsEnabled(IDC_DENSITY));
                      d.SetText(IDC_DENSITY, c.typed);
                      EXPECT_EQ(c.density, d.Text(IDC_DENSITY));
                      EXPECT_EQ(std::to_string(c.capacity), d.Text(IDC_CAPACITY));
                      d.Ok();
                  }));
        EXPECT_EQ(c.capacity, point.m_capacity);
    }
}

TEST_F(CapacitySectionTest, ImperialShowsDensitiesPerSquareFoot)
{
    CUnitConversion::m_unitSystem = CUnitConversion::e_imperial;
    // 20 over 10 square metres is 2 per square metre, and 2 * 0.09290304 = 0.1858.
    Delay_Point& point = Point("Gate Delay", 5, 2, 20);
    EXPECT_EQ(IDCANCEL, Edit(point, [](DialogView& d) {
                  EXPECT_EQ("People / sq ft.", d.Text(IDC_DENSITY_UNITS));
                  // 2 per square metre.
                  EXPECT_EQ("0.1858", d.Text(IDC_DENSITY));
                  // 1000 over 10 square metres would be 100 per square metre; the cap of 15
                  // applies before conversion and shows as 1.3935.
                  d.SetText(IDC_CAPACITY, "1000");
                  EXPECT_EQ("1.3935", d.Text(IDC_DENSITY));
                  d.Cancel();
              }));
}

TEST_F(CapacitySectionTest, ModeRadiosSwitchWhichEditTakesInput)
{
    Delay_Point& point = Point("Gate Delay", 5, 2);
    EXPECT_EQ(IDCANCEL, Edit(point, [](DialogView& d) {
                  // Goes to density mode and back, so the final checks prove that returning to
                  // count mode restores both edits, not just the initial state.
                  d.Click(IDC_CAPACITY_BY_DENSITY);
                  d.Click(IDC_CAPACITY_BY_COUNT);
                  EXPECT_TRUE(d.IsChecked(IDC_CAPACITY_BY_COUNT));
                  EXPECT_TRUE(d.IsEnabled(IDC_CAPACITY));
                  EXPECT_FALSE(d.IsEnabled(IDC_DENSITY));
                  d.Cancel();
              }));
}

TEST_F(CapacitySectionTest, CircleCountsKeepTheCentresWhereTheLargestEntityStandsClearOfTheOutline)
{
    struct Case
    {
        const char* name;
        std::vector<VECTOR3> outline;
        MATRIX4 frame;
        std::vector<Geo::CPolyLine2D> holes;
        double radius;
        unsigned long square;
        unsigned long hexagonal;
    };
    // Entities of "UK Commuters" are at most 0.25 m across their radius. The 4 x 4 square at r = 1 has 9 square-grid
    // candidates (x 1, 3, 5 on rows -1, 1, 3) of which the four at (1|3, 1|3) stand clear; its hexagonal rows at
    // y = -1 + k * sqrt(3) keep (1, 0.73), (3, 0.73) and (2, 2.46). The hole takes (1, 1) and (1, 0.73).
    const Case cases[] = {
        {"4 x 4 square", Rectangle(0, 0, 4, 4), MATRIX4::Identity(), {}, 1.0, 4, 3},
        {"the same square moved by its frame", Rectangle(0, 0, 4, 4), MATRIX4::Translation(40, -60, 0), {}, 1.0, 4, 3},
        {"L shape",
         {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 4, 0}, {0, 4, 0}},
         MATRIX4::Identity(),
         {},
         0.5,
         12,
         10},
        {"accessible space with a hole over one centre",
         Rectangle(0, 0, 4, 4),
         MATRIX4::Identity(),
         {GeoAccessibleSpace::Rectangle(0.5, 0.5, 1.5, 1.5)},
         1.0,
         3,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The spaces are shared through the manager, so those of the previous case go first;
        // otherwise a space without the hole could still cover the centre that the hole should
        // remove.
        Spaces().RemoveAllAccessibleSpaces();
        Spaces().AddAccessibleSpace(
            std::make_unique<GeoAccessibleSpace>(GeoAccessibleSpace::Rectangle(-100, -100, 100, 100), c.holes));
        Delay_Point point;
        SetOutline(point, c.outline, {1, 1, 0});
        point.GetFrame().SetMatrix(c.frame);
        KivoraHost::HostCapacityPage page;
        // No dialog is open here, so the page has to be given its object before it can count.
        // Outline and frame are set beforehand.
        page.TransObjectData(&point, e_objectIntoPages);
        EXPECT_EQ(c.square, page.CalcNCirclesInPolygon(c.radius, Manager(), Geo::CPolyLine2D::e_square));
        EXPECT_EQ(c.hexagonal, page.CalcNCirclesInPolygon(c.radius, Manager(), Geo::CPolyLine2D::e_hexagonal));
    }
}

// The same 4 x 4 square counts 4 when an accessible space surrounds it. With the spaces removed,
// or with an empty manager argument, the result must be 0 rather than a count of the bare outline.
TEST_F(CapacitySectionTest, NoCentreCountsOutsideEveryAccessibleSpace)
{
    Spaces().RemoveAllAccessibleSpaces();
    Delay_Point point;
    SetOutline(point, Rectangle(0, 0, 4, 4), {1, 1, 0});
    KivoraHost::HostCapacityPage page;
    page.TransObjectData(&point, e_objectIntoPages);
    EXPECT_EQ(0u, page.CalcNCirclesInPolygon(1.0, Manager(), Geo::CPolyLine2D::e_square));
    EXPECT_EQ(0u, page.CalcNCirclesInPolygon(1.0, {}, Geo::CPolyLine2D::e_square));
}

// A density saved for a group is turned into a capacity per object from that object's own area: 2
// * 10 = 20 for the small one and 2 * 24 = 48 for the large one.
TEST_F(CapacitySectionTest, DensityGroupSaveGivesEachObjectItsOwnCapacity)
{
    Delay_Point& small = Point("Small Delay", 5, 2, 7);
    CWaitingZone& large = *KivoraTest::Build<CWaitingZone>("Large Zone")
                               .Set(&CWaitingZone::m_capacity, 7)
                               .AddTo(*factory.GetProjectDatabase());
    SetOutline(large, Rectangle(0, 0, 6, 4), {1, 1, 0});
    EXPECT_EQ(IDOK, Edit({&small, &large}, [](DialogView& d) {
                  EXPECT_FALSE(d.IsEnabled(IDC_CALCULATE_CAPACITY));
                  // Both objects hold 7, so the common value can be shown. It also stays at 7
                  // after a density is typed, because the density gives a different capacity for
                  // each outline.
                  EXPECT_EQ("7", d.Text(IDC_CAPACITY));
                  // Two outlines: no one density stands for both.
                  EXPECT_EQ("", d.Text(IDC_DENSITY));
                  d.Click(IDC_CAPACITY_BY_DENSITY);
                  d.SetText(IDC_DENSITY, "2");
                  EXPECT_EQ("7", d.Text(IDC_CAPACITY));
                  d.Ok();
              }));
    EXPECT_EQ(20, small.m_capacity);
    EXPECT_EQ(48, large.m_capacity);
}

// The objects start with different capacities, so the capacity edit is blank. A density typed
// before switching back to count mode must neither fill that edit nor be saved: Ok leaves 7 and 9
// in place.
TEST_F(CapacitySectionTest, DensityTypedInAGroupIsNoCapacityForTheCount)
{
    Delay_Point& a = Point("First Delay", 5, 2, 7);
    Delay_Point& b = Point("Second Delay", 6, 4, 9);
    EXPECT_EQ(IDOK, Edit({&a, &b}, [](DialogView& d) {
                  d.Click(IDC_CAPACITY_BY_DENSITY);
                  d.SetText(IDC_DENSITY, "2");
                  EXPECT_EQ("", d.Text(IDC_CAPACITY));
                  d.Click(IDC_CAPACITY_BY_COUNT);
                  d.Ok();
              }));
    EXPECT_EQ(7, a.m_capacity);
    EXPECT_EQ(9, b.m_capacity);
}

TEST_F(CapacitySectionTest, AnObjectWithoutAnOutlineShowsNoDensity)
{
    Delay_Point& point = Point("Gate Delay", 5, 2, 7);
    // Removes the outline that Point made, leaving no area to divide by. The density has to be
    // blank on opening and stay blank after a new capacity is typed.
    point.GetGeometry().RemoveAll();
    EXPECT_EQ(IDCANCEL, Edit(point, [](DialogView& d) {
                  EXPECT_EQ("7", d.Text(IDC_CAPACITY));
                  EXPECT_EQ("", d.Text(IDC_DENSITY));
                  d.SetText(IDC_CAPACITY, "8");
                  EXPECT_EQ("", d.Text(IDC_DENSITY));
                  d.Cancel();
              }));
}

TEST_F(CapacitySectionTest, CountGroupSaveWritesTheTypedCapacityOnlyWhenChanged)
{
    Delay_Point& a = Point("First Delay", 5, 2, 7);
    Delay_Point& b = Point("Second Delay", 6, 4, 9);
    // Differing capacities show as blank, and an untouched blank means "leave each as it is", so
    // Ok must not write one value over both.
    EXPECT_EQ(IDOK, Edit({&a, &b}, [](DialogView& d) {
                  EXPECT_EQ("", d.Text(IDC_CAPACITY));
                  d.Ok();
              }));
    EXPECT_EQ(7, a.m_capacity);
    EXPECT_EQ(9, b.m_capacity);
    // A second dialog on the same objects: once a number is typed, it replaces both of the
    // differing values.
    EXPECT_EQ(IDOK, Edit({&a, &b}, [](DialogView& d) {
                  d.SetText(IDC_CAPACITY, "12");
                  d.Ok();
              }));
    EXPECT_EQ(12, a.m_capacity);
    EXPECT_EQ(12, b.m_capacity);
}

TEST_F(CapacitySectionTest, UnreadableDensityIsRefusedAndWritesNothing)
{
    Delay_Point& a = Point("First Delay", 5, 2, 7);
    Delay_Point& b = Point("Second Delay", 6, 4, 9);
    // The expected message is registered before the dialog runs, since the box appears during Ok
    // inside the lambda.
    ui.ExpectMessageBox("Please enter a number.");
    EXPECT_EQ(IDCANCEL, Edit({&a, &b}, [](DialogView& d) {
                  d.Click(IDC_CAPACITY_BY_DENSITY);
                  // A readable density comes first so that clearing the edit shows that the
                  // earlier 2 is not kept and saved. The refused Ok leaves the dialog open, which
                  // is why Cancel is needed to end it.
                  d.SetText(IDC_DENSITY, "2");
                  d.SetText(IDC_DENSITY, "");
                  d.Ok();
                  EXPECT_TRUE(d.IsOpen());
                  d.Cancel();
              }));
    EXPECT_EQ(7, a.m_capacity);
    EXPECT_EQ(9, b.m_capacity);
}

TEST_F(CapacitySectionTest, CalculateIsOfferedOnlyWhereAnEstimateCanBeMade)
{
    struct Case
    {
        const char* name;
        std::function<void(Delay_Point&, CDatabaseAccessibleSpaceManager&)> arrange;
        bool offered;
    };
    const Case cases[] = {
        {"outline and link-to point in an accessible space", [](Delay_Point&, CDatabaseAccessibleSpaceManager&) {},
         true},
        {"first link-to point in no accessible space",
         [](Delay_Point& p, CDatabaseAccessibleSpaceManager&) {
             // The second point lies inside the outline, yet the button stays disabled: the first
             // point in the list decides.
             p.SetLinkToPoints(
                 {{Vantel::Visual::e_objectElement, {500, 500, 0}}, {Vantel::Visual::e_objectElement, {1, 1, 0}}});
         },
         false},
        {"no link-to point", [](Delay_Point& p, CDatabaseAccessibleSpaceManager&) { p.SetLinkToPoints({}); }, false},
        {"no outline", [](Delay_Point& p, CDatabaseAccessibleSpaceManager&) { p.GetGeometry().RemoveAll(); }, false},
        {"the object refuses the calculator",
         [](Delay_Point& p, CDatabaseAccessibleSpaceManager&) { p.SetAllowCapacityCalculator(false); }, false},
        {"the layout is being changed",
         [](Delay_Point&, CDatabaseAccessibleSpaceManager& m) { m.SetLayoutChanging(true); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One case sets this flag on the manager shared by the whole loop, so it is cleared each
        // time to keep cases independent of their order.
        Spaces().SetLayoutChanging(false);
        Delay_Point& point = Point(c.name, 5, 2);
        c.arrange(point, Spaces());
        EXPECT_EQ(IDCANCEL, Edit(point, [&c](DialogView& d) {
                      EXPECT_EQ(c.offered, d.IsEnabled(IDC_CALCULATE_CAPACITY));
                      d.Cancel();
                  }));
    }
}

TEST_F(CapacitySectionTest, CalculateOpensNothingAndChangesNothingWhileTheSpacesCannotBeRelied)
{
    Delay_Point& point = Point("Gate Delay", 5, 2, 10);
    // Failed spaces do not disable the button, but they make the press itself do nothing: capacity
    // and density stay as they were, and Ok then saves the unchanged 10 with social distancing
    // still off.
    Spaces().SetFailedSpaceCount(2);
    EXPECT_EQ(IDOK, Edit(point, [](DialogView& d) {
                  // Offered: opening consults only whether the layout is being changed.
                  d.Click(IDC_CALCULATE_CAPACITY);
                  EXPECT_EQ("10", d.Text(IDC_CAPACITY));
                  EXPECT_EQ("1.0000", d.Text(IDC_DENSITY));
                  d.Ok();
              }));
    EXPECT_EQ(10, point.m_capacity);
    EXPECT_FALSE(point.GetSocialDistancingParams().IsUsingSocialDistance());

    // Calls the handler directly to see its return value, which a click in the dialog does not
    // show.
    KivoraHost::HostCapacityPage page;
    page.TransObjectData(&point, e_objectIntoPages);
    EXPECT_EQ(3, page.SocialDist_OnCalculatePressed(Manager()));
    // Clears the failed count before setting the next condition, so the second 3 is due to the
    // layout change alone. An empty manager argument gives the same result.
    Spaces().SetFailedSpaceCount(0);
    Spaces().SetLayoutChanging(true);
    EXPECT_EQ(3, page.SocialDist_OnCalculatePressed(Manager()));
    EXPECT_EQ(3, page.SocialDist_OnCalculatePressed({}));
}

TEST_F(CapacitySectionTest, CalculateIconFollowsTheScreenResolution)
{
    struct Case
    {
        int dpi;
        UINT icon;
    };
    // 143 and 144 sit on either side of the switch, so they fix the exact point at which the large
    // icon takes over; 144 itself already uses it.
    const Case cases[] = {{96, Resources::Icon::IDI_CALCULATE},
                          {143, Resources::Icon::IDI_CALCULATE},
                          {144, Resources::Icon::IDI_CALCULATE_LARGE},
                          {192, Resources::Icon::IDI_CALCULATE_LARGE}};
    Delay_Point& point = Point("Gate Delay", 5, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        // Set before Edit, because the icon is chosen for a dialog opened at this resolution.
        CDPIAwareness::SetXDpi(c.dpi);
        EXPECT_EQ(IDCANCEL, Edit(point, [&c](DialogView& d) {
                      // BM_GETIMAGE returns the icon handle that the button holds, which is then
                      // mapped back to its resource id for comparison.
                      const auto icon = reinterpret_cast<HICON>(
                          SendMessage(d.Control(IDC_CALCULATE_CAPACITY), BM_GETIMAGE, IMAGE_ICON, 0));
                      EXPECT_EQ(c.icon, Headless::IconResourceId(icon));
                      d.Cancel();
                  }));
    }
}

TEST_F(CapacitySectionTest, OutlineIsTheGeometrysFirstPolyline)
{
    Delay_Point point;
    // A point without geometry and a null object both have to give null rather than fail.
    EXPECT_EQ(nullptr, GetDestinationNodePolyLine(&point, Vantel::Visual::e_objectElement));
    EXPECT_EQ(nullptr, GetDestinationNodePolyLine(nullptr, Vantel::Visual::e_objectElement));
    // The two outlines differ in area, 1 against 81, so the area check below tells which was
    // returned; the one added first must win.
    point.GetGeometry().AddObject(std::make_unique<DXF_PolyLine>(Rectangle(0, 0, 1, 1), true));
    point.GetGeometry().AddObject(std::make_unique<DXF_PolyLine>(Rectangle(0, 0, 9, 9), true));
    const DXF_PolyLine* outline = GetDestinationNodePolyLine(&point, Vantel::Visual::e_objectElement);
    // A fatal assertion, since the next line dereferences the pointer.
    ASSERT_NE(nullptr, outline);
    EXPECT_DOUBLE_EQ(1.0, outline->CalculateArea(MATRIX4::Identity()));
    // The outline exists by now, so null here comes from the element type asked for, not from
    // missing geometry.
    EXPECT_EQ(nullptr, GetDestinationNodePolyLine(&point, Vantel::Visual::e_stairUpEnd));
}

} // namespace
