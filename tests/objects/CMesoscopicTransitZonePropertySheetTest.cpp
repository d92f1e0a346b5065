// The mesoscopic transit-zone editor: its five tabs, the geometry codes that allow the exit options, a group's
// combined geometry and common delays, the capacity checks, the link option and the Links tab, the undo requests,
// and that the zones' own delays never see the page's placeholder.

#include "objects/CMesoscopicTransitZonePropertySheet.h"

#include "platform/kivora/CEntityDelay.h"
#include "platform/kivora/CKivMesoscopicTransitZone.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CUndoableGeometryReconfigurationInterface.h"
#include "platform/kivora/Exit.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "resources/tables/AssociationControl.h"
#include "resources/tables/MesoscopicTransitZoneEditor.h"
#include "tests/support/EntityDelayChecks.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/RecordingDataFactory.h"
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
using Sheet = CMesoscopicTransitZonePropertySheet;
using Zone = CKivMesoscopicTransitZone;

// The host's undo interface: each request with the flag the zone held when it came.
struct RecordingUndo : CUndoableGeometryReconfigurationInterface
{
    // Holds the arguments of one call plus the zone's flag copied at that moment. Reading the flag
    // later through the object would not show whether it was written before or after the request.
    struct Request
    {
        CModelObject* object;
        bool flagWritten;
        bool undoable;
        bool redraw;
        CGenericObjectArray* others;
    };
    // Records the call and changes no geometry. The cast to a reference throws std::bad_cast for
    // an object that is not a zone, so a request for the wrong kind of object cannot pass
    // unnoticed.
    void ReconfigureGeometry(CModelObject* object, bool undoable, bool redraw, CGenericObjectArray* others) override
    {
        requests.push_back({object, dynamic_cast<Zone&>(*object).m_makeExitConsistent, undoable, redraw, others});
    }
    // Requests pile up over successive edits until a test clears them, so a count after a second
    // edit includes the first.
    std::vector<Request> requests;
};

// Sets the routing mode directly on the zone, without the dialog. Besides the named modes the
// tests pass -1, which matches none of the three link options.
void SetLinkMode(Zone& zone, int mode)
{
    CLinkRoutingProperties properties;
    properties.LinkPropertyMode = mode;
    zone.SetLinkPropertyMode(properties, true);
}

// Adds named zones, delay comparisons and an edit call with an undo interface to the common
// harness. The accessors look the zone up again on each call and dereference the result, so the
// names must exist in the sample project.
class TransitZoneSheetTest : public KivoraTest::ObjectSheetHarness<Sheet>
{
protected:
    Zone& TicketHall() { return Named(SampleProject::TicketHallTransit); }
    Zone& Subway() { return Named(SampleProject::SubwayTransit); }
    Zone& Ramp() { return Named(SampleProject::RampTransit); }
    Zone& Rotunda() { return Named(SampleProject::RotundaTransit); }
    Zone& Named(const char* name) { return *factory.Find<Zone>(name); }

    // Keeps owned copies of the delays, so they can still be compared after an edit has replaced
    // or deleted the zone's own entries.
    static std::vector<std::unique_ptr<CGenericObject>> Snapshot(const Zone& zone)
    {
        return KivoraTest::SnapshotDelays(zone.GetEntityDelays());
    }
    static void ExpectAsBefore(const std::vector<std::unique_ptr<CGenericObject>>& before, const Zone& zone)
    {
        KivoraTest::ExpectSameDelays(before, zone.GetEntityDelays());
    }
    // Checks the zones of the whole project database, not just the edited one. A page placeholder
    // left in a delay would be a reference to an object outside that project.
    void ExpectNoZoneRefersOutsideTheProject()
    {
        KivoraTest::ExpectNoDelayRefersOutsideTheProject<Zone>(*factory.GetProjectDatabase());
    }
    // Needed where a test must see or withhold the undo interface. The script is registered before
    // DoModal, because DoModal returns only after the dialog has closed. A null undo pointer is
    // allowed and is tested.
    INT_PTR EditWithUndo(CGenericObject& zone, CUndoableGeometryReconfigurationInterface* undo,
                         UiDriver::DialogHandler script)
    {
        CaptionedSheet sheet;
        ui.OnDialog(Caption, std::move(script));
        return sheet.DoModal(&factory, undo, &zone);
    }
};

TEST_F(TransitZoneSheetTest, TheThreeConstructorsGiveTheFiveTabsAndTheirPagesByIndex)
{
    ExpectSameTabsFromEachConstructor(
        TicketHall(), {"Parameters", "Links", "Availability", "Condition (disabled)", "Target Parameters"});
    Sheet sheet;
    std::vector<KivoraTest::PropertyPageCase> cases;
    // Starts with one entry per page index, each at -1, and then fills in the five that have a
    // tab. Indexing the vector by the enum value relies on e_main being 0 and on the loop leaving
    // no gap.
    for (int index = Sheet::e_main; index <= Sheet::e_targetParameters; ++index)
        cases.push_back({static_cast<Sheet::PageIndex>(index), -1});
    cases[Sheet::e_main].tab = Sheet::e_parametersTab;
    cases[Sheet::e_conditions].tab = Sheet::e_conditionTab;
    cases[Sheet::e_links].tab = Sheet::e_linksTab;
    cases[Sheet::e_availability].tab = Sheet::e_availabilityTab;
    cases[Sheet::e_targetParameters].tab = Sheet::e_targetTab;
    ExpectPropertyPages(sheet, cases);
    EXPECT_TRUE(sheet.CanGroupEdit());
    EXPECT_STREQ("CMesoscopicTransitZonePropertySheet", sheet.GetRuntimeClass()->m_lpszClassName);
}

TEST_F(TransitZoneSheetTest, TheGeometryCodeDecidesWhichExitOptionsAreOfferedAndWhatIsSaved)
{
    // The expected enabled state and the expected saved value are separate fields, though for the
    // polyline zone both are false: its box is disabled and the flag is cleared as well.
    struct Case
    {
        const char* name;
        Zone::GeometryType geometry;
        bool consistentEnabled;
        bool translateEnabled;
        bool consistentSaved;
    };
    const Case cases[] = {
        {"rectangular", Zone::e_geometryRectangular, true, false, true},
        {"parallel", Zone::e_geometryParallel, true, true, true},
        {"polyline saves no consistent exit", Zone::e_geometryPolyline, false, false, false},
        {"circular", Zone::e_geometryCircular, true, false, true},
    };
    for (const SheetRoad road : {SheetRoad::Modal, SheetRoad::Clones})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(KivoraTest::RoadName(road)) + " " + c.name);
            Zone& zone = Rotunda();
            zone.SetGeometryType(c.geometry);
            // Both options are switched on again for each case. The polyline case clears the
            // consistent flag, so without the reset the circular case would start from false and
            // fail.
            zone.m_makeExitConsistent = true;
            zone.m_useTranslation = 1;
            EXPECT_EQ(IDOK, EditOn(road, zone, [&c](DialogView& d) {
                          EXPECT_EQ(c.consistentEnabled, d.IsEnabled(IDC_MTZ_MAKE_EXIT_CONSISTENT));
                          // The box already shows the value that will be saved, so a polyline zone
                          // appears unticked although its flag was set to true just before.
                          EXPECT_EQ(c.consistentSaved, d.IsChecked(IDC_MTZ_MAKE_EXIT_CONSISTENT));
                          EXPECT_EQ(c.translateEnabled, d.IsEnabled(IDC_MTZ_TRANSLATE_ON_EXIT));
                          d.Ok();
                      }));
            EXPECT_EQ(c.consistentSaved, Named(SampleProject::RotundaTransit).m_makeExitConsistent);
            // Translation is kept at 1 even where its box is disabled. Only the consistent flag is
            // cleared by the geometry, so the two options must not be treated alike on saving.
            EXPECT_EQ(1u, Named(SampleProject::RotundaTransit).m_useTranslation);
        }
}

TEST_F(TransitZoneSheetTest, AGroupCombinesItsGeometryAgainstTheFirstZone)
{
    struct Case
    {
        const char* name;
        std::vector<Zone::GeometryType> geometries;
        bool consistentEnabled;
        bool translateEnabled;
    };
    // The numbers in the names are geometry codes: parallel is 3, polyline 4 and circular 5. A
    // result of 2 allows the consistent exit without translation, 1 allows neither and 3 allows
    // both. In the fourth row the last two zones agree on 3, but they differ from the leading 5,
    // so the result stays 2.
    const Case cases[] = {
        {"3 and 5 edit as 2", {Zone::e_geometryParallel, Zone::e_geometryCircular}, true, false},
        {"3 and 4 edit as 1", {Zone::e_geometryParallel, Zone::e_geometryPolyline}, false, false},
        {"3 and 3 stay 3", {Zone::e_geometryParallel, Zone::e_geometryParallel}, true, true},
        {"5, 3 and 3 edit as 2",
         {Zone::e_geometryCircular, Zone::e_geometryParallel, Zone::e_geometryParallel},
         true,
         false},
        {"4, 3 and 3 edit as 1 (the first decides)",
         {Zone::e_geometryPolyline, Zone::e_geometryParallel, Zone::e_geometryParallel},
         false,
         false},
    };
    // The order is fixed because the first zone is the one the others are compared with. A row
    // with two geometries uses just the first two zones.
    Zone* zones[] = {&TicketHall(), &Subway(), &Rotunda()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CGenericObject*> group;
        // Geometries are written to the zones directly, so each row overwrites what the previous
        // one left there. The dialog is cancelled and adds nothing of its own.
        for (std::size_t i = 0; i < c.geometries.size(); ++i) {
            zones[i]->SetGeometryType(c.geometries[i]);
            group.push_back(zones[i]);
        }
        EXPECT_EQ(IDCANCEL, Edit(group, [&c](DialogView& d) {
                      EXPECT_EQ("Multiple Mesoscopic Transit Zones", d.Text(IDC_MTZ_NAME));
                      EXPECT_FALSE(d.IsEnabled(IDC_MTZ_NAME));
                      EXPECT_EQ(c.consistentEnabled, d.IsEnabled(IDC_MTZ_MAKE_EXIT_CONSISTENT));
                      EXPECT_EQ(c.translateEnabled, d.IsEnabled(IDC_MTZ_TRANSLATE_ON_EXIT));
                      d.Cancel();
                  }));
    }
}

TEST_F(TransitZoneSheetTest, AGroupShowsIdenticalDelaysOrOneFallbackRow)
{
    struct Case
    {
        const char* name;
        const char* first;
        const char* second;
        std::vector<std::string> rows;
    };
    // Rows are written as entity type, bar, profile. Identical lists are shown in full; otherwise
    // one fallback row remains. Its profile is kept if the zones do not contradict each other:
    // Ramp has no delays, so Ticket Check survives, while Rotunda has another fallback profile and
    // the cell is left empty.
    const Case cases[] = {
        {"the same delays",
         SampleProject::TicketHallTransit,
         SampleProject::SubwayTransit,
         {"All Other Entity Types | Ticket Check", "Tourist | Bag Search"}},
        {"another fallback profile: a fallback row without one",
         SampleProject::TicketHallTransit,
         SampleProject::RotundaTransit,
         {"All Other Entity Types | "}},
        {"a zone without delays: the shared fallback profile",
         SampleProject::TicketHallTransit,
         SampleProject::RampTransit,
         {"All Other Entity Types | Ticket Check"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IDCANCEL, Edit({&Named(c.first), &Named(c.second)}, [&c](DialogView& d) {
                      // The whole list is compared in order, so a leftover Tourist row or a second
                      // fallback row would fail as surely as a wrong profile.
                      EXPECT_EQ(c.rows, KivoraTest::DelayRows(d));
                      d.Cancel();
                  }));
    }
}

TEST_F(TransitZoneSheetTest, GroupEditWritesEachZoneWhatTheUserChanged)
{
    const std::vector<GroupEditCase<Zone>> cases = {
        {"untouched: differing capacities, activities, link modes and delays stay",
         [](Zone& a, Zone& b) {
             a.m_capacity = 200;
             // Zero is below the permitted minimum of 1. A group checks the capacity just when the
             // user typed one, so this value must neither block OK nor be altered.
             b.m_capacity = 0;
             a.m_entityActivity = 3;
             b.m_entityActivity = 6;
             SetLinkMode(a, CLinkRoutingProperties::e_specifyLinks);
             SetLinkMode(b, CLinkRoutingProperties::e_finalDestination);
         },
         [](DialogView& d) {
             // Differing values appear as an empty box, a combo index of -1 and three unticked
             // radio buttons. These states mean that nothing was chosen and must not be saved as
             // values.
             EXPECT_EQ("", d.Text(IDC_MTZ_CAPACITY));
             EXPECT_EQ(-1, d.SelectedItem(IDC_MTZ_ACTIVITY));
             for (const int radio : {IDC_MTZ_NO_CHANGE, IDC_MTZ_FINAL_DESTINATION, IDC_MTZ_SPECIFY_LINKS})
                 EXPECT_FALSE(d.IsChecked(radio));
         },
         [](const Zone& a, const Zone& b) {
             EXPECT_EQ(200u, a.m_capacity);
             EXPECT_EQ(0u, b.m_capacity) << "out of range, but left alone";
             EXPECT_EQ(3u, a.m_entityActivity);
             EXPECT_EQ(6u, b.m_entityActivity);
             EXPECT_EQ(CLinkRoutingProperties::e_specifyLinks, const_cast<Zone&>(a).GetLinkPropertyMode(true));
             EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, const_cast<Zone&>(b).GetLinkPropertyMode(true));
             // Both zones started with a fallback and a Tourist delay. Two entries each means that
             // the untouched list was not written back in a reduced form.
             EXPECT_EQ(2u, a.GetEntityDelays().size());
             EXPECT_EQ(2u, b.GetEntityDelays().size());
         }},
        {"a typed capacity, a chosen activity and a clicked link option reach both", [](Zone&, Zone&) {},
         [](DialogView& d) {
             d.SetText(IDC_MTZ_CAPACITY, "750");
             d.SelectItem(IDC_MTZ_ACTIVITY, "Queuing");
             d.Click(IDC_MTZ_NO_CHANGE);
         },
         [](const Zone& a, const Zone& b) {
             for (const Zone* zone : {&a, &b}) {
                 EXPECT_EQ(750u, zone->m_capacity);
                 // The activity is stored as a number, and picking "Queuing" by its text is
                 // expected to store 5.
                 EXPECT_EQ(5u, zone->m_entityActivity);
                 EXPECT_EQ(CLinkRoutingProperties::e_noChange, const_cast<Zone&>(*zone).GetLinkPropertyMode(true));
             }
         }},
        {"a changed list reaches both, its fallback row without the placeholder", [](Zone&, Zone&) {},
         [](DialogView& d) {
             // Row 1 is the second one, Tourist with Bag Search; row 0 is the fallback. The two
             // zones have the same delays, so the group shows the full list and there is a row to
             // delete.
             d.SelectItem(IDC_ASSOCIATION_LIST, 1);
             d.Click(IDC_ASSOCIATION_DELETE);
         },
         [](const Zone& a, const Zone& b) {
             for (const Zone* zone : {&a, &b}) {
                 ASSERT_EQ(1u, zone->GetEntityDelays().size());
                 EXPECT_TRUE(zone->GetEntityDelays()[0]->IsFallbackProfile());
                 // The remaining row is displayed as "All Other Entity Types", but its stored
                 // entity type must be null. The text stands for the page's placeholder, which may
                 // not reach a zone.
                 EXPECT_EQ(nullptr, zone->GetEntityDelays()[0]->GetEntityType());
             }
         }},
    };
    // The vector is wrapped in a span by hand so that the zone type can be deduced from the
    // argument. A template parameter is not deduced through a conversion from vector to span.
    RunGroupCases(std::span<const GroupEditCase<Zone>>(cases), TicketHall(), Subway());
    ExpectNoZoneRefersOutsideTheProject();
}

TEST_F(TransitZoneSheetTest, ACapacityOutsideItsRangeIsRefusedWithTheIntegerRangeMessage)
{
    const std::string message = "Please enter an integer between 1 and 100000000.";
    // The two values lie one step outside the limits: 0 is just below 1, and 100000001 just above
    // 100000000.
    for (const char* typed : {"0", "100000001"}) {
        SCOPED_TRACE(typed);
        ui.ExpectMessageBox(message);
        EXPECT_EQ(IDCANCEL, Edit(TicketHall(), [typed](DialogView& d) {
                      d.SetText(IDC_MTZ_CAPACITY, typed);
                      d.Ok();
                      // A refused OK leaves the dialog open, so the script has to cancel it. That
                      // is why the edit returns IDCANCEL although OK was pressed.
                      EXPECT_TRUE(d.IsOpen());
                      d.Cancel();
                  }));
    }
    ui.ExpectMessageBox(message);
    // A group applies the same limits to a capacity that was typed. It differs from a single zone
    // only when the box is left alone.
    EXPECT_EQ(IDCANCEL, Edit({&TicketHall(), &Subway()}, [](DialogView& d) {
                  d.SetText(IDC_MTZ_CAPACITY, "0");
                  d.Ok();
                  EXPECT_TRUE(d.IsOpen());
                  d.Cancel();
              }));
    // The invalid capacity is put into the zone itself and the script does not touch the box. A
    // single zone is refused all the same, unlike the group in which a zone with capacity 0 passed
    // untouched.
    TicketHall().m_capacity = 0;
    ui.ExpectMessageBox(message);
    EXPECT_EQ(IDCANCEL, Edit(TicketHall(), [](DialogView& d) {
                  d.Ok();
                  EXPECT_TRUE(d.IsOpen()) << "one zone is checked even when left alone";
                  d.Cancel();
              }));
    EXPECT_EQ(0u, TicketHall().m_capacity);
}

TEST_F(TransitZoneSheetTest, TheLinkOptionSwitchesTheLinksTabAndOneZoneNeedsOne)
{
    for (const SheetRoad road : {SheetRoad::Modal, SheetRoad::Clones}) {
        SCOPED_TRACE(KivoraTest::RoadName(road));
        // The mode is set again for each road, because the previous pass saved e_specifyLinks and
        // the script expects the final destination option at the start.
        SetLinkMode(Ramp(), CLinkRoutingProperties::e_finalDestination);
        EXPECT_EQ(IDOK, EditOn(road, Ramp(), [](DialogView& d) {
                      EXPECT_TRUE(d.IsChecked(IDC_MTZ_FINAL_DESTINATION));
                      EXPECT_FALSE(d.IsTabEnabled(Sheet::e_linksTab));
                      // The tab follows the radio buttons at once, before OK. The script switches
                      // it on, off and on again, so both directions are checked, and it ends on
                      // the option that must be saved.
                      d.Click(IDC_MTZ_SPECIFY_LINKS);
                      EXPECT_TRUE(d.IsTabEnabled(Sheet::e_linksTab));
                      d.Click(IDC_MTZ_NO_CHANGE);
                      EXPECT_FALSE(d.IsTabEnabled(Sheet::e_linksTab));
                      d.Click(IDC_MTZ_SPECIFY_LINKS);
                      d.Ok();
                  }));
        EXPECT_EQ(CLinkRoutingProperties::e_specifyLinks, Ramp().GetLinkPropertyMode(true));
    }
    // With -1 no option is ticked, and a single zone may not be saved in that state. A group may,
    // since no ticked option there just means that the zones differ.
    SetLinkMode(Ramp(), -1);
    ui.ExpectMessageBox(
        "Please specify a routing behaviour under the Link Properties for this Mesoscopic Transit Zone.");
    EXPECT_EQ(IDCANCEL, Edit(Ramp(), [](DialogView& d) {
                  d.Ok();
                  EXPECT_TRUE(d.IsOpen());
                  d.Cancel();
              }));
}

TEST_F(TransitZoneSheetTest, AConsistentExitIsRequestedOnceAfterTheFlagIsWritten)
{
    RecordingUndo undo;
    // The flag starts false so that one click turns it on. A zone with the flag already set would
    // be switched off by the same click.
    Subway().m_makeExitConsistent = false;
    EXPECT_EQ(IDOK, EditWithUndo(Subway(), &undo, [](DialogView& d) {
                  d.Click(IDC_MTZ_MAKE_EXIT_CONSISTENT);
                  d.Ok();
              }));
    ASSERT_EQ(1u, undo.requests.size());
    EXPECT_EQ(&Subway(), undo.requests[0].object);
    // This is the flag as copied during the call. True here means that the new value was in the
    // zone before the undo interface was asked to rebuild the geometry.
    EXPECT_TRUE(undo.requests[0].flagWritten);
    EXPECT_TRUE(undo.requests[0].undoable);
    EXPECT_TRUE(undo.requests[0].redraw);
    EXPECT_EQ(nullptr, undo.requests[0].others);

    // Ramp is a polyline zone, so the flag set here is cleared on OK and no request follows. The
    // count of 1 is the one left from the Subway edit above.
    Ramp().m_makeExitConsistent = true;
    EXPECT_EQ(IDOK, EditWithUndo(Ramp(), &undo, [](DialogView& d) { d.Ok(); }));
    EXPECT_EQ(1u, undo.requests.size()) << "a polyline zone saves no consistent exit";
    EXPECT_FALSE(Ramp().m_makeExitConsistent);

    TicketHall().m_makeExitConsistent = false;
    // A null interface suppresses just the request. The flag itself is still saved.
    EXPECT_EQ(IDOK, EditWithUndo(TicketHall(), nullptr, [](DialogView& d) {
                  d.Click(IDC_MTZ_MAKE_EXIT_CONSISTENT);
                  d.Ok();
              }));
    EXPECT_TRUE(TicketHall().m_makeExitConsistent) << "written without an undo interface";

    // A group: a request per zone once the user ticked the box, none while it is left alone.
    Subway().m_makeExitConsistent = Rotunda().m_makeExitConsistent = false;
    CGenericObjectArray group;
    group.Add(&Subway());
    group.Add(&Rotunda());
    // The untouched pass must run first, as the ticked one leaves both flags true and the
    // expectations of the other pass would then fail.
    for (const bool tick : {false, true}) {
        // Earlier edits of this test have already added a request. Clearing the list makes the
        // counts of 0 and 2 belong to the current pass alone.
        undo.requests.clear();
        CaptionedSheet sheet;
        ui.OnDialog(Caption, [tick](DialogView& d) {
            if (tick) d.Click(IDC_MTZ_MAKE_EXIT_CONSISTENT);
            d.Ok();
        });
        EXPECT_EQ(IDOK, sheet.DoModal(&factory, &undo, group));
        // Two zones give two separate requests, not one request that carries the other zone along.
        EXPECT_EQ(tick ? 2u : 0u, undo.requests.size());
        EXPECT_EQ(tick, Subway().m_makeExitConsistent);
        EXPECT_EQ(tick, Rotunda().m_makeExitConsistent);
    }
    group.RemoveAll();
}

TEST_F(TransitZoneSheetTest, CancelKeepsTheZonesDelaysAndOkLeavesNoPlaceholderBehind)
{
    for (const SheetRoad road : {SheetRoad::Modal, SheetRoad::Clones}) {
        SCOPED_TRACE(KivoraTest::RoadName(road));
        // The delays are copied as well as the zone, so the cancelled edit is checked once entry
        // by entry and once over the zone as a whole.
        const auto delays = Snapshot(TicketHall());
        const std::unique_ptr<CGenericObject> before(TicketHall().Clone());
        EXPECT_EQ(IDCANCEL, EditOn(road, TicketHall(), [](DialogView& d) {
                      d.SetText(IDC_MTZ_CAPACITY, "9");
                      d.Click(IDC_MTZ_MAKE_EXIT_CONSISTENT);
                      // Adding a row changes the page's list of delays. After Cancel neither the
                      // new row nor the changed capacity and checkbox may be found in the zone.
                      d.Click(IDC_ASSOCIATION_NEW);
                      d.Cancel();
                  }));
        ExpectAsBefore(delays, TicketHall());
        EXPECT_TRUE(before->IsEqualTo(TicketHall()));
        EXPECT_EQ(IDOK, EditOn(road, TicketHall(), [](DialogView& d) {
                      // Opening the zone again must show the original two rows. The row added in
                      // the cancelled edit would appear here if the page had worked on the zone's
                      // own list.
                      EXPECT_EQ(
                          (std::vector<std::string>{"All Other Entity Types | Ticket Check", "Tourist | Bag Search"}),
                          KivoraTest::DelayRows(d));
                      d.SelectItem(IDC_ASSOCIATION_LIST, 1);
                      d.Click(IDC_ASSOCIATION_DELETE);
                      d.Ok();
                  }));
        ASSERT_EQ(1u, TicketHall().GetEntityDelays().size());
        ExpectNoZoneRefersOutsideTheProject();
        // Puts the deleted Tourist delay back by taking the delays of Subway, which has the same
        // two. The second road expects both rows again and would fail without this.
        TicketHall().SetEntityDelays(Subway().GetEntityDelays());
    }
}

TEST_F(TransitZoneSheetTest, AZoneWithoutDelaysShowsTheFallbackRowAloneAndKeepsNone)
{
    for (const SheetRoad road : {SheetRoad::Modal, SheetRoad::Clones}) {
        SCOPED_TRACE(KivoraTest::RoadName(road));
        EXPECT_EQ(IDOK, EditOn(road, Ramp(), [](DialogView& d) {
                      // The fallback row is supplied by the page for display, with an empty
                      // profile. Pressing OK on it must not turn it into a stored delay, or the
                      // second road would no longer start from a zone without delays.
                      EXPECT_EQ(std::vector<std::string>{"All Other Entity Types | "}, KivoraTest::DelayRows(d));
                      d.Ok();
                  }));
        EXPECT_TRUE(Ramp().GetEntityDelays().empty());
    }
}

TEST_F(TransitZoneSheetTest, AnotherKindOfObjectIsRefusedBeforeTheSheetOpens)
{
    Exit& exit = *factory.Find<Exit>(SampleProject::SouthExit);
    // Both objects are cloned before the first attempt, so the comparison at the end covers the
    // single refusal and both group refusals together.
    const std::unique_ptr<CGenericObject> exitBefore(exit.Clone());
    const std::unique_ptr<CGenericObject> zoneBefore(TicketHall().Clone());
    const std::string notAZone = "\n\rMessage: \"South Exit\" is not of the page's class";
    ui.ExpectMessageBox("Exception in CMesoscopicTransitZonePropertySheet::TransObjectData" + notAZone);
    Sheet single;
    EXPECT_EQ(IDCANCEL, single.DoModal(&factory, nullptr, &exit));
    // The wrong object is tried in first and second place. The message names the exit both times,
    // so the check has to look at each member and not just at the first.
    for (const bool exitFirst : {true, false}) {
        SCOPED_TRACE(exitFirst ? "exit first" : "zone first");
        CGenericObjectArray mixed;
        // The cast gives both branches of the conditional a common type. Pointers to an exit and
        // to a zone have none by themselves, and the expression would not compile.
        mixed.Add(exitFirst ? static_cast<CGenericObject*>(&exit) : &TicketHall());
        mixed.Add(exitFirst ? static_cast<CGenericObject*>(&TicketHall()) : &exit);
        ui.ExpectMessageBox("Exception in CMesoscopicTransitZonePropertySheet::TransObjectArrayData" + notAZone);
        Sheet group;
        EXPECT_EQ(IDCANCEL, group.DoModal(&factory, nullptr, mixed));
        mixed.RemoveAll();
    }
    EXPECT_TRUE(exitBefore->IsEqualTo(exit));
    EXPECT_TRUE(zoneBefore->IsEqualTo(TicketHall()));
}

TEST_F(TransitZoneSheetTest, AZoneWhoseGeometryIsNotSetIsRefusedBeforeTheSheetOpens)
{
    const std::string notSet =
        "\n\rMessage: The geometry type of the MTZ being editing MUST be specified prior to calling OnInitDialog";
    Ramp().SetGeometryType(Zone::e_geometryNotSet);
    // The single object and the group are refused by different functions, and the message carries
    // the function's name, so the two expected texts differ in that part.
    ui.ExpectMessageBox("Exception in CMesoscopicTransitZonePropertyPage::TransObjectData" + notSet);
    Sheet single;
    EXPECT_EQ(IDCANCEL, single.DoModal(&factory, nullptr, &Ramp()));
    // A group whose zones all lack it; with a set one among them the combined code allows neither option.
    Rotunda().SetGeometryType(Zone::e_geometryNotSet);
    CGenericObjectArray group;
    // Both zones lack a geometry at this point: Ramp was changed for the single case and has not
    // been set since.
    group.Add(&Ramp());
    group.Add(&Rotunda());
    ui.ExpectMessageBox("Exception in CMesoscopicTransitZonePropertyPage::TransObjectArrayData" + notSet);
    Sheet sheet;
    EXPECT_EQ(IDCANCEL, sheet.DoModal(&factory, nullptr, group));
    // The array is emptied before its destructor runs, as in the other group tests that build one
    // by hand.
    group.RemoveAll();
}

TEST_F(TransitZoneSheetTest, AReadOnlyModelLeavesOnlyCancelAndAProtectedZoneShowsDisabled)
{
    factory.SetReadOnly(true);
    Edit(TicketHall(), [](DialogView& d) {
        EXPECT_FALSE(d.IsEnabled(IDOK));
        EXPECT_TRUE(d.IsEnabled(IDCANCEL));
        d.Cancel();
    });
    // The model is made writable again before the second half. Otherwise the controls of the
    // protected zone could be disabled by the read-only model and the test would prove nothing
    // about protection.
    factory.SetReadOnly(false);
    Subway().SetSystemImmutable(true);
    EditInClones(Subway(), [](DialogView& d) {
        for (const int control : {IDC_MTZ_CAPACITY, IDC_MTZ_TRANSLATE_ON_EXIT, IDC_MTZ_MAKE_EXIT_CONSISTENT})
            EXPECT_FALSE(d.IsEnabled(control)) << control;
        d.Cancel();
    });
}

} // namespace
