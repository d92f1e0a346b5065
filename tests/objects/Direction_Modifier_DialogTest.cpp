/*
 * Drives the direction-modifier parameters page through scripted dialogs and checks what it shows,
 * what it refuses and what it writes back to the modifiers. A recording sheet hosts that one page
 * and notes the tab switches, link modes and rule requests the page sends to its sheet. Run opens
 * such a sheet and keeps it, so a test can read the record both from inside the script and after
 * the dialog has closed. Tests seed the sample modifiers and announce an expected message box
 * before opening the dialog, because the call returns only once the script has closed it.
 */
#include "objects/Direction_Modifier_Dialog.h"

#include "objects/CEntityTypeProvider.h"
#include "objects/DirectionModifierSheetAccess.h"
#include "platform/kivora/CAvailabilityManager.h"
#include "platform/kivora/CAvailabilityProfile.h"
#include "platform/kivora/CEventProfile.h"
#include "platform/kivora/CLinkRoutingProperties.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Direction_Modifier.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/mfc/WinControls.h"
#include "resources/tables/AvailabilityPages.h"
#include "resources/tables/DirectionModifierPage.h"
#include "resources/tables/ImportedDataPages.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::GroupEditCase;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;

// A one-page sheet that records what the page asks of a direction-modifier sheet.
class RecordingModifierSheet : public CKivUIDataClonePropertySheet, public DirectionModifierSheetAccess
{
public:
    // The page keeps working with the provider and the flag owned by this sheet, so both have to
    // live as long as the page does.
    RecordingModifierSheet() : m_page(&m_provider, &m_changeEntityType) { AddPage(&m_page); }

    // Any index other than e_main yields null, since no other page was added to this sheet.
    CPropertyPage* GetPropertyPage(PageIndex index) override { return index == e_main ? &m_page : nullptr; }
    int TransObjectData(CGenericObject* object, int direction) override
    {
        // The provider gets the sheet's document before the page transfers anything, in both
        // directions, so the type lists the page asks it for come from the document being edited.
        m_provider.SetDocument(GetDocument());
        // The cast gives null for an object of another class, and the page then receives that
        // null.
        return m_page.TransObjectData(dynamic_cast<Direction_Modifier*>(object), PageTransferDirection(direction));
    }
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override
    {
        m_provider.SetDocument(GetDocument());
        return TransPagesArrayData(objects, direction, m_page);
    }
    // Without this the tests that open the sheet on several modifiers could not ask for a group
    // edit.
    bool CanGroupEdit() override { return true; }

    // The map holds just the latest state of a tab. A tab the page has not reported has no entry,
    // so at() in a test throws instead of taking it for hidden.
    void ShowConditionalTab(bool show) override { m_tabs["Condition"] = show; }
    void ShowFiltersTab(bool show) override { m_tabs["Entity Filter"] = show; }
    void ShowRoutingTab(bool show) override { m_tabs["Links"] = show; }
    void ShowTargetRulesTab(bool show) override { m_tabs["Target Rules"] = show; }
    void ShowFinalDestinationsTab(bool show) override { m_tabs["Final Destinations"] = show; }
    void UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties) override
    {
        // Appended rather than overwritten, so a test sees how many times a mode was reported and
        // in what order.
        m_modes.push_back(properties.LinkPropertyMode);
    }
    // Counted, not flagged, so that a second, needless request from the page would fail a test
    // expecting 1.
    void EnableTargetRulesControls() override { ++m_targetRulesRules; }
    void EnableFinalDestinationsControls() override { ++m_finalDestinationRules; }

    // Members are built in the order they are declared: the provider and the flag must stay above
    // m_page, whose constructor takes their addresses. Destruction runs the other way, so the page
    // goes first.
    CEntityTypeProvider m_provider;
    bool m_changeEntityType = false;
    Direction_Modifier_Dialog m_page;
    std::map<std::string, bool> m_tabs;
    std::vector<int> m_modes;
    int m_targetRulesRules = 0;
    int m_finalDestinationRules = 0;
};

// Descriptions in array order, which lets a test compare a whole pool before and after an edit.
// Order counts in that comparison, not just content.
std::vector<std::string> NamesOf(CGenericObjectArray* objects)
{
    std::vector<std::string> names;
    // A null array gives an empty list, so a pool that does not exist compares equal to one
    // without objects.
    if (objects != nullptr)
        for (const CGenericObject* object : *objects)
            names.emplace_back(object->GetDescription().GetString());
    return names;
}

// The text of the chosen combo entry, or an empty string when nothing is chosen. A test comparing
// with a name therefore fails cleanly on an empty selection.
std::string Selected(const DialogView& d, int combo)
{
    // A negative index means no selection and has to be caught before the cast, which would turn
    // it into a huge unsigned position.
    const int index = d.SelectedItem(combo);
    return index < 0 ? std::string() : d.Items(combo).at(static_cast<std::size_t>(index));
}

// Names the two sample modifiers the tests work on. Both accessors look the object up again at
// each call and dereference the result, so the sample project must contain them.
class DirectionModifierPageTest : public KivoraTest::ObjectSheetHarness<RecordingModifierSheet>
{
protected:
    Direction_Modifier& Transfer() { return *factory.Find<Direction_Modifier>(SampleProject::SouthboundTransfer); }
    Direction_Modifier& Retype() { return *factory.Find<Direction_Modifier>(SampleProject::LeisureRetype); }
    // Gives null when no object of class T has that name; the combine test relies on this to tell
    // timers from availability profiles.
    template <class T> T* Named(const char* name) { return factory.Find<T>(name); }

    // A new recording sheet (a sheet serves one DoModal) on one modifier or several, kept for its record.
    INT_PTR Run(std::vector<CGenericObject*> objects, UiDriver::DialogHandler script)
    {
        // The previous record is destroyed here, so a test must read what it needs from one run
        // before it starts the next. The pointer is set before DoModal, which lets the script use
        // recording while the dialog is open.
        recording = std::make_unique<RecordingModifierSheet>();
        RecordingModifierSheet& sheet = *recording;
        sheet.SetTitle(Caption);
        // The script has to be registered before DoModal, which does not return until the dialog
        // is closed.
        ui.OnDialog(Caption, std::move(script));
        // One modifier takes the single-object overload, several take the array overload and so
        // the group edit. The two write back differently, for example in which resets they run.
        if (objects.size() == 1) return sheet.DoModal(&factory, nullptr, objects.front());
        CGenericObjectArray array;
        for (CGenericObject* object : objects)
            array.Add(object);
        const INT_PTR result = sheet.DoModal(&factory, nullptr, array);
        // Emptied before it goes out of scope, so the array no longer refers to the fixture's
        // modifiers when it is destroyed.
        array.RemoveAll();
        return result;
    }

    std::unique_ptr<RecordingModifierSheet> recording;
};

// With the target unchanged the mode radios are disabled and no mode is set. Ticking the box must
// then pick a mode by itself, and the one it picks is the one stored on OK.
TEST_F(DirectionModifierPageTest, TickingChangeTargetWithNoModeSpecifiesLinksOnBothRoads)
{
    for (const SheetRoad road : {SheetRoad::Modal, SheetRoad::Clones}) {
        SCOPED_TRACE(KivoraTest::RoadName(road));
        // Seeded inside the loop because the first road's OK leaves the flag set and the mode at
        // e_specifyLinks; the second road would otherwise start from the end state.
        Transfer().m_changeTarget = false;
        Transfer().SetLinkPropertyMode(CLinkRoutingProperties{CLinkRoutingProperties::e_noChange}, true);
        EditOn(road, Transfer(), [](DialogView& d) {
            EXPECT_FALSE(d.IsEnabled(IDC_MODIFIER_SPECIFY_LINKS));
            d.Click("Change target");
            EXPECT_TRUE(d.IsChecked(IDC_MODIFIER_SPECIFY_LINKS));
            EXPECT_TRUE(d.IsEnabled(IDC_MODIFIER_REVERT_TO_FINAL));
            d.Ok();
        });
        EXPECT_TRUE(Transfer().m_changeTarget);
        EXPECT_EQ(CLinkRoutingProperties::e_specifyLinks, Transfer().GetLinkPropertyMode(true));
    }
}

// Follows the sheet's tabs click by click. Links and Target Rules are shown while links are
// specified and hidden again for the final destination, while Final Destinations depends on its
// own check box.
TEST_F(DirectionModifierPageTest, TheModesSwitchTheLinksAndTargetRulesTabsOfTheSheet)
{
    Transfer().m_changeTarget = false;
    Transfer().SetLinkPropertyMode(CLinkRoutingProperties{CLinkRoutingProperties::e_noChange}, true);
    EXPECT_EQ(IDOK, Run({&Transfer()}, [this](DialogView& d) {
                  RecordingModifierSheet& sheet = *recording;
                  EXPECT_FALSE(sheet.m_tabs.at("Links"));
                  // The tab is shown at opening because this modifier starts with its final
                  // destination change on; the later click on that box therefore unticks it, and
                  // the flag ends up false.
                  EXPECT_TRUE(sheet.m_tabs.at("Final Destinations"));
                  d.Click("Change target");
                  EXPECT_TRUE(sheet.m_tabs.at("Links"));
                  EXPECT_TRUE(sheet.m_tabs.at("Target Rules"));
                  // Showing the tab is not enough: the page must also ask once for the controls on
                  // it to be enabled anew.
                  EXPECT_EQ(1, sheet.m_targetRulesRules);
                  d.Click("Revert to final destination");
                  EXPECT_FALSE(sheet.m_tabs.at("Links"));
                  EXPECT_FALSE(sheet.m_tabs.at("Target Rules"));
                  d.Click("Change final destination");
                  EXPECT_FALSE(sheet.m_tabs.at("Final Destinations"));
                  EXPECT_EQ(1, sheet.m_finalDestinationRules);
                  d.Ok();
              }));
    // One entry for the whole run. The passage through specify links, chosen by the tick, leaves
    // no report; only the mode that is finally stored does.
    EXPECT_EQ(std::vector<int>{CLinkRoutingProperties::e_finalDestination}, recording->m_modes);
    EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, Transfer().GetLinkPropertyMode(true));
    EXPECT_FALSE(Transfer().m_changeFinalDestination);
}

// One combo offers timers, availability profiles and "Always", but a modifier stores the first two
// in separate places. "Always" is shown when both are null, and choosing a profile of one kind
// must clear the other.
TEST_F(DirectionModifierPageTest, AlwaysStandsForNoProfileAndAnAvailabilityProfileClearsTheTimer)
{
    EXPECT_EQ(IDOK, Edit(Transfer(), [](DialogView& d) {
                  EXPECT_EQ("Always", Selected(d, IDC_AVAILABILITY_PROFILE));
                  d.Ok();
              }));
    EXPECT_EQ(nullptr, Transfer().GetTimerProfile());
    EXPECT_EQ(nullptr, Transfer().GetAvailabilityManager()->m_availabilityProfile.Get());

    // Asserted first, because clearing the timer proves nothing unless the modifier had one to
    // begin with.
    ASSERT_NE(nullptr, Retype().GetTimerProfile());
    EXPECT_EQ(IDOK, Edit(Retype(), [](DialogView& d) {
                  EXPECT_EQ(SampleProject::TenMinuteTimer, Selected(d, IDC_AVAILABILITY_PROFILE));
                  d.SelectItem(IDC_AVAILABILITY_PROFILE, SampleProject::PeakHoursOnly);
                  d.Ok();
              }));
    // The choice moved from a timer to an availability profile, so the old timer must be gone as
    // well as the new pointer set. Both left in place would give the modifier two profiles.
    EXPECT_EQ(nullptr, Retype().GetTimerProfile());
    EXPECT_EQ(Named<CAvailabilityProfile>(SampleProject::PeakHoursOnly),
              Retype().GetAvailabilityManager()->m_availabilityProfile.Get());
}

TEST_F(DirectionModifierPageTest, TheAlwaysProfileNeverReachesTheDatabaseAndCancelWritesNothing)
{
    // Both pools are listed before the edit. "Always" exists for the combo alone, so an entry of
    // that name turning up in either pool would break the comparison afterwards.
    const std::vector<std::string> events = NamesOf(factory.Database().GetPool(&CEventProfile::classCEventProfile));
    const std::vector<std::string> availability =
        NamesOf(factory.Database().GetPool(&CAvailabilityProfile::classCAvailabilityProfile));
    EXPECT_EQ(IDOK, Edit(Retype(), [](DialogView& d) {
                  d.SelectItem(IDC_AVAILABILITY_PROFILE, "Always");
                  d.Ok();
              }));
    EXPECT_EQ(nullptr, Retype().GetTimerProfile());
    EXPECT_EQ(events, NamesOf(factory.Database().GetPool(&CEventProfile::classCEventProfile)));
    EXPECT_EQ(availability, NamesOf(factory.Database().GetPool(&CAvailabilityProfile::classCAvailabilityProfile)));

    // Taken from the modifier rather than written as a number, so the check holds whatever
    // percentage the sample has.
    const float percentage = Transfer().m_percentage;
    EXPECT_EQ(IDCANCEL, Edit(Transfer(), [](DialogView& d) {
                  d.SetText(IDC_MODIFIER_PERCENTAGE, "12");
                  d.Click("Change target");
                  d.SelectItem(IDC_AVAILABILITY_PROFILE, SampleProject::LastTrainTimer);
                  d.Cancel();
              }));
    EXPECT_EQ(percentage, Transfer().m_percentage);
    EXPECT_FALSE(Transfer().m_changeTarget);
    EXPECT_EQ(nullptr, Transfer().GetTimerProfile());
    // The log shows that the cancelled click on the target box did not run a reset either, which
    // the field values alone would not reveal.
    EXPECT_TRUE(Transfer().GetResetLog().empty());
}

// The type combo lists supply types and entity types together. The first edit chooses a supply
// type and watches the shared provider; the second starts from that stored choice and turns the
// type change off.
TEST_F(DirectionModifierPageTest, ChangeEntityTypeOffClearsBothTypesAndASupplyTypeNarrowsTheProvider)
{
    EXPECT_EQ(IDOK, Run({&Retype()}, [this](DialogView& d) {
                  RecordingModifierSheet& sheet = *recording;
                  EXPECT_EQ(SampleProject::LeisureMix, Selected(d, IDC_MODIFIER_TYPE));
                  d.SelectItem(IDC_MODIFIER_TYPE, SampleProject::CommuterMix);
                  // This is the sheet's own flag, set by the page through the pointer it was
                  // given, and read while the dialog is still open.
                  EXPECT_TRUE(sheet.m_changeEntityType);
                  // The provider must offer just the entity types of the chosen mix, here two,
                  // instead of those of the whole project.
                  EXPECT_EQ((std::vector<std::string>{SampleProject::Commuter, SampleProject::Tourist}),
                            NamesOf(sheet.m_provider.GetEntityTypes()));
                  d.Ok();
              }));
    EXPECT_EQ(Named<CSupplyType>(SampleProject::CommuterMix), Retype().m_supplyType.Get());

    EXPECT_EQ(IDOK, Edit(Retype(), [](DialogView& d) {
                  d.Click("Change Entity Type to:");
                  EXPECT_FALSE(d.IsEnabled(IDC_MODIFIER_TYPE));
                  d.Ok();
              }));
    EXPECT_FALSE(Retype().m_changeEntityType);
    // Unticking the box clears the stored supply type as well as the flag, so no unused reference
    // stays behind in the modifier.
    EXPECT_EQ(nullptr, Retype().m_supplyType.Get());
    EXPECT_EQ(nullptr, Retype().m_entityType.Get());
}

// Turning the target change off for a single modifier runs the link reset and then the routing
// reset. A group edit stops after the first, as its own row in the group table shows.
TEST_F(DirectionModifierPageTest, UntickingChangeTargetRunsBothResetsForOneModifier)
{
    // Set beforehand so that the click unticks the box; from an unticked box the same click would
    // turn the change on.
    Retype().m_changeTarget = true;
    EXPECT_EQ(IDOK, Edit(Retype(), [](DialogView& d) {
                  d.Click("Change target");
                  d.Ok();
              }));
    EXPECT_FALSE(Retype().m_changeTarget);
    // The vectors are compared in order, so swapping the two resets or running one twice also
    // fails.
    EXPECT_EQ((std::vector<std::string>{"ResetTargetLinks(0, 0)", "ResetTargetRouting(0, true)"}),
              Retype().GetResetLog());
}

// The combine list is offered while the condition is used and the profile is a real one, or the modifiers differ.
struct CombineCase
{
    // Shown in the failure trace, since all rows run in one test.
    const char* name;
    bool useCondition;
    const char* profile; // null: "Always"
    // True also makes the row edit two modifiers at once; otherwise the dialog opens on one.
    bool profilesDiffer;
    bool enabled;
};

// The rows agree with one rule: enabled if the condition is used and either a profile is set or
// the profiles differ. So "condition, always" gives false, but "condition, always, differing"
// gives true because the second modifier has a timer.
constexpr CombineCase kCombineCases[] = {
    {"no condition, always", false, nullptr, false, false},
    {"no condition, timer", false, SampleProject::LastTrainTimer, false, false},
    {"no condition, availability, differing", false, SampleProject::PeakHoursOnly, true, false},
    {"condition, always", true, nullptr, false, false},
    {"condition, always, differing", true, nullptr, true, true},
    {"condition, timer", true, SampleProject::LastTrainTimer, false, true},
    {"condition, availability", true, SampleProject::PeakHoursOnly, false, true},
    {"condition, availability, differing", true, SampleProject::PeakHoursOnly, true, true},
};

TEST_F(DirectionModifierPageTest, TheCombineListFollowsTheConditionAndTheProfile)
{
    for (const CombineCase& c : kCombineCases) {
        SCOPED_TRACE(c.name);
        for (Direction_Modifier* modifier : {&Transfer(), &Retype()}) {
            // Both modifiers are cleared for each row, because the profiles seeded for the row
            // before are still in them; the Cancel below undoes only what the dialog did.
            modifier->GetAvailabilityManager()->m_usesCondition = c.useCondition;
            modifier->SetTimerProfile(nullptr);
            modifier->GetAvailabilityManager()->SetAvailabilityProfile(nullptr);
        }
        if (c.profile != nullptr) {
            // The row gives just a name. It is looked up as both kinds, and the lookup of the
            // wrong kind yields null and is skipped, so one setter runs.
            if (auto* timer = Named<CEventProfile>(c.profile)) Transfer().SetTimerProfile(timer);
            if (auto* availability = Named<CAvailabilityProfile>(c.profile))
                Transfer().GetAvailabilityManager()->SetAvailabilityProfile(availability);
        }
        if (!c.profilesDiffer) {
            Retype().SetTimerProfile(Transfer().GetTimerProfile());
            Retype().GetAvailabilityManager()->SetAvailabilityProfile(
                Transfer().GetAvailabilityManager()->m_availabilityProfile.Get());
        } else if (c.profile == nullptr) {
            // With "Always" the first modifier has no profile, so the second needs one for them to
            // differ. When the row names a profile, the second simply keeps none.
            Retype().SetTimerProfile(Named<CEventProfile>(SampleProject::LastTrainTimer));
        }
        std::vector<CGenericObject*> objects{&Transfer()};
        if (c.profilesDiffer) objects.push_back(&Retype());
        EXPECT_EQ(IDCANCEL, Run(objects, [&c](DialogView& d) {
                      EXPECT_EQ(c.enabled, d.IsEnabled(IDC_AVAILABILITY_COMBINE));
                      d.Cancel();
                  }));
    }
}

// Each row on two modifiers edited together.
const GroupEditCase<Direction_Modifier> kGroupCases[] = {
    {"modes differ: no radio, nothing written",
     [](Direction_Modifier& a, Direction_Modifier& b) {
         // Both change their target, so the radios stay empty because the modes differ and not
         // because the target change is off.
         a.m_changeTarget = b.m_changeTarget = true;
         a.SetLinkPropertyMode(CLinkRoutingProperties{CLinkRoutingProperties::e_specifyLinks}, true);
         b.SetLinkPropertyMode(CLinkRoutingProperties{CLinkRoutingProperties::e_finalDestination}, true);
     },
     [](DialogView& d) {
         EXPECT_FALSE(d.IsChecked(IDC_MODIFIER_SPECIFY_LINKS));
         EXPECT_FALSE(d.IsChecked(IDC_MODIFIER_REVERT_TO_FINAL));
     },
     [](const Direction_Modifier& a, const Direction_Modifier& b) {
         // The getter is not const while the check receives const references, hence the cast;
         // reading is all that is done with it.
         EXPECT_EQ(CLinkRoutingProperties::e_specifyLinks,
                   const_cast<Direction_Modifier&>(a).GetLinkPropertyMode(true));
         EXPECT_EQ(CLinkRoutingProperties::e_finalDestination,
                   const_cast<Direction_Modifier&>(b).GetLinkPropertyMode(true));
     }},
    {"a clicked mode goes to both",
     [](Direction_Modifier& a, Direction_Modifier& b) {
         a.SetLinkPropertyMode(CLinkRoutingProperties{CLinkRoutingProperties::e_specifyLinks}, true);
         b.SetLinkPropertyMode(CLinkRoutingProperties{CLinkRoutingProperties::e_finalDestination}, true);
     },
     [](DialogView& d) { d.Click("Revert to final destination"); },
     [](const Direction_Modifier& a, const Direction_Modifier& b) {
         for (const Direction_Modifier* m : {&a, &b})
             EXPECT_EQ(CLinkRoutingProperties::e_finalDestination,
                       const_cast<Direction_Modifier*>(m)->GetLinkPropertyMode(true));
     }},
    {"un-ticking change target runs only the first reset",
     [](Direction_Modifier& a, Direction_Modifier& b) { a.m_changeTarget = b.m_changeTarget = true; },
     [](DialogView& d) { d.Click("Change target"); },
     [](const Direction_Modifier& a, const Direction_Modifier& b) {
         for (const Direction_Modifier* m : {&a, &b}) {
             EXPECT_FALSE(m->m_changeTarget);
             // Each modifier's log ends after the link reset; ResetTargetRouting belongs to the
             // single edit.
             EXPECT_EQ(std::vector<std::string>{"ResetTargetLinks(0, 0)"}, m->GetResetLog());
         }
     }},
    {"differing flags left alone stay each modifier's own",
     [](Direction_Modifier& a, Direction_Modifier& b) {
         a.m_changeFinalDestination = true;
         b.m_changeFinalDestination = false;
         a.m_percentage = 10.0f;
         b.m_percentage = 20.0f;
     },
     [](DialogView& d) {
         EXPECT_EQ("Multiple Direction Modifiers", d.Text(IDC_OBJECT_DESCRIPTION));
         EXPECT_FALSE(d.IsEnabled(IDC_OBJECT_DESCRIPTION));
         // True and false together show as the third state of the box. Left in that state it means
         // "no answer", so an OK writes neither value.
         EXPECT_EQ(BST_INDETERMINATE, d.CheckState("Change final destination"));
         // 10 and 20 have no common text, so the edit is empty. In a group that is accepted and
         // keeps each value, whereas a single modifier with an empty percentage is refused.
         EXPECT_EQ("", d.Text(IDC_MODIFIER_PERCENTAGE));
     },
     [](const Direction_Modifier& a, const Direction_Modifier& b) {
         EXPECT_TRUE(a.m_changeFinalDestination);
         EXPECT_FALSE(b.m_changeFinalDestination);
         EXPECT_EQ(10.0f, a.m_percentage);
         EXPECT_EQ(20.0f, b.m_percentage);
     }},
    {"given values go to both",
     [](Direction_Modifier& a, Direction_Modifier& b) {
         // The type combo is usable only while the type change is on, so the choice below needs
         // this seed.
         a.m_changeEntityType = b.m_changeEntityType = true;
         a.m_percentage = 10.0f;
         b.m_percentage = 20.0f;
     },
     [](DialogView& d) {
         d.SetText(IDC_MODIFIER_PERCENTAGE, "40");
         d.SelectItem(IDC_MODIFIER_TYPE, SampleProject::Tourist);
         d.SelectItem(IDC_AVAILABILITY_PROFILE, SampleProject::LastTrainTimer);
         d.Click("Change final destination");
     },
     [](const Direction_Modifier& a, const Direction_Modifier& b) {
         for (const Direction_Modifier* m : {&a, &b}) {
             EXPECT_EQ(40.0f, m->m_percentage);
             ASSERT_NE(nullptr, m->m_entityType.Get());
             EXPECT_STREQ(SampleProject::Tourist, m->m_entityType.Get()->GetDescription().GetString());
             // An entity type was chosen, so a supply type stored earlier has to go: a modifier
             // changes to one or the other.
             EXPECT_EQ(nullptr, m->m_supplyType.Get());
             ASSERT_NE(nullptr, m->GetTimerProfile());
             EXPECT_STREQ(SampleProject::LastTrainTimer, m->GetTimerProfile()->GetDescription().GetString());
         }
     }},
    {"a modifier that changes no type loses its types",
     [](Direction_Modifier& a, Direction_Modifier& b) {
         a.m_changeEntityType = true;
         b.m_changeEntityType = false;
         // The second modifier is given types although its flag is off, so the nulls expected
         // below must come from the OK and not from the sample.
         b.m_supplyType = a.m_supplyType.Get();
         b.m_entityType = a.m_entityType.Get();
     },
     [](DialogView&) {},
     [](const Direction_Modifier& a, const Direction_Modifier& b) {
         // The first may hold either kind of type, so the check is only that it did not lose both.
         EXPECT_TRUE(a.m_supplyType.Get() != nullptr || a.m_entityType.Get() != nullptr);
         EXPECT_EQ(nullptr, b.m_supplyType.Get());
         EXPECT_EQ(nullptr, b.m_entityType.Get());
     }},
};

TEST_F(DirectionModifierPageTest, GroupEditWritesOnlyWhatTheUserGave)
{
    // The order matters: Retype is a and Transfer is b in each row, and the last row copies types
    // from a, which must have one.
    RunGroupCases<Direction_Modifier>(kGroupCases, Retype(), Transfer());
}

// Each refusal keeps the page open; the value given then is accepted.
struct RefusalCase
{
    // A row first makes a value missing with act, expects message on OK, then supplies the value
    // with mend.
    const char* name;
    std::function<void(DialogView&)> act;
    const char* message;
    std::function<void(DialogView&)> mend;
};

TEST_F(DirectionModifierPageTest, MissingValuesAreRefusedWithTheirMessages)
{
    const RefusalCase cases[] = {
        {"empty percentage", [](DialogView& d) { d.SetText(IDC_MODIFIER_PERCENTAGE, ""); },
         "Please enter a percentage of entities to affect.",
         [](DialogView& d) { d.SetText(IDC_MODIFIER_PERCENTAGE, "50"); }},
        {"no type", [](DialogView& d) { d.Click("Change Entity Type to:"); },
         "Please specify an Entity Type or Supply Type to change to.",
         [](DialogView& d) { d.SelectItem(IDC_MODIFIER_TYPE, SampleProject::Commuter); }},
        {"no time before action",
         [](DialogView& d) {
             // The seed leaves the condition off, so this click turns it on; the time is demanded
             // only for a condition in use.
             d.Click("use condition");
             d.SetText(IDC_RESTRICTION_BEFORE_ACTION, "");
         },
         "Please enter the time before action.", [](DialogView& d) { d.SetText(IDC_RESTRICTION_BEFORE_ACTION, "0"); }},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A modifier that changes no type yet, with restrictions its condition accepts.
        Retype().m_changeEntityType = false;
        // Without this the "no type" row would find the old supply type still there and its OK
        // would pass.
        Retype().m_supplyType = nullptr;
        CAvailabilityManager& manager = *Retype().GetAvailabilityManager();
        // Reset for each row, because the last OK of a row writes to the modifier the next row
        // uses.
        manager.m_usesCondition = false;
        manager.SetMinimumActivityPeriod(300);
        manager.SetMaximumActivityPeriod(1800);
        // Announced before the dialog opens, as the box appears inside the Edit call.
        ui.ExpectMessageBox(c.message).Caption("Error").Flags(MB_OK | MB_ICONSTOP);
        EXPECT_EQ(IDOK, Edit(Retype(), [&c](DialogView& d) {
                      c.act(d);
                      d.Ok();
                      // An assertion rather than an expectation: it leaves the script at once, so
                      // mend does not act on a page that has already closed.
                      ASSERT_TRUE(d.IsOpen());
                      c.mend(d);
                      d.Ok();
                  }));
    }
}

// A single modifier without a mode gets one when the box is ticked, but two with different modes
// show no radio, and the tick does not choose for them. OK must then ask instead of guessing.
TEST_F(DirectionModifierPageTest, AGroupTickedToChangeTargetNeedsAMode)
{
    Retype().m_changeTarget = false;
    Transfer().m_changeTarget = false;
    Retype().SetLinkPropertyMode(CLinkRoutingProperties{CLinkRoutingProperties::e_specifyLinks}, true);
    Transfer().SetLinkPropertyMode(CLinkRoutingProperties{CLinkRoutingProperties::e_finalDestination}, true);
    ui.ExpectMessageBox("[Parameters Tab] Change Target: Please select a mode for the target change.").Flags(MB_OK);
    EXPECT_EQ(IDOK, Edit({&Retype(), &Transfer()}, [](DialogView& d) {
                  d.Click("Change target");
                  d.Ok();
                  ASSERT_TRUE(d.IsOpen());
                  d.Click("Specify links");
                  d.Ok();
              }));
    for (Direction_Modifier* m : {&Retype(), &Transfer()}) {
        EXPECT_TRUE(m->m_changeTarget);
        // The mode picked after the refusal replaces both old ones, including the final
        // destination mode of the second modifier.
        EXPECT_EQ(CLinkRoutingProperties::e_specifyLinks, m->GetLinkPropertyMode(true));
    }
}

} // namespace
