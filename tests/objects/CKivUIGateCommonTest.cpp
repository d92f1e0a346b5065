// The gate parameters page in a sheet of that one page, which fills the link options from the sides as the gate
// editor does: what it shows and enables for one gate and several, what its OK writes, and what it refuses.

#include "objects/CKivUIGateCommon.h"

#include "platform/kivora/CGateModeProfile.h"
#include "platform/kivora/CKivGate.h"
#include "platform/kivora/CModelQueue.h"
#include "resources/tables/GateEditor.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::GroupEditCase;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using Vantel::Model::e_gateIn;
using Vantel::Model::e_gateOut;

// The page alone. A side's link option is the one its routing holds; a missing side's is "Specify links".
class GatePageSheet : public CKivUIDataClonePropertySheet
{
public:
    // Each of the three constructors adds the page, so a sheet built through any of them has the
    // same one tab. The member m_page is already constructed when the body runs, so AddPage gets
    // the address of a live page.
    explicit GatePageSheet(UINT caption) : CKivUIDataClonePropertySheet(caption) { AddPage(&m_page); }
    explicit GatePageSheet(LPCTSTR caption) : CKivUIDataClonePropertySheet(caption) { AddPage(&m_page); }
    GatePageSheet() { AddPage(&m_page); }

    // Passes the object on to the page in the direction asked. An object that is not a gate
    // becomes null in the cast, and that null still goes to the page. The result is 1 whatever the
    // page did with it.
    int TransObjectData(CGenericObject* object, int direction) override
    {
        auto* gate = dynamic_cast<CKivGate*>(object);
        m_page.TransObjectData(gate, PageTransferDirection(direction));
        // Options are set on loading alone, after the page's own transfer and only with a gate at
        // hand. In the saving direction this method copies no option back to a side, so the tests
        // here check what the page itself writes.
        if (direction == e_objectIntoPages && gate != nullptr)
            for (const auto side : {e_gateIn, e_gateOut}) {
                CKivSingleGate* held = gate->GetSingleGate(side);
                // Entry Gate has an In side but no Out side, so its In option comes from the
                // side's routing and its Out option becomes e_specifyLinks. The do-not-change test
                // below relies on both halves of this.
                m_page.SetLinkRoutingProperties(side, held != nullptr ? held->GetLinkPropertyMode(true)
                                                                      : CLinkRoutingProperties::e_specifyLinks);
            }
        return 1;
    }
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override
    {
        // Group transfer goes through the page alone and sets no link options on it, unlike the
        // single transfer above. The group tests in this file therefore check no link option's
        // value.
        return TransPagesArrayData(objects, direction, m_page);
    }
    bool CanGroupEdit() override { return true; }

private:
    CKivUIGateCommon m_page;
};

// Gives an empty string for a gate without a profile, so a missing profile can be compared by name
// like any other.
CString ProfileName(const CKivGate& gate)
{
    const CGateModeProfile* profile = gate.m_gateModeProfile.Get();
    return profile == nullptr ? CString() : profile->GetDescription();
}

// A negative index means no row is selected and gives an empty string, so a result of "" does not
// by itself tell an empty row from no selection. With at(), an index past the list throws instead
// of reading beyond it.
std::string Selected(const DialogView& d, int combo)
{
    const int index = d.SelectedItem(combo);
    return index < 0 ? std::string() : d.Items(combo).at(static_cast<std::size_t>(index));
}

class GatePageTest : public KivoraTest::ObjectSheetHarness<GatePageSheet>
{
protected:
    // Dereferences what Find returns, so the name must belong to a gate that is in the sample
    // project.
    CKivGate& Gate(const char* name) { return *factory.Find<CKivGate>(name); }
    CKivGate& Entry() { return Gate(SampleProject::EntryGate); }
    CKivGate& Staff() { return Gate(SampleProject::StaffGate); }
    CGateModeProfile* Profile(const char* name) { return factory.Find<CGateModeProfile>(name); }
    // The gate and its sides as they are now.
    static std::vector<std::unique_ptr<CGenericObject>> Snapshot(const CKivGate& gate)
    {
        // Element 0 is the gate and element i + 1 is its side i, in the order GetSingleGates gives
        // them. ExpectAsBefore reads the list back by the same rule.
        std::vector<std::unique_ptr<CGenericObject>> copies;
        copies.emplace_back(gate.Clone());
        // Sides are copied and compared on their own, so a changed side is noticed whether or not
        // the gate's own comparison covers its sides.
        for (const CKivSingleGate* side : gate.GetSingleGates())
            copies.emplace_back(side->Clone());
        return copies;
    }
    static void ExpectAsBefore(const std::vector<std::unique_ptr<CGenericObject>>& before, const CKivGate& gate)
    {
        // A gate with two sides needs three copies: 3 == 2 + 1. The assertion must come first,
        // because a lost side would make the index i - 1 below run past the end. It also catches a
        // side that was added.
        ASSERT_EQ(before.size(), gate.GetSingleGates().size() + 1);
        EXPECT_TRUE(before[0]->IsEqualTo(gate)) << gate.GetDescription().GetString();
        for (std::size_t i = 1; i < before.size(); ++i)
            EXPECT_TRUE(before[i]->IsEqualTo(*gate.GetSingleGates()[i - 1]))
                << gate.GetSingleGates()[i - 1]->GetDescription().GetString();
    }
};

class GatePageRoadTest : public GatePageTest, public testing::WithParamInterface<SheetRoad>
{
};

TEST_P(GatePageRoadTest, ASwitchGateEnablesBothDirectionsAndInDisablesTheOutDirectionAtOnce)
{
    EditOn(GetParam(), Staff(), [](DialogView& d) {
        EXPECT_EQ(SampleProject::StaffGate, d.Text(IDC_GATE_NAME));
        EXPECT_TRUE(d.IsChecked(IDC_GATE_SWITCH));
        // The same two lists are checked before and after the click. The In list must stay enabled
        // throughout, while the Out list must go from enabled to disabled.
        const int in[] = {IDC_GATE_LINKS_IN,      IDC_GATE_IN_FINAL_DESTINATION, IDC_GATE_IN_SPECIFY_LINKS,
                          IDC_GATE_FLOW_IN_LIMIT, IDC_GATE_FLOW_IN_MAXIMUM,      IDC_GATE_FLOW_IN_UNITS};
        const int out[] = {IDC_GATE_LINKS_OUT,      IDC_GATE_OUT_FINAL_DESTINATION, IDC_GATE_OUT_SPECIFY_LINKS,
                           IDC_GATE_FLOW_OUT_LIMIT, IDC_GATE_FLOW_OUT_MAXIMUM,      IDC_GATE_FLOW_OUT_UNITS};
        for (const int control : in)
            EXPECT_TRUE(d.IsEnabled(control)) << control;
        for (const int control : out)
            EXPECT_TRUE(d.IsEnabled(control)) << control;
        // The checks that follow run in the same handler with no OK in between, so the page has to
        // react to the click itself.
        d.Click(IDC_GATE_IN);
        for (const int control : in)
            EXPECT_TRUE(d.IsEnabled(control)) << control;
        for (const int control : out)
            EXPECT_FALSE(d.IsEnabled(control)) << control;
        d.Cancel();
    });
}

TEST_P(GatePageRoadTest, SavingAOneSidedGateGivesItsSideTheDirectionChosen)
{
    EXPECT_EQ(IDOK, EditOn(GetParam(), Entry(), [](DialogView& d) {
                  EXPECT_TRUE(d.IsChecked(IDC_GATE_IN));
                  // Entry Gate opens as an In gate, so its Out fields start disabled.
                  EXPECT_FALSE(d.IsEnabled(IDC_GATE_FLOW_OUT_LIMIT));
                  d.Click(IDC_GATE_OUT);
                  d.Ok();
              }));
    const CKivGate& entry = Entry();
    // There is still one side after the save: the existing In side was given the other direction,
    // and no second side was made. The gate's type, which is worked out from its sides, must
    // follow to Out.
    ASSERT_EQ(1u, entry.GetSingleGates().size());
    EXPECT_EQ(e_gateOut, entry.GetSingleGates().front()->GetGateDirection());
    EXPECT_EQ(CKivUIGateCommon::e_typeOut, CKivUIGateCommon::GetGateTypeFromSides(&entry));
}

TEST_P(GatePageRoadTest, ASingleOkWithoutAnInOptionIsRefused)
{
    CKivSingleGate& in = *Entry().GetSingleGate(e_gateIn);
    CLinkRoutingProperties none;
    // The mode -1 is what leaves the gate without an In option when the page is filled, and that
    // is what OK has to refuse.
    none.LinkPropertyMode = -1;
    in.SetLinkPropertyMode(none, true);
    // Taken after -1 is stored, so the comparison at the end expects the gate still to hold it.
    const auto before = Snapshot(Entry());
    // The data-clones editor tells what a page refuses as soon as it shows the gate, and again at OK.
    for (int box = GetParam() == SheetRoad::Clones ? 2 : 1; box > 0; --box)
        ui.ExpectMessageBox("Please specify a routing behaviour under the Link Properties for this object.");
    EXPECT_EQ(IDCANCEL, EditOn(GetParam(), Entry(), [](DialogView& d) {
                  // This gives the page a change that could be saved, so the final comparison also
                  // shows that a refused OK does not write part of the page.
                  d.Click(IDC_GATE_STEP_WAIT);
                  d.Ok();
                  // After the refusal the sheet is still open, so the handler has to cancel it,
                  // and IDCANCEL is the result of that.
                  EXPECT_TRUE(d.IsOpen());
                  d.Cancel();
              }));
    ExpectAsBefore(before, Entry());
}

// Runs each test of the suite once by each road. The function below puts the road's name into the
// test name where a bare index would otherwise stand.
INSTANTIATE_TEST_SUITE_P(Roads, GatePageRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             return KivoraTest::RoadName(info.param);
                         });

TEST_F(GatePageTest, AnOptionStoredAsDoNotChangeShowsCheckedButDisabled)
{
    CLinkRoutingProperties noChange;
    noChange.LinkPropertyMode = CLinkRoutingProperties::e_noChange;
    Entry().GetSingleGate(e_gateIn)->SetLinkPropertyMode(noChange, true);
    Edit(Entry(), [](DialogView& d) {
        // The stored option is shown, but its button is disabled, so the user can see it and not
        // choose it.
        EXPECT_TRUE(d.IsChecked(IDC_GATE_IN_NO_CHANGE));
        EXPECT_FALSE(d.IsEnabled(IDC_GATE_IN_NO_CHANGE));
        EXPECT_FALSE(d.IsEnabled(IDC_GATE_OUT_NO_CHANGE));
        // Entry Gate has no Out side, so this tick comes from the sheet's fallback to
        // e_specifyLinks and not from anything stored.
        EXPECT_TRUE(d.IsChecked(IDC_GATE_OUT_SPECIFY_LINKS));
        d.Cancel();
    });
}

TEST_F(GatePageTest, AnInGateAndASwitchGateShowNoOrientationAndAnUntouchedOkChangesNoSide)
{
    const auto entryBefore = Snapshot(Entry());
    const auto staffBefore = Snapshot(Staff());
    EXPECT_EQ(IDOK, Edit({&Entry(), &Staff()}, [](DialogView& d) {
                  EXPECT_EQ("Multiple Gates", d.Text(IDC_GATE_NAME));
                  EXPECT_FALSE(d.IsEnabled(IDC_GATE_NAME));
                  // The two gates have different types, so no orientation button may be checked; a
                  // checked one would claim a type that one of the gates does not have.
                  for (const int radio : {IDC_GATE_IN, IDC_GATE_OUT, IDC_GATE_SWITCH})
                      EXPECT_FALSE(d.IsChecked(radio)) << radio;
                  // For Entry Gate alone this box is disabled, as the one-sided test above shows.
                  // Together with a switch gate it must be enabled.
                  EXPECT_TRUE(d.IsEnabled(IDC_GATE_FLOW_OUT_LIMIT));
                  d.Ok();
              }));
    ExpectAsBefore(entryBefore, Entry());
    ExpectAsBefore(staffBefore, Staff());
}

TEST_F(GatePageTest, AnInGateAndAnOutGateTurnedInTogetherBothPassEntitiesIn)
{
    CKivGate& exit = Gate(SampleProject::ExitGate);
    EXPECT_EQ(IDOK, Edit({&Entry(), &exit}, [](DialogView& d) {
                  d.Click(IDC_GATE_IN);
                  // The Out part of the page is disabled by the click for the group too, as it is
                  // for a single gate.
                  EXPECT_FALSE(d.IsEnabled(IDC_GATE_LINKS_OUT));
                  d.Ok();
              }));
    EXPECT_EQ(e_gateIn, Entry().GetSingleGates().front()->GetGateDirection());
    EXPECT_EQ(e_gateIn, exit.GetSingleGates().front()->GetGateDirection());
    // Exit Gate's one side was turned from Out to In, so looking for an Out side now finds none.
    EXPECT_EQ(nullptr, exit.GetSingleGate(e_gateOut));
}

TEST_F(GatePageTest, TheFormalQueueBoxTakesAwayTheStepIntoChoice)
{
    EXPECT_EQ(IDOK, Edit(Entry(), [](DialogView& d) {
                  const int stepInto[] = {IDC_GATE_STEP_INTO_LABEL, IDC_GATE_STEP_IMMEDIATELY, IDC_GATE_STEP_WAIT};
                  for (const int control : stepInto)
                      EXPECT_TRUE(d.IsEnabled(control)) << control;
                  // The box is clicked three times in this test: on, off and on again. The choice
                  // must go, come back and go once more, and the odd number of clicks leaves the
                  // box ticked for OK to save.
                  d.Click(IDC_GATE_FORMAL_QUEUE);
                  for (const int control : stepInto)
                      EXPECT_FALSE(d.IsEnabled(control)) << control;
                  d.Click(IDC_GATE_FORMAL_QUEUE);
                  for (const int control : stepInto)
                      EXPECT_TRUE(d.IsEnabled(control)) << control;
                  d.Click(IDC_GATE_FORMAL_QUEUE);
                  d.Ok();
              }));
    EXPECT_TRUE(Entry().IsFormalQueue());
}

TEST_F(GatePageTest, AGateWithoutAProfileSelectsTheEmptyNameAndKeepsNone)
{
    EXPECT_EQ(IDOK, Edit(Staff(), [](DialogView& d) {
                  EXPECT_EQ("", Selected(d, IDC_GATE_PROFILE));
                  // The list holds the two profile names and no empty row, so the "" above is what
                  // Selected gives when nothing is selected. Comparing whole vectors fixes the
                  // order of the names as well.
                  EXPECT_EQ((std::vector<std::string>{SampleProject::MorningPeakGates, SampleProject::NightClosure}),
                            d.Items(IDC_GATE_PROFILE));
                  d.Ok();
              }));
    EXPECT_EQ(nullptr, Staff().m_gateModeProfile.Get());
}

TEST_F(GatePageTest, AGroupSaveOverAnotherClassIsRefusedWithEveryGateAsItWas)
{
    auto& queue = *factory.Find<CModelQueue>(SampleProject::TicketQueueA);
    // Entry Gate stands before the queue in the group, so a save that wrote objects one by one
    // would already have changed it by the time it met the queue.
    const auto before = Snapshot(Entry());
    ui.ExpectMessageBox("std::bad_cast");
    // The handler presses OK and does not cancel, yet the edit must still end with IDCANCEL.
    EXPECT_EQ(IDCANCEL, Edit({&Entry(), &queue}, [](DialogView& d) {
                  d.Click(IDC_GATE_STEP_WAIT);
                  d.Ok();
              }));
    ExpectAsBefore(before, Entry());
}

// One gate's values, used both to seed a case and to state what it should leave behind. A null
// profile means none. The value outMaximum counts only for a gate that has an Out side, so Entry
// Gate ignores it.
struct GateSettings
{
    bool stepInto;
    const char* profile;
    bool formalQueue;
    bool inLimited;
    double inMaximum;
    double outMaximum;
};

TEST_F(GatePageTest, AGroupWritesOnlyWhatTheUserChangedAndNeverTheName)
{
    // Builds the function that sets up the two gates for a case. The settings are captured by copy
    // because that function runs later, after this lambda has returned.
    const auto seed = [this](const GateSettings& entry, const GateSettings& staff) {
        return [this, entry, staff](CKivGate& a, CKivGate& b) {
            for (const auto& [gate, settings] : {std::pair{&a, entry}, std::pair{&b, staff}}) {
                gate->m_stepInto = settings.stepInto;
                gate->SetGateModeProfile(settings.profile != nullptr ? Profile(settings.profile) : nullptr);
                gate->EnableFormalQueue(settings.formalQueue);
                // The In side is dereferenced without a check, so both gates must have one. The
                // Out side is optional and is tested for below.
                CKivSingleGate& in = *gate->GetSingleGate(e_gateIn);
                in.LimitFlowRate(settings.inLimited);
                in.SetMaxFlowPerMinute(settings.inMaximum);
                if (CKivSingleGate* out = gate->GetSingleGate(e_gateOut)) out->SetMaxFlowPerMinute(settings.outMaximum);
            }
        };
    };
    // The counterpart of seed: it checks the same fields one by one, and also that both gates kept
    // their names.
    const auto expect = [](const GateSettings& entry, const GateSettings& staff) {
        return [entry, staff](const CKivGate& a, const CKivGate& b) {
            EXPECT_EQ(SampleProject::EntryGate, a.GetDescription());
            EXPECT_EQ(SampleProject::StaffGate, b.GetDescription());
            for (const auto& [gate, settings] : {std::pair{&a, entry}, std::pair{&b, staff}}) {
                SCOPED_TRACE(gate->GetDescription().GetString());
                EXPECT_EQ(settings.stepInto, gate->m_stepInto);
                // A null profile in the settings turns into "", the same answer ProfileName gives
                // for a gate without one.
                EXPECT_EQ(CString(settings.profile != nullptr ? settings.profile : ""), ProfileName(*gate));
                EXPECT_EQ(settings.formalQueue, gate->IsFormalQueue());
                const CKivSingleGate& in = *gate->GetSingleGate(e_gateIn);
                EXPECT_EQ(settings.inLimited, in.IsFlowRateLimited());
                EXPECT_DOUBLE_EQ(settings.inMaximum, in.GetMaxFlowPerMinute());
                if (const CKivSingleGate* out = gate->GetSingleGate(e_gateOut)) {
                    EXPECT_DOUBLE_EQ(settings.outMaximum, out->GetMaxFlowPerMinute());
                }
                // A gate with an In side alone must have type e_typeIn, and one with both sides
                // e_typeIn + 2. This relies on the switch type standing two above e_typeIn in the
                // enum. As it is checked in each case, it also shows that no case changed an
                // orientation.
                EXPECT_EQ(CKivUIGateCommon::e_typeIn + (gate->GetSingleGate(e_gateOut) != nullptr ? 2 : 0),
                          CKivUIGateCommon::GetGateTypeFromSides(gate));
            }
        };
    };
    const char* peak = SampleProject::MorningPeakGates;
    const char* night = SampleProject::NightClosure;
    const GateSettings base = {false, peak, false, true, 30.0, 20.0};
    // Works on its own copy of base and changes one field, so each of the settings below differs
    // from base in exactly the field its case is about.
    auto with = [base](auto change) {
        GateSettings settings = base;
        change(settings);
        return settings;
    };
    const GateSettings waits = with([](GateSettings& s) { s.stepInto = true; });
    const GateSettings night1 = with([night](GateSettings& s) { s.profile = night; });
    const GateSettings formal = with([](GateSettings& s) { s.formalQueue = true; });
    const GateSettings unlimited = with([](GateSettings& s) { s.inLimited = false; });
    const GateSettings slower = with([](GateSettings& s) { s.inMaximum = 12.0; });
    // The value 25 differs from both seeded maximums, 30 and 12, so finding it in both gates
    // proves that the typed number reached both.
    const GateSettings in25 = with([](GateSettings& s) { s.inMaximum = 25.0; });
    // Expected for Staff Gate alone. Entry Gate has no Out side, so typing 40 for the group must
    // leave it equal to base.
    const GateSettings out40 = with([](GateSettings& s) { s.outMaximum = 40.0; });
    const auto untouched = [](DialogView&) {};

    // Each case has a name, a seed, the user's actions and the expected outcome. The seed sets the
    // fields of GateSettings but not the orientation, so the cases rely on none of them changing a
    // gate's sides. Where a tick box starts indeterminate because the gates differ, one click must
    // make it ticked for both.
    const GroupEditCase<CKivGate> cases[] = {
        {"all agree, untouched", seed(base, base), untouched, expect(base, base)},
        {"orientation chosen for gates of two types is written to no gate", seed(base, base),
         [](DialogView& d) { d.Click(IDC_GATE_SWITCH); }, expect(base, base)},
        {"step-into differs, untouched", seed(base, waits),
         [](DialogView& d) {
             // With different values neither button is checked, and an untouched OK must then
             // leave each gate its own value: false for Entry Gate and true for Staff Gate.
             EXPECT_FALSE(d.IsChecked(IDC_GATE_STEP_IMMEDIATELY));
             EXPECT_FALSE(d.IsChecked(IDC_GATE_STEP_WAIT));
         },
         expect(base, waits)},
        {"step-into differs, one chosen for all", seed(base, waits), [](DialogView& d) { d.Click(IDC_GATE_STEP_WAIT); },
         expect(waits, waits)},
        {"step-into agrees, the other chosen", seed(base, base), [](DialogView& d) { d.Click(IDC_GATE_STEP_WAIT); },
         expect(waits, waits)},
        {"profiles differ, untouched", seed(base, night1),
         [](DialogView& d) { EXPECT_EQ("", Selected(d, IDC_GATE_PROFILE)); }, expect(base, night1)},
        {"profiles differ, one picked for all", seed(base, night1),
         [night](DialogView& d) { d.SelectItem(IDC_GATE_PROFILE, night); }, expect(night1, night1)},
        {"profiles agree, untouched", seed(night1, night1),
         [night](DialogView& d) { EXPECT_EQ(night, Selected(d, IDC_GATE_PROFILE)); }, expect(night1, night1)},
        {"formal queue differs, untouched", seed(base, formal),
         [](DialogView& d) { EXPECT_EQ(BST_INDETERMINATE, d.CheckState(IDC_GATE_FORMAL_QUEUE)); },
         expect(base, formal)},
        {"formal queue differs, ticked for all", seed(base, formal),
         [](DialogView& d) { d.Click(IDC_GATE_FORMAL_QUEUE); }, expect(formal, formal)},
        {"in flow flags differ, untouched", seed(base, unlimited),
         [](DialogView& d) { EXPECT_EQ(BST_INDETERMINATE, d.CheckState(IDC_GATE_FLOW_IN_LIMIT)); },
         expect(base, unlimited)},
        {"in flow flags differ, ticked for all", seed(unlimited, base),
         [](DialogView& d) { d.Click(IDC_GATE_FLOW_IN_LIMIT); }, expect(base, base)},
        {"in maximums differ, untouched", seed(base, slower),
         [](DialogView& d) { EXPECT_EQ("", d.Text(IDC_GATE_FLOW_IN_MAXIMUM)); }, expect(base, slower)},
        {"in maximums differ, one typed for all", seed(base, slower),
         [](DialogView& d) { d.SetText(IDC_GATE_FLOW_IN_MAXIMUM, "25"); }, expect(in25, in25)},
        {"out maximum typed reaches the one out side", seed(base, base),
         [](DialogView& d) { d.SetText(IDC_GATE_FLOW_OUT_MAXIMUM, "40"); }, expect(base, out40)},
    };
    // Entry Gate has one side and Staff Gate has two. This mix makes a chosen orientation apply to
    // neither and leaves the Out maximum a single side to reach.
    RunGroupCases<CKivGate>(cases, Entry(), Staff());
}

} // namespace
