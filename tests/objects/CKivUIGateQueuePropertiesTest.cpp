// The gate's queue-parameters page in a sheet of that one page, which enables each half by the sides the gates have
// and, on OK, can give a gate the side it lacks before the page writes (as the gate editor does when the gate becomes
// a switch gate): what a missing side is pre-filled with, for one gate and several, and what a later save writes.

#include "objects/CKivUIGateQueueProperties.h"

#include "framework/CKivUIDataClonePropertySheet.h"
#include "platform/kivora/CKivGate.h"
#include "platform/kivora/CProjectDatabase.h"
#include "resources/tables/GateQueuePages.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::SampleProject;
using Vantel::Model::e_gateIn;
using Vantel::Model::e_gateOut;

// Prepare walks this to look for a side in each direction, so a gate lacking both would be given
// both.
constexpr Vantel::Model::GateDirection Directions[] = {e_gateIn, e_gateOut};

// Stands in for the gate editor around the page. Both transfer methods, for one object and for an
// array, run Prepare first and only then pass the call to the page. On the way in, the page
// therefore has its enable flags before it reads the gates; on the way out, it finds any added
// side already in place to write to.
class GateQueueSheet : public CKivUIDataClonePropertySheet
{
public:
    GateQueueSheet()
    {
        AddPage(&m_page);
        // Lets a test reach the page from inside the dialog callback. The pointer is good only
        // while the sheet lives, and it assumes one sheet at a time: a second would replace it,
        // and either destructor clears it.
        s_page = &m_page;
    }
    ~GateQueueSheet() override { s_page = nullptr; }

    int TransObjectData(CGenericObject* object, int direction) override
    {
        auto* gate = dynamic_cast<CKivGate*>(object);
        if (gate != nullptr) Prepare({gate}, direction);
        return m_page.TransObjectData(gate, PageTransferDirection(direction));
    }
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override
    {
        // Objects that are not gates are left out of what Prepare sees, yet the page still
        // receives the whole array.
        std::vector<CKivGate*> gates;
        for (CGenericObject* object : *objects)
            if (auto* gate = dynamic_cast<CKivGate*>(object)) gates.push_back(gate);
        Prepare(gates, direction);
        return m_page.TransObjectArrayData(objects, PageTransferDirection(direction));
    }
    bool CanGroupEdit() override { return true; }

    // The gate editor's conversion to a switch gate on OK.
    static inline bool s_addMissingSides = false;
    // The page of the sheet open now.
    static inline CKivUIGateQueueProperties* s_page = nullptr;

private:
    void Prepare(const std::vector<CKivGate*>& gates, int direction)
    {
        // Any other direction counts as a save and goes on to the code that adds sides, so opening
        // the sheet never changes a gate.
        if (direction == e_objectIntoPages) {
            // The braces build a new vector of const pointers from the range, because a vector of
            // CKivGate* does not convert to a vector of const CKivGate*.
            Enable({gates.begin(), gates.end()});
            return;
        }
        if (!s_addMissingSides) return;
        for (CKivGate* gate : gates)
            for (const auto side : Directions)
                if (gate->GetSingleGate(side) == nullptr) {
                    // Only the direction is set, so every other value stays as the constructor
                    // left it unless the page writes over it. The group test relies on this for
                    // the fields that were shown blank.
                    auto* added = new CKivSingleGate;
                    added->SetGateDirection(side);
                    GetDocument()->GetProjectDatabase()->AddObject(added);
                    gate->AddSingleGate(added);
                }
    }
    // Before the page window exists on the modal road: the page applies the flags when it is created.
    void Enable(const std::vector<const CKivGate*>& gates)
    {
        // One gate with a side is enough to enable that half for the whole group. An entry gate
        // with only IN and an exit gate with only OUT give true, true; an empty list gives false,
        // false.
        bool in = false;
        bool out = false;
        for (const CKivGate* gate : gates) {
            in = in || gate->GetSingleGate(e_gateIn) != nullptr;
            out = out || gate->GetSingleGate(e_gateOut) != nullptr;
        }
        m_page.UpdateQueuePropertiesUI(in, out);
    }

    CKivUIGateQueueProperties m_page;
};

// Tests fill this by position, so the member order matters: {30.0f, 0.7, 0.3, 0.9, false} is entry
// 30, rigidity 0.7, alignment 0.3, proximity 0.9, not visible.
struct Settings
{
    float entry;
    double rigidity;
    double alignment;
    double proximity;
    bool visible;
};

// Takes the entry orientation, not the queue orientation. A test that needs a certain queue
// direction sets it on the side after this call.
void Seed(CKivSingleGate& side, const Settings& s)
{
    side.SetEntryOrientation(s.entry);
    side.m_rigidity = s.rigidity;
    side.m_alignment = s.alignment;
    side.m_proximity = s.proximity;
    side.m_queueVisibility = s.visible;
}

// Labels, units and range texts are listed along with the input fields, so a half counts as
// enabled or disabled only when all of it is.
constexpr int InControls[] = {
    IDC_GATE_QUEUE_IN_DIRECTION,       IDC_GATE_QUEUE_IN_RIGIDITY,        IDC_GATE_QUEUE_IN_ALIGNMENT,
    IDC_GATE_QUEUE_IN_PROXIMITY,       IDC_GATE_QUEUE_IN_VISIBILITY,      IDC_GATE_QUEUE_IN_OPTIONS,
    IDC_GATE_QUEUE_IN_DIRECTION_LABEL, IDC_GATE_QUEUE_IN_DEGREES,         IDC_GATE_QUEUE_IN_SETTINGS,
    IDC_GATE_QUEUE_IN_PROXIMITY_LABEL, IDC_GATE_QUEUE_IN_PROXIMITY_RANGE, IDC_GATE_QUEUE_IN_ALIGNMENT_LABEL,
    IDC_GATE_QUEUE_IN_ALIGNMENT_RANGE, IDC_GATE_QUEUE_IN_RIGIDITY_LABEL,  IDC_GATE_QUEUE_IN_RIGIDITY_RANGE,
    IDC_GATE_QUEUE_IN_JOINING};
constexpr int OutControls[] = {
    IDC_GATE_QUEUE_OUT_DIRECTION,       IDC_GATE_QUEUE_OUT_RIGIDITY,        IDC_GATE_QUEUE_OUT_ALIGNMENT,
    IDC_GATE_QUEUE_OUT_PROXIMITY,       IDC_GATE_QUEUE_OUT_VISIBILITY,      IDC_GATE_QUEUE_OUT_OPTIONS,
    IDC_GATE_QUEUE_OUT_DIRECTION_LABEL, IDC_GATE_QUEUE_OUT_DEGREES,         IDC_GATE_QUEUE_OUT_SETTINGS,
    IDC_GATE_QUEUE_OUT_PROXIMITY_LABEL, IDC_GATE_QUEUE_OUT_PROXIMITY_RANGE, IDC_GATE_QUEUE_OUT_ALIGNMENT_LABEL,
    IDC_GATE_QUEUE_OUT_ALIGNMENT_RANGE, IDC_GATE_QUEUE_OUT_RIGIDITY_LABEL,  IDC_GATE_QUEUE_OUT_RIGIDITY_RANGE,
    IDC_GATE_QUEUE_OUT_JOINING};

void ExpectEnabled(const DialogView& d, bool in, bool out)
{
    // The id is streamed into the message because every pass fails on the same source line, and
    // only the id tells which control was wrong.
    for (const int id : InControls)
        EXPECT_EQ(in, d.IsEnabled(id)) << id;
    for (const int id : OutControls)
        EXPECT_EQ(out, d.IsEnabled(id)) << id;
}

class GateQueuePageTest : public KivoraTest::ObjectSheetHarness<GateQueueSheet>
{
protected:
    // The flag is static and outlives the fixture. Left set, it would make a later test that
    // expects no new side, such as the untouched OK, find an IN side after saving.
    ~GateQueuePageTest() override { GateQueueSheet::s_addMissingSides = false; }

    // The result of Find is dereferenced unchecked, so the name must be that of a gate in the
    // sample project.
    CKivGate& Gate(const char* name) { return *factory.Find<CKivGate>(name); }
    CKivGate& Exit() { return Gate(SampleProject::ExitGate); }
    CKivSingleGate& ExitOut() { return *Exit().GetSingleGate(e_gateOut); }
};

// The entry orientation seeded on the OUT side, the text then shown in the IN half, and the queue
// orientation saved to the new IN side. The direction is the entry turned by 180 degrees and
// brought into range: 30 gives 210, 200 gives 380 and so 20, -30 gives 150.
struct PrefillCase
{
    float entry;
    const char* shown;
    float written;
};

class GateQueuePrefillTest : public GateQueuePageTest, public testing::WithParamInterface<PrefillCase>
{
};

TEST_P(GateQueuePrefillTest, AnOutGateShowsADisabledInHalfGrowingAwayFromItsEntryAndASaveWritesIt)
{
    const PrefillCase& c = GetParam();
    // The three numbers differ from each other, so a value landing in the wrong field makes a
    // check fail.
    Seed(ExitOut(), {c.entry, 0.7, 0.3, 0.9, false});
    // The side is added only when OK saves, so the IN half is still disabled while the callback
    // looks at it.
    GateQueueSheet::s_addMissingSides = true;
    EXPECT_EQ(IDOK, Edit(Exit(), [&c](DialogView& d) {
                  ExpectEnabled(d, false, true);
                  EXPECT_EQ(c.shown, d.Text(IDC_GATE_QUEUE_IN_DIRECTION));
                  EXPECT_EQ("0.70", d.Text(IDC_GATE_QUEUE_IN_RIGIDITY));
                  EXPECT_EQ("0.30", d.Text(IDC_GATE_QUEUE_IN_ALIGNMENT));
                  EXPECT_EQ("0.90", d.Text(IDC_GATE_QUEUE_IN_PROXIMITY));
                  EXPECT_EQ(BST_UNCHECKED, d.CheckState(IDC_GATE_QUEUE_IN_VISIBILITY));
                  d.Ok();
              }));
    const CKivSingleGate* in = Exit().GetSingleGate(e_gateIn);
    ASSERT_NE(nullptr, in);
    EXPECT_FLOAT_EQ(c.written, in->GetQueueOrientation());
    EXPECT_DOUBLE_EQ(0.7, in->m_rigidity);
    EXPECT_DOUBLE_EQ(0.3, in->m_alignment);
    EXPECT_DOUBLE_EQ(0.9, in->m_proximity);
    EXPECT_FALSE(in->m_queueVisibility);
}

// A bound of 0..360 stays where it is.
INSTANTIATE_TEST_SUITE_P(Entries, GateQueuePrefillTest,
                         testing::Values(PrefillCase{30.0f, "210.000", 210.0f}, PrefillCase{200.0f, "20.000", 20.0f},
                                         PrefillCase{180.0f, "360.000", 360.0f},
                                         PrefillCase{-30.0f, "150.000", 150.0f}));

TEST_F(GateQueuePageTest, AnUntouchedOkWritesTheSidesTheGateHasAndGivesItNoOther)
{
    Seed(ExitOut(), {30.0f, 0.7, 0.3, 0.9, false});
    // Differs from both the entry of 30 and its opposite, 210, so the 45.000 expected below can
    // only come from the stored queue orientation.
    ExitOut().SetQueueOrientation(45.0f);
    EXPECT_EQ(IDOK, Edit(Exit(), [](DialogView& d) {
                  EXPECT_EQ("45.000", d.Text(IDC_GATE_QUEUE_OUT_DIRECTION));
                  d.Ok();
              }));
    EXPECT_EQ(nullptr, Exit().GetSingleGate(e_gateIn));
    EXPECT_FLOAT_EQ(45.0f, ExitOut().GetQueueOrientation());
    EXPECT_DOUBLE_EQ(0.7, ExitOut().m_rigidity);
}

TEST_F(GateQueuePageTest, AGroupWithSomeInSidesShowsTheirCommonValuesAndPrefillsNothing)
{
    CKivGate& entry = Gate(SampleProject::EntryGate);
    CKivGate& staff = Gate(SampleProject::StaffGate);
    Seed(*entry.GetSingleGate(e_gateIn), {0.0f, 0.4, 0.6, 0.2, true});
    // Only the alignment differs from the entry gate's, 0.8 against 0.6, so that field alone is
    // expected blank while the rigidity shows 0.40.
    Seed(*staff.GetSingleGate(e_gateIn), {0.0f, 0.4, 0.8, 0.2, true});
    entry.GetSingleGate(e_gateIn)->SetQueueOrientation(90.0f);
    staff.GetSingleGate(e_gateIn)->SetQueueOrientation(90.0f);
    // The exit gate has no IN side. Its OUT values match none of the IN values, so a prefill from
    // them would show up as 0.90 or 210.000, or blank a field the other two gates agree on.
    Seed(ExitOut(), {30.0f, 0.9, 0.9, 0.9, false});
    EXPECT_EQ(IDOK, Edit({&entry, &Exit(), &staff}, [](DialogView& d) {
                  ExpectEnabled(d, true, true);
                  EXPECT_EQ("90.000", d.Text(IDC_GATE_QUEUE_IN_DIRECTION));
                  EXPECT_EQ("0.40", d.Text(IDC_GATE_QUEUE_IN_RIGIDITY));
                  EXPECT_EQ("", d.Text(IDC_GATE_QUEUE_IN_ALIGNMENT));
                  EXPECT_EQ(BST_CHECKED, d.CheckState(IDC_GATE_QUEUE_IN_VISIBILITY));
                  d.Ok();
              }));
    EXPECT_EQ(nullptr, Exit().GetSingleGate(e_gateIn));
    // A blank field must leave each gate its own value on saving, so 0.6 and 0.8 both survive the
    // OK.
    EXPECT_DOUBLE_EQ(0.6, entry.GetSingleGate(e_gateIn)->m_alignment);
    EXPECT_DOUBLE_EQ(0.8, staff.GetSingleGate(e_gateIn)->m_alignment);
}

TEST_F(GateQueuePageTest, AGroupWithoutInSidesPrefillsWhatTheirOutSidesShareAndAGroupSaveWritesIt)
{
    // The entry gate turned round: two OUT gates.
    CKivGate& entry = Gate(SampleProject::EntryGate);
    CKivSingleGate& turned = *entry.GetSingleGates().front();
    // Turning the gate's first side leaves it without an IN side, as the disabled IN half checked
    // below confirms.
    turned.SetGateDirection(e_gateOut);
    Seed(turned, {200.0f, 0.5, 0.3, 0.9, true});
    // Shares entry 200, alignment 0.3 and proximity 0.9 with the turned side, but not rigidity or
    // visibility. The IN half should thus show 20.000 and 0.30, with the rigidity blank and the
    // check box indeterminate.
    Seed(ExitOut(), {200.0f, 0.6, 0.3, 0.9, false});
    GateQueueSheet::s_addMissingSides = true;
    EXPECT_EQ(IDOK, Edit({&entry, &Exit()}, [](DialogView& d) {
                  ExpectEnabled(d, false, true);
                  EXPECT_EQ("20.000", d.Text(IDC_GATE_QUEUE_IN_DIRECTION));
                  EXPECT_EQ("", d.Text(IDC_GATE_QUEUE_IN_RIGIDITY));
                  EXPECT_EQ("0.30", d.Text(IDC_GATE_QUEUE_IN_ALIGNMENT));
                  EXPECT_EQ(BST_INDETERMINATE, d.CheckState(IDC_GATE_QUEUE_IN_VISIBILITY));
                  d.Ok();
              }));
    // What agreed is written to the new sides as if typed; what differed is left at a new side's own.
    for (const CKivGate* gate : {&entry, &Exit()}) {
        const CKivSingleGate* in = gate->GetSingleGate(e_gateIn);
        ASSERT_NE(nullptr, in);
        EXPECT_FLOAT_EQ(20.0f, in->GetQueueOrientation());
        EXPECT_DOUBLE_EQ(0.3, in->m_alignment);
        EXPECT_DOUBLE_EQ(0.9, in->m_proximity);
        // Compared with a freshly constructed side instead of a literal, so the expectation
        // follows the constructor's defaults if they change.
        EXPECT_DOUBLE_EQ(CKivSingleGate().m_rigidity, in->m_rigidity);
        EXPECT_EQ(CKivSingleGate().m_queueVisibility, in->m_queueVisibility);
    }
}

TEST_F(GateQueuePageTest, FlagsAppliedWhileThePageIsShownFollowAtOnce)
{
    Edit(Gate(SampleProject::StaffGate), [](DialogView& d) {
        ExpectEnabled(d, true, true);
        // Called straight on the page, past the sheet's Enable, while the window exists. The two
        // calls switch each half off in turn, and the second also has to bring IN back.
        GateQueueSheet::s_page->UpdateQueuePropertiesUI(true, false);
        ExpectEnabled(d, true, false);
        GateQueueSheet::s_page->UpdateQueuePropertiesUI(false, true);
        ExpectEnabled(d, false, true);
        d.Cancel();
    });
}

} // namespace
