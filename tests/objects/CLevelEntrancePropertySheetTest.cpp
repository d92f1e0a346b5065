/*
 * Drives the level entrance sheet with scripted users and checks what it shows and what reaches
 * the entrances. A test first puts sample entrances into the state it needs, then opens the sheet
 * and compares the objects afterwards. The controls depend on one another: the exit picked decides
 * whether the same-size box and "do not change target" are usable, and the link option decides
 * whether the Links tab is. The parameterised tests repeat the same script on the modal sheet and
 * on the data-clones editor, branching where the two differ. Groups are tested separately, because
 * a value is written to all of them only when the user changed it.
 */
#include "objects/CLevelEntrancePropertySheet.h"

#include "platform/kivora/Exit.h"
#include "platform/kivora/LevelEntrance.h"
#include "platform/kivora/LevelExit.h"
#include "platform/mfc/WinPropertySheet.h"
#include "resources/tables/LevelEntranceEditor.h"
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
using Sheet = CLevelEntrancePropertySheet;

constexpr const char* Concourse = SampleProject::ConcourseLevelExit;
constexpr const char* Filtered = SampleProject::PlatformLevelExit;
// Kept as plain int so that these can be compared with GetLinkPropertyMode and so that
// SetLinkOption can also be given a number outside the enumeration.
constexpr int NoChange = CLinkRoutingProperties::e_noChange;
constexpr int FinalDestination = CLinkRoutingProperties::e_finalDestination;
constexpr int SpecifyLinks = CLinkRoutingProperties::e_specifyLinks;

// The order matters: the tests ask for the Links tab by its index, 1.
const std::vector<std::string> kTabs = {"Parameters", "Links"};

// A negative index means that nothing is selected and gives an empty string, so "" in an
// expectation stands for no exit chosen.
std::string Selected(const DialogView& d, int combo)
{
    const int index = d.SelectedItem(combo);
    return index < 0 ? std::string() : d.Items(combo).at(static_cast<std::size_t>(index));
}

// An unpaired entrance gives an empty string, so a failed pairing shows as a text mismatch instead
// of a null dereference.
std::string ExitName(const LevelEntrance& entrance)
{
    const LevelExit* exit = entrance.GetLevelExit();
    return exit == nullptr ? std::string() : std::string(exit->GetDescription().GetString());
}

// Writes with the same true argument that the checks pass to GetLinkPropertyMode, so both sides
// speak of the same setting.
void SetLinkOption(LevelEntrance& entrance, int option)
{
    entrance.SetLinkPropertyMode(CLinkRoutingProperties{option}, true);
}

class LevelEntranceSheetTest : public KivoraTest::ObjectSheetHarness<Sheet>
{
protected:
    LevelEntrance& Platform() { return *factory.Find<LevelEntrance>(SampleProject::PlatformLevelEntrance); }
    LevelEntrance& MezzanineEntrance() { return *factory.Find<LevelEntrance>(SampleProject::MezzanineLevelEntrance); }
    // Returns a pointer, unlike the two helpers above, because SetLevelExit takes one. Inside this
    // fixture the name hides the class Exit, which therefore has to be written ::Exit.
    LevelExit* Exit(const char* name) { return factory.Find<LevelExit>(name); }
    // The clone belongs to the returned pointer and stays apart from the project's entrance, so it
    // still holds the old values after an edit.
    static std::unique_ptr<LevelEntrance> Snapshot(const LevelEntrance& entrance)
    {
        return std::unique_ptr<LevelEntrance>(static_cast<LevelEntrance*>(entrance.Clone()));
    }
};

TEST_F(LevelEntranceSheetTest, TheThreeConstructorsGiveTheSameTwoTabs)
{
    ExpectSameTabsFromEachConstructor(Platform(), kTabs);
    Sheet sheet;
    // A sheet that was constructed but never opened on an object must answer null for every page
    // index in this range.
    for (int index = Sheet::e_main; index <= Sheet::e_targetParameters; ++index)
        EXPECT_EQ(nullptr, sheet.GetPropertyPage(static_cast<Sheet::PageIndex>(index))) << index;
}

class LevelEntranceRoadTest : public LevelEntranceSheetTest, public testing::WithParamInterface<SheetRoad>
{
};

// "Do not change target" needs an exit whose entity filter is in use.
TEST_P(LevelEntranceRoadTest, AnExitWithoutFilterTurnsDoNotChangeTargetIntoSpecifiedLinks)
{
    LevelEntrance& entrance = Platform();
    // The exit and the option are both set here so that the test starts from the one combination
    // in which "do not change target" is allowed.
    entrance.SetLevelExit(Exit(Filtered));
    SetLinkOption(entrance, NoChange);
    const bool modal = GetParam() == SheetRoad::Modal;
    EXPECT_EQ(IDOK, EditOn(GetParam(), entrance, [modal](DialogView& d) {
                  EXPECT_EQ(Filtered, Selected(d, IDC_LEVEL_EXIT));
                  EXPECT_TRUE(d.IsChecked(IDC_LINK_DO_NOT_CHANGE_TARGET));
                  for (const int option :
                       {IDC_LINK_DO_NOT_CHANGE_TARGET, IDC_LINK_REVERT_TO_FINAL_DESTINATION, IDC_LINK_SPECIFY_LINKS})
                      EXPECT_TRUE(d.IsEnabled(option)) << option;
                  // The Links tab is of use only with specified links, so it starts disabled and
                  // opens once the option changes. This is checked on the modal road alone.
                  if (modal) {
                      EXPECT_FALSE(d.IsTabEnabled(1));
                  }
                  // Picking the exit without a filter has to move the selection as well as disable
                  // the button, otherwise an option that is no longer allowed would stay chosen
                  // and be written on OK.
                  d.SelectItem(IDC_LEVEL_EXIT, Concourse);
                  EXPECT_TRUE(d.IsChecked(IDC_LINK_SPECIFY_LINKS));
                  EXPECT_FALSE(d.IsEnabled(IDC_LINK_DO_NOT_CHANGE_TARGET));
                  EXPECT_TRUE(d.IsEnabled(IDC_LINK_REVERT_TO_FINAL_DESTINATION));
                  if (modal) {
                      EXPECT_TRUE(d.IsTabEnabled(1));
                  }
                  d.Ok();
              }));
    EXPECT_EQ(Concourse, ExitName(entrance));
    EXPECT_EQ(SpecifyLinks, entrance.GetLinkPropertyMode(true));
}

TEST_P(LevelEntranceRoadTest, TheSameSizeBoxWaitsForAnExitAndSizingFollowsThePairing)
{
    LevelEntrance& entrance = Platform();
    entrance.SetLevelExit(nullptr);
    // The flag is set while there is no exit to take a size from. The box must still show it as
    // checked, but disabled, so that the setting is not lost before an exit is picked.
    entrance.m_sameSizeAsExit = 1;
    EXPECT_EQ(IDOK, EditOn(GetParam(), entrance, [](DialogView& d) {
                  EXPECT_EQ("", Selected(d, IDC_LEVEL_EXIT));
                  EXPECT_FALSE(d.IsEnabled(IDC_SAME_SIZE_AS_EXIT));
                  EXPECT_TRUE(d.IsChecked(IDC_SAME_SIZE_AS_EXIT));
                  d.SelectItem(IDC_LEVEL_EXIT, Filtered);
                  EXPECT_TRUE(d.IsEnabled(IDC_SAME_SIZE_AS_EXIT));
                  d.Ok();
              }));
    EXPECT_EQ(Filtered, ExitName(entrance));
    // The data-clones editor sizes its working copy, whose values the entrance then takes.
    if (GetParam() == SheetRoad::Modal) {
        // Sizing must happen exactly once per OK. The exit it used is checked next, because sizing
        // before the pairing is written would find no exit at all.
        EXPECT_EQ(1, entrance.GetMakeSameSizeCalls());
        // Sized after the pairing was written, so from the exit chosen.
        EXPECT_EQ(Exit(Filtered), entrance.GetLastSizedFrom());
    }
}

// The data-clones editor is where protected objects are shown.
TEST_P(LevelEntranceRoadTest, AProtectedEntranceShowsItsControlsDisabled)
{
    // Set before the sheet opens, since the script looks at the controls as they are first shown.
    Platform().SetSystemImmutable(true);
    EditOn(GetParam(), Platform(), [](DialogView& d) {
        for (const int control : {IDC_SAME_SIZE_AS_EXIT, IDC_LINK_DO_NOT_CHANGE_TARGET,
                                  IDC_LINK_REVERT_TO_FINAL_DESTINATION, IDC_LINK_SPECIFY_LINKS})
            EXPECT_FALSE(d.IsEnabled(control)) << control;
        d.Cancel();
    });
}

INSTANTIATE_TEST_SUITE_P(Roads, LevelEntranceRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             // Gives each run the name of its road, so a failure tells which of
                             // the two editors it came from.
                             return KivoraTest::RoadName(info.param);
                         });

// OK writes the pairing, but sizing depends on the entrance's own flag, which is off here.
TEST_F(LevelEntranceSheetTest, AnEntranceWithoutSizingIsNotSized)
{
    LevelEntrance& entrance = MezzanineEntrance();
    EXPECT_EQ(IDOK, Edit(entrance, [](DialogView& d) {
                  EXPECT_FALSE(d.IsChecked(IDC_SAME_SIZE_AS_EXIT));
                  d.Ok();
              }));
    EXPECT_EQ(0, entrance.GetMakeSameSizeCalls());
}

TEST_F(LevelEntranceSheetTest, ALinkOptionNoButtonShowsIsRefusedOnOk)
{
    LevelEntrance& entrance = Platform();
    // The value 7 matches none of the three options, so no button is checked.
    SetLinkOption(entrance, 7);
    ui.ExpectMessageBox("Please specify a routing behaviour under the Link Properties for this Level Entrance.");
    EXPECT_EQ(IDOK, Edit(entrance, [](DialogView& d) {
                  EXPECT_FALSE(d.IsChecked(IDC_LINK_DO_NOT_CHANGE_TARGET));
                  EXPECT_FALSE(d.IsChecked(IDC_LINK_SPECIFY_LINKS));
                  d.Ok();
                  // The first OK has to be refused with the sheet left open. If it closed, the
                  // assertion would leave the script here and the steps below would not run on a
                  // closed sheet.
                  ASSERT_TRUE(d.IsOpen());
                  d.Click(IDC_LINK_REVERT_TO_FINAL_DESTINATION);
                  // Reverting to the final destination needs no links, so the second tab is
                  // disabled.
                  EXPECT_FALSE(d.IsTabEnabled(1));
                  d.Ok();
              }));
    EXPECT_EQ(FinalDestination, entrance.GetLinkPropertyMode(true));
}

TEST_F(LevelEntranceSheetTest, CancelWritesNothing)
{
    LevelEntrance& entrance = Platform();
    // Taken before the sheet opens. The script then changes both the exit and the link option, so
    // a write of either would break the comparison.
    const std::unique_ptr<LevelEntrance> before = Snapshot(entrance);
    EXPECT_EQ(IDCANCEL, Edit(entrance, [](DialogView& d) {
                  d.SelectItem(IDC_LEVEL_EXIT, Filtered);
                  d.Click(IDC_LINK_REVERT_TO_FINAL_DESTINATION);
                  d.Cancel();
              }));
    EXPECT_TRUE(before->IsEqualTo(entrance));
    EXPECT_EQ(0, entrance.GetMakeSameSizeCalls());
}

TEST_F(LevelEntranceSheetTest, AReadOnlyModelLeavesOnlyCancel)
{
    // The model is made read-only before the sheet opens. OK must then be disabled, while Cancel
    // stays as the way out.
    factory.SetReadOnly(true);
    Edit(Platform(), [](DialogView& d) {
        EXPECT_FALSE(d.IsEnabled(IDOK));
        EXPECT_TRUE(d.IsEnabled(IDCANCEL));
        d.Cancel();
    });
}

TEST_F(LevelEntranceSheetTest, AGroupPairedWithDifferentExitsShowsNoneAndOffersEveryOption)
{
    // The two entrances are given different options. Their exits already differ in the sample
    // project, as the checks after OK show.
    SetLinkOption(Platform(), SpecifyLinks);
    SetLinkOption(MezzanineEntrance(), FinalDestination);
    EXPECT_EQ(IDOK, Edit({&Platform(), &MezzanineEntrance()}, [](DialogView& d) {
                  EXPECT_EQ("Multiple Level Entrances", d.Text(IDC_LEVEL_ENTRANCE_NAME));
                  EXPECT_FALSE(d.IsEnabled(IDC_LEVEL_ENTRANCE_NAME));
                  EXPECT_EQ("", Selected(d, IDC_LEVEL_EXIT));
                  // The third state says that the entrances disagree. It has to differ from
                  // unchecked, because OK must not write the box in this state.
                  EXPECT_EQ(BST_INDETERMINATE, d.CheckState(IDC_SAME_SIZE_AS_EXIT));
                  EXPECT_TRUE(d.IsEnabled(IDC_SAME_SIZE_AS_EXIT));
                  for (const int option :
                       {IDC_LINK_DO_NOT_CHANGE_TARGET, IDC_LINK_REVERT_TO_FINAL_DESTINATION, IDC_LINK_SPECIFY_LINKS}) {
                      // The Concourse exit alone would disable "do not change target", but with
                      // differing exits no single exit decides, so all three stay usable and none
                      // is checked.
                      EXPECT_TRUE(d.IsEnabled(option)) << option;
                      EXPECT_FALSE(d.IsChecked(option)) << option;
                  }
                  // With no common option chosen the tab stays open, unlike for a single entrance
                  // that reverts to its final destination.
                  EXPECT_TRUE(d.IsTabEnabled(1));
                  d.Ok();
              }));
    // An untouched OK must leave the entrances with their own exits, options and names. Writing
    // what the sheet shows would have cleared both exits and renamed them "Multiple Level
    // Entrances".
    EXPECT_EQ(Concourse, ExitName(Platform()));
    EXPECT_EQ(Filtered, ExitName(MezzanineEntrance()));
    EXPECT_EQ(SpecifyLinks, Platform().GetLinkPropertyMode(true));
    EXPECT_EQ(FinalDestination, MezzanineEntrance().GetLinkPropertyMode(true));
    EXPECT_EQ(SampleProject::PlatformLevelEntrance, std::string(Platform().GetDescription().GetString()));
    EXPECT_EQ(0, Platform().GetMakeSameSizeCalls());
}

using EntranceCase = GroupEditCase<LevelEntrance>;

TEST_F(LevelEntranceSheetTest, GroupEditWritesWhatTheUserChangedToEveryEntrance)
{
    // Looked up once so that the case lambdas can copy the pointers. The checks then compare exit
    // objects and not just names.
    LevelExit* concourse = Exit(Concourse);
    LevelExit* filtered = Exit(Filtered);
    // A case holds a name, a step that prepares both entrances, the user's action before OK, and a
    // check of both entrances afterwards.
    const EntranceCase cases[] = {
        {"an exit picked pairs and sizes every entrance",
         [=](LevelEntrance& a, LevelEntrance& b) {
             a.SetLevelExit(concourse);
             b.SetLevelExit(filtered);
             a.m_sameSizeAsExit = 1;
             b.m_sameSizeAsExit = 0;
         },
         [](DialogView& d) { d.SelectItem(IDC_LEVEL_EXIT, Filtered); },
         [=](const LevelEntrance& a, const LevelEntrance& b) {
             EXPECT_EQ(filtered, a.GetLevelExit());
             EXPECT_EQ(filtered, b.GetLevelExit());
             // The exit goes to both entrances, but sizing follows the flag of each: a has 1 and
             // is sized once, b has 0 and is not sized.
             EXPECT_EQ(1, a.GetMakeSameSizeCalls());
             EXPECT_EQ(0, b.GetMakeSameSizeCalls());
         }},
        {"the same-size box clicked to a state is written to all",
         [=](LevelEntrance& a, LevelEntrance& b) {
             a.m_sameSizeAsExit = 1;
             b.m_sameSizeAsExit = 0;
         },
         [](DialogView& d) {
             // The box starts undecided because the flags are 1 and 0. One click takes it to
             // checked, and from then on it counts as changed and is written to both.
             d.Click(IDC_SAME_SIZE_AS_EXIT);
             EXPECT_TRUE(d.IsChecked(IDC_SAME_SIZE_AS_EXIT));
         },
         [](const LevelEntrance& a, const LevelEntrance& b) {
             EXPECT_EQ(1, a.m_sameSizeAsExit);
             EXPECT_EQ(1, b.m_sameSizeAsExit);
         }},
        {"a link option clicked is written to all",
         [](LevelEntrance& a, LevelEntrance& b) {
             SetLinkOption(a, SpecifyLinks);
             SetLinkOption(b, FinalDestination);
         },
         [](DialogView& d) { d.Click(IDC_LINK_REVERT_TO_FINAL_DESTINATION); },
         [](const LevelEntrance& a, const LevelEntrance& b) {
             // GetLinkPropertyMode cannot be called on a const entrance, hence the cast; it is
             // used here just to read.
             EXPECT_EQ(FinalDestination, const_cast<LevelEntrance&>(a).GetLinkPropertyMode(true));
             EXPECT_EQ(FinalDestination, const_cast<LevelEntrance&>(b).GetLinkPropertyMode(true));
         }},
        {"agreeing values left alone stay",
         [=](LevelEntrance& a, LevelEntrance& b) {
             a.SetLevelExit(concourse);
             b.SetLevelExit(concourse);
             SetLinkOption(a, FinalDestination);
             SetLinkOption(b, FinalDestination);
         },
         [](DialogView& d) {
             // Values that agree are shown as they would be for one entrance, and the script
             // changes nothing.
             EXPECT_EQ(Concourse, Selected(d, IDC_LEVEL_EXIT));
             EXPECT_TRUE(d.IsChecked(IDC_LINK_REVERT_TO_FINAL_DESTINATION));
         },
         [=](const LevelEntrance& a, const LevelEntrance& b) {
             EXPECT_EQ(concourse, a.GetLevelExit());
             EXPECT_EQ(concourse, b.GetLevelExit());
             EXPECT_EQ(FinalDestination, const_cast<LevelEntrance&>(b).GetLinkPropertyMode(true));
         }},
    };
    RunGroupCases<LevelEntrance>(cases, Platform(), MezzanineEntrance());
}

// Another class in the group stops the load: the framework tells the user and nothing opens or is written.
TEST_F(LevelEntranceSheetTest, AGroupHoldingAnotherClassOpensNothing)
{
    const std::unique_ptr<LevelEntrance> before = Snapshot(Platform());
    // The text names the object that does not belong, so it also shows that the load got past the
    // entrance and stopped at the second member.
    ui.ExpectMessageBox(
        "Exception in CLevelEntrancePage::TransObjectArrayData\n\rMessage: \"North Exit\" is not of the "
        "page's class");
    Sheet sheet;
    CGenericObjectArray group;
    group.Add(&Platform());
    group.Add(factory.Find<::Exit>(SampleProject::NorthExit));
    // No script is registered because no dialog may open. The failed load comes back as IDCANCEL,
    // the same result as a user's Cancel.
    EXPECT_EQ(IDCANCEL, sheet.DoModal(&factory, nullptr, group));
    // The group merely lists objects that were found in the project, so it is emptied before it
    // goes out of scope and the entrance is compared after that.
    group.RemoveAll();
    EXPECT_TRUE(before->IsEqualTo(Platform()));
}

} // namespace
