// The direction-modifier editor as a whole: its six tabs and which the parameters page lets a user open, what a
// loaded modifier tells the links editor, when the two routing editors write their links, and a group's edits
// reaching only what the user changed.

#include "objects/CDirectionModifierPropertySheet.h"

#include "platform/kivora/CAvailabilityManager.h"
#include "platform/kivora/CLinking.h"
#include "platform/kivora/CModelTargets.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Direction_Modifier.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/mfc/WinPropertySheet.h"
#include "resources/tables/DirectionModifierPage.h"
#include "resources/tables/RoutingEditor.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::PropertyPageCase;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using KivoraTest::ShownTabs;
using Names = std::vector<std::string>;
using Sheet = CDirectionModifierPropertySheet;

Names NamesOf(const CGenericObjectArray* objects)
{
    Names names;
    // A null array gives an empty list of names, so a comparison fails with a readable message
    // instead of a crash.
    if (objects != nullptr)
        for (const CGenericObject* object : *objects)
            names.emplace_back(object->GetDescription().GetString());
    return names;
}

void SpecifyLinks(Direction_Modifier& modifier)
{
    // Both settings are needed: the flag says that the target changes, the mode says that it
    // changes along specified links. Together they make the links editor use the modifier's stored
    // link method.
    modifier.m_changeTarget = true;
    modifier.SetLinkPropertyMode(CLinkRoutingProperties{CLinkRoutingProperties::e_specifyLinks}, true);
}

class DirectionModifierSheetTest : public KivoraTest::ObjectSheetHarness<CDirectionModifierPropertySheet>
{
protected:
    // Keeps targets, changes final destinations.
    Direction_Modifier& Transfer() { return *factory.Find<Direction_Modifier>(SampleProject::SouthboundTransfer); }
    // Changes the type to the Leisure Mix supply and the target along specified links.
    Direction_Modifier& Retype() { return *factory.Find<Direction_Modifier>(SampleProject::LeisureRetype); }

    // A group of the two on the modal road, with the sheet kept for a look inside during the script.
    INT_PTR EditBoth(const std::function<void(DialogView&, Sheet&)>& script)
    {
        // The sheet is a local of this function so that the script can query its pages and
        // providers while it is open.
        Sheet sheet(Caption);
        CGenericObjectArray array;
        array.Add(&Transfer());
        array.Add(&Retype());
        // Nothing presses OK afterwards, so each script has to close the sheet itself, or DoModal
        // would not return.
        ui.OnDialog(Caption, [&](DialogView& d) { script(d, sheet); });
        const INT_PTR result = sheet.DoModal(&factory, nullptr, array);
        // The modifiers belong to the factory; the array just lists them for the call and is
        // emptied before it goes out of scope.
        array.RemoveAll();
        return result;
    }
    INT_PTR EditOne(Direction_Modifier& modifier, const std::function<void(DialogView&, Sheet&)>& script)
    {
        // The same arrangement for a single modifier, using the DoModal overload that takes one
        // object instead of an array.
        Sheet sheet(Caption);
        ui.OnDialog(Caption, [&](DialogView& d) { script(d, sheet); });
        return sheet.DoModal(&factory, nullptr, &modifier);
    }
};

TEST_F(DirectionModifierSheetTest, TheThreeConstructorsGiveTheSameSixTabs)
{
    // Retype changes its target but neither its final destination nor by a condition, so the last
    // two tabs are marked as disabled and the links tabs are open.
    ExpectSameTabsFromEachConstructor(Retype(), {"Parameters", "Entity Filter", "Links", "Target Rules",
                                                 "Final Destinations (disabled)", "Condition (disabled)"});
}

TEST_F(DirectionModifierSheetTest, TheStandardPagesAreFoundByIndex)
{
    Sheet sheet;
    // An index is the page's position among the tabs, and -1 means that the sheet has no page of
    // that kind. Index 3, Target Rules, is not the answer to any of these standard kinds.
    const PropertyPageCase cases[] = {
        {Sheet::e_main, 0},
        {Sheet::e_additional, -1},
        {Sheet::e_conditions, 5},
        {Sheet::e_entityFilter, 1},
        {Sheet::e_links, 2},
        {Sheet::e_availability, -1},
        {Sheet::e_finalDestinations, 4},
        {Sheet::e_targetParameters, -1},
    };
    ExpectPropertyPages(sheet, cases);
}

TEST_F(DirectionModifierSheetTest, TheParametersPageSwitchesTheTabsOnBothRoads)
{
    for (const SheetRoad road : {SheetRoad::Modal, SheetRoad::Clones}) {
        SCOPED_TRACE(KivoraTest::RoadName(road));
        // Starts each road from a modifier that changes no target, so the Links and Target Rules
        // tabs begin disabled while the final destinations, which Transfer does change, are open.
        Transfer().m_changeTarget = false;
        Transfer().SetLinkPropertyMode(CLinkRoutingProperties{CLinkRoutingProperties::e_noChange}, true);
        EditOn(road, Transfer(), [](DialogView& d) {
            EXPECT_FALSE(d.IsTabEnabled(Sheet::e_linksTab));
            EXPECT_FALSE(d.IsTabEnabled(Sheet::e_targetRulesTab));
            EXPECT_TRUE(d.IsTabEnabled(Sheet::e_finalDestinationsTab));
            EXPECT_FALSE(d.IsTabEnabled(Sheet::e_conditionTab));
            // Choosing to change the target also selects specified links, and that choice is what
            // opens the two tabs.
            d.Click("Change target");
            EXPECT_TRUE(d.IsChecked(IDC_MODIFIER_SPECIFY_LINKS));
            EXPECT_TRUE(d.IsTabEnabled(Sheet::e_linksTab));
            EXPECT_TRUE(d.IsTabEnabled(Sheet::e_targetRulesTab));
            // Reverting needs no links of its own, so both tabs close again.
            d.Click("Revert to final destination");
            EXPECT_FALSE(d.IsTabEnabled(Sheet::e_linksTab));
            EXPECT_FALSE(d.IsTabEnabled(Sheet::e_targetRulesTab));
            // The box was checked on loading, so this click clears it and closes the tab.
            d.Click("Change final destination");
            EXPECT_FALSE(d.IsTabEnabled(Sheet::e_finalDestinationsTab));
            d.Click("use condition");
            EXPECT_TRUE(d.IsTabEnabled(Sheet::e_conditionTab));
            EXPECT_EQ("Final Destinations", d.Tabs().at(Sheet::e_finalDestinationsTab));
            // Cancel keeps the clicks out of the modifier, so the second road starts from the same
            // state.
            d.Cancel();
        });
    }
}

TEST_F(DirectionModifierSheetTest, AModifierKeepingItsTargetLoadsTheLinksEditorByPercentage)
{
    // The stored method is deliberately not percentage: the first sheet must show percentage
    // because the target is kept, not because the routing says so.
    Transfer().GetLinking(true)->SetRouteMode(CLinking::e_linkEntityChoice);
    EXPECT_EQ(IDCANCEL, EditOne(Transfer(), [](DialogView& d, Sheet& sheet) {
                  EXPECT_EQ(CLinking::e_linkPercentage, sheet.GetLinksPage().GetLinkControl().GetRoutingMode());
                  d.Cancel();
              }));
    // The stored method has not been touched since; with the change of target switched on, the
    // editor now shows it.
    SpecifyLinks(Transfer());
    EXPECT_EQ(IDCANCEL, EditOne(Transfer(), [](DialogView& d, Sheet& sheet) {
                  EXPECT_EQ(CLinking::e_linkEntityChoice, sheet.GetLinksPage().GetLinkControl().GetRoutingMode());
                  d.Cancel();
              }));
}

TEST_F(DirectionModifierSheetTest, ASupplyTypeModifierOffersItsTypesOnLinksAndEveryTypeOnFinalDestinations)
{
    // The providers are read while the sheet is open, with the modifier loaded. The links see the
    // types the modifier turns entities into, the two of Leisure Mix, while the final destinations
    // are offered all three sample types.
    EXPECT_EQ(IDCANCEL, EditOne(Retype(), [](DialogView& d, Sheet& sheet) {
                  EXPECT_EQ(Names({SampleProject::Tourist, SampleProject::WheelchairUser}),
                            NamesOf(sheet.GetLinksProvider().GetEntityTypes()));
                  EXPECT_EQ(Names({SampleProject::Commuter, SampleProject::Tourist, SampleProject::WheelchairUser}),
                            NamesOf(sheet.GetFinalDestinationsProvider().GetEntityTypes()));
                  d.Cancel();
              }));
}

TEST_F(DirectionModifierSheetTest, AGroupsLeadersReachEveryModifiersLinksAndNotTheirFinalDestinations)
{
    // Both modifiers must specify links, so that the Links tab is open for the group and the edit
    // applies to each.
    SpecifyLinks(Transfer());
    SpecifyLinks(Retype());
    // Gives the group a value of its own to be overwritten: Retype must go from 40 to the typed
    // 30.
    Retype().GetLinking(true)->SetPercentOfLeaders(40);
    // A leaders value on the other routing, which would show if the links editor's 30 were written
    // there too.
    Transfer().GetFinalDestinationRouting()->SetPercentOfLeaders(5);
    // Copies by value, since the getter gives access to the live routing that the sheet could
    // change.
    const CLinking transferFinal = *Transfer().GetFinalDestinationRouting();
    const CLinking retypeFinal = *Retype().GetFinalDestinationRouting();
    EXPECT_EQ(IDOK, EditBoth([](DialogView& d, Sheet&) {
                  d.SelectTab(Sheet::e_linksTab);
                  d.SetText(IDC_ROUTE_LEADERS, "30");
                  d.Ok();
              }));
    for (Direction_Modifier* modifier : {&Transfer(), &Retype()}) {
        SCOPED_TRACE(modifier->GetDescription().GetString());
        EXPECT_EQ(30, modifier->GetLinking(true)->GetPercentOfLeaders());
        // A percentage of leaders is not a change of links, so neither routing posts an update for
        // it.
        EXPECT_TRUE(modifier->GetLinking(true)->GetEditUpdates().empty());
        EXPECT_TRUE(modifier->GetFinalDestinationRouting()->GetEditUpdates().empty());
    }
    EXPECT_TRUE(Transfer().GetFinalDestinationRouting()->IsEqualTo(transferFinal));
    EXPECT_TRUE(Retype().GetFinalDestinationRouting()->IsEqualTo(retypeFinal));
}

// Each editor tells the object database of its links exactly when the user changed them, on its own routing.
TEST_F(DirectionModifierSheetTest, ChangedLinksArePostedPerEditorAndPerModifier)
{
    struct PostCase
    {
        const char* name;
        bool group;
        int tab;
        // The script tests this just for being nonzero; which of the two method buttons it clicks
        // depends on the one already checked.
        int click;  // 0: nothing changed
        bool links; // which routing expects the call
    };
    const PostCase cases[] = {
        {"one, links method", false, Sheet::e_linksTab, IDC_ROUTE_CHOICE, true},
        {"one, final-destination method", false, Sheet::e_finalDestinationsTab, IDC_ROUTE_CHOICE, false},
        {"one, untouched", false, Sheet::e_linksTab, 0, true},
        {"group, links method", true, Sheet::e_linksTab, IDC_ROUTE_CHOICE, true},
        {"group, final-destination method", true, Sheet::e_finalDestinationsTab, IDC_ROUTE_CHOICE, false},
        {"group, untouched", true, Sheet::e_finalDestinationsTab, 0, false},
    };
    // Opens the Links tab for the single modifier and for the group. Retype also needs its final
    // destination changed below, or the group's Final Destinations tab would not be available.
    SpecifyLinks(Transfer());
    SpecifyLinks(Retype());
    Retype().m_changeFinalDestination = true;
    for (const PostCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Direction_Modifier*> edited = {&Transfer()};
        if (c.group) edited.push_back(&Retype());
        // The calls so far, of links and final destinations per modifier.
        std::vector<std::pair<std::size_t, std::size_t>> before;
        // The same modifiers go through all six cases and their recorded updates pile up, so each
        // case counts from where the previous one ended.
        for (Direction_Modifier* modifier : edited)
            before.emplace_back(modifier->GetLinking(true)->GetEditUpdates().size(),
                                modifier->GetFinalDestinationRouting()->GetEditUpdates().size());
        const auto script = [&c](DialogView& d, Sheet&) {
            d.SelectTab(c.tab);
            // Away from the method the previous case chose.
            if (c.click != 0) d.Click(d.IsChecked(IDC_ROUTE_CHOICE) ? IDC_ROUTE_PERCENTAGE : IDC_ROUTE_CHOICE);
            d.Ok();
        };
        ASSERT_EQ(IDOK, c.group ? EditBoth(script) : EditOne(Transfer(), script));
        // One post per edited modifier, not one for the whole group: a changed group of two gives
        // one update on each modifier's routing.
        const std::size_t expected = c.click != 0 ? 1 : 0;
        for (std::size_t i = 0; i < edited.size(); ++i) {
            const CLinking& links = *edited[i]->GetLinking(true);
            const CLinking& finals = *edited[i]->GetFinalDestinationRouting();
            // The routing of the edited tab must gain the expected number and the other one zero,
            // so a post sent to the wrong routing fails twice.
            EXPECT_EQ(c.links ? expected : 0, links.GetEditUpdates().size() - before[i].first);
            EXPECT_EQ(c.links ? 0 : expected, finals.GetEditUpdates().size() - before[i].second);
            const CLinking& posted = c.links ? links : finals;
            // The second condition guards back() on an empty list if the count check above has
            // already failed.
            if (expected != 0 && !posted.GetEditUpdates().empty()) {
                // The update has to name the modifier it belongs to and carry the method that was
                // saved, which shows that the routing was written with the same value as was
                // posted.
                EXPECT_EQ(edited[i], posted.GetEditUpdates().back().node);
                EXPECT_EQ(posted.GetRouteMode(), posted.GetEditUpdates().back().mode);
            }
        }
    }
}

// The group's change of target holds only while the modifiers' links share their link method: otherwise the links
// editor shows routing by percentage. The two route to the same targets, so the editor shows their shared method.
TEST_F(DirectionModifierSheetTest, AGroupKeepsItsChangeOfTargetOnlyWhileTheLinkMethodsAgree)
{
    // Retype is prepared first because its linking is then copied to Transfer, giving both the
    // same links. The link method is then the one thing the loop makes different.
    SpecifyLinks(Retype());
    *Transfer().GetLinking(true) = *Retype().GetLinking(true);
    Transfer().m_changeTarget = true;
    // Transfer stays on this method in both rounds; the loop changes Retype alone, and Cancel
    // keeps the sheet from altering either.
    Transfer().GetLinking(true)->SetRouteMode(CLinking::e_linkEntityChoice);
    for (const CLinking::LinkMethod other : {CLinking::e_linkEntityChoice, CLinking::e_linkFinalDestination}) {
        SCOPED_TRACE(other);
        Retype().GetLinking(true)->SetRouteMode(other);
        // With entity choice on both sides the editor shows entity choice; with entity choice
        // against final destination the methods differ and it shows percentage.
        const CLinking::LinkMethod expected =
            other == CLinking::e_linkEntityChoice ? CLinking::e_linkEntityChoice : CLinking::e_linkPercentage;
        EXPECT_EQ(IDCANCEL, EditBoth([expected](DialogView& d, Sheet& sheet) {
                      EXPECT_EQ(expected, sheet.GetLinksPage().GetLinkControl().GetRoutingMode());
                      d.Cancel();
                  }));
    }
}

TEST_F(DirectionModifierSheetTest, AGroupSaveWithoutAGroupLoadAnswersZeroAndLeavesTheRouting)
{
    SpecifyLinks(Transfer());
    const CLinking links = *Transfer().GetLinking(true);
    const CLinking finals = *Transfer().GetFinalDestinationRouting();
    // This sheet is never run, so no group has been loaded into its editors and there is nothing
    // valid to save from them.
    Sheet sheet;
    sheet.SetDocument(&factory);
    CGenericObjectArray array;
    array.Add(&Transfer());
    // Asks directly for the save step that normally follows a load. It must answer 0 and leave
    // both routings equal to the copies taken above.
    EXPECT_EQ(0, sheet.TransObjectArrayData(&array, e_pagesIntoObject));
    array.RemoveAll();
    EXPECT_TRUE(Transfer().GetLinking(true)->IsEqualTo(links));
    EXPECT_TRUE(Transfer().GetFinalDestinationRouting()->IsEqualTo(finals));
}

TEST_F(DirectionModifierSheetTest, AGroupOkThatOnlyVisitsTheFilterAndConditionKeepsEachModifiersOwn)
{
    // The two modifiers get different filters and conditions, so writing one shared value to the
    // group would change at least one of them.
    Transfer().GetFilter()->SetFilterMethod(CKivFilterBase::e_filterAll);
    Retype().GetFilter()->SetFilterMethod(CKivFilterBase::e_filterNone);
    const char* texts[] = {"EntityAge > 30", "QueueLength < 5"};
    int next = 0;
    for (Direction_Modifier* modifier : {&Transfer(), &Retype()}) {
        CAvailabilityManager& manager = *modifier->GetAvailabilityManager();
        manager.m_usesCondition = true;
        // Restrictions the parameters page accepts once the condition is used.
        manager.SetSecondsBeforeAction(60);
        manager.SetMinimumActivityPeriod(60);
        manager.SetMaximumActivityPeriod(600);
        manager.SetMinimumTimeBetweenActions(60);
        // Transfer receives the first text and Retype the second, the order in which the checks at
        // the end read them.
        manager.GetCondition().SetConditionStringForDialog(texts[next++]);
    }
    // Selecting a tab brings its page up, so OK has live pages to save from. Merely having been
    // shown must not make a page write its values to the group.
    EXPECT_EQ(IDOK, EditBoth([](DialogView& d, Sheet&) {
                  d.SelectTab(Sheet::e_entityFilterTab);
                  d.SelectTab(Sheet::e_conditionTab);
                  d.Ok();
              }));
    EXPECT_EQ(CKivFilterBase::e_filterAll, Transfer().GetFilter()->GetFilterMethod());
    EXPECT_EQ(CKivFilterBase::e_filterNone, Retype().GetFilter()->GetFilterMethod());
    EXPECT_EQ(CString(texts[0]), Transfer().GetAvailabilityManager()->GetCondition().GetConditionStringForDialog());
    EXPECT_EQ(CString(texts[1]), Retype().GetAvailabilityManager()->GetCondition().GetConditionStringForDialog());
}

TEST_F(DirectionModifierSheetTest, CancelWritesNothing)
{
    for (const SheetRoad road : {SheetRoad::Modal, SheetRoad::Clones}) {
        SCOPED_TRACE(KivoraTest::RoadName(road));
        // A fresh copy for each road, taken before the sheet opens and owned by the test.
        const std::unique_ptr<CGenericObject> before(Retype().Clone());
        EditOn(road, Retype(), [](DialogView& d) {
            // The edits cover a switch on the parameters page, a typed number and a link method,
            // so the discarded changes come from more than one page.
            d.Click("Change final destination");
            d.SelectTab(Sheet::e_linksTab);
            d.SetText(IDC_ROUTE_LEADERS, "30");
            d.Click(IDC_ROUTE_CHOICE);
            d.Cancel();
        });
        EXPECT_TRUE(Retype().IsEqualTo(*before));
        // Checked apart from the comparison: a post to the object database would be an effect of
        // its own, even with the modifier unchanged.
        EXPECT_TRUE(Retype().GetLinking(true)->GetEditUpdates().empty());
    }
}

TEST_F(DirectionModifierSheetTest, AReadOnlyModelLeavesOnlyCancel)
{
    factory.SetReadOnly(true);
    Edit(Retype(), [](DialogView& d) {
        EXPECT_FALSE(d.IsEnabled(IDOK));
        // Passes if the sheet has no Apply button or has a disabled one; asking for the state only
        // after Has avoids querying a missing control.
        EXPECT_FALSE(d.Has(ID_APPLY_NOW) && d.IsEnabled(ID_APPLY_NOW));
        EXPECT_TRUE(d.IsEnabled(IDCANCEL));
        d.Cancel();
    });
}

TEST_F(DirectionModifierSheetTest, ANodeOfAnotherKindIsRefusedWithoutAWrite)
{
    auto& desk = *factory.Find<Delay_Point>(SampleProject::InformationDesk);
    // The copy shows below that the refused desk was left as it was.
    const std::unique_ptr<CGenericObject> before(desk.Clone());
    Sheet sheet;
    // Has to be announced before DoModal, which raises the message itself when the node turns out
    // not to be a direction modifier.
    ui.ExpectMessageBox("std::bad_cast");
    // No script is set for the sheet, because the call is expected to come back with IDCANCEL on
    // its own after the message.
    EXPECT_EQ(IDCANCEL, sheet.DoModal(&factory, nullptr, &desk));
    EXPECT_TRUE(desk.IsEqualTo(*before));
}

} // namespace
