// The gate editor as a whole: which of its seven tabs a user can open for each kind of gate and option, the side a
// one-sided gate is given to edit while the sheet is open, what each side's pages write back, for one gate and for a
// group, and that Cancel writes nothing.

#include "objects/CKivUIGatePropertySheet.h"

#include "platform/kivora/CEntityDelay.h"
#include "platform/kivora/CKivGate.h"
#include "platform/kivora/CLinking.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/WinPropertySheet.h"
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

const std::vector<std::string> AllTabs = {"Parameters",         "Queue Parameters",    "IN Delays",        "OUT Delays",
                                          "Links from IN Gate", "Links from OUT Gate", "Target Parameters"};

void SetLinkOption(CKivSingleGate* side, std::int32_t mode)
{
    if (side == nullptr) return;
    CLinkRoutingProperties option;
    option.LinkPropertyMode = mode;
    side->SetLinkPropertyMode(option, true);
}

// Whether each of the five tabs the rules drive can be opened: queue, IN delays, OUT delays, IN links, OUT links.
struct RuleTabs
{
    bool queue, inDelays, outDelays, inLinks, outLinks;
    bool operator==(const RuleTabs&) const = default;
};

void PrintTo(const RuleTabs& t, std::ostream* os)
{
    *os << "{queue " << t.queue << ", IN delays " << t.inDelays << ", OUT delays " << t.outDelays << ", IN links "
        << t.inLinks << ", OUT links " << t.outLinks << "}";
}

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
    CKivGate& Exit() { return Gate(SampleProject::ExitGate); }
    CKivGate& Sideless() { return *KivoraTest::Build<CKivGate>("Sideless Gate").AddTo(factory.Database()); }

    // Copies of the gate and of its sides, to compare with after an edit.
    struct Before
    {
        std::unique_ptr<CGenericObject> gate;
        std::vector<std::unique_ptr<CGenericObject>> sides;
    };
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
    const Pick sideless = [](GateSheetTest& t) { return std::vector<CKivGate*>{&t.Sideless()}; };
    const Pick in = [](GateSheetTest& t) { return std::vector<CKivGate*>{&t.Entry()}; };
    const Pick out = [](GateSheetTest& t) { return std::vector<CKivGate*>{&t.Exit()}; };
    const Pick both = [](GateSheetTest& t) { return std::vector<CKivGate*>{&t.Staff()}; };
    const Pick mixed = [](GateSheetTest& t) { return std::vector<CKivGate*>{&t.Entry(), &t.Staff()}; };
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
        for (CKivGate* gate : gates) {
            SetLinkOption(gate->GetSingleGate(e_gateIn), c.inOption);
            SetLinkOption(gate->GetSingleGate(e_gateOut), c.outOption);
            gate->EnableFormalQueue(c.formalQueue);
        }
        // The mixed group's Entry Gate keeps no formal queue: its Staff Gate's differs, which opens the tab.
        if (gates.size() > 1) gates.front()->EnableFormalQueue(false);
        RuleTabs shown{};
        const auto look = [&shown](DialogView& d) {
            shown = RuleTabsIn(d);
            d.Cancel();
        };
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
    SetLinkOption(staff.GetSingleGate(e_gateOut), CLinkRoutingProperties::e_finalDestination);
    EXPECT_EQ(IDCANCEL, Edit(staff, [](DialogView& d) {
                  EXPECT_FALSE(d.IsTabEnabled(OutLinksTab));
                  d.Click(IDC_GATE_OUT_SPECIFY_LINKS);
                  EXPECT_TRUE(d.IsTabEnabled(OutLinksTab));
                  d.Click(IDC_GATE_IN);
                  EXPECT_EQ((RuleTabs{true, true, false, true, false}), RuleTabsIn(d));
                  d.Click(IDC_GATE_FORMAL_QUEUE);
                  EXPECT_FALSE(d.IsTabEnabled(QueueTab));
                  d.Click(IDC_GATE_SWITCH);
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
    EXPECT_EQ((RuleTabs{false, true, false, true, false}), shown);
}

TEST_F(GateSheetTest, AOneSidedGateIsGivenAPendingSideThatCancelAndOkLeaveOutOfTheProject)
{
    CKivGate& entry = Entry();
    entry.GetSingleGate(e_gateIn)->SetUseFocalPointNavigation(true);
    const Before before = Copy(entry);
    const INT_PTR cancelled = Edit(entry, [](DialogView& d) {
        d.SelectTab(TargetTab);
        EXPECT_TRUE(d.IsChecked(IDC_TARGET_FOCAL_POINT));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, cancelled);
    EXPECT_THAT(factory.Calls(),
                ElementsAre("CreateObject(CKivSingleGate, true, \"Entry Gate\", null) -> \"Entry Gate\""));
    ExpectUnchanged(entry, before);
    factory.ClearCalls();
    EXPECT_EQ(IDOK, Edit(entry, [](DialogView& d) { d.Ok(); }));
    EXPECT_THAT(factory.CallsWithout("CreateObject"), ElementsAre());
    ExpectUnchanged(entry, before);
    EXPECT_EQ(nullptr, entry.GetSingleGate(e_gateOut));
}

TEST_P(GateSheetRoadTest, AnUntouchedOkOverEveryTabWritesNothing)
{
    CKivGate& staff = Staff();
    const Before before = Copy(staff);
    EXPECT_EQ(IDOK, EditOn(GetParam(), staff, [](DialogView& d) {
                  for (int tab = 0; tab < static_cast<int>(AllTabs.size()); ++tab)
                      d.SelectTab(tab);
                  d.Ok();
              }));
    ExpectUnchanged(staff, before);
    EXPECT_TRUE(staff.GetSingleGate(e_gateIn)->GetLinking(true)->GetEditUpdates().empty());
}

TEST_P(GateSheetRoadTest, EachSidesLinksDelaysQueueAndFlowLimitAreWrittenToThatSide)
{
    CKivGate& staff = Staff();
    ui.OnDialog("Select target objects", [](DialogView& c) {
        c.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Exit", SampleProject::NorthExit});
        c.Ok();
    });
    EXPECT_EQ(IDOK, EditOn(GetParam(), staff, [](DialogView& d) {
                  d.SetText(IDC_GATE_FLOW_OUT_MAXIMUM, "45");
                  d.SelectTab(QueueTab);
                  d.SetText(IDC_GATE_QUEUE_IN_DIRECTION, "90");
                  d.SelectTab(InDelaysTab);
                  d.SelectItem(IDC_ASSOCIATION_LIST, SampleProject::Tourist);
                  d.Click(IDC_ASSOCIATION_DELETE);
                  d.SelectTab(OutLinksTab);
                  d.Click(IDC_ROUTE_ADD_LINK);
                  d.Ok();
              }));
    CKivSingleGate& in = *staff.GetSingleGate(e_gateIn);
    CKivSingleGate& out = *staff.GetSingleGate(e_gateOut);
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
    EXPECT_TRUE(in.GetLinking(true)->GetEditUpdates().empty());
    EXPECT_EQ(1u, out.GetLinking(true)->GetEditUpdates().size());
}

TEST_P(GateSheetRoadTest, CancelWritesNothing)
{
    CKivGate& staff = Staff();
    const Before before = Copy(staff);
    ui.OnDialog("Select target objects", [](DialogView& c) {
        c.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Exit", SampleProject::NorthExit});
        c.Ok();
    });
    EXPECT_EQ(IDCANCEL, EditOn(GetParam(), staff, [](DialogView& d) {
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
    EXPECT_THAT(factory.CallsWithout("CreateObject"), ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Roads, GateSheetRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             return KivoraTest::RoadName(info.param);
                         });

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
    EXPECT_EQ(IDOK, Edit(in, [](DialogView& d) {
                  EXPECT_EQ(SampleProject::StaffGate, d.Text(IDC_GATE_NAME));
                  d.SetText(IDC_GATE_FLOW_OUT_MAXIMUM, "33");
                  d.Ok();
              }));
    EXPECT_DOUBLE_EQ(33.0, staff.GetSingleGate(e_gateOut)->GetMaxFlowPerMinute());
}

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
    const GroupEditCase<CKivGate> cases[] = {
        {"left alone", SeedSides,
         [](DialogView& d) {
             d.SelectTab(InDelaysTab);
             // The IN options differ, so there are no links to edit together.
             EXPECT_FALSE(d.IsTabEnabled(InLinksTab));
         },
         [](const CKivGate& a, const CKivGate& b) {
             EXPECT_EQ(10, Followers(a));
             EXPECT_EQ(20, Followers(b));
             EXPECT_EQ(CLinkRoutingProperties::e_specifyLinks, InOption(a));
             EXPECT_EQ(CLinkRoutingProperties::e_noChange, InOption(b));
             EXPECT_EQ(2u, a.GetSingleGate(e_gateIn)->GetEntityDelays().size());
         }},
        {"followers typed", SeedSides,
         [](DialogView& d) {
             d.Click(IDC_GATE_IN_SPECIFY_LINKS);
             d.SelectTab(InLinksTab);
             d.SetText(IDC_ROUTE_FOLLOWERS, "30");
         },
         [](const CKivGate& a, const CKivGate& b) {
             EXPECT_EQ(30, Followers(a));
             EXPECT_EQ(30, Followers(b));
             EXPECT_EQ(5, a.GetSingleGate(e_gateIn)->GetLinking(true)->GetPercentOfLeaders());
             EXPECT_EQ(15, b.GetSingleGate(e_gateIn)->GetLinking(true)->GetPercentOfLeaders());
         }},
        {"link option picked", SeedSides, [](DialogView& d) { d.Click(IDC_GATE_IN_FINAL_DESTINATION); },
         [](const CKivGate& a, const CKivGate& b) {
             EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, InOption(a));
             EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, InOption(b));
             EXPECT_EQ(CLinkRoutingProperties::e_specifyLinks, Option(a, e_gateOut));
         }},
        {"delay row added", SeedSides,
         [](DialogView& d) {
             d.SelectTab(InDelaysTab);
             d.Click(IDC_ASSOCIATION_NEW);
         },
         [](const CKivGate& a, const CKivGate& b) {
             EXPECT_EQ(a.GetSingleGate(e_gateIn)->GetEntityDelays().size(),
                       b.GetSingleGate(e_gateIn)->GetEntityDelays().size());
             EXPECT_NE(2u, a.GetSingleGate(e_gateIn)->GetEntityDelays().size());
             EXPECT_TRUE(a.GetSingleGate(e_gateOut)->GetEntityDelays().empty());
         }},
    };
    CKivGate& other = *KivoraTest::Build<CKivGate>("Second Staff Gate").AddTo(factory.Database());
    other.AddSingleGate(KivoraTest::Build<CKivSingleGate>("Second Staff Gate IN").AddTo(factory.Database()));
    CKivSingleGate* otherOut = KivoraTest::Build<CKivSingleGate>("Second Staff Gate OUT").AddTo(factory.Database());
    otherOut->SetGateDirection(e_gateOut);
    other.AddSingleGate(otherOut);
    RunGroupCases<CKivGate>(cases, Staff(), other);
}

TEST_F(GateSheetTest, AReadOnlyModelLeavesOnlyCancel)
{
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
        for (const int control : {IDC_GATE_NAME, IDC_GATE_IN, IDC_GATE_PROFILE, IDC_GATE_FORMAL_QUEUE})
            EXPECT_FALSE(d.IsEnabled(control)) << control;
        d.Cancel();
    });
}

} // namespace
