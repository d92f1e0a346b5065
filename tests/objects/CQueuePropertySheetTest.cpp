/*
 * Drives the queue editor as a user would and checks what it shows and what it leaves in the
 * model. A test takes queues from the sample project, often clones them first, and passes a lambda
 * that clicks and types in the open dialog. The clone then serves as the expected state: unchanged
 * for a refused or cancelled edit, or changed by hand in the fields that the edit should write.
 * Message boxes and nested dialogs are announced on ui before the edit starts, because they come
 * up while it is still running. The parameterised tests repeat the same edit on the modal road and
 * on the clones road.
 */
#include "objects/CQueuePropertySheet.h"

#include "platform/kivora/CAvailabilityManager.h"
#include "platform/kivora/CModelQueue.h"
#include "platform/kivora/CVantelUlvoLinkArray.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/mfc/WinPropertySheet.h"
#include "resources/tables/QueueEditor.h"
#include "resources/tables/RoutingEditor.h"
#include "resources/tables/SelectObjectDialogs.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::PropertyPageCase;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using Names = std::vector<std::string>;
using Sheet = CKivUIDataClonePropertySheet;

// The order matters as well as the text: the condition page is expected at position 3 here, and
// other tests reach it by that number.
const Names kTabs = {"Parameters", "Links", "Availability", "Condition (disabled)"};

// A link without a target gives an empty string instead of being skipped, so the result has one
// entry per link, in link order.
Names Targets(const CLinking& routing)
{
    Names names;
    for (const CVantelUlvoLink& link : routing.GetLinks())
        names.emplace_back(link.Link() != nullptr ? link.Link()->GetDescription().GetString() : "");
    return names;
}

class QueueSheetTest : public KivoraTest::ObjectSheetHarness<CQueuePropertySheet>
{
protected:
    // The result of Find is dereferenced unchecked, so the name must belong to a queue in the
    // sample project. Each call looks the queue up again by name; a test that renames a queue has
    // to keep its reference.
    CModelQueue& Named(const char* name) { return *factory.Find<CModelQueue>(name); }
    CModelQueue& A() { return Named(SampleProject::TicketQueueA); }
    CModelQueue& B() { return Named(SampleProject::TicketQueueB); }
    CModelQueue& C() { return Named(SampleProject::TicketQueueC); }
    std::vector<CGenericObject*> AllThree() { return {&A(), &B(), &C()}; }
    // Clone hands back a raw pointer that the unique_ptr takes over. The cast holds because the
    // clone of a queue is itself a queue.
    static std::unique_ptr<CModelQueue> Snapshot(const CModelQueue& queue)
    {
        return std::unique_ptr<CModelQueue>(static_cast<CModelQueue*>(queue.Clone()));
    }
};

TEST_F(QueueSheetTest, TheThreeConstructorsGiveTheSameFourTabs)
{
    ExpectSameTabsFromEachConstructor(A(), kTabs);
}

TEST_F(QueueSheetTest, OnlyTheMainConditionLinksAndAvailabilityPagesAreFoundByIndex)
{
    CQueuePropertySheet sheet;
    // A kind of page that this sheet lacks is answered with -1. The other numbers are positions in
    // the tab row, so e_links gives 1, where "Links" stands.
    const PropertyPageCase cases[] = {
        {Sheet::e_main, 0},
        {Sheet::e_additional, -1},
        {Sheet::e_conditions, 3},
        {Sheet::e_entityFilter, -1},
        {Sheet::e_links, 1},
        {Sheet::e_availability, 2},
        {Sheet::e_finalDestinations, -1},
        {Sheet::e_targetParameters, -1},
    };
    ExpectPropertyPages(sheet, cases);
}

class QueueSheetRoadTest : public QueueSheetTest, public testing::WithParamInterface<SheetRoad>
{
};

TEST_P(QueueSheetRoadTest, AQueueShowsItsNameAndSettingsAndWritesWhatIsTyped)
{
    CModelQueue& b = B();
    // The expected queue is the old one with just the two edited fields changed, so comparing
    // whole objects also catches a field written by mistake.
    std::unique_ptr<CModelQueue> expected = Snapshot(b);
    expected->m_growthDirection = 30.0f;
    expected->m_visible = false;
    EXPECT_EQ(IDOK, EditOn(GetParam(), b, [](DialogView& d) {
                  EXPECT_EQ(SampleProject::TicketQueueB, d.Text(IDC_QUEUE_NAME));
                  EXPECT_TRUE(d.IsEnabled(IDC_QUEUE_NAME));
                  EXPECT_EQ("90.000", d.Text(IDC_QUEUE_DIRECTION));
                  EXPECT_EQ(BST_CHECKED, d.CheckState(IDC_QUEUE_VISIBILITY));
                  // The stored 90 is shown with three decimals, but plain "30" is accepted and
                  // must come back as 30.0f.
                  d.SetText(IDC_QUEUE_DIRECTION, "30");
                  d.Click(IDC_QUEUE_VISIBILITY);
                  d.Ok();
              }));
    EXPECT_TRUE(expected->IsEqualTo(B()));
}

TEST_P(QueueSheetRoadTest, AValueOutOfRangeKeepsTheEditorOpenAndCancelWritesNothing)
{
    const std::unique_ptr<CModelQueue> before = Snapshot(A());
    ui.ExpectMessageBox("Please enter a number between 0.1 and 1.");
    EXPECT_EQ(IDCANCEL, EditOn(GetParam(), A(), [](DialogView& d) {
                  // 0.09 lies just under the lower limit of 0.1. OK is refused with the message
                  // and the dialog stays open, so the lambda has to cancel to end the edit, and
                  // IDCANCEL is the answer.
                  d.SetText(IDC_QUEUE_RIGIDITY, "0.09");
                  d.Ok();
                  EXPECT_TRUE(d.IsOpen());
                  d.Cancel();
              }));
    EXPECT_TRUE(before->IsEqualTo(A()));
}

// Runs each parameterised test once per road and puts the road's name into the test name, so a
// failure tells which road broke.
INSTANTIATE_TEST_SUITE_P(Roads, QueueSheetRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             return KivoraTest::RoadName(info.param);
                         });

TEST_F(QueueSheetTest, ThreeQueuesShowMultipleQueuesDisabledAndKeepTheirNames)
{
    EXPECT_EQ(IDOK, Edit(AllThree(), [](DialogView& d) {
                  // "Multiple Queues" is a placeholder in the name field. It must not be saved as
                  // a name, which is why all three names are checked after OK.
                  EXPECT_EQ("Multiple Queues", d.Text(IDC_QUEUE_NAME));
                  EXPECT_FALSE(d.IsEnabled(IDC_QUEUE_NAME));
                  d.Ok();
              }));
    EXPECT_EQ(SampleProject::TicketQueueA, A().GetDescription());
    EXPECT_EQ(SampleProject::TicketQueueB, B().GetDescription());
    EXPECT_EQ(SampleProject::TicketQueueC, C().GetDescription());
}

TEST_F(QueueSheetTest, ANameTooLongIsRefusedAndNothingIsWritten)
{
    CModelQueue& a = A();
    // One character over the limit of 255, set on the model directly. The user then types only a
    // valid direction, so the refusal comes from a name the dialog was loaded with, and the
    // direction must not be written either.
    a.SetDescription(CString(std::string(256, 'q').c_str()));
    // Taken after the renaming, so the long name belongs to the state that has to survive.
    const std::unique_ptr<CModelQueue> before = Snapshot(a);
    ui.ExpectMessageBox("Please enter no more than 255 characters.");
    EXPECT_EQ(IDCANCEL, Edit(a, [](DialogView& d) {
                  d.SetText(IDC_QUEUE_DIRECTION, "12");
                  d.Ok();
                  EXPECT_TRUE(d.IsOpen());
                  d.Cancel();
              }));
    EXPECT_TRUE(before->IsEqualTo(a));
}

TEST_F(QueueSheetTest, TheConditionTabFollowsTheAvailabilitysUseOfIt)
{
    struct ConditionCase
    {
        const char* name;
        // One flag per queue; the length of the list decides how many queues are edited together.
        std::vector<bool> uses;
        const char* tab;
    };
    // A single queue that uses its condition is enough to enable the tab for a group: {true,
    // false} gives "Condition", while {false, false} gives the disabled caption.
    const ConditionCase cases[] = {
        {"one queue without", {false}, "Condition (disabled)"},
        {"one queue with", {true}, "Condition"},
        {"a group that differs", {true, false}, "Condition"},
        {"a group without", {false, false}, "Condition (disabled)"},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CGenericObject*> queues;
        for (std::size_t i = 0; i < c.uses.size(); ++i) {
            // Serves rows of one or two queues: the first flag goes to A and a later one to B. A
            // third flag would put B into the group twice.
            CModelQueue& queue = i == 0 ? A() : B();
            queue.GetAvailabilityManager()->m_usesCondition = c.uses[i];
            queues.push_back(&queue);
        }
        std::string tab;
        // The caption is copied out while the dialog is open and compared after it has closed. If
        // the dialog never ran, the string would stay empty and match no row.
        Edit(queues, [&tab](DialogView& d) {
            tab = KivoraTest::ShownTabs(d).at(3);
            d.Cancel();
        });
        EXPECT_EQ(c.tab, tab);
    }
}

TEST_F(QueueSheetTest, ASaveWithoutVisitingTheConditionLeavesItUntouched)
{
    CModelQueue& a = A();
    CAvailabilityManager& manager = *a.GetAvailabilityManager();
    manager.m_usesCondition = true;
    manager.GetCondition().SetConditionStringForDialog("[Concourse Count::Count Inside > 5]");
    // The snapshot already holds the condition text and its flag, so a save that dropped or
    // rewrote them would show up. 0.75 has an exact binary form, so the typed text and the literal
    // compare equal.
    std::unique_ptr<CModelQueue> expected = Snapshot(a);
    expected->m_proximity = 0.75;
    EXPECT_EQ(IDOK, Edit(a, [](DialogView& d) {
                  EXPECT_TRUE(d.IsTabEnabled(3));
                  d.SetText(IDC_QUEUE_PROXIMITY, "0.75");
                  d.Ok();
              }));
    EXPECT_TRUE(expected->IsEqualTo(a));
}

// The links of queues lead to delay points only, chosen by entity choice.
TEST_F(QueueSheetTest, ALinkAddedInAGroupReachesEveryQueueAndOnlyDelayPointsAreOffered)
{
    // The chooser opens inside the click on the add button further down, so its script must be in
    // place before the edit begins.
    ui.OnDialog(Resources::Dialog::IDD_SELECT_OBJECT_TREE, [](DialogView& chooser) {
        EXPECT_FALSE(chooser.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Exit", SampleProject::NorthExit}));
        EXPECT_FALSE(chooser.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Queue", SampleProject::TicketQueueB}));
        chooser.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Delay Point", SampleProject::TicketBarriers});
        chooser.Ok();
    });
    EXPECT_EQ(IDOK, Edit(AllThree(), [](DialogView& d) {
                  d.SelectTab("Links");
                  EXPECT_FALSE(d.IsEnabled(IDC_ROUTE_PERCENTAGE));
                  d.Click(IDC_ROUTE_ADD_LINK);
                  d.Ok();
              }));
    for (CModelQueue* queue : {&A(), &B(), &C()}) {
        SCOPED_TRACE(queue->GetDescription().GetString());
        const CLinking& routing = *queue->GetLinking(true);
        // An ASSERT, because front() on an empty list would be undefined behaviour.
        ASSERT_EQ(1u, routing.GetEditUpdates().size());
        EXPECT_EQ(CLinking::e_linkEntityChoice, routing.GetEditUpdates().front().mode);
        // The new target stands behind Information Desk, so the group edit adds a link to each
        // queue and does not replace its list.
        EXPECT_EQ((Names{SampleProject::InformationDesk, SampleProject::TicketBarriers}), Targets(routing));
    }
}

TEST_F(QueueSheetTest, AGroupLeftAloneSendsNothingToTheQueuesLinks)
{
    std::vector<std::unique_ptr<CModelQueue>> before;
    for (CModelQueue* queue : {&A(), &B(), &C()})
        before.push_back(Snapshot(*queue));
    EXPECT_EQ(IDOK, Edit(AllThree(), [](DialogView& d) {
                  // Opening both pages loads them without changing anything. Merely visiting a
                  // page must not count as an edit.
                  d.SelectTab("Links");
                  d.SelectTab("Availability");
                  d.Ok();
              }));
    int i = 0;
    for (CModelQueue* queue : {&A(), &B(), &C()}) {
        SCOPED_TRACE(queue->GetDescription().GetString());
        EXPECT_TRUE(queue->GetLinking(true)->GetEditUpdates().empty());
        // The snapshots were pushed in the same order as this loop runs, so the index pairs each
        // queue with its own.
        EXPECT_TRUE(before[i++]->IsEqualTo(*queue));
    }
}

TEST_F(QueueSheetTest, CancelLeavesEveryQueueAsItWas)
{
    const std::unique_ptr<CModelQueue> aBefore = Snapshot(A());
    const std::unique_ptr<CModelQueue> bBefore = Snapshot(B());
    EXPECT_EQ(IDCANCEL, Edit({&A(), &B()}, [](DialogView& d) {
                  d.SetText(IDC_QUEUE_DIRECTION, "45");
                  d.Click(IDC_QUEUE_VISIBILITY);
                  d.Cancel();
              }));
    EXPECT_TRUE(aBefore->IsEqualTo(A()));
    EXPECT_TRUE(bBefore->IsEqualTo(B()));
}

TEST_F(QueueSheetTest, AReadOnlyModelLeavesOnlyCancel)
{
    factory.SetReadOnly(true);
    Edit(A(), [](DialogView& d) {
        EXPECT_FALSE(d.IsEnabled(IDOK));
        // Has is asked first, so a dialog without an Apply button passes and IsEnabled is put only
        // to a button that exists.
        EXPECT_FALSE(d.Has(ID_APPLY_NOW) && d.IsEnabled(ID_APPLY_NOW));
        EXPECT_TRUE(d.IsEnabled(IDCANCEL));
        d.Cancel();
    });
}

// The data-clones editor is where protected objects are shown.
TEST_F(QueueSheetTest, AnImmutableQueueShowsEveryControlDisabled)
{
    CModelQueue& a = A();
    // The flag sits on this one queue, unlike the read-only switch, which is set on the factory.
    a.SetSystemImmutable(true);
    EditInClones(a, [](DialogView& d) {
        for (const int control : {IDC_QUEUE_NAME, IDC_QUEUE_DIRECTION, IDC_QUEUE_RIGIDITY, IDC_QUEUE_ALIGNMENT,
                                  IDC_QUEUE_PROXIMITY, IDC_QUEUE_VISIBILITY})
            EXPECT_FALSE(d.IsEnabled(control)) << control;
        d.Cancel();
    });
}

// Nothing is half-written: the other class is found before any queue changes.
TEST_F(QueueSheetTest, AGroupSaveOverAnotherClassIsRefusedWithEveryQueueAsItWas)
{
    CModelQueue& a = A();
    auto& barriers = *factory.Find<Delay_Point>(SampleProject::TicketBarriers);
    const std::unique_ptr<CModelQueue> aBefore = Snapshot(a);
    const std::unique_ptr<CGenericObject> barriersBefore(barriers.Clone());
    ui.ExpectMessageBox("std::bad_cast");
    // The queue comes first on purpose: a save that wrote each object as it reached it would have
    // set the direction to 45 before failing on the delay point. The edit ends with IDCANCEL
    // although OK was pressed.
    EXPECT_EQ(IDCANCEL, Edit({&a, &barriers}, [](DialogView& d) {
                  d.SetText(IDC_QUEUE_DIRECTION, "45");
                  d.Ok();
              }));
    EXPECT_TRUE(aBefore->IsEqualTo(a));
    EXPECT_TRUE(barriersBefore->IsEqualTo(barriers));
}

} // namespace
