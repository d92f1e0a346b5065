// The routing editor as a user works it on a node sheet: the display rules per method, usage and node, the
// percentage-total warning, percentages edited on the bar graph, the final-destination usage, and what the links
// page writes back through the sheet on OK (and not on Cancel), per stair end and for nodes edited together.

#include "tests/routing/RoutingEditorSheetTest.h"

#include "platform/kivora/CLinkRoutingProperties.h"
#include "platform/kivora/CLinking.h"
#include "platform/kivora/CModelQueue.h"
#include "platform/kivora/CQueueGroup.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Direction_Modifier.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/kivora/LevelExit.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageBox.h"
#include "resources/tables/RoutingEditor.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::NodeTestSheet;
using KivoraTest::RecordingDataFactory;
using KivoraTest::SampleProject;
using testing::ElementsAre;
using Ids = std::vector<int>;

// The bar graph is no template control: it is found by its window name.
constexpr const char* Graph = "PercentageGraph";
// The id the dialog gives its graph window. It lets the graph stand among the template controls in
// the lists below; Ref turns it back into the window name for the driver.
constexpr int GraphId = Route_Type_Dialog::PercentageGraphId;

// The controls the display rules decide, in template order; the graph by GraphId. The final-destination template
// has only some of them.
const Ids kNodeLinksControls = {IDC_ROUTE_PERCENTAGE,
                                IDC_ROUTE_TYPE,
                                IDC_ROUTE_CHOICE,
                                IDC_ROUTE_FINAL_DESTINATION,
                                IDC_ROUTE_DECISION_GROUP,
                                IDC_ROUTE_SHORTEST_DISTANCE,
                                IDC_ROUTE_FEWEST_OCCUPANTS,
                                IDC_ROUTE_AVAILABILITY_GROUP,
                                IDC_ROUTE_USE_TARGET_AVAILABILITY,
                                GraphId,
                                IDC_ROUTE_ENTITY_LIST,
                                IDC_ROUTE_FINAL_DESTINATION_LIST,
                                IDC_ROUTE_TARGET_LIST,
                                IDC_ROUTE_WARNING,
                                IDC_ROUTE_ENTITY_HINT,
                                IDC_ROUTE_FINAL_DESTINATION_HINT,
                                IDC_ROUTE_UNIFORM,
                                IDC_ROUTE_COPY_GROUP,
                                IDC_ROUTE_COPY_FROM,
                                IDC_ROUTE_COPY_TO,
                                IDC_ROUTE_COPY_NOTE,
                                IDC_ROUTE_LEADERS,
                                IDC_ROUTE_LEADERS_LABEL,
                                IDC_ROUTE_FOLLOWERS,
                                IDC_ROUTE_FOLLOWERS_LABEL};
// Shown in every state (the radios, the availability box, the copy buttons).
const Ids kAlwaysShown = {IDC_ROUTE_PERCENTAGE,
                          IDC_ROUTE_TYPE,
                          IDC_ROUTE_CHOICE,
                          IDC_ROUTE_FINAL_DESTINATION,
                          IDC_ROUTE_AVAILABILITY_GROUP,
                          IDC_ROUTE_USE_TARGET_AVAILABILITY,
                          IDC_ROUTE_COPY_GROUP,
                          IDC_ROUTE_COPY_FROM,
                          IDC_ROUTE_COPY_TO,
                          IDC_ROUTE_COPY_NOTE};
const Ids kLeadersAndFollowers = {IDC_ROUTE_LEADERS, IDC_ROUTE_LEADERS_LABEL, IDC_ROUTE_FOLLOWERS,
                                  IDC_ROUTE_FOLLOWERS_LABEL};

// Sorts the joined ids, so that the order in which a case names them does not matter when they are
// compared with the result of LooksOf, which is sorted too. Duplicates are kept, so a control
// named in two parts would make a case fail.
Ids Join(std::initializer_list<Ids> parts)
{
    Ids all;
    for (const Ids& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    std::sort(all.begin(), all.end());
    return all;
}

// The one control with the id inside the editor the page shows; the graph by its name.
ControlRef Ref(int id)
{
    return id == GraphId ? ControlRef(Graph) : ControlRef(id);
}

struct Looks
{
    Ids shown;
    Ids disabled; // of those shown
};

// Collects which of the given controls are shown, and which of those are disabled. A control that
// is hidden or not in the template goes into neither list, so a test that cares whether a hidden
// control is also disabled has to ask for that itself.
Looks LooksOf(const DialogView& d, const Ids& controls)
{
    Looks looks;
    for (const int id : controls) {
        // Has comes first, since the final-destination template lacks some of these ids and
        // visibility is asked just for a control that exists.
        if (!d.Has(Ref(id)) || !d.IsVisible(Ref(id))) continue;
        looks.shown.push_back(id);
        if (!d.IsEnabled(Ref(id))) looks.disabled.push_back(id);
    }
    std::sort(looks.shown.begin(), looks.shown.end());
    std::sort(looks.disabled.begin(), looks.disabled.end());
    return looks;
}

class RoutingEditorWindowTest : public KivoraTest::RoutingEditorSheetTest
{
};

// Every state of the display rules, by the method loaded or chosen, the usage, the node and the restriction.
struct DisplayCase
{
    // Also becomes the end of the test's name at the instantiation below, so it has to be unique
    // and hold nothing but letters, digits and underscores.
    const char* name;
    const char* node;
    // Which pages the sheet gets; left unset for the cases that go to the Final Destinations tab.
    std::optional<NodeTestSheet::Pages> pages;
    const char* tab;  // the page to show, or null for the first
    int click;        // a method radio the user clicks, or 0
    bool restricted;  // entity choice only, to delay points
    bool copyRouting; // the copy buttons are offered
    // This list and the next are compared with sorted ones, so they have to be in ascending order
    // of id, either through Join or as written.
    Ids shown;
    Ids disabled;
};

// gtest finds this by the argument's type and prints the case's name in its messages instead of
// the bytes of the struct.
void PrintTo(const DisplayCase& c, std::ostream* os)
{
    *os << c.name;
}

const NodeTestSheet::Pages Links = NodeTestSheet::Pages::Links;
const std::optional<NodeTestSheet::Pages> WithFinalDestinations = std::nullopt;
// Several cases use this list directly, without the sorting in Join, so its two ids have to stand
// in ascending order here.
const Ids kAvailability = {IDC_ROUTE_AVAILABILITY_GROUP, IDC_ROUTE_USE_TARGET_AVAILABILITY};
const Ids kDecision = {IDC_ROUTE_DECISION_GROUP, IDC_ROUTE_SHORTEST_DISTANCE, IDC_ROUTE_FEWEST_OCCUPANTS};
const Ids kCopying = {IDC_ROUTE_COPY_GROUP, IDC_ROUTE_COPY_FROM, IDC_ROUTE_COPY_TO, IDC_ROUTE_COPY_NOTE};
// The final-destination usage shows neither the entity-type nor the final-destination radio, so
// kAlwaysShown does not fit it. Its cases add the copy controls through kCopying.
const Ids kFinalDestinationAlways = {IDC_ROUTE_PERCENTAGE, IDC_ROUTE_CHOICE, IDC_ROUTE_AVAILABILITY_GROUP,
                                     IDC_ROUTE_USE_TARGET_AVAILABILITY};

// Built at start-up from the lists above, which therefore have to be defined before it in this
// file. The two availability controls are enabled in the cases that end up by percentage and
// disabled in the others. EntityChoiceChosen, for instance, loads the desk by percentage and
// clicks the radio; the graph, the warning and the uniform button then give way to the decision
// group and the target list.
const DisplayCase kDisplayCases[] = {
    {"PercentageLoaded",
     SampleProject::InformationDesk,
     Links,
     nullptr,
     0,
     false,
     true,
     Join({kAlwaysShown, {GraphId, IDC_ROUTE_WARNING, IDC_ROUTE_UNIFORM}, kLeadersAndFollowers}),
     {}},
    {"EntityTypeChosen", SampleProject::InformationDesk, Links, nullptr, IDC_ROUTE_TYPE, false, true,
     Join({kAlwaysShown, {IDC_ROUTE_ENTITY_LIST, IDC_ROUTE_ENTITY_HINT}}), kAvailability},
    {"EntityChoiceChosen", SampleProject::InformationDesk, Links, nullptr, IDC_ROUTE_CHOICE, false, true,
     Join({kAlwaysShown, kDecision, {IDC_ROUTE_TARGET_LIST}, kLeadersAndFollowers}), kAvailability},
    {"FinalDestinationChosen", SampleProject::InformationDesk, Links, nullptr, IDC_ROUTE_FINAL_DESTINATION, false, true,
     Join({kAlwaysShown, {IDC_ROUTE_FINAL_DESTINATION_LIST, IDC_ROUTE_FINAL_DESTINATION_HINT}}), kAvailability},
    {"PercentageChosenBack",
     SampleProject::TicketQueueA,
     Links,
     nullptr,
     IDC_ROUTE_PERCENTAGE,
     false,
     true,
     Join({kAlwaysShown, {GraphId, IDC_ROUTE_WARNING, IDC_ROUTE_UNIFORM}, kLeadersAndFollowers}),
     {}},
    {"NoMethodShowsEverythingAndOnlyTheAvailabilityIsOff", SampleProject::TicketQueues, Links, nullptr, 0, false, true,
     Join({kAlwaysShown,
           kDecision,
           {GraphId, IDC_ROUTE_ENTITY_LIST, IDC_ROUTE_FINAL_DESTINATION_LIST, IDC_ROUTE_TARGET_LIST, IDC_ROUTE_WARNING,
            IDC_ROUTE_ENTITY_HINT, IDC_ROUTE_FINAL_DESTINATION_HINT, IDC_ROUTE_UNIFORM},
           kLeadersAndFollowers}),
     // Nothing to split or copy without links.
     Join({kAvailability, {IDC_ROUTE_UNIFORM, IDC_ROUTE_COPY_TO}})},
    {"EntityChoiceOnlyWhateverTheMethod", SampleProject::InformationDesk, Links, nullptr, 0, true, true,
     Join({kAlwaysShown, kDecision, {IDC_ROUTE_TARGET_LIST}, kLeadersAndFollowers}),
     // Both queues, the only nodes to copy from, lead to the desk.
     Join({{IDC_ROUTE_PERCENTAGE, IDC_ROUTE_TYPE, IDC_ROUTE_CHOICE, IDC_ROUTE_FINAL_DESTINATION,
            IDC_ROUTE_SHORTEST_DISTANCE, IDC_ROUTE_FEWEST_OCCUPANTS, IDC_ROUTE_COPY_FROM},
           kAvailability,
           kLeadersAndFollowers})},
    {"WithoutCopying",
     SampleProject::InformationDesk,
     Links,
     nullptr,
     0,
     false,
     false,
     Join({{IDC_ROUTE_PERCENTAGE, IDC_ROUTE_TYPE, IDC_ROUTE_CHOICE, IDC_ROUTE_FINAL_DESTINATION},
           kAvailability,
           {GraphId, IDC_ROUTE_WARNING, IDC_ROUTE_UNIFORM},
           kLeadersAndFollowers}),
     {}},
    {"FinalDestinationsByPercentage",
     SampleProject::SouthboundTransfer,
     WithFinalDestinations,
     "Final Destinations",
     0,
     false,
     true,
     Join({kFinalDestinationAlways, kCopying, {GraphId, IDC_ROUTE_WARNING, IDC_ROUTE_UNIFORM}, kLeadersAndFollowers}),
     {}},
    {"FinalDestinationsByEntityChoice", SampleProject::SouthboundTransfer, WithFinalDestinations, "Final Destinations",
     IDC_ROUTE_CHOICE, false, true,
     Join({kFinalDestinationAlways, kCopying, {IDC_ROUTE_TARGET_LIST}, kLeadersAndFollowers}), kAvailability},
};

class DisplayRulesTest : public RoutingEditorWindowTest, public testing::WithParamInterface<DisplayCase>
{
};

TEST_P(DisplayRulesTest, ShowAndEnableWhatTheStateUses)
{
    const DisplayCase& c = GetParam();
    CGenericObject& node = Named(c.node);
    // Filled inside the script, while the dialog exists, and compared after Edit has returned. The
    // second callback gets the editor object itself, for the two settings that are made in code
    // and not by a click.
    Looks looks;
    Edit(
        node, c.pages,
        [&](DialogView& d) {
            // The page is chosen before the method, since on a sheet with two editors the click is
            // meant for the one shown.
            if (c.tab != nullptr) d.SelectTab(c.tab);
            if (c.click != 0) d.Click(c.click);
            // Both pages' editors have the controls: the one shown is read.
            const DialogView editor(Editor(c.tab != nullptr));
            looks = LooksOf(editor, kNodeLinksControls);
            d.Cancel();
        },
        [&](Route_Type_Dialog& editor) {
            if (c.restricted) editor.SetRestrictionMode(Route_Type_Dialog::e_entityChoiceOnly);
            if (!c.copyRouting) editor.DisableCopyRouting();
        });
    EXPECT_EQ(c.shown, looks.shown);
    EXPECT_EQ(c.disabled, looks.disabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayRulesTest, testing::ValuesIn(kDisplayCases),
                         [](const testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

// The percentages of the routing's links, in order.
std::vector<float> Percentages(const CLinking& routing)
{
    std::vector<float> percentages;
    for (const CVantelUlvoLink& link : routing.GetLinks())
        percentages.push_back(link.GetPercentage());
    return percentages;
}

TEST_F(RoutingEditorWindowTest, TheWarningTellsHowFarThePercentagesAreFrom100)
{
    struct Case
    {
        const char* name;
        float second; // the desk's first link keeps 50
        const char* warning;
    };
    // The limit lies between the second and third case: 50 + 49.99995 misses 100 by 0.00005 and
    // stays silent, while 50 + 49.9998 misses it by 0.0002 and warns. The text has three decimals,
    // so that warning reads 100.000% with 0.000% remaining. Above 100 the remainder turns
    // negative: 50 + 60.5 leaves -10.500.
    const Case cases[] = {
        {"Exact", 50.0F, ""},
        {"WithinTheTypedPrecision", 49.99995F, ""},
        {"JustBeyondIt", 49.9998F,
         "Warning: Percentages should total 100%. Current total is 100.000% (0.000% Remaining)"},
        {"Short", 40.0F, "Warning: Percentages should total 100%. Current total is 90.000% (10.000% Remaining)"},
        {"Over", 60.5F, "Warning: Percentages should total 100%. Current total is 110.500% (-10.500% Remaining)"},
    };
    auto& desk = Node<Delay_Point>(SampleProject::InformationDesk);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same desk serves every case. Both shares are set each time and the sheet is
        // cancelled, which leaves the stored links as they are, so no case builds on the one
        // before.
        CVantelUlvoLinkArray& links = desk.GetLinking(true)->GetLinks();
        links.GetAt(0).SetPercentage(50.0F);
        links.GetAt(1).SetPercentage(c.second);
        Edit(desk, [&](DialogView& d) {
            EXPECT_EQ(c.warning, d.Text(IDC_ROUTE_WARNING));
            d.Cancel();
        });
    }
}

TEST_F(RoutingEditorWindowTest, ANodeWithoutLinksOffersOnlyToAddAndWarnsOfNothingShared)
{
    auto& levelExit = Node<LevelExit>(SampleProject::ConcourseLevelExit);
    // Puts the node into the percentage method, so that the warning belongs to the state shown:
    // without links the total is 0 and the full 100 remains.
    levelExit.GetLinking(true)->SetRouteMode(CLinking::e_linkPercentage);
    Edit(levelExit, [](DialogView& d) {
        EXPECT_EQ("Warning: Percentages should total 100%. Current total is 0.000% (100.000% Remaining)",
                  d.Text(IDC_ROUTE_WARNING));
        EXPECT_TRUE(d.IsEnabled(IDC_ROUTE_ADD_LINK));
        // Deleting, splitting evenly and copying out need a link to work on. Copying in can supply
        // the first ones, so it stays on.
        EXPECT_FALSE(d.IsEnabled(IDC_ROUTE_DELETE_LINK));
        EXPECT_FALSE(d.IsEnabled(IDC_ROUTE_UNIFORM));
        EXPECT_FALSE(d.IsEnabled(IDC_ROUTE_COPY_TO));
        EXPECT_TRUE(d.IsEnabled(IDC_ROUTE_COPY_FROM));
        d.Cancel();
    });
}

TEST_F(RoutingEditorWindowTest, AReadOnlyModelOffersNoCopyingToOtherNodes)
{
    factory.SetReadOnly(true);
    Edit(Node<Delay_Point>(SampleProject::InformationDesk), [](DialogView& d) {
        // The desk has links, and in a writable model both copy buttons are enabled for it, as the
        // PercentageLoaded case shows. The read-only flag is thus what switches this one off.
        EXPECT_FALSE(d.IsEnabled(IDC_ROUTE_COPY_TO));
        EXPECT_TRUE(d.IsEnabled(IDC_ROUTE_COPY_FROM));
        d.Cancel();
    });
}

TEST_F(RoutingEditorWindowTest, TheWarningFollowsABarDraggedAndOkWritesTheBars)
{
    auto& desk = Node<Delay_Point>(SampleProject::InformationDesk);
    // Edit returns what the sheet was closed with, after the script has run inside it. The routing
    // is checked after that, because the write happens on OK.
    EXPECT_EQ(IDOK, Edit(desk, [](DialogView& d) {
                  EXPECT_EQ("", d.Text(IDC_ROUTE_WARNING));
                  // Sorted by name: the platform focal point (25), then the transfer (75).
                  d.DragBar(Graph, 1, 60);
                  // The bars now add up to 25 + 60 = 85. The text has to follow the drag at once,
                  // before anything is written.
                  EXPECT_EQ("Warning: Percentages should total 100%. Current total is 85.000% (15.000% Remaining)",
                            d.Text(IDC_ROUTE_WARNING));
                  d.Ok();
              }));
    const CLinking& routing = *desk.GetLinking(true);
    EXPECT_EQ((std::vector<float>{25, 60}), Percentages(routing));
    // The bar moved: the project is told, with the method shown.
    ASSERT_EQ(1u, routing.GetEditUpdates().size());
    EXPECT_EQ(CLinking::e_linkPercentage, routing.GetEditUpdates()[0].mode);
    EXPECT_EQ(&desk, routing.GetEditUpdates()[0].node);
}

TEST_F(RoutingEditorWindowTest, AValueBeingTypedOnTheGraphCountsWhenOkIsPressed)
{
    auto& desk = Node<Delay_Point>(SampleProject::InformationDesk);
    EXPECT_EQ(IDOK, Edit(desk, [](DialogView& d) {
                  d.DragBar(Graph, 1, 50);
                  // Bar 1 already stands at 50, and the 50 typed on bar 0 is not confirmed with
                  // Enter. OK has to take over the open edit field before it writes the bars;
                  // otherwise the result would be 25 and 50.
                  d.OpenBarValueEdit(Graph, 0);
                  d.Type("50");
                  d.Ok();
              }));
    EXPECT_EQ((std::vector<float>{50, 50}), Percentages(*desk.GetLinking(true)));
}

// Hosts that change the working links from outside refresh the editor: the bars go into the links first.
TEST_F(RoutingEditorWindowTest, ARefreshKeepsTheBarsInTheLinks)
{
    auto& desk = Node<Delay_Point>(SampleProject::InformationDesk);
    Edit(desk, [this](DialogView& d) {
        d.DragBar(Graph, 1, 40);
        Route_Type_Dialog& editor = Editor();
        // The refresh builds the bars from the working links again. If the dragged value were not
        // stored in them first, bar 1 would jump back to 75 and the warning would disappear.
        editor.RefreshControl();
        EXPECT_EQ((std::vector<float>{25, 40}), Percentages(editor.GetWorkingRouting()));
        EXPECT_EQ(40.0F, editor.GetPercentageGraph().m_graph.GetEntry(1));
        EXPECT_EQ("Warning: Percentages should total 100%. Current total is 65.000% (35.000% Remaining)",
                  d.Text(IDC_ROUTE_WARNING));
        d.Cancel();
    });
}

TEST_F(RoutingEditorWindowTest, CancelWritesNothing)
{
    auto& desk = Node<Delay_Point>(SampleProject::InformationDesk);
    const std::unique_ptr<CLinking> before = Snapshot(*desk.GetLinking(true));
    EXPECT_EQ(IDCANCEL, Edit(desk, [](DialogView& d) {
                  // One change of each kind: a bar, the method, the decision and the leaders, so
                  // that any of them written early would break the comparison below. The decision
                  // radio comes after the entity-choice radio because that method is what brings
                  // it up.
                  d.DragBar(Graph, 1, 50);
                  d.Click(IDC_ROUTE_CHOICE);
                  d.Click(IDC_ROUTE_FEWEST_OCCUPANTS);
                  d.SetText(IDC_ROUTE_LEADERS, "40");
                  d.Cancel();
              }));
    EXPECT_TRUE(desk.GetLinking(true)->IsEqualTo(*before));
    EXPECT_TRUE(desk.GetLinking(true)->GetEditUpdates().empty());
}

// The project hears of the edit exactly when the user chose another method or moved a bar.
TEST_F(RoutingEditorWindowTest, TheProjectIsToldOfTheEditOnlyWhenLinksOrBarsChanged)
{
    struct Case
    {
        const char* name;
        std::function<void(DialogView&)> act;
        // How many edit updates the routing holds afterwards. A setting can be written without
        // one: LeadersOnly expects 30 leaders in the routing and a count of 0.
        std::size_t told;
        CLinking::LinkMethod method;
        std::int32_t leaders;
        std::int32_t entityChoiceMethod;
    };
    const Case cases[] = {
        {"Nothing", [](DialogView&) {}, 0, CLinking::e_linkPercentage, 0, CLinking::ShortestDistance},
        {"LeadersOnly", [](DialogView& d) { d.SetText(IDC_ROUTE_LEADERS, "30"); }, 0, CLinking::e_linkPercentage, 30,
         CLinking::ShortestDistance},
        {"MethodChosen",
         [](DialogView& d) {
             d.Click(IDC_ROUTE_CHOICE);
             d.Click(IDC_ROUTE_FEWEST_OCCUPANTS);
         },
         1, CLinking::e_linkEntityChoice, 0, CLinking::FewestOccupants},
        {"BarMoved", [](DialogView& d) { d.DragBar(Graph, 0, 10); }, 1, CLinking::e_linkPercentage, 0,
         CLinking::ShortestDistance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // OK writes into the project, so each case gets a project of its own, and the sheet is run
        // here directly against it. A shared one would carry the 30 leaders of the second case
        // into the third, which expects 0.
        RecordingDataFactory fresh;
        auto& desk = *fresh.Find<Delay_Point>(SampleProject::InformationDesk);
        NodeTestSheet sheet(NodeTestSheet::Pages::Links);
        sheet.SetTitle(desk.GetDescription());
        // Registered before DoModal, which does not return until the sheet is closed. The script
        // is tied to the dialog by its title, so the title set above has to be this same name.
        ui.OnDialog(SampleProject::InformationDesk, [&](DialogView& d) {
            c.act(d);
            d.Ok();
        });
        ASSERT_EQ(IDOK, sheet.DoModal(&fresh, nullptr, &desk));
        const CLinking& routing = *desk.GetLinking(true);
        EXPECT_EQ(c.told, routing.GetEditUpdates().size());
        EXPECT_EQ(c.method, routing.GetRouteMode());
        EXPECT_EQ(c.leaders, routing.GetPercentOfLeaders());
        EXPECT_EQ(c.entityChoiceMethod, routing.m_entityChoiceMethod);
    }
}

TEST_F(RoutingEditorWindowTest, TheLinksPageTitlesAndTemplateFollowTheUsage)
{
    auto& transfer = Node<Direction_Modifier>(SampleProject::SouthboundTransfer);
    transfer.m_changeTarget = true;
    Edit(transfer, ModifierSheet, [this](DialogView& d) {
        EXPECT_THAT(d.Tabs(), ElementsAre("Parameters", "Entity Filter", "Links", "Target Rules", "Final Destinations",
                                          "Condition"));
        d.SelectTab("Links");
        EXPECT_EQ("Link by percentage weighting", d.Text(IDC_ROUTE_PERCENTAGE));
        d.SelectTab("Final Destinations");
        // The editors on the two pages use the same ids. From here on the texts are read through
        // the final-destination editor, since asking the whole sheet could find the radio of the
        // links page.
        const DialogView editor(Editor(true));
        EXPECT_EQ("Assign by percentage weighting", editor.Text(IDC_ROUTE_PERCENTAGE));
        EXPECT_EQ("Assign by entity choice: shortest distance", editor.Text(IDC_ROUTE_CHOICE));
        EXPECT_EQ("Add Destination...", editor.Text(IDC_ROUTE_ADD_LINK));
        // This template has no radio for the entity type and none for the decision, which is why
        // its entity-choice text names the distance itself.
        EXPECT_FALSE(editor.Has(IDC_ROUTE_TYPE));
        EXPECT_FALSE(editor.Has(IDC_ROUTE_SHORTEST_DISTANCE));
        d.Cancel();
    });
}

// The entity-choice radio of the final-destination usages reads "shortest distance": that is what is written, even
// over a routing that held fewest occupants.
TEST_F(RoutingEditorWindowTest, FinalDestinationsByEntityChoiceGoToTheShortestDistance)
{
    auto& transfer = Node<Direction_Modifier>(SampleProject::SouthboundTransfer);
    // Starts from the other decision, so that the shortest distance found at the end must come
    // from the write and not from a default.
    transfer.GetFinalDestinationRouting()->m_entityChoiceMethod = CLinking::FewestOccupants;
    EXPECT_EQ(IDOK, Edit(transfer, ModifierSheet, [](DialogView& d) {
                  d.SelectTab("Final Destinations");
                  d.Click(IDC_ROUTE_CHOICE);
                  d.Ok();
              }));
    const CLinking& routing = *transfer.GetFinalDestinationRouting();
    EXPECT_EQ(CLinking::e_linkEntityChoice, routing.GetRouteMode());
    EXPECT_EQ(CLinking::ShortestDistance, routing.m_entityChoiceMethod);
    // The transfer's links have an editor on the same sheet, with a routing of their own. The
    // method chosen on one page must not reach the routing of the other.
    EXPECT_EQ(CLinking::e_linkPercentage, transfer.GetLinking(true)->GetRouteMode());
}

// The final-destination template has no radio for routing by entity type: such a routing is shown with no method and
// keeps it unless the user picks one.
TEST_F(RoutingEditorWindowTest, AFinalDestinationMethodTheTemplateCannotShowIsKept)
{
    auto& transfer = Node<Direction_Modifier>(SampleProject::SouthboundTransfer);
    transfer.GetFinalDestinationRouting()->SetRouteMode(CLinking::e_linkEntityType);
    EXPECT_EQ(IDOK, Edit(transfer, ModifierSheet, [this](DialogView& d) {
                  d.SelectTab("Final Destinations");
                  const DialogView editor(Editor(true));
                  // With neither radio checked the editor looks as it does when there is no
                  // method, so simply writing back what the radios show would replace the stored
                  // method by none. OK has to leave it alone instead.
                  EXPECT_FALSE(editor.IsChecked(IDC_ROUTE_PERCENTAGE));
                  EXPECT_FALSE(editor.IsChecked(IDC_ROUTE_CHOICE));
                  d.Ok();
              }));
    EXPECT_EQ(CLinking::e_linkEntityType, transfer.GetFinalDestinationRouting()->GetRouteMode());
}

TEST_F(RoutingEditorWindowTest, AModifierThatKeepsFinalDestinationsHasTheirPageDisabled)
{
    auto& retype = Node<Direction_Modifier>(SampleProject::LeisureRetype);
    Edit(retype, ModifierSheet, [](DialogView& d) {
        EXPECT_FALSE(d.IsTabEnabled("Final Destinations"));
        d.Cancel();
    });
}

TEST_F(RoutingEditorWindowTest, AProtectedNodesRoutingShowsDisabled)
{
    auto& desk = Node<Delay_Point>(SampleProject::InformationDesk);
    desk.SetSystemImmutable(true);
    Edit(desk, [](DialogView& d) {
        // Radios, an edit field and a button are sampled here, so that disabling just one kind of
        // control would be noticed. The graph is asked separately, by its window name.
        for (const int id : {IDC_ROUTE_PERCENTAGE, IDC_ROUTE_CHOICE, IDC_ROUTE_LEADERS, IDC_ROUTE_ADD_LINK})
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        EXPECT_FALSE(d.IsEnabled(Graph));
        d.Cancel();
    });
}

TEST_F(RoutingEditorWindowTest, LeadersOutOfRangeKeepTheSheetOpen)
{
    auto& desk = Node<Delay_Point>(SampleProject::InformationDesk);
    const std::unique_ptr<CLinking> before = Snapshot(*desk.GetLinking(true));
    // Announced before the sheet runs, because the box comes up while d.Ok() is still being
    // handled.
    ui.ExpectMessageBox("Please enter an integer between 0 and 100.");
    EXPECT_EQ(IDCANCEL, Edit(desk, [](DialogView& d) {
                  d.SetText(IDC_ROUTE_LEADERS, "150");
                  d.Ok();
                  // ASSERT returns from the lambda alone: had OK closed the sheet, the focus check
                  // and Cancel would be skipped instead of reaching a closed dialog. As the OK is
                  // refused, it is the later Cancel that ends the sheet, hence IDCANCEL above.
                  ASSERT_TRUE(d.IsOpen());
                  EXPECT_TRUE(d.HasFocus(IDC_ROUTE_LEADERS));
                  d.Cancel();
              }));
    EXPECT_TRUE(desk.GetLinking(true)->IsEqualTo(*before));
}

TEST_F(RoutingEditorWindowTest, EnterInTheEditorIsTheSheetsOk)
{
    auto& desk = Node<Delay_Point>(SampleProject::InformationDesk);
    EXPECT_EQ(IDOK, Edit(desk, [](DialogView& d) {
                  d.SetText(IDC_ROUTE_FOLLOWERS, "35");
                  // No Ok() follows: the key has to close the sheet by itself, and the value
                  // entered just before it has to be written as well.
                  d.PressKey(VK_RETURN);
              }));
    EXPECT_EQ(35, desk.GetLinking(true)->GetPercentOfFollowers());
}

// Each row: the entity type (or final destination) and the link's target.
std::vector<std::pair<std::string, std::string>> Rows(const DialogView& d, int list)
{
    std::vector<std::pair<std::string, std::string>> rows;
    // Columns 1 and 2 carry the two texts; column 0 is not read. The number of rows comes from the
    // list itself, so an empty list gives an empty vector.
    for (int row = 0; row < static_cast<int>(d.Items(list).size()); ++row)
        rows.emplace_back(d.ItemText(list, row, 1), d.ItemText(list, row, 2));
    return rows;
}

TEST_F(RoutingEditorWindowTest, TheListsShowARowPerEntityTypeOrFinalDestinationOfEachLink)
{
    auto& desk = Node<Delay_Point>(SampleProject::InformationDesk);
    // The transfer's link, which sorts last.
    CVantelUlvoLink& link = desk.GetLinking(true)->GetLinks().GetAt(0);
    link.GetEntityTypes().Add(factory.Find<Entity_Type>(SampleProject::Commuter));
    link.GetEntityTypes().Add(factory.Find<Entity_Type>(SampleProject::Tourist));
    link.GetFinalDestinations().Add(factory.Find<Exit>(SampleProject::SouthExit));
    using RowTexts = std::vector<std::pair<std::string, std::string>>;
    Edit(desk, [](DialogView& d) {
        d.Click(IDC_ROUTE_TYPE);
        EXPECT_EQ((RowTexts{{"", "Platform Focal Point"},
                            {"Commuter", "Southbound Transfer"},
                            {"Tourist", "Southbound Transfer"}}),
                  Rows(d, IDC_ROUTE_ENTITY_LIST));
        d.Click(IDC_ROUTE_FINAL_DESTINATION);
        // The two entity types of the transfer's link do not multiply its rows here. This list
        // goes by final destinations, of which that link has one, so two links give two rows.
        EXPECT_EQ((RowTexts{{"", "Platform Focal Point"}, {"South Exit", "Southbound Transfer"}}),
                  Rows(d, IDC_ROUTE_FINAL_DESTINATION_LIST));
        d.Cancel();
    });
}

// A node whose entities may not choose their target themselves.
class NoChoicePoint : public Delay_Point
{
public:
    NoChoicePoint() { SetDescription("Kiosk"); }
    bool MayRouteByEntityChoice() const override { return false; }
};

TEST_F(RoutingEditorWindowTest, ANodeThatMayNotRouteByEntityChoiceDoesNotOfferIt)
{
    NoChoicePoint kiosk;
    // The kiosk is no part of the sample project and is handed to the sheet directly. It is given
    // a method because a node without one shows the controls of every method.
    kiosk.GetLinking(true)->SetRouteMode(CLinking::e_linkPercentage);
    Edit(kiosk, [](DialogView& d) {
        EXPECT_FALSE(d.IsVisible(IDC_ROUTE_CHOICE));
        // Being hidden is not enough: in a Windows dialog a hidden control that stays enabled can
        // still answer to its accelerator key.
        EXPECT_FALSE(d.IsEnabled(IDC_ROUTE_CHOICE));
        EXPECT_TRUE(d.IsVisible(IDC_ROUTE_TYPE));
        d.Cancel();
    });
}

TEST_F(RoutingEditorWindowTest, AQueueGroupsSecondDecisionIsTheShortestQueue)
{
    Edit(Node<CQueueGroup>(SampleProject::TicketQueues), [](DialogView& d) {
        EXPECT_EQ("Shortest queue", d.Text(IDC_ROUTE_FEWEST_OCCUPANTS));
        d.Cancel();
    });
    Edit(Node<Delay_Point>(SampleProject::InformationDesk), [](DialogView& d) {
        // The desk loads by percentage, where this radio is hidden, but its caption has to be
        // right before the user switches the method.
        EXPECT_EQ("Fewest occupants", d.Text(IDC_ROUTE_FEWEST_OCCUPANTS));
        d.Cancel();
    });
}

// Two delay points edited together, agreeing on leaders and differing in everything else.
class GroupRoutingTest : public RoutingEditorWindowTest
{
protected:
    // The node references and the array are members, so they are ready before this body runs.
    // Leaders are 5 on both nodes. Followers are 10 against 30, the decision is the shortest
    // distance for the barriers against the fewest occupants for the desk, and target availability
    // is on for the barriers and stays off for the desk.
    GroupRoutingTest()
    {
        for (CLinking* routing : {barriers.GetLinking(true), desk.GetLinking(true)})
            routing->SetPercentOfLeaders(5);
        barriers.GetLinking(true)->SetPercentOfFollowers(10);
        desk.GetLinking(true)->SetPercentOfFollowers(30);
        desk.GetLinking(true)->m_entityChoiceMethod = CLinking::FewestOccupants;
        barriers.GetLinking(true)->m_useTargetAvailability = true;
        nodes.Add(&barriers);
        nodes.Add(&desk);
    }

    // Runs one sheet over both nodes, by passing DoModal the array instead of a single node. The
    // title is given to the sheet and to the driver alike, as it is what brings the script to this
    // dialog.
    INT_PTR EditBoth(std::function<void(DialogView&)> script)
    {
        NodeTestSheet sheet(NodeTestSheet::Pages::Links);
        sheet.SetTitle("Multiple Delay Points");
        ui.OnDialog("Multiple Delay Points", std::move(script));
        return sheet.DoModal(&factory, nullptr, nodes);
    }

    Delay_Point& barriers = Node<Delay_Point>(SampleProject::TicketBarriers);
    Delay_Point& desk = Node<Delay_Point>(SampleProject::InformationDesk);
    CGenericObjectArray nodes;
};

TEST_F(GroupRoutingTest, ShowsWhatTheNodesShareAndWritesOnlyWhatTheUserChanged)
{
    EXPECT_EQ(IDOK, EditBoth([](DialogView& d) {
                  // Their links differ: no method and no bars are shown.
                  EXPECT_FALSE(d.IsChecked(IDC_ROUTE_PERCENTAGE));
                  EXPECT_EQ("5", d.Text(IDC_ROUTE_LEADERS));
                  // The followers, 10 and 30, do not agree, so the field shows 0. That 0 must not
                  // be taken for input: left untouched, it leaves both nodes with their own
                  // number, as checked below.
                  EXPECT_EQ("0", d.Text(IDC_ROUTE_FOLLOWERS));
                  // They disagree on target availability: the box takes no part.
                  EXPECT_FALSE(d.IsEnabled(IDC_ROUTE_USE_TARGET_AVAILABILITY));
                  d.SetText(IDC_ROUTE_LEADERS, "20");
                  d.Ok();
              }));
    EXPECT_EQ(20, barriers.GetLinking(true)->GetPercentOfLeaders());
    EXPECT_EQ(20, desk.GetLinking(true)->GetPercentOfLeaders());
    EXPECT_EQ(10, barriers.GetLinking(true)->GetPercentOfFollowers());
    EXPECT_EQ(30, desk.GetLinking(true)->GetPercentOfFollowers());
    EXPECT_EQ(CLinking::ShortestDistance, barriers.GetLinking(true)->m_entityChoiceMethod);
    EXPECT_EQ(CLinking::FewestOccupants, desk.GetLinking(true)->m_entityChoiceMethod);
    EXPECT_TRUE(barriers.GetLinking(true)->m_useTargetAvailability);
    EXPECT_FALSE(desk.GetLinking(true)->m_useTargetAvailability);
    // The leaders are not part of the links, so writing them does not count as an edit the project
    // is told of.
    EXPECT_TRUE(barriers.GetLinking(true)->GetEditUpdates().empty());
    EXPECT_TRUE(desk.GetLinking(true)->GetEditUpdates().empty());
}

TEST_F(GroupRoutingTest, AChosenMethodReachesTheNodesWhoseLinksAreSpecified)
{
    CLinkRoutingProperties keep;
    keep.LinkPropertyMode = CLinkRoutingProperties::e_noChange;
    // With e_noChange the desk's links are not to be set by the edit, so the method chosen below
    // concerns the barriers alone and the desk gets no edit update.
    desk.GetLinking(true)->SetLinkRoutingProperties(keep);
    EXPECT_EQ(IDOK, EditBoth([](DialogView& d) {
                  d.Click(IDC_ROUTE_CHOICE);
                  d.Click(IDC_ROUTE_SHORTEST_DISTANCE);
                  d.Ok();
              }));
    const CLinking& barriersRouting = *barriers.GetLinking(true);
    ASSERT_EQ(1u, barriersRouting.GetEditUpdates().size());
    EXPECT_EQ(&barriers, barriersRouting.GetEditUpdates()[0].node);
    EXPECT_EQ(CLinking::e_linkEntityChoice, barriersRouting.GetRouteMode());
    EXPECT_TRUE(desk.GetLinking(true)->GetEditUpdates().empty());
    // The decision is no link: every node takes it.
    EXPECT_EQ(CLinking::ShortestDistance, barriersRouting.m_entityChoiceMethod);
    EXPECT_EQ(CLinking::ShortestDistance, desk.GetLinking(true)->m_entityChoiceMethod);
    // Of the settings outside the links, the leaders were not touched by the user and keep their
    // 5.
    EXPECT_EQ(5, desk.GetLinking(true)->GetPercentOfLeaders());
}

TEST_F(GroupRoutingTest, NodesThatAgreeOnTargetAvailabilityTakeTheBoxWhenClicked)
{
    desk.GetLinking(true)->m_useTargetAvailability = true;
    EXPECT_EQ(IDOK, EditBoth([](DialogView& d) {
                  // The links of the two nodes differ, so the sheet opens with no method, and in
                  // that state the availability box is disabled. Choosing percentage enables it,
                  // which the click on the box needs.
                  d.Click(IDC_ROUTE_PERCENTAGE);
                  EXPECT_TRUE(d.IsChecked(IDC_ROUTE_USE_TARGET_AVAILABILITY));
                  d.Click(IDC_ROUTE_USE_TARGET_AVAILABILITY);
                  d.Ok();
              }));
    EXPECT_FALSE(barriers.GetLinking(true)->m_useTargetAvailability);
    EXPECT_FALSE(desk.GetLinking(true)->m_useTargetAvailability);
}

// Nodes whose links agree show them, and what the user does with the bars reaches every node.
TEST_F(RoutingEditorWindowTest, NodesWithTheSameLinksTakeTheSharesEditedTogether)
{
    auto& queueA = Node<CModelQueue>(SampleProject::TicketQueueA);
    auto& queueB = Node<CModelQueue>(SampleProject::TicketQueueB);
    CGenericObjectArray queues;
    queues.Add(&queueA);
    queues.Add(&queueB);
    NodeTestSheet sheet(NodeTestSheet::Pages::Links);
    sheet.SetTitle("Multiple Queues");
    ui.OnDialog("Multiple Queues", [](DialogView& d) {
        EXPECT_TRUE(d.IsChecked(IDC_ROUTE_CHOICE));
        // The queues load by entity choice, which hides the graph. Percentage has to be chosen
        // first, so that there is a bar to drag; bar 0 is the one link each queue has.
        d.Click(IDC_ROUTE_PERCENTAGE);
        d.DragBar(Graph, 0, 100);
        d.Ok();
    });
    ASSERT_EQ(IDOK, sheet.DoModal(&factory, nullptr, queues));
    for (CModelQueue* queue : {&queueA, &queueB}) {
        SCOPED_TRACE(queue->GetDescription().GetString());
        const CLinking& routing = *queue->GetLinking(true);
        EXPECT_EQ(CLinking::e_linkPercentage, routing.GetRouteMode());
        EXPECT_EQ((std::vector<float>{100}), Percentages(routing));
        // The target has to survive the write to the group along with the share: each queue still
        // leads to the desk.
        EXPECT_EQ(SampleProject::InformationDesk,
                  std::string(routing.GetLinks().GetAt(0).Link()->GetDescription().GetString()));
    }
}

} // namespace
