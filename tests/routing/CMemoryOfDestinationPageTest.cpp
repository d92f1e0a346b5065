// The target rules page as a user works it: each entity-memory rule and assessment written back, the list controls
// following the rule, targets moved between the trees, direction modifiers edited together showing the targets they
// share and keeping the ones they do not, rule 1 following the sheet's change-target action in all its states, and
// the page hosted in a sheet that says nothing of that action.

#include "routing/CMemoryOfDestinationPage.h"

#include "framework/CKivUIDataClonePropertySheet.h"
#include "objects/CDirectionModifierPropertySheet.h"
#include "platform/kivora/CWaitingZone.h"
#include "platform/kivora/Direction_Modifier.h"
#include "platform/kivora/Exit.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "resources/tables/TargetRulesPage.h"
#include "routing/ChangeTargetSource.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::Build;
using KivoraTest::RecordingDataFactory;
using KivoraTest::SampleProject;
using Names = std::vector<std::string>;

// The controls the rule enables, in template order.
const std::vector<int> kListControls = {IDC_MEMORY_ASSESSMENT_LABEL, IDC_MEMORY_ANY_TARGET, IDC_MEMORY_ALL_TARGETS,
                                        IDC_MEMORY_AVAILABLE_LABEL,  IDC_MEMORY_AVAILABLE,  IDC_MEMORY_ADD,
                                        IDC_MEMORY_ADD_ALL,          IDC_MEMORY_REMOVE,     IDC_MEMORY_REMOVE_ALL,
                                        IDC_MEMORY_SELECTED_LABEL,   IDC_MEMORY_SELECTED};
// In order of rule number, from 0 to 5: the third radio, for instance, stands for rule 2. The
// order also fixes the order of the texts CheckedRules returns.
const std::vector<int> kRuleRadios = {IDC_MEMORY_NOT_USED,      IDC_MEMORY_VISIT_ONCE,  IDC_MEMORY_SKIP_VISITORS,
                                      IDC_MEMORY_ONLY_VISITORS, IDC_MEMORY_AFFECT_ONCE, IDC_MEMORY_AFFECT_WHILE_INSIDE};

// Every list control enabled, or every one disabled; anything else is reported.
std::string ListControlsState(const DialogView& d)
{
    // There are 11 list controls, so 0 reads as disabled, 11 as enabled, and 1 to 10 as mixed,
    // which matches neither expected text and fails the comparison.
    int enabled = 0;
    for (const int id : kListControls)
        enabled += d.IsEnabled(id) ? 1 : 0;
    if (enabled == 0) return "disabled";
    if (enabled == static_cast<int>(kListControls.size())) return "enabled";
    return "mixed";
}

// Returns a list instead of a single text, so that no radio checked (a group whose rules differ)
// and two checked at once can both be told from the normal case.
Names CheckedRules(const DialogView& d)
{
    Names checked;
    for (const int id : kRuleRadios)
        if (d.IsChecked(id)) checked.push_back(d.Text(id));
    return checked;
}

// The order the trees show targets in is theirs; some tests compare the lists' contents only.
Names Sorted(Names names)
{
    // The names come in by value, so sorting leaves the caller's list as it was.
    std::sort(names.begin(), names.end());
    return names;
}

// Keeps the order of the array. A comparison that does not go through Sorted therefore also checks
// the order in which targets were written.
Names NamesOf(const CGenericObjectArray& objects)
{
    Names names;
    for (const CGenericObject* object : objects)
        names.emplace_back(object->GetDescription().GetString());
    return names;
}

// A sheet of the page alone that says nothing of a change-target action.
class TargetRulesOnlySheet : public CKivUIDataClonePropertySheet
{
public:
    TargetRulesOnlySheet() { AddPage(&m_page); }
    int TransObjectData(CGenericObject* object, int direction) override
    {
        // The cast turns an object of any other class into null, and the page answers null with 0,
        // as the last lines of ElementsThatAreNoDirectionModifiersAreSkipped check for one
        // direction.
        return m_page.TransObjectData(dynamic_cast<Direction_Modifier*>(object), PageTransferDirection(direction));
    }
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override
    {
        // Passes the array on whole, without filtering it. The group test with an exit among the
        // modifiers depends on that, as it wants the page to meet the foreign element.
        return TransPagesArrayData(objects, direction, m_page);
    }
    // Lets the sheet be opened on an array of objects, as the group test with the extra exit does.
    bool CanGroupEdit() override { return true; }

private:
    CMemoryOfDestinationPage m_page;
};

// The same, with a change-target value the test sets, the undefined state included.
class ChangeTargetSheet : public TargetRulesOnlySheet, public ChangeTargetSource
{
public:
    // Takes the three-state type and not a bool, since a bool could express neither the
    // indeterminate nor the undefined state.
    explicit ChangeTargetSheet(CTriBool changeTarget) : m_changeTarget(changeTarget) {}
    // The value stays the same while the sheet is open, so whatever the page does with rule 1 in
    // these tests comes from this one answer.
    CTriBool GetChangeTarget() const override { return m_changeTarget; }

private:
    CTriBool m_changeTarget;
};

// Holds the sample project and the helpers that open a sheet on it. The group, rule and
// change-target fixtures below derive from it, so a change to the two modifiers kept here reaches
// their tests as well.
class TargetRulesPageTest : public testing::Test
{
protected:
    // Dereferences the lookup without a check, so the name must exist in the sample project as an
    // object of class T.
    template <class T> T& Node(const char* name) { return *factory.Find<T>(name); }
    // Returns the base pointer, so that exits can stand in one braced list with objects of other
    // classes when an array is made.
    CGenericObject* ExitNamed(const char* name) { return &Node<Exit>(name); }
    // Collects pointers in the order given. That order matters, since the tests compare target
    // lists element by element.
    static CGenericObjectArray Array(const std::vector<CGenericObject*>& objects)
    {
        CGenericObjectArray array;
        for (CGenericObject* object : objects)
            array.Add(object);
        return array;
    }

    // Opens the sheet on the object (or the objects) at the target rules page and plays the script there.
    template <class Edited>
    INT_PTR Edit(CKivUIDataClonePropertySheet& sheet, Edited&& edited, const std::function<void(DialogView&)>& script)
    {
        // The script is found by the caption, so this title and the one given to OnDialog must
        // stay the same text.
        sheet.SetTitle("Target rules test");
        ui.OnDialog("Target rules test", [&script](DialogView& d) {
            // Every script passed to Edit starts on this tab. A test in which the tab is still
            // disabled when the sheet opens cannot use Edit and has to register its own handler.
            d.SelectTab("Target Rules");
            script(d);
        });
        // Edited is either a pointer to one object or an array, and the forwarding passes it on as
        // it came, so one helper serves single and group editing. The handler holds the script by
        // reference, which is enough because it plays before DoModal returns.
        return sheet.DoModal(&factory, nullptr, std::forward<Edited>(edited));
    }
    INT_PTR EditRetype(const std::function<void(DialogView&)>& script)
    {
        // A new sheet for each call, so nothing is carried over from an earlier edit except what
        // was written to the modifier.
        CDirectionModifierPropertySheet sheet;
        return Edit(sheet, &retype, script);
    }

    // Must stay ahead of the two modifier references, which are looked up in it while the fixture
    // is being constructed.
    RecordingDataFactory factory;
    UiDriver ui;
    // Rule 2 over all of its two targets, a waiting zone and a focal node.
    Direction_Modifier& retype = Node<Direction_Modifier>(SampleProject::LeisureRetype);
    // Rule 0, and the change-target action off.
    Direction_Modifier& transfer = Node<Direction_Modifier>(SampleProject::SouthboundTransfer);
};

TEST_F(TargetRulesPageTest, ShowsTheModifiersRuleAssessmentAndTargetsBesideTheExitsOffered)
{
    EXPECT_EQ(
        IDCANCEL, EditRetype([](DialogView& d) {
            // The text belongs to the radio of rule 2. Comparing the whole list also proves that
            // no other rule is checked.
            EXPECT_EQ(Names({"Do not affect entities that have visited targets in the list below"}), CheckedRules(d));
            EXPECT_TRUE(d.IsChecked(IDC_MEMORY_ALL_TARGETS));
            EXPECT_FALSE(d.IsChecked(IDC_MEMORY_ANY_TARGET));
            EXPECT_EQ("enabled", ListControlsState(d));
            EXPECT_TRUE(d.HasTreeItem(IDC_MEMORY_SELECTED, {"Waiting Zone", SampleProject::PlatformWaiting}));
            EXPECT_TRUE(d.HasTreeItem(IDC_MEMORY_SELECTED, {"Focal Node", SampleProject::PlatformFocus}));
            for (const char* exit : {SampleProject::NorthExit, SampleProject::SouthExit, SampleProject::TaxiRankExit})
                EXPECT_TRUE(d.HasTreeItem(IDC_MEMORY_AVAILABLE, {"Exit", exit})) << exit;
            // A path of one element names the branch itself, so this says that no waiting zone at
            // all is offered. The sample's Platform Waiting is already on the modifier's list and
            // shows in the other tree.
            EXPECT_FALSE(d.HasTreeItem(IDC_MEMORY_AVAILABLE, {"Waiting Zone"}));
            // Neither tree opens with a selection, so the tests that move a single target select
            // it first.
            EXPECT_TRUE(d.SelectedTreeItem(IDC_MEMORY_AVAILABLE).empty());
            EXPECT_TRUE(d.SelectedTreeItem(IDC_MEMORY_SELECTED).empty());
            // Never shown.
            EXPECT_FALSE(d.IsVisible(IDC_MEMORY_NOT_FILTERED));
            EXPECT_FALSE(d.IsVisible(IDC_MEMORY_INACTIVE));
            d.Cancel();
        }));
    // Opening the sheet, looking and cancelling must not lead to a single recorded call on the
    // factory.
    EXPECT_TRUE(factory.Calls().empty());
}

// Each rule chosen: what the list controls then offer and what OK writes; the assessment, chosen as well, is
// written only for the rules that look at the list.
struct RuleCase
{
    // Also becomes the suffix of the test's name, so it has to be unique among the rows and made
    // of letters, digits or underscores, as GoogleTest demands.
    const char* name;
    int radio;
    std::int32_t rule;
    // Compared with the text from ListControlsState, so "enabled" and "disabled" are spelled as
    // that function returns them.
    const char* listControls;
    std::int32_t assessment; // after "Any target" was clicked first
};

// GoogleTest finds this by argument lookup and prints the row's name in a failure instead of the
// bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.name;
}

// The modifier starts with assessment 2, "All targets", and the test clicks "Any target", which is
// 1. Rules 2 and 3 look at the list, so their rows expect 1. For rules 0, 1, 4 and 5 the click is
// dropped and the loaded 2 remains.
const RuleCase kRules[] = {
    {"NotUsed", IDC_MEMORY_NOT_USED, 0, "disabled", 2},
    {"VisitOnce", IDC_MEMORY_VISIT_ONCE, 1, "disabled", 2},
    {"SkipVisitors", IDC_MEMORY_SKIP_VISITORS, 2, "enabled", 1},
    {"OnlyVisitors", IDC_MEMORY_ONLY_VISITORS, 3, "enabled", 1},
    {"AffectOnce", IDC_MEMORY_AFFECT_ONCE, 4, "disabled", 2},
    {"AffectWhileInside", IDC_MEMORY_AFFECT_WHILE_INSIDE, 5, "disabled", 2},
};

class TargetRulesRuleTest : public TargetRulesPageTest, public testing::WithParamInterface<RuleCase>
{
};

TEST_P(TargetRulesRuleTest, TheChosenRuleIsWrittenAndDecidesTheListControls)
{
    const RuleCase& c = GetParam();
    EXPECT_EQ(IDOK, EditRetype([&c](DialogView& d) {
                  // Comes before the rule is chosen: under the loaded rule 2 this radio is
                  // enabled, while four of the six rules disable it together with the other list
                  // controls.
                  d.Click(IDC_MEMORY_ANY_TARGET);
                  d.Click(c.radio);
                  EXPECT_EQ(c.listControls, ListControlsState(d));
                  d.Ok();
              }));
    EXPECT_EQ(c.rule, retype.m_entityMemoryRule);
    EXPECT_EQ(c.assessment, retype.m_assessmentMethod);
    // Checked for all six rules: switching to a rule that ignores the list must not empty it.
    EXPECT_EQ(Names({SampleProject::PlatformWaiting, SampleProject::PlatformFocus}), NamesOf(retype.GetEMDTargetList()))
        << "no target was moved";
}

// Names each test after its row, so a failure reads as the rule and not as an index.
INSTANTIATE_TEST_SUITE_P(Rules, TargetRulesRuleTest, testing::ValuesIn(kRules),
                         [](const testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

TEST_F(TargetRulesPageTest, TargetsMovedBothWaysAreTheModifiersNewList)
{
    EXPECT_EQ(IDOK, EditRetype([](DialogView& d) {
                  // The exit is added before the focal node is removed, so for a moment the list
                  // has three targets. The added one goes to the end and the removal closes the
                  // gap, leaving Platform Waiting and then South Exit.
                  d.SelectTreeItem(IDC_MEMORY_AVAILABLE, {"Exit", SampleProject::SouthExit});
                  d.Click(IDC_MEMORY_ADD);
                  EXPECT_FALSE(d.HasTreeItem(IDC_MEMORY_AVAILABLE, {"Exit", SampleProject::SouthExit}));
                  d.SelectTreeItem(IDC_MEMORY_SELECTED, {"Focal Node", SampleProject::PlatformFocus});
                  d.Click(IDC_MEMORY_REMOVE);
                  // A target taken off the list is offered from then on.
                  EXPECT_TRUE(d.HasTreeItem(IDC_MEMORY_AVAILABLE, {"Focal Node", SampleProject::PlatformFocus}));
                  d.Ok();
              }));
    // Compared unsorted: a target that was not touched keeps its place ahead of the one added.
    EXPECT_EQ(Names({SampleProject::PlatformWaiting, SampleProject::SouthExit}), NamesOf(retype.GetEMDTargetList()));
}

TEST_F(TargetRulesPageTest, AllTargetsMoveAtOnceAndTheDeleteKeyGivesOneBack)
{
    EXPECT_EQ(IDOK, EditRetype([](DialogView& d) {
                  // Gives back the waiting zone and the focal node, so that the click on Add All
                  // then has those two and the three exits to take, five targets in all.
                  d.Click(IDC_MEMORY_REMOVE_ALL);
                  EXPECT_FALSE(d.HasTreeItem(IDC_MEMORY_SELECTED, {"Waiting Zone"}));
                  d.Click(IDC_MEMORY_ADD_ALL);
                  EXPECT_FALSE(d.HasTreeItem(IDC_MEMORY_AVAILABLE, {"Exit"}));
                  d.SelectTreeItem(IDC_MEMORY_SELECTED, {"Exit", SampleProject::NorthExit});
                  // The key acts on the tree in which an item was just selected. Here that is the
                  // list of chosen targets, where Delete does the same as the Remove button.
                  d.PressKey(VK_DELETE);
                  EXPECT_TRUE(d.HasTreeItem(IDC_MEMORY_AVAILABLE, {"Exit", SampleProject::NorthExit}));
                  EXPECT_FALSE(d.HasTreeItem(IDC_MEMORY_SELECTED, {"Exit", SampleProject::NorthExit}));
                  // The available tree refuses it.
                  d.SelectTreeItem(IDC_MEMORY_AVAILABLE, {"Exit", SampleProject::NorthExit});
                  d.PressKey(VK_DELETE);
                  EXPECT_TRUE(d.HasTreeItem(IDC_MEMORY_AVAILABLE, {"Exit", SampleProject::NorthExit}));
                  d.Ok();
              }));
    // Five targets less North Exit leaves four. They are sorted on both sides because after a move
    // of everything the order is that of the trees and not the one loaded.
    EXPECT_EQ(Sorted({SampleProject::PlatformWaiting, SampleProject::PlatformFocus, SampleProject::SouthExit,
                      SampleProject::TaxiRankExit}),
              Sorted(NamesOf(retype.GetEMDTargetList())));
}

TEST_F(TargetRulesPageTest, ATargetDraggedAcrossIsOnTheList)
{
    EXPECT_EQ(IDOK, EditRetype([](DialogView& d) {
                  d.SelectTreeItem(IDC_MEMORY_AVAILABLE, {"Exit", SampleProject::TaxiRankExit});
                  // Dragging must have the same result as the Add button: the target is appended
                  // after the two already there.
                  d.DragTreeItem(IDC_MEMORY_AVAILABLE, {"Exit", SampleProject::TaxiRankExit}, IDC_MEMORY_SELECTED);
                  EXPECT_TRUE(d.HasTreeItem(IDC_MEMORY_SELECTED, {"Exit", SampleProject::TaxiRankExit}));
                  d.Ok();
              }));
    EXPECT_EQ(Names({SampleProject::PlatformWaiting, SampleProject::PlatformFocus, SampleProject::TaxiRankExit}),
              NamesOf(retype.GetEMDTargetList()));
}

TEST_F(TargetRulesPageTest, CancelWritesNothing)
{
    EXPECT_EQ(IDCANCEL, EditRetype([](DialogView& d) {
                  // Changes the targets, the rule and the assessment, so each of the three values
                  // checked below would differ if Cancel let anything through.
                  d.Click(IDC_MEMORY_ADD_ALL);
                  d.Click(IDC_MEMORY_ONLY_VISITORS);
                  d.Click(IDC_MEMORY_ANY_TARGET);
                  d.Cancel();
              }));
    // Rule 2 and assessment 2 are the values loaded. The script had switched to rule 3 and
    // assessment 1.
    EXPECT_EQ(2, retype.m_entityMemoryRule);
    EXPECT_EQ(2, retype.m_assessmentMethod);
    EXPECT_EQ(Names({SampleProject::PlatformWaiting, SampleProject::PlatformFocus}),
              NamesOf(retype.GetEMDTargetList()));
    EXPECT_TRUE(factory.Calls().empty());
}

TEST_F(TargetRulesPageTest, ChoosingToAffectAnEntityOnceClearsTheHiddenBoxesButWritesThemAsLoaded)
{
    // Set before the sheet opens, so that the hidden box is loaded as checked. With a false value,
    // clearing the box and keeping its value could not be told apart.
    retype.m_removeInhibitionOnInactive = true;
    EXPECT_EQ(IDOK, EditRetype([](DialogView& d) {
                  // The driver reads the state of a control even when it is not visible, which is
                  // the only way to look at this box.
                  EXPECT_TRUE(d.IsChecked(IDC_MEMORY_INACTIVE));
                  EXPECT_TRUE(d.IsEnabled(IDC_MEMORY_INACTIVE));
                  d.Click(IDC_MEMORY_AFFECT_ONCE);
                  EXPECT_FALSE(d.IsChecked(IDC_MEMORY_INACTIVE));
                  EXPECT_FALSE(d.IsEnabled(IDC_MEMORY_INACTIVE));
                  EXPECT_FALSE(d.IsEnabled(IDC_MEMORY_NOT_FILTERED));
                  d.Ok();
              }));
    EXPECT_EQ(4, retype.m_entityMemoryRule);
    // The box was cleared on screen, yet true is written: the page saves what it loaded and not
    // what the hidden box shows.
    EXPECT_TRUE(retype.m_removeInhibitionOnInactive) << "no user can reach the box";
    EXPECT_FALSE(retype.m_removeInhibitionOnNotFiltered);
}

// Three modifiers: two that use their lists ({North, South, Taxi Rank} and {South, Taxi Rank, Platform Waiting}),
// and one that never sends an entity to a target twice ({South, Taxi Rank}).
class GroupTargetRulesTest : public TargetRulesPageTest
{
protected:
    // The first two lists share South and Taxi Rank, while North belongs to one and Platform
    // Waiting to the other. The third list is exactly the shared pair, so the shared targets come
    // out the same whether or not it is counted.
    GroupTargetRulesTest()
    {
        retype.SetEMDTargetList(Array({ExitNamed(SampleProject::NorthExit), ExitNamed(SampleProject::SouthExit),
                                       ExitNamed(SampleProject::TaxiRankExit)}));
        // Rule 3 makes this modifier use its list, as rule 2 does for the other, and assessment 1
        // differs from the other's 2. The group thus has no common rule and no common assessment.
        transfer.m_entityMemoryRule = 3;
        transfer.m_assessmentMethod = 1;
        transfer.SetEMDTargetList(Array({ExitNamed(SampleProject::SouthExit), ExitNamed(SampleProject::TaxiRankExit),
                                         &Node<CWaitingZone>(SampleProject::PlatformWaiting)}));
        // Added to the factory's database like the sample's own modifiers. The pointer stays null
        // until this line, so nothing earlier in the constructor may use it.
        once = Build<Direction_Modifier>("Once Only")
                   .Set(&Direction_Modifier::m_entityMemoryRule, 1)
                   .AddTo(factory.Database());
        once->SetEMDTargetList(Array({ExitNamed(SampleProject::SouthExit), ExitNamed(SampleProject::TaxiRankExit)}));
        // Filled last, when all three modifiers are ready. A test may still append to it before
        // opening a sheet.
        modifiers = Array({&retype, &transfer, once});
    }

    INT_PTR EditAll(const std::function<void(DialogView&)>& script)
    {
        CDirectionModifierPropertySheet sheet;
        // Passes the array itself and not a pointer to one modifier, which is what makes the sheet
        // edit them as a group.
        return Edit(sheet, modifiers, script);
    }

    Direction_Modifier* once = nullptr;
    CGenericObjectArray modifiers;
};

TEST_F(GroupTargetRulesTest, ShowsTheSharedTargetsAndNoRuleWhereTheyDiffer)
{
    EXPECT_EQ(IDOK, EditAll([](DialogView& d) {
                  // The rules are 2, 3 and 1, so no radio can stand for all of them and none is
                  // checked.
                  EXPECT_TRUE(CheckedRules(d).empty());
                  EXPECT_FALSE(d.IsChecked(IDC_MEMORY_ANY_TARGET));
                  EXPECT_FALSE(d.IsChecked(IDC_MEMORY_ALL_TARGETS));
                  // The list controls are usable although no rule is checked, since two of the
                  // three modifiers use their lists.
                  EXPECT_EQ("enabled", ListControlsState(d));
                  EXPECT_TRUE(d.HasTreeItem(IDC_MEMORY_SELECTED, {"Exit", SampleProject::SouthExit}));
                  EXPECT_TRUE(d.HasTreeItem(IDC_MEMORY_SELECTED, {"Exit", SampleProject::TaxiRankExit}));
                  EXPECT_FALSE(d.HasTreeItem(IDC_MEMORY_SELECTED, {"Exit", SampleProject::NorthExit}));
                  EXPECT_FALSE(d.HasTreeItem(IDC_MEMORY_SELECTED, {"Waiting Zone"}));
                  // The action is off for one of them only.
                  EXPECT_TRUE(d.IsEnabled(IDC_MEMORY_VISIT_ONCE));
                  // OK without a change. The blank radios mean "leave as it is", so each modifier
                  // must come out with its own rule, assessment and targets, in the old order.
                  d.Ok();
              }));
    EXPECT_EQ(2, retype.m_entityMemoryRule);
    EXPECT_EQ(3, transfer.m_entityMemoryRule);
    EXPECT_EQ(1, once->m_entityMemoryRule);
    EXPECT_EQ(2, retype.m_assessmentMethod);
    EXPECT_EQ(1, transfer.m_assessmentMethod);
    EXPECT_EQ(Names({SampleProject::NorthExit, SampleProject::SouthExit, SampleProject::TaxiRankExit}),
              NamesOf(retype.GetEMDTargetList()));
    EXPECT_EQ(Names({SampleProject::SouthExit, SampleProject::TaxiRankExit, SampleProject::PlatformWaiting}),
              NamesOf(transfer.GetEMDTargetList()));
}

TEST_F(GroupTargetRulesTest, TheUsersMovesReachTheListsInUseAndKeepTheirOwnTargets)
{
    EXPECT_EQ(IDOK, EditAll([](DialogView& d) {
                  // Works on a shared target, the only kind the selected tree shows for a group.
                  // Removing it takes it from each list in use.
                  d.SelectTreeItem(IDC_MEMORY_SELECTED, {"Exit", SampleProject::SouthExit});
                  d.Click(IDC_MEMORY_REMOVE);
                  // North can be added although one modifier has it already, because a target
                  // missing from any list in use is not shown as selected.
                  d.SelectTreeItem(IDC_MEMORY_AVAILABLE, {"Exit", SampleProject::NorthExit});
                  d.Click(IDC_MEMORY_ADD);
                  d.Click(IDC_MEMORY_ANY_TARGET);
                  d.Ok();
              }));
    // From North, South, Taxi Rank the removal takes South. Adding North changes nothing further,
    // as it is there already and must not be listed twice.
    EXPECT_EQ(Names({SampleProject::NorthExit, SampleProject::TaxiRankExit}), NamesOf(retype.GetEMDTargetList()));
    // From South, Taxi Rank, Platform Waiting the removal takes South, and North is appended at
    // the end.
    EXPECT_EQ(Names({SampleProject::TaxiRankExit, SampleProject::PlatformWaiting, SampleProject::NorthExit}),
              NamesOf(transfer.GetEMDTargetList()))
        << "the waiting zone, never shown, stays";
    EXPECT_EQ(Names({SampleProject::SouthExit, SampleProject::TaxiRankExit}), NamesOf(once->GetEMDTargetList()))
        << "its rule does not look at the list";
    EXPECT_EQ(1, retype.m_assessmentMethod);
    EXPECT_EQ(1, transfer.m_assessmentMethod);
    EXPECT_EQ(1, once->m_assessmentMethod) << "its rule does not look at the assessment";
    EXPECT_EQ(1, once->m_entityMemoryRule) << "the rules differ and were left alone";
}

TEST_F(GroupTargetRulesTest, ARuleChosenForAllDecidesWhichListsAreWritten)
{
    EXPECT_EQ(IDOK, EditAll([](DialogView& d) {
                  // One rule for all three, and one that uses the list. It brings the third
                  // modifier, until now on rule 1, among those whose targets are written.
                  d.Click(IDC_MEMORY_ONLY_VISITORS);
                  d.Click(IDC_MEMORY_ADD_ALL);
                  d.Ok();
              }));
    EXPECT_EQ(3, retype.m_entityMemoryRule);
    EXPECT_EQ(3, transfer.m_entityMemoryRule);
    EXPECT_EQ(3, once->m_entityMemoryRule);
    // Platform Waiting, which only the second modifier has, is not handed to this one by Add All.
    EXPECT_EQ(Names({SampleProject::NorthExit, SampleProject::SouthExit, SampleProject::TaxiRankExit}),
              NamesOf(retype.GetEMDTargetList()));
    // Only North was missing here. It goes to the end, and the modifier's own waiting zone keeps
    // its place.
    EXPECT_EQ(Names({SampleProject::SouthExit, SampleProject::TaxiRankExit, SampleProject::PlatformWaiting,
                     SampleProject::NorthExit}),
              NamesOf(transfer.GetEMDTargetList()));
    EXPECT_EQ(Names({SampleProject::SouthExit, SampleProject::TaxiRankExit, SampleProject::NorthExit}),
              NamesOf(once->GetEMDTargetList()))
        << "it uses its list now";
}

TEST_F(GroupTargetRulesTest, ElementsThatAreNoDirectionModifiersAreSkipped)
{
    // A fourth element of another class, put after the modifiers.
    modifiers.Add(ExitNamed(SampleProject::NorthExit));
    TargetRulesOnlySheet sheet;
    EXPECT_EQ(IDOK, Edit(sheet, modifiers, [](DialogView& d) {
                  // The exit has no target list, and it must not count as an empty one, or no
                  // target would be shared and this tree would be empty.
                  EXPECT_TRUE(d.HasTreeItem(IDC_MEMORY_SELECTED, {"Exit", SampleProject::SouthExit}));
                  d.Click(IDC_MEMORY_NOT_USED);
                  d.Ok();
              }));
    EXPECT_EQ(0, once->m_entityMemoryRule);
    // This page was never shown in a sheet. Null must be answered with 0 before any control is
    // touched, for an array and for a single object alike.
    CMemoryOfDestinationPage page;
    EXPECT_EQ(0, page.TransObjectArrayData(nullptr, e_objectToControls));
    EXPECT_EQ(0, page.TransObjectData(nullptr, e_controlsToObject));
}

// Rule 1 loaded, with the sheet's change-target action in each state: whether the rule may be chosen, and that
// choosing "Not used" takes its check away.
struct ChangeTargetCase
{
    const char* name;
    // Holds the plain enumeration value, from which the test makes the CTriBool for its sheet.
    CTriBool::TriState changeTarget;
    bool visitOnceEnabled;
};

void PrintTo(const ChangeTargetCase& c, std::ostream* os)
{
    *os << c.name;
}

// Only a definite "off" disables rule 1. Mixed and unknown count like "on", because the action may
// then apply to at least some of what is edited.
const ChangeTargetCase kChangeTargets[] = {
    {"On", CTriBool::e_true, true},
    {"Off", CTriBool::e_false, false},
    {"Mixed", CTriBool::e_indeterminate, true},
    {"Unknown", CTriBool::e_undefined, true},
};

class ChangeTargetStateTest : public TargetRulesPageTest, public testing::WithParamInterface<ChangeTargetCase>
{
};

TEST_P(ChangeTargetStateTest, RuleOneIsOfferedUnlessTheActionIsOff)
{
    const ChangeTargetCase& c = GetParam();
    // Loaded as rule 1 in all four cases, so with the action off the page meets a rule that it
    // would not let the user choose.
    retype.m_entityMemoryRule = 1;
    ChangeTargetSheet sheet{CTriBool(c.changeTarget)};
    EXPECT_EQ(IDOK, Edit(sheet, &retype, [&c](DialogView& d) {
                  // The check is shown even where the radio is disabled: the page displays the
                  // stored rule and does not replace it on loading.
                  EXPECT_TRUE(d.IsChecked(IDC_MEMORY_VISIT_ONCE));
                  EXPECT_EQ(c.visitOnceEnabled, d.IsEnabled(IDC_MEMORY_VISIT_ONCE));
                  EXPECT_EQ("disabled", ListControlsState(d));
                  d.Click(IDC_MEMORY_NOT_USED);
                  EXPECT_FALSE(d.IsChecked(IDC_MEMORY_VISIT_ONCE));
                  // Leaving rule 1 does not alter whether it is offered. With the action off the
                  // user can go from rule 1 to "Not used" but not back.
                  EXPECT_EQ(c.visitOnceEnabled, d.IsEnabled(IDC_MEMORY_VISIT_ONCE));
                  d.Ok();
              }));
    // The new rule is written in every state, including the one in which the old rule's radio was
    // disabled.
    EXPECT_EQ(0, retype.m_entityMemoryRule);
}

INSTANTIATE_TEST_SUITE_P(States, ChangeTargetStateTest, testing::ValuesIn(kChangeTargets),
                         [](const testing::TestParamInfo<ChangeTargetCase>& info) { return info.param.name; });

// The modifier changes no targets: the tab is off until "Change target" is ticked on the parameters page, whose
// value the page then reads.
TEST_F(TargetRulesPageTest, TheModifierSheetFollowsTheModifiersChangeTargetAction)
{
    // Set up by hand and not through Edit, which would select the Target Rules tab at once, while
    // here it is still disabled.
    CDirectionModifierPropertySheet sheet;
    sheet.SetTitle("Target rules test");
    ui.OnDialog("Target rules test", [](DialogView& d) {
        EXPECT_FALSE(d.IsTabEnabled("Target Rules"));
        // Clicked by its caption, on the page the sheet opens with.
        d.Click("Change target");
        d.SelectTab("Target Rules");
        // The modifier itself still has the action off, as nothing was saved. The radio is enabled
        // only because the page goes by the value now ticked in the sheet.
        EXPECT_TRUE(d.IsEnabled(IDC_MEMORY_VISIT_ONCE));
        EXPECT_EQ(Names({"Not used"}), CheckedRules(d));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, sheet.DoModal(&factory, nullptr, &transfer));
}

TEST_F(TargetRulesPageTest, InASheetThatSaysNothingOfTheActionThePageStaysUsable)
{
    TargetRulesOnlySheet sheet;
    // The modifier's own change-target action is off, but this sheet does not implement
    // ChangeTargetSource. The page must then leave rule 1 available and not draw its own
    // conclusion from the modifier.
    EXPECT_EQ(IDOK, Edit(sheet, &transfer, [](DialogView& d) {
                  EXPECT_TRUE(d.IsEnabled(IDC_MEMORY_VISIT_ONCE));
                  d.Click(IDC_MEMORY_VISIT_ONCE);
                  d.Ok();
              }));
    // The modifier had rule 0, so the 1 can only come from the click.
    EXPECT_EQ(1, transfer.m_entityMemoryRule);
}

} // namespace
