// The stair parameters page as a user meets it in a sheet that records what the page asks of it: the direction a
// stair or a group shows and which buttons it leaves, the sheet's per-direction tabs after each click, the notice,
// the checks that keep the sheet open, and what OK writes.

#include "objects/CStairPropertyPage.h"

#include "framework/CKivUIDataClonePropertySheet.h"
#include "objects/StairPageSheet.h"
#include "platform/kivora/CLinkFromToStair.h"
#include "platform/kivora/CLinking.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/Exit.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "resources/tables/StairParametersPage.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/SampleProject.h"
#include "tests/support/StairInvariant.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::ExpectStairInvariant;
using KivoraTest::LinksOf;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Stair = CNewStairObject;

// Raised by OK when a group shows no direction although at least one direction button can still be
// chosen. It comes with the exclamation icon and leaves the sheet open.
constexpr const char* NoDirection = "Please specify the direction of entities on the Stair.";
// Raised by OK when none of the three link options is chosen. The user can then choose one and
// press OK again in the same dialog.
constexpr const char* NoLinkOption = "Please specify a routing behaviour under the Link Properties for this stair.";
// Expected for an existing upward stair only. A new stair turned bidirectional gets all its tabs
// at once and has no notice in the tables below.
constexpr const char* FromUp = "Changing from Upward to Bidirectional Stairs\n\nThe downward links page needs to be "
                               "updated; it will not be available until the next edit.";
constexpr const char* FromDown = "Changing from Downward to Bidirectional Stairs\n\nThe upward links page needs to be "
                                 "updated; it will not be available until the next edit.";
// Both factor edits share this text, and the bounds it names are themselves accepted values.
constexpr const char* RangeMessage = "Please enter a number between 0 and 100000.";

// What the page asked of its sheet, in order: "tab N on|off" and "links M"; and what a group write-back answered.
std::vector<std::string>& SheetCalls()
{
    // A function-local static is one list for the whole test process, so entries outlive the sheet
    // and the test that made them. The fixture's constructor empties it, and tests that compare
    // the exact list within a loop must also clear it per row.
    static std::vector<std::string> calls;
    return calls;
}

// The stairs sheet's part the page talks to, with the page as its only tab.
class RecordingStairSheet : public CKivUIDataClonePropertySheet, public StairPageSheet
{
public:
    // The page is a member handed over by address, so it must not be deleted or outlive the sheet.
    // AddPage runs in the constructor body, when m_page has already been constructed; calling it
    // from a base class would be too early.
    explicit RecordingStairSheet(LPCTSTR caption) : CKivUIDataClonePropertySheet(caption) { AddPage(&m_page); }
    explicit RecordingStairSheet(UINT caption) : CKivUIDataClonePropertySheet(caption) { AddPage(&m_page); }
    RecordingStairSheet() { AddPage(&m_page); }

    // The cast yields null for an object that is not a stair, and that null goes on to the page,
    // which has to decide the answer.
    int TransObjectData(CGenericObject* object, int direction) override
    {
        return m_page.TransObjectData(dynamic_cast<Stair*>(object), PageTransferDirection(direction));
    }
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override
    {
        // The page's answer is returned unchanged so the sheet reacts as it would without the
        // recording. Only the direction from pages into objects is logged; loading a group leaves
        // no entry, which keeps the list about clicks and write-backs.
        const int answer = m_page.TransObjectArrayData(objects, PageTransferDirection(direction));
        if (direction == e_pagesIntoObject) SheetCalls().push_back("write-back " + std::to_string(answer));
        return answer;
    }
    bool CanGroupEdit() override { return true; }
    // The call is recorded and nothing else happens: this sheet has no pages behind the tab
    // numbers 1 to 6 that the tables expect, so no tab is really switched.
    void UpdateTab(int index, bool enable) override
    {
        SheetCalls().push_back("tab " + std::to_string(index) + (enable ? " on" : " off"));
    }
    // The mode is logged as its number. In the tab table 0 goes with "do not change", 1 with
    // "final destination" and 2 with "specify links", so renumbering those constants changes the
    // expected strings.
    void UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties) override
    {
        SheetCalls().push_back("links " + std::to_string(properties.LinkPropertyMode));
    }

private:
    CStairPropertyPage m_page;
};

// Which of the direction buttons and the factor edits a user can use.
struct Enabled
{
    // The tables and EnabledIn fill these by position: up, down, bidirectional, factor up, factor
    // down. All are bool, so a swapped pair would still compile and quietly compare the wrong
    // controls.
    bool up, down, bidirectional, factorUp, factorDown;
    // The defaulted comparison covers all five flags, so one EXPECT_EQ checks the whole row of
    // controls.
    bool operator==(const Enabled&) const = default;
};

// GoogleTest finds this through the namespace of Enabled and uses it when a comparison fails, so
// it has to stay in the same namespace as the struct. Without it a failure would not name the
// flags.
void PrintTo(const Enabled& e, std::ostream* os)
{
    *os << "{up " << e.up << ", down " << e.down << ", both " << e.bidirectional << ", factor up " << e.factorUp
        << ", factor down " << e.factorDown << "}";
}

Enabled EnabledIn(const DialogView& d)
{
    return {d.IsEnabled(IDC_STAIR_UP), d.IsEnabled(IDC_STAIR_DOWN), d.IsEnabled(IDC_STAIR_BIDIRECTIONAL),
            d.IsEnabled(IDC_DISTANCE_FACTOR_UP), d.IsEnabled(IDC_DISTANCE_FACTOR_DOWN)};
}

// The checked direction button: "Up", "Down", "Bidirectional" or "" for none.
std::string ShownDirection(const DialogView& d)
{
    // The buttons are asked in this order and the first checked one wins, so two buttons checked
    // together would show up here as just the first.
    if (d.IsChecked(IDC_STAIR_UP)) return "Up";
    if (d.IsChecked(IDC_STAIR_DOWN)) return "Down";
    if (d.IsChecked(IDC_STAIR_BIDIRECTIONAL)) return "Bidirectional";
    return "";
}

class StairPageTest : public KivoraTest::ObjectSheetHarness<RecordingStairSheet>
{
protected:
    // GoogleTest builds a new fixture for each test, so this gives every test an empty list,
    // whatever the previous one recorded.
    StairPageTest() { SheetCalls().clear(); }

    // The result is dereferenced at once, so the name must exist in the factory at the time of the
    // call. After a rename the stair has to be looked up under its new name.
    Stair& Named(const char* name) { return *factory.Find<Stair>(name); }
    // The filter flag matters as much as the direction: without it both factor edits are disabled,
    // whichever way the stair goes. Tests that do not care about it get a stair with a filter.
    static void Seed(Stair& stair, Stair::StairDirection direction, bool filter = true)
    {
        stair.SetStairDirection(direction);
        stair.SetHasFilter(filter);
    }
    // The clone is owned by the caller and is independent of the stair being edited, so it can
    // serve as the state before an edit or be changed into the expected result.
    static std::unique_ptr<Stair> Snapshot(const Stair& stair)
    {
        return std::unique_ptr<Stair>(static_cast<Stair*>(stair.Clone()));
    }
};

// The sample's two plain stairs, seeded per row.
struct GroupCase
{
    // An empty "shown" means no direction button is checked. "asksForDirection" marks rows where
    // OK is refused with NoDirection; in the others OK closes the sheet and must leave both
    // directions as they were.
    const char* name;
    Stair::StairDirection first, second;
    bool secondBlocked;
    const char* shown;
    Enabled buttons;
    bool asksForDirection;
};

// A direction is offered if all the stairs can take it: up with bidirectional offers Up and
// Bidirectional, but not Down, which the up stair cannot take. An up and a down stair together, or
// one blocked stair, turn all three buttons off. The factor edits follow the shown direction, and
// both are on when none is shown. OK asks for a direction when none is checked but one could be;
// with all buttons off it goes through.
TEST_F(StairPageTest, AGroupShowsTheDirectionItsStairsShareAndOffersWhatAllCanTake)
{
    using S = Stair;
    const GroupCase cases[] = {
        {"up and up", S::e_stairUp, S::e_stairUp, false, "Up", {true, false, true, true, false}, false},
        {"up and down", S::e_stairUp, S::e_stairDown, false, "", {false, false, false, true, true}, false},
        {"up and bidirectional", S::e_stairUp, S::e_stairBoth, false, "", {true, false, true, true, true}, true},
        {"down and bidirectional", S::e_stairDown, S::e_stairBoth, false, "", {false, true, true, true, true}, true},
        {"bidirectional and bidirectional",
         S::e_stairBoth,
         S::e_stairBoth,
         false,
         "Bidirectional",
         {true, true, true, true, true},
         false},
        {"up and a blocked up", S::e_stairUp, S::e_stairUp, true, "", {false, false, false, true, true}, false},
        {"down and a blocked bidirectional",
         S::e_stairDown,
         S::e_stairBoth,
         true,
         "",
         {false, false, false, true, true},
         false},
    };
    Stair& main = Named(SampleProject::MainStair);
    Stair& east = Named(SampleProject::EastStair);
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same two stairs serve all rows, so direction, filter and the blocked flag are set
        // anew each time. Otherwise a blocked row would affect the one after it.
        Seed(main, c.first);
        Seed(east, c.second);
        east.SetGroupEditDirectionBlocked(c.secondBlocked);
        // This has to be registered before Edit, because the dialog runs and raises the box inside
        // that call.
        if (c.asksForDirection) ui.ExpectMessageBox(NoDirection).Flags(MB_ICONEXCLAMATION);
        // The script runs while the sheet is open, and Edit returns once the sheet closes. In the
        // asking rows OK leaves it open, so the script must cancel to end the edit, and the answer
        // is then IDCANCEL.
        const INT_PTR answer = Edit({&main, &east}, [&c](DialogView& d) {
            EXPECT_EQ("Multiple Stairs", d.Text(IDC_STAIR_DESCRIPTION));
            EXPECT_FALSE(d.IsEnabled(IDC_STAIR_DESCRIPTION));
            EXPECT_EQ(c.shown, ShownDirection(d));
            EXPECT_EQ(c.buttons, EnabledIn(d));
            EXPECT_TRUE(d.IsEnabled(IDOK));
            d.Ok();
            if (!c.asksForDirection) return;
            EXPECT_TRUE(d.IsOpen());
            d.Cancel();
        });
        EXPECT_EQ(c.asksForDirection ? IDCANCEL : IDOK, answer);
        // Even where OK was accepted, a group edit without a chosen direction must not level the
        // stairs: up and down stay up and down.
        EXPECT_EQ(c.first, main.GetStairDirection());
        EXPECT_EQ(c.second, east.GetStairDirection());
        // The text "Multiple Stairs" stands in the disabled name edit for display and must not be
        // written over the name of a stair.
        EXPECT_EQ(SampleProject::MainStair, main.GetDescription());
    }
}

// The same mix of up and bidirectional makes OK ask for a direction if nothing is clicked. Here
// the click supplies it, so no question is expected, nor the FromUp notice that a lone existing up
// stair would bring.
TEST_F(StairPageTest, AGroupDirectionChosenIsWrittenToEveryStair)
{
    Stair& main = Named(SampleProject::MainStair);
    Stair& east = Named(SampleProject::EastStair);
    Seed(main, Stair::e_stairUp);
    Seed(east, Stair::e_stairBoth);
    EXPECT_EQ(IDOK, Edit({&main, &east}, [](DialogView& d) {
                  d.Click(IDC_STAIR_BIDIRECTIONAL);
                  d.Ok();
              }));
    EXPECT_EQ(Stair::e_stairBoth, main.GetStairDirection());
    EXPECT_EQ(Stair::e_stairBoth, east.GetStairDirection());
}

// "creating" chooses between a stair built by the test, which the page treats as new, and the
// sample's existing main stair.
struct SingleCase
{
    const char* name;
    Stair::StairDirection loaded;
    bool creating;
    bool filter;
    Enabled enabled;
};

// An existing one-way stair can keep its direction or become bidirectional, but cannot be turned
// round directly: existing up gives Down disabled. A new stair offers all three. The factor edits
// need a filter; for an existing stair they also need a matching direction, so existing up enables
// the up factor alone, while new up enables both.
TEST_F(StairPageTest, AStairOffersTheDirectionsItsLoadedDirectionAllows)
{
    using S = Stair;
    const SingleCase cases[] = {
        {"existing up", S::e_stairUp, false, true, {true, false, true, true, false}},
        {"existing down", S::e_stairDown, false, true, {false, true, true, false, true}},
        {"existing bidirectional", S::e_stairBoth, false, true, {true, true, true, true, true}},
        {"new up", S::e_stairUp, true, true, {true, true, true, true, true}},
        {"new down", S::e_stairDown, true, true, {true, true, true, true, true}},
        {"new bidirectional", S::e_stairBoth, true, true, {true, true, true, true, true}},
        {"existing up, no filter", S::e_stairUp, false, false, {true, false, true, false, false}},
        {"existing down, no filter", S::e_stairDown, false, false, {false, true, true, false, false}},
        {"existing bidirectional, no filter", S::e_stairBoth, false, false, {true, true, true, false, false}},
        {"new up, no filter", S::e_stairUp, true, false, {true, true, true, false, false}},
        {"new down, no filter", S::e_stairDown, true, false, {true, true, true, false, false}},
    };
    for (const SingleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The new stair is built for each row, used or not, because the reference below may point
        // into it and it must live until Edit has returned.
        std::unique_ptr<Stair> created = KivoraTest::Build<Stair>("New Stair").Build();
        Stair& stair = c.creating ? *created : Named(SampleProject::MainStair);
        Seed(stair, c.loaded, c.filter);
        EXPECT_EQ(IDCANCEL, Edit(stair, [&c](DialogView& d) {
                      EXPECT_EQ(c.enabled, EnabledIn(d));
                      EXPECT_TRUE(d.IsEnabled(IDOK));
                      d.Cancel();
                  }));
    }
}

// An existing up stair would have Down disabled, so this sequence is possible for a new stair
// only. After each click the opposite button must still be usable; the last click, Down, is what
// OK writes.
TEST_F(StairPageTest, ANewStairSwitchesFreelyBetweenUpAndDown)
{
    std::unique_ptr<Stair> stair = KivoraTest::Build<Stair>("New Stair").Build();
    Seed(*stair, Stair::e_stairUp);
    EXPECT_EQ(IDOK, Edit(*stair, [](DialogView& d) {
                  d.Click(IDC_STAIR_DOWN);
                  EXPECT_TRUE(d.IsEnabled(IDC_STAIR_UP));
                  d.Click(IDC_STAIR_UP);
                  EXPECT_TRUE(d.IsEnabled(IDC_STAIR_DOWN));
                  d.Click(IDC_STAIR_DOWN);
                  d.Ok();
              }));
    EXPECT_EQ(Stair::e_stairDown, stair->GetStairDirection());
    // The direction is written into the stair that was handed in, and accepting a new stair must
    // not leave any call in the factory's record.
    EXPECT_THAT(factory.Calls(), ElementsAre());
}

// A stair read from a file with a direction the model does not know, as a reader fills its fields.
void SetRawDirection(Stair& stair, std::int32_t direction)
{
    // Writing through the field's pointer goes round SetStairDirection, so a value outside the
    // known directions can be stored. If no field carries this name the loop ends with the stair
    // unchanged, and the test would then see its old direction.
    for (const ObjectField& field : stair.GetFields())
        if (std::string(field.name) == "StairDirection") *std::get<std::int32_t*>(field.value) = direction;
}

// Here OK itself is disabled while no direction is checked, unlike in a group, where OK stays
// enabled and answers with a message box. One click on a direction enables it.
TEST_F(StairPageTest, AStairWithoutADirectionKeepsOkDisabledUntilOneIsChosen)
{
    Stair& stair = Named(SampleProject::MainStair);
    SetRawDirection(stair, 0);
    EXPECT_EQ(IDOK, Edit(stair, [](DialogView& d) {
                  EXPECT_EQ("", ShownDirection(d));
                  EXPECT_FALSE(d.IsEnabled(IDOK));
                  d.Click(IDC_STAIR_DOWN);
                  EXPECT_TRUE(d.IsEnabled(IDOK));
                  d.Ok();
              }));
    EXPECT_EQ(Stair::e_stairDown, stair.GetStairDirection());
}

// Each row makes a single click and lists the exact calls it causes, in order. A null notice means
// no message box is registered for the row.
struct TabCase
{
    const char* name;
    Stair::StairDirection loaded;
    bool creating;
    bool specifyLinks;
    bool filter;
    int click;
    std::vector<std::string> calls;
    const char* notice;
};

// Odd tabs belong to the upward way and even ones to the downward. Tabs 1 and 2 also need "specify
// links", 3 and 4 need a filter, and 5 and 6 need the direction alone. So bidirectional to down
// without a filter turns on 2 and 6 but not 4. A direction click sends all six states, even when
// the button was already checked. A link option click turns 1 and 2 off, sends the new mode, and
// then turns on the link tabs of the directions the stair goes if links are specified.
TEST_F(StairPageTest, EachClickSetsTheSheetsTabsForTheDirectionAndLinks)
{
    using S = Stair;
    // An existing up stair turned bidirectional expects these same states: its downward tabs stay
    // off until the next edit, which is what the notice tells the user.
    const std::vector<std::string> upTabs = {"tab 1 on", "tab 2 off", "tab 3 on", "tab 4 off", "tab 5 on", "tab 6 off"};
    const TabCase cases[] = {
        {"bidirectional to up", S::e_stairBoth, false, true, true, IDC_STAIR_UP, upTabs, nullptr},
        {"bidirectional to up, no links, no filter",
         S::e_stairBoth,
         false,
         false,
         false,
         IDC_STAIR_UP,
         {"tab 1 off", "tab 2 off", "tab 3 off", "tab 4 off", "tab 5 on", "tab 6 off"},
         nullptr},
        {"bidirectional to down",
         S::e_stairBoth,
         false,
         true,
         true,
         IDC_STAIR_DOWN,
         {"tab 1 off", "tab 2 on", "tab 3 off", "tab 4 on", "tab 5 off", "tab 6 on"},
         nullptr},
        {"bidirectional to down, no filter",
         S::e_stairBoth,
         false,
         true,
         false,
         IDC_STAIR_DOWN,
         {"tab 1 off", "tab 2 on", "tab 3 off", "tab 4 off", "tab 5 off", "tab 6 on"},
         nullptr},
        {"up to bidirectional",
         S::e_stairUp,
         false,
         true,
         true,
         IDC_STAIR_BIDIRECTIONAL,
         {"tab 1 on", "tab 2 off", "tab 3 on", "tab 4 off", "tab 5 on", "tab 6 off"},
         FromUp},
        {"down to bidirectional",
         S::e_stairDown,
         false,
         true,
         true,
         IDC_STAIR_BIDIRECTIONAL,
         {"tab 1 off", "tab 2 on", "tab 3 off", "tab 4 on", "tab 5 off", "tab 6 on"},
         FromDown},
        {"down to bidirectional, no links",
         S::e_stairDown,
         false,
         false,
         true,
         IDC_STAIR_BIDIRECTIONAL,
         {"tab 1 off", "tab 2 off", "tab 3 off", "tab 4 on", "tab 5 off", "tab 6 on"},
         FromDown},
        {"new up to bidirectional",
         S::e_stairUp,
         true,
         true,
         true,
         IDC_STAIR_BIDIRECTIONAL,
         {"tab 1 on", "tab 2 on", "tab 3 on", "tab 4 on", "tab 5 on", "tab 6 on"},
         nullptr},
        {"bidirectional again, no filter",
         S::e_stairBoth,
         false,
         true,
         false,
         IDC_STAIR_BIDIRECTIONAL,
         {"tab 1 on", "tab 2 on", "tab 3 off", "tab 4 off", "tab 5 on", "tab 6 on"},
         nullptr},
        {"up: specify links",
         S::e_stairUp,
         false,
         false,
         true,
         IDC_STAIR_LINK_SPECIFY,
         {"tab 1 off", "tab 2 off", "links 2", "tab 1 on"},
         nullptr},
        {"down: specify links",
         S::e_stairDown,
         false,
         false,
         true,
         IDC_STAIR_LINK_SPECIFY,
         {"tab 1 off", "tab 2 off", "links 2", "tab 2 on"},
         nullptr},
        {"bidirectional: specify links",
         S::e_stairBoth,
         false,
         false,
         true,
         IDC_STAIR_LINK_SPECIFY,
         {"tab 1 off", "tab 2 off", "links 2", "tab 1 on", "tab 2 on"},
         nullptr},
        {"bidirectional: final destination",
         S::e_stairBoth,
         false,
         true,
         true,
         IDC_STAIR_LINK_FINAL_DESTINATION,
         {"tab 1 off", "tab 2 off", "links 1"},
         nullptr},
        {"up: do not change target",
         S::e_stairUp,
         false,
         true,
         true,
         IDC_STAIR_LINK_NO_CHANGE,
         {"tab 1 off", "tab 2 off", "links 0"},
         nullptr},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the sheet opens, not inside the script, so that the script's first check
        // can prove that opening alone asks nothing of the tabs.
        SheetCalls().clear();
        std::unique_ptr<Stair> created = KivoraTest::Build<Stair>("New Stair").Build();
        Stair& stair = c.creating ? *created : Named(SampleProject::MainStair);
        Seed(stair, c.loaded, c.filter);
        CLinkRoutingProperties option;
        // Rows without specified links start from "final destination". The rows that click
        // "specify links" need this start, so that the click is a real change of option.
        option.LinkPropertyMode =
            c.specifyLinks ? CLinkRoutingProperties::e_specifyLinks : CLinkRoutingProperties::e_finalDestination;
        stair.SetLinkPropertyMode(option, true);
        if (c.notice != nullptr) ui.ExpectMessageBox(c.notice).Flags(MB_ICONINFORMATION);
        EXPECT_EQ(IDCANCEL, Edit(stair, [&c](DialogView& d) {
                      // Loading the stair checks buttons and fills edits, but must not reach the
                      // sheet the way a click does.
                      EXPECT_THAT(SheetCalls(), ElementsAre());
                      d.Click(c.click);
                      EXPECT_THAT(SheetCalls(), ElementsAreArray(c.calls));
                      d.Cancel();
                  }));
    }
}

// The script turns bidirectional twice but one notice is registered per opening, so the second
// turn must be silent. The second pass shows that a new opening brings the notice back.
TEST_F(StairPageTest, TheNoticeIsShownOncePerOpening)
{
    Stair& stair = Named(SampleProject::EastStair);
    Seed(stair, Stair::e_stairUp);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ui.ExpectMessageBox(FromUp).Flags(MB_ICONINFORMATION);
        EXPECT_EQ(IDOK, Edit(stair, [](DialogView& d) {
                      d.Click(IDC_STAIR_BIDIRECTIONAL);
                      d.Click(IDC_STAIR_UP);
                      d.Click(IDC_STAIR_BIDIRECTIONAL);
                      // Ending on Up keeps the stair upward for the second pass. Had bidirectional
                      // been saved, the next opening would load a bidirectional stair, for which
                      // clicking that button brings no notice.
                      d.Click(IDC_STAIR_UP);
                      d.Ok();
                  }));
    }
    EXPECT_EQ(Stair::e_stairUp, stair.GetStairDirection());
}

// The factor edits are blank here, so OK must not read them as numbers and write them back. The
// two stored values differ, which would also expose a swap.
TEST_F(StairPageTest, AStairWithoutAFilterShowsNoFactorsAndKeepsItsOwn)
{
    Stair& stair = Named(SampleProject::MainStair);
    Seed(stair, Stair::e_stairBoth, false);
    stair.m_distanceFactorUp = 1.5;
    stair.m_distanceFactorDown = 0.75;
    EXPECT_EQ(IDOK, Edit(stair, [](DialogView& d) {
                  EXPECT_EQ("", d.Text(IDC_DISTANCE_FACTOR_UP));
                  EXPECT_EQ("", d.Text(IDC_DISTANCE_FACTOR_DOWN));
                  // The "do not change" link option depends on the filter too, and is disabled
                  // together with the factor edits and their labels.
                  for (const int control :
                       {IDC_DISTANCE_FACTOR_UP, IDC_DISTANCE_FACTOR_UP_LABEL, IDC_DISTANCE_FACTOR_DOWN,
                        IDC_DISTANCE_FACTOR_DOWN_LABEL, IDC_STAIR_LINK_NO_CHANGE})
                      EXPECT_FALSE(d.IsEnabled(control)) << control;
                  d.Ok();
              }));
    EXPECT_EQ(1.5, stair.m_distanceFactorUp);
    EXPECT_EQ(0.75, stair.m_distanceFactorDown);
}

// "written" is the stair's factor after the dialog has closed. For a refused text that is the
// seeded 2.0, because the script cancels.
struct FactorCase
{
    const char* text;
    bool accepted;
    double written;
};

// Both bounds are included: 100000 and 0 are written, while 100000.01 brings the range message and
// keeps the sheet open.
TEST_F(StairPageTest, AFactorMustLieBetweenZeroAndOneHundredThousand)
{
    // The edit takes no minus sign, so "-1" arrives as 1.
    const FactorCase cases[] = {
        {"100000", true, 100000.0}, {"0", true, 0.0}, {"100000.01", false, 2.0}, {"-1", true, 1.0}};
    for (const int control : {IDC_DISTANCE_FACTOR_UP, IDC_DISTANCE_FACTOR_DOWN}) {
        for (const FactorCase& c : cases) {
            SCOPED_TRACE(std::to_string(control) + " " + c.text);
            Stair& stair = Named(SampleProject::MainStair);
            // Bidirectional with a filter is the combination that enables both edits on an
            // existing stair, so one seed serves both controls.
            Seed(stair, Stair::e_stairBoth);
            // None of the accepted texts yields 2.0, so a value left from the row before, or one
            // never written, cannot pass for a result.
            stair.m_distanceFactorUp = stair.m_distanceFactorDown = 2.0;
            if (!c.accepted) ui.ExpectMessageBox(RangeMessage);
            const INT_PTR answer = Edit(stair, [&](DialogView& d) {
                d.SetText(control, c.text);
                d.Ok();
                if (c.accepted) return;
                EXPECT_TRUE(d.IsOpen());
                d.Cancel();
            });
            EXPECT_EQ(c.accepted ? IDOK : IDCANCEL, answer);
            const double written =
                control == IDC_DISTANCE_FACTOR_UP ? stair.m_distanceFactorUp : stair.m_distanceFactorDown;
            EXPECT_EQ(c.written, written);
        }
    }
}

// A mode of -1 matches none of the three options, so the page opens with no option to write. OK
// stays available and asks; the same dialog accepts the second OK after a choice.
TEST_F(StairPageTest, AStairWithoutALinkOptionIsAskedForOne)
{
    Stair& stair = Named(SampleProject::MainStair);
    CLinkRoutingProperties none;
    none.LinkPropertyMode = -1;
    stair.SetLinkPropertyMode(none, true);
    ui.ExpectMessageBox(NoLinkOption).Flags(MB_ICONEXCLAMATION);
    EXPECT_EQ(IDOK, Edit(stair, [](DialogView& d) {
                  d.Ok();
                  EXPECT_TRUE(d.IsOpen());
                  d.Click(IDC_STAIR_LINK_FINAL_DESTINATION);
                  d.Ok();
              }));
    EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, stair.GetLinkPropertyMode());
}

// "primary" and "secondary" list the links expected in the stair's two routings after OK, each
// given as its target and the end of the stair it leaves from.
struct DirectionChangeCase
{
    const char* name;
    const char* stair;
    int click;
    const char* notice;
    std::vector<std::string> primary;
    std::vector<std::string> secondary;
};

// The primary routing holds the upward links unless the stair goes down only, when it holds the
// downward ones; the secondary holds downward links for a bidirectional stair. So turning main
// down drops South Exit and Taxi Rank Exit and moves both ticket queues from secondary to primary.
// Turning west bidirectional moves its one link the other way and leaves the primary empty.
TEST_F(StairPageTest, ADirectionChangedKeepsTheLinksOfTheWaysTheStairStillGoes)
{
    const DirectionChangeCase cases[] = {
        {"up to bidirectional: the upward links leave the top",
         SampleProject::EastStair,
         IDC_STAIR_BIDIRECTIONAL,
         FromUp,
         {"Concourse Focal Point, top"},
         {}},
        {"down to bidirectional: the links move down and leave the bottom",
         SampleProject::WestStair,
         IDC_STAIR_BIDIRECTIONAL,
         FromDown,
         {},
         {"Platform Focal Point, bottom"}},
        {"bidirectional to up: the downward links go",
         SampleProject::MainStair,
         IDC_STAIR_UP,
         nullptr,
         {"South Exit, top", "Taxi Rank Exit, top"},
         {}},
        {"bidirectional to down: the upward list takes the downward links",
         SampleProject::MainStair,
         IDC_STAIR_DOWN,
         nullptr,
         {"Ticket Queue A, bottom", "Ticket Queue B, bottom"},
         {}},
        {"bidirectional kept",
         SampleProject::MainStair,
         IDC_STAIR_BIDIRECTIONAL,
         nullptr,
         {"South Exit, top", "Taxi Rank Exit, top"},
         {"Ticket Queue A, bottom", "Ticket Queue B, bottom"}},
    };
    for (const DirectionChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // OK really moves and drops links, and the main stair appears in three rows, so each row
        // needs sample data of its own. It is declared before the sheet and therefore outlives it.
        KivoraTest::RecordingDataFactory fresh;
        Stair& stair = *fresh.Find<Stair>(c.stair);
        if (c.notice != nullptr) ui.ExpectMessageBox(c.notice);
        RecordingStairSheet sheet(Caption);
        // The script has to be in place before DoModal, which does not return until the dialog has
        // closed.
        ui.OnDialog(Caption, [&c](DialogView& d) {
            d.Click(c.click);
            d.Ok();
        });
        EXPECT_EQ(IDOK, sheet.DoModal(&fresh, nullptr, &stair));
        EXPECT_THAT(LinksOf(*stair.GetLinking(true)), ElementsAreArray(c.primary));
        EXPECT_THAT(LinksOf(*stair.GetSecondaryRouting()), ElementsAreArray(c.secondary));
        ExpectStairInvariant(stair);
    }
}

// The upward proxy stands at the bottom of the stair and the downward one at the top, so their
// names look crossed. The upper level's name is the stub followed directly by the new name, so the
// stub has to bring its own trailing space.
TEST_F(StairPageTest, ARenameRenamesTheStairsEndsAndItsUpperLevel)
{
    Stair& stair = Named(SampleProject::MainStair);
    stair.m_upperLevelNameStub = "Concourse side of ";
    EXPECT_EQ(IDOK, Edit(stair, [](DialogView& d) {
                  d.SetText(IDC_STAIR_DESCRIPTION, "Grand Stair");
                  d.Ok();
              }));
    EXPECT_EQ("Grand Stair BOTTOM", stair.GetProxyUp()->GetDescription());
    EXPECT_EQ("Grand Stair TOP", stair.GetProxyDown()->GetDescription());
    EXPECT_EQ("Concourse side of Grand Stair", stair.GetUpperLevelObject()->GetDescription());
    ExpectStairInvariant(stair);
}

// The two numbers are the link modes expected in the primary and secondary routing after "final
// destination" has been chosen.
struct LinkOptionCase
{
    const char* name;
    const char* stair;
    std::int32_t primary;
    std::int32_t secondary;
};

// A down-only stair keeps its links in the primary routing, so its option goes there too.
TEST_F(StairPageTest, TheLinkOptionIsWrittenIntoTheRoutingOfEachWayTheStairGoes)
{
    constexpr std::int32_t Final = CLinkRoutingProperties::e_finalDestination;
    // The mode a routing still has if the edit did not touch it. For one-way stairs the secondary
    // must keep this value, while the bidirectional stair gets the new option in both routings.
    constexpr std::int32_t Kept = CLinkRoutingProperties::e_specifyLinks;
    const LinkOptionCase cases[] = {{"up", SampleProject::EastStair, Final, Kept},
                                    {"down", SampleProject::WestStair, Final, Kept},
                                    {"bidirectional", SampleProject::MainStair, Final, Final}};
    for (const LinkOptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Stair& stair = Named(c.stair);
        EXPECT_EQ(IDOK, Edit(stair, [](DialogView& d) {
                      d.Click(IDC_STAIR_LINK_FINAL_DESTINATION);
                      d.Ok();
                  }));
        EXPECT_EQ(c.primary, stair.GetLinking(true)->GetLinkRoutingProperties().LinkPropertyMode);
        EXPECT_EQ(c.secondary, stair.GetSecondaryRouting()->GetLinkRoutingProperties().LinkPropertyMode);
    }
}

// Main goes both ways and east goes up, so the group shows no direction until Up is clicked. Main
// must then keep its two upward links and east its single one. Running with and without a filter
// shows that dropping links does not depend on it.
TEST_F(StairPageTest, AGroupTurnedUpDropsTheDownwardLinksOfEveryStairFilteredOrNot)
{
    for (const bool filter : {false, true}) {
        SCOPED_TRACE(filter ? "with a filter" : "without a filter");
        // The first pass leaves main turned up without its downward links, so the second needs
        // fresh data to start from a bidirectional stair again.
        KivoraTest::RecordingDataFactory fresh;
        Stair& main = *fresh.Find<Stair>(SampleProject::MainStair);
        Stair& east = *fresh.Find<Stair>(SampleProject::EastStair);
        main.SetHasFilter(filter);
        RecordingStairSheet sheet(Caption);
        CGenericObjectArray stairs;
        stairs.Add(&main);
        stairs.Add(&east);
        ui.OnDialog(Caption, [](DialogView& d) {
            EXPECT_EQ("", ShownDirection(d));
            d.Click(IDC_STAIR_UP);
            d.Ok();
        });
        EXPECT_EQ(IDOK, sheet.DoModal(&fresh, nullptr, stairs));
        // This empties the array only: the stairs belong to the sample data and are still read
        // below.
        stairs.RemoveAll();
        EXPECT_EQ(Stair::e_stairUp, main.GetStairDirection());
        EXPECT_THAT(LinksOf(*main.GetLinking(true)), ElementsAre("South Exit, top", "Taxi Rank Exit, top"));
        EXPECT_THAT(LinksOf(*east.GetLinking(true)), ElementsAre("Concourse Focal Point, top"));
        ExpectStairInvariant(main);
        ExpectStairInvariant(east);
    }
}

// No notice is registered although west goes from down to bidirectional; that message belongs to
// the edit of a single stair. Main is already bidirectional, so its downward links have to stay
// where they are.
TEST_F(StairPageTest, AGroupDownAndBidirectionalMadeBidirectionalMovesTheDownStairsLinks)
{
    Stair& main = Named(SampleProject::MainStair);
    Stair& west = Named(SampleProject::WestStair);
    EXPECT_EQ(IDOK, Edit({&west, &main}, [](DialogView& d) {
                  d.Click(IDC_STAIR_BIDIRECTIONAL);
                  d.Ok();
              }));
    EXPECT_EQ(Stair::e_stairBoth, west.GetStairDirection());
    ExpectStairInvariant(west);
    ExpectStairInvariant(main);
    // The group shows no direction loaded; the down stair's own direction moves its links.
    EXPECT_THAT(LinksOf(*west.GetLinking(true)), ElementsAre());
    // The same move a down stair makes when edited alone: its links pass from the primary to the
    // secondary routing.
    EXPECT_THAT(LinksOf(*west.GetSecondaryRouting()), ElementsAre("Platform Focal Point, bottom"));
    EXPECT_THAT(LinksOf(*main.GetSecondaryRouting()), ElementsAre("Ticket Queue A, bottom", "Ticket Queue B, bottom"));
}

// The elements are written in their order in the group. Main is a stair, the proxy leads to north,
// and the exit leads to no stair, so the write-back ends there with 0. East comes after it and
// stays as it was. What was already written is not undone, and the sheet still closes with IDOK.
TEST_F(StairPageTest, AGroupWriteBackStopsAtAnElementThatStandsForNoStair)
{
    Stair& main = Named(SampleProject::MainStair);
    Stair& north = Named(SampleProject::NorthStair);
    Exit& exit = *factory.Find<Exit>(SampleProject::NorthExit);
    Stair& east = Named(SampleProject::EastStair);
    EXPECT_EQ(IDOK, Edit({&main, north.GetProxyUp(), &exit, &east}, [](DialogView& d) {
                  d.Click(IDC_STAIR_BIDIRECTIONAL);
                  d.Click(IDC_STAIR_LINK_FINAL_DESTINATION);
                  d.Ok();
              }));
    // The clicks before OK are in the same list, so the check looks for this one entry instead of
    // comparing the whole list.
    EXPECT_THAT(SheetCalls(), testing::Contains("write-back 0"));
    EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, main.GetLinkPropertyMode());
    EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, north.GetLinkPropertyMode())
        << "the stair its end stands for";
    EXPECT_EQ(CLinkRoutingProperties::e_specifyLinks, east.GetLinkPropertyMode());
    EXPECT_EQ(Stair::e_stairUp, east.GetStairDirection());
}

// The parameter says by which road the sheet is opened, so tests on this fixture use EditOn with
// GetParam() where the others call Edit.
class StairPageRoadTest : public StairPageTest, public testing::WithParamInterface<SheetRoad>
{
};

// The expected stair is a copy taken before the edit and changed through the model's own setters.
// Comparing it whole with the result also catches a change to something the page should have left
// alone.
TEST_P(StairPageRoadTest, OkWritesTheNameDirectionFactorsLinkOptionAndFlowLimit)
{
    Stair& stair = Named(SampleProject::MainStair);
    Seed(stair, Stair::e_stairBoth);
    std::unique_ptr<Stair> expected = Snapshot(stair);
    expected->SetDescription("Grand Stair");
    expected->SetStairDirection(Stair::e_stairUp);
    expected->m_distanceFactorUp = 1.25;
    // The downward factor is written although the stair ends up going up only. The script types
    // both factors while the stair is still bidirectional, before it clicks Up.
    expected->m_distanceFactorDown = 3.5;
    CLinkRoutingProperties finalDestination;
    finalDestination.LinkPropertyMode = CLinkRoutingProperties::e_finalDestination;
    expected->SetLinkPropertyMode(finalDestination, true);
    // Turned up, the stair no longer has links leaving its bottom.
    expected->GetSecondaryRouting()->GetLinks().RemoveAll();
    expected->LimitFlowRate(true);
    expected->SetMaxFlowPerMinute(40.0);
    EXPECT_EQ(IDOK, EditOn(GetParam(), stair, [](DialogView& d) {
                  EXPECT_EQ(SampleProject::MainStair, d.Text(IDC_STAIR_DESCRIPTION));
                  EXPECT_EQ("Bidirectional", ShownDirection(d));
                  d.SetText(IDC_STAIR_DESCRIPTION, "Grand Stair");
                  d.SetText(IDC_DISTANCE_FACTOR_DOWN, "3.5");
                  d.SetText(IDC_DISTANCE_FACTOR_UP, "1.25");
                  d.Click(IDC_STAIR_UP);
                  d.Click(IDC_STAIR_LINK_FINAL_DESTINATION);
                  d.Click(IDC_STAIR_LIMIT_FLOW);
                  d.SetText(IDC_STAIR_MAX_FLOW, "40");
                  d.Ok();
              }));
    // Looked up again under the new name, so the comparison uses what the factory holds after OK
    // and also proves that the rename arrived there.
    Stair& written = Named("Grand Stair");
    EXPECT_TRUE(expected->IsEqualTo(written));
    ExpectStairInvariant(written);
}

// The script touches the name, direction, a factor and the link option before cancelling, so
// anything written early, on a click or keystroke, would show in the comparison with the snapshot.
TEST_P(StairPageRoadTest, CancelWritesNothing)
{
    Stair& stair = Named(SampleProject::MainStair);
    Seed(stair, Stair::e_stairBoth);
    std::unique_ptr<Stair> before = Snapshot(stair);
    // Removes whatever the preparation recorded, so that the final check sees the calls of this
    // edit alone.
    factory.ClearCalls();
    EditOn(GetParam(), stair, [](DialogView& d) {
        d.SetText(IDC_STAIR_DESCRIPTION, "Grand Stair");
        d.Click(IDC_STAIR_UP);
        d.SetText(IDC_DISTANCE_FACTOR_UP, "4");
        d.Click(IDC_STAIR_LINK_NO_CHANGE);
        d.Cancel();
    });
    EXPECT_TRUE(before->IsEqualTo(stair));
    EXPECT_THAT(Writes(), ElementsAre());
}

// Runs both parameterised tests once per road. The road's name becomes part of the test name, so
// RoadName must give a distinct, valid identifier for each value.
INSTANTIATE_TEST_SUITE_P(Roads, StairPageRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             return KivoraTest::RoadName(info.param);
                         });

} // namespace
