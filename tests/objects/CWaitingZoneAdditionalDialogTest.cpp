// The waiting zone's additional page in a sheet of its own: what it adds to the delay point's twin (the use of the
// zone's availability), its own help document and ids, and group edit of its fields.

#include "objects/CWaitingZoneAdditionalDialog.h"

#include "platform/kivora/CWaitingZone.h"
#include "platform/quendra/CQuendraApp.h"
#include "platform/zantor/MATRIX4.h"
#include "resources/tables/AdditionalParametersPages.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/OnePageSheet.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using Facing = CFacingDirectionPageUI;
using KivoraTest::GroupEditCase;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using Sheet = KivoraTest::OnePageSheet<CWaitingZoneAdditionalDialog, KivoraTest::TypedPageTransfer<CWaitingZone>>;

// Short names for the behaviour values, typed as the std::uint32_t that Seed takes, to keep each
// row of the group table readable.
constexpr std::uint32_t None = WaitingEntityBehaviour::e_behaviourNone;
constexpr std::uint32_t Vehicle = WaitingEntityBehaviour::e_behaviourVehicle;

// The page cannot be opened by itself, so the harness runs it inside a OnePageSheet whose transfer
// is typed for CWaitingZone.
class WaitingZoneAdditionalPageTest : public KivoraTest::ObjectSheetHarness<Sheet>
{
protected:
    // Both accessors look the zone up on each call and dereference the result unchecked, so the
    // names must exist in the sample project.
    CWaitingZone& Platform() { return *factory.Find<CWaitingZone>(SampleProject::PlatformWaiting); }
    CWaitingZone& Lounge() { return *factory.Find<CWaitingZone>(SampleProject::LoungeWaiting); }
};

class WaitingZoneAdditionalRoadTest : public WaitingZoneAdditionalPageTest,
                                      public testing::WithParamInterface<SheetRoad>
{
};

TEST_P(WaitingZoneAdditionalRoadTest, AZoneShowsItsValuesAndTheChangesAreWritten)
{
    CWaitingZone& zone = Platform();
    zone.GetFrame().SetMatrix(MATRIX4::Translation(4, 2, 0));
    // The values are apply, angle and tolerance, in that order. Apply is on, so the angle and
    // tolerance count as in use when the page opens.
    zone.GetFacingDirection() = {true, 30.0, 5.0};
    zone.SetSpecialBehaviourType(Vehicle);
    zone.SetSpecialBehaviourVehicleDiffusing(true);
    // Starts unticked so that the single click in the script turns it on and the save has a
    // visible effect.
    zone.m_useAvailability = false;
    EXPECT_EQ(IDOK, EditOn(GetParam(), zone, [](DialogView& d) {
                  EXPECT_TRUE(d.IsChecked(Facing::IDC_APPLY_FACING));
                  // Compared as a number, so the test does not depend on how the page formats it:
                  // \"30\" and \"30.00\" both pass.
                  EXPECT_DOUBLE_EQ(30.0, std::stod(d.Text(Facing::IDC_FACING_ANGLE)));
                  EXPECT_TRUE(d.IsChecked(IDC_WAITING_BEHAVIOUR_VEHICLE));
                  EXPECT_TRUE(d.IsChecked(IDC_WAITING_VEHICLE_DIFFUSING));
                  EXPECT_TRUE(d.IsEnabled(IDC_WAITING_VEHICLE_WAITING));
                  // CheckState is used here because it tells unticked from indeterminate; one zone
                  // must show a definite state.
                  EXPECT_EQ(BST_UNCHECKED, d.CheckState(IDC_WAITING_USE_AVAILABILITY));
                  d.Click(IDC_WAITING_USE_AVAILABILITY);
                  d.Click(IDC_WAITING_VEHICLE_WAITING);
                  d.SetText(Facing::IDC_FACING_TOLERANCE, "20");
                  d.Ok();
              }));
    CWaitingZone& written = *factory.Find<CWaitingZone>(SampleProject::PlatformWaiting);
    // Changed and unchanged fields are checked side by side: availability, waiting and the
    // tolerance were edited, while diffusing and the angle must come through the save as they were
    // set.
    EXPECT_TRUE(written.m_useAvailability);
    EXPECT_TRUE(written.IsSpecialBehaviourVehicleWaiting());
    EXPECT_TRUE(written.IsSpecialBehaviourVehicleDiffusing());
    EXPECT_EQ(20.0, written.GetFacingDirection().m_tolerance);
    EXPECT_EQ(30.0, written.GetFacingDirection().m_angle);
}

// The data-clones editor enables every control of a page it shows; the page's rules hold after it.
TEST_P(WaitingZoneAdditionalRoadTest, TheEnableRulesHoldOnEachRoad)
{
    CWaitingZone& zone = Platform();
    // Apply is off although an angle is stored, so the angle field must be disabled because of the
    // flag and not for lack of a value.
    zone.GetFacingDirection() = {false, 30.0, 5.0};
    // With no special behaviour the two vehicle options have nothing to act on, so both boxes must
    // be disabled.
    zone.SetSpecialBehaviourType(None);
    EXPECT_EQ(IDCANCEL, EditOn(GetParam(), zone, [](DialogView& d) {
                  EXPECT_FALSE(d.IsEnabled(Facing::IDC_FACING_ANGLE));
                  EXPECT_FALSE(d.IsEnabled(IDC_WAITING_VEHICLE_DIFFUSING));
                  EXPECT_FALSE(d.IsEnabled(IDC_WAITING_VEHICLE_WAITING));
                  d.Cancel();
              }));
}

INSTANTIATE_TEST_SUITE_P(Roads, WaitingZoneAdditionalRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             return KivoraTest::RoadName(info.param);
                         });

TEST_F(WaitingZoneAdditionalPageTest, TheHelpButtonOpensTheWaitingZonesDocument)
{
    CQuendraApp app;
    std::vector<std::string> opened;
    // The viewer is replaced by one that records the requested name. It captures the vector by
    // reference, so the vector has to live until the edit below has ended.
    app.SetHelpViewer([&opened](const CString& name) { opened.emplace_back(name.GetString()); });
    EXPECT_EQ(IDCANCEL, Edit(Platform(), [](DialogView& d) {
                  d.Click(IDC_WAITING_BEHAVIOUR_HELP);
                  d.Cancel();
              }));
    // Comparing the whole vector checks the count too: one click must ask for one document, and it
    // must be the waiting zone's own.
    EXPECT_EQ(std::vector<std::string>{"Entity Behaviour Modification Options WAITING ZONE.rtf"}, opened);
}

// Sets the fields that the group cases vary. Angle 0 and tolerance 5 are the same for every zone
// seeded here, so these two never differ within a group.
void Seed(CWaitingZone& zone, bool apply, std::uint32_t type, bool diffusing, bool useAvailability)
{
    zone.GetFacingDirection() = {apply, 0.0, 5.0};
    zone.SetSpecialBehaviourType(type);
    zone.SetSpecialBehaviourVehicleDiffusing(diffusing);
    zone.m_useAvailability = useAvailability;
}

// Builds the check for one case: apply, diffusing and use of availability, first for zone a, then
// for zone b. The behaviour type is not compared.
std::function<void(const CWaitingZone&, const CWaitingZone&)> Expect(bool applyA, bool diffusingA, bool useA,
                                                                     bool applyB, bool diffusingB, bool useB)
{
    // Captures by value, because the checker is called after Expect has returned and its
    // parameters are gone.
    return [=](const CWaitingZone& a, const CWaitingZone& b) {
        EXPECT_EQ(applyA, a.GetFacingDirection().m_apply);
        EXPECT_EQ(diffusingA, a.IsSpecialBehaviourVehicleDiffusing());
        EXPECT_EQ(useA, a.m_useAvailability);
        EXPECT_EQ(applyB, b.GetFacingDirection().m_apply);
        EXPECT_EQ(diffusingB, b.IsSpecialBehaviourVehicleDiffusing());
        EXPECT_EQ(useB, b.m_useAvailability);
    };
}

TEST_F(WaitingZoneAdditionalPageTest, AGroupWritesOnlyWhatTheUserChanged)
{
    // Each row holds a name, the seeding of both zones, the user's actions and the check after
    // saving. For instance, the first row seeds use of availability as true and false, sees an
    // indeterminate box, touches nothing, and expects true and false again.
    const GroupEditCase<CWaitingZone> cases[] = {
        {"use of availability differs, untouched",
         [](CWaitingZone& a, CWaitingZone& b) {
             Seed(a, false, None, false, true), Seed(b, false, None, false, false);
         },
         [](DialogView& d) { EXPECT_EQ(BST_INDETERMINATE, d.CheckState(IDC_WAITING_USE_AVAILABILITY)); },
         Expect(false, false, true, false, false, false)},
        {"use of availability differs, ticked for all",
         [](CWaitingZone& a, CWaitingZone& b) {
             // Seeded true and false as in the first row, but here one click on the indeterminate
             // box must tick it, and the save then writes true to both zones.
             Seed(a, false, None, false, true), Seed(b, false, None, false, false);
         },
         [](DialogView& d) { d.Click(IDC_WAITING_USE_AVAILABILITY); }, Expect(false, false, true, false, false, true)},
        {"use of availability agreed, unticked",
         [](CWaitingZone& a, CWaitingZone& b) { Seed(a, false, None, false, true), Seed(b, false, None, false, true); },
         [](DialogView& d) { d.Click(IDC_WAITING_USE_AVAILABILITY); },
         Expect(false, false, false, false, false, false)},
        {"diffusing differs, untouched",
         [](CWaitingZone& a, CWaitingZone& b) {
             // Both zones have the vehicle behaviour and differ in diffusing alone, so the box is
             // indeterminate but still enabled.
             Seed(a, true, Vehicle, true, false), Seed(b, true, Vehicle, false, false);
         },
         [](DialogView& d) {
             EXPECT_EQ(BST_INDETERMINATE, d.CheckState(IDC_WAITING_VEHICLE_DIFFUSING));
             EXPECT_TRUE(d.IsEnabled(IDC_WAITING_VEHICLE_DIFFUSING));
         },
         Expect(true, true, false, true, false, false)},
        {"apply agreed, unticked",
         [](CWaitingZone& a, CWaitingZone& b) { Seed(a, true, None, false, false), Seed(b, true, None, false, false); },
         [](DialogView& d) {
             d.Click(Facing::IDC_APPLY_FACING);
             // The angle field must react to the click at once, before the group is saved.
             EXPECT_FALSE(d.IsEnabled(Facing::IDC_FACING_ANGLE));
         },
         Expect(false, false, false, false, false, false)},
    };
    // Platform becomes zone a and Lounge zone b in every row. Each row seeds its fields again, so
    // it does not lean on what the row before it saved.
    RunGroupCases<CWaitingZone>(cases, Platform(), Lounge());
}

TEST_F(WaitingZoneAdditionalPageTest, CancelWritesNothing)
{
    CWaitingZone& zone = Lounge();
    // Taken before the sheet opens; the script then changes a value in several parts of the page,
    // and a single one leaking through on Cancel breaks the equality.
    const std::unique_ptr<CGenericObject> before(zone.Clone());
    EXPECT_EQ(IDCANCEL, Edit(zone, [](DialogView& d) {
                  d.Click(IDC_WAITING_USE_AVAILABILITY);
                  d.Click(IDC_WAITING_BEHAVIOUR_VEHICLE);
                  d.Click(Facing::IDC_APPLY_FACING);
                  d.SetText(Facing::IDC_FACING_TOLERANCE, "20");
                  d.Cancel();
              }));
    EXPECT_TRUE(before->IsEqualTo(zone));
}

TEST_F(WaitingZoneAdditionalPageTest, AnImmutableZoneShowsEveryControlDisabled)
{
    CWaitingZone& zone = Platform();
    // Apply and the vehicle behaviour are switched on so that the enable rules alone would leave
    // the angle, tolerance and vehicle boxes usable. Their being disabled is then due to the
    // immutable flag.
    zone.GetFacingDirection().m_apply = true;
    zone.SetSpecialBehaviourType(Vehicle);
    zone.SetSystemImmutable(true);
    EditInClones(zone, [](DialogView& d) {
        // The list includes the help button, which edits nothing but must be disabled too. The
        // control id is streamed so that a failure tells which one was left enabled.
        for (const int control :
             {Facing::IDC_APPLY_FACING, Facing::IDC_FACING_ANGLE, Facing::IDC_FACING_TOLERANCE,
              IDC_WAITING_BEHAVIOUR_NONE, IDC_WAITING_BEHAVIOUR_VEHICLE, IDC_WAITING_BEHAVIOUR_PLATFORM,
              IDC_WAITING_VEHICLE_DIFFUSING, IDC_WAITING_VEHICLE_WAITING, IDC_WAITING_BEHAVIOUR_HELP,
              IDC_WAITING_USE_AVAILABILITY})
            EXPECT_FALSE(d.IsEnabled(control)) << control;
        d.Cancel();
    });
}

} // namespace
