// The gate editor as a whole: which of its seven tabs a user can open for each kind of gate and option, the side a
// one-sided gate is given to edit while the sheet is open, what each side's pages write back, for one gate and for a
// group, and that Cancel writes nothing.

#include "objects/CKivUIGatePropertySheet.h"

#include "controls/CYesNoAllListDialog.h"
#include "platform/kivora/CEntityDelay.h"
#include "platform/kivora/CKivGate.h"
#include "platform/kivora/CKivUIPropertyDefinitions.h"
#include "platform/kivora/CLinkInfo.h"
#include "platform/kivora/CLinking.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Exit.h"
#include "platform/kivora/ILinkSource.h"
#include "platform/mfc/WinPropertySheet.h"
#include "platform/zantor/RenderCallRecord.h"
#include "resources/tables/AssociationControl.h"
#include "resources/tables/AvailabilityPages.h"
#include "resources/tables/GateEditor.h"
#include "resources/tables/GateQueuePages.h"
#include "resources/tables/RoutingEditor.h"
#include "resources/tables/SelectObjectDialogs.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::GroupEditCase;
using KivoraTest::PropertyPageCase;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using KivoraTest::ShownTabs;
using Sheet = CKivUIGatePropertySheet;
using testing::ElementsAre;
using Vantel::Model::e_gateIn;
using Vantel::Model::e_gateOut;

// Positions of the tabs in the sheet, in the same order as the labels in AllTabs. The enum is
// unscoped, so its values can be passed directly where a tab index is expected.
enum Tab : int
{
    ParametersTab = 0,
    QueueTab = 1,
    InDelaysTab = 2,
    OutDelaysTab = 3,
    InLinksTab = 4,
    OutLinksTab = 5,
    TargetTab = 6,
};

// Index i holds the label of tab i. The list's size also bounds the loop that visits every tab in
// a later test, so it must stay complete.
const std::vector<std::string> AllTabs = {"Parameters",         "Queue Parameters",    "IN Delays",        "OUT Delays",
                                          "Links from IN Gate", "Links from OUT Gate", "Target Parameters"};

void SetLinkOption(CKivSingleGate* side, std::int32_t mode)
{
    // Accepts a missing side, so callers can pass on the result of GetSingleGate for a gate that
    // has only one.
    if (side == nullptr) return;
    CLinkRoutingProperties option;
    option.LinkPropertyMode = mode;
    side->SetLinkPropertyMode(option, true);
}

// Whether each of the five tabs the rules drive can be opened: queue, IN delays, OUT delays, IN links, OUT links.
struct RuleTabs
{
    // The order of these fields matters: the expected values in the tests and the result of
    // RuleTabsIn are plain brace lists, filled in by position.
    bool queue, inDelays, outDelays, inLinks, outLinks;
    bool operator==(const RuleTabs&) const = default;
};

// GoogleTest finds this function through the argument's namespace and uses it in failure messages,
// so a mismatch names the tabs with 1 or 0 instead of printing raw bytes.
void PrintTo(const RuleTabs& t, std::ostream* os)
{
    *os << "{queue " << t.queue << ", IN delays " << t.inDelays << ", OUT delays " << t.outDelays << ", IN links "
        << t.inLinks << ", OUT links " << t.outLinks << "}";
}

// Reads the tabs as they are at this moment, so a test can call it again after each click.
RuleTabs RuleTabsIn(const DialogView& d)
{
    return {d.IsTabEnabled(QueueTab), d.IsTabEnabled(InDelaysTab), d.IsTabEnabled(OutDelaysTab),
            d.IsTabEnabled(InLinksTab), d.IsTabEnabled(OutLinksTab)};
}

class GateSheetTest : public KivoraTest::ObjectSheetHarness<Sheet>
{
public:
    CKivGate& Gate(const char* name) { return *factory.Find<CKivGate>(name); }
    CKivGate& Staff() { return Gate(SampleProject::StaffGate); }
    CKivGate& Entry() { return Gate(SampleProject::EntryGate); }
    CKivGate& ExitGate() { return Gate(SampleProject::ExitGate); }
    // Builds and adds a new gate on every call, unlike the accessors above, which look up a gate
    // that already exists. A test that needs the gate more than once must keep the reference.
    CKivGate& Sideless() { return *KivoraTest::Build<CKivGate>("Sideless Gate").AddTo(factory.Database()); }

    // Copies of the gate and of its sides, to compare with after an edit.
    struct Before
    {
        std::unique_ptr<CGenericObject> gate;
        std::vector<std::unique_ptr<CGenericObject>> sides;
    };
    // Must be called after a test has prepared the gate, since the copies become the state that
    // ExpectUnchanged demands.
    static Before Copy(const CKivGate& gate)
    {
        Before before{std::unique_ptr<CGenericObject>(gate.Clone()), {}};
        for (const CKivSingleGate* side : gate.GetSingleGates())
            before.sides.emplace_back(side->Clone());
        return before;
    }
    static void ExpectUnchanged(const CKivGate& gate, const Before& before)
    {
        EXPECT_TRUE(gate.IsEqualTo(*before.gate)) << gate.GetDescription();
        const std::vector<CKivSingleGate*> sides = gate.GetSingleGates();
        // Stops here if a side was added or removed, because the loop below indexes both lists
        // with the same i.
        ASSERT_EQ(before.sides.size(), sides.size());
        for (std::size_t i = 0; i < sides.size(); ++i)
            EXPECT_TRUE(sides[i]->IsEqualTo(*before.sides[i])) << sides[i]->GetDescription();
    }
};

class GateSheetRoadTest : public GateSheetTest, public testing::WithParamInterface<SheetRoad>
{
};

TEST_F(GateSheetTest, TheThreeConstructorsGiveTheSameSevenTabsWithTheSideTexts)
{
    ExpectSameTabsFromEachConstructor(Staff(), AllTabs);
}

TEST_F(GateSheetTest, OnlyTheParametersAndTargetPagesAreFoundByIndex)
{
    Sheet sheet;
    // Pairs each kind of page with the tab where the sheet should find it, -1 meaning that none is
    // found. The links pages are an example: the sheet has one for each side, yet asking for
    // e_links must give -1.
    const PropertyPageCase cases[] = {
        {Sheet::e_main, ParametersTab},
        {Sheet::e_additional, -1},
        {Sheet::e_conditions, -1},
        {Sheet::e_entityFilter, -1},
        {Sheet::e_links, -1},
        {Sheet::e_availability, -1},
        {Sheet::e_finalDestinations, -1},
        {Sheet::e_fds, -1},
        {Sheet::e_timeAnalysis, -1},
        {Sheet::e_activeMetrics, -1},
        {Sheet::e_countRemaining, -1},
        {Sheet::e_targetParameters, TargetTab},
    };
    ExpectPropertyPages(sheet, cases);
    EXPECT_TRUE(sheet.CanGroupEdit());
}

TEST_F(GateSheetTest, TheTypeTheLinkOptionsAndTheFormalQueueDecideTheTabs)
{
    using Pick = std::function<std::vector<CKivGate*>(GateSheetTest&)>;
    // One row of the rule table: which gates to open, the options and formal queue flag to give
    // them first, and the tabs that must then be open.
    struct Case
    {
        const char* name;
        Pick gates;
        std::int32_t inOption, outOption;
        bool formalQueue;
        RuleTabs expected;
    };
    constexpr std::int32_t Specify = CLinkRoutingProperties::e_specifyLinks;
    constexpr std::int32_t Final = CLinkRoutingProperties::e_finalDestination;
    // The picks are functions, so the gates are looked up, or in this case built, when the row
    // runs and not when the table is made.
    const Pick sideless = [](GateSheetTest& t) { return std::vector<CKivGate*>{&t.Sideless()}; };
    const Pick in = [](GateSheetTest& t) { return std::vector<CKivGate*>{&t.Entry()}; };
    const Pick out = [](GateSheetTest& t) { return std::vector<CKivGate*>{&t.ExitGate()}; };
    const Pick both = [](GateSheetTest& t) { return std::vector<CKivGate*>{&t.Staff()}; };
    const Pick mixed = [](GateSheetTest& t) { return std::vector<CKivGate*>{&t.Entry(), &t.Staff()}; };
    // The queue tab follows the formal queue flag, the delay tabs follow the directions present,
    // and a links tab also needs its side to specify links. For the switch gate with OUT final
    // destination the flag opens the queue, both directions open both delay tabs, and only the OUT
    // links stay closed. In the last row Staff Gate alone has an Out side to hold the final
    // destination, and that closes the OUT links for the group.
    const Case cases[] = {
        {"no side", sideless, Specify, Specify, true, {true, false, false, false, false}},
        {"In, specify links", in, Specify, Specify, false, {false, true, false, true, false}},
        {"In, final destination", in, Final, Specify, true, {true, true, false, false, false}},
        {"Out, specify links", out, Specify, Specify, false, {false, false, true, false, true}},
        {"Out, final destination", out, Specify, Final, false, {false, false, true, false, false}},
        {"Switch, both specify links", both, Specify, Specify, true, {true, true, true, true, true}},
        {"Switch, OUT final destination", both, Specify, Final, true, {true, true, true, true, false}},
        {"Switch, IN final destination", both, Final, Specify, false, {false, true, true, false, true}},
        {"In and Switch, specify links", mixed, Specify, Specify, false, {false, true, true, true, true}},
        {"In and Switch, OUT options differ", mixed, Specify, Final, true, {true, true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CKivGate*> gates = c.gates(*this);
        // Sets both options and the flag on every gate of the row, so nothing a previous row
        // stored can affect this one. A side the gate lacks is skipped by SetLinkOption.
        for (CKivGate* gate : gates) {
            SetLinkOption(gate->GetSingleGate(e_gateIn), c.inOption);
            SetLinkOption(gate->GetSingleGate(e_gateOut), c.outOption);
            gate->EnableFormalQueue(c.formalQueue);
        }
        // The mixed group's Entry Gate keeps no formal queue: its Staff Gate's differs, which opens the tab.
        if (gates.size() > 1) gates.front()->EnableFormalQueue(false);
        // Starts with every tab closed. No row expects that, so a row whose sheet did not open
        // fails instead of passing by accident.
        RuleTabs shown{};
        const auto look = [&shown](DialogView& d) {
            shown = RuleTabsIn(d);
            d.Cancel();
        };
        // A single gate is opened by itself and not as a group of one, so the table covers both
        // ways of opening the sheet.
        if (gates.size() == 1)
            Edit(*gates.front(), look);
        else
            Edit({gates[0], gates[1]}, look);
        EXPECT_EQ(c.expected, shown);
    }
}

TEST_F(GateSheetTest, TheTabsFollowTheUsersChoicesAtOnce)
{
    CKivGate& staff = Staff();
    // Stored before the sheet opens, so the OUT links tab starts closed although the gate has both
    // directions.
    SetLinkOption(staff.GetSingleGate(e_gateOut), CLinkRoutingProperties::e_finalDestination);
    EXPECT_EQ(IDCANCEL, Edit(staff, [](DialogView& d) {
                  EXPECT_FALSE(d.IsTabEnabled(OutLinksTab));
                  d.Click(IDC_GATE_OUT_SPECIFY_LINKS);
                  EXPECT_TRUE(d.IsTabEnabled(OutLinksTab));
                  d.Click(IDC_GATE_IN);
                  // Choosing In closes both OUT tabs, although the OUT option picked a moment ago
                  // is still to specify links.
                  EXPECT_EQ((RuleTabs{true, true, false, true, false}), RuleTabsIn(d));
                  // The queue tab was open just before, so the box was ticked and this click
                  // clears it.
                  d.Click(IDC_GATE_FORMAL_QUEUE);
                  EXPECT_FALSE(d.IsTabEnabled(QueueTab));
                  d.Click(IDC_GATE_SWITCH);
                  // Back on Switch, the OUT links tab opens again because the option picked
                  // earlier was kept. The queue tab stays closed, since changing the type does not
                  // tick the box again.
                  EXPECT_EQ((RuleTabs{false, true, true, true, true}), RuleTabsIn(d));
                  d.Cancel();
              }));
}

TEST_F(GateSheetTest, AGroupWorksOutItsTypePassingOverGatesWithoutSides)
{
    CKivGate& entry = Entry();
    CKivGate& sideless = Sideless();
    RuleTabs shown{};
    Edit({&entry, &sideless}, [&shown](DialogView& d) {
        shown = RuleTabsIn(d);
        d.Cancel();
    });
    // The same tabs as for an In gate that specifies links without a formal queue. If the gate
    // without sides counted as a type of its own, the two would differ and the OUT tabs could not
    // follow Entry Gate.
    EXPECT_EQ((RuleTabs{false, true, false, true, false}), shown);
}

TEST_F(GateSheetTest, AOneSidedGateIsGivenAPendingSideThatCancelAndOkLeaveOutOfTheProject)
{
    CKivGate& entry = Entry();
    // Set before the copy is taken, so it belongs to the state that must survive both edits. It
    // also lets the Target page be checked while the pending side exists.
    entry.GetSingleGate(e_gateIn)->SetUseFocalPointNavigation(true);
    const Before before = Copy(entry);
    const INT_PTR cancelled = Edit(entry, [](DialogView& d) {
        d.SelectTab(TargetTab);
        EXPECT_TRUE(d.IsChecked(IDC_TARGET_FOCAL_POINT));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, cancelled);
    // Opening the sheet creates one side, named after the gate. There is no AddObject call, so
    // after Cancel the side has not become part of the project.
    EXPECT_THAT(factory.Calls(),
                ElementsAre("CreateObject(CKivSingleGate, true, \"Entry Gate\", null) -> \"Entry Gate\""));
    ExpectUnchanged(entry, before);
    // Empties the record so that the second edit is judged by its own calls.
    factory.ClearCalls();
    EXPECT_EQ(IDOK, Edit(entry, [](DialogView& d) { d.Ok(); }));
    // CreateObject is left out because opening the sheet may make a pending side again. What
    // matters is that OK on an unchanged In gate neither adds nor removes anything.
    EXPECT_THAT(factory.CallsWithout("CreateObject"), ElementsAre());
    ExpectUnchanged(entry, before);
    EXPECT_EQ(nullptr, entry.GetSingleGate(e_gateOut));
}

TEST_P(GateSheetRoadTest, AnUntouchedOkOverEveryTabWritesNothing)
{
    CKivGate& staff = Staff();
    const Before before = Copy(staff);
    EXPECT_EQ(IDOK, EditOn(GetParam(), staff, [](DialogView& d) {
                  // Every tab is visited before OK, so pages that have been shown but not edited
                  // are covered by the comparison too.
                  for (int tab = 0; tab < static_cast<int>(AllTabs.size()); ++tab)
                      d.SelectTab(tab);
                  d.Ok();
              }));
    ExpectUnchanged(staff, before);
    // Even if the links themselves were equal, a recorded edit would mean that the links page had
    // written something.
    EXPECT_TRUE(staff.GetSingleGate(e_gateIn)->GetLinking(true)->GetEditUpdates().empty());
}

TEST_P(GateSheetRoadTest, EachSidesLinksDelaysQueueAndFlowLimitAreWrittenToThatSide)
{
    CKivGate& staff = Staff();
    // The answer has to be registered before the edit starts, since the dialog opens from the Add
    // Link click inside the sheet's own handler.
    ui.OnDialog("Select target objects", [](DialogView& c) {
        c.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Exit", SampleProject::NorthExit});
        c.Ok();
    });
    EXPECT_EQ(IDOK, EditOn(GetParam(), staff, [](DialogView& d) {
                  d.SetText(IDC_GATE_FLOW_OUT_MAXIMUM, "45");
                  d.SelectTab(QueueTab);
                  d.SetText(IDC_GATE_QUEUE_IN_DIRECTION, "90");
                  d.SelectTab(InDelaysTab);
                  // The row must be selected before Delete, which acts on the selection. Staff
                  // Gate's IN side starts with two delays, so one has to be left.
                  d.SelectItem(IDC_ASSOCIATION_LIST, SampleProject::Tourist);
                  d.Click(IDC_ASSOCIATION_DELETE);
                  d.SelectTab(OutLinksTab);
                  d.Click(IDC_ROUTE_ADD_LINK);
                  d.Ok();
              }));
    CKivSingleGate& in = *staff.GetSingleGate(e_gateIn);
    CKivSingleGate& out = *staff.GetSingleGate(e_gateOut);
    // Each edit went to one side, so most values are checked in pairs: 45 on OUT against an
    // unchanged 12 on IN, and a queue direction of 90 on IN against an unchanged 180 on OUT.
    EXPECT_DOUBLE_EQ(45.0, out.GetMaxFlowPerMinute());
    EXPECT_DOUBLE_EQ(12.0, in.GetMaxFlowPerMinute());
    EXPECT_FLOAT_EQ(90.0f, in.GetQueueOrientation());
    EXPECT_FLOAT_EQ(180.0f, out.GetQueueOrientation());
    EXPECT_EQ(1u, in.GetEntityDelays().size());
    EXPECT_TRUE(out.GetEntityDelays().empty());
    CVantelUlvoLinkArray& outLinks = out.GetLinking(true)->GetLinks();
    ASSERT_EQ(1, outLinks.GetSize());
    EXPECT_EQ(SampleProject::NorthExit, std::string(outLinks.GetAt(0).Link()->GetDescription()));
    EXPECT_EQ(0, in.GetLinking(true)->GetLinks().GetSize());
    // One link was added on the OUT tab, so the OUT routing records one update and the IN routing
    // none. Writing the links to the wrong side would show up here.
    EXPECT_TRUE(in.GetLinking(true)->GetEditUpdates().empty());
    EXPECT_EQ(1u, out.GetLinking(true)->GetEditUpdates().size());
}

TEST_P(GateSheetRoadTest, CancelWritesNothing)
{
    // Used by both roads: whether the sheet edits the gate directly or through clones, Cancel has
    // to leave the same result.
    CKivGate& staff = Staff();
    const Before before = Copy(staff);
    ui.OnDialog("Select target objects", [](DialogView& c) {
        c.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Exit", SampleProject::NorthExit});
        c.Ok();
    });
    EXPECT_EQ(IDCANCEL, EditOn(GetParam(), staff, [](DialogView& d) {
                  // Changes are made on four tabs, among them a new delay row and a new link
                  // confirmed in its own dialog, so Cancel has to drop several kinds of pending
                  // edit at once.
                  d.SetText(IDC_GATE_NAME, "Other");
                  d.Click(IDC_GATE_IN_FINAL_DESTINATION);
                  d.SetText(IDC_GATE_FLOW_IN_MAXIMUM, "3");
                  d.SelectTab(OutDelaysTab);
                  d.Click(IDC_ASSOCIATION_NEW);
                  d.SelectTab(OutLinksTab);
                  d.Click(IDC_ROUTE_ADD_LINK);
                  d.SelectTab(TargetTab);
                  d.Click(IDC_TARGET_FOCAL_POINT);
                  d.Cancel();
              }));
    ExpectUnchanged(staff, before);
    // Adding a delay row creates an object straight away, even if the sheet is cancelled later, so
    // CreateObject is filtered out. No other call, such as AddObject or RemoveObject, may remain.
    EXPECT_THAT(factory.CallsWithout("CreateObject"), ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Roads, GateSheetRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             return KivoraTest::RoadName(info.param);
                         });

// The Target page has one box for the whole gate, so a single click must arrive at the IN side and
// at the OUT side.
TEST_F(GateSheetTest, TheTargetPageWritesItsFlagToBothSides)
{
    CKivGate& staff = Staff();
    EXPECT_EQ(IDOK, Edit(staff, [](DialogView& d) {
                  d.SelectTab(TargetTab);
                  d.Click(IDC_TARGET_FOCAL_POINT);
                  d.Ok();
              }));
    EXPECT_TRUE(staff.GetSingleGate(e_gateIn)->GetUseFocalPointNavigation());
    EXPECT_TRUE(staff.GetSingleGate(e_gateOut)->GetUseFocalPointNavigation());
}

TEST_F(GateSheetTest, ASideOpensItsGate)
{
    CKivGate& staff = Staff();
    CKivSingleGate& in = *staff.GetSingleGate(e_gateIn);
    // The side is passed in, but the sheet shows the name of the gate that owns it. The value is
    // then typed for the other side, which shows that the whole gate is being edited and not just
    // the side that was opened.
    EXPECT_EQ(IDOK, Edit(in, [](DialogView& d) {
                  EXPECT_EQ(SampleProject::StaffGate, d.Text(IDC_GATE_NAME));
                  d.SetText(IDC_GATE_FLOW_OUT_MAXIMUM, "33");
                  d.Ok();
              }));
    EXPECT_DOUBLE_EQ(33.0, staff.GetSingleGate(e_gateOut)->GetMaxFlowPerMinute());
}

// Gives the two IN sides different values so that a group edit has something to keep apart. The
// first gate gets followers 10, leaders 5 and specify links; the second gets 20, 15 and no change.
// Both gates must have an IN side. OUT sides and delays are not touched.
void SeedSides(CKivGate& a, CKivGate& b)
{
    int step = 0;
    for (CKivGate* gate : {&a, &b}) {
        CKivSingleGate& in = *gate->GetSingleGate(e_gateIn);
        CLinking& routing = *in.GetLinking(true);
        routing.SetPercentOfFollowers(10 + 10 * step);
        routing.SetPercentOfLeaders(5 + 10 * step);
        SetLinkOption(&in, step == 0 ? CLinkRoutingProperties::e_specifyLinks : CLinkRoutingProperties::e_noChange);
        ++step;
    }
}

// Reads the IN side without a check, so the gate must have one.
std::int32_t Followers(const CKivGate& gate)
{
    return gate.GetSingleGate(e_gateIn)->GetLinking(true)->GetPercentOfFollowers();
}

std::int32_t Option(const CKivGate& gate, Vantel::Model::GateDirection direction)
{
    return gate.GetSingleGate(direction)->GetLinkPropertyMode(true);
}

std::int32_t InOption(const CKivGate& gate)
{
    return Option(gate, e_gateIn);
}

TEST_F(GateSheetTest, AGroupWritesWhatTheUserChangedOnly)
{
    // SeedSides does not restore delays. The case that counts two delay rows therefore has to run
    // before the one that adds a row, which stands last.
    const GroupEditCase<CKivGate> cases[] = {
        {"left alone", SeedSides,
         [](DialogView& d) {
             d.SelectTab(InDelaysTab);
             // The IN options differ, so there are no links to edit together.
             EXPECT_FALSE(d.IsTabEnabled(InLinksTab));
         },
         [](const CKivGate& a, const CKivGate& b) {
             // Each gate keeps its own seeded value. A page that wrote back what it showed for the
             // group would have made them equal.
             EXPECT_EQ(10, Followers(a));
             EXPECT_EQ(20, Followers(b));
             EXPECT_EQ(CLinkRoutingProperties::e_specifyLinks, InOption(a));
             EXPECT_EQ(CLinkRoutingProperties::e_noChange, InOption(b));
             EXPECT_EQ(2u, a.GetSingleGate(e_gateIn)->GetEntityDelays().size());
         }},
        {"followers typed", SeedSides,
         [](DialogView& d) {
             // The seeded options differ, which keeps the IN links tab closed. Picking one option
             // for both gates opens it, and only then can the followers be typed.
             d.Click(IDC_GATE_IN_SPECIFY_LINKS);
             d.SelectTab(InLinksTab);
             d.SetText(IDC_ROUTE_FOLLOWERS, "30");
         },
         [](const CKivGate& a, const CKivGate& b) {
             EXPECT_EQ(30, Followers(a));
             EXPECT_EQ(30, Followers(b));
             // Leaders were not typed, so 5 and 15 must stay apart although the followers were
             // changed for both gates at the same time.
             EXPECT_EQ(5, a.GetSingleGate(e_gateIn)->GetLinking(true)->GetPercentOfLeaders());
             EXPECT_EQ(15, b.GetSingleGate(e_gateIn)->GetLinking(true)->GetPercentOfLeaders());
         }},
        {"link option picked", SeedSides, [](DialogView& d) { d.Click(IDC_GATE_IN_FINAL_DESTINATION); },
         [](const CKivGate& a, const CKivGate& b) {
             EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, InOption(a));
             EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, InOption(b));
             // The choice was made for the IN side, so the OUT option must be as it was.
             EXPECT_EQ(CLinkRoutingProperties::e_specifyLinks, Option(a, e_gateOut));
         }},
        {"delay row added", SeedSides,
         [](DialogView& d) {
             d.SelectTab(InDelaysTab);
             d.Click(IDC_ASSOCIATION_NEW);
         },
         [](const CKivGate& a, const CKivGate& b) {
             // The gates start with different lists: two rows on Staff Gate, and none given to the
             // second gate. After a row is added both must have the same number of rows, and no
             // longer two. The exact number is not fixed here.
             EXPECT_EQ(a.GetSingleGate(e_gateIn)->GetEntityDelays().size(),
                       b.GetSingleGate(e_gateIn)->GetEntityDelays().size());
             EXPECT_NE(2u, a.GetSingleGate(e_gateIn)->GetEntityDelays().size());
             EXPECT_TRUE(a.GetSingleGate(e_gateOut)->GetEntityDelays().empty());
         }},
    };
    CKivGate& other = *KivoraTest::Build<CKivGate>("Second Staff Gate").AddTo(factory.Database());
    // No direction is set on this side. The test relies on a new side being an IN side, because
    // SeedSides looks that side up and dereferences it. The second side is turned to OUT
    // explicitly.
    other.AddSingleGate(KivoraTest::Build<CKivSingleGate>("Second Staff Gate IN").AddTo(factory.Database()));
    CKivSingleGate* otherOut = KivoraTest::Build<CKivSingleGate>("Second Staff Gate OUT").AddTo(factory.Database());
    otherOut->SetGateDirection(e_gateOut);
    other.AddSingleGate(otherOut);
    RunGroupCases<CKivGate>(cases, Staff(), other);
}

TEST_F(GateSheetTest, AReadOnlyModelLeavesOnlyCancel)
{
    // Has to be set before the sheet opens, so that the sheet finds the model read-only when it
    // first shows the gate.
    factory.SetReadOnly(true);
    Edit(Staff(), [](DialogView& d) {
        EXPECT_FALSE(d.IsEnabled(IDOK));
        EXPECT_TRUE(d.IsEnabled(IDCANCEL));
        d.Cancel();
    });
}

// The data-clones editor is where protected objects are shown.
TEST_F(GateSheetTest, AnImmutableGateShowsItsParametersDisabled)
{
    CKivGate& staff = Staff();
    staff.SetSystemImmutable(true);
    EditInClones(staff, [](DialogView& d) {
        // A sample from different parts of the page: a text field, an orientation button, the
        // profile list and a tick box.
        for (const int control : {IDC_GATE_NAME, IDC_GATE_IN, IDC_GATE_PROFILE, IDC_GATE_FORMAL_QUEUE})
            EXPECT_FALSE(d.IsEnabled(control)) << control;
        d.Cancel();
    });
}

// The conversions between one and two sides: the sheet draws and places a new side from the CAD data of the one the
// gate keeps, and removes a side only after the user let it go.
class GateConversionTest : public GateSheetTest
{
protected:
    // The call record is static and outlives a test, so it is cleared here and again in the
    // destructor. Without that, calls from one test would appear in the next one's expected list.
    GateConversionTest()
    {
        // The side's definition draws new sides.
        Register<Sheet>(CKivSingleGate::GetThisSmartTimeClass());
        RenderCallRecord::Clear();
    }
    ~GateConversionTest() override
    {
        // The definition is held by a single shared instance that outlives the fixture, so it must
        // be taken out again or later tests would still find it registered.
        CKivUIPropertyDefinitions::GetInstance()->RemoveDefinition(CKivSingleGate::GetThisSmartTimeClass());
        RenderCallRecord::Clear();
    }

    // The answer to the next "Gate type change" question, after checking its text and the objects it lists.
    void ExpectQuestion(std::string text, std::vector<std::string> listed, const char* answer)
    {
        // Everything is captured by copy, because the handler runs during the edit, long after
        // this method has returned.
        ui.OnDialog(CYesNoAllDialog::IDD, [text, listed, answer](DialogView& q) {
            EXPECT_EQ("Gate type change", q.Caption());
            EXPECT_EQ(text, q.Text(CYesNoAllDialog::IDC_MESSAGE));
            const std::string dump = q.Dump();
            // Each item is looked for somewhere in the dialog's text dump. An object that is
            // listed in addition does not fail the check, and an empty list checks the caption and
            // the question alone.
            for (const std::string& item : listed)
                EXPECT_NE(std::string::npos, dump.find(item)) << item << "\n" << dump;
            q.Click(answer);
        });
    }

    static void Link(CModelObject& from, CModelObject& to)
    {
        CLinkInfo info;
        info.SetToInfo(&to, false, false, false);
        info.SetFromInfo(&from, false, false, false);
        // The link is added to the routing of the object it starts from. The cast is to a
        // reference, so an object that cannot be a source of links throws std::bad_cast here.
        dynamic_cast<Vantel::UI::Kivora::ILinkSource&>(from).GetLinking(true)->AddLink(info);
    }
    // The side links to the North Exit, and the Information Desk links to the side.
    void LinkedAndReferred(CKivSingleGate& side)
    {
        // The outgoing link leads to the question about links that will be removed, and the
        // incoming one to the question about objects that refer to the side.
        Link(side, *factory.Find<Exit>(SampleProject::NorthExit));
        Link(*factory.Find<Delay_Point>(SampleProject::InformationDesk), side);
    }
};

TEST_F(GateConversionTest, AnInGateTurnedSwitchGainsThePendingSideWithWhatTheOutTabsGaveIt)
{
    CKivGate& entry = Entry();
    CKivSingleGate& in = *entry.GetSingleGate(e_gateIn);
    in.SetUseFocalPointNavigation(true);
    // The values from here on are given to the IN side and expected again on the new OUT side or
    // in its drawing: 1.5 and 0.75 for the delay area, 3 and 0.25 for the focal node, and the
    // shift by 4 in the matrix.
    in.SetEntryOrientation(-90.0f);
    in.GetFrame().SetMatrix(MATRIX4::Translation(4.0, 0.0, 0.0));
    in.GetDXF()->m_delayAreaDistance = 1.5;
    in.GetDXF()->m_delayAreaWidth = 0.75;
    in.GetDXF()->m_focalNodeDistance = 3.0;
    in.GetDXF()->m_focalNodeOffset = 0.25;
    ui.OnDialog("Select target objects", [](DialogView& c) {
        c.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Exit", SampleProject::NorthExit});
        c.Ok();
    });
    EXPECT_EQ(IDOK, Edit(entry, [](DialogView& d) {
                  // The switch has to come first, since the OUT tabs are closed for an In gate.
                  d.Click(IDC_GATE_SWITCH);
                  d.SelectTab(OutDelaysTab);
                  d.Click(IDC_ASSOCIATION_NEW);
                  d.SelectTab(OutLinksTab);
                  d.Click(IDC_ROUTE_ADD_LINK);
                  d.Ok();
              }));
    // The order shows when things happen: the side is created when the sheet opens, the delay when
    // New is clicked, and OK adds the side. A single side is created, so the one added is the
    // pending side that the OUT tabs were editing.
    EXPECT_THAT(factory.Calls(),
                ElementsAre("CreateObject(CKivSingleGate, true, \"Entry Gate\", null) -> \"Entry Gate\"",
                            "CreateObject(CEntityDelay, true, \"\", null) -> \"Entity Delay\"",
                            "AddObject(\"Entry Gate\", true, null, true, true)"));
    CKivSingleGate* out = entry.GetSingleGate(e_gateOut);
    ASSERT_NE(nullptr, out);
    // The new side has the same name as its gate, so it is the class given to Find that picks out
    // the side.
    EXPECT_EQ(out, factory.Find<CKivSingleGate>("Entry Gate"));
    EXPECT_EQ(&entry, out->GetGate());
    EXPECT_TRUE(out->GetUseFocalPointNavigation());
    // Element 12 holds the shift along x, so 4 here means the new side stands where the IN side
    // stands.
    EXPECT_DOUBLE_EQ(4.0, out->GetFrame().GetMatrix().m[12]);
    // The IN side's entry orientation was set to -90, and 90 is half a turn away from it. In the
    // drawing calls below the same -90 appears as 270, which is -90 + 360.
    EXPECT_FLOAT_EQ(90.0f, out->GetQueueOrientation());
    EXPECT_EQ(1u, out->GetEntityDelays().size());
    ASSERT_EQ(1, out->GetLinking(true)->GetLinks().GetSize());
    EXPECT_EQ(SampleProject::NorthExit,
              std::string(out->GetLinking(true)->GetLinks().GetAt(0).Link()->GetDescription()));
    // The full order is checked: the visual is made and attached before its primitive is added,
    // the values from the IN side follow, and the gate's type is set after the visual is complete.
    // The type is 2 for a switch gate; the tests below expect 0 for In and 1 for Out.
    EXPECT_THAT(RenderCallRecord::Calls(),
                ElementsAre("CKivUIDefinition::CreateVisual(2)", "VISUAL::Initialise", "VISUAL::AttachToFrame",
                            "CKivUIDefinition::CreatePrimitive(2)", "VISUAL::AddPrimitive",
                            "DXF_SingleGate::SetColour(7)", "DXF_Gate::SetDelayAreaData(1.5, 0.75)",
                            "DXF_Gate::SetDelayAreaData(1.5, 0.75) second action",
                            "DXF_Gate::SetFocalNodeData(3, 0.25, 270, 270)",
                            "DXF_Gate::SetFocalNodeData(3, 0.25, 270, 270) second action",
                            "DXF_Gate::ResetQueueParameters()", "DXF_Gate::ResetQueueParameters() second action",
                            "VISUAL::Complete", "DXF_Gate::SetDxfGateType(2)"));
    EXPECT_EQ(std::vector<bool>{false}, entry.GetExchangeVisualCalls());
}

TEST_F(GateConversionTest, ASwitchGateTurnedInLosesItsOutSideWithoutAQuestionWhenNothingReferToIt)
{
    CKivGate& staff = Staff();
    EXPECT_EQ(IDOK, Edit(staff, [](DialogView& d) {
                  d.Click(IDC_GATE_IN);
                  d.Ok();
              }));
    // References are looked up before the side is removed. Nothing refers to it and it has no
    // links, so no question is expected and the test registers no answer for one.
    EXPECT_THAT(factory.Calls(), ElementsAre("GetReferencingObjects(\"Staff Gate OUT\")",
                                             "RemoveObject(\"Staff Gate OUT\", true, null, true)"));
    // The side must be gone from the project as well as from the gate's own list.
    EXPECT_EQ(nullptr, factory.Find<CKivSingleGate>(SampleProject::StaffGateOut));
    ASSERT_EQ(1u, staff.GetSingleGates().size());
    EXPECT_EQ(e_gateIn, staff.GetSingleGates().front()->GetGateDirection());
    EXPECT_EQ(0, staff.GetDXF()->GetDxfGateType());
    // Nothing new is drawn here: the remaining IN side gets its gate data again, and then the
    // gate's type is set to 0.
    EXPECT_THAT(RenderCallRecord::Calls(),
                ElementsAre("DXF_SingleGate::SetGateData(0 0, 1 0, 1, IN)", "DXF_Gate::SetDxfGateType(0)"));
}

TEST_F(GateConversionTest, AnInGateTurnedOutIsAskedBothQuestionsAboutItsInSide)
{
    CKivGate& entry = Entry();
    LinkedAndReferred(*entry.GetSingleGate(e_gateIn));
    // The questions are registered in the order they are asked: first about the objects that refer
    // to the side, then about the side's own links. The second is answered with the other
    // accepting button, so both are covered.
    ExpectQuestion("It is required to delete Gate Side 'Entry Gate IN' that is referenced by other objects (shown "
                   "below). Do you still wish to continue?",
                   {R"(item "Delay Point" > "Information Desk")"}, "Yes");
    ExpectQuestion("Links from this gate to the objects shown below will be removed. Do you still wish to continue?",
                   {R"(item "Exit" > "North Exit")"}, "Yes to All");
    EXPECT_EQ(IDOK, Edit(entry, [](DialogView& d) {
                  d.Click(IDC_GATE_OUT);
                  d.Ok();
              }));
    // The references are looked up before anything changes. The new OUT side is then added before
    // the IN side is removed, so the gate is not left without a side in between.
    EXPECT_THAT(factory.Calls(),
                ElementsAre("CreateObject(CKivSingleGate, true, \"Entry Gate\", null) -> \"Entry Gate\"",
                            "GetReferencingObjects(\"Entry Gate IN\")",
                            "AddObject(\"Entry Gate\", true, null, true, true)",
                            "RemoveObject(\"Entry Gate IN\", true, null, true)"));
    ASSERT_EQ(1u, entry.GetSingleGates().size());
    EXPECT_EQ(e_gateOut, entry.GetSingleGates().front()->GetGateDirection());
    EXPECT_EQ(1, entry.GetDXF()->GetDxfGateType());
}

TEST_F(GateConversionTest, NoToTheFirstQuestionKeepsTheSheetOpenAndCancelThenWritesNothing)
{
    CKivGate& entry = Entry();
    LinkedAndReferred(*entry.GetSingleGate(e_gateIn));
    // Copied after the links are made, so they are part of what has to survive.
    const Before before = Copy(entry);
    // One answer is registered, since No to the first question must end the conversion before the
    // question about links is asked.
    ExpectQuestion("It is required to delete Gate Side 'Entry Gate IN' that is referenced by other objects (shown "
                   "below). Do you still wish to continue?",
                   {}, "No");
    EXPECT_EQ(IDCANCEL, Edit(entry, [](DialogView& d) {
                  d.Click(IDC_GATE_OUT);
                  d.Ok();
                  // The refusal leaves the sheet open for the user to choose again, so the handler
                  // has to cancel it.
                  EXPECT_TRUE(d.IsOpen());
                  d.Cancel();
              }));
    // The lookup of references is the one call left: the refusal comes before any side is added or
    // removed, and the last check shows that nothing was drawn either.
    EXPECT_THAT(factory.CallsWithout("CreateObject"), ElementsAre("GetReferencingObjects(\"Entry Gate IN\")"));
    ExpectUnchanged(entry, before);
    EXPECT_TRUE(RenderCallRecord::Calls().empty());
}

TEST_F(GateConversionTest, AGroupTurnedSwitchGivesEachGateACloneOfTheTemplateSide)
{
    CKivGate& entry = Entry();
    CKivGate& exit = ExitGate();
    // The two gates lack opposite sides, so the same click has to give Entry Gate an OUT side and
    // Exit Gate an IN side.
    EXPECT_EQ(IDOK, Edit({&entry, &exit}, [](DialogView& d) {
                  d.Click(IDC_GATE_SWITCH);
                  d.Ok();
              }));
    // There is no CreateObject call, unlike for a single gate: the sides come from cloning and
    // each is added under the name of its gate.
    EXPECT_THAT(factory.Calls(), ElementsAre("AddObject(\"Entry Gate\", true, null, true, true)",
                                             "AddObject(\"Exit Gate\", true, null, true, true)"));
    CKivSingleGate* entryOut = entry.GetSingleGate(e_gateOut);
    CKivSingleGate* exitIn = exit.GetSingleGate(e_gateIn);
    ASSERT_NE(nullptr, entryOut);
    ASSERT_NE(nullptr, exitIn);
    // A clone that kept the identity of its source would give both gates a side with the same
    // GUID. The loop also compares each new side with both gates, four comparisons in all.
    EXPECT_FALSE(entryOut->GetGUID() == exitIn->GetGUID());
    for (const CKivSingleGate* side : {entryOut, exitIn})
        for (const CKivGate* gate : {&entry, &exit})
            EXPECT_FALSE(side->GetGUID() == gate->GetGUID());
    EXPECT_EQ(&entry, entryOut->GetGate());
    EXPECT_EQ(&exit, exitIn->GetGate());
}

TEST_F(GateConversionTest, AGateRefusedInAGroupKeepsEveryValueWhileTheOthersAreWritten)
{
    CKivGate& staff = Staff();
    CKivGate& second = *KivoraTest::Build<CKivGate>("Second Gate").AddTo(factory.Database());
    second.AddSingleGate(KivoraTest::Build<CKivSingleGate>("Second Gate IN").AddTo(factory.Database()));
    CKivSingleGate* secondOut = KivoraTest::Build<CKivSingleGate>("Second Gate OUT").AddTo(factory.Database());
    secondOut->SetGateDirection(e_gateOut);
    second.AddSingleGate(secondOut);
    // Only this gate's OUT side has a link. Staff Gate is converted without a question, so the one
    // answer registered below belongs to the second gate.
    Link(*secondOut, *factory.Find<Exit>(SampleProject::NorthExit));
    const Before before = Copy(second);
    ExpectQuestion("Links from this gate to the objects shown below will be removed. Do you still wish to continue?",
                   {R"(item "Exit" > "North Exit")"}, "No");
    // The edit ends with IDOK although one gate was refused. For a single gate the same answer
    // keeps the sheet open, as the test with No above shows.
    EXPECT_EQ(IDOK, Edit({&staff, &second}, [](DialogView& d) {
                  d.Click(IDC_GATE_IN);
                  // A change that has nothing to do with the sides. The refused gate must not
                  // receive it either, while Staff Gate must.
                  d.Click(IDC_GATE_STEP_WAIT);
                  d.Ok();
              }));
    ExpectUnchanged(second, before);
    EXPECT_EQ(nullptr, staff.GetSingleGate(e_gateOut));
    EXPECT_TRUE(staff.m_stepInto);
    // References are looked up for both gates before the first removal, and no removal follows for
    // the second gate.
    EXPECT_THAT(factory.Calls(),
                ElementsAre("GetReferencingObjects(\"Staff Gate OUT\")", "GetReferencingObjects(\"Second Gate OUT\")",
                            "RemoveObject(\"Staff Gate OUT\", true, null, true)"));
}

} // namespace
