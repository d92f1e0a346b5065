// The queue-group editor through the UI driver: the close-at table and the enable rules, the leaders-and-followers
// limit, moving queues in and out of the group, and what OK and Cancel write.

#include "objects/CQueueGroupPropertySheet.h"

#include "platform/kivora/CLinking.h"
#include "platform/kivora/CModelQueue.h"
#include "platform/kivora/CQueueGroup.h"
#include "platform/win/WinInput.h"
#include "resources/tables/QueueGroupEditor.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::Build;
using KivoraTest::PropertyPageCase;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using Names = std::vector<std::string>;
using Sheet = CKivUIDataClonePropertySheet;
using testing::ElementsAre;

// Zero-based column of the close-at value in the rows list. The tests below edit column 2 for the
// priority and column 3 for the capacity.
constexpr int CloseAtColumn = 4;

// Queue and Group look the objects up in the factory by name on each call, so checks made after
// the dialog closes see the model's own objects and not what the sheet was working on.
class QueueGroupSheetTest : public KivoraTest::ObjectSheetHarness<CQueueGroupPropertySheet>
{
protected:
    CModelQueue& Queue(const char* name) { return *factory.Find<CModelQueue>(name); }
    CQueueGroup& Group() { return *factory.Find<CQueueGroup>(SampleProject::TicketQueues); }
    // Priorities 1 (capacities 10 and 20) and 2 (15), threshold 50, the closing scheme on.
    void SeedClosingScheme()
    {
        Queue(SampleProject::TicketQueueA).SetCapacity(10);
        Queue(SampleProject::TicketQueueB).SetCapacity(20);
        Queue(SampleProject::TicketQueueC).SetCapacity(15);
        Group().m_useClosingScheme = true;
        Group().m_threshold = 50;
    }
    // Joins each row's name to its close-at text, as in "Ticket Queue C 15", so one comparison
    // covers the order of the rows, their names and their values.
    static Names CloseAt(const DialogView& d)
    {
        Names shown;
        for (const std::string& row : d.Items(IDC_QGROUP_ROWS))
            shown.push_back(row + " " + d.ItemText(IDC_QGROUP_ROWS, row, CloseAtColumn));
        return shown;
    }
    // Replaces a cell's text as a user would: the double click opens the cell's editor, Home and
    // Shift+End select the old text, Delete removes it, and Return commits. Without the selection
    // and Delete, the new text could end up joined to the old.
    static void EditCell(DialogView& d, const char* row, int column, const char* text)
    {
        d.DoubleClickCell(IDC_QGROUP_ROWS, row, column);
        d.PressKey(VK_HOME);
        d.PressKey(VK_END, WithShift);
        d.PressKey(VK_DELETE);
        d.Type(text);
        d.PressKey(VK_RETURN);
    }
};

TEST_F(QueueGroupSheetTest, TheSheetHasOneParametersPageAndNoGroupEditing)
{
    ExpectSameTabsFromEachConstructor(Group(), {"Parameters"});
    CQueueGroupPropertySheet sheet;
    const PropertyPageCase cases[] = {{Sheet::e_main, -1}, {Sheet::e_links, -1}, {Sheet::e_conditions, -1}};
    ExpectPropertyPages(sheet, cases);
    EXPECT_FALSE(sheet.CanGroupEdit());
    CGenericObjectArray groups;
    groups.Add(&Group());
    // An array of one group is still accepted, although the sheet says it can't edit a group of
    // objects.
    EXPECT_EQ(1, sheet.TransObjectArrayData(&groups, e_objectIntoPages));
    groups.RemoveAll();
    CModelQueue queue;
    // An object of another class is refused with std::bad_cast, the exception of a failed
    // dynamic_cast to a reference, and not silently skipped.
    EXPECT_THROW(sheet.TransObjectData(&queue, e_objectIntoPages), std::bad_cast);
}

// Runs each TEST_P below once per SheetRoad value, so the modal and the clones way of opening the
// sheet must show and write the same.
class QueueGroupRoadTest : public QueueGroupSheetTest, public testing::WithParamInterface<SheetRoad>
{
};

TEST_P(QueueGroupRoadTest, CloseAtIsTheThresholdShareOfTheLowerPrioritiesCapacities)
{
    SeedClosingScheme();
    // The queue is in the database but not in the group, so it starts in the available list. Its
    // priority of 3 puts it behind both existing priorities.
    Build<CModelQueue>("Ticket Queue D")
        .Set(&CModelQueue::SetCapacity, 5)
        .Set(&CModelQueue::SetPriority, 3)
        .AddTo(factory.Database());
    EXPECT_EQ(IDCANCEL, EditOn(GetParam(), Group(), [](DialogView& d) {
                  // A queue closes at the threshold's share of the capacities of queues with a
                  // smaller priority number. A and B have none before them and show 0; C gets 50 %
                  // of 10 + 20, which is 15. Its own capacity of 15 isn't counted.
                  EXPECT_EQ((Names{"Ticket Queue A 0", "Ticket Queue B 0", "Ticket Queue C 15"}), CloseAt(d));
                  EXPECT_EQ("50%", d.Text(IDC_QGROUP_THRESHOLD_TEXT));
                  EXPECT_EQ((Names{"Ticket Queue D"}), d.Items(IDC_QGROUP_AVAILABLE));
                  d.SelectItem(IDC_QGROUP_AVAILABLE, "Ticket Queue D");
                  d.Click(IDC_QGROUP_ADD);
                  // 50 % of 45 is 22.5, which rounds away from zero.
                  EXPECT_EQ((Names{"Ticket Queue A 0", "Ticket Queue B 0", "Ticket Queue C 15", "Ticket Queue D 23"}),
                            CloseAt(d));
                  // The values follow the slider while the dialog is open: 20 % of 30 is 6 for C,
                  // and 20 % of 45 is 9 for D.
                  d.DragSlider(IDC_QGROUP_THRESHOLD, 20);
                  EXPECT_EQ("20%", d.Text(IDC_QGROUP_THRESHOLD_TEXT));
                  EXPECT_EQ((Names{"Ticket Queue A 0", "Ticket Queue B 0", "Ticket Queue C 6", "Ticket Queue D 9"}),
                            CloseAt(d));
                  // Turning the scheme off sets the whole column to 0 and disables the controls
                  // that belong to the scheme, whatever the slider still holds.
                  d.Click(IDC_QGROUP_CLOSING);
                  EXPECT_EQ((Names{"Ticket Queue A 0", "Ticket Queue B 0", "Ticket Queue C 0", "Ticket Queue D 0"}),
                            CloseAt(d));
                  for (const int control : {IDC_QGROUP_THRESHOLD, IDC_QGROUP_THRESHOLD_TEXT, IDC_QGROUP_THRESHOLD_LABEL,
                                            IDC_QGROUP_REDIRECT})
                      EXPECT_FALSE(d.IsEnabled(control)) << control;
                  d.Cancel();
              }));
}

TEST_P(QueueGroupRoadTest, UntickingQueueManagementDisablesTheListAndTheClosingScheme)
{
    SeedClosingScheme();
    EXPECT_EQ(
        IDOK, EditOn(GetParam(), Group(), [](DialogView& d) {
            for (const int control : {IDC_QGROUP_ROWS, IDC_QGROUP_CLOSING, IDC_QGROUP_THRESHOLD, IDC_QGROUP_REDIRECT})
                EXPECT_TRUE(d.IsEnabled(control)) << control;
            // One click on the management box must reach the list and the scheme's controls alike,
            // though the scheme's own box stays ticked.
            d.Click(IDC_QGROUP_MANAGEMENT);
            for (const int control : {IDC_QGROUP_ROWS, IDC_QGROUP_CLOSING, IDC_QGROUP_THRESHOLD,
                                      IDC_QGROUP_THRESHOLD_TEXT, IDC_QGROUP_REDIRECT})
                EXPECT_FALSE(d.IsEnabled(control)) << control;
            d.Ok();
        }));
    // Disabling a control doesn't clear its value: OK saves queue management as off, yet the
    // closing scheme is still on in the group and would apply again once management is ticked.
    EXPECT_FALSE(Group().m_useQueueManagement);
    EXPECT_TRUE(Group().m_useClosingScheme);
}

TEST_P(QueueGroupRoadTest, LeadersAndFollowersTogetherStayWithinAHundred)
{
    Group().GetLinking(true)->SetPercentOfFollowers(40);
    Group().GetLinking(true)->SetPercentOfLeaders(10);
    // Both expectations are set before the dialog opens, because the boxes appear while EditOn is
    // still running. There is one for each edit that goes over the limit, and the first also
    // checks the icon and button.
    ui.ExpectMessageBox("The total percent of entities which consider congestion ahead and people which follow the "
                        "majority can't exceed 100")
        .Flags(MB_ICONEXCLAMATION | MB_OK);
    ui.ExpectMessageBox("The total percent of entities which consider congestion ahead and people which follow the "
                        "majority can't exceed 100");
    EXPECT_EQ(IDOK, EditOn(GetParam(), Group(), [](DialogView& d) {
                  // The field is emptied first so that the typed digits form the whole number.
                  // With 40 % followers, 70 would make 110, so the leaders are cut back to 100 -
                  // 40 = 60.
                  d.SetText(IDC_QGROUP_LEADERS, "");
                  d.Type(IDC_QGROUP_LEADERS, "70");
                  EXPECT_EQ("60", d.Text(IDC_QGROUP_LEADERS));
                  // The limit now works the other way: with leaders at 60, typing 55 would make
                  // 115, and the followers fall back to 40. The field being edited is the one that
                  // gives way.
                  d.SetText(IDC_QGROUP_FOLLOWERS, "");
                  d.Type(IDC_QGROUP_FOLLOWERS, "55");
                  EXPECT_EQ("40", d.Text(IDC_QGROUP_FOLLOWERS));
                  d.Click(IDC_QGROUP_SHORTEST_DISTANCE);
                  d.Ok();
              }));
    const CLinking& linking = *Group().GetLinking(true);
    EXPECT_EQ(60, linking.GetPercentOfLeaders());
    EXPECT_EQ(40, linking.GetPercentOfFollowers());
    EXPECT_EQ(CLinking::ShortestDistance, linking.m_entityChoiceMethod);
}

// RoadName supplies the suffix, so a failing test names the way the sheet was opened and not just
// a number.
INSTANTIATE_TEST_SUITE_P(Roads, QueueGroupRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             return KivoraTest::RoadName(info.param);
                         });

TEST_F(QueueGroupSheetTest, MovingQueuesInAndOutOfTheGroup)
{
    Build<CModelQueue>("Ticket Queue D").AddTo(factory.Database());
    Build<CModelQueue>("Ticket Queue E").AddTo(factory.Database());
    EXPECT_EQ(IDOK, Edit(Group(), [](DialogView& d) {
                  // Dropping the queue on the members list adds it to the group, and the rows list
                  // picks it up at once, before OK.
                  d.DragItem(IDC_QGROUP_AVAILABLE, "Ticket Queue D", IDC_QGROUP_MEMBERS);
                  EXPECT_EQ((Names{"Ticket Queue A", "Ticket Queue B", "Ticket Queue C", "Ticket Queue D"}),
                            d.Items(IDC_QGROUP_ROWS));
                  // Only E was left to add, so this empties the available list, and both add
                  // buttons are disabled because nothing remains for them to move.
                  d.Click(IDC_QGROUP_ADD_ALL);
                  EXPECT_FALSE(d.IsEnabled(IDC_QGROUP_ADD));
                  EXPECT_FALSE(d.IsEnabled(IDC_QGROUP_ADD_ALL));
                  EXPECT_EQ(5u, d.Items(IDC_QGROUP_ROWS).size());
                  // The Delete key on a member does the same as the Remove button below: the queue
                  // goes back to the available list and its row disappears.
                  d.SelectItem(IDC_QGROUP_MEMBERS, "Ticket Queue E");
                  d.PressKey(VK_DELETE);
                  EXPECT_EQ((Names{"Ticket Queue E"}), d.Items(IDC_QGROUP_AVAILABLE));
                  EXPECT_EQ(4u, d.Items(IDC_QGROUP_ROWS).size());
                  d.SelectItem(IDC_QGROUP_MEMBERS, SampleProject::TicketQueueB);
                  d.Click(IDC_QGROUP_REMOVE);
                  EXPECT_TRUE(d.IsEnabled(IDC_QGROUP_ADD));
                  d.Ok();
              }));
    // D came in by dragging and stayed, E came in and was removed by key, and B was removed by
    // button, which leaves A, C and D in the saved group.
    Names members;
    for (const CModelQueue* queue : Group().GetGroupMembers())
        members.emplace_back(queue->GetDescription().GetString());
    EXPECT_EQ((Names{"Ticket Queue A", "Ticket Queue C", "Ticket Queue D"}), members);
}

TEST_F(QueueGroupSheetTest, EditedRowsReachTheQueuesOnlyOnOk)
{
    SeedClosingScheme();
    EXPECT_EQ(IDCANCEL, Edit(Group(), [](DialogView& d) {
                  // Moving A to priority 2 leaves B as the only queue of priority 1, so A and C
                  // both close at 50 % of 20, which is 10, and B at 0.
                  EditCell(d, SampleProject::TicketQueueA, 2, "2");
                  EXPECT_EQ((Names{"Ticket Queue A 10", "Ticket Queue B 0", "Ticket Queue C 10"}), CloseAt(d));
                  d.DragSlider(IDC_QGROUP_THRESHOLD, 80);
                  d.Cancel();
              }));
    // The cancelled dialog had already shown the new priority and threshold, so these checks prove
    // that edits stay in the sheet until OK.
    EXPECT_EQ(1, Queue(SampleProject::TicketQueueA).GetPriority());
    EXPECT_EQ(10, Queue(SampleProject::TicketQueueA).GetCapacity());
    EXPECT_EQ(50u, Group().m_threshold);
    EXPECT_TRUE(Writes().empty());

    EXPECT_EQ(IDOK, Edit(Group(), [](DialogView& d) {
                  EditCell(d, SampleProject::TicketQueueB, 3, "35");
                  d.Ok();
              }));
    EXPECT_EQ(35, Queue(SampleProject::TicketQueueB).GetCapacity());
    // OK opens a modification for all three members, although only B's capacity was edited. The
    // superset match ignores order and lets other factory calls pass.
    EXPECT_THAT(factory.Calls(), testing::IsSupersetOf(
                                     {"BeginModifyObject(\"Ticket Queue A\", true, \"Edited Ticket Queue A\", true)",
                                      "BeginModifyObject(\"Ticket Queue B\", true, \"Edited Ticket Queue B\", true)",
                                      "BeginModifyObject(\"Ticket Queue C\", true, \"Edited Ticket Queue C\", true)"}));
}

TEST_F(QueueGroupSheetTest, AReadOnlyModelLeavesOnlyCancel)
{
    factory.SetReadOnly(true);
    Edit(Group(), [](DialogView& d) {
        // With OK disabled, Cancel is the way left to close the dialog, so the handler has to end
        // with it.
        EXPECT_FALSE(d.IsEnabled(IDOK));
        d.Cancel();
    });
}

TEST_F(QueueGroupSheetTest, AnImmutableGroupShowsEveryControlDisabled)
{
    // The flag is set on the group and not on the model, unlike the read-only case above, and it's
    // the input controls that are checked for being disabled.
    Group().SetSystemImmutable(true);
    EditInClones(Group(), [](DialogView& d) {
        for (const int control : {IDC_QGROUP_NAME, IDC_QGROUP_ADD, IDC_QGROUP_MEMBERS, IDC_QGROUP_ROWS,
                                  IDC_QGROUP_MANAGEMENT, IDC_QGROUP_LEADERS})
            EXPECT_FALSE(d.IsEnabled(control)) << control;
        d.Cancel();
    });
}

} // namespace
