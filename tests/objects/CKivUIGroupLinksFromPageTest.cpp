// The object-group editor's "Links Out" page and what the sheet writes to the linking objects.

#include "objects/CKivUIGroupLinksFromPage.h"
#include "objects/CKivUIGroupPropertySheet.h"

#include "platform/kivora/CGroup.h"
#include "platform/kivora/CLinkInfo.h"
#include "platform/kivora/CLinking.h"
#include "platform/kivora/CModelQueue.h"
#include "platform/kivora/CNewEscalatorObject.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CQueueGroup.h"
#include "platform/kivora/CStairProxyBase.h"
#include "platform/kivora/CUpperLevelObject.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Exit.h"
#include "platform/kivora/Focal_Node.h"
#include "resources/tables/DataClonesEditor.h"
#include "resources/tables/ObjectChoiceDialog.h"
#include "resources/tables/RoutingEditor.h"
#include "resources/tables/SelectObjectDialogs.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/SampleProject.h"
#include "tests/support/StairInvariant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::Build;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using Vantel::UI::Kivora::CGroup;
using Vantel::UI::KivoraUI::CKivUIGroupLinksFromPage;
using Vantel::UI::KivoraUI::CKivUIGroupPropertySheet;

// The choice trees show the main stair's two ends under these names, the stair's description with
// a suffix. The tests find tree items by this exact text.
const std::string Top = std::string(SampleProject::MainStair) + " TOP";
const std::string Bottom = std::string(SampleProject::MainStair) + " BOTTOM";

// Stands for a part of another object, as a stair's end does.
class PartProxy : public CProxyObjectBase
{
public:
    explicit PartProxy(CModelObject* representee) : CProxyObjectBase(representee) {}
    bool IsLinkFromRelevant(const CVantelUlvoLink&) const override { return true; }
};

// Says it is a proxy, but is none.
class FalseProxy : public Focal_Node
{
public:
    // The class derives from Focal_Node and not from CProxyObjectBase, so code that goes by this
    // answer and casts to the proxy base meets an object of another type.
    bool IsProxy() const override { return true; }
};

// The accessors look their object up by name at each call and dereference the result, so the
// project must hold it under that name. A test changes the model, opens an editor with a lambda
// that acts as the user, and reads the model after the editor has closed.
class GroupLinksOutTest : public KivoraTest::ObjectSheetHarness<CKivUIGroupPropertySheet>
{
protected:
    CGroup& Platform() { return *factory.Find<CGroup>(SampleProject::PlatformGroup); }
    Focal_Node& Focus() { return *factory.Find<Focal_Node>(SampleProject::PlatformFocus); }
    CNewStairObject& Stair() { return *factory.Find<CNewStairObject>(SampleProject::MainStair); }
    CProjectDatabase& Database() { return *factory.GetProjectDatabase(); }

    // The group's outgoing routing leads to the north exit, by percentage.
    void RouteOutOfPlatform()
    {
        // The old links go first so that the routing ends with exactly one link. Tests that count
        // links in the group or in its copies rely on that.
        CLinking& routing = *Platform().GetLinksFrom();
        routing.DeleteAllLinks();
        CLinkInfo info;
        info.SetFromInfo(&Platform(), false, false, false);
        info.SetToInfo(factory.Find<Exit>(SampleProject::NorthExit), false, false, false);
        routing.AddLink(info);
        routing.SetRouteMode(CLinking::e_linkPercentage);
    }
    // Moves one item from the available tree to the chosen tree. The path is the object's kind and
    // then its name. "Links Out" must be the selected tab, because the members page has controls
    // with the same ids.
    static void Choose(DialogView& d, const char* kind, const std::string& name)
    {
        d.SelectTreeItem(IDC_CHOICE_AVAILABLE, {kind, name});
        d.Click(IDC_CHOICE_ADD);
    }
};

// Runs its tests once in the modal sheet and once in the data-clones editor, since the two save in
// different ways.
class GroupLinksOutRoadTest : public GroupLinksOutTest, public testing::WithParamInterface<SheetRoad>
{
};

TEST_P(GroupLinksOutRoadTest, AMemberStairOffersTheEndsItsDirectionHas)
{
    for (const KivoraTest::StairEndsCase& c : KivoraTest::StairEndsCases) {
        SCOPED_TRACE(c.name);
        // The direction is set before the sheet opens, as the ends on offer follow from it. A case
        // with up true and down false must list the TOP item and not the BOTTOM one.
        Stair().SetStairDirection(c.direction);
        EXPECT_EQ(IDCANCEL, EditOn(GetParam(), Platform(), [&c](DialogView& d) {
                      d.SelectTab("Links Out");
                      EXPECT_EQ(c.up, d.HasTreeItem(IDC_CHOICE_AVAILABLE, {"Stair", Top}));
                      EXPECT_EQ(c.down, d.HasTreeItem(IDC_CHOICE_AVAILABLE, {"Stair", Bottom}));
                      // The stair itself is no choice: each of its ways has a routing of its own,
                      // so a linking object must name one end.
                      EXPECT_FALSE(d.HasTreeItem(IDC_CHOICE_AVAILABLE, {"Stair", SampleProject::MainStair}));
                      EXPECT_TRUE(d.HasTreeItem(IDC_CHOICE_CHOSEN, {"Focal Node", SampleProject::PlatformFocus}));
                      d.Cancel();
                  }));
    }
}

TEST_P(GroupLinksOutRoadTest, AChosenTopEndIsStoredAsTheStairsUpEndAndShownChosenAgain)
{
    Platform().SetLinksFromSources({});
    EXPECT_EQ(IDOK, EditOn(GetParam(), Platform(), [](DialogView& d) {
                  d.SelectTab("Links Out");
                  Choose(d, "Stair", Top);
                  d.Ok();
              }));
    // The comparison is by pointer: the group must hold the stair's own proxy object, neither the
    // stair nor a new proxy.
    EXPECT_EQ(std::vector<CModelObject*>{Stair().GetProxyUp()}, Platform().GetLinksFromSources());
    // The second sheet starts from the stored proxy, so this shows that it is matched back to the
    // same tree item.
    EXPECT_EQ(IDCANCEL, EditOn(GetParam(), Platform(), [](DialogView& d) {
                  d.SelectTab("Links Out");
                  EXPECT_TRUE(d.HasTreeItem(IDC_CHOICE_CHOSEN, {"Stair", Top}));
                  EXPECT_FALSE(d.HasTreeItem(IDC_CHOICE_AVAILABLE, {"Stair", Top}));
                  EXPECT_TRUE(d.HasTreeItem(IDC_CHOICE_AVAILABLE, {"Stair", Bottom}));
                  d.Cancel();
              }));
}

TEST_P(GroupLinksOutRoadTest, ABottomEndIsStoredAsTheStairsDownEnd)
{
    Platform().SetLinksFromSources({&Focus()});
    EXPECT_EQ(IDOK, EditOn(GetParam(), Platform(), [](DialogView& d) {
                  d.SelectTab("Links Out");
                  EXPECT_TRUE(d.HasTreeItem(IDC_CHOICE_CHOSEN, {"Focal Node", SampleProject::PlatformFocus}));
                  Choose(d, "Stair", Bottom);
                  d.Ok();
              }));
    // The vector comparison fixes the order too: the source stored before stays first and the new
    // end follows it.
    EXPECT_EQ((std::vector<CModelObject*>{&Focus(), Stair().GetProxyDown()}), Platform().GetLinksFromSources());
}

// Taking a member out on the members page takes it out of the linking objects, whether or not "Links Out" is shown
// again before the save.
TEST_P(GroupLinksOutRoadTest, AMemberTakenOutLeavesTheLinkingObjects)
{
    for (const bool revisit : {false, true}) {
        SCOPED_TRACE(revisit);
        // Both lists are set again in each pass, because the save of the first pass takes the
        // stair out of them.
        Platform().SetObjects({&Focus(), &Stair()});
        Platform().SetLinksFromSources({&Focus(), Stair().GetProxyUp()});
        EXPECT_EQ(IDOK, EditOn(GetParam(), Platform(), [revisit](DialogView& d) {
                      d.SelectTab("Links Out");
                      EXPECT_TRUE(d.HasTreeItem(IDC_CHOICE_CHOSEN, {"Stair", Top}));
                      d.SelectTab("Parameters");
                      // The members page lists the stair under its own name, while "Links Out"
                      // lists it by its ends. Removing this item must therefore drop an end shown
                      // under another name.
                      d.SelectTreeItem(IDC_CHOICE_CHOSEN, {"Stair", SampleProject::MainStair});
                      d.Click(IDC_CHOICE_REMOVE);
                      if (revisit) {
                          d.SelectTab("Links Out");
                          EXPECT_FALSE(d.HasTreeItem(IDC_CHOICE_CHOSEN, {"Stair", Top}));
                          // The end does not move back to the available tree either, since its
                          // stair is no longer a member.
                          EXPECT_FALSE(d.HasTreeItem(IDC_CHOICE_AVAILABLE, {"Stair", Top}));
                          EXPECT_TRUE(d.HasTreeItem(IDC_CHOICE_CHOSEN, {"Focal Node", SampleProject::PlatformFocus}));
                      }
                      d.Ok();
                  }));
        EXPECT_EQ(std::vector<CModelObject*>{&Focus()}, Platform().GetLinksFromSources());
    }
}

TEST_P(GroupLinksOutRoadTest, OnlyObjectsThatSendEntitiesOnAreOffered)
{
    auto* queue = factory.Find<CModelQueue>(SampleProject::TicketQueueA);
    auto* queues = factory.Find<CQueueGroup>(SampleProject::TicketQueues);
    auto* exit = factory.Find<Exit>(SampleProject::NorthExit);
    auto* desk = factory.Find<Delay_Point>(SampleProject::InformationDesk);
    desk->m_fixedLinks = true;
    // All of them are members, so membership cannot be why one is missing from the trees below.
    Platform().SetObjects({&Focus(), &Stair(), queue, queues, exit, desk});
    // Stored sources that can no longer link are shown nowhere and are not kept.
    Platform().SetLinksFromSources({desk, exit, &Focus()});
    EXPECT_EQ(IDOK, EditOn(GetParam(), Platform(), [](DialogView& d) {
                  d.SelectTab("Links Out");
                  for (const int tree : {IDC_CHOICE_AVAILABLE, IDC_CHOICE_CHOSEN}) {
                      EXPECT_FALSE(d.HasTreeItem(tree, {"Queue", SampleProject::TicketQueueA}));
                      EXPECT_FALSE(d.HasTreeItem(tree, {"Queue Group", SampleProject::TicketQueues}));
                      EXPECT_FALSE(d.HasTreeItem(tree, {"Stair", SampleProject::MainStair}));
                      EXPECT_FALSE(d.HasTreeItem(tree, {"Exit", SampleProject::NorthExit}));
                      EXPECT_FALSE(d.HasTreeItem(tree, {"Delay Point", SampleProject::InformationDesk}));
                  }
                  EXPECT_TRUE(d.HasTreeItem(IDC_CHOICE_CHOSEN, {"Focal Node", SampleProject::PlatformFocus}));
                  EXPECT_TRUE(d.HasTreeItem(IDC_CHOICE_AVAILABLE, {"Stair", Top}));
                  d.Ok();
              }));
    // Of the stored desk, exit and focal node only the last is written back, though the user
    // changed nothing on the page.
    EXPECT_EQ(std::vector<CModelObject*>{&Focus()}, Platform().GetLinksFromSources());
}

// The fix of the page that wrote to the model before the sheet's save: only an accepted sheet changes the linking
// objects, each announced and each with a routing of its own.
TEST_P(GroupLinksOutRoadTest, CancelLeavesEveryRoutingAndOkGivesEachLinkingObjectItsOwnCopy)
{
    RouteOutOfPlatform();
    auto* former = Build<Focal_Node>("Former Source").AddTo(Database());
    Platform().SetObjects({&Focus(), &Stair(), former});
    // The group starts with one linking object that holds its routing. The edits take that one out
    // and put two others in, so a single save covers a removal and two additions.
    Platform().SetLinksFromSources({former});
    *former->GetLinking(true) = *Platform().GetLinksFrom();
    // These are copies by value. Pointers to the live routings would compare each one with itself
    // and prove nothing.
    const CLinking focusBefore = *Focus().GetLinking(true);
    const CLinking stairBefore = *Stair().GetLinking(true);
    // For a stair, true asks for the routing of the up way and false for that of the down way.
    const CLinking stairDownBefore = *Stair().GetLinking(false);
    const auto work = [](DialogView& d) {
        // "Links In" is shown and left first, so a write made on a change of page would show up
        // after Cancel.
        d.SelectTab("Links In");
        d.SelectTab("Links Out");
        d.SelectTreeItem(IDC_CHOICE_CHOSEN, {"Focal Node", "Former Source"});
        d.Click(IDC_CHOICE_REMOVE);
        Choose(d, "Focal Node", SampleProject::PlatformFocus);
        Choose(d, "Stair", Top);
    };
    factory.ClearCalls();
    EXPECT_EQ(IDCANCEL, EditOn(GetParam(), Platform(), [&work](DialogView& d) {
                  work(d);
                  d.Cancel();
              }));
    EXPECT_TRUE(focusBefore.IsEqualTo(*Focus().GetLinking(true)));
    EXPECT_TRUE(stairBefore.IsEqualTo(*Stair().GetLinking(true)));
    EXPECT_TRUE(Platform().GetLinksFrom()->IsEqualTo(*former->GetLinking(true)));
    for (const std::string& call : factory.Calls())
        for (const char* name : {"Former Source", SampleProject::PlatformFocus, SampleProject::MainStair})
            EXPECT_EQ(std::string::npos, call.find(name)) << call;

    factory.ClearCalls();
    EXPECT_EQ(IDOK, EditOn(GetParam(), Platform(), [&work](DialogView& d) {
                  work(d);
                  d.Ok();
              }));
    const CLinking& routing = *Platform().GetLinksFrom();
    // If the group's routing were empty, the comparisons below would also pass for objects whose
    // links were merely cleared.
    ASSERT_EQ(1, routing.GetLinks().GetSize());
    CLinking* focus = Focus().GetLinking(true);
    CLinking* stairUp = Stair().GetLinkingFor(Stair().GetProxyUp());
    EXPECT_TRUE(focus->IsEqualTo(routing));
    EXPECT_TRUE(stairUp->IsEqualTo(routing));
    // Equal content must sit in two different objects; with a shared routing, an edit of one node
    // would change the other.
    EXPECT_NE(focus, stairUp);
    // An object that stops being a linking object loses the links it had taken from the group.
    EXPECT_EQ(0, former->GetLinking(true)->GetLinks().GetSize());
    // The stair's other way keeps its own routing.
    EXPECT_TRUE(stairDownBefore.IsEqualTo(*Stair().GetLinking(false)));
    for (const char* name : {"Former Source", SampleProject::PlatformFocus, SampleProject::MainStair}) {
        const std::string edited = std::string(name);
        // For the removed node the pair is BeginModifyObject("Former Source", true, "Edited Former
        // Source", true) followed directly by EndModifyObject("Former Source"). A chosen stair end
        // is announced under the stair's name, since the stair holds the routing.
        const std::string begin = "BeginModifyObject(\"" + edited + "\", true, \"Edited " + edited + "\", true)";
        const auto& calls = factory.Calls();
        const auto found = std::find(calls.begin(), calls.end(), begin);
        ASSERT_NE(calls.end(), found) << name;
        ASSERT_NE(calls.end(), found + 1);
        EXPECT_EQ("EndModifyObject(\"" + edited + "\")", *(found + 1));
    }
    // A copy of its own: changing one linking object's routing leaves the other's and the group's.
    focus->DeleteAllLinks();
    EXPECT_EQ(1, stairUp->GetLinks().GetSize());
    EXPECT_EQ(1, routing.GetLinks().GetSize());
}

// The data-clones editor writes a shown group into its working copy when another is chosen in its list; the linking
// objects must still change only with the editor's commit.
TEST_F(GroupLinksOutTest, TheClonesEditorChangesLinkingObjectsOnlyWhenItCommits)
{
    RouteOutOfPlatform();
    const CLinking stairBefore = *Stair().GetLinking(true);
    // The platform group is no longer the one on show when the editor closes, so its edits can
    // reach the project only through the working copy.
    const auto workThenLeave = [](DialogView& d) {
        d.SelectTab("Links Out");
        Choose(d, "Stair", Top);
        d.SelectItem(IDC_CLONES_LIST, SampleProject::ConcourseGroup);
    };
    factory.ClearCalls();
    EXPECT_EQ(IDCANCEL, EditInClones(Platform(), [&](DialogView& d) {
                  workThenLeave(d);
                  d.Cancel();
              }));
    EXPECT_TRUE(stairBefore.IsEqualTo(*Stair().GetLinking(true)));
    for (const std::string& call : factory.Calls())
        EXPECT_EQ(std::string::npos, call.find(SampleProject::MainStair)) << call;

    EXPECT_EQ(IDOK, EditInClones(Platform(), [&](DialogView& d) {
                  workThenLeave(d);
                  d.Ok();
              }));
    EXPECT_TRUE(Stair().GetLinkingFor(Stair().GetProxyUp())->IsEqualTo(*Platform().GetLinksFrom()));
}

TEST_P(GroupLinksOutRoadTest, AnUntouchedOkAnnouncesNoLinkingObject)
{
    RouteOutOfPlatform();
    // The node already has a routing equal to the group's when the sheet opens, so the save finds
    // nothing to change and must not record a modification.
    Platform().SetLinksFromSources({&Focus()});
    *Focus().GetLinking(true) = *Platform().GetLinksFrom();
    factory.ClearCalls();
    EXPECT_EQ(IDOK, EditOn(GetParam(), Platform(), [](DialogView& d) {
                  d.SelectTab("Links Out");
                  d.Ok();
              }));
    for (const std::string& call : factory.Calls())
        EXPECT_EQ(std::string::npos, call.find(SampleProject::PlatformFocus)) << call;
    EXPECT_EQ(std::vector<CModelObject*>{&Focus()}, Platform().GetLinksFromSources());
}

TEST_P(GroupLinksOutRoadTest, TheRoutingLeadsOutOfTheGroupOnly)
{
    // The helper sets percentage mode and adds one link, and the next line deletes that link, so
    // the page opens on an empty percentage routing.
    RouteOutOfPlatform();
    Platform().GetLinksFrom()->DeleteAllLinks();
    // The checks sit in the dialog's handler and would be skipped if the dialog did not open; the
    // flag turns that into a failure.
    bool asked = false;
    ui.OnDialog(Resources::Dialog::IDD_SELECT_OBJECT_TREE, [&asked](DialogView& c) {
        asked = true;
        const int tree = IDC_SELECT_OBJECT_TREE_DLG_TREE;
        EXPECT_FALSE(c.HasTreeItem(tree, {"Focal Node", SampleProject::PlatformFocus}));
        EXPECT_FALSE(c.HasTreeItem(tree, {"Stair", SampleProject::MainStair}));
        EXPECT_FALSE(c.HasTreeItem(tree, {"Stair", Top}));
        EXPECT_FALSE(c.HasTreeItem(tree, {"Stair", Bottom}));
        EXPECT_FALSE(c.HasTreeItem(tree, {"Group", SampleProject::PlatformGroup}));
        // The exit is not a member. Finding it shows that the tree is filled, so the five misses
        // above mean something.
        EXPECT_TRUE(c.HasTreeItem(tree, {"Exit", SampleProject::NorthExit}));
        c.Cancel();
    });
    EXPECT_EQ(IDCANCEL, EditOn(GetParam(), Platform(), [](DialogView& d) {
                  d.SelectTab("Links Out");
                  d.Click(IDC_ROUTE_ADD_LINK);
                  d.Cancel();
              }));
    EXPECT_TRUE(asked);
}

INSTANTIATE_TEST_SUITE_P(Roads, GroupLinksOutRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             return KivoraTest::RoadName(info.param);
                         });

// A member that is a proxy (itself, or for an object's upper level) links through the node it stands for.
TEST_F(GroupLinksOutTest, AProxyLinksThroughTheNodeItStandsFor)
{
    auto& escalator = *factory.Find<CNewEscalatorObject>(SampleProject::ConcourseEscalator);
    // Two steps lead from this proxy to the stair: the proxy stands for the upper level, and the
    // upper level belongs to the stair.
    PartProxy onStairTop(Stair().GetUpperLevelObject());
    PartProxy onEscalatorTop(escalator.GetUpperLevelObject());
    PartProxy onNothing(nullptr);
    FalseProxy lookalike;
    struct Case
    {
        const char* name;
        CModelObject* member;
        CModelObject* node;
    };
    const Case cases[] = {
        {"plain member", &Focus(), &Focus()},
        {"stair end", Stair().GetProxyDown(), &Stair()},
        {"proxy on a stair's upper level", &onStairTop, &Stair()},
        {"proxy on an escalator's upper level", &onEscalatorTop, &escalator},
        {"proxy without a representee", &onNothing, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.node, CKivUIGroupLinksFromPage::LinkingNodeOf(c.member));
        // CanLink must agree with LinkingNodeOf in each row: true where there is a node, false for
        // the proxy without a representee.
        EXPECT_EQ(c.node != nullptr, CKivUIGroupLinksFromPage::CanLink(c.member));
    }
    // A direct call reports the false proxy by an exception and not by null, so a caller that
    // passes arbitrary members has to allow for it.
    EXPECT_THROW(CKivUIGroupLinksFromPage::LinkingNodeOf(&lookalike), std::bad_cast);
}

// The page refuses such a member quietly; the other members are offered and saved as before.
TEST_F(GroupLinksOutTest, AMemberThatIsAFalseProxyIsNeverALinkingObject)
{
    FalseProxy lookalike;
    lookalike.SetDescription("Lookalike");
    Platform().SetObjects({&Focus(), &lookalike});
    Platform().SetLinksFromSources({&lookalike, &Focus()});
    EXPECT_EQ(IDOK, Edit(Platform(), [](DialogView& d) {
                  d.SelectTab("Links Out");
                  // The focal node comes after the lookalike in the stored list, so this shows
                  // that the refusal does not stop the rest from loading.
                  EXPECT_TRUE(d.HasTreeItem(IDC_CHOICE_CHOSEN, {"Focal Node", SampleProject::PlatformFocus}));
                  EXPECT_FALSE(d.HasTreeItem(IDC_CHOICE_CHOSEN, {"Focal Node", "Lookalike"}));
                  EXPECT_FALSE(d.HasTreeItem(IDC_CHOICE_AVAILABLE, {"Focal Node", "Lookalike"}));
                  d.Ok();
              }));
    EXPECT_EQ(std::vector<CModelObject*>{&Focus()}, Platform().GetLinksFromSources());
    // The lookalike lives on the stack, so the group must drop its pointer before the test returns
    // and the object is destroyed.
    Platform().SetObjects({&Focus()});
}

// A member proxy takes the group's routing in the routing of the end it stands for.
TEST_F(GroupLinksOutTest, AMemberStairEndTakesTheRoutingOfItsOwnWay)
{
    RouteOutOfPlatform();
    CStairProxyDown* downEnd = Stair().GetProxyDown();
    Platform().SetLinksFromSources({});
    Platform().SetObjects({&Focus(), downEnd});
    EXPECT_EQ(IDOK, Edit(Platform(), [](DialogView& d) {
                  d.SelectTab("Links Out");
                  Choose(d, "Stair", Top);
                  d.Ok();
              }));
    EXPECT_EQ(std::vector<CModelObject*>{downEnd}, Platform().GetLinksFromSources());
    EXPECT_TRUE(Stair().GetLinking(false)->IsEqualTo(*Platform().GetLinksFrom()));
    // The group's routing goes to one way of the stair only; the up way must still differ from it.
    EXPECT_FALSE(Stair().GetLinking(true)->IsEqualTo(*Platform().GetLinksFrom()));
    Platform().SetObjects({&Focus()});
}

} // namespace
