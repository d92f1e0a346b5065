/*
 * Runs the level-exit property sheet with scripted user actions and checks what its tabs offer and
 * what reaches the LevelExit objects. A typical test prepares one or two exits of the sample
 * project, passes a lambda that works the controls while the dialog is open, and reads the exits
 * again after the edit call has returned. The two exits carry the main contrast: one has its
 * filter off and the other has it on, which decides the enabled tabs and whether the cost can be
 * edited. Setup and expected message boxes must be in place before the edit call, because the
 * script runs inside it.
 */
#include "objects/CLevelExitPropertySheet.h"

#include "platform/kivora/CExitProfile.h"
#include "platform/kivora/Exit.h"
#include "platform/kivora/LevelExit.h"
#include "platform/mfc/WinPropertySheet.h"
#include "resources/tables/CategorisedFilterPage.h"
#include "resources/tables/LevelExitEditor.h"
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
using Sheet = CLevelExitPropertySheet;

constexpr const char* PeakHour = SampleProject::PeakHourExitRate;
constexpr const char* LateNight = SampleProject::LateNightExitRate;

// Gives the text of the chosen combo item. A negative index means no choice and becomes an empty
// string, so a group with differing values can be compared with "". The call to at() throws if the
// index lies beyond the items.
std::string Selected(const DialogView& d, int combo)
{
    const int index = d.SelectedItem(combo);
    return index < 0 ? std::string() : d.Items(combo).at(static_cast<std::size_t>(index));
}

// An exit without a profile gives an empty string here, so a lost profile shows up as a failed
// name comparison and not as a null dereference.
std::string ProfileName(const LevelExit& exit)
{
    const CExitProfile* profile = exit.m_exitProfile.Get();
    return profile == nullptr ? std::string() : std::string(profile->GetDescription().GetString());
}

// Supplies the two exits by name lookup on each call. The lookups are dereferenced at once, so
// both names must exist in the sample project.
class LevelExitSheetTest : public KivoraTest::ObjectSheetHarness<Sheet>
{
protected:
    // Its filter is not in use.
    LevelExit& Unfiltered() { return *factory.Find<LevelExit>(SampleProject::ConcourseLevelExit); }
    LevelExit& Filtered() { return *factory.Find<LevelExit>(SampleProject::PlatformLevelExit); }
    CExitProfile* Profile(const char* name) { return factory.Find<CExitProfile>(name); }
    // The clone belongs to the caller and keeps the exit's state from before an edit. The cancel
    // and refusal tests compare it with the live exit through IsEqualTo.
    static std::unique_ptr<LevelExit> Snapshot(const LevelExit& exit)
    {
        return std::unique_ptr<LevelExit>(static_cast<LevelExit*>(exit.Clone()));
    }
};

TEST_F(LevelExitSheetTest, TheThreeConstructorsGiveTheSameSixTabs)
{
    // The suffix "(disabled)" is part of the expected text, so this checks the enabled state of
    // the tabs together with their order. With the filter off, Entity Filter is disabled and
    // Target Parameters is enabled.
    ExpectSameTabsFromEachConstructor(Unfiltered(), {"Parameters", "Additional Parameters", "Entity Filter (disabled)",
                                                     "Target Parameters", "Availability", "Condition (disabled)"});
    // A default-constructed sheet with no exit loaded already answers the page lookup. Just the
    // condition and availability indexes give a page; the five in the loop must give null,
    // although some of them have a visible tab.
    Sheet sheet;
    EXPECT_EQ(&sheet.m_conditionPage, sheet.GetPropertyPage(Sheet::e_conditions));
    EXPECT_EQ(&sheet.m_availabilityPage, sheet.GetPropertyPage(Sheet::e_availability));
    for (const Sheet::PageIndex index :
         {Sheet::e_main, Sheet::e_additional, Sheet::e_entityFilter, Sheet::e_links, Sheet::e_targetParameters})
        EXPECT_EQ(nullptr, sheet.GetPropertyPage(index)) << index;
}

TEST_F(LevelExitSheetTest, TheFilterInUseDecidesWhichTabsAndTheCostAreOffered)
{
    Sheet unfiltered;
    EXPECT_EQ((std::vector<std::string>{"Parameters", "Additional Parameters", "Entity Filter (disabled)",
                                        "Target Parameters", "Availability", "Condition (disabled)"}),
              TabsOf(unfiltered, Unfiltered()));
    EXPECT_TRUE(unfiltered.ShouldDisableFilterTab());
    // The filtered exit swaps two tabs compared with the block above: Entity Filter becomes
    // enabled and Target Parameters disabled. The other four keep their state.
    Sheet filtered;
    EXPECT_EQ((std::vector<std::string>{"Parameters", "Additional Parameters", "Entity Filter",
                                        "Target Parameters (disabled)", "Availability", "Condition (disabled)"}),
              TabsOf(filtered, Filtered()));
    EXPECT_FALSE(filtered.ShouldDisableFilterTab());

    // The filter page shows the exit's own filter.
    Filtered().GetFilter()->SetFilterMethod(CKivFilterBase::e_filterNone);
    // The method was set to none on the exit just before, so reading "None" in the combo shows
    // that the page loaded this exit's filter. Cancel leaves the exit as prepared.
    Edit(Filtered(), [](DialogView& d) {
        d.SelectTab(Sheet::e_filterTab);
        EXPECT_TRUE(d.IsChecked(IDC_CATFILTER_USER_DEFINED));
        EXPECT_EQ("None", Selected(d, IDC_CATFILTER_METHOD));
        d.Cancel();
    });

    for (const bool usesFilter : {false, true}) {
        SCOPED_TRACE(usesFilter);
        Edit(usesFilter ? Filtered() : Unfiltered(), [usesFilter](DialogView& d) {
            // Tabs count from zero, so 1 is Additional Parameters, the page with the cost box. The
            // cost is editable just for the exit that uses its filter.
            d.SelectTab(1);
            EXPECT_EQ(usesFilter, d.IsEnabled(IDC_TRANSITION_COST));
            d.Cancel();
        });
    }
}

// Adds the road parameter to the same fixture, so a TEST_P body can use the exit helpers and
// GetParam() together.
class LevelExitRoadTest : public LevelExitSheetTest, public testing::WithParamInterface<SheetRoad>
{
};

TEST_P(LevelExitRoadTest, TheProfilePickedAndTheCostTypedAreWritten)
{
    // The reference is taken before the edit and read after it, so on both roads the new values
    // have to arrive in this same object.
    LevelExit& exit = Filtered();
    exit.m_useExitProfile = true;
    exit.m_exitProfile.Set(Profile(PeakHour));
    EXPECT_EQ(IDOK, EditOn(GetParam(), exit, [](DialogView& d) {
                  EXPECT_EQ(SampleProject::PlatformLevelExit, d.Text(IDC_LEVEL_EXIT_NAME));
                  EXPECT_TRUE(d.IsChecked(IDC_LEVEL_EXIT_USE_PROFILE));
                  EXPECT_EQ(PeakHour, Selected(d, IDC_LEVEL_EXIT_PROFILE));
                  d.SelectItem(IDC_LEVEL_EXIT_PROFILE, LateNight);
                  d.SelectTab(1);
                  // The cost is shown with three decimals, so 12.5 reads "12.500". The typed
                  // 42.125 also has three decimals and is exact in binary, so no rounding blurs
                  // the comparison.
                  EXPECT_EQ("12.500", d.Text(IDC_TRANSITION_COST));
                  d.SetText(IDC_TRANSITION_COST, "42.125");
                  d.Ok();
              }));
    EXPECT_EQ(LateNight, ProfileName(exit));
    EXPECT_DOUBLE_EQ(42.125, exit.m_transitionCost);
}

// The data-clones editor is where protected objects are shown.
TEST_F(LevelExitSheetTest, AProtectedExitShowsItsControlsDisabled)
{
    // Protection is set on the exit itself while the model stays writable, so the disabled
    // controls come from the object's own state.
    Filtered().SetSystemImmutable(true);
    EditInClones(Filtered(), [](DialogView& d) {
        EXPECT_FALSE(d.IsEnabled(IDC_LEVEL_EXIT_USE_PROFILE));
        EXPECT_FALSE(d.IsEnabled(IDC_LEVEL_EXIT_PROFILE));
        d.Cancel();
    });
}

INSTANTIATE_TEST_SUITE_P(Roads, LevelExitRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             // The returned text becomes the suffix of the test name. GoogleTest
                             // requires these suffixes to be unique and made of letters, digits or
                             // underscores.
                             return KivoraTest::RoadName(info.param);
                         });

// The last field is the cost expected after the edit. For a refused entry that is the starting
// cost, not the typed one.
struct CostCase
{
    const char* typed;
    bool accepted;
    double written;
};

// Both limits are inclusive: 1 and 100000 are accepted, while 0.999 and 100000.5 fall just outside
// and leave 12.5 in place.
constexpr CostCase kCosts[] = {
    {"1", true, 1.0}, {"100000", true, 100000.0}, {"0.999", false, 12.5}, {"100000.5", false, 12.5}};

TEST_F(LevelExitSheetTest, TheTransitionCostIsHeldToOneToOneHundredThousand)
{
    for (const CostCase& c : kCosts) {
        SCOPED_TRACE(c.typed);
        LevelExit& exit = Filtered();
        // The rows share one exit, so the cost is reset each time. Without this, the 100000
        // accepted by the second row would still be there when the third row expects 12.5.
        exit.m_transitionCost = 12.5;
        if (!c.accepted) ui.ExpectMessageBox("Please enter a number between 1 and 100000.");
        Edit(exit, [&c](DialogView& d) {
            d.SelectTab(1);
            d.SetText(IDC_TRANSITION_COST, c.typed);
            d.Ok();
            // A refused value keeps the dialog open after OK, and it must be cancelled for Edit to
            // return. An accepted value has already closed it.
            if (d.IsOpen()) d.Cancel();
        });
        EXPECT_DOUBLE_EQ(c.written, exit.m_transitionCost);
    }
}

TEST_F(LevelExitSheetTest, AGroupWithAnExitWithoutFilterOffersTargetParametersAndNoCost)
{
    // One exit without a filter is enough to give the group the unfiltered layout: the filter tab
    // and the cost are disabled and Target Parameters is enabled.
    EXPECT_EQ(IDOK, Edit({&Unfiltered(), &Filtered()}, [](DialogView& d) {
                  EXPECT_EQ("Multiple Level Exits", d.Text(IDC_LEVEL_EXIT_NAME));
                  EXPECT_FALSE(d.IsEnabled(IDC_LEVEL_EXIT_NAME));
                  EXPECT_FALSE(d.IsTabEnabled(Sheet::e_filterTab));
                  EXPECT_TRUE(d.IsTabEnabled(Sheet::e_targetParametersTab));
                  d.SelectTab(1);
                  EXPECT_FALSE(d.IsEnabled(IDC_TRANSITION_COST));
                  d.Ok();
              }));
    // The name box showed a group caption when OK was pressed. Both exits must still have their
    // own names, so that caption is never written back.
    EXPECT_EQ(SampleProject::ConcourseLevelExit, std::string(Unfiltered().GetDescription().GetString()));
    EXPECT_EQ(SampleProject::PlatformLevelExit, std::string(Filtered().GetDescription().GetString()));
}

TEST_F(LevelExitSheetTest, ExitsWithDifferentProfilesShowNoneAndKeepTheirOwnUnlessOneIsPicked)
{
    Unfiltered().m_exitProfile.Set(Profile(PeakHour));
    Filtered().m_exitProfile.Set(Profile(LateNight));
    Unfiltered().m_useExitProfile = true;
    Filtered().m_useExitProfile = true;
    EXPECT_EQ(IDOK, Edit({&Unfiltered(), &Filtered()}, [](DialogView& d) {
                  // Peak hour and late night differ, so the combo has no selection. OK without a
                  // choice must not be taken as choosing no profile; each exit keeps its own.
                  EXPECT_EQ("", Selected(d, IDC_LEVEL_EXIT_PROFILE));
                  d.Ok();
              }));
    EXPECT_EQ(PeakHour, ProfileName(Unfiltered()));
    EXPECT_EQ(LateNight, ProfileName(Filtered()));
    // The second edit starts from the same differing profiles. Picking late night now changes the
    // first exit, while the second already had it.
    EXPECT_EQ(IDOK, Edit({&Unfiltered(), &Filtered()}, [](DialogView& d) {
                  d.SelectItem(IDC_LEVEL_EXIT_PROFILE, LateNight);
                  d.Ok();
              }));
    EXPECT_EQ(LateNight, ProfileName(Unfiltered()));
    EXPECT_EQ(LateNight, ProfileName(Filtered()));
}

using ExitCase = GroupEditCase<LevelExit>;

// Both exits' filters in use unless a row says otherwise; the filter page writes only what the user changed there.
TEST_F(LevelExitSheetTest, GroupEditWritesWhatTheUserChangedToEveryExit)
{
    // Gives the exits different methods, all against none, and sets the named filter just on b. A
    // page that copied one exit's filter to the other would be caught by at least one of these
    // differences.
    const auto filtersInUse = [](LevelExit& a, LevelExit& b) {
        a.m_noFilter = false;
        b.m_noFilter = false;
        a.GetFilter()->SetFilterMethod(CKivFilterBase::e_filterAll);
        b.GetFilter()->SetFilterMethod(CKivFilterBase::e_filterNone);
        b.GetFilter()->SetUsingNamedFilter(true);
    };
    // Each row holds a name, a setup, a script and a check. The scripts here neither confirm nor
    // cancel the dialog themselves.
    const ExitCase cases[] = {
        {"filters left alone stay each exit's own", filtersInUse, [](DialogView&) {},
         [](const LevelExit& a, const LevelExit& b) {
             EXPECT_EQ(CKivFilterBase::e_filterAll, const_cast<LevelExit&>(a).GetFilter()->GetFilterMethod());
             EXPECT_EQ(CKivFilterBase::e_filterNone, const_cast<LevelExit&>(b).GetFilter()->GetFilterMethod());
             EXPECT_TRUE(const_cast<LevelExit&>(b).GetFilter()->IsUsingNamedFilter());
         }},
        {"a filter method chosen reaches every exit", filtersInUse,
         [](DialogView& d) {
             d.SelectTab(Sheet::e_filterTab);
             d.Click(IDC_CATFILTER_USER_DEFINED);
             d.SelectItem(IDC_CATFILTER_METHOD, "None");
         },
         [](const LevelExit& a, const LevelExit& b) {
             for (const LevelExit* exit : {&a, &b}) {
                 CModelTargets& filter = *const_cast<LevelExit*>(exit)->GetFilter();
                 // For a this is a real change from all to none. For b the method was none
                 // already, so its proof is the named-filter flag, which goes from true to false.
                 EXPECT_EQ(CKivFilterBase::e_filterNone, filter.GetFilterMethod());
                 EXPECT_FALSE(filter.IsUsingNamedFilter());
             }
         }},
        {"a cost typed reaches every exit",
         [filtersInUse](LevelExit& a, LevelExit& b) {
             filtersInUse(a, b);
             a.m_transitionCost = 3.0;
             b.m_transitionCost = 5.0;
         },
         [](DialogView& d) {
             d.SelectTab(Sheet::e_additionalTab);
             // Costs of 3 and 5 have no common value, so the box starts empty. Typing 8 then
             // replaces both.
             EXPECT_EQ("", d.Text(IDC_TRANSITION_COST));
             d.SetText(IDC_TRANSITION_COST, "8");
         },
         [](const LevelExit& a, const LevelExit& b) {
             EXPECT_DOUBLE_EQ(8.0, a.m_transitionCost);
             EXPECT_DOUBLE_EQ(8.0, b.m_transitionCost);
         }},
        {"the profile box clicked to a state reaches every exit",
         [](LevelExit& a, LevelExit& b) {
             a.m_useExitProfile = true;
             b.m_useExitProfile = false;
         },
         [](DialogView& d) {
             // The exits disagree at first, true and false. One click settles the box as checked,
             // so b is the exit whose value has to change.
             d.Click(IDC_LEVEL_EXIT_USE_PROFILE);
             EXPECT_TRUE(d.IsChecked(IDC_LEVEL_EXIT_USE_PROFILE));
         },
         [](const LevelExit& a, const LevelExit& b) {
             EXPECT_TRUE(a.m_useExitProfile);
             EXPECT_TRUE(b.m_useExitProfile);
         }},
    };
    // The order matters for reading the rows: a is the exit whose filter is normally off, b the
    // one whose filter is on.
    RunGroupCases<LevelExit>(cases, Unfiltered(), Filtered());
}

// Another class in the group stops the load: the framework tells the user and nothing opens or is written.
TEST_F(LevelExitSheetTest, AGroupHoldingAnotherClassOpensNothing)
{
    const std::unique_ptr<LevelExit> before = Snapshot(Filtered());
    ui.ExpectMessageBox("Exception in CObjectFields::TransObjectArrayData\n\rMessage: \"North Exit\" is not of the "
                        "page's class");
    Sheet sheet;
    CGenericObjectArray group;
    group.Add(&Filtered());
    group.Add(factory.Find<Exit>(SampleProject::NorthExit));
    EXPECT_EQ(IDCANCEL, sheet.DoModal(&factory, nullptr, group));
    // The group is emptied before it goes out of scope. The exits outlive it, as the comparison
    // that follows still reads one of them.
    group.RemoveAll();
    EXPECT_TRUE(before->IsEqualTo(Filtered()));
}

TEST_F(LevelExitSheetTest, CancelWritesNothing)
{
    const std::unique_ptr<LevelExit> before = Snapshot(Filtered());
    EXPECT_EQ(IDCANCEL, Edit(Filtered(), [](DialogView& d) {
                  // Changes are made on two tabs, a checkbox on the first and the cost on the
                  // second, so Cancel has to discard the edits of both pages.
                  d.Click(IDC_LEVEL_EXIT_USE_PROFILE);
                  d.SelectTab(1);
                  d.SetText(IDC_TRANSITION_COST, "7");
                  d.Cancel();
              }));
    EXPECT_TRUE(before->IsEqualTo(Filtered()));
}

TEST_F(LevelExitSheetTest, AReadOnlyModelLeavesOnlyCancel)
{
    factory.SetReadOnly(true);
    Edit(Filtered(), [](DialogView& d) {
        // The read-only state belongs to the whole model here, so OK itself is disabled and Cancel
        // is the way out.
        EXPECT_FALSE(d.IsEnabled(IDOK));
        EXPECT_TRUE(d.IsEnabled(IDCANCEL));
        d.Cancel();
    });
}

} // namespace
