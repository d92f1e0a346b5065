// The availability page as the node test sheet shows it: the profile and its time scope, the combine list that
// needs a profile and the condition, the use-condition box that enables the restrictions and the sheet's condition
// page, the restrictions checked against the run (a run of no length lasting an hour), and a group of nodes.

#include "routing/CAvailabilityPropertyPage.h"

#include "platform/kivora/CAvailabilityManager.h"
#include "platform/kivora/CAvailabilityProfile.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinMessageBox.h"
#include "resources/tables/AvailabilityPages.h"
#include "tests/routing/NodeSheetTab.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>

namespace {

using namespace Resources::Control;
using KivoraTest::RecordingDataFactory;
using KivoraTest::SampleProject;

// Opens the node sheet on its availability tab, for one delay point or for two as a group, and
// compares what the page shows and what the points' availability managers hold once it closes. A
// test first sets the managers up directly, then hands a lambda to Edit or EditBoth, which runs it
// on the open sheet and returns the dialog's result. The points belong to the fixture's factory,
// so what one round of a loop stores is still there in the next, while each test starts with a new
// factory.
constexpr int kRestrictionEdits[] = {IDC_RESTRICTION_BEFORE_ACTION, IDC_RESTRICTION_MIN_ACTIVITY,
                                     IDC_RESTRICTION_MAX_ACTIVITY, IDC_RESTRICTION_BETWEEN_ACTIONS};

class CAvailabilityPropertyPageTest : public testing::Test
{
protected:
    static CAvailabilityManager& Manager(Delay_Point& point) { return *point.GetAvailabilityManager(); }
    // Looks the profile up in the fixture's own factory, so the pointer can be compared directly
    // with the one a manager holds.
    CAvailabilityProfile* Profile(const char* name) { return factory.Find<CAvailabilityProfile>(name); }
    // Sets all four restrictions, with the two not passed in at 0, so a test knows every starting
    // value. The values go to the manager without passing the page's checks, which lets a test
    // start from a minimum of 0 that the page would refuse.
    static void UseCondition(Delay_Point& point, std::int32_t minimum, std::int32_t maximum)
    {
        Manager(point).m_usesCondition = true;
        Manager(point).SetMinimumActivityPeriod(minimum);
        Manager(point).SetMaximumActivityPeriod(maximum);
        Manager(point).SetSecondsBeforeAction(0);
        Manager(point).SetMinimumTimeBetweenActions(0);
    }

    INT_PTR Edit(Delay_Point& point, const std::function<void(DialogView&)>& script)
    {
        return KivoraTest::EditOnTab(factory, ui, point, "Availability", script);
    }
    INT_PTR EditBoth(const std::function<void(DialogView&)>& script)
    {
        return KivoraTest::EditOnTab(factory, ui, {&barriers, &desk}, "Availability", script);
    }

    RecordingDataFactory factory;
    UiDriver ui;
    // The references point to objects found in the factory, so the factory must be declared above
    // them: members are initialised in order of declaration. Both names have to exist in the
    // sample project, as the results are dereferenced at once.
    Delay_Point& barriers = *factory.Find<Delay_Point>(SampleProject::TicketBarriers);
    Delay_Point& desk = *factory.Find<Delay_Point>(SampleProject::InformationDesk);
};

TEST_F(CAvailabilityPropertyPageTest, NoProfileShowsAlwaysAndAChosenProfileStoresItsTimeScope)
{
    struct Case
    {
        const char* name;
        const char* picked; // null: left as shown
        const char* stored; // null: no profile
        CAvailabilityManager::TIMESCOPE scope;
    };
    // The rounds build on each other. The first leaves the desk without a profile, which is what
    // the second starts from, and the third replaces the stored profile before it opens the sheet.
    const Case cases[] = {{"left at Always", nullptr, nullptr, CAvailabilityManager::e_timescopeAlways},
                          {"a profile picked", SampleProject::PeakHoursOnly, SampleProject::PeakHoursOnly,
                           CAvailabilityManager::e_timescopeProfile},
                          {"Always picked back", "Always", nullptr, CAvailabilityManager::e_timescopeAlways}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The null test comes first because a std::string must not be made from a null pointer.
        // Starting from the weekend profile gives this round something to take away when Always is
        // picked.
        if (c.picked != nullptr && std::string(c.picked) == "Always") {
            Manager(desk).SetAvailabilityProfile(Profile(SampleProject::WeekendService));
            Manager(desk).SetTimescopeMode(CAvailabilityManager::e_timescopeProfile);
        }
        // Read before the sheet opens, since the lambda needs to know the starting state and the
        // OK at its end may change it.
        const bool fromAlways = Manager(desk).m_availabilityProfile.Get() == nullptr;
        EXPECT_EQ(IDOK, Edit(desk, [&](DialogView& d) {
                      EXPECT_EQ(fromAlways ? "Always" : SampleProject::WeekendService,
                                d.Text(IDC_AVAILABILITY_PROFILE));
                      if (c.picked != nullptr) d.SelectItem(IDC_AVAILABILITY_PROFILE, c.picked);
                      d.Ok();
                  }));
        EXPECT_EQ(c.stored != nullptr ? Profile(c.stored) : nullptr, Manager(desk).m_availabilityProfile.Get());
        EXPECT_EQ(c.scope, Manager(desk).GetTimescopeMode());
    }
}

TEST_F(CAvailabilityPropertyPageTest, TheCombineListNeedsAProfileAndTheCondition)
{
    // The condition is in use but the desk has no profile yet, so one of the two requirements is
    // met and the combine list must still be disabled.
    UseCondition(desk, 60, 600);
    EXPECT_EQ(IDOK, Edit(desk, [](DialogView& d) {
                  EXPECT_EQ(BST_CHECKED, d.CheckState(IDC_AVAILABILITY_USES_CONDITION));
                  EXPECT_FALSE(d.IsEnabled(IDC_AVAILABILITY_COMBINE)) << "Always needs no combining";
                  d.SelectItem(IDC_AVAILABILITY_PROFILE, SampleProject::PeakHoursOnly);
                  EXPECT_TRUE(d.IsEnabled(IDC_AVAILABILITY_COMBINE));
                  EXPECT_EQ("AND", d.Text(IDC_AVAILABILITY_COMBINE));
                  d.SelectItem(IDC_AVAILABILITY_COMBINE, "OR");
                  // Switching the condition off and on again disables the combine list for a
                  // moment, and the OR chosen before must survive that and be stored.
                  d.Click(IDC_AVAILABILITY_USES_CONDITION);
                  EXPECT_FALSE(d.IsEnabled(IDC_AVAILABILITY_COMBINE));
                  d.Click(IDC_AVAILABILITY_USES_CONDITION);
                  d.Ok();
              }));
    EXPECT_EQ(CAvailabilityManager::e_combineOr, Manager(desk).GetCombineWithConditionalLogicMethod());
    EXPECT_TRUE(Manager(desk).m_usesCondition);
}

TEST_F(CAvailabilityPropertyPageTest, TheUseConditionBoxEnablesTheRestrictionsAndTheConditionPage)
{
    // A minimum activity period of 0 is out of range, but only while the condition is used.
    UseCondition(desk, 0, 600);
    // Announced before the sheet opens, because the message appears while Edit is still running.
    ui.ExpectMessageBox("Please enter an integer between 1 and 7200.");
    EXPECT_EQ(IDOK, Edit(desk, [](DialogView& d) {
                  EXPECT_TRUE(d.IsTabEnabled("Condition"));
                  for (const int edit : kRestrictionEdits)
                      EXPECT_TRUE(d.IsEnabled(edit)) << edit;
                  EXPECT_TRUE(d.IsEnabled(IDC_RESTRICTION_GROUP));
                  // The first OK is refused: the sheet stays open and the focus goes to the edit
                  // with the 0.
                  d.Ok();
                  ASSERT_TRUE(d.IsOpen());
                  EXPECT_TRUE(d.HasFocus(IDC_RESTRICTION_MIN_ACTIVITY));
                  d.Click(IDC_AVAILABILITY_USES_CONDITION);
                  EXPECT_FALSE(d.IsTabEnabled("Condition"));
                  for (const int edit : kRestrictionEdits)
                      EXPECT_FALSE(d.IsEnabled(edit)) << edit;
                  EXPECT_FALSE(d.IsEnabled(IDC_RESTRICTION_GROUP));
                  // The 0 is still in its edit, but with the condition off the range no longer
                  // applies, so this OK closes the sheet and the 0 is stored.
                  d.Ok();
              }));
    EXPECT_FALSE(Manager(desk).m_usesCondition);
    EXPECT_EQ(0, Manager(desk).GetMinimumActivityPeriod());
}

TEST_F(CAvailabilityPropertyPageTest, RestrictionsAreCheckedAgainstTheRun)
{
    struct Case
    {
        const char* name;
        std::int32_t runDuration;
        int edit;
        const char* typed;
        const char* message; // null: accepted
        const char* caption;
        UINT flags;
    };
    // The run's length is the upper limit, so 7200 passes and 7201 fails in a run of 7200 seconds,
    // and a length of 0 counts as 3600. The lower limit is 1 for the maximum activity period but 0
    // for the time before an action. A maximum of 59 is within its range and fails against the
    // minimum of 60, with a different caption and icon; equal values pass.
    const Case cases[] = {
        {"within a two-hour run", 7200, IDC_RESTRICTION_BEFORE_ACTION, "7200", nullptr, nullptr, 0},
        {"past a two-hour run", 7200, IDC_RESTRICTION_BEFORE_ACTION, "7201",
         "Please enter an integer between 0 and 7200.", "KivoraUI", MB_OK | MB_ICONEXCLAMATION},
        {"a run of no length lasts an hour", 0, IDC_RESTRICTION_BETWEEN_ACTIONS, "3600", nullptr, nullptr, 0},
        {"past the hour of a run of no length", 0, IDC_RESTRICTION_MAX_ACTIVITY, "3601",
         "Please enter an integer between 1 and 3600.", "KivoraUI", MB_OK | MB_ICONEXCLAMATION},
        {"a maximum activity below the minimum", 7200, IDC_RESTRICTION_MAX_ACTIVITY, "59",
         "The minimum activity period cannot be higher than the maximum activity period.", "Error",
         MB_OK | MB_ICONSTOP},
        {"a maximum activity equal to the minimum", 7200, IDC_RESTRICTION_MAX_ACTIVITY, "60", nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Accepted rounds store what was typed, so the restrictions are put back each time. The
        // minimum of 60 is what the last two cases are measured against.
        UseCondition(desk, 60, 600);
        factory.Database().SetModelRunDuration(c.runDuration);
        if (c.message != nullptr) ui.ExpectMessageBox(c.message).Caption(c.caption).Flags(c.flags);
        const bool accepted = c.message == nullptr;
        EXPECT_EQ(accepted ? IDOK : IDCANCEL, Edit(desk, [&](DialogView& d) {
                      d.SetText(c.edit, c.typed);
                      d.Ok();
                      // An accepted OK has closed the sheet, so nothing more can be asked of it. A
                      // refused one leaves it open, and the Cancel below is what gives the
                      // expected IDCANCEL.
                      if (accepted) return;
                      ASSERT_TRUE(d.IsOpen());
                      EXPECT_EQ(std::string("Availability"), d.Tabs()[static_cast<std::size_t>(d.SelectedTab())]);
                      d.Cancel();
                  }));
        if (accepted) {
            const CAvailabilityManager& stored = Manager(desk);
            // The getters must stand in the same order as the ids in kRestrictionEdits, because
            // the position of the edit picks the value to compare. The maximum activity edit, for
            // example, is at index 2, as is GetMaximumActivityPeriod.
            const std::int32_t restrictions[] = {stored.GetSecondsBeforeAction(), stored.GetMinimumActivityPeriod(),
                                                 stored.GetMaximumActivityPeriod(),
                                                 stored.GetMinimumTimeBetweenActions()};
            const auto index = std::find(std::begin(kRestrictionEdits), std::end(kRestrictionEdits), c.edit) -
                               std::begin(kRestrictionEdits);
            EXPECT_EQ(std::stoi(c.typed), restrictions[index]);
        }
    }
}

TEST_F(CAvailabilityPropertyPageTest, AGroupShowsWhatItSharesAndKeepsWhatDiffers)
{
    // The points share the minimum of 60 and differ in the maximum, the use of the condition and
    // the profile. The page shows the shared value, and leaves the differing ones blank or the box
    // indeterminate.
    UseCondition(barriers, 60, 600);
    UseCondition(desk, 60, 900);
    Manager(desk).m_usesCondition = false;
    Manager(barriers).SetAvailabilityProfile(Profile(SampleProject::PeakHoursOnly));
    Manager(barriers).SetTimescopeMode(CAvailabilityManager::e_timescopeProfile);
    EXPECT_EQ(IDOK, EditBoth([](DialogView& d) {
                  EXPECT_EQ(BST_INDETERMINATE, d.CheckState(IDC_AVAILABILITY_USES_CONDITION));
                  // A mixed box counts as in use here: the condition page and the restrictions
                  // stay enabled because one of the points has the condition.
                  EXPECT_TRUE(d.IsTabEnabled("Condition"));
                  EXPECT_TRUE(d.IsEnabled(IDC_RESTRICTION_MIN_ACTIVITY));
                  EXPECT_EQ("", d.Text(IDC_AVAILABILITY_PROFILE));
                  EXPECT_EQ("60", d.Text(IDC_RESTRICTION_MIN_ACTIVITY));
                  EXPECT_EQ("", d.Text(IDC_RESTRICTION_MAX_ACTIVITY));
                  // The one edit changed, so 30 must reach both points, while the blank fields
                  // leave each point its own value: 600 and 900 for the maximum.
                  d.SetText(IDC_RESTRICTION_BEFORE_ACTION, "30");
                  d.Ok();
              }));
    EXPECT_TRUE(Manager(barriers).m_usesCondition);
    EXPECT_FALSE(Manager(desk).m_usesCondition);
    EXPECT_EQ(Profile(SampleProject::PeakHoursOnly), Manager(barriers).m_availabilityProfile.Get());
    EXPECT_EQ(nullptr, Manager(desk).m_availabilityProfile.Get());
    EXPECT_EQ(600, Manager(barriers).GetMaximumActivityPeriod());
    EXPECT_EQ(900, Manager(desk).GetMaximumActivityPeriod());
    EXPECT_EQ(30, Manager(barriers).GetSecondsBeforeAction());
    EXPECT_EQ(30, Manager(desk).GetSecondsBeforeAction());
}

TEST_F(CAvailabilityPropertyPageTest, AMixedUseConditionBoxCannotBeMadeMixedAgain)
{
    UseCondition(barriers, 60, 600);
    UseCondition(desk, 60, 600);
    Manager(desk).m_usesCondition = false;
    EXPECT_EQ(IDOK, EditBoth([](DialogView& d) {
                  // The first click takes the mixed box to checked, and from then on it alternates
                  // between checked and unchecked. The final state is therefore a definite one and
                  // is stored in both points.
                  d.Click(IDC_AVAILABILITY_USES_CONDITION);
                  EXPECT_EQ(BST_CHECKED, d.CheckState(IDC_AVAILABILITY_USES_CONDITION));
                  d.Click(IDC_AVAILABILITY_USES_CONDITION);
                  EXPECT_EQ(BST_UNCHECKED, d.CheckState(IDC_AVAILABILITY_USES_CONDITION));
                  EXPECT_FALSE(d.IsTabEnabled("Condition"));
                  d.Click(IDC_AVAILABILITY_USES_CONDITION);
                  EXPECT_EQ(BST_CHECKED, d.CheckState(IDC_AVAILABILITY_USES_CONDITION));
                  d.Ok();
              }));
    EXPECT_TRUE(Manager(barriers).m_usesCondition);
    EXPECT_TRUE(Manager(desk).m_usesCondition);
}

} // namespace
