// The delay point's additional page in a sheet of its own: the facing angle shown in world coordinates and stored
// in each point's frame, the special behaviour and its vehicle options, the help document, and group edit.

#include "objects/CDelayAdditionalDialog.h"

#include "platform/kivora/Delay_Point.h"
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
using Sheet = KivoraTest::OnePageSheet<CDelayAdditionalDialog, KivoraTest::TypedPageTransfer<Delay_Point>>;

// Takes the 16 elements row by row, so the constants below can be written as four rows of four.
MATRIX4 Matrix(std::array<double, 16> elements)
{
    MATRIX4 matrix;
    matrix.m = elements;
    return matrix;
}

// Points are row vectors: the first row is where the x axis goes.
const MATRIX4 QuarterTurn = Matrix({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
// Negating x turns a direction of angle a into 180 - a: 30 becomes 150. The mirror is its own
// inverse, so a typed 100 is stored as 80.
const MATRIX4 MirrorX = Matrix({-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
// Doubling x flattens directions towards the x axis. 45 degrees, the direction (1, 1), becomes (2,
// 1), whose angle is atan(1/2) = 26.565051. Going back, a world angle of 45 has the direction
// (0.5, 1) in the point's frame, which is atan(2) = 63.434949.
const MATRIX4 StretchX = Matrix({2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});

// Use this where the edit holds a number: std::stod throws on empty text, which is what a group
// shows when its angles differ.
double Shown(const DialogView& d, int edit)
{
    return std::stod(d.Text(edit));
}

// The page is tested in a one-page sheet. The two points are dereferenced straight from Find, so
// the sample project must contain both.
class DelayAdditionalPageTest : public KivoraTest::ObjectSheetHarness<Sheet>
{
protected:
    Delay_Point& Barriers() { return *factory.Find<Delay_Point>(SampleProject::TicketBarriers); }
    Delay_Point& Desk() { return *factory.Find<Delay_Point>(SampleProject::InformationDesk); }
};

// Each case checks both directions through the frame's matrix: stored is converted to shown when
// the sheet opens, and typed is converted to storedAfterTyping when it is saved.
struct TransformCase
{
    const char* name;
    MATRIX4 matrix;
    double stored;
    double shown;
    const char* typed;
    double storedAfterTyping;
};

// The stored angle passes through the frame's matrix for display and through its inverse on
// saving. With the quarter turn, a stored 0 shows as 90 and a typed 180 is stored as 180 - 90 =
// 90. A translation moves the point but turns nothing, so 30 stays 30.
TEST_F(DelayAdditionalPageTest, TheAngleIsShownInTheWorldAndStoredInThePointsFrame)
{
    const TransformCase cases[] = {
        {"identity", MATRIX4::Identity(), 30.0, 30.0, "120", 120.0},
        {"quarter turn", QuarterTurn, 0.0, 90.0, "180", 90.0},
        {"translation", MATRIX4::Translation(10, 5, 0), 30.0, 30.0, "120", 120.0},
        {"mirror", MirrorX, 30.0, 150.0, "100", 80.0},
        {"stretched along x", StretchX, 45.0, 26.565051, "45", 63.434949},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        Delay_Point& point = Barriers();
        point.GetFrame().SetMatrix(c.matrix);
        point.GetFacingDirection() = {true, c.stored, 10.0};
        // The same point serves all cases and its record of visual calls keeps growing, so each
        // case compares against the record as it stood at its own start.
        const std::vector<bool> visualsBefore = point.GetExchangeVisualCalls();
        EXPECT_EQ(IDOK, Edit(point, [&c](DialogView& d) {
                      EXPECT_NEAR(c.shown, Shown(d, Facing::IDC_FACING_ANGLE), 1e-3);
                      d.Ok();
                  }));
        // This comparison is exact on purpose. Converting the displayed text back would bring in
        // rounding, for instance 26.565051 would not return precisely to 45, so an angle the user
        // did not touch must keep its stored value.
        EXPECT_EQ(c.stored, point.GetFacingDirection().m_angle) << "untouched";
        EXPECT_EQ(IDOK, Edit(point, [&c](DialogView& d) {
                      d.SetText(Facing::IDC_FACING_ANGLE, c.typed);
                      d.Ok();
                  }));
        // The expected angles are written with six decimals and the typed one passes through a
        // matrix, so a small tolerance is needed here. The facing tolerance is no direction and
        // stays exactly 10 under every matrix.
        EXPECT_NEAR(c.storedAfterTyping, point.GetFacingDirection().m_angle, 1e-4) << "typed";
        EXPECT_EQ(10.0, point.GetFacingDirection().m_tolerance);
        // Both saves brought the visual into line with the point.
        std::vector<bool> visuals = visualsBefore;
        visuals.insert(visuals.end(), {true, true});
        EXPECT_EQ(visuals, point.GetExchangeVisualCalls());
        point.GetFrame().SetMatrix(MATRIX4::Identity());
    }
}

// The sample's desk stands turned a quarter and stores 0; the barriers are not turned and store 90.
TEST_F(DelayAdditionalPageTest, PointsFacingTheSameWayInTheWorldShareTheirAngle)
{
    Delay_Point& barriers = Barriers();
    Delay_Point& desk = Desk();
    EXPECT_EQ(IDOK, Edit({&barriers, &desk}, [](DialogView& d) {
                  // The desk's stored 0 plus its quarter turn is 90 in the world, equal to the
                  // barriers' 90. The group compares world angles, so the edit shows a number
                  // instead of staying blank.
                  EXPECT_NEAR(90.0, Shown(d, Facing::IDC_FACING_ANGLE), 1e-9);
                  d.SetText(Facing::IDC_FACING_ANGLE, "270");
                  d.Ok();
              }));
    // Each in its own frame.
    EXPECT_NEAR(270.0, barriers.GetFacingDirection().m_angle, 1e-9);
    // The typed 270 is a world angle: less the desk's quarter turn it is stored as 270 - 90 = 180,
    // while the barriers store 270 unchanged.
    EXPECT_NEAR(180.0, desk.GetFacingDirection().m_angle, 1e-9);
    // One save of the group updates the visual of each point once.
    EXPECT_EQ(std::vector<bool>{true}, barriers.GetExchangeVisualCalls());
    EXPECT_EQ(std::vector<bool>{true}, desk.GetExchangeVisualCalls());
}

// Names the edit that gets the bad text and the message expected when OK refuses it.
struct RefusalCase
{
    const char* name;
    int edit;
    const char* text;
    const char* message;
};

// The values lie just above the limits: 360.5 against 360 for the angle and 181 against 180 for
// the tolerance. OK must show the message and write nothing.
TEST_F(DelayAdditionalPageTest, AnglesAndTolerancesOutOfRangeKeepTheSheetOpen)
{
    const RefusalCase cases[] = {
        {"angle above a turn", Facing::IDC_FACING_ANGLE, "360.5", "Please enter a number between 0 and 360."},
        {"tolerance above a half turn", Facing::IDC_FACING_TOLERANCE, "181",
         "Please enter a number between 0 and 180."},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        Delay_Point& point = Barriers();
        point.GetFacingDirection() = {true, 30.0, 5.0};
        ui.ExpectMessageBox(c.message);
        EXPECT_EQ(IDCANCEL, Edit(point, [&c](DialogView& d) {
                      d.SetText(c.edit, c.text);
                      d.Ok();
                      // The refused OK leaves the sheet open, so the test has to cancel it, and
                      // that is why Edit returns IDCANCEL.
                      EXPECT_TRUE(d.IsOpen());
                      d.Cancel();
                  }));
        EXPECT_EQ(30.0, point.GetFacingDirection().m_angle);
        EXPECT_EQ(5.0, point.GetFacingDirection().m_tolerance);
    }
}

// The clicks go from none to vehicle, platform, vehicle and none again, so the two options are
// seen switching on and off from both sides.
TEST_F(DelayAdditionalPageTest, OnlyVehiclesHaveTheDiffusingAndWaitingOptions)
{
    Delay_Point& point = Barriers();
    EXPECT_EQ(IDOK, Edit(point, [](DialogView& d) {
                  EXPECT_TRUE(d.IsChecked(IDC_DELAY_BEHAVIOUR_NONE));
                  const std::pair<int, bool> clicks[] = {{IDC_DELAY_BEHAVIOUR_VEHICLE, true},
                                                         {IDC_DELAY_BEHAVIOUR_PLATFORM, false},
                                                         {IDC_DELAY_BEHAVIOUR_VEHICLE, true},
                                                         {IDC_DELAY_BEHAVIOUR_NONE, false}};
                  for (const auto& [radio, enabled] : clicks) {
                      d.Click(radio);
                      EXPECT_EQ(enabled, d.IsEnabled(IDC_DELAY_VEHICLE_DIFFUSING)) << radio;
                      EXPECT_EQ(enabled, d.IsEnabled(IDC_DELAY_VEHICLE_WAITING)) << radio;
                  }
                  // The loop ended on none, which disables the options. Vehicle has to be chosen
                  // again before the waiting box can be ticked.
                  d.Click(IDC_DELAY_BEHAVIOUR_VEHICLE);
                  d.Click(IDC_DELAY_VEHICLE_WAITING);
                  d.Ok();
              }));
    EXPECT_EQ(WaitingEntityBehaviour::e_behaviourVehicle, point.GetSpecialBehaviourType());
    EXPECT_TRUE(point.IsSpecialBehaviourVehicleWaiting());
    EXPECT_FALSE(point.IsSpecialBehaviourVehicleDiffusing());
}

// The first edit runs before any CQuendraApp object exists, and the click must simply pass without
// one. The second edit repeats the click while the application is alive.
TEST_F(DelayAdditionalPageTest, TheHelpButtonOpensTheDelayPointsDocumentOnlyWithAnApplication)
{
    EXPECT_EQ(IDCANCEL, Edit(Barriers(), [](DialogView& d) {
                  d.Click(IDC_DELAY_BEHAVIOUR_HELP);
                  d.Cancel();
              }));
    CQuendraApp app;
    std::vector<std::string> opened;
    // The replacement viewer only records the requested name in the captured vector, so the test
    // can check the document without opening it.
    app.SetHelpViewer([&opened](const CString& name) { opened.emplace_back(name.GetString()); });
    EXPECT_EQ(IDCANCEL, Edit(Barriers(), [](DialogView& d) {
                  d.Click(IDC_DELAY_BEHAVIOUR_HELP);
                  d.Cancel();
              }));
    EXPECT_EQ(std::vector<std::string>{"Entity Behaviour Modification Options DELAY POINT.rtf"}, opened);
}

// Sets all six values that Expected compares. The cases reuse the same two points, so a value left
// unset would carry over from the case before.
void Seed(Delay_Point& point, bool apply, double angle, double tolerance, std::uint32_t type, bool diffusing,
          bool waiting)
{
    point.GetFacingDirection() = {apply, angle, tolerance};
    point.SetSpecialBehaviourType(type);
    point.SetSpecialBehaviourVehicleDiffusing(diffusing);
    point.SetSpecialBehaviourVehicleWaiting(waiting);
}

// The fields follow the order of Seed's parameters after the point, so a seed and its expected
// result can be read side by side.
struct Expected
{
    bool apply;
    double angle;
    double tolerance;
    std::uint32_t type;
    bool diffusing;
    bool waiting;
};

// Builds the check for a group case. The expected values are captured by copy because the returned
// function runs after this call has ended and its parameters are gone.
std::function<void(const Delay_Point&, const Delay_Point&)> Expect(Expected a, Expected b)
{
    return [a, b](const Delay_Point& first, const Delay_Point& second) {
        // Walks through both points with the same checks, each paired with its own expected
        // values.
        for (const auto& [point, e] : {std::pair{&first, a}, std::pair{&second, b}}) {
            EXPECT_EQ(e.apply, point->GetFacingDirection().m_apply);
            EXPECT_DOUBLE_EQ(e.angle, point->GetFacingDirection().m_angle);
            EXPECT_DOUBLE_EQ(e.tolerance, point->GetFacingDirection().m_tolerance);
            EXPECT_EQ(e.type, point->GetSpecialBehaviourType());
            EXPECT_EQ(e.diffusing, point->IsSpecialBehaviourVehicleDiffusing());
            EXPECT_EQ(e.waiting, point->IsSpecialBehaviourVehicleWaiting());
        }
    };
}

constexpr std::uint32_t None = WaitingEntityBehaviour::e_behaviourNone;
constexpr std::uint32_t Vehicle = WaitingEntityBehaviour::e_behaviourVehicle;
constexpr std::uint32_t Platform = WaitingEntityBehaviour::e_behaviourPlatform;

// Where the two points differ, a control shows no value: a blank edit, an indeterminate box or no
// radio button ticked. If left alone it must write nothing, so each point keeps its own value;
// once changed, the new value goes to both. Each case gives a name, the seed, the user's action
// and the expected state of both points.
TEST_F(DelayAdditionalPageTest, AGroupWritesOnlyWhatTheUserChanged)
{
    // For cases where doing nothing is the whole action and the result alone is checked.
    auto untouched = [](DialogView&) {};
    const GroupEditCase<Delay_Point> cases[] = {
        {"apply differs, untouched",
         [](Delay_Point& a, Delay_Point& b) {
             Seed(a, true, 10, 5, None, false, false), Seed(b, false, 10, 5, None, false, false);
         },
         [](DialogView& d) { EXPECT_EQ(BST_INDETERMINATE, d.CheckState(Facing::IDC_APPLY_FACING)); },
         Expect({true, 10, 5, None, false, false}, {false, 10, 5, None, false, false})},
        {"apply differs, checked for all",
         [](Delay_Point& a, Delay_Point& b) {
             // One click on the indeterminate box ticks it, so both points end up with apply set.
             Seed(a, true, 10, 5, None, false, false), Seed(b, false, 10, 5, None, false, false);
         },
         [](DialogView& d) { d.Click(Facing::IDC_APPLY_FACING); },
         Expect({true, 10, 5, None, false, false}, {true, 10, 5, None, false, false})},
        {"angles differ, untouched",
         [](Delay_Point& a, Delay_Point& b) {
             Seed(a, true, 10, 5, None, false, false), Seed(b, true, 20, 5, None, false, false);
         },
         [](DialogView& d) { EXPECT_EQ("", d.Text(Facing::IDC_FACING_ANGLE)); },
         Expect({true, 10, 5, None, false, false}, {true, 20, 5, None, false, false})},
        {"angles differ, one typed",
         [](Delay_Point& a, Delay_Point& b) {
             // The typed 45 replaces both 10 and 20.
             Seed(a, true, 10, 5, None, false, false), Seed(b, true, 20, 5, None, false, false);
         },
         [](DialogView& d) { d.SetText(Facing::IDC_FACING_ANGLE, "45"); },
         Expect({true, 45, 5, None, false, false}, {true, 45, 5, None, false, false})},
        {"tolerances differ, untouched",
         [](Delay_Point& a, Delay_Point& b) {
             Seed(a, true, 10, 5, None, false, false), Seed(b, true, 10, 8, None, false, false);
         },
         untouched, Expect({true, 10, 5, None, false, false}, {true, 10, 8, None, false, false})},
        {"tolerance agreed, another typed",
         [](Delay_Point& a, Delay_Point& b) {
             // Both points agree on 5 here, so the edit starts with a common value and the change
             // must still reach both.
             Seed(a, true, 10, 5, None, false, false), Seed(b, true, 10, 5, None, false, false);
         },
         [](DialogView& d) { d.SetText(Facing::IDC_FACING_TOLERANCE, "12.5"); },
         Expect({true, 10, 12.5, None, false, false}, {true, 10, 12.5, None, false, false})},
        {"types differ, untouched",
         [](Delay_Point& a, Delay_Point& b) {
             // With none on one point and platform on the other, neither radio button may be
             // ticked, as ticking one would claim a shared type.
             Seed(a, true, 10, 5, None, false, false), Seed(b, true, 10, 5, Platform, false, false);
         },
         [](DialogView& d) {
             EXPECT_FALSE(d.IsChecked(IDC_DELAY_BEHAVIOUR_NONE));
             EXPECT_FALSE(d.IsChecked(IDC_DELAY_BEHAVIOUR_PLATFORM));
         },
         Expect({true, 10, 5, None, false, false}, {true, 10, 5, Platform, false, false})},
        {"types differ, vehicle chosen",
         [](Delay_Point& a, Delay_Point& b) {
             Seed(a, true, 10, 5, None, false, false), Seed(b, true, 10, 5, Platform, false, false);
         },
         [](DialogView& d) { d.Click(IDC_DELAY_BEHAVIOUR_VEHICLE); },
         Expect({true, 10, 5, Vehicle, false, false}, {true, 10, 5, Vehicle, false, false})},
        {"diffusing differs, untouched",
         [](Delay_Point& a, Delay_Point& b) {
             // Both points are of the vehicle type, because the diffusing and waiting options are
             // enabled for that type alone.
             Seed(a, true, 10, 5, Vehicle, true, false), Seed(b, true, 10, 5, Vehicle, false, false);
         },
         [](DialogView& d) { EXPECT_EQ(BST_INDETERMINATE, d.CheckState(IDC_DELAY_VEHICLE_DIFFUSING)); },
         Expect({true, 10, 5, Vehicle, true, false}, {true, 10, 5, Vehicle, false, false})},
        {"diffusing differs, ticked for all",
         [](Delay_Point& a, Delay_Point& b) {
             Seed(a, true, 10, 5, Vehicle, true, false), Seed(b, true, 10, 5, Vehicle, false, false);
         },
         [](DialogView& d) { d.Click(IDC_DELAY_VEHICLE_DIFFUSING); },
         Expect({true, 10, 5, Vehicle, true, false}, {true, 10, 5, Vehicle, true, false})},
        {"waiting agreed, unticked",
         [](Delay_Point& a, Delay_Point& b) {
             // Both points start with waiting ticked, so a single click clears it for both.
             Seed(a, true, 10, 5, Vehicle, false, true), Seed(b, true, 10, 5, Vehicle, false, true);
         },
         [](DialogView& d) { d.Click(IDC_DELAY_VEHICLE_WAITING); },
         Expect({true, 10, 5, Vehicle, false, false}, {true, 10, 5, Vehicle, false, false})},
    };
    // The sample's desk is turned a quarter. Left that way, equal stored angles of 10 would show
    // as 10 and 100 in the world and count as different, and a typed 45 would not be stored as 45.
    // With the identity the expected angles can be the typed ones.
    Desk().GetFrame().SetMatrix(MATRIX4::Identity());
    RunGroupCases<Delay_Point>(cases, Barriers(), Desk());
}

TEST_F(DelayAdditionalPageTest, CancelWritesNothing)
{
    Delay_Point& point = Barriers();
    point.GetFacingDirection().m_apply = false;
    // The copy is taken after apply has been cleared, so it holds the exact state the cancelled
    // edit must leave behind. The clicks below then change the facing and the behaviour alike.
    const std::unique_ptr<CGenericObject> before(point.Clone());
    EXPECT_EQ(IDCANCEL, Edit(point, [](DialogView& d) {
                  d.Click(Facing::IDC_APPLY_FACING);
                  d.SetText(Facing::IDC_FACING_ANGLE, "45");
                  d.Click(IDC_DELAY_BEHAVIOUR_VEHICLE);
                  d.Click(IDC_DELAY_VEHICLE_DIFFUSING);
                  d.Cancel();
              }));
    EXPECT_TRUE(before->IsEqualTo(point));
    // Cancel must not refresh the visual either, since nothing was saved.
    EXPECT_TRUE(point.GetExchangeVisualCalls().empty());
}

TEST_F(DelayAdditionalPageTest, AnImmutablePointShowsEveryControlDisabled)
{
    Delay_Point& point = Barriers();
    point.GetFacingDirection().m_apply = true;
    // The vehicle type would normally enable the diffusing and waiting boxes, so finding them
    // disabled below is due to the immutable flag and not to the type.
    point.SetSpecialBehaviourType(Vehicle);
    point.SetSystemImmutable(true);
    EditInClones(point, [](DialogView& d) {
        for (const int control : {Facing::IDC_APPLY_FACING, Facing::IDC_FACING_ANGLE, Facing::IDC_FACING_TOLERANCE,
                                  IDC_DELAY_BEHAVIOUR_NONE, IDC_DELAY_BEHAVIOUR_VEHICLE, IDC_DELAY_BEHAVIOUR_PLATFORM,
                                  IDC_DELAY_VEHICLE_DIFFUSING, IDC_DELAY_VEHICLE_WAITING, IDC_DELAY_BEHAVIOUR_HELP})
            EXPECT_FALSE(d.IsEnabled(control)) << control;
        d.Cancel();
    });
}

} // namespace
