/*
 * Runs the exit property sheet with scripted user actions and checks its tabs, its controls and
 * what reaches the exits on OK or Cancel. A typical test looks up exits in the sample project,
 * puts them in a known state and passes Edit a callback that acts and checks while the dialog is
 * open. Afterwards it compares the exits with fixed values or with a clone taken beforehand. The
 * two tests of a single exit's profile run once through the modal sheet and once through the
 * data-clones editor. Group tests seed two exits so that an unwanted write becomes visible.
 */
#include "objects/CExitPropertySheet.h"

#include "platform/kivora/CAvailabilityManager.h"
#include "platform/kivora/CExitProfile.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/mfc/WinPropertySheet.h"
#include "resources/tables/AvailabilityPages.h"
#include "resources/tables/ExitEditor.h"
#include "resources/tables/ImportedDataPages.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::GroupEditCase;
using KivoraTest::PropertyPageCase;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using Sheet = CKivUIDataClonePropertySheet;
using testing::ElementsAre;

// These names serve both as keys for finding the profiles and as the texts expected in the profile
// combo.
constexpr const char* PeakHour = SampleProject::PeakHourExitRate;
constexpr const char* LateNight = SampleProject::LateNightExitRate;

// In tab order, so the index of a name is its tab position: Condition is at 2. None is marked
// "(disabled)", which means that the exit compared with this list must have its Condition tab
// open.
const std::vector<std::string> kTabs = {"Parameters", "Availability", "Condition", "Target Parameters"};

// The text of the combo's selected item, "" when none is selected.
std::string Selected(const DialogView& d, int combo)
{
    const int index = d.SelectedItem(combo);
    // at() throws if the selected index lies beyond the item list, so a mismatch fails the test
    // instead of reading past the end.
    return index < 0 ? std::string() : d.Items(combo).at(static_cast<std::size_t>(index));
}

// An exit without a profile gives "", which lets the tests compare plain text without a null check
// of their own.
std::string ProfileName(const Exit& exit)
{
    const CExitProfile* profile = exit.m_exitProfile.Get();
    return profile == nullptr ? std::string() : std::string(profile->GetDescription().GetString());
}

class ExitSheetTest : public KivoraTest::ObjectSheetHarness<CExitPropertySheet>
{
protected:
    // Named dereferences the lookup at once, so the exit must exist in the sample project. Profile
    // keeps the pointer because that is what m_exitProfile.Set takes.
    Exit& Named(const char* name) { return *factory.Find<Exit>(name); }
    CExitProfile* Profile(const char* name) { return factory.Find<CExitProfile>(name); }
    // Clones the exit so that a test can compare it later with IsEqualTo. The caller owns the
    // clone, and it doesn't follow later changes to the exit.
    static std::unique_ptr<Exit> Snapshot(const Exit& exit)
    {
        return std::unique_ptr<Exit>(static_cast<Exit*>(exit.Clone()));
    }
};

TEST_F(ExitSheetTest, TheThreeConstructorsGiveTheSameFourTabs)
{
    ExpectSameTabsFromEachConstructor(Named(SampleProject::SouthExit), kTabs);
}

TEST_F(ExitSheetTest, OnlyTheMainConditionAndAvailabilityPagesAreFoundByIndex)
{
    CExitPropertySheet sheet;
    // Main, Availability and Condition are found at 0, 1 and 2, their places in kTabs. Target
    // Parameters is the fourth tab, yet its lookup is expected to give -1.
    const PropertyPageCase cases[] = {
        {Sheet::e_main, 0},
        {Sheet::e_additional, -1},
        {Sheet::e_conditions, 2},
        {Sheet::e_entityFilter, -1},
        {Sheet::e_links, -1},
        {Sheet::e_availability, 1},
        {Sheet::e_finalDestinations, -1},
        {Sheet::e_timeAnalysis, -1},
        {Sheet::e_targetParameters, -1},
    };
    ExpectPropertyPages(sheet, cases);
}

TEST_F(ExitSheetTest, TheConditionTabAtStartFollowsTheAvailabilitysUseOfIt)
{
    for (const bool uses : {false, true}) {
        SCOPED_TRACE(uses);
        Exit& north = Named(SampleProject::NorthExit);
        // The flag is set in both rounds, so the result doesn't depend on how the sample project
        // stores it.
        north.GetAvailabilityManager()->m_usesCondition = uses;
        // Each round builds its own sheet, so the second can't inherit the tab state of the first.
        // Index 2 below is the Condition tab.
        CExitPropertySheet sheet;
        EXPECT_EQ(uses ? "Condition" : "Condition (disabled)", TabsOf(sheet, north).at(2));
    }
}

// Adds the way the sheet is opened as a test parameter. The tests pass GetParam() to EditOn, and
// the suite instantiation further down supplies the values.
class ExitSheetRoadTest : public ExitSheetTest, public testing::WithParamInterface<SheetRoad>
{
};

TEST_P(ExitSheetRoadTest, AnExitShowsItsProfileAndTheProfilePickedIsWritten)
{
    Exit& north = Named(SampleProject::NorthExit);
    // The check box and the combo reflect two separate fields, so both are set: the flag that a
    // profile is used, and the profile itself.
    north.m_useExitProfile = true;
    north.m_exitProfile.Set(Profile(PeakHour));
    EXPECT_EQ(IDOK, EditOn(GetParam(), north, [](DialogView& d) {
                  EXPECT_EQ(SampleProject::NorthExit, d.Text(IDC_OBJECT_DESCRIPTION));
                  EXPECT_TRUE(d.IsChecked(IDC_USE_EXIT_PROFILE));
                  EXPECT_TRUE(d.IsEnabled(IDC_EXIT_PROFILE));
                  EXPECT_EQ(PeakHour, Selected(d, IDC_EXIT_PROFILE));
                  // Both profiles must be offered, but their order in the combo is deliberately
                  // left open.
                  EXPECT_THAT(d.Items(IDC_EXIT_PROFILE), testing::UnorderedElementsAre(PeakHour, LateNight));
                  d.SelectItem(IDC_EXIT_PROFILE, LateNight);
                  d.Ok();
              }));
    // Looked up again by name, so the checks read the exit that the factory holds after the edit,
    // whichever road was taken.
    Exit& written = Named(SampleProject::NorthExit);
    EXPECT_EQ(LateNight, ProfileName(written));
    EXPECT_TRUE(written.m_useExitProfile);
}

TEST_P(ExitSheetRoadTest, AnExitWithoutProfileSelectsNoneAndKeepsNone)
{
    Exit& north = Named(SampleProject::NorthExit);
    EXPECT_EQ(IDOK, EditOn(GetParam(), north, [](DialogView& d) {
                  EXPECT_FALSE(d.IsChecked(IDC_USE_EXIT_PROFILE));
                  EXPECT_FALSE(d.IsEnabled(IDC_EXIT_PROFILE));
                  EXPECT_EQ("", Selected(d, IDC_EXIT_PROFILE));
                  // Ticking the box enables the combo at once but selects nothing in it.
                  d.Click(IDC_USE_EXIT_PROFILE);
                  EXPECT_TRUE(d.IsEnabled(IDC_EXIT_PROFILE));
                  d.Ok();
              }));
    Exit& written = Named(SampleProject::NorthExit);
    // A set flag together with a null profile is a state that the sheet accepts and saves: OK
    // neither refuses it nor fills in a first profile.
    EXPECT_EQ(nullptr, written.m_exitProfile.Get());
    EXPECT_TRUE(written.m_useExitProfile);
}

// The data-clones editor is where protected objects are shown.
TEST_F(ExitSheetTest, AnImmutableExitShowsEveryControlDisabled)
{
    Exit& north = Named(SampleProject::NorthExit);
    // Set before the editor opens, because the callback only looks at the controls and changes
    // nothing.
    north.SetSystemImmutable(true);
    EditInClones(north, [](DialogView& d) {
        for (const int control : {IDC_OBJECT_DESCRIPTION, IDC_USE_EXIT_PROFILE, IDC_EXIT_PROFILE})
            EXPECT_FALSE(d.IsEnabled(control)) << control;
        d.Cancel();
    });
}

// Runs each road test once per value. RoadName supplies the last part of the test name, so its
// results must differ from each other and contain only letters, digits and underscores, as
// GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Roads, ExitSheetRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             return KivoraTest::RoadName(info.param);
                         });

// The name combo takes at most 255 characters as typed; a longer name that came from elsewhere is refused at OK.
TEST_F(ExitSheetTest, ANameTooLongIsRefusedAndNothingIsWritten)
{
    Exit& south = Named(SampleProject::SouthExit);
    EXPECT_EQ(IDOK, Edit(south, [](DialogView& d) {
                  // The text is typed after the existing name. "South Exit" has 10 characters, so
                  // 245 of the 256 typed ones fit before the limit of 255 and the last 11 are
                  // dropped.
                  d.Type(IDC_OBJECT_DESCRIPTION, std::string(256, 'y'));
                  d.Ok();
              }));
    EXPECT_EQ("South Exit" + std::string(245, 'y'), std::string(south.GetDescription().GetString()));

    // Setting the description directly bypasses the limit on typing and gives a name of 256
    // characters, one too many.
    south.SetDescription(CString(std::string(256, 'x').c_str()));
    const std::unique_ptr<Exit> before = Snapshot(south);
    // The message box appears during the OK inside Edit, so it has to be announced before Edit is
    // called.
    ui.ExpectMessageBox("Please enter no more than 255 characters.");
    EXPECT_EQ(IDCANCEL, Edit(south, [](DialogView& d) {
                  // A valid change is made along with the bad name. If the sheet wrote some fields
                  // before refusing the name, the comparison with the snapshot would show it.
                  d.SelectItem(IDC_EXIT_PROFILE, LateNight);
                  d.Ok();
                  // A refused OK leaves the dialog open, so the test must still close it with
                  // Cancel, and Edit therefore returns IDCANCEL.
                  EXPECT_TRUE(d.IsOpen());
                  d.Cancel();
              }));
    EXPECT_TRUE(before->IsEqualTo(south));
}

TEST_F(ExitSheetTest, CancelLeavesEveryExitAsItWas)
{
    Exit& north = Named(SampleProject::NorthExit);
    Exit& south = Named(SampleProject::SouthExit);
    // Each exit has its own snapshot, since a group edit could change one of them and leave the
    // other alone.
    const std::unique_ptr<Exit> northBefore = Snapshot(north);
    const std::unique_ptr<Exit> southBefore = Snapshot(south);
    EXPECT_EQ(IDCANCEL, Edit({&north, &south}, [](DialogView& d) {
                  d.Click(IDC_USE_EXIT_PROFILE);
                  d.SelectItem(IDC_EXIT_PROFILE, LateNight);
                  d.Cancel();
              }));
    EXPECT_TRUE(northBefore->IsEqualTo(north));
    EXPECT_TRUE(southBefore->IsEqualTo(south));
}

TEST_F(ExitSheetTest, AReadOnlyModelLeavesOnlyCancel)
{
    factory.SetReadOnly(true);
    Edit(Named(SampleProject::SouthExit), [](DialogView& d) {
        EXPECT_FALSE(d.IsEnabled(IDOK));
        // Apply may be absent or disabled. Has is asked first, so IsEnabled is reached only when
        // the button exists.
        EXPECT_FALSE(d.Has(ID_APPLY_NOW) && d.IsEnabled(ID_APPLY_NOW));
        EXPECT_TRUE(d.IsEnabled(IDCANCEL));
        d.Cancel();
    });
}

TEST_F(ExitSheetTest, AGroupShowsMultipleExitsDisabled)
{
    Edit({&Named(SampleProject::NorthExit), &Named(SampleProject::SouthExit)}, [](DialogView& d) {
        EXPECT_EQ("Multiple Exits", d.Text(IDC_OBJECT_DESCRIPTION));
        EXPECT_FALSE(d.IsEnabled(IDC_OBJECT_DESCRIPTION));
        // The third state stands for exits whose flags disagree. The combo stays enabled all the
        // same, so that one profile can be picked for the whole group.
        EXPECT_EQ(BST_INDETERMINATE, d.CheckState(IDC_USE_EXIT_PROFILE));
        EXPECT_TRUE(d.IsEnabled(IDC_EXIT_PROFILE));
        d.Cancel();
    });
}

// Another class among the exits is left to the pages that know it: the exit page writes to the exits alone.
TEST_F(ExitSheetTest, AGroupWithAnotherNodeWritesTheExitFieldsToTheExitsOnly)
{
    Exit& north = Named(SampleProject::NorthExit);
    auto& barriers = *factory.Find<Delay_Point>(SampleProject::TicketBarriers);
    const std::unique_ptr<CGenericObject> barriersBefore(barriers.Clone());
    // The other node comes first in the selection, so the exit page can't get by with treating the
    // first object as an exit.
    EXPECT_EQ(IDOK, Edit({&barriers, &north}, [](DialogView& d) {
                  // Unchecked rather than indeterminate: only the exit counts for this box, and
                  // the other node doesn't make the state mixed.
                  EXPECT_FALSE(d.IsChecked(IDC_USE_EXIT_PROFILE));
                  d.Click(IDC_USE_EXIT_PROFILE);
                  d.SelectItem(IDC_EXIT_PROFILE, LateNight);
                  d.Ok();
              }));
    EXPECT_TRUE(north.m_useExitProfile);
    EXPECT_EQ(LateNight, ProfileName(north));
    EXPECT_EQ(SampleProject::NorthExit, north.GetDescription());
    EXPECT_TRUE(barriersBefore->IsEqualTo(barriers));
}

// Sets all the fields that the group cases vary, so each case starts from a known state whatever
// the previous one wrote. A null profile means none.
void Seed(Exit& exit, bool use, CExitProfile* profile, bool focalPoint)
{
    exit.m_useExitProfile = use;
    exit.m_exitProfile.Set(profile);
    exit.SetUseFocalPointNavigation(focalPoint);
}

TEST_F(ExitSheetTest, AGroupWritesOnlyWhatTheUserChanged)
{
    CExitProfile* peak = Profile(PeakHour);
    CExitProfile* late = Profile(LateNight);
    auto untouched = [](DialogView&) {};
    // Builds the check for a case from the expected flag and profile of each exit. The returned
    // lambda captures by value because it is run after this call has ended, when references to the
    // parameters would be dangling. The names are checked each time, as a group save must not
    // write "Multiple Exits" to them.
    auto expectExits = [](bool useA, const char* profileA, bool useB, const char* profileB) {
        return [=](const Exit& a, const Exit& b) {
            EXPECT_EQ(SampleProject::NorthExit, a.GetDescription());
            EXPECT_EQ(SampleProject::SouthExit, b.GetDescription());
            EXPECT_EQ(useA, a.m_useExitProfile);
            EXPECT_EQ(profileA, ProfileName(a));
            EXPECT_EQ(useB, b.m_useExitProfile);
            EXPECT_EQ(profileB, ProfileName(b));
        };
    };
    // Starting from flags false and true, an untouched box keeps false and true, while one click
    // gives true and true. The profiles follow the same rule. The last case has a check of its own
    // because expectExits doesn't look at the focal point flag.
    const GroupEditCase<Exit> cases[] = {
        {"flags differ, untouched", [=](Exit& a, Exit& b) { Seed(a, false, peak, false), Seed(b, true, peak, false); },
         untouched, expectExits(false, PeakHour, true, PeakHour)},
        {"flags differ, one click checks every exit",
         [=](Exit& a, Exit& b) { Seed(a, false, peak, false), Seed(b, true, peak, false); },
         [](DialogView& d) {
             // From the mixed state the first click leads to checked, not to unchecked.
             d.Click(IDC_USE_EXIT_PROFILE);
             EXPECT_EQ(BST_CHECKED, d.CheckState(IDC_USE_EXIT_PROFILE));
         },
         expectExits(true, PeakHour, true, PeakHour)},
        {"flags agree, unchecked", [=](Exit& a, Exit& b) { Seed(a, true, peak, false), Seed(b, true, peak, false); },
         [](DialogView& d) { d.Click(IDC_USE_EXIT_PROFILE); }, expectExits(false, PeakHour, false, PeakHour)},
        {"profiles differ, untouched",
         [=](Exit& a, Exit& b) { Seed(a, true, peak, false), Seed(b, true, late, false); },
         [](DialogView& d) { EXPECT_EQ("", Selected(d, IDC_EXIT_PROFILE)); },
         expectExits(true, PeakHour, true, LateNight)},
        {"profiles differ, one picked for all",
         [=](Exit& a, Exit& b) { Seed(a, true, peak, false), Seed(b, true, nullptr, false); },
         [](DialogView& d) { d.SelectItem(IDC_EXIT_PROFILE, LateNight); },
         expectExits(true, LateNight, true, LateNight)},
        {"profiles agree, untouched", [=](Exit& a, Exit& b) { Seed(a, true, late, false), Seed(b, true, late, false); },
         [](DialogView& d) { EXPECT_EQ(LateNight, Selected(d, IDC_EXIT_PROFILE)); },
         expectExits(true, LateNight, true, LateNight)},
        {"profiles agree, another picked",
         [=](Exit& a, Exit& b) { Seed(a, true, late, false), Seed(b, true, late, false); },
         [](DialogView& d) { d.SelectItem(IDC_EXIT_PROFILE, PeakHour); }, expectExits(true, PeakHour, true, PeakHour)},
        {"target parameters differ, untouched",
         [=](Exit& a, Exit& b) { Seed(a, false, nullptr, true), Seed(b, false, nullptr, false); },
         [](DialogView& d) {
             // The page must be opened before its check box is read. Showing the mixed state there
             // must not turn into a write on OK.
             d.SelectTab("Target Parameters");
             EXPECT_EQ(BST_INDETERMINATE, d.CheckState(IDC_TARGET_FOCAL_POINT));
         },
         [](const Exit& a, const Exit& b) {
             EXPECT_TRUE(a.GetUseFocalPointNavigation());
             EXPECT_FALSE(b.GetUseFocalPointNavigation());
         }},
    };
    // North has to come first and South second, because expectExits ties those names to a and b.
    RunGroupCases<Exit>(cases, Named(SampleProject::NorthExit), Named(SampleProject::SouthExit));
}

} // namespace
