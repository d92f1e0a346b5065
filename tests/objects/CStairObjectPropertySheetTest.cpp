// The stairs editor as a whole: its nine tabs and which of them a user can open for each kind of stair and for a
// group, each way's links, filter and target parameters written back into that way's own data, the tabs of a way
// the stair did not go staying shut until the next edit, and what OK, Cancel and a read-only model write.

#include "objects/CStairObjectPropertySheet.h"

#include "platform/kivora/CLinking.h"
#include "platform/kivora/CModelTargets.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/WinPropertySheet.h"
#include "resources/tables/AvailabilityPages.h"
#include "resources/tables/CategorisedFilterPage.h"
#include "resources/tables/DataClonesEditor.h"
#include "resources/tables/RoutingEditor.h"
#include "resources/tables/StairParametersPage.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/SampleProject.h"
#include "tests/support/StairInvariant.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::ExpectStairInvariant;
using KivoraTest::LinksOf;
using KivoraTest::PropertyPageCase;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using testing::ElementsAre;
using Stair = CNewStairObject;
using Sheet = CStairObjectPropertySheet;

// The whole message must match, blank line included. The two literals are joined into one string
// by the language.
constexpr const char* FromUp = "Changing from Upward to Bidirectional Stairs\n\nThe downward links page needs to be "
                               "updated; it will not be available until the next edit.";

// Tabs 1 to 6 as the user can open them: links from top and bottom, up and down filter, up and down target.
using DirectionTabs = std::array<bool, 6>;

// Slot 0 is the tab at e_linksFromTopTab and the others follow in tab order, so the six pages must
// stay next to each other in the sheet. For example, {true, false, false, false, true, false}
// means that only the links from the top and the up target can be opened.
DirectionTabs DirectionTabsIn(const DialogView& d)
{
    DirectionTabs tabs{};
    for (int tab = 0; tab < 6; ++tab)
        tabs[static_cast<std::size_t>(tab)] = d.IsTabEnabled(Sheet::e_linksFromTopTab + tab);
    return tabs;
}

// The stair takes its link option as a properties object, so the mode is wrapped in a
// default-constructed one.
void SetLinkOption(Stair& stair, std::int32_t mode)
{
    CLinkRoutingProperties option;
    option.LinkPropertyMode = mode;
    stair.SetLinkPropertyMode(option, true);
}

// The answer of the last group write-back.
class AnsweringSheet : public CStairObjectPropertySheet
{
public:
    AnsweringSheet() : CStairObjectPropertySheet("Object Sheet") {}
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override
    {
        // The real exchange runs first and its answer is passed on unchanged, so the sheet behaves
        // as usual. Only the direction from the pages into the objects is recorded; loading the
        // pages leaves the field alone.
        const int answer = CStairObjectPropertySheet::TransObjectArrayData(objects, direction);
        if (direction == e_pagesIntoObject) m_writeBack = answer;
        return answer;
    }
    // Starts at -1 so that a write-back that never happened can be told from one that answered 0.
    int m_writeBack = -1;
};

class StairSheetTest : public KivoraTest::ObjectSheetHarness<CStairObjectPropertySheet>
{
protected:
    // Looks the stair up by its present name, unchecked. After a test has renamed a stair, only
    // the new name finds it.
    Stair& Named(const char* name) { return *factory.Find<Stair>(name); }
    // The caller owns the clone. It is the state to compare with once the live stair has been
    // edited.
    static std::unique_ptr<Stair> Snapshot(const Stair& stair)
    {
        return std::unique_ptr<Stair>(static_cast<Stair*>(stair.Clone()));
    }
};

TEST_F(StairSheetTest, TheThreeConstructorsGiveTheSameNineTabs)
{
    // The captions stand at positions 0 to 8, which puts the six pages that depend on direction at
    // 1 to 6. The filter tabs are disabled and the target tabs are not, as a two-way stair without
    // a filter should show.
    ExpectSameTabsFromEachConstructor(Named(SampleProject::MainStair),
                                      {"Parameters", "Links from Top", "Links from Bottom", "Up Filter (disabled)",
                                       "Down Filter (disabled)", "Up Target Parameters", "Down Target Parameters",
                                       "Availability", "Condition (disabled)"});
}

TEST_F(StairSheetTest, OnlyTheConditionAndAvailabilityPagesAreFoundByIndex)
{
    Sheet sheet;
    // Links, filter and target parameters come as a pair of pages here, one for each way, and the
    // sheet answers -1 for all three kinds. It does so for the main page too, unlike the queue
    // sheet, which answers 0.
    const PropertyPageCase cases[] = {
        {Sheet::e_main, -1},         {Sheet::e_conditions, Sheet::e_conditionTab},
        {Sheet::e_links, -1},        {Sheet::e_availability, Sheet::e_availabilityTab},
        {Sheet::e_entityFilter, -1}, {Sheet::e_targetParameters, -1},
    };
    ExpectPropertyPages(sheet, cases);
    // Asked of a sheet that has not been given a stair yet, so these are the sheet's own answers
    // and not those of a particular object.
    EXPECT_TRUE(sheet.CanGroupEdit());
    EXPECT_FALSE(sheet.ShouldEnableFilterTab());
}

// One row of the table: the stair's settings, and the tabs that must then be open. The name goes
// into the failure trace.
struct TabCase
{
    const char* name;
    Stair::StairDirection direction;
    bool specifyLinks;
    bool filter; // with one filter per way
    DirectionTabs tabs;
};

TEST_F(StairSheetTest, AStairsDirectionLinkOptionAndFilterDecideItsTabs)
{
    constexpr bool Y = true;
    constexpr bool N = false;
    // Three rules give every row. The direction picks the ways, the link option opens the links
    // tabs of those ways, and a filter swaps a way's target tab for its filter tab. So "up, links"
    // is {Y, N, N, N, Y, N}, and adding a filter moves the last Y from slot 4 to slot 2.
    const TabCase cases[] = {
        {"up, links", Stair::e_stairUp, Y, N, {Y, N, N, N, Y, N}},
        {"up, links, filter", Stair::e_stairUp, Y, Y, {Y, N, Y, N, N, N}},
        {"up, no links", Stair::e_stairUp, N, N, {N, N, N, N, Y, N}},
        {"up, no links, filter", Stair::e_stairUp, N, Y, {N, N, Y, N, N, N}},
        {"down, links", Stair::e_stairDown, Y, N, {N, Y, N, N, N, Y}},
        {"down, links, filter", Stair::e_stairDown, Y, Y, {N, Y, N, Y, N, N}},
        {"down, no links", Stair::e_stairDown, N, N, {N, N, N, N, N, Y}},
        {"down, no links, filter", Stair::e_stairDown, N, Y, {N, N, N, Y, N, N}},
        {"both, links", Stair::e_stairBoth, Y, N, {Y, Y, N, N, Y, Y}},
        {"both, links, filter", Stair::e_stairBoth, Y, Y, {Y, Y, Y, Y, N, N}},
        {"both, no links", Stair::e_stairBoth, N, N, {N, N, N, N, Y, Y}},
        {"both, no links, filter", Stair::e_stairBoth, N, Y, {N, N, Y, Y, N, N}},
    };
    for (const TabCase& c : cases) {
        for (const SheetRoad road : {SheetRoad::Modal, SheetRoad::Clones}) {
            SCOPED_TRACE(std::string(c.name) + " on the " + KivoraTest::RoadName(road) + " road");
            Stair& stair = Named(SampleProject::MainStair);
            // The same stair serves all twelve rows on both roads, so each pass sets the
            // direction, both filter flags and the link option again. Leaving one out would let
            // the row before decide the result.
            stair.SetStairDirection(c.direction);
            stair.SetHasFilter(c.filter);
            stair.m_directionalFilter = c.filter;
            SetLinkOption(stair, c.specifyLinks ? CLinkRoutingProperties::e_specifyLinks
                                                : CLinkRoutingProperties::e_finalDestination);
            // Starts with every tab shut. No row expects that, so a dialog that never ran fails
            // the comparison.
            DirectionTabs shown{};
            EditOn(road, stair, [&shown](DialogView& d) {
                shown = DirectionTabsIn(d);
                d.Cancel();
            });
            EXPECT_EQ(c.tabs, shown);
        }
    }
}

TEST_F(StairSheetTest, AFilterForBothWaysOpensNeitherFilterNorTargetTabs)
{
    Stair& stair = Named(SampleProject::MainStair);
    // Only the filter itself is switched on and m_directionalFilter is left as it was. One filter
    // for both ways needs no page per way, yet it still shuts the target tabs, while both links
    // tabs stay open.
    stair.SetHasFilter(true);
    Edit(stair, [](DialogView& d) {
        EXPECT_EQ((DirectionTabs{true, true, false, false, false, false}), DirectionTabsIn(d));
        d.Cancel();
    });
}

// Each way's editor shows the links leaving by its end and writes back only into that way's routing, through its
// end, and only when the user changed something.
TEST_F(StairSheetTest, EachLinksPageWritesOnlyItsEnd)
{
    struct Case
    {
        const char* tab;
        bool up;
    };
    for (const Case c : {Case{"Links from Top", true}, Case{"Links from Bottom", false}}) {
        SCOPED_TRACE(c.tab);
        // Each pass gets its own project, because the first one changes the stair's routing and
        // the second must start from untouched data.
        KivoraTest::RecordingDataFactory fresh;
        Stair& stair = *fresh.Find<Stair>(SampleProject::MainStair);
        // For this two-way stair the top page belongs to the primary routing and the bottom page
        // to the secondary one. Whichever is not edited is copied beforehand, to prove that it
        // stays the same.
        CLinking& edited = c.up ? *stair.GetLinking(true) : *stair.GetSecondaryRouting();
        CLinking& other = c.up ? *stair.GetSecondaryRouting() : *stair.GetLinking(true);
        CLinking otherBefore = other;
        // A two-way stair's downward routing is named after it at every save.
        if (c.up) otherBefore.SetDescription("Main Stair downward links");
        // The sheet is built here and not through the harness's Edit, because the script below
        // needs to reach its two links pages.
        Sheet sheet(Caption);
        ui.OnDialog(Caption, [&](DialogView& d) {
            d.SelectTab(c.tab);
            // The target list is read from this page's own link control, so targets held by the
            // other links page cannot be taken for it.
            const DialogView editor((c.up ? sheet.GetTopLinksPage() : sheet.GetBottomLinksPage()).GetLinkControl());
            EXPECT_EQ((std::vector<std::string>{c.up ? "South Exit" : "Ticket Queue A",
                                                c.up ? "Taxi Rank Exit" : "Ticket Queue B"}),
                      editor.Items(IDC_ROUTE_TARGET_LIST));
            d.Click(IDC_ROUTE_FINAL_DESTINATION);
            d.Ok();
        });
        // The stair lives in the fresh factory, so that one is passed in and not the fixture's.
        ASSERT_EQ(IDOK, sheet.DoModal(&fresh, nullptr, &stair));
        EXPECT_EQ(CLinking::e_linkFinalDestination, edited.GetRouteMode());
        // Choosing final destination changes the mode but keeps the links: the two shown in the
        // list are still stored.
        EXPECT_EQ(2, edited.GetLinks().GetSize());
        ASSERT_EQ(1u, edited.GetEditUpdates().size());
        // The update must name the end it came through: the up proxy for the top page, the down
        // proxy for the bottom one. The cast gives both arms of the conditional a common pointer
        // type.
        EXPECT_EQ(c.up ? static_cast<CProxyObjectBase*>(stair.GetProxyUp()) : stair.GetProxyDown(),
                  edited.GetEditUpdates()[0].proxy);
        EXPECT_TRUE(other.IsEqualTo(otherBefore));
        EXPECT_TRUE(other.GetEditUpdates().empty());
        EXPECT_EQ("Main Stair downward links", stair.GetSecondaryRouting()->GetDescription());
        ExpectStairInvariant(stair);
    }
}

struct OneWayCase
{
    const char* name;
    const char* stair;
    const char* tab;
    bool up;
};

// A one-way stair keeps its links in the primary routing, whichever way it goes; its other routing is never named.
TEST_F(StairSheetTest, AOneWayStairsLinksGoIntoItsPrimaryRoutingThroughItsEnd)
{
    // The up stair is edited from its top page and the down stair from its bottom page. For the
    // down stair this differs from a two-way one, whose bottom page writes the secondary routing.
    const OneWayCase cases[] = {{"up", SampleProject::EastStair, "Links from Top", true},
                                {"down", SampleProject::WestStair, "Links from Bottom", false}};
    for (const OneWayCase& c : cases) {
        SCOPED_TRACE(c.name);
        Stair& stair = Named(c.stair);
        // Copied before the edit, because saving a two-way stair renames this routing and saving a
        // one-way stair must not.
        const CString secondaryName = stair.GetSecondaryRouting()->GetDescription();
        EXPECT_EQ(IDOK, Edit(stair, [&c](DialogView& d) {
                      d.SelectTab(c.tab);
                      // Dragging a bar of the percentage graph is a real change, which the page
                      // needs before it writes anything back.
                      d.DragBar("PercentageGraph", 0, 60);
                      d.Ok();
                  }));
        const CLinking& primary = *stair.GetLinking(true);
        // Ends the test when there is no update, since the first element is read next.
        ASSERT_EQ(1u, primary.GetEditUpdates().size());
        EXPECT_EQ(c.up ? static_cast<CProxyObjectBase*>(stair.GetProxyUp()) : stair.GetProxyDown(),
                  primary.GetEditUpdates()[0].proxy);
        EXPECT_EQ(secondaryName, stair.GetSecondaryRouting()->GetDescription());
        ExpectStairInvariant(stair);
    }
}

TEST_F(StairSheetTest, LinksLeftAloneAreNotWrittenBack)
{
    Stair& stair = Named(SampleProject::MainStair);
    EXPECT_EQ(IDOK, Edit(stair, [](DialogView& d) {
                  // Opening a links page fills it from the stair. With nothing changed on it, OK
                  // must send no update to either routing.
                  d.SelectTab("Links from Top");
                  d.SelectTab("Links from Bottom");
                  d.Ok();
              }));
    EXPECT_TRUE(stair.GetLinking(true)->GetEditUpdates().empty());
    EXPECT_TRUE(stair.GetSecondaryRouting()->GetEditUpdates().empty());
}

TEST_F(StairSheetTest, EachFilterPageShowsAndWritesItsOwnWaysFilter)
{
    Stair& stair = Named(SampleProject::NorthStair);
    // Kept to show that the change on the up page does not reach the text of the down filter.
    const CString downString = stair.GetFilterDown()->GetFilterString();
    EXPECT_EQ(IDOK, Edit(stair, [](DialogView& d) {
                  EXPECT_EQ((DirectionTabs{true, true, true, true, false, false}), DirectionTabsIn(d));
                  d.SelectTab("Up Filter");
                  EXPECT_EQ("All", d.Text(IDC_CATFILTER_METHOD));
                  d.SelectTab("Down Filter");
                  EXPECT_EQ("Selected attributes", d.Text(IDC_CATFILTER_METHOD));
                  // Going back to the first page after the second checks that each holds its own
                  // filter: "None" must land in the up filter and leave the down filter at
                  // selected attributes.
                  d.SelectTab("Up Filter");
                  d.SelectItem(IDC_CATFILTER_METHOD, "None");
                  d.Ok();
              }));
    EXPECT_EQ(CKivFilterBase::e_filterNone, stair.GetFilterUp()->GetFilterMethod());
    EXPECT_EQ(CKivFilterBase::e_filterSelectedAttributes, stair.GetFilterDown()->GetFilterMethod());
    EXPECT_EQ(downString, stair.GetFilterDown()->GetFilterString());
}

TEST_F(StairSheetTest, EachTargetPageWritesItsOwnWaysFocalPointFlag)
{
    Stair& stair = Named(SampleProject::MainStair);
    // Both flags are cleared first, so a single click on the check box must turn the flag on, and
    // a write to the wrong way would show.
    stair.m_upwardFocalPoint = false;
    stair.m_downwardFocalPoint = false;
    EXPECT_EQ(IDOK, Edit(stair, [](DialogView& d) {
                  d.SelectTab("Down Target Parameters");
                  d.Click(IDC_TARGET_FOCAL_POINT);
                  d.Ok();
              }));
    EXPECT_TRUE(stair.m_downwardFocalPoint);
    EXPECT_FALSE(stair.m_upwardFocalPoint);
}

// The pages of the way an existing one-way stair did not go hold nothing of it until the stair is saved with that
// way and opened again.
TEST_F(StairSheetTest, AWayAddedStaysShutUntilTheNextEdit)
{
    Stair& stair = Named(SampleProject::EastStair);
    ui.ExpectMessageBox(FromUp).Flags(MB_ICONINFORMATION);
    EXPECT_EQ(IDOK, Edit(stair, [](DialogView& d) {
                  d.Click(IDC_STAIR_BIDIRECTIONAL);
                  // The stair is now marked as two-way, but only the tabs of the way it already
                  // went are open.
                  EXPECT_EQ((DirectionTabs{true, false, false, false, true, false}), DirectionTabsIn(d));
                  // Switching the link option away and back, and choosing the direction once more,
                  // are all chances for the tabs to be worked out again. None of them may open the
                  // downward pages.
                  d.Click(IDC_STAIR_LINK_FINAL_DESTINATION);
                  d.Click(IDC_STAIR_LINK_SPECIFY);
                  d.Click(IDC_STAIR_BIDIRECTIONAL);
                  EXPECT_EQ((DirectionTabs{true, false, false, false, true, false}), DirectionTabsIn(d));
                  d.Ok();
              }));
    EXPECT_EQ(Stair::e_stairBoth, stair.GetStairDirection());
    ExpectStairInvariant(stair);
    // The link the stair had before stays in the primary routing, and the new downward way starts
    // with no links at all.
    EXPECT_THAT(LinksOf(*stair.GetLinking(true)), ElementsAre("Concourse Focal Point, top"));
    EXPECT_THAT(LinksOf(*stair.GetSecondaryRouting()), ElementsAre());
    // Opened again, the saved stair counts as an ordinary two-way one without a filter, so both
    // links tabs and both target tabs are available.
    EXPECT_EQ(IDCANCEL, Edit(stair, [](DialogView& d) {
                  EXPECT_EQ((DirectionTabs{true, true, false, false, true, true}), DirectionTabsIn(d));
                  d.Cancel();
              }));
}

// A stair's ends are part of it: a save that gives the stair an end or takes one away makes no document call for
// the end, and the end is there, named after the stair, as soon as the stair goes that way. On the clones road the
// editor's own write of the stair is the one call.
TEST_F(StairSheetTest, AChangedDirectionTellsTheDocumentOfNoEnd)
{
    struct Case
    {
        SheetRoad road;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {SheetRoad::Modal, {}},
        {SheetRoad::Clones,
         {"BeginModifyObject(\"Main Stair\", false, null, true)", "EndModifyObject(\"Main Stair\")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KivoraTest::RoadName(c.road));
        Stair& stair = Named(SampleProject::MainStair);
        // The pass before left this stair going up only. Without the reset, the second road would
        // have no direction to change.
        stair.SetStairDirection(Stair::e_stairBoth);
        // Cleared just before the edit, so the list compared below holds nothing from the set-up.
        factory.ClearCalls();
        EXPECT_EQ(IDOK, EditOn(c.road, stair, [](DialogView& d) {
                      d.Click(IDC_STAIR_UP);
                      d.Ok();
                  }));
        EXPECT_EQ(c.calls, Writes());
        // The downward end is gone as soon as the save is done, although no call in the list above
        // mentions it.
        EXPECT_EQ(nullptr, stair.GetProxyDown());
        ExpectStairInvariant(stair);
    }
}

// In the data-clones editor the pages outlive each stair: what the downward pages held of a two-way stair never
// reaches an up stair shown after it, even once that stair is made two-way.
TEST_F(StairSheetTest, TheNextStairInTheClonesEditorTakesNothingOfTheWayItDidNotGo)
{
    Stair& main = Named(SampleProject::MainStair);
    Stair& east = Named(SampleProject::EastStair);
    // A copy made before the edit, since the live routing may be changed by it.
    const CLinking eastPrimary = *east.GetLinking(true);
    EXPECT_EQ(IDOK, EditInClones(main, [](DialogView& d) {
                  d.SelectTab("Links from Bottom");
                  d.Click(IDC_ROUTE_FINAL_DESTINATION);
                  d.SelectTab("Down Target Parameters");
                  d.Click(IDC_TARGET_FOCAL_POINT);
                  // Picking another stair in the list moves the same open pages from Main Stair to
                  // East Stair. What was entered for the downward way has to be kept for the first
                  // and dropped for the second.
                  d.SelectItem(IDC_CLONES_LIST, SampleProject::EastStair);
                  d.SelectTab("Parameters");
                  d.Click(IDC_STAIR_BIDIRECTIONAL);
                  d.Ok();
              }));
    // The edit of the first stair is saved too, although another stair was showing when OK was
    // pressed.
    EXPECT_EQ(CLinking::e_linkFinalDestination, main.GetSecondaryRouting()->GetRouteMode());
    EXPECT_EQ(Stair::e_stairBoth, east.GetStairDirection());
    // East Stair has just gained its downward way, so it must be empty: no links, no final
    // destination mode and no focal point taken over from Main Stair.
    EXPECT_THAT(LinksOf(*east.GetSecondaryRouting()), ElementsAre());
    EXPECT_NE(CLinking::e_linkFinalDestination, east.GetSecondaryRouting()->GetRouteMode());
    EXPECT_FALSE(east.m_downwardFocalPoint);
    // The cast is there because LinksOf takes a reference that is not const.
    EXPECT_EQ(LinksOf(const_cast<CLinking&>(eastPrimary)), LinksOf(*east.GetLinking(true)));
    ExpectStairInvariant(main);
    ExpectStairInvariant(east);
}

TEST_F(StairSheetTest, AGroupOfAnUpAndABidirectionalStairLoadsBothWaysFromWhatTheyShare)
{
    Stair& east = Named(SampleProject::EastStair);
    Stair& north = Named(SampleProject::NorthStair);
    // A tab opens when at least one stair of the group would open it alone. East gives {Y, N, N,
    // N, Y, N} and North {Y, Y, Y, Y, N, N}, which together leave only the down target shut: the
    // one stair that goes down is targeted through its filter.
    EXPECT_EQ(IDCANCEL, Edit({&east, &north}, [](DialogView& d) {
                  // East goes up without a filter, North both ways with one filter per way.
                  EXPECT_EQ((DirectionTabs{true, true, true, true, true, false}), DirectionTabsIn(d));
                  d.Cancel();
              }));
    Stair& main = Named(SampleProject::MainStair);
    // Neither stair has a filter, so Main Stair adds both of its downward tabs to the upward ones
    // and the filter tabs stay shut.
    EXPECT_EQ(IDCANCEL, Edit({&east, &main}, [](DialogView& d) {
                  EXPECT_EQ((DirectionTabs{true, true, false, false, true, true}), DirectionTabsIn(d));
                  d.Cancel();
              }));
}

TEST_F(StairSheetTest, AGroupWritesOnlyTheRoutingSettingsTheUserChanged)
{
    Stair& north = Named(SampleProject::NorthStair);
    Stair& main = Named(SampleProject::MainStair);
    // The values differ on purpose, so the group page loads settings that its stairs do not share.
    // Writing back one common value for an untouched setting would change at least one stair.
    north.GetLinking(true)->SetPercentOfFollowers(10);
    main.GetLinking(true)->SetPercentOfFollowers(20);
    main.GetSecondaryRouting()->SetPercentOfFollowers(25);
    north.GetLinking(true)->m_useTargetAvailability = true;
    main.GetLinking(true)->m_useTargetAvailability = false;
    EXPECT_EQ(IDOK, Edit({&north, &main}, [](DialogView& d) {
                  d.SelectTab("Links from Top");
                  // The number of followers becomes 30 in both primary routings. The 25 in the
                  // downward routing and the two different availability flags must come through as
                  // they were.
                  d.SetText(IDC_ROUTE_FOLLOWERS, "30");
                  d.Ok();
              }));
    EXPECT_EQ(30, north.GetLinking(true)->GetPercentOfFollowers());
    EXPECT_EQ(30, main.GetLinking(true)->GetPercentOfFollowers());
    EXPECT_EQ(25, main.GetSecondaryRouting()->GetPercentOfFollowers());
    EXPECT_TRUE(north.GetLinking(true)->m_useTargetAvailability);
    EXPECT_FALSE(main.GetLinking(true)->m_useTargetAvailability);
    // A plain setting like this one is written without recording an update of the links.
    EXPECT_TRUE(north.GetLinking(true)->GetEditUpdates().empty());
    ExpectStairInvariant(north);
    ExpectStairInvariant(main);
}

TEST_F(StairSheetTest, AGroupOkThatLeavesTheFilterPagesAloneChangesNoFilter)
{
    Stair& north = Named(SampleProject::NorthStair);
    Stair& main = Named(SampleProject::MainStair);
    // Gives Main Stair one filter per way, with methods unlike North's: none against all for up,
    // all against selected attributes for down. Both pages therefore load a mixed value, and
    // saving any single method would alter a stair.
    main.SetHasFilter(true);
    main.m_directionalFilter = true;
    main.GetFilterUp()->SetFilterMethod(CKivFilterBase::e_filterNone);
    main.GetFilterDown()->SetFilterMethod(CKivFilterBase::e_filterAll);
    const std::unique_ptr<Stair> northBefore = Snapshot(north);
    const std::unique_ptr<Stair> mainBefore = Snapshot(main);
    EXPECT_EQ(IDOK, Edit({&north, &main}, [](DialogView& d) {
                  d.SelectTab("Up Filter");
                  d.SelectTab("Down Filter");
                  d.Ok();
              }));
    // Only the filters are compared, since they are what this test is about.
    EXPECT_TRUE(north.GetFilterUp()->IsEqualTo(*northBefore->GetFilterUp()));
    EXPECT_TRUE(north.GetFilterDown()->IsEqualTo(*northBefore->GetFilterDown()));
    EXPECT_TRUE(main.GetFilterUp()->IsEqualTo(*mainBefore->GetFilterUp()));
    EXPECT_TRUE(main.GetFilterDown()->IsEqualTo(*mainBefore->GetFilterDown()));
}

TEST_F(StairSheetTest, AGroupFilterChangeReachesEveryStairGoingThatWay)
{
    Stair& north = Named(SampleProject::NorthStair);
    Stair& main = Named(SampleProject::MainStair);
    // Main Stair needs a filter per way here, or the down filter page would have nothing of its
    // own to write.
    main.SetHasFilter(true);
    main.m_directionalFilter = true;
    EXPECT_EQ(IDOK, Edit({&north, &main}, [](DialogView& d) {
                  d.SelectTab("Down Filter");
                  d.SelectItem(IDC_CATFILTER_METHOD, "None");
                  d.Ok();
              }));
    EXPECT_EQ(CKivFilterBase::e_filterNone, north.GetFilterDown()->GetFilterMethod());
    EXPECT_EQ(CKivFilterBase::e_filterNone, main.GetFilterDown()->GetFilterMethod());
    // The up filter keeps its method, so the change made on the down page stays with its own way.
    EXPECT_EQ(CKivFilterBase::e_filterAll, north.GetFilterUp()->GetFilterMethod());
}

TEST_F(StairSheetTest, AGroupTargetChangeReachesTheStairsGoingThatWayWithoutAFilter)
{
    Stair& east = Named(SampleProject::EastStair);
    Stair& service = Named(SampleProject::ServiceStair);
    Stair& main = Named(SampleProject::MainStair);
    Stair& north = Named(SampleProject::NorthStair);
    // Clears both flags on all four stairs, so every flag found set later was set by one of the
    // two edits.
    for (Stair* stair : {&east, &service, &main, &north})
        stair->m_upwardFocalPoint = stair->m_downwardFocalPoint = false;
    EXPECT_EQ(IDOK, Edit({&east, &service}, [](DialogView& d) {
                  d.SelectTab("Up Target Parameters");
                  d.Click(IDC_TARGET_FOCAL_POINT);
                  d.Ok();
              }));
    EXPECT_TRUE(east.m_upwardFocalPoint);
    EXPECT_TRUE(service.m_upwardFocalPoint);
    EXPECT_FALSE(east.m_downwardFocalPoint) << "an up stair has no downward target";
    // Main Stair has no filter and so opens the down target tab for the pair. The change must
    // reach it and pass over North, which shares the dialog but has filters.
    EXPECT_EQ(IDOK, Edit({&main, &north}, [](DialogView& d) {
                  d.SelectTab("Down Target Parameters");
                  d.Click(IDC_TARGET_FOCAL_POINT);
                  d.Ok();
              }));
    EXPECT_TRUE(main.m_downwardFocalPoint);
    EXPECT_FALSE(main.m_upwardFocalPoint);
    EXPECT_FALSE(north.m_downwardFocalPoint) << "a stair with a filter is targeted through it";
}

TEST_F(StairSheetTest, AGroupWriteBackStopsAtAnElementThatStandsForNoStair)
{
    Stair& main = Named(SampleProject::MainStair);
    Stair& north = Named(SampleProject::NorthStair);
    Exit& exit = *factory.Find<Exit>(SampleProject::NorthExit);
    Stair& east = Named(SampleProject::EastStair);
    // Called directly and not through the harness, so the answer of its write-back can be read
    // afterwards.
    AnsweringSheet sheet;
    CGenericObjectArray objects;
    // The order is the point of the test. Main is a stair, the proxy stands for North, the exit
    // stands for no stair, and East comes after it. The vector type is spelled out because a
    // braced list of different pointer types has no type of its own.
    for (CGenericObject* object : std::vector<CGenericObject*>{&main, north.GetProxyUp(), &exit, &east})
        objects.Add(object);
    ui.OnDialog(Caption, [](DialogView& d) {
        d.Click(IDC_STAIR_BIDIRECTIONAL);
        d.Click(IDC_STAIR_LINK_FINAL_DESTINATION);
        d.Ok();
    });
    // The dialog still ends with IDOK; the early stop shows only in the recorded answer of 0.
    EXPECT_EQ(IDOK, sheet.DoModal(&factory, nullptr, objects));
    objects.RemoveAll();
    EXPECT_EQ(0, sheet.m_writeBack);
    EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, main.GetLinkPropertyMode());
    // Written although the array held only North's upper end, so a proxy is followed to its stair.
    EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, north.GetLinkPropertyMode());
    // East stood behind the exit and was never reached, so it keeps both its link option and its
    // direction.
    EXPECT_EQ(CLinkRoutingProperties::e_specifyLinks, east.GetLinkPropertyMode());
    EXPECT_EQ(Stair::e_stairUp, east.GetStairDirection());
    ExpectStairInvariant(main);
    ExpectStairInvariant(north);
    ExpectStairInvariant(east);
}

TEST_F(StairSheetTest, AReadOnlyModelLeavesOnlyCancel)
{
    factory.SetReadOnly(true);
    Edit(Named(SampleProject::MainStair), [](DialogView& d) {
        EXPECT_FALSE(d.IsEnabled(IDOK));
        // A sheet without an Apply button passes as well; if there is one, it must be disabled.
        EXPECT_FALSE(d.Has(ID_APPLY_NOW) && d.IsEnabled(ID_APPLY_NOW));
        EXPECT_TRUE(d.IsEnabled(IDCANCEL));
        d.Cancel();
    });
}

// Adds the road as a parameter while keeping the helpers of the plain fixture.
class StairSheetRoadTest : public StairSheetTest, public testing::WithParamInterface<SheetRoad>
{
};

TEST_P(StairSheetRoadTest, CancelWritesNothing)
{
    Stair& stair = Named(SampleProject::NorthStair);
    const std::unique_ptr<Stair> before = Snapshot(stair);
    factory.ClearCalls();
    EditOn(GetParam(), stair, [](DialogView& d) {
        // Changes are made on the parameters page and on a filter page, so Cancel has to discard
        // the work of more than one page.
        d.SetText(IDC_STAIR_DESCRIPTION, "Grand Stair");
        d.Click(IDC_STAIR_UP);
        d.SelectTab("Up Filter");
        d.SelectItem(IDC_CATFILTER_METHOD, "None");
        d.Cancel();
    });
    EXPECT_TRUE(before->IsEqualTo(stair));
    // No write may be announced to the document either, on the clones road included.
    EXPECT_THAT(Writes(), ElementsAre());
}

TEST_P(StairSheetRoadTest, OkWritesEveryWaysPages)
{
    Stair& stair = Named(SampleProject::MainStair);
    // Cleared so that the one click on the check box below has to turn it on.
    stair.m_upwardFocalPoint = false;
    EXPECT_EQ(IDOK, EditOn(GetParam(), stair, [](DialogView& d) {
                  d.SetText(IDC_STAIR_DESCRIPTION, "Grand Stair");
                  d.SelectTab("Links from Bottom");
                  d.Click(IDC_ROUTE_FINAL_DESTINATION);
                  d.SelectTab("Up Target Parameters");
                  d.Click(IDC_TARGET_FOCAL_POINT);
                  d.Ok();
              }));
    // The edit renamed the stair, so it is looked up under its new name, which also proves that
    // the name was saved.
    Stair& written = Named("Grand Stair");
    EXPECT_TRUE(written.m_upwardFocalPoint);
    EXPECT_EQ(CLinking::e_linkFinalDestination, written.GetSecondaryRouting()->GetRouteMode());
    // The downward routing takes its name from the stair at the save, so it must follow the new
    // name and not keep "Main Stair".
    EXPECT_EQ("Grand Stair downward links", written.GetSecondaryRouting()->GetDescription());
    ExpectStairInvariant(written);
}

// Both tests of this fixture run once on each road, with the road's name in the test name.
INSTANTIATE_TEST_SUITE_P(Roads, StairSheetRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             return KivoraTest::RoadName(info.param);
                         });

} // namespace
