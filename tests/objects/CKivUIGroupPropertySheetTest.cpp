/*
 * Drives the group property sheet through scripted dialogs and checks what it shows, asks and
 * writes to the project. A test that opens a sheet first prepares the sample project and registers
 * any message box or dialog to come, then passes a lambda that acts as the user, and reads the
 * model once the sheet has closed. Tests with a road parameter run in the modal sheet and in the
 * data-clones editor. The searches for candidates and link targets are called directly. The last
 * fixture shows the members page alone, to load several groups at once.
 */
#include "objects/CKivUIGroupPropertySheet.h"

#include "platform/halvix/CYesNoAllDialog.h"
#include "platform/kivora/CGroup.h"
#include "platform/kivora/CLinkInfo.h"
#include "platform/kivora/CLinking.h"
#include "platform/kivora/CModelCAD.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CStairProxyBase.h"
#include "platform/kivora/CVantelUlvoLinkArray.h"
#include "platform/kivora/CWaitingZone.h"
#include "platform/kivora/Exit.h"
#include "platform/kivora/Focal_Node.h"
#include "platform/mfc/WinPropertySheet.h"
#include "platform/quendra/CQuendraApp.h"
#include "platform/quendra/CQuendraMainFrame.h"
#include "platform/quendra/CQuendraView.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/GroupEditor.h"
#include "resources/tables/ImportedDataPages.h"
#include "resources/tables/ObjectChoiceDialog.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/OnePageSheet.h"
#include "tests/support/SampleProject.h"
#include "tests/support/StairInvariant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::Build;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using Vantel::UI::Kivora::CGroup;
using Vantel::UI::KivoraUI::CKivUIGroupDescriptionPage;
using Vantel::UI::KivoraUI::CKivUIGroupLinksToPage;
using Vantel::UI::KivoraUI::CKivUIGroupPropertySheet;

constexpr const char* RemoveAllQuestion = "Removing all members of Group 'Platform Area' will remove this group from "
                                          "the model.\nDo you still wish to remove all members?";

// Turns members into their descriptions in the order given, so a failed comparison prints readable
// names and a changed order counts as a failure.
std::vector<std::string> Names(const std::vector<CModelObject*>& objects)
{
    std::vector<std::string> names;
    for (const CModelObject* object : objects)
        names.emplace_back(object->GetDescription().GetString());
    return names;
}

// The part of a combo box's edit field that is selected.
std::pair<int, int> ComboEditSelection(HWND combo)
{
    DWORD start = 0;
    DWORD end = 0;
    // The message fills both variables through the pointers; the end is the position just after
    // the selection. With all of "Platform Area" selected the result is {0, 13}.
    SendMessage(combo, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

void LinkTo(CAbstractNode& from, CModelObject& to)
{
    CLinkInfo info;
    info.SetFromInfo(&from, false, false, false);
    info.SetToInfo(&to, false, false, false);
    from.GetLinking(true)->AddLink(info);
}

class GroupSheetTest : public KivoraTest::ObjectSheetHarness<CKivUIGroupPropertySheet>
{
protected:
    CGroup& Platform() { return *factory.Find<CGroup>(SampleProject::PlatformGroup); }
    CModelObject& Focus() { return *factory.Find<Focal_Node>(SampleProject::PlatformFocus); }
    CModelObject& Waiting() { return *factory.Find<CWaitingZone>(SampleProject::PlatformWaiting); }
    CModelObject& Stair() { return *factory.Find<CNewStairObject>(SampleProject::MainStair); }
    CProjectDatabase& Database() { return *factory.GetProjectDatabase(); }
    // A focal node of the project whose routing leads to the platform group.
    Focal_Node& LinkedToPlatform()
    {
        // The link from this node makes the group a referenced object. Tests use it to rule the
        // node out as a member and to bring up the "Ungroup" dialog.
        auto* node = Build<Focal_Node>("Platform Approach").AddTo(Database());
        LinkTo(*node, Platform());
        return *node;
    }
    // Removes the chosen member from the panel.
    static void RemoveMember(DialogView& d, const char* kind, const char* name)
    {
        d.SelectTreeItem(IDC_CHOICE_CHOSEN, {kind, name});
        d.Click(IDC_CHOICE_REMOVE);
    }
};

TEST_F(GroupSheetTest, TheCandidatesAreTheModelObjectsFreeToJoinTheGroup)
{
    auto* drawing = Build<CModelCAD>("Station Drawing").AddTo(Database());
    Focal_Node& linked = LinkedToPlatform();
    // This node differs from the linked one by having no link to the group, so the two rows
    // together show that the link decides.
    auto* unlinked = Build<Focal_Node>("Free Node").AddTo(Database());
    CGroup& concourse = *factory.Find<CGroup>(SampleProject::ConcourseGroup);
    struct Case
    {
        const char* name;
        CGenericObject* object;
        bool offered;
    };
    const Case cases[] = {
        {"own member", &Focus(), true},
        {"own stair member", &Stair(), true},
        {"free node", unlinked, true},
        {"another group's member", factory.Find<Focal_Node>(SampleProject::ConcourseFocus), false},
        {"linked to the group", &linked, false},
        {"drawing", drawing, false},
        {"the group itself", &Platform(), false},
        {"another group", &concourse, true},
        {"not a model object", factory.Find<Entity_Type>(SampleProject::Commuter), false},
    };
    CGenericObjectArray candidates;
    // The group passed here is the project's own, so the third argument is null; for a working
    // copy the project's group goes there, as in the next test.
    CKivUIGroupDescriptionPage::FindCandidates(Database(), Platform(), nullptr, candidates);
    const auto offered = [&candidates](const CGenericObject* object) {
        return std::find(candidates.begin(), candidates.end(), object) != candidates.end();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.offered, offered(c.object));
    }
    candidates.RemoveAll();
}

// The host edits a copy, which neither the members nor the links name.
TEST_F(GroupSheetTest, AWorkingCopyFindsTheCandidatesOfTheGroupItCopies)
{
    Focal_Node& linked = LinkedToPlatform();
    const std::unique_ptr<CGroup> copy(static_cast<CGroup*>(Platform().Clone()));
    EXPECT_EQ(&Platform(), CKivUIGroupDescriptionPage::FindProjectGroup(Database(), *copy));
    // The members still name the project's group after the cloning. The search on the copy is
    // therefore given that group as well, to tell the copy's own members from those of other
    // groups.
    EXPECT_EQ(&Platform(), Focus().GetCompositeObject());
    CGenericObjectArray candidates;
    CKivUIGroupDescriptionPage::FindCandidates(Database(), *copy, &Platform(), candidates);
    const auto offered = [&candidates](const CGenericObject* object) {
        return std::find(candidates.begin(), candidates.end(), object) != candidates.end();
    };
    EXPECT_TRUE(offered(&Focus()));
    EXPECT_FALSE(offered(&linked));
    EXPECT_FALSE(offered(&Platform()));
    candidates.RemoveAll();
}

TEST_F(GroupSheetTest, TheSheetShowsItsPlainTabsAndFindsNoPageByIndex)
{
    ExpectSameTabsFromEachConstructor(Platform(), {"Parameters", "Links In", "Links Out"});
    CKivUIGroupPropertySheet sheet;
    EXPECT_FALSE(sheet.CanGroupEdit());
    // The sheet has three tabs, yet a lookup by these indexes must give null, so a caller has to
    // check the result before using it.
    for (const auto index : {CKivUIDataClonePropertySheet::e_main, CKivUIDataClonePropertySheet::e_conditions,
                             CKivUIDataClonePropertySheet::e_availability})
        EXPECT_EQ(nullptr, sheet.GetPropertyPage(index));
}

class GroupSheetRoadTest : public GroupSheetTest, public testing::WithParamInterface<SheetRoad>
{
};

TEST_P(GroupSheetRoadTest, TheMembersShowChosenAndTheNameSelected)
{
    const bool modal = GetParam() == SheetRoad::Modal;
    EXPECT_EQ(IDOK, EditOn(GetParam(), Platform(), [modal](DialogView& d) {
                  EXPECT_EQ(SampleProject::PlatformGroup, d.Text(IDC_OBJECT_DESCRIPTION));
                  EXPECT_EQ(std::make_pair(0, static_cast<int>(std::string(SampleProject::PlatformGroup).size())),
                            ComboEditSelection(d.Control(IDC_OBJECT_DESCRIPTION)));
                  EXPECT_TRUE(d.HasTreeItem(IDC_CHOICE_CHOSEN, {"Focal Node", SampleProject::PlatformFocus}));
                  EXPECT_TRUE(d.HasTreeItem(IDC_CHOICE_CHOSEN, {"Stair", SampleProject::MainStair}));
                  EXPECT_FALSE(d.HasTreeItem(IDC_CHOICE_AVAILABLE, {"Focal Node", SampleProject::ConcourseFocus}));
                  // The data-clones editor makes every page at once, and "Links Out" has a placeholder of that id too.
                  if (modal) {
                      EXPECT_FALSE(d.IsVisible(IDC_GROUP_SELECTION_PLACEHOLDER));
                  }
                  d.Ok();
              }));
    // An Ok without edits must leave the same members in the same order.
    EXPECT_EQ((std::vector<std::string>{SampleProject::PlatformFocus, SampleProject::PlatformWaiting,
                                        SampleProject::MainStair}),
              Names(Platform().GetObjects()));
}

TEST_P(GroupSheetRoadTest, RemovingAMemberAndSavingClearsItsGroupReference)
{
    EXPECT_EQ(IDOK, EditOn(GetParam(), Platform(), [](DialogView& d) {
                  RemoveMember(d, "Stair", SampleProject::MainStair);
                  d.SetText(IDC_OBJECT_DESCRIPTION, "Platform Zone");
                  d.Ok();
              }));
    // The save renamed the group, so Platform() would no longer find it; it is looked up under the
    // new name.
    CGroup& group = *factory.Find<CGroup>("Platform Zone");
    EXPECT_EQ((std::vector<std::string>{SampleProject::PlatformFocus, SampleProject::PlatformWaiting}),
              Names(group.GetObjects()));
    EXPECT_EQ(nullptr, Stair().GetCompositeObject());
    EXPECT_EQ(&group, Focus().GetCompositeObject());
    EXPECT_EQ(&group, Waiting().GetCompositeObject());
}

INSTANTIATE_TEST_SUITE_P(Roads, GroupSheetRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             return KivoraTest::RoadName(info.param);
                         });

// The data-clones editor commits without the pages' apply, so only the modal road asks.
TEST_F(GroupSheetTest, EmptyingTheMembersWithYesAndNoReferrersSavesAnEmptyGroup)
{
    ui.ExpectMessageBox(RemoveAllQuestion).Answer(IDYES);
    EXPECT_EQ(IDOK, Edit(Platform(), [](DialogView& d) {
                  d.Click(IDC_CHOICE_REMOVE_ALL);
                  d.Ok();
              }));
    // Platform() still finds the group by name, so the save keeps the group in the project, only
    // without members.
    EXPECT_TRUE(Platform().GetObjects().empty());
    for (CModelObject* former : {&Focus(), &Waiting(), &Stair()})
        EXPECT_EQ(nullptr, former->GetCompositeObject());
}

TEST_F(GroupSheetTest, NoToEmptyingKeepsTheSheetOpenAndUnchanged)
{
    const std::unique_ptr<CGenericObject> before(Platform().Clone());
    ui.ExpectMessageBox(RemoveAllQuestion).Answer(IDNO);
    EXPECT_EQ(IDCANCEL, Edit(Platform(), [](DialogView& d) {
                  d.Click(IDC_CHOICE_REMOVE_ALL);
                  // After No, this Ok does not close the sheet. The Cancel below is needed to end
                  // it, so the edit returns IDCANCEL.
                  d.Ok();
                  EXPECT_TRUE(d.IsOpen());
                  d.Cancel();
              }));
    EXPECT_TRUE(before->IsEqualTo(Platform()));
    EXPECT_EQ(&Platform(), Stair().GetCompositeObject());
}

TEST_F(GroupSheetTest, WithReferrersTheUngroupListShowsThemAndNoKeepsTheSheetOpen)
{
    // The linked node adds a second step: after Yes to the question, the list of referrers asks
    // again.
    LinkedToPlatform();
    const std::unique_ptr<CGenericObject> before(Platform().Clone());
    ui.ExpectMessageBox(RemoveAllQuestion).Answer(IDYES);
    std::vector<std::string> listed;
    ui.OnDialog(CYesNoAllDialog::IDD, [&listed](DialogView& u) {
        EXPECT_EQ("Ungroup", u.Caption());
        EXPECT_EQ("Group 'Platform Area' is referenced by other objects (shown below). Do you still wish to remove all "
                  "members?",
                  u.Text(CYesNoAllDialog::IDC_MESSAGE));
        // An entry is added either way, an empty string if the node is not in the dialog's dump.
        // The comparison with a single name thus checks both the listed row and that the dialog
        // came up once.
        listed.push_back(u.Dump().find("\"Platform Approach\"") != std::string::npos ? "Platform Approach" : "");
        u.Click(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, Edit(Platform(), [](DialogView& d) {
                  d.Click(IDC_CHOICE_REMOVE_ALL);
                  d.Ok();
                  EXPECT_TRUE(d.IsOpen());
                  // The refused save does not put the members back in the panel: the stair stays
                  // removed there, while the model still has it.
                  EXPECT_FALSE(d.HasTreeItem(IDC_CHOICE_CHOSEN, {"Stair", SampleProject::MainStair}));
                  d.Cancel();
              }));
    EXPECT_EQ(std::vector<std::string>{"Platform Approach"}, listed);
    EXPECT_TRUE(before->IsEqualTo(Platform()));
}

TEST_F(GroupSheetTest, EditHandsTheSelectedMembersToTheHostViewWhenThereIsOne)
{
    // Without a main frame of the framework's kind nothing happens.
    EXPECT_EQ(IDCANCEL, Edit(Platform(), [](DialogView& d) {
                  d.SelectTreeItem(IDC_CHOICE_CHOSEN, {"Stair", SampleProject::MainStair});
                  d.Click(IDC_GROUP_EDIT_MEMBERS);
                  d.Cancel();
              }));

    CQuendraApp application;
    CQuendraMainFrame frame;
    CQuendraView view;
    // From here on there is a main frame, but it has no active view yet, so the next edit sends
    // nothing either.
    application.SetMainWnd(&frame);
    EXPECT_EQ(IDCANCEL, Edit(Platform(), [](DialogView& d) {
                  d.Click(IDC_GROUP_EDIT_MEMBERS);
                  d.Cancel();
              }));
    frame.SetActiveView(&view);
    EXPECT_EQ(IDCANCEL, Edit(Platform(), [](DialogView& d) {
                  d.SelectTreeItem(IDC_CHOICE_CHOSEN, {"Stair", SampleProject::MainStair});
                  d.Click(IDC_GROUP_EDIT_MEMBERS);
                  // A double click hands the item over without the edit button, and it works on an
                  // available object that is not a member.
                  d.DoubleClickTreeItem(IDC_CHOICE_AVAILABLE, {"Exit", SampleProject::NorthExit});
                  d.Cancel();
              }));
    // Both requests come from the last edit: the button sends the stair and the double click sends
    // the exit. The count also proves that the edit without an active view sent none.
    ASSERT_EQ(2u, view.GetEditRequests().size());
    EXPECT_EQ(0, view.GetEditRequests()[0].mode);
    EXPECT_EQ(std::vector<CGenericObject*>{&Stair()}, view.GetEditRequests()[0].objects);
    EXPECT_EQ(std::vector<CGenericObject*>{factory.Find<Exit>(SampleProject::NorthExit)},
              view.GetEditRequests()[1].objects);
}

// The group sends entering entities on to its focal point and to the main stair's bottom end.
void RouteIntoMembers(CGroup& group, CModelObject& focus, CNewStairObject& stair)
{
    // The list type is spelled out because the two pointers have different static types, from
    // which a plain braced list cannot be deduced.
    for (CModelObject* target : std::initializer_list<CModelObject*>{&focus, stair.GetProxyUp()}) {
        CLinkInfo info;
        info.SetFromInfo(&group, false, false, false);
        // A proxy target sets both flags: the focal node gives false and false, the stair's end
        // true and true.
        info.SetToInfo(target, target->IsProxy(), target->IsProxy(), false);
        group.GetLinking(true, 1)->AddLink(info);
    }
}

// Reads the routing that RouteIntoMembers fills, so both helpers must call GetLinking with the
// same arguments.
std::vector<std::string> IncomingTargets(CGroup& group)
{
    std::vector<std::string> targets;
    for (const CVantelUlvoLink& link : group.GetLinking(true, 1)->GetLinks())
        targets.emplace_back(link.Link()->GetDescription().GetString());
    return targets;
}

TEST_P(GroupSheetRoadTest, AMemberTakenOutLosesItsIncomingLinkWhetherOrNotLinksInWasShown)
{
    auto& stair = static_cast<CNewStairObject&>(Stair());
    const std::string stairEnd = stair.GetProxyUp()->GetDescription().GetString();
    for (const bool visit : {false, true}) {
        SCOPED_TRACE(visit);
        // Each pass builds members and links anew, since the save of the pass before removed the
        // focal node. Deleting the links first keeps the stair's link from being there twice.
        Platform().SetObjects({&Focus(), &Waiting(), &stair});
        Platform().GetLinking(true, 1)->DeleteAllLinks();
        RouteIntoMembers(Platform(), Focus(), stair);
        EXPECT_EQ(IDOK, EditOn(GetParam(), Platform(), [visit](DialogView& d) {
                      RemoveMember(d, "Focal Node", SampleProject::PlatformFocus);
                      // In the pass without the visit the page is not shown after the removal, so
                      // the loss of the link cannot depend on displaying it.
                      if (visit) d.SelectTab("Links In");
                      d.Ok();
                  }));
        EXPECT_EQ(std::vector<std::string>{stairEnd}, IncomingTargets(Platform()));
    }
}

TEST_F(GroupSheetTest, LinksInOffersTheMembersAndTheirStairEndsOnly)
{
    auto& stair = static_cast<CNewStairObject&>(Stair());
    const CKivUIGroupLinksToPage::Targets targets = CKivUIGroupLinksToPage::LinkTargetsOf({&Focus(), &stair});
    // Two members give four targets: the focal node, the stair itself and its two ends. "Links
    // Out", by contrast, offers a stair only by its ends.
    EXPECT_EQ((CKivUIGroupLinksToPage::Targets{&Focus(), &stair, stair.GetProxyUp(), stair.GetProxyDown()}), targets);
    for (const KivoraTest::StairEndsCase& c : KivoraTest::StairEndsCases) {
        SCOPED_TRACE(c.name);
        stair.SetStairDirection(c.direction);
        const CKivUIGroupLinksToPage::Targets ends = CKivUIGroupLinksToPage::LinkTargetsOf({&stair});
        EXPECT_EQ(c.up, ends.contains(stair.GetProxyUp()));
        EXPECT_EQ(c.down, ends.contains(stair.GetProxyDown()));
    }
}

TEST_F(GroupSheetTest, CancelWritesNothing)
{
    const std::unique_ptr<CGenericObject> before(Platform().Clone());
    EXPECT_EQ(IDCANCEL, Edit(Platform(), [](DialogView& d) {
                  RemoveMember(d, "Stair", SampleProject::MainStair);
                  d.SetText(IDC_OBJECT_DESCRIPTION, "Renamed");
                  d.SelectTab("Links In");
                  d.Cancel();
              }));
    EXPECT_TRUE(before->IsEqualTo(Platform()));
    EXPECT_EQ(&Platform(), Stair().GetCompositeObject());
    // Writing the old values back would pass the comparison with the snapshot, so the update count
    // is checked as well.
    EXPECT_EQ(0, Platform().GetUpdateCount());
}

TEST_F(GroupSheetTest, AReadOnlyModelLeavesOnlyCancel)
{
    factory.SetReadOnly(true);
    Edit(Platform(), [](DialogView& d) {
        EXPECT_FALSE(d.IsEnabled(IDOK));
        // The sheet may have no Apply button, so its presence is tested first and only an existing
        // button has to be disabled.
        EXPECT_FALSE(d.Has(ID_APPLY_NOW) && d.IsEnabled(ID_APPLY_NOW));
        d.Cancel();
    });
}

TEST_F(GroupSheetTest, ANameTooLongIsRefused)
{
    const CString tooLong(std::string(256, 'g').c_str());
    CGroup& group = Platform();
    // The name of 256 characters, one over the limit, goes straight into the model so that the
    // sheet opens with it. The reference is taken before, because Platform() would not find the
    // group under its old name afterwards.
    group.SetDescription(tooLong);
    const std::unique_ptr<CGenericObject> before(group.Clone());
    ui.ExpectMessageBox("Please enter no more than 255 characters.");
    EXPECT_EQ(IDCANCEL, Edit(group, [](DialogView& d) {
                  d.Ok();
                  EXPECT_TRUE(d.IsOpen());
                  d.Cancel();
              }));
    EXPECT_TRUE(before->IsEqualTo(group));
}

// Gives OnePageSheet the calls that fill the page from one object or from several. The direction
// is ignored: both functions only load, and neither has a step that saves the page.
struct MembersPageTransfer
{
    static int One(CKivUIGroupDescriptionPage& page, CGenericObject* object, UIObjectTransferDirection)
    {
        page.Load(dynamic_cast<CGroup&>(*object));
        return 1;
    }
    static int Many(CKivUIGroupDescriptionPage& page, CGenericObjectArray* objects, UIObjectTransferDirection)
    {
        // Only the first group fills the page, so the array must not be empty. A first object that
        // is not a group makes the cast throw std::bad_cast.
        page.Load(dynamic_cast<CGroup&>(*objects->ElementAt(0)));
        return 1;
    }
};

using MembersPageSheet = KivoraTest::OnePageSheet<CKivUIGroupDescriptionPage, MembersPageTransfer>;

class GroupMembersPageTest : public KivoraTest::ObjectSheetHarness<MembersPageSheet>
{
};

TEST_F(GroupMembersPageTest, InGroupEditTheNameShowsMultipleGroupsDisabled)
{
    auto& platform = *factory.Find<CGroup>(SampleProject::PlatformGroup);
    auto& concourse = *factory.Find<CGroup>(SampleProject::ConcourseGroup);
    EXPECT_EQ(IDCANCEL, Edit({&platform, &concourse}, [](DialogView& d) {
                  // The page was loaded from the first group alone, yet the field shows a common
                  // text instead of that group's name. It is disabled because one name cannot
                  // serve two groups.
                  EXPECT_EQ("Multiple groups", d.Text(IDC_OBJECT_DESCRIPTION));
                  EXPECT_FALSE(d.IsEnabled(IDC_OBJECT_DESCRIPTION));
                  d.Cancel();
              }));
}

} // namespace
