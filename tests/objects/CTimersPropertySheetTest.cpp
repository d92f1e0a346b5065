// The event-timers editor on both roads: the event profile, the supply type the check box makes the timer reassign
// to, the older filter page, and the single-object rule.

#include "objects/CTimersPropertySheet.h"

#include "platform/kivora/CEventTimer.h"
#include "platform/mfc/WinPropertySheet.h"
#include "resources/tables/EntityFilterPage.h"
#include "resources/tables/EventTimersEditor.h"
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
using Sheet = CKivUIDataClonePropertySheet;

// Gives the text of the combo's selected entry, or an empty string when nothing is selected, so a
// test comparing it with a profile or supply name fails with a readable difference.
std::string Selected(const DialogView& d, int combo)
{
    const int index = d.SelectedItem(combo);
    // The sign must be tested before the cast: -1 turned into a size_t becomes the largest value,
    // and at() would throw instead of giving the empty string.
    return index < 0 ? std::string() : d.Items(combo).at(static_cast<std::size_t>(index));
}

// A null object gives an empty string, so a timer left without a profile or supply type fails the
// name comparison and the test does not dereference null.
std::string NameOf(const CGenericObject* object)
{
    return object == nullptr ? std::string() : std::string(object->GetDescription().GetString());
}

class TimersSheetTest : public KivoraTest::ObjectSheetHarness<CTimersPropertySheet>
{
protected:
    // The result of Find is dereferenced unchecked, so the name must be one the sample project
    // holds. Tests call this again after an edit to read the timer the factory holds then.
    CEventTimer& Timer(const char* name) { return *factory.Find<CEventTimer>(name); }
};

TEST_F(TimersSheetTest, TheSheetHasTheTimerAndFilterPagesAndNoStandardPage)
{
    ExpectSameTabsFromEachConstructor(Timer(SampleProject::MatchEndTimer), {"Edit Event Timers", "Filters"});
    CTimersPropertySheet sheet;
    // The expected -1 says that none of these three page kinds has a tab index here, although the
    // sheet does have a filter tab.
    const PropertyPageCase cases[] = {{Sheet::e_main, -1}, {Sheet::e_additional, -1}, {Sheet::e_entityFilter, -1}};
    ExpectPropertyPages(sheet, cases);
    EXPECT_FALSE(sheet.CanGroupEdit());
}

class TimersSheetRoadTest : public TimersSheetTest, public testing::WithParamInterface<SheetRoad>
{
};

TEST_P(TimersSheetRoadTest, ATimerWithoutReassignmentOpensWithTheSupplyTypeOff)
{
    CEventTimer& closing = Timer(SampleProject::ClosingTimer);
    // The script runs while the sheet is open. Its first checks see the loaded state, before a
    // click has changed anything.
    EXPECT_EQ(IDOK, EditOn(GetParam(), closing, [](DialogView& d) {
                  EXPECT_EQ(SampleProject::StationClosing, Selected(d, IDC_TIMER_EVENT_PROFILE));
                  EXPECT_FALSE(d.IsChecked(IDC_TIMER_REASSIGN));
                  EXPECT_FALSE(d.IsEnabled(IDC_TIMER_SUPPLY_TYPE));
                  d.Click(IDC_TIMER_REASSIGN);
                  // The combo must follow the check box at once, within the same dialog session
                  // and not just after a save and reopening.
                  EXPECT_TRUE(d.IsEnabled(IDC_TIMER_SUPPLY_TYPE)) << "before the next action";
                  d.SelectItem(IDC_TIMER_SUPPLY_TYPE, SampleProject::CommuterMix);
                  d.SelectItem(IDC_TIMER_EVENT_PROFILE, SampleProject::MatchEnds);
                  d.Ok();
              }));
    // The timer is looked up afresh, so the checks read what the factory holds after OK.
    CEventTimer& written = Timer(SampleProject::ClosingTimer);
    EXPECT_EQ(SampleProject::CommuterMix, NameOf(written.GetReassignSupplyType()));
    EXPECT_EQ(SampleProject::MatchEnds, NameOf(written.GetEventProfile()));
}

TEST_P(TimersSheetRoadTest, UntickingClearsTheReassignmentWhateverTheComboShows)
{
    CEventTimer& matchEnd = Timer(SampleProject::MatchEndTimer);
    EXPECT_EQ(IDOK, EditOn(GetParam(), matchEnd, [](DialogView& d) {
                  EXPECT_TRUE(d.IsChecked(IDC_TIMER_REASSIGN));
                  EXPECT_EQ(SampleProject::LeisureMix, Selected(d, IDC_TIMER_SUPPLY_TYPE));
                  d.Click(IDC_TIMER_REASSIGN);
                  EXPECT_FALSE(d.IsEnabled(IDC_TIMER_SUPPLY_TYPE));
                  // Unticking disables the combo but leaves its selection standing. This sets up
                  // the point of the test: the combo still names LeisureMix, yet the save must
                  // store null because the check box decides.
                  EXPECT_EQ(SampleProject::LeisureMix, Selected(d, IDC_TIMER_SUPPLY_TYPE));
                  d.Ok();
              }));
    CEventTimer& written = Timer(SampleProject::MatchEndTimer);
    EXPECT_EQ(nullptr, written.GetReassignSupplyType());
    // The event profile was not touched, so clearing the reassignment must not disturb it.
    EXPECT_EQ(SampleProject::MatchEnds, NameOf(written.GetEventProfile()));
}

TEST_P(TimersSheetRoadTest, TheFilterPagesChoiceIsSaved)
{
    CEventTimer& matchEnd = Timer(SampleProject::MatchEndTimer);
    EXPECT_EQ(IDOK, EditOn(GetParam(), matchEnd, [](DialogView& d) {
                  d.SelectTab("Filters");
                  // The method is chosen first, then a type is moved over from the available list;
                  // the save must carry both the mode and the type list.
                  d.SelectItem(IDC_FILTER_METHOD, "By Type");
                  d.SelectItem(IDC_FILTER_TYPES_AVAILABLE, SampleProject::Tourist);
                  d.Click(IDC_FILTER_TYPE_ADD);
                  d.Ok();
              }));
    const CModelTargets& filter = Timer(SampleProject::MatchEndTimer).GetTargetFilter();
    EXPECT_EQ(CModelTargets::e_byType, filter.GetTargetFilterMode());
    // An assertion and not an expectation, because ElementAt(0) below needs the one element. A
    // count of 1 also shows that the single Add stored the type once.
    ASSERT_EQ(1, filter.GetEntityTypes().GetSize());
    EXPECT_EQ(SampleProject::Tourist, NameOf(filter.GetEntityTypes().ElementAt(0)));
}

INSTANTIATE_TEST_SUITE_P(Roads, TimersSheetRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             return KivoraTest::RoadName(info.param);
                         });

TEST_F(TimersSheetTest, CancelLeavesTheTimerAsItWas)
{
    CEventTimer& matchEnd = Timer(SampleProject::MatchEndTimer);
    // Clone hands back a raw pointer that the test owns, hence the unique_ptr. It is taken before
    // the edit, as the state to compare with.
    const std::unique_ptr<CGenericObject> before(matchEnd.Clone());
    EXPECT_EQ(IDCANCEL, Edit(matchEnd, [](DialogView& d) {
                  d.Click(IDC_TIMER_REASSIGN);
                  d.SelectItem(IDC_TIMER_EVENT_PROFILE, SampleProject::StationClosing);
                  d.SelectTab("Filters");
                  d.SelectItem(IDC_FILTER_METHOD, "By Type");
                  d.Cancel();
              }));
    EXPECT_TRUE(before->IsEqualTo(matchEnd));
    // Equality alone would not notice a write that stored the same values, so the recorded writes
    // are checked as well.
    EXPECT_TRUE(Writes().empty());
}

TEST_F(TimersSheetTest, AReadOnlyModelLeavesOnlyCancel)
{
    // Must be set before the sheet opens, since the script looks at the buttons as the sheet first
    // shows them.
    factory.SetReadOnly(true);
    Edit(Timer(SampleProject::MatchEndTimer), [](DialogView& d) {
        EXPECT_FALSE(d.IsEnabled(IDOK));
        EXPECT_TRUE(d.IsEnabled(IDCANCEL));
        d.Cancel();
    });
}

// Hosts do not open the sheet for several timers; one that does gets nothing transferred.
TEST_F(TimersSheetTest, SeveralTimersAreNotTransferred)
{
    CEventTimer& matchEnd = Timer(SampleProject::MatchEndTimer);
    CEventTimer& closing = Timer(SampleProject::ClosingTimer);
    CGenericObjectArray timers;
    timers.Add(&matchEnd);
    timers.Add(&closing);
    CTimersPropertySheet sheet;
    // The transfer is called directly, without opening the sheet. With two timers in the array it
    // must return 0.
    EXPECT_EQ(0, sheet.TransObjectArrayData(&timers, e_objectIntoPages));
    // The array borrowed its pointers from the factory, so it lets go of them before it is
    // destroyed.
    timers.RemoveAll();
}

} // namespace
